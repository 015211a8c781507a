/*
 * Checks how a user's Recovery Key is replaced, shown, confirmed as saved and removed from this
 * computer. A replacement passes a readiness check and an identity prompt, then resets encryption
 * at the provider, which moves from epoch 3 to epoch 4; the tests stop it at these points and
 * check which key is active and what is shown. finish runs an operation to its end and gives its
 * value, while start and observe return a handle whose done and value can be read while a step is
 * held.
 */
#include "cloudsync/CoordinatorTestSupport.h"

using namespace zelko;
using namespace zelko::test;
using Case = ZelkoCloudStatus::Case;
using Op = FakeSyncProvider::Op;

namespace {

class CoordinatorRecoveryKey : public ServerKeysFixture {};

// The same text answers a missing precondition and a second replacement during a running one, so
// both tests compare with it.
const QString notReady = QStringLiteral("Zelko Cloud encryption is not ready to be reset.");

TEST_F(CoordinatorRecoveryKey, ReplacingIsRefusedUnlessEncryptionIsReady) {
    struct Row {
        const char* name;
        // Runs after joinedAt(3), so a row breaks one condition of a state that is otherwise
        // ready. The lambdas reach the coordinator through the fixture when they are called, so
        // they act on the one built in that pass.
        std::function<void()> arrange;
    };
    const Row rows[] = {
        {"Cloud off", [&] { coordinator->setEnabledFlag(false); }},
        {"uninitialised state", [&] { coordinator->applyEncryptionState(ZelkoCloudEncryptionState{}); }},
        {"state without envelope",
         [&] {
             // Taken from the live state and applied again without its envelope, so the missing
             // envelope is the only difference.
             auto state = *coordinator->encryptionState();
             state.envelope.reset();
             coordinator->applyEncryptionState(state);
         }},
        {"signed out", [&] { account.coordinator.setUser(std::nullopt); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        coordinator.reset();
        // Undoes the sign-out a row may have made, so the rows do not depend on their order.
        account.signIn(testUser());
        joinedAt(3);
        row.arrange();
        EXPECT_FALSE(finish(coordinator->replaceRecoveryKey()));
        EXPECT_EQ(coordinator->encryptionError(), notReady);
        EXPECT_FALSE(coordinator->isResettingEncryption());
        // The refusal has to come before the identity prompt: nobody should be asked to
        // authenticate for something that cannot start.
        EXPECT_TRUE(authenticationReasons.isEmpty());
    }

    // With the CloudKit provider the state never has an envelope.
    coordinator.reset();
    provider.cloudKit = true;
    make();
    settle();
    EXPECT_FALSE(finish(coordinator->replaceRecoveryKey()));
    EXPECT_EQ(coordinator->encryptionError(), notReady);
    EXPECT_FALSE(finish(coordinator->removeStoredRecoveryKey()));
}

TEST_F(CoordinatorRecoveryKey, ASecondReplaceWhileOneRunsIsRefused) {
    joinedAt(3);
    // Keeps the first replacement waiting inside the provider, so that the second call meets one
    // really in progress.
    provider.hold(Op::resetEncryption);
    auto first = start(coordinator->replaceRecoveryKey());
    settle();
    ASSERT_TRUE(coordinator->isResettingEncryption());
    EXPECT_FALSE(finish(coordinator->replaceRecoveryKey()));
    EXPECT_EQ(coordinator->encryptionError(), notReady);
    provider.release(Op::resetEncryption);
    settle();
    ASSERT_TRUE(first->done);
    // The refused second call must not disturb the first, which still ends in success.
    EXPECT_TRUE(*first->value);
}

TEST_F(CoordinatorRecoveryKey, AuthenticationOutcomes) {
    struct Row {
        OwnerAuthenticationResult answer;
        std::optional<QString> message;
    };
    // Cancelling or declining is the user's own choice and gets no message. Only the case where
    // identity could not be checked is explained.
    const Row rows[] = {
        {OwnerAuthenticationResult::cancelled, std::nullopt},
        {OwnerAuthenticationResult::declined, std::nullopt},
        {OwnerAuthenticationResult::cannotEvaluate,
         QStringLiteral("Zelko couldn't verify your identity on this computer.")},
    };
    // Joined once for all rows, so each further pass also shows that the attempt before it left
    // the coordinator ready for another.
    joinedAt(3);
    for (const Row& row : rows) {
        ownerAnswer = row.answer;
        auto result = observe(coordinator->replaceRecoveryKey());
        settle();
        ASSERT_TRUE(result->done);
        EXPECT_FALSE(*result->value);
        EXPECT_EQ(result->error, row.message);
        EXPECT_FALSE(coordinator->isResettingEncryption());
        // The count runs over all rows, so 0 means that no outcome so far got as far as the
        // provider.
        EXPECT_EQ(provider.count(Op::resetEncryption), 0);
    }
    EXPECT_EQ(authenticationReasons.first(), QStringLiteral("Replace your Zelko Cloud Recovery Key"));
    // The loop runs again.
    const int fetches = provider.count(Op::fetchChanges);
    // Ten seconds cover several of the short waits between fetches, so a loop left paused by the
    // refused attempts would show here.
    scheduler().advance(10);
    EXPECT_GT(provider.count(Op::fetchChanges), fetches);
}

TEST_F(CoordinatorRecoveryKey, ASuccessfulReplaceHoldsTheNewKeyUntilPresented) {
    joinedAt(3);
    // The queued text cannot leave while uploads are held, so the pending count falling from 1 to
    // 0 is the work of the replacement.
    provider.hold(Op::uploadItems);
    addText(QStringLiteral("queued"));
    cursorStore().save(QByteArrayLiteral("cursor"));
    ASSERT_EQ(coordinator->pendingCount(), 1);
    EXPECT_TRUE(finish(coordinator->replaceRecoveryKey()));
    EXPECT_EQ(settingsRaises, 1);
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
    EXPECT_EQ(coordinator->pendingCount(), 0);
    // The reset drops the cursor along with the queue, so the next fetch does not continue from
    // the old position.
    EXPECT_EQ(cursorStore().load(), std::nullopt);
    // The new key waits inside the coordinator; a successful replacement raises the settings but
    // shows no key until presentPendingRecoveryKey is called.
    EXPECT_EQ(coordinator->recoveryKeyPresentation(), std::nullopt);
    EXPECT_TRUE(keyActive(4));
    // The back end must be told of the new epoch as well; an active key on this computer alone is
    // not enough.
    EXPECT_TRUE(provider.unlockedEpochs.contains(4));
    EXPECT_EQ(coordinator->encryptionState()->activeEpoch, 4);

    coordinator->presentPendingRecoveryKey();
    ASSERT_TRUE(coordinator->recoveryKeyPresentation());
    const auto presented = *coordinator->recoveryKeyPresentation();
    EXPECT_EQ(presented.encryptionEpoch, 4);
    EXPECT_TRUE(presented.requiresSaveConfirmation);
    // Opening the provider's own envelope with the text shown to the user proves that the two
    // belong together. The result is the 32-byte sync key.
    EXPECT_EQ(
        ZelkoCloudCrypto::unwrapSyncKey(*provider.serverState.envelope, presented.recoveryKey, user1).size(),
        32);
    // Asking again gives the same presentation, not another key.
    coordinator->presentPendingRecoveryKey();
    EXPECT_EQ(coordinator->recoveryKeyPresentation(), presented);
    provider.release(Op::uploadItems);
}

TEST_F(CoordinatorRecoveryKey, AResetWhoseAnswerWasLostButWasStoredCompletes) {
    joinedAt(3);
    // The fake stores the new state and then reports a failure, as when the answer is lost on the
    // way back. The outcome therefore cannot rest on the error alone.
    provider.resetStoresBeforeFailing = true;
    provider.failNext(Op::resetEncryption);
    EXPECT_TRUE(finish(coordinator->replaceRecoveryKey()));
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
    EXPECT_TRUE(keyActive(4));
}

TEST_F(CoordinatorRecoveryKey, ARefusedResetKeepsTheCurrentKey) {
    joinedAt(3);
    // Unlike the lost answer, this failure leaves the back end at epoch 3, so the current key has
    // to remain usable.
    provider.failNext(Op::resetEncryption, providerFailure(Case::rateLimited));
    auto result = observe(coordinator->replaceRecoveryKey());
    settle();
    ASSERT_TRUE(result->done);
    EXPECT_FALSE(*result->value);
    EXPECT_EQ(result->status, ZelkoCloudStatus(Case::rateLimited));
    EXPECT_EQ(
        result->error,
        QStringLiteral(
            "Zelko couldn't finish creating the new Recovery Key. Check your connection and try again."));
    EXPECT_TRUE(keyActive(3));
    // Nothing of the attempt may stay behind: a key stored for epoch 4 would match no state at the
    // back end.
    EXPECT_EQ(keys.loadSyncKey(user1, 4), std::nullopt);
    EXPECT_EQ(coordinator->recoveryKeyPresentation(), std::nullopt);
}

TEST_F(CoordinatorRecoveryKey, ACancelledAppleVerificationRestoresTheStatusBefore) {
    joinedAt(3);
    // The second argument turns the failure into a request to confirm the account, so the
    // operation stays open instead of ending with an error.
    provider.failNext(Op::resetEncryption, providerFailure(Case::temporarilyUnavailable, true));
    auto outcome = observe(coordinator->replaceRecoveryKey());
    settle();
    ASSERT_FALSE(outcome->done);
    EXPECT_TRUE(coordinator->isConfirmingAccountForEncryptionReset());
    // The assertion also shows that a web sign-in was open to be cancelled.
    ASSERT_TRUE(account.web.cancelByUser());
    settle();
    ASSERT_TRUE(outcome->done);
    EXPECT_FALSE(*outcome->value);
    EXPECT_EQ(outcome->error,
              QStringLiteral("Apple verification was cancelled. Your current Recovery Key was not changed."));
    // Back to ready, the status before the attempt, and not the temporarilyUnavailable that the
    // failure carried.
    EXPECT_EQ(outcome->status, ZelkoCloudStatus(Case::ready));
    EXPECT_FALSE(coordinator->isConfirmingAccountForEncryptionReset());
    EXPECT_FALSE(coordinator->isResettingEncryption());
    EXPECT_EQ(keys.loadSyncKey(user1, 4), std::nullopt);
}

TEST_F(CoordinatorRecoveryKey, TheNewKeyIsShownWhenTheBackEndTookItButAStepHereFailed) {
    joinedAt(3);
    // Unlocking comes after the reset. When it fails, the back end is already at epoch 4 although
    // the replacement reports false.
    provider.failNext(Op::unlockEncryption, providerFailure(Case::temporarilyUnavailable));
    auto result = observe(coordinator->replaceRecoveryKey());
    settle();
    ASSERT_TRUE(result->done);
    EXPECT_FALSE(*result->value);
    EXPECT_EQ(result->status, ZelkoCloudStatus(Case::temporarilyUnavailable));
    EXPECT_EQ(provider.serverState.activeEpoch, 4);
    // Here the key appears without a call to presentPendingRecoveryKey. The back end's envelope
    // already belongs to it, so hiding it would leave the user without the key that opens the
    // account's data.
    ASSERT_TRUE(coordinator->recoveryKeyPresentation());
    EXPECT_EQ(coordinator->recoveryKeyPresentation()->encryptionEpoch, 4);
    EXPECT_EQ(ZelkoCloudCrypto::unwrapSyncKey(*provider.serverState.envelope,
                                              coordinator->recoveryKeyPresentation()->recoveryKey, user1)
                  .size(),
              32);
    EXPECT_FALSE(coordinator->isResettingEncryption());
}

TEST_F(CoordinatorRecoveryKey, ConfirmingSavesTheFlagOnlyWhenAsked) {
    joinedAt(3);
    ASSERT_TRUE(finish(coordinator->replaceRecoveryKey()));
    coordinator->presentPendingRecoveryKey();
    coordinator->confirmRecoveryKeySaved();
    EXPECT_EQ(coordinator->recoveryKeyPresentation(), std::nullopt);
    // The flag is kept per user and epoch, so the confirmation counts for the key of epoch 4 and
    // says nothing about the one for epoch 3.
    EXPECT_EQ(defaults().boolValue(ZelkoCloudKeyStore::recoveryKeySavedDefaultsKey(user1, 4)), true);
    // Nothing shown: stays nothing.
    coordinator->confirmRecoveryKeySaved();
    EXPECT_EQ(coordinator->recoveryKeyPresentation(), std::nullopt);
}

TEST_F(CoordinatorRecoveryKey, RemovingTheKeptCopy) {
    joinedAt(3);
    // joinedAt leaves a stored copy behind, which the removal needs in order to get as far as the
    // prompt.
    ASSERT_TRUE(coordinator->hasStoredRecoveryKey());
    ownerAnswer = OwnerAuthenticationResult::cancelled;
    EXPECT_FALSE(finish(coordinator->removeStoredRecoveryKey()));
    // A cancelled prompt leaves the key in use as it was.
    EXPECT_TRUE(keyActive(3));
    EXPECT_FALSE(coordinator->isRemovingRecoveryKey());

    ownerAnswer = OwnerAuthenticationResult::authenticated;
    EXPECT_TRUE(finish(coordinator->removeStoredRecoveryKey()));
    EXPECT_EQ(authenticationReasons.last(), QStringLiteral("Remove the saved Zelko Cloud Recovery Key"));
    EXPECT_FALSE(coordinator->hasStoredRecoveryKey());
    // Removing the copy also takes the key out of use, so this computer needs the Recovery Key
    // again before it can sync.
    EXPECT_TRUE(coordinator->requiresRecoveryKey());
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::encryptionKeyUnavailable));
    EXPECT_FALSE(keyActive(3));
    // Nothing kept any more: refused without asking.
    const auto asked = authenticationReasons.size();
    EXPECT_FALSE(finish(coordinator->removeStoredRecoveryKey()));
    EXPECT_EQ(authenticationReasons.size(), asked);
    // Syncing stays stopped.
    const auto calls = provider.calls.size();
    // Longer than both the 30-second wait of a quiet loop and the 120 seconds between full passes,
    // so a loop still running would have made a call.
    scheduler().advance(200);
    EXPECT_EQ(provider.calls.size(), calls);
}

} // namespace
