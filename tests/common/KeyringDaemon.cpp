/*
 * Runs gnome-keyring-daemon as a child process and drives it over D-Bus. start() checks the
 * preconditions, launches the daemon in a temporary home, passes the password on standard input
 * and waits for the service name; stop() waits until that name is free again, so that a later
 * start() passes its ownership check. unlock() and lock() use GLib's session bus connection, not
 * m_bus, so they reach a daemon on the test's own bus. Errors come back as text, and an empty
 * string means success.
 */
#include "common/KeyringDaemon.h"

#include "common/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcessEnvironment>
#include <QStandardPaths>

// glib names a struct member `signals`, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace zelko::testing {

namespace {

bool nameIsOwned(const QDBusConnection& connection) {
    QDBusConnectionInterface* bus = connection.interface();
    // Without a connection there is no interface, and the name counts as not owned.
    return bus && bus->isServiceRegistered(KeyringDaemon::serviceName()).value();
}

QString takeError(GError*& error) {
    // The message belongs to the error, so it is copied before g_clear_error frees it and resets
    // the caller's pointer to null.
    QString message = QString::fromUtf8(error ? error->message : "unknown error");
    g_clear_error(&error);
    return message;
}

} // namespace

const QString& KeyringDaemon::serviceName() {
    static const QString name = QStringLiteral("org.freedesktop.secrets");
    return name;
}

KeyringDaemon::~KeyringDaemon() {
    // Runs before the members are destroyed, so the daemon has ended when m_home removes its
    // folder.
    stop();
}

QDBusConnection KeyringDaemon::bus() const {
    return m_bus.value_or(QDBusConnection::sessionBus());
}

QString KeyringDaemon::start(Login login, const QString& busAddress, const QDBusConnection& bus) {
    // Both values stay set, so a later start(login) on this object uses the same other bus again.
    m_busAddress = busAddress;
    m_bus = bus;
    return start(login);
}

QString KeyringDaemon::start(Login login) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (program.isEmpty())
        return QStringLiteral("gnome-keyring-daemon is not installed");
    // A bus given by the caller needs no address in this process's environment.
    if (!m_bus && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return QStringLiteral("no session bus; run the tests through scripts/test (dbus-run-session)");
    if (!bus().interface())
        return QStringLiteral("the session bus cannot be reached");
    // Checked before launching: the wait below looks only at whether the name is owned, and an
    // earlier owner would satisfy it at once.
    if (nameIsOwned(bus()))
        return QStringLiteral("a Secret Service already runs on this bus; it is not the test's to change");
    if (!m_home.isValid())
        return QStringLiteral("no temporary folder");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    // The child finds its bus through the environment; m_bus serves only this process for watching
    // the name.
    if (!m_busAddress.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("--foreground"), QStringLiteral("--components=secrets")};
    // --start without --unlock: what a session gets after an auto-login, or when the keyring's
    // password differs from the login password.
    arguments.prepend(login == Login::Unlocked ? QStringLiteral("--unlock") : QStringLiteral("--start"));
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(10000))
        return QStringLiteral("gnome-keyring-daemon did not start");
    if (login == Login::Unlocked) {
        m_process.write(password);
        m_process.waitForBytesWritten(5000);
    }
    // The end of input marks the password as complete. A locked start gets an empty input.
    m_process.closeWriteChannel();

    // Events are left alone: code under test learns of the daemon's comings and goings by its
    // own calls, as it does on a thread without a main loop or before the loop turns.
    if (!test::waitUntil([this] { return nameIsOwned(bus()) || m_process.state() != QProcess::Running; },
                         20000, test::WhileWaiting::LeaveEventsAlone) ||
        !nameIsOwned(bus()))
        return QStringLiteral("gnome-keyring-daemon did not take the Secret Service name");
    // The wait also ends when the process dies, so the name was tested once more before success is
    // reported here.
    return {};
}

void KeyringDaemon::stop() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    // Collects the process after a kill; when it has already finished, this returns at once.
    m_process.waitForFinished(5000);
    // The bus may drop the name slightly after the process has gone, and a start() in between
    // would refuse to run.
    test::waitUntil([this] { return !nameIsOwned(bus()); }, 5000, test::WhileWaiting::LeaveEventsAlone);
}

QString KeyringDaemon::unlock() {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus)
        return takeError(error);
    const QByteArray name = serviceName().toUtf8();
    const char* servicePath = "/org/freedesktop/secrets";
    // A plain session: the password travels unencrypted over the private test bus.
    GVariant* opened =
        g_dbus_connection_call_sync(bus, name.constData(), servicePath, "org.freedesktop.Secret.Service",
                                    "OpenSession", g_variant_new("(sv)", "plain", g_variant_new_string("")),
                                    G_VARIANT_TYPE("(vo)"), G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
    if (!opened) {
        g_object_unref(bus);
        return takeError(error);
    }
    gchar* session = nullptr;
    // The null skips the variant in the reply. The session path is a new string, freed below.
    g_variant_get(opened, "(vo)", nullptr, &session);
    g_variant_unref(opened);

    // The four parts are the session, the parameters (empty in a plain session), the password
    // bytes and their content type. The new variant is floating and is taken over by the call's
    // arguments, so it is not released here.
    GVariant* secret = g_variant_new(
        "(o@ay@ays)", session, g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1),
        g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, password.constData(), gsize(password.size()), 1),
        "text/plain");
    // An interface of gnome-keyring itself, outside the Secret Service standard; it takes the
    // password directly, without a prompt.
    GVariant* unlocked = g_dbus_connection_call_sync(
        bus, name.constData(), servicePath, "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface",
        "UnlockWithMasterPassword",
        g_variant_new("(o@(oayays))", "/org/freedesktop/secrets/collection/login", secret), nullptr,
        G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
    QString result;
    if (unlocked)
        g_variant_unref(unlocked);
    else
        result = takeError(error);

    // Closed after a failed unlock too. Its own error is ignored, so the result remains that of
    // the unlock.
    if (GVariant* closed = g_dbus_connection_call_sync(
            bus, name.constData(), session, "org.freedesktop.Secret.Session", "Close", nullptr, nullptr,
            G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr))
        g_variant_unref(closed);
    g_free(session);
    g_object_unref(bus);
    return result;
}

QString KeyringDaemon::lock() {
    // Plain calls: a libsecret proxy would stay subscribed to this daemon's signals.
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus)
        return takeError(error);
    const char* collections[] = {"/org/freedesktop/secrets/collection/login"};
    GVariant* locked = g_dbus_connection_call_sync(
        bus, serviceName().toUtf8().constData(), "/org/freedesktop/secrets", "org.freedesktop.Secret.Service",
        "Lock", g_variant_new("(@ao)", g_variant_new_objv(collections, 1)), G_VARIANT_TYPE("(aoo)"),
        G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
    g_object_unref(bus);
    if (!locked)
        return takeError(error);
    // The reply's contents are not read: success means that the daemon answered the call.
    g_variant_unref(locked);
    return {};
}

} // namespace zelko::testing
