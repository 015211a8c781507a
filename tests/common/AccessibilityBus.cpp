/*
 * Runs at-spi-bus-launcher as a child process on a D-Bus session bus, waits until it owns its bus
 * name and gives out an address, and ends it together with its process group. Both ways to start
 * go through the same checks, which return a reason as text before anything is launched. A
 * connection and environment passed in are kept and used for the later lookups too; without them
 * the test's own session bus and the system environment apply. Stopping waits until the name is
 * gone, so that a following start does not mistake the old launcher for a foreign one.
 */
#include "common/AccessibilityBus.h"

#include "common/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QProcessEnvironment>

#include <csignal>
#include <unistd.h>

namespace zelko::testing {

namespace {

const QString launcherService = QStringLiteral("org.a11y.Bus");
const QString launcherProgram = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

bool launcherIsRegistered(const QDBusConnection& connection) {
    QDBusConnectionInterface* bus = connection.interface();
    return bus && bus->isServiceRegistered(launcherService).value();
}

QString busAddress(const QDBusConnection& connection) {
    const QDBusMessage reply =
        connection.call(QDBusMessage::createMethodCall(launcherService, QStringLiteral("/org/a11y/bus"),
                                                       launcherService, QStringLiteral("GetAddress")),
                        QDBus::Block, 5000);
    // An error, a timeout after five seconds and a reply without arguments all become an empty
    // address, which start reports as a failure.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().toString();
}

} // namespace

AccessibilityBus::~AccessibilityBus() {
    stop();
}

QDBusConnection AccessibilityBus::bus() const {
    return m_bus.value_or(QDBusConnection::sessionBus());
}

QString AccessibilityBus::address() const {
    return busAddress(bus());
}

QString AccessibilityBus::start(const QProcessEnvironment& environment, const QDBusConnection& bus) {
    m_environment = environment;
    m_bus = bus;
    return start();
}

QString AccessibilityBus::start() {
    if (!QFile::exists(launcherProgram))
        return QStringLiteral("at-spi2-core is not installed");
    // Without a connection passed in, the variable is tested first, so an empty one ends the check
    // before bus() tries the session bus.
    if ((!m_bus && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) || !bus().interface())
        return QStringLiteral("no session bus; run the tests through scripts/test (dbus-run-session)");
    if (launcherIsRegistered(bus()))
        return QStringLiteral("an accessibility bus already runs on this session bus; it is not the test's");
    if (!m_runtime.isValid())
        return QStringLiteral("no temporary folder");
    QProcessEnvironment environment = m_environment.value_or(QProcessEnvironment::systemEnvironment());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    m_process.setProcessEnvironment(environment);
    // Its bus daemon and registry outlive it and would inherit a forwarded channel, keeping the
    // test runner's pipe open after the test ended.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // Its own process group, so that stopping it also ends the daemons it started.
    m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
    m_process.start(launcherProgram, {QStringLiteral("--launch-immediately"), QStringLiteral("--a11y=1")});
    if (!m_process.waitForStarted(10000))
        return QStringLiteral("at-spi-bus-launcher did not start");
    // The wait also ends when the launcher exits, so an early crash does not cost the full 20
    // seconds. That is why the name is asked for again afterwards, and the address only once the
    // name has an owner.
    if (!test::waitUntil(
            [this] { return launcherIsRegistered(bus()) || m_process.state() != QProcess::Running; }, 20000,
            test::WhileWaiting::LeaveEventsAlone) ||
        !launcherIsRegistered(bus()) || address().isEmpty())
        return QStringLiteral("at-spi-bus-launcher did not take its name");
    return {};
}

void AccessibilityBus::stop() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The child leads its own group, so its process ID is also the group ID. It is read before the
    // waits because processId() is 0 after the process has finished, and kill with 0 would signal
    // the test's own group.
    const auto group = static_cast<pid_t>(m_process.processId());
    ::kill(-group, SIGTERM);
    if (!m_process.waitForFinished(5000))
        ::kill(-group, SIGKILL);
    m_process.waitForFinished(5000);
    test::waitUntil([this] { return !launcherIsRegistered(bus()); }, 5000,
                    test::WhileWaiting::LeaveEventsAlone);
}

bool AccessibilityBus::setEnabled(bool enabled) {
    QDBusMessage set = QDBusMessage::createMethodCall(launcherService, QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Set"));
    // The property call expects a variant as its last argument, so the bool is wrapped; a bare one
    // would change the call's signature.
    set << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled")
        << QVariant::fromValue(QDBusVariant(enabled));
    return QDBusConnection::sessionBus().call(set, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

} // namespace zelko::testing
