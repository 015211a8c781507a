#include "common/DesktopRequirement.h"
#include "common/KeyringDaemon.h"
#include "common/WaitUntil.h"
#include "history/SecureItemStore.h"
#include "platform/linux/SecretServiceKeychain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zelko;
using zelko::testing::KeyringDaemon;

namespace {

const QString secretsName = QStringLiteral("org.freedesktop.secrets");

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
    ASSERT_EQ(daemon.lock(), QString());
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
    zelko::test::waitUntil(
        [&] { return bus.interface()->serviceOwner(secretsName).value() == bus.baseService(); });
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

// The state after an auto-login: the daemon starts with the login keyring locked. An item in it
// must read as unavailable, never as absent, and as itself once the keyring is unlocked.
TEST(SecretServiceKeychainTest, KeyringLockedFromTheDaemonsStartReadsUnavailable) {
    KeyringDaemon daemon;
    if (const QString reason = daemon.start(); !reason.isEmpty())
        ZELKO_SKIP_WITHOUT_DESKTOP(reason.toStdString());
    const QByteArray secret(32, '\x5a');
    {
        SecretServiceKeychain keychain;
        ASSERT_EQ(keychain.add(query(QStringLiteral("a")), secret,
                               KeychainAccessibility::AfterFirstUnlockThisDeviceOnly),
                  keychain_status::success);
    }
    daemon.stop();
    ASSERT_EQ(daemon.start(KeyringDaemon::Login::Locked), QString());

    SecretServiceKeychain keychain;
    EXPECT_EQ(keychain.copyMatching(query(QStringLiteral("a"))).status,
              keychain_status::interactionNotAllowed);
    EXPECT_EQ(keychain.update(query(QStringLiteral("a")), "x"), keychain_status::interactionNotAllowed);
    EXPECT_EQ(
        keychain.add(query(QStringLiteral("a")), "x", KeychainAccessibility::AfterFirstUnlockThisDeviceOnly),
        keychain_status::duplicateItem);
    EXPECT_EQ(keychain.copyMatching(query(QStringLiteral("b"))).status, keychain_status::itemNotFound);
    EXPECT_EQ(
        keychain.add(query(QStringLiteral("b")), "x", KeychainAccessibility::AfterFirstUnlockThisDeviceOnly),
        keychain_status::interactionNotAllowed);

    ASSERT_EQ(daemon.unlock(), QString());
    const KeychainCopyResult copy = keychain.copyMatching(query(QStringLiteral("a")));
    EXPECT_EQ(copy.status, keychain_status::success);
    EXPECT_EQ(copy.data, secret);
}

// A keyring daemon that goes away and comes back (a crash, a new login): the same keychain object
// answers unavailable meanwhile and reads the item again afterwards.
TEST(SecretServiceKeychainTest, ReconnectsAfterTheDaemonRestarts) {
    KeyringDaemon daemon;
    if (const QString reason = daemon.start(); !reason.isEmpty())
        ZELKO_SKIP_WITHOUT_DESKTOP(reason.toStdString());
    SecretServiceKeychain keychain;
    ASSERT_EQ(keychain.add(query(QStringLiteral("a")), "kept",
                           KeychainAccessibility::AfterFirstUnlockThisDeviceOnly),
              keychain_status::success);

    // Restarted between two calls: the session of the old daemon is gone with it.
    daemon.stop();
    ASSERT_EQ(daemon.start(), QString());
    KeychainCopyResult copy = keychain.copyMatching(query(QStringLiteral("a")));
    EXPECT_EQ(copy.status, keychain_status::success);
    EXPECT_EQ(copy.data, QByteArray("kept"));

    // Called while it is away.
    daemon.stop();
    EXPECT_EQ(keychain.copyMatching(query(QStringLiteral("a"))).status, keychain_status::notAvailable);
    EXPECT_EQ(keychain.update(query(QStringLiteral("a")), "x"), keychain_status::notAvailable);
    ASSERT_EQ(daemon.start(), QString());
    copy = keychain.copyMatching(query(QStringLiteral("a")));
    EXPECT_EQ(copy.status, keychain_status::success);
    EXPECT_EQ(copy.data, QByteArray("kept"));
    EXPECT_EQ(keychain.update(query(QStringLiteral("a")), "changed"), keychain_status::success);
    EXPECT_EQ(keychain.copyMatching(query(QStringLiteral("a"))).data, QByteArray("changed"));
}
