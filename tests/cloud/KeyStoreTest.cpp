/*
 * Drives the cloud key store against an in-memory keychain and in-memory defaults and checks what
 * is left in both after each call. Sync keys and recovery key copies are separate keychain items
 * filed by user and epoch, while the defaults record which epoch counts for each kind. The table
 * test plants a start state, may script a keychain refusal, performs one action and compares a
 * Snapshot with the expected one. The later tests follow longer sequences: verification, two
 * users, access groups and unreadable items. The active context is reached through free functions,
 * not through a store object, so the fixture clears it before and after each test.
 */
#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudGeneratedEncryptionMaterial.h"
#include "cloud/ZelkoCloudKeyStore.h"
#include "foundation/Hashing.h"
#include "history/SecureItemStore.h"
#include "platform/memory/MemoryKeychain.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <QJsonDocument>
#include <functional>
#include <gtest/gtest.h>

using namespace zelko;
namespace cc = zelko::ZelkoCloudCrypto;
using Kind = ZelkoCloudCryptoError::Kind;
using Op = MemoryKeychain::Operation;

namespace {

const QString syncService = QStringLiteral("zelko.cloud.e2ee.sync-key.v1");
const QString copyService = QStringLiteral("zelko.cloud.e2ee.pending-recovery-key.v1");
const QString sharedService = QStringLiteral("zelko.cloud.e2ee.shared-epoch.v1");
const QString alice = QStringLiteral("user-alice");
const QString bob = QStringLiteral("user-bob");

// Rebuilds the keychain account name independently of the store, so a change to the store's naming
// shows up as missing items. For Alice's epoch 3 the hashed text is "user-alice|3".
QString pairHash(const QString& user, qint64 epoch) {
    return sha256HexOfText(user + QLatin1Char('|') + QString::number(epoch));
}

// Gives a predictable 32-byte key that differs by epoch: epoch 2 yields 32 times 'C', epoch 5
// yields 32 times 'F'. A key returned for the wrong user or epoch therefore fails the comparison.
QByteArray keyFor(qint64 epoch) {
    return QByteArray(32, static_cast<char>('A' + epoch));
}

// Builds a consistent set without storing any of it: the envelope holds the sync key wrapped with
// the same random bytes that the recovery key text encodes. Each call draws fresh random bytes, so
// two results for the same user and epoch do not fit together.
ZelkoCloudGeneratedEncryptionMaterial makeMaterial(const QString& user, qint64 epoch) {
    ZelkoCloudGeneratedEncryptionMaterial material;
    material.syncKey = cc::randomBytes(32);
    const auto recoveryBytes = cc::randomBytes(20);
    material.recoveryKey = cc::formatRecoveryKey(recoveryBytes);
    material.envelope = cc::wrapSyncKey(material.syncKey, recoveryBytes, user, epoch);
    return material;
}

// What the keychain, the defaults and the context hold for one user, epochs 1 to 9.
struct Snapshot {
    // Ascending, because snapshot() probes the epochs in order; expected lists must be written in
    // the same order to compare equal.
    QList<qint64> keys;
    QList<qint64> copies;
    qint64 activeEpoch = 0; // 0: no default
    qint64 copyEpoch = 0;
    QByteArray sharedEpoch; // empty: no item
    // Empty when the user has no active context.
    std::optional<qint64> contextEpoch;

    bool operator==(const Snapshot&) const = default;
};

// Lets GoogleTest print a readable state when a comparison fails; without it the report would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
    out << "keys[";
    for (auto e : s.keys)
        out << e << ' ';
    out << "] copies[";
    for (auto e : s.copies)
        out << e << ' ';
    out << "] active " << s.activeEpoch << " copy " << s.copyEpoch << " shared '"
        << s.sharedEpoch.toStdString() << "' context "
        << (s.contextEpoch ? std::to_string(*s.contextEpoch) : "none");
    return out;
}

class KeyStoreTest : public ::testing::Test {
public:
    // The order of these members matters. They are constructed from top to bottom, and the secure
    // item store and the key store are built from the ones above them.
    MemoryKeychain keychain;
    MemoryUserDefaults defaults;
    SecureItemStore secureItems{keychain, LocalMirrorStore(std::nullopt)};
    ZelkoCloudKeyStore store{secureItems, defaults};

    // Clears both users, since a context set by one test would otherwise still be there for the
    // next one in the same process.
    void SetUp() override {
        cc::clearActiveContext(alice);
        cc::clearActiveContext(bob);
    }
    void TearDown() override { SetUp(); }

    // Writes straight to the keychain, past the key store, so a start state can hold combinations
    // that the store itself would refuse or tidy up.
    void plantKey(const QString& user, qint64 epoch, const QByteArray& key,
                  const std::optional<QString>& group = std::nullopt) {
        keychain.setItem(syncService, pairHash(user, epoch), key, group);
    }
    void plantCopy(const QString& user, qint64 epoch, const QString& text) {
        keychain.setItem(copyService, pairHash(user, epoch), text.toUtf8());
    }
    // An epoch of 0 plants nothing, which matches the meaning of 0 in Snapshot. The epochs are
    // recorded without checking that the items exist.
    void record(const QString& user, qint64 active, qint64 copy) {
        if (active)
            defaults.plant(ZelkoCloudKeyStore::activeEpochDefaultsKey(user), DefaultsValue(active));
        if (copy)
            defaults.plant(ZelkoCloudKeyStore::pendingRecoveryKeyEpochDefaultsKey(user), DefaultsValue(copy));
    }

    // Reads the keychain and the defaults directly, because loading through the key store can
    // itself move items. Items of epochs above 9 would go unnoticed, so rows have to stay within 1
    // to 9.
    Snapshot snapshot(const QString& user) const {
        Snapshot s;
        for (qint64 epoch = 1; epoch <= 9; ++epoch) {
            if (keychain.item(syncService, pairHash(user, epoch)))
                s.keys << epoch;
            if (keychain.item(copyService, pairHash(user, epoch)))
                s.copies << epoch;
        }
        s.activeEpoch = defaults.integerValue(ZelkoCloudKeyStore::activeEpochDefaultsKey(user)).value_or(0);
        s.copyEpoch =
            defaults.integerValue(ZelkoCloudKeyStore::pendingRecoveryKeyEpochDefaultsKey(user)).value_or(0);
        s.sharedEpoch = keychain.item(sharedService, sha256HexOfText(user)).value_or(QByteArray());
        // Asking for the active epoch throws when the user has no context. That is a normal state
        // here, so the exception leaves the field empty.
        try {
            s.contextEpoch = cc::activeEpoch(user);
        } catch (const ZelkoCloudCryptoError&) {
        }
        return s;
    }
};

// Returns the kind of a crypto error, or nothing when the call went through. Exceptions of other
// types pass on and fail the test.
template <typename F> std::optional<Kind> errorOf(F&& f) {
    try {
        f();
    } catch (const ZelkoCloudCryptoError& error) {
        return error.kind();
    }
    return std::nullopt;
}

} // namespace

// Each row is one transition: items and recorded epochs before, one action, then the complete
// state after. Comparing the whole state also catches side effects, such as a refused call that
// leaves a half-written epoch behind.
TEST_F(KeyStoreTest, StateTable) {
    // Shared by the rows that store epoch 3 and by the planting code below, so a planted epoch 3
    // always has a key and a copy that belong together.
    const auto material3 = makeMaterial(alice, 3);
    struct Row {
        const char* name;
        // The start state. The lists name the epochs that get an item, and the two numbers after
        // them are the recorded epochs, with 0 for none.
        QList<qint64> keys, copies;
        qint64 active, copy;
        std::function<bool(KeyStoreTest&)> action; // true when it answered true or did not throw
        bool succeeds;
        Snapshot expected;
    };
    // The expected state lists keys, copies, active epoch, copy epoch, shared epoch and context
    // epoch, in that order. The rows that record epochs show two separate cleanups: with epochs 2
    // and 3 stored, recording 3 as active drops key 2 but keeps both copies, and recording 3 for
    // the copy drops copy 2 but keeps both keys. Recording the already active epoch 3 again still
    // writes the shared epoch but leaves key 2 in place. An epoch without its item is refused and
    // changes nothing.
    const Row rows[] = {
        {"new material stored",
         {2},
         {2},
         2,
         2,
         [&](KeyStoreTest& t) {
             // Storing does not activate. Epoch 2 stays recorded and keeps its items, so the user
             // can still work with the old key until the new epoch is accepted.
             t.store.storeGeneratedMaterial(material3, alice, 3);
             return true;
         },
         true,
         {{2, 3}, {2, 3}, 2, 2, {}, {}}},
        {"copy of new material refused",
         {2},
         {2},
         2,
         2,
         [&](KeyStoreTest& t) {
             // Refuses the copy but not the sync key. The expected state has no key 3 either, so a
             // failure on one item must not leave the other behind.
             t.keychain.script(Op::Add, copyService, {}, keychain_status::notAvailable);
             t.store.storeGeneratedMaterial(material3, alice, 3);
             return true;
         },
         false,
         {{2}, {2}, 2, 2, {}, {}}},
        {"sync key of new material refused",
         {2},
         {2},
         2,
         2,
         [&](KeyStoreTest& t) {
             t.keychain.script(Op::Add, syncService, {}, keychain_status::notAvailable);
             t.store.storeGeneratedMaterial(material3, alice, 3);
             return true;
         },
         false,
         {{2}, {2}, 2, 2, {}, {}}},
        {"failed write keeps the recorded epoch's items",
         {3},
         {3},
         3,
         3,
         [&](KeyStoreTest& t) {
             // Epoch 3 already has an item, so the refusal is scripted for the update and not for
             // an add. The cleanup after the failure must spare epoch 3, because it is the
             // recorded one and deleting it would take away the key in use.
             t.keychain.script(Op::Update, syncService, {}, keychain_status::notAvailable);
             t.store.storeGeneratedMaterial(material3, alice, 3);
             return true;
         },
         false,
         {{3}, {3}, 3, 3, {}, {}}},
        {"epoch recorded as active",
         {2, 3},
         {2, 3},
         2,
         2,
         [](KeyStoreTest& t) { return t.store.markActiveEpoch(alice, 3); },
         true,
         {{3}, {2, 3}, 3, 2, "3", {}}},
        {"same epoch recorded again",
         {2, 3},
         {2},
         3,
         2,
         [](KeyStoreTest& t) { return t.store.markActiveEpoch(alice, 3); },
         true,
         {{2, 3}, {2}, 3, 2, "3", {}}},
        {"epoch without key not recorded",
         {2},
         {2},
         2,
         2,
         [](KeyStoreTest& t) { return t.store.markActiveEpoch(alice, 4); },
         false,
         {{2}, {2}, 2, 2, {}, {}}},
        {"copy's epoch recorded",
         {2, 3},
         {2, 3},
         2,
         2,
         [](KeyStoreTest& t) { return t.store.markPendingRecoveryKeyEpoch(alice, 3); },
         true,
         {{2, 3}, {3}, 2, 3, {}, {}}},
        {"copy's epoch without copy not recorded",
         {2},
         {2},
         2,
         2,
         [](KeyStoreTest& t) { return t.store.markPendingRecoveryKeyEpoch(alice, 3); },
         false,
         {{2}, {2}, 2, 2, {}, {}}},
        {"abandoned set-up discarded",
         {2, 3},
         {2, 3},
         2,
         2,
         [](KeyStoreTest& t) {
             // Epoch 3 is stored but not recorded, as after a set-up that was broken off, so both
             // of its items go and epoch 2 is untouched.
             t.store.discardStoredKeys(alice, 3);
             return true;
         },
         true,
         {{2}, {2}, 2, 2, {}, {}}},
        {"discarding the recorded epoch keeps it",
         {2},
         {2},
         2,
         2,
         [](KeyStoreTest& t) {
             // The recorded epoch is protected: the call succeeds quietly and deletes nothing.
             t.store.discardStoredKeys(alice, 2);
             return true;
         },
         true,
         {{2}, {2}, 2, 2, {}, {}}},
        {"discarding without recorded epochs deletes",
         {3},
         {3},
         0,
         0,
         [](KeyStoreTest& t) {
             // With no epoch recorded there is nothing to protect, so the same call that spared
             // epoch 2 above now deletes.
             t.store.discardStoredKeys(alice, 3);
             return true;
         },
         true,
         {{}, {}, 0, 0, {}, {}}},
        {"user forgotten",
         {4, 5, 6, 7},
         {4, 5, 6},
         5,
         5,
         [](KeyStoreTest& t) {
             // Gives Alice a live context so that the row also shows it being cleared. With 5
             // recorded, epochs 5 and 6 are deleted, the recorded one and the one after it, which
             // may hold a set-up in progress. Items of epochs 4 and 7 stay.
             cc::setActiveContext(alice, 5, keyFor(5));
             t.store.forgetKeys(alice);
             return true;
         },
         true,
         {{4, 7}, {4}, 0, 0, {}, {}}},
        {"stored key activated after acceptance",
         {2, 3},
         {2, 3},
         2,
         2,
         [](KeyStoreTest& t) {
             // Activation does everything at once: it records epoch 3 for key and copy, writes the
             // shared epoch, sets the context and removes the items of epoch 2.
             t.store.activateStoredKey(alice, 3);
             return true;
         },
         true,
         {{3}, {3}, 3, 3, "3", 3}},
        {"activation without copy",
         {2, 3},
         {2},
         2,
         2,
         [](KeyStoreTest& t) {
             // Key 3 is there but its copy is not. The lambda returns true after the call, so the
             // expected failure can only come from a throw, and it has to come before anything was
             // changed.
             t.store.activateStoredKey(alice, 3);
             return true;
         },
         false,
         {{2, 3}, {2}, 2, 2, {}, {}}},
        {"key from envelope stored and activated",
         {2},
         {2},
         2,
         2,
         [](KeyStoreTest& t) {
             // A key taken from an envelope arrives without a recovery key copy. Copy 2 and its
             // recorded epoch therefore stay, while key 2 is replaced by key 4.
             t.store.storeAndActivateSyncKey(keyFor(4), alice, 4);
             return true;
         },
         true,
         {{4}, {2}, 4, 2, "4", 4}},
        {"key from envelope with epoch 0",
         {2},
         {2},
         2,
         2,
         [](KeyStoreTest& t) {
             // Epoch 0 is refused although the key has the right length, and the state stays as it
             // was.
             t.store.storeAndActivateSyncKey(keyFor(0), alice, 0);
             return true;
         },
         false,
         {{2}, {2}, 2, 2, {}, {}}},
        {"16-byte key from envelope",
         {2},
         {2},
         2,
         2,
         [](KeyStoreTest& t) {
             // The epoch is valid here, so it is the length of 16 instead of 32 bytes that gets
             // the key refused.
             t.store.storeAndActivateSyncKey(QByteArray(16, 'k'), alice, 4);
             return true;
         },
         false,
         {{2}, {2}, 2, 2, {}, {}}},
        {"context restored",
         {3},
         {3},
         0,
         0,
         [](KeyStoreTest& t) { return t.store.restoreActiveContext(alice, 3); },
         true,
         {{3}, {3}, 3, 3, "3", 3}},
        {"context not restored without key",
         {2},
         {2},
         2,
         2,
         [](KeyStoreTest& t) { return t.store.restoreActiveContext(alice, 3); },
         false,
         {{2}, {2}, 2, 2, {}, {}}},
    };

    // The rows share one fixture, so each round has to undo the round before. The scripts go
    // first, so that no leftover refusal can hit the cleanup that follows.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        keychain.clearScripts();
        for (const auto& item : keychain.items())
            keychain.remove({item.service, item.account, item.accessGroup, false});
        for (const auto& key : defaults.keys())
            defaults.remove(key);
        cc::clearActiveContext(alice);

        // Epoch 3 gets the real key of material3 and the other epochs get the patterned one. The
        // copies below follow the same split; for epoch 2 the copy is just the text "copy 2".
        for (auto epoch : row.keys)
            plantKey(alice, epoch, epoch == 3 ? material3.syncKey : keyFor(epoch));
        for (auto epoch : row.copies)
            plantCopy(alice, epoch,
                      epoch == 3 ? material3.recoveryKey : QStringLiteral("copy %1").arg(epoch));
        record(alice, row.active, row.copy);

        // Stays false when the action throws, because the assignment is then never reached.
        bool answered = false;
        const auto error = errorOf([&] { answered = row.action(*this); });
        // A refusal may be reported as false or as a throw, but a thrown crypto error has to be of
        // this kind.
        if (error) {
            EXPECT_EQ(*error, Kind::keyUnavailable);
        }
        EXPECT_EQ(answered && !error, row.succeeds);
        // The scripted refusals must be gone before the snapshot, so that it reads the real
        // contents of the keychain.
        keychain.clearScripts();
        EXPECT_EQ(snapshot(alice), row.expected);
    }
}

TEST_F(KeyStoreTest, NewMaterialRemovesTheSavedFlagAndVerifies) {
    const auto material = makeMaterial(alice, 3);
    // Flags for two epochs are planted so that the test can tell removing the flag of the stored
    // epoch from removing the flags of the user. New material for epoch 3 brings a new recovery
    // key, and a flag saying that one was saved would refer to the old key.
    defaults.setBool(ZelkoCloudKeyStore::recoveryKeySavedDefaultsKey(alice, 3), true);
    defaults.setBool(ZelkoCloudKeyStore::recoveryKeySavedDefaultsKey(alice, 2), true);
    store.storeGeneratedMaterial(material, alice, 3);
    EXPECT_FALSE(defaults.contains(ZelkoCloudKeyStore::recoveryKeySavedDefaultsKey(alice, 3)));
    EXPECT_TRUE(defaults.contains(ZelkoCloudKeyStore::recoveryKeySavedDefaultsKey(alice, 2)));
    EXPECT_NO_THROW(store.verifyStoredMaterial(material, alice, 3));

    // Nothing is stored under epoch 4. The checks after this one each change a single part of a
    // fresh copy of the material, so every part is shown to be compared on its own.
    EXPECT_EQ(errorOf([&] { store.verifyStoredMaterial(material, alice, 4); }), Kind::keyUnavailable);
    auto otherKey = material;
    otherKey.syncKey = cc::randomBytes(32);
    EXPECT_EQ(errorOf([&] { store.verifyStoredMaterial(otherKey, alice, 3); }), Kind::keyUnavailable);
    auto otherCopy = material;
    otherCopy.recoveryKey = cc::formatRecoveryKey(cc::randomBytes(20));
    EXPECT_EQ(errorOf([&] { store.verifyStoredMaterial(otherCopy, alice, 3); }), Kind::keyUnavailable);
    auto otherEnvelope = material;
    // This envelope is well formed and made for the same user and epoch, but it wraps a different
    // random key with different recovery bytes.
    otherEnvelope.envelope = makeMaterial(alice, 3).envelope;
    EXPECT_EQ(errorOf([&] { store.verifyStoredMaterial(otherEnvelope, alice, 3); }), Kind::keyUnavailable);
    // Verifying never records the epoch: the back end has not accepted it yet.
    EXPECT_FALSE(defaults.contains(ZelkoCloudKeyStore::activeEpochDefaultsKey(alice)));
}

// A stored copy is returned only when it opens the given envelope and the key inside equals the
// sync key stored for that epoch. In every other case the answer is empty and not an error.
TEST_F(KeyStoreTest, StoredRecoveryKeyOpensTheAccountEnvelope) {
    const auto material = makeMaterial(alice, 3);
    EXPECT_FALSE(store.storedRecoveryKey(material.envelope, alice));
    store.storeGeneratedMaterial(material, alice, 3);
    EXPECT_EQ(store.storedRecoveryKey(material.envelope, alice), material.recoveryKey);
    EXPECT_FALSE(store.storedRecoveryKey(material.envelope, bob));

    // A copy that does not open the envelope, or opens it to another key.
    EXPECT_FALSE(store.storedRecoveryKey(makeMaterial(alice, 3).envelope, alice));
    // The copy still opens the envelope, but the key it yields no longer matches the stored one.
    plantKey(alice, 3, cc::randomBytes(32));
    EXPECT_FALSE(store.storedRecoveryKey(material.envelope, alice));
    // Removing the copy and putting the right key back leaves the missing copy as the only reason
    // for the empty answer.
    store.deletePendingRecoveryKey(alice, 3);
    plantKey(alice, 3, material.syncKey);
    EXPECT_FALSE(store.storedRecoveryKey(material.envelope, alice));
}

TEST_F(KeyStoreTest, TwoUsersStayIsolated) {
    store.storeAndActivateSyncKey(keyFor(2), alice, 2);
    // The copy has to be stored before its epoch is marked, since marking an epoch without a copy
    // is refused.
    store.storePendingRecoveryKey(QStringLiteral("alice copy"), alice, 2);
    store.markPendingRecoveryKeyEpoch(alice, 2);
    store.storeAndActivateSyncKey(keyFor(5), bob, 5);
    store.storePendingRecoveryKey(QStringLiteral("bob copy"), bob, 5);
    store.markPendingRecoveryKeyEpoch(bob, 5);

    EXPECT_NE(ZelkoCloudKeyStore::activeEpochDefaultsKey(alice),
              ZelkoCloudKeyStore::activeEpochDefaultsKey(bob));
    EXPECT_EQ(store.loadSyncKey(alice, 2), keyFor(2));
    EXPECT_FALSE(store.loadSyncKey(bob, 2));
    EXPECT_FALSE(store.loadSyncKey(alice, 5));
    EXPECT_EQ(store.loadPendingRecoveryKey(bob, 5), QStringLiteral("bob copy"));

    // The context is Bob's now; forgetting Alice leaves it and Bob's items alone.
    EXPECT_TRUE(cc::hasActiveKey(bob, 5));
    EXPECT_TRUE(store.removeLocalKeys(alice, 2));
    EXPECT_TRUE(cc::hasActiveKey(bob, 5));
    EXPECT_EQ(snapshot(bob), (Snapshot{{5}, {5}, 5, 5, "5", 5}));
    // The shared epoch "2" outlives the removal of Alice's keys, copies and recorded epochs.
    EXPECT_EQ(snapshot(alice), (Snapshot{{}, {}, 0, 0, "2", {}}));

    // Nothing in the keychain accounts or the defaults names a user or holds a secret.
    for (const auto& item : keychain.items())
        EXPECT_FALSE(item.account.contains(QStringLiteral("user-")));
    for (const auto& key : defaults.keys()) {
        EXPECT_FALSE(key.contains(QStringLiteral("user-")));
        // Each default written here reads back as an integer, so no key or copy can have ended up
        // among them.
        EXPECT_TRUE(defaults.integerValue(key).has_value()) << key.toStdString();
    }
}

// The answer concerns the epoch passed in: true when its key is gone, false when one is still
// there.
TEST_F(KeyStoreTest, RemoveLocalKeysReportsWhatIsLeft) {
    store.storeAndActivateSyncKey(keyFor(2), alice, 2);
    // An item of an epoch that was never recorded stays, so the epoch is not gone.
    plantKey(alice, 8, keyFor(8));
    EXPECT_FALSE(store.removeLocalKeys(alice, 8));
    EXPECT_TRUE(store.removeLocalKeys(alice, 2));
    EXPECT_FALSE(cc::hasActiveKey(alice, 2));
}

TEST_F(KeyStoreTest, KeyFoundUnderFallbackMigratesOnceWithoutRecursion) {
    // A store with an access group looks under the group first and then under the query without
    // it.
    ZelkoCloudKeyStore grouped{secureItems, defaults, QStringLiteral("group.zelko")};
    // Epoch 2 is recorded and in use; epoch 3's key was written by an older version outside
    // the group while a reset was under way.
    plantKey(alice, 2, keyFor(2), QStringLiteral("group.zelko"));
    // Only the active epoch is recorded; 0 leaves the copy's epoch unset.
    record(alice, 2, 0);
    plantKey(alice, 3, keyFor(3));

    // Counts attempts and not successes, so a refused write counts too. That makes both a retry
    // loop and a needless second move visible.
    auto addsWithGroup = [&] {
        int count = 0;
        for (const auto& call : keychain.calls())
            if (call.operation == Op::Add && call.query.service == syncService && call.query.accessGroup)
                ++count;
        return count;
    };

    // The first write under the current item fails: the key is still returned, once tried.
    keychain.script(Op::Add, syncService, pairHash(alice, 3), keychain_status::notAvailable, 1);
    EXPECT_EQ(grouped.loadSyncKey(alice, 3), keyFor(3));
    EXPECT_EQ(addsWithGroup(), 1);

    // Next time the move succeeds, exactly one more write.
    EXPECT_EQ(grouped.loadSyncKey(alice, 3), keyFor(3));
    EXPECT_EQ(addsWithGroup(), 2);
    // The key now sits under the group, so the load after this finds it there and the count stays
    // at 2.
    EXPECT_EQ(keychain.item(syncService, pairHash(alice, 3), QStringLiteral("group.zelko")), keyFor(3));
    EXPECT_EQ(grouped.loadSyncKey(alice, 3), keyFor(3));
    EXPECT_EQ(addsWithGroup(), 2);

    // Loading promoted nothing and deleted nothing: epoch 2 is still the recorded one.
    EXPECT_EQ(defaults.integerValue(ZelkoCloudKeyStore::activeEpochDefaultsKey(alice)), 2);
    EXPECT_EQ(grouped.loadSyncKey(alice, 2), keyFor(2));
    EXPECT_FALSE(keychain.item(sharedService, sha256HexOfText(alice), QStringLiteral("group.zelko")));

    // Recording an epoch found under a fallback variant whose move keeps failing terminates.
    plantKey(alice, 4, keyFor(4));
    keychain.script(Op::Add, syncService, pairHash(alice, 4), keychain_status::notAvailable);
    // Failing to move the key does not stop the recording: the key is readable, and that is
    // enough. Recording 4 then deletes the grouped key of epoch 2.
    EXPECT_TRUE(grouped.markActiveEpoch(alice, 4));
    EXPECT_EQ(defaults.integerValue(ZelkoCloudKeyStore::activeEpochDefaultsKey(alice)), 4);
    EXPECT_FALSE(keychain.item(syncService, pairHash(alice, 2), QStringLiteral("group.zelko")));
}

TEST_F(KeyStoreTest, WritesFallBackToTheQueryWithoutGroup) {
    ZelkoCloudKeyStore grouped{secureItems, defaults, QStringLiteral("group.zelko")};
    // Two queries, with and without the group. A store without a group has only the second kind,
    // so there is nothing to fall back to.
    EXPECT_EQ(grouped.syncKeyQueries(alice, 1).size(), 2);
    EXPECT_EQ(store.syncKeyQueries(alice, 1).size(), 1);

    // The single refusal uses up the attempt with the group, so the write goes on to the query
    // without it.
    keychain.script(Op::Add, syncService, {}, keychain_status::notAvailable, 1);
    EXPECT_TRUE(grouped.storeSyncKey(keyFor(1), alice, 1));
    EXPECT_EQ(keychain.item(syncService, pairHash(alice, 1)), keyFor(1));
    EXPECT_EQ(grouped.loadSyncKey(alice, 1), keyFor(1));

    // Now both queries are refused. These two calls report that as false, whereas storing
    // generated material throws.
    keychain.scriptAll(Op::Add, keychain_status::notAvailable);
    EXPECT_FALSE(grouped.storeSyncKey(keyFor(2), alice, 2));
    EXPECT_FALSE(grouped.storePendingRecoveryKey(QStringLiteral("copy"), alice, 2));
}

TEST_F(KeyStoreTest, UnreadableCopyReadsAsNone) {
    // The byte 0xFF cannot occur in UTF-8, so this item exists but has no valid text.
    keychain.setItem(copyService, pairHash(alice, 2), QByteArray("\xff\xfe"));
    EXPECT_FALSE(store.loadPendingRecoveryKey(alice, 2));
    // Only reading is refused, so the key can still be planted after the script is set. A key that
    // cannot be read counts as absent for loading and for restoring, and neither call throws.
    keychain.script(Op::Copy, syncService, {}, keychain_status::interactionNotAllowed);
    plantKey(alice, 2, keyFor(2));
    EXPECT_FALSE(store.loadSyncKey(alice, 2));
    EXPECT_FALSE(store.restoreActiveContext(alice, 2));
}
