/*
 * Runs a SessionStore on keychain-backed secure items, using an in-memory keychain and a temporary
 * mirror folder, and checks that a locked keychain is told apart from a missing item.
 */
#include "account/SecureItemAccountItems.h"
#include "account/SessionStore.h"
#include "platform/memory/MemoryKeychain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zelko;

TEST(SecureItemAccountItems, SessionItemsLiveInTheKeychainAndALockReadsAsUnavailable) {
    QTemporaryDir root;
    MemoryKeychain keychain;
    SecureItemStore store(keychain, LocalMirrorStore(root.path()));
    SecureItemAccountItems items(store);
    SessionStore session(items);

    session.writeString(QStringLiteral("secret-refresh"), session.refreshTokenKey);
    EXPECT_EQ(session.readString(session.refreshTokenKey), QStringLiteral("secret-refresh"));
    for (const auto& item : keychain.items()) // stored under hashed names only
        EXPECT_FALSE(item.account.contains(QStringLiteral("refresh")));

    // The script makes the keychain's copies fail while the item itself stays stored, so this
    // status must not be read as a missing session.
    keychain.scriptAll(MemoryKeychain::Operation::Copy, keychain_status::interactionNotAllowed);
    EXPECT_EQ(items.read(session.refreshTokenKey).status, AccountItemRead::Status::Unavailable);
    keychain.clearScripts();

    session.clear();
    EXPECT_EQ(items.read(session.refreshTokenKey).status, AccountItemRead::Status::Missing);
    EXPECT_TRUE(keychain.items().isEmpty());
}
