/*
 * Drives the coordinator's encryption set-up, unlock and key changes against a fake sync provider,
 * and reads the outcome from its published state, the key store, the upload queue and the sync
 * cursor. Queue and cursor contents are planted before make builds the coordinator, so that it
 * starts with them. An operation is run to its end with finish, or begun with start and carried on
 * with settle. Holding a provider operation stops the coordinator between two steps, so that a
 * test can look at the middle or change the server there; release and settle then let the rest
 * run. Keys belong to a user and an epoch, so the epoch numbers in the server state, the envelope
 * and the key store have to agree.
 */
#include "cloudsync/CoordinatorTestSupport.h"

using namespace zelko;
using namespace zelko::test;
using Case = ZelkoCloudStatus::Case;
using Op = FakeSyncProvider::Op;
using Kind = ZelkoCloudCryptoError::Kind;
using cloudtest::uuid;

namespace {

class CoordinatorEncryption : public ServerKeysFixture {};

// MARK: The decision table of the set-up

TEST_F(CoordinatorEncryption, WithTheCloudKitProviderNothingIsAskedAndThePendingQueueIsKept) {
    // The provider check has to come before the user check: with nobody signed in, the refresh
    // would otherwise fail with keyUnavailable, as the next test shows.
    provider.cloudKit = true;
    account.coordinator.setUser(std::nullopt);
    plantQueue({{textPayload(1), false}, {textPayload(2), false}});
    make(false);
    EXPECT_FALSE(finish(coordinator->refreshEncryptionState(true)));
    // An empty call list proves that the answer came without any request, not merely that a
    // request was answered harmlessly.
    EXPECT_TRUE(provider.calls.isEmpty());
    EXPECT_EQ(coordinator->pendingCount(), 2);
    EXPECT_FALSE(coordinator->requiresRecoveryKey());
}

// Keys are stored per user, so without a user there is nothing to look up. The refresh throws here
// instead of returning true, which would ask for a recovery key that could not be matched to an
// account.
TEST_F(CoordinatorEncryption, WithoutASignedInUserTheKeyIsUnavailable) {
    account.coordinator.setUser(std::nullopt);
    make(false);
    EXPECT_EQ(cryptoFailure([&] { finish(coordinator->refreshEncryptionState(false)); }),
              Kind::keyUnavailable);
}

TEST_F(CoordinatorEncryption, AnInconsistentStateIsRefusedAndNotPublished) {
    make(false);
    // The server names epoch 3 as active while its envelope belongs to epoch 2. A key unwrapped
    // from that envelope would be filed under the wrong epoch, so the state is refused before
    // anything is published.
    provider.initializeServer(3, envelope(2));
    EXPECT_EQ(cryptoFailure([&] { finish(coordinator->refreshEncryptionState(false)); }),
              Kind::invalidEnvelope);
    EXPECT_EQ(coordinator->encryptionState(), std::nullopt);
    // The second inconsistent form: an active epoch with no envelope at all. It fails with the
    // same kind of error as the mismatch.
    provider.serverState.envelope.reset();
    EXPECT_EQ(cryptoFailure([&] { finish(coordinator->refreshEncryptionState(false)); }),
              Kind::invalidEnvelope);
}

// Passing true drops a key that is held for the active epoch, while the next test passes false and
// gets a stored key restored. The state is still published, since it is consistent; just the local
// key is given up.
TEST_F(CoordinatorEncryption, NotReadyOnTheBackEndForgetsTheKeyHere) {
    make(false);
    provider.initializeServer(3, envelope(3));
    holdKey(3);
    EXPECT_TRUE(finish(coordinator->refreshEncryptionState(true)));
    EXPECT_TRUE(coordinator->requiresRecoveryKey());
    EXPECT_FALSE(coordinator->hasStoredRecoveryKey());
    EXPECT_FALSE(keyActive(3));
    // Checks the stored copy as well as the active one. If it survived, a later restore would
    // bring back the key that was just forgotten.
    EXPECT_FALSE(keys.restoreActiveContext(user1, 3));
    EXPECT_EQ(coordinator->encryptionState(), provider.serverState);
}

TEST_F(CoordinatorEncryption, AStoredKeyIsRestoredAndAMissingOneNeedsTheRecoveryKey) {
    make(false);
    provider.initializeServer(3, envelope(3));
    // No key for epoch 3 exists on this computer yet, so the refresh returns true, meaning that
    // the recovery key is needed.
    EXPECT_TRUE(finish(coordinator->refreshEncryptionState(false)));
    EXPECT_TRUE(coordinator->requiresRecoveryKey());

    // With false the key is put in the store without being made active, as after a restart. The
    // assertion below makes sure of that, or the refresh would have nothing to restore.
    holdKey(3, false);
    ASSERT_FALSE(keyActive(3));
    EXPECT_FALSE(finish(coordinator->refreshEncryptionState(false)));
    EXPECT_TRUE(keyActive(3));
    EXPECT_FALSE(coordinator->requiresRecoveryKey());
    EXPECT_TRUE(coordinator->hasStoredRecoveryKey());
    // The server already has the proof for epoch 3, so restoring the key must not register it
    // again.
    EXPECT_TRUE(provider.bootstrappedEpochs.isEmpty());
}

TEST_F(CoordinatorEncryption, AMissingProofIsRegisteredAndTheStateFetchedAgain) {
    make(false);
    provider.initializeServer(3, envelope(3));
    // Leaves initialisation and envelope valid and takes away just the proof, so the held key is
    // still usable and the proof is the one thing to repair.
    provider.serverState.proofReady.reset();
    holdKey(3);
    EXPECT_FALSE(finish(coordinator->refreshEncryptionState(false)));
    EXPECT_EQ(provider.bootstrappedEpochs, QList<qint64>{3});
    // One fetch finds the proof missing, and the second, after the registration, reads the result.
    // Without the second the published state would keep its unset proofReady.
    EXPECT_EQ(provider.count(Op::fetchEncryptionState), 2);
    ASSERT_TRUE(coordinator->encryptionState());
    EXPECT_EQ(coordinator->encryptionState()->proofReady, true);
}

// The server state is empty, so this computer makes the first key itself. The new key makes
// earlier sync progress worthless: the queue is rebuilt from the history and the cursor is
// dropped.
TEST_F(CoordinatorEncryption, TheFirstDeviceCreatesEpochOneAndUploadsTheWholeHistory) {
    const ClipboardEntry a = zelko::testing::textEntry(QStringLiteral("first"), now());
    const ClipboardEntry b = zelko::testing::textEntry(QStringLiteral("second"), now());
    viewModel->setEntries({a, b});
    // This payload matches neither entry of the history. It has to be gone afterwards, which shows
    // that the queue is rebuilt and not just added to.
    plantQueue({{textPayload(1), false}});
    cursorStore().save(QByteArrayLiteral("old cursor"));
    make(false);
    coordinator->setEnabledFlag(true); // participating, so the history may be queued
    // Keeps the uploads from finishing, so that the rebuilt queue can still be read below.
    provider.hold(Op::uploadItems);
    EXPECT_FALSE(finish(coordinator->refreshEncryptionState(true)));
    ASSERT_TRUE(coordinator->encryptionState());
    EXPECT_EQ(coordinator->encryptionState()->activeEpoch, 1);
    EXPECT_TRUE(keyActive(1));
    EXPECT_EQ(provider.unlockedEpochs, QList<qint64>{1});
    ASSERT_TRUE(coordinator->recoveryKeyPresentation());
    EXPECT_EQ(coordinator->recoveryKeyPresentation()->encryptionEpoch, 1);
    EXPECT_TRUE(coordinator->recoveryKeyPresentation()->requiresSaveConfirmation);
    // The presented key opens the account's envelope.
    EXPECT_EQ(ZelkoCloudCrypto::unwrapSyncKey(*provider.serverState.envelope,
                                              coordinator->recoveryKeyPresentation()->recoveryKey, user1)
                  .size(),
              32);
    // Both history entries are queued, in history order, and the planted payload is gone.
    EXPECT_EQ(queuedIDs(), (QList<QUuid>{a.id(), b.id()}));
    EXPECT_EQ(cursorStore().load(), std::nullopt);
    provider.release(Op::uploadItems);
}

TEST_F(CoordinatorEncryption, TheLoserOfTwoFirstDevicesForgetsItsKeysAndNeedsTheRecoveryKey) {
    // The other device's set-up lands between our fetch and our initialisation, which the back
    // end refuses, or answers with the other device's state.
    for (bool answersExisting : {false, true}) {
        SCOPED_TRACE(answersExisting);
        // The coordinator goes before the state it uses is reset. The active key context is not
        // part of it, so it is cleared separately; otherwise a key from the previous pass could
        // make keyActive true.
        coordinator.reset();
        ZelkoCloudCrypto::clearActiveContext(user1);
        provider.serverState = {};
        provider.initializeAnswersExistingState = answersExisting;
        make(false);
        // Stops this computer after it has fetched an empty state but before its own
        // initialisation is answered, which is the gap the other device slips into.
        provider.hold(Op::initializeEncryption);
        auto outcome = start(coordinator->refreshEncryptionState(false));
        // The winner's envelope takes the same epoch number that this computer chose for its own
        // key. False means that no proof is registered for it yet.
        provider.initializeServer(1, envelope(1), false);
        provider.release(Op::initializeEncryption);
        settle();
        ASSERT_TRUE(outcome->done);
        ASSERT_FALSE(outcome->error);
        EXPECT_TRUE(*outcome->value);
        EXPECT_TRUE(coordinator->requiresRecoveryKey());
        EXPECT_FALSE(keyActive(1));
        // Both devices chose epoch 1, so the number cannot tell their keys apart. If the loser's
        // key stayed in the store, a later refresh would restore it as the key of the winner's
        // epoch 1.
        EXPECT_EQ(keys.loadSyncKey(user1, 1), std::nullopt);
        // The loser's recovery key opens nothing on the server, so it must not be shown to the
        // user for saving.
        EXPECT_EQ(coordinator->recoveryKeyPresentation(), std::nullopt);
        EXPECT_EQ(coordinator->encryptionState()->envelope, envelope(1));
    }
    // Refused, and nothing there when asked again: the refusal is the answer.
    coordinator.reset();
    provider.serverState = {};
    make(false);
    // Here no other device has stepped in, so the fetch after the refusal still finds an empty
    // server. There is no state to adopt, and the provider's error reaches the caller.
    provider.failNext(Op::initializeEncryption, providerFailure(Case::rateLimited));
    EXPECT_THROW(finish(coordinator->refreshEncryptionState(false)), FakeProviderError);
    EXPECT_EQ(coordinator->encryptionState(), std::nullopt);
}

// MARK: Published state

TEST_F(CoordinatorEncryption, ApplyingAStatePublishesOnlyChangesAndFollowsTheEnvelope) {
    make(false);
    holdKey(3);
    ZelkoCloudEncryptionState state;
    state.initialized = true;
    state.activeEpoch = 3;
    state.envelope = envelope(3);
    int changes = 0;
    QObject::connect(coordinator.get(), &ZelkoCloudCoordinator::changed, [&] { ++changes; });
    coordinator->applyEncryptionState(state);
    EXPECT_TRUE(coordinator->hasStoredRecoveryKey());
    // The first application counts as a change; the counter starts over so that it measures just
    // the repeated, equal state.
    changes = 0;
    coordinator->applyEncryptionState(state);
    EXPECT_EQ(changes, 0);
    // Same envelope: the flag is not recomputed although the copy is gone.
    keys.deletePendingRecoveryKey(user1, 3);
    // Changes the state without touching its envelope. The state is published, but
    // hasStoredRecoveryKey keeps its old value, because it is worked out again when the envelope
    // changes.
    state.proofReady = true;
    coordinator->applyEncryptionState(state);
    EXPECT_TRUE(coordinator->hasStoredRecoveryKey());
    // A new envelope forces the flag to be worked out again, and no recovery key is stored that
    // fits it. The active epoch is still 3: applying a state does not compare the epochs, the
    // refresh and the unlock do.
    state.envelope = envelope(4);
    coordinator->applyEncryptionState(state);
    EXPECT_FALSE(coordinator->hasStoredRecoveryKey());
    coordinator->applyEncryptionState(std::nullopt);
    EXPECT_EQ(coordinator->encryptionState(), std::nullopt);
    EXPECT_FALSE(coordinator->canResetEncryption());
    // An initialised state without an envelope allows a reset no more than having no state does.
    state.envelope.reset();
    coordinator->applyEncryptionState(state);
    EXPECT_FALSE(coordinator->canResetEncryption());
}

// MARK: Key changes and the queue

TEST_F(CoordinatorEncryption, RequeueKeepsDeletionsThatAreStillDueAndLiveEntriesAttempts) {
    // A clear and a prune queued deletions; one live entry is queued; one payload's entry is gone.
    const ClipboardEntry live = zelko::testing::textEntry(QStringLiteral("live"), now());
    // The last argument is a deletion date, so this entry stays in the history as a tombstone.
    const ClipboardEntry cleared = zelko::testing::textEntry(QStringLiteral("cleared"), now(), false, now());
    viewModel->setEntries({live, cleared});
    // Takes over the tombstone's id, so this deletion still has an entry behind it, unlike the
    // pruned one below.
    ZelkoCloudPayload clearedDeletion = textPayload(1);
    clearedDeletion.id = cleared.id();
    clearedDeletion.deletedAt = now();
    ZelkoCloudPayload prunedDeletion = textPayload(2); // its entry left the history with the prune
    prunedDeletion.deletedAt = now();
    ZelkoCloudPayload livePayload = textPayload(3);
    livePayload.id = live.id();
    // Not a deletion, and no entry has its id: there is nothing left to upload for it, so this is
    // the one the requeue may drop.
    ZelkoCloudPayload gone = textPayload(4);
    plantQueue({{clearedDeletion, false}, {prunedDeletion, false}, {livePayload, false}, {gone, false}});

    // The unlock of a new key is a real key change: only the payload of the vanished entry goes.
    provider.initializeServer(3, envelope(3));
    make(false);
    ASSERT_TRUE(finish(coordinator->unlockEncryption(recoveryText(3))));
    // Of the four payloads three remain in their old order. The pruned one, uuid(2), has no entry
    // either but is a deletion, and dropping it would leave the item alive on the other devices.
    EXPECT_EQ(queuedIDs(), (QList<QUuid>{cleared.id(), uuid(2), live.id()}));
    EXPECT_EQ(coordinator->pendingCount(), 3);

    // Later membership checks with the same key change nothing.
    EXPECT_FALSE(finish(coordinator->refreshEncryptionState(false)));
    EXPECT_EQ(queuedIDs(), (QList<QUuid>{cleared.id(), uuid(2), live.id()}));
}

TEST_F(CoordinatorEncryption, TheCloudKitMembershipCheckKeepsClearAndPruneDeletions) {
    provider.cloudKit = true;
    defaults().setBool(ZelkoCloudCoordinator::retentionDeletesDefaultsKey, true);
    defaults().setString(ZelkoCloudCoordinator::syncModeDefaultsKey, QStringLiteral("full"));
    const ClipboardEntry pruned = zelko::testing::textEntry(QStringLiteral("pruned"), now());
    viewModel->setEntries({zelko::testing::textEntry(QStringLiteral("cleared"), now())});
    make();
    settle();
    // Uploads keep failing, so the deletions stay in the queue and a drop in the count could come
    // just from the membership check.
    provider.failAlways(Op::uploadItems);
    viewModel->clearHistory(true);
    // This entry was never in the view model's list, so the signal alone brings its deletion into
    // the queue. With the clear that makes the two expected below.
    Q_EMIT viewModel->retentionRemovals({pruned});
    ASSERT_EQ(coordinator->pendingCount(), 2);
    EXPECT_EQ(finish(coordinator->checkMembership()), std::nullopt);
    EXPECT_EQ(coordinator->pendingCount(), 2);
}

// MARK: Membership during an unlock

TEST_F(CoordinatorEncryption, AMembershipCheckNeverForgetsTheKeyOfAnUnlockStillCompleting) {
    provider.initializeServer(3, envelope(3));
    provider.snapshot.encryptionReady = false; // the back end has not seen the unlock yet
    make();
    settle();
    ASSERT_EQ(coordinator->status(), ZelkoCloudStatus(Case::encryptionKeyUnavailable));
    // The unlock returns true as soon as the key is active here, before the back end has answered.
    // Holding the call keeps that gap open for the membership check.
    provider.hold(Op::unlockEncryption);
    ASSERT_TRUE(finish(coordinator->unlockEncryption(recoveryText(3))));
    ASSERT_TRUE(keyActive(3));
    // The snapshot still says that encryption is not ready, which by itself would be a reason to
    // forget the key. Since the unlock is under way, the key has to survive, or the user would
    // have to type it again.
    EXPECT_EQ(finish(coordinator->checkMembership()), std::nullopt);
    EXPECT_TRUE(keyActive(3));
    EXPECT_FALSE(coordinator->requiresRecoveryKey());
    provider.snapshot.encryptionReady = true;
    provider.release(Op::unlockEncryption);
    settle();
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
    EXPECT_TRUE(keyActive(3));
}

// MARK: Unlocking

TEST_F(CoordinatorEncryption, UnlockRefusalsEachExplainThemselves) {
    // Each row spoils one thing in an otherwise working set-up. A row without a status expects the
    // coordinator's status to stay as it was.
    struct Row {
        const char* name;
        std::function<void()> arrange;
        QString typed;
        const char* message;
        std::optional<Case> status;
    };
    // The last three rows fail at different points: eight characters instead of 32, a letter that
    // the key alphabet lacks, and a well-formed key that does not open the envelope of epoch 3.
    // The user sees the same message for all of them.
    const Row rows[] = {
        {"signed out", [&] { account.coordinator.setUser(std::nullopt); }, recoveryText(3),
         "Zelko Cloud encryption is not initialized.", std::nullopt},
        {"fetch fails",
         [&] { provider.failNext(Op::fetchEncryptionState, providerFailure(Case::rateLimited)); },
         recoveryText(3),
         "Zelko couldn't check your Cloud encryption right now. Check your connection and try again.",
         Case::rateLimited},
        {"uninitialised", [&] { provider.serverState = {}; }, recoveryText(3),
         "Zelko Cloud encryption is not ready yet. Close Settings, reopen it, and try again.", std::nullopt},
        {"CloudKit", [&] { provider.cloudKit = true; }, recoveryText(3),
         "Zelko Cloud encryption is not ready yet. Close Settings, reopen it, and try again.", std::nullopt},
        {"wrong length", [] {}, QStringLiteral("ABCD-EFGH"),
         "This Recovery Key doesn't match your Zelko Cloud account. Check the key and try again, or create a "
         "new one.",
         Case::encryptionKeyUnavailable},
        {"outside the alphabet", [] {}, QStringLiteral("UUUU-UUUU-UUUU-UUUU-UUUU-UUUU-UUUU-UUUU"),
         "This Recovery Key doesn't match your Zelko Cloud account. Check the key and try again, or create a "
         "new one.",
         Case::encryptionKeyUnavailable},
        {"another account's key", [] {}, recoveryText(4),
         "This Recovery Key doesn't match your Zelko Cloud account. Check the key and try again, or create a "
         "new one.",
         Case::encryptionKeyUnavailable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        coordinator.reset();
        // Undoes the sign-out of the first row, as the next line undoes the CloudKit row, so that
        // no row inherits the trouble of an earlier one.
        account.signIn(testUser());
        provider.cloudKit = false;
        provider.initializeServer(3, envelope(3));
        make(false);
        row.arrange();
        // Read after arrange, because signing out may itself change the status.
        const ZelkoCloudStatus before = coordinator->status();
        bool sawUnlocking = false;
        // The flag is already false again when unlockEncryption has finished, so it can be seen
        // just from within the change signal.
        QObject::connect(coordinator.get(), &ZelkoCloudCoordinator::changed,
                         [&] { sawUnlocking |= coordinator->isUnlockingEncryption(); });
        EXPECT_FALSE(finish(coordinator->unlockEncryption(row.typed)));
        EXPECT_EQ(coordinator->encryptionError(), QString::fromUtf8(row.message));
        EXPECT_EQ(coordinator->status(), row.status ? ZelkoCloudStatus(*row.status) : before);
        EXPECT_FALSE(coordinator->isUnlockingEncryption());
        // Without a user the refusal comes before the unlocking state is announced, so the
        // interface shows no progress for an attempt that never began.
        if (QByteArray(row.name) == "signed out") {
            EXPECT_FALSE(sawUnlocking);
        }
        EXPECT_FALSE(keyActive(3));
    }
}

// The typed key fits the envelope of epoch 2, but the active epoch is 3, so opening it would give
// a key for the wrong epoch. The state is already published, and the unlock judges that one
// without asking the back end.
TEST_F(CoordinatorEncryption, APublishedStateOfAnotherEpochIsRefusedWithoutAFetch) {
    make(false);
    ZelkoCloudEncryptionState state;
    state.initialized = true;
    state.activeEpoch = 3;
    state.envelope = envelope(2);
    coordinator->applyEncryptionState(state);
    EXPECT_FALSE(finish(coordinator->unlockEncryption(recoveryText(2))));
    EXPECT_EQ(provider.count(Op::fetchEncryptionState), 0);
    EXPECT_EQ(
        coordinator->encryptionError(),
        QStringLiteral("Zelko Cloud encryption is not ready yet. Close Settings, reopen it, and try again."));
}

TEST_F(CoordinatorEncryption, ATypedKeyInAnyFormUnlocksAndTheCanonicalFormIsKept) {
    // False leaves the proof unregistered, which is why the unlock has to bootstrap epoch 3
    // further down.
    provider.initializeServer(3, envelope(3), false);
    cursorStore().save(QByteArrayLiteral("past records of epoch 3 that could not be read"));
    make();
    settle();
    // The key arrives in lower case, with two leading spaces and each hyphen turned into a spaced
    // en dash. All of this has to be normalised before the key is checked, and the stored form
    // must be the one with capitals and hyphens.
    QString typed = recoveryText(3).toLower();
    typed.replace(QLatin1Char('-'), QStringLiteral(" \u2013 "));
    provider.hold(Op::unlockEncryption);
    EXPECT_TRUE(finish(coordinator->unlockEncryption(QStringLiteral("  ") + typed)));
    // The key is accepted and stored, but the held back end has not confirmed it, so the status is
    // checking and not yet ready.
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::checking));
    EXPECT_FALSE(coordinator->requiresRecoveryKey());
    EXPECT_TRUE(coordinator->hasStoredRecoveryKey());
    EXPECT_EQ(keys.loadPendingRecoveryKey(user1, 3), recoveryText(3));
    EXPECT_EQ(defaults().boolValue(ZelkoCloudKeyStore::recoveryKeySavedDefaultsKey(user1, 3)), true);
    // Records skipped for want of this key come again: the cursor starts over.
    EXPECT_EQ(cursorStore().load(), std::nullopt);

    provider.release(Op::unlockEncryption);
    settle();
    EXPECT_EQ(provider.bootstrappedEpochs, QList<qint64>{3});
    EXPECT_EQ(provider.unlockedEpochs, QList<qint64>{3});
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
    // Ties the cleared cursor to its effect: the fetch after the unlock asks from the beginning.
    EXPECT_EQ(provider.fetchCursors.last(), std::nullopt);
}

TEST_F(CoordinatorEncryption, ACompletionThatFailsOrComesTooLateIsHandled) {
    provider.initializeServer(3, envelope(3));
    make(false);
    provider.failNext(Op::unlockEncryption, providerFailure(Case::temporarilyUnavailable));
    // Still true: the key opened the envelope, and just the confirmation failed. The key stays
    // active so that the automatic retry needs no typing.
    EXPECT_TRUE(finish(coordinator->unlockEncryption(recoveryText(3))));
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::temporarilyUnavailable));
    EXPECT_EQ(coordinator->encryptionError(),
              QStringLiteral(
                  "Your Recovery Key is valid, but Zelko couldn't finish connecting this computer. We'll "
                  "retry automatically."));
    EXPECT_TRUE(keyActive(3));

    // The key changed before the completion answered: nothing is published.
    provider.hold(Op::unlockEncryption);
    EXPECT_TRUE(finish(coordinator->unlockEncryption(recoveryText(3))));
    // Builds the state of a key change to epoch 4 and applies it while the completion for epoch 3
    // is still held.
    ZelkoCloudEncryptionState newer = provider.serverState;
    newer.activeEpoch = 4;
    newer.envelope = envelope(4);
    coordinator->applyEncryptionState(newer);
    // Taken after the newer state is applied, so that just the late answer can make a difference.
    // That answer is about epoch 3 and must not report epoch 4 as ready.
    const ZelkoCloudStatus before = coordinator->status();
    provider.release(Op::unlockEncryption);
    settle();
    EXPECT_EQ(coordinator->status(), before);
}

TEST_F(CoordinatorEncryption, AKeyThatCannotBeKeptSendsTheComputerBackToNeedingIt) {
    provider.initializeServer(3, envelope(3));
    make(false);
    // A save may add a keychain item or update an existing one, so both are made to fail.
    account.keychain.scriptAll(MemoryKeychain::Operation::Add, keychain_status::interactionNotAllowed);
    account.keychain.scriptAll(MemoryKeychain::Operation::Update, keychain_status::interactionNotAllowed);
    EXPECT_FALSE(finish(coordinator->unlockEncryption(recoveryText(3))));
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::encryptionKeyUnavailable));
    // The key itself was right, but one that lives in memory alone would be lost at the next
    // start, so it is deactivated and the unlock counts as failed.
    EXPECT_FALSE(keyActive(3));
}

} // namespace
