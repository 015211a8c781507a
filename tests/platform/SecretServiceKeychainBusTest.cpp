#include "common/DesktopRequirement.h"
#include "history/SecureItemStore.h"
#include "platform/linux/SecretServiceKeychain.h"

#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace zelko;

namespace {

const QString secretsName = QStringLiteral("org.freedesktop.secrets");

// Runs a private gnome-keyring-daemon with an empty, unlocked login keyring on the test's own
// session bus (scripts/test wraps ctest in dbus-run-session), with its files in a temporary
// folder so that no real keyring is touched.
class KeyringDaemon {
public:
    // Empty when the daemon runs; otherwise why the test cannot run.
    QString start() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (program.isEmpty())
            return QStringLiteral("gnome-keyring-daemon is not installed");
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return QStringLiteral("no session bus; run the tests through scripts/test (dbus-run-session)");
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        if (!bus)
            return QStringLiteral("the session bus cannot be reached");
        if (bus->isServiceRegistered(secretsName).value())
            return QStringLiteral(
                "a Secret Service already runs on this bus; it is not the test's to change");
        if (!m_home.isValid())
            return QStringLiteral("no temporary folder");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                  QStringLiteral("--components=secrets")});
        if (!m_process.waitForStarted(10000))
            return QStringLiteral("gnome-keyring-daemon did not start");
        // The login keyring's password: an empty line (with nothing at all no keyring is made).
        m_process.write("\n");
        m_process.closeWriteChannel();

        const QDeadlineTimer deadline(20000);
        while (!bus->isServiceRegistered(secretsName).value()) {
            if (deadline.hasExpired() || m_process.state() != QProcess::Running)
                return QStringLiteral("gnome-keyring-daemon did not take the Secret Service name");
            m_process.waitForReadyRead(50);
        }
        return {};
    }

    ~KeyringDaemon() { stop(); }

    void stop() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};

// Owns the Secret Service name and takes every call without ever answering.
class SilentSecretService final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};

KeychainQuery query(const QString& account) {
    KeychainQuery q;
    q.service = QStringLiteral("zelko-test-service");
    q.account = account;
    q.interactionNotAllowed = true;
    return q;
}

void lockDefaultCollection() {
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, &error);
    ASSERT_NE(service, nullptr) << (error ? error->message : "");
    SecretCollection* collection = secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT,
                                                                    SECRET_COLLECTION_NONE, nullptr, &error);
    ASSERT_NE(collection, nullptr) << (error ? error->message : "");
    GList* objects = g_list_append(nullptr, collection);
    const gint locked = secret_service_lock_sync(service, objects, nullptr, nullptr, &error);
    EXPECT_EQ(locked, 1) << (error ? error->message : "");
    g_list_free(objects);
    g_object_unref(collection);
    g_object_unref(service);
    g_clear_error(&error);
}

} // namespace

// One test: every step needs the same daemon, and tests may run in parallel on one bus.
TEST(SecretServiceKeychainTest, RoundTripAgainstARealSecretService) {
    KeyringDaemon daemon;
    if (const QString reason = daemon.start(); !reason.isEmpty())
        ZELKO_SKIP_WITHOUT_DESKTOP(reason.toStdString());
    ASSERT_TRUE(SecretServiceKeychain::isAvailableOnSessionBus());

    SecretServiceKeychain keychain;
    const QByteArray secret("\x00\x01 binary \xff", 12);

    EXPECT_EQ(keychain.copyMatching(query(QStringLiteral("a"))).status, keychain_status::itemNotFound);
    EXPECT_EQ(keychain.update(query(QStringLiteral("a")), secret), keychain_status::itemNotFound);
    EXPECT_EQ(keychain.remove(query(QStringLiteral("a"))), keychain_status::itemNotFound);

    ASSERT_EQ(keychain.add(query(QStringLiteral("a")), secret,
                           KeychainAccessibility::AfterFirstUnlockThisDeviceOnly),
              keychain_status::success);
    KeychainCopyResult copy = keychain.copyMatching(query(QStringLiteral("a")));
    EXPECT_EQ(copy.status, keychain_status::success);
    EXPECT_EQ(copy.data, secret);

    // Adding never replaces.
    EXPECT_EQ(keychain.add(query(QStringLiteral("a")), "other",
                           KeychainAccessibility::AfterFirstUnlockThisDeviceOnly),
              keychain_status::duplicateItem);
    EXPECT_EQ(keychain.copyMatching(query(QStringLiteral("a"))).data, secret);

    EXPECT_EQ(keychain.update(query(QStringLiteral("a")), "updated"), keychain_status::success);
    EXPECT_EQ(keychain.copyMatching(query(QStringLiteral("a"))).data, QByteArray("updated"));
    // Items are told apart by service and account.
    EXPECT_EQ(keychain.copyMatching(query(QStringLiteral("b"))).status, keychain_status::itemNotFound);

    EXPECT_EQ(keychain.remove(query(QStringLiteral("a"))), keychain_status::success);
    EXPECT_EQ(keychain.copyMatching(query(QStringLiteral("a"))).status, keychain_status::itemNotFound);

    // The store on top of it: write, read, migrate nothing, delete.
    QTemporaryDir root;
    const SecureItemStore store(keychain, LocalMirrorStore(root.path()));
    ASSERT_TRUE(store.write("value", QStringLiteral("historyEncryptionKey")));
    EXPECT_EQ(store.read(QStringLiteral("historyEncryptionKey")), SecureItemReadResult::found("value"));
    EXPECT_EQ(store.addIfAbsent("new", QStringLiteral("historyEncryptionKey")),
              SecureItemStore::AddOutcome::AlreadyExists);
    EXPECT_EQ(store.read(QStringLiteral("historyEncryptionKey")), SecureItemReadResult::found("value"));
    ASSERT_TRUE(store.write("kept", QStringLiteral("deviceId")));

    // A locked collection is unavailable, never missing, and nothing asks the user.
    lockDefaultCollection();
    EXPECT_EQ(keychain.copyMatching(query(QStringLiteral("x"))).status, keychain_status::itemNotFound);
    EXPECT_EQ(store.read(QStringLiteral("deviceId")),
              SecureItemReadResult::unavailable(keychain_status::interactionNotAllowed));
    EXPECT_EQ(
        keychain.add(query(QStringLiteral("c")), "v", KeychainAccessibility::AfterFirstUnlockThisDeviceOnly),
        keychain_status::interactionNotAllowed);
    EXPECT_EQ(keychain.update(query(QStringLiteral("c")), "v"), keychain_status::itemNotFound);

    // A service that never answers: each call gives up after the bounded wait and reads as
    // unavailable. The silent stand-in queues for the name first, so that the bus never starts
    // another keyring in its place.
    SilentSecretService silent;
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.registerVirtualObject(QStringLiteral("/org/freedesktop/secrets"), &silent,
                                          QDBusConnection::SubPath));
    bus.interface()->registerService(secretsName, QDBusConnectionInterface::QueueService,
                                     QDBusConnectionInterface::DontAllowReplacement);
    daemon.stop();
    const QDeadlineTimer deadline(10000);
    while (bus.interface()->serviceOwner(secretsName).value() != bus.baseService() && !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_EQ(bus.interface()->serviceOwner(secretsName).value(), bus.baseService());

    SecretServiceKeychain hung(200);
    EXPECT_EQ(hung.copyMatching(query(QStringLiteral("a"))).status, keychain_status::notAvailable);
    EXPECT_EQ(
        hung.add(query(QStringLiteral("a")), "v", KeychainAccessibility::AfterFirstUnlockThisDeviceOnly),
        keychain_status::notAvailable);
    EXPECT_EQ(hung.update(query(QStringLiteral("a")), "v"), keychain_status::notAvailable);
    EXPECT_EQ(hung.remove(query(QStringLiteral("a"))), keychain_status::notAvailable);
    const SecureItemStore hungStore(hung, LocalMirrorStore(root.path()));
    EXPECT_EQ(hungStore.read(QStringLiteral("deviceId")),
              SecureItemReadResult::unavailable(keychain_status::notAvailable));

    bus.interface()->unregisterService(secretsName);
    bus.unregisterObject(QStringLiteral("/org/freedesktop/secrets"), QDBusConnection::UnregisterTree);
}
