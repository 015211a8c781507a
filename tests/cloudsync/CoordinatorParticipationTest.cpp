/*
 * Drives a coordinator through turning Zelko Cloud on and off against a fake provider and checks
 * what is left behind: the stored setting, the status, the message shown and a device removal
 * still owed. The tests arrange the fake's answers, build the coordinator with make or joinedAt,
 * act, and let queued work run with settle. A few assertions stand before settle on purpose, to
 * catch the state while a join is under way. A removal that fails leaves its entry id in the
 * defaults, and the tests on leaving offline and on joining again follow that id from one step to
 * the next.
 */
#include "cloudsync/CoordinatorTestSupport.h"

using namespace zelko;
using namespace zelko::test;
using Case = ZelkoCloudStatus::Case;
using Op = FakeSyncProvider::Op;

namespace {

// Starts in the provider's CloudKit mode. Tests that work with an epoch and a held key set
// cloudKit back to false before they build the coordinator.
class CoordinatorParticipation : public ServerKeysFixture {
protected:
    CoordinatorParticipation() { provider.cloudKit = true; }
    // A listed device counts as this computer when its deviceID equals this value. The entry id
    // beside it, such as entry-1, is a different value, and it is the one a removal is sent with.
    const QString thisDevice = QStringLiteral("5f0c8a8e-1111-4222-8333-444455556666");
    // Has to run before make where a test wants the entry id known from launch on, because the
    // coordinator learns it from this list.
    void listThisComputer() {
        provider.devices = {ZelkoCloudDevice{QStringLiteral("entry-1"), thisDevice,
                                             QStringLiteral("Test Laptop"), true, std::nullopt, std::nullopt,
                                             std::nullopt}};
    }
};

TEST_F(CoordinatorParticipation, TurningOnWhileSignedOutOnlyExplains) {
    account.coordinator.setUser(std::nullopt);
    make(false);
    settle();
    // Counted after the launch has settled, so that the comparison at the end sees only requests
    // caused by setParticipation.
    const int asked = notificationCenter.authorizationRequestCount();
    coordinator->setParticipation(true);
    settle();
    EXPECT_EQ(coordinator->encryptionError(),
              QStringLiteral("Sign in to your Zelko Account before turning on Zelko Cloud."));
    EXPECT_FALSE(coordinator->isParticipating());
    // Absent, not just false: a refused join writes no setting at all.
    EXPECT_FALSE(defaults().contains(ZelkoCloudCoordinator::enabledDefaultsKey));
    EXPECT_TRUE(provider.calls.isEmpty());
    EXPECT_GT(notificationCenter.authorizationRequestCount(), asked);
}

TEST_F(CoordinatorParticipation, AJoinRegistersSetsUpAndStartsOneRun) {
    make(false);
    settle();
    coordinator->setParticipation(true);
    // The second call comes while the first join is still under way. The single registerDevice
    // counted below shows that it does not start another join.
    coordinator->setParticipation(true);
    // Checked before settle: the flag and the checking status are set within the call itself,
    // before the provider has answered.
    EXPECT_TRUE(coordinator->isUpdatingParticipation());
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::checking));
    settle();
    EXPECT_EQ(provider.count(Op::registerDevice), 1);
    EXPECT_FALSE(coordinator->isUpdatingParticipation());
    EXPECT_TRUE(coordinator->isParticipating());
    EXPECT_EQ(defaults().boolValue(ZelkoCloudCoordinator::enabledDefaultsKey), true);
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
    // A run sends one heartbeat, so a count of 1 means that joining started one run and not one
    // per step.
    EXPECT_EQ(provider.count(Op::sendHeartbeat), 1);
    ASSERT_TRUE(coordinator->snapshot());
    // The loop runs.
    const int fetches = provider.count(Op::fetchChanges);
    scheduler().advance(10);
    EXPECT_GT(provider.count(Op::fetchChanges), fetches);
}

TEST_F(CoordinatorParticipation, AJoinFailureBeforeOrAfterRegistration) {
    const QString otherPassword = QStringLiteral(
        "This computer's database password differs from the one the other computers used. Put the same "
        "password in ~/.pgpass on every computer.");
    struct Row {
        // The step that fails decides the outcome. A failed registerDevice leaves this computer
        // outside, while fetchStatus is reached only after registration, so its failure keeps
        // participation on and asks for another try.
        Op failing;
        // What the cloud database says of this computer when asked after the failure.
        CloudAccountStatus database;
        bool staysOn;
        QString message;
        // Compared only in rows that end with participation off; the value in the fetchStatus row
        // is not looked at.
        ZelkoCloudStatus status;
    };
    const Row rows[] = {
        {Op::registerDevice, CloudAccountStatus::available, false,
         QStringLiteral("Zelko Cloud couldn't connect this computer. Check your connection and try again."),
         Case::rateLimited},
        {Op::fetchStatus, CloudAccountStatus::available, true,
         QStringLiteral("This computer joined Zelko Cloud, but setup could not finish. Please try again."),
         Case::rateLimited},
        // The files are missing or refused: the set-up is what to mend.
        {Op::registerDevice, CloudAccountStatus::noAccount, false,
         QStringLiteral("Zelko Cloud couldn't open the cloud database with this computer's settings. Set up "
                        "the connection as the Cloud settings show, then turn Cloud on again."),
         Case::iCloudRequired},
        {Op::registerDevice, CloudAccountStatus::restricted, false,
         QStringLiteral("Zelko Cloud couldn't open the cloud database with this computer's settings. Set up "
                        "the connection as the Cloud settings show, then turn Cloud on again."),
         Case::iCloudRequired},
        // Another password than the other computers': said as such, not as a connection failure.
        {Op::registerDevice, CloudAccountStatus::sealedWithOtherPassword, false, otherPassword,
         ZelkoCloudStatus::failed(otherPassword)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message.toStdString());
        // The old coordinator goes before the setting is removed, since a live one reacts to
        // changes of that setting. Without the removal, the row that stays on would make the next
        // row start as a participant.
        coordinator.reset();
        defaults().remove(ZelkoCloudCoordinator::enabledDefaultsKey);
        cloudAccount = CloudAccountStatus::available;
        make(false);
        settle();
        // Armed after the launch has settled, so that the single failure is used up by the join.
        provider.failNext(row.failing, providerFailure(Case::rateLimited));
        // The launch saw an available account. The row's answer applies from here on, so three
        // rows with the same provider failure can end in different messages depending on what the
        // account query says afterwards.
        cloudAccount = row.database;
        coordinator->setParticipation(true);
        scheduler().advance(0.001);
        settle();
        EXPECT_EQ(coordinator->isParticipating(), row.staysOn);
        EXPECT_EQ(coordinator->encryptionError(), row.message);
        EXPECT_FALSE(coordinator->isUpdatingParticipation());
        if (!row.staysOn) {
            EXPECT_EQ(coordinator->status(), row.status);
        }
    }
}

TEST_F(CoordinatorParticipation, JoiningWhereTheBackEndDoesNotKnowThisKeyNeedsTheRecoveryKey) {
    provider.cloudKit = false;
    provider.initializeServer(3, envelope(3));
    holdKey(3);
    // No answer and a plain false have to be treated alike: neither confirms that the back end
    // knows this key.
    for (const std::optional<bool> ready : {std::optional<bool>(), std::optional<bool>(false)}) {
        coordinator.reset();
        // Held anew in each pass, because a pass ends with the key no longer active.
        holdKey(3);
        provider.registeredEncryptionReady = ready;
        make(false);
        coordinator->setParticipation(true);
        settle();
        EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::encryptionKeyUnavailable));
        EXPECT_TRUE(coordinator->requiresRecoveryKey());
        // The key was held before the join, yet it must not stay in use without the back end's
        // confirmation.
        EXPECT_FALSE(keyActive(3));
    }
}

TEST_F(CoordinatorParticipation, LeavingRemovesOnlyThisComputersMembershipAndItsLocalState) {
    provider.cloudKit = false;
    joinedAt(3);
    ZelkoCloudDevice other;
    // The deviceID is not this computer's, so the request ends in a message and no removal reaches
    // the provider.
    other.id = QStringLiteral("entry-9");
    other.deviceID = QStringLiteral("other-device");
    coordinator->leaveCloud(other);
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus::failed(QStringLiteral(
                                         "Each computer can remove only its own Zelko Cloud membership.")));
    EXPECT_FALSE(coordinator->isUpdatingParticipation());
    EXPECT_TRUE(provider.removedDeviceIDs.isEmpty());

    // With uploads held, the added text stays pending. The count of 0 further down therefore comes
    // from leaving and not from an upload that finished.
    provider.hold(Op::uploadItems);
    addText(QStringLiteral("unsent"));
    // Saved by hand, so that finding no cursor afterwards shows that leaving erased it.
    cursorStore().save(QByteArrayLiteral("cursor"));
    provider.devices = {ZelkoCloudDevice{QStringLiteral("entry-1"), thisDevice, QStringLiteral("Test Laptop"),
                                         true, std::nullopt, std::nullopt, std::nullopt}};
    // Lets the coordinator learn entry-1 before it leaves.
    coordinator->refreshMembership();
    settle();
    coordinator->setParticipation(false);
    settle();
    EXPECT_EQ(provider.removedDeviceIDs, QStringList{QStringLiteral("entry-1")});
    EXPECT_FALSE(coordinator->isParticipating());
    EXPECT_EQ(coordinator->pendingCount(), 0);
    EXPECT_EQ(cursorStore().load(), std::nullopt);
    // The key has to go from active use and from the key store; either check alone would pass with
    // the other copy left behind.
    EXPECT_FALSE(keyActive(3));
    EXPECT_EQ(keys.loadSyncKey(user1, 3), std::nullopt);
    EXPECT_EQ(coordinator->encryptionState(), std::nullopt);
    EXPECT_EQ(coordinator->snapshot(), std::nullopt);
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::disabled));
    // The removal went through, so no entry id is kept for a retry.
    EXPECT_FALSE(defaults().contains(ZelkoCloudCoordinator::pendingDeviceRemovalDefaultsKey));
    provider.release(Op::uploadItems);
}

TEST_F(CoordinatorParticipation, AnUnknownEntryIsLookedUpAndNeverRemovedByAnEmptyId) {
    make();
    settle();
    // The provider listed no devices at launch, which is what makes the lookup during leaving
    // necessary.
    ASSERT_EQ(coordinator->currentDeviceEntryID(), std::nullopt);

    // The back end lists this computer under an id this computer did not know.
    provider.devices = {ZelkoCloudDevice{QStringLiteral("entry-7"), thisDevice, QStringLiteral("Test Laptop"),
                                         std::nullopt, std::nullopt, std::nullopt, std::nullopt}};
    coordinator->setParticipation(false);
    settle();
    EXPECT_EQ(provider.removedDeviceIDs, QStringList{QStringLiteral("entry-7")});

    // It does not list it at all: nothing is sent.
    coordinator.reset();
    // Emptied so that the assertion at the end covers only the second departure and not entry-7
    // from the first.
    provider.removedDeviceIDs.clear();
    provider.devices.clear();
    make();
    settle();
    coordinator->setParticipation(false);
    settle();
    // A removal sent with an empty id would show up here as a list holding one empty string.
    EXPECT_TRUE(provider.removedDeviceIDs.isEmpty());
    EXPECT_FALSE(coordinator->isParticipating());
}

TEST_F(CoordinatorParticipation, LeavingOfflineCompletesHereAndTheRemovalIsRetriedLater) {
    listThisComputer();
    make();
    settle();
    ASSERT_EQ(coordinator->currentDeviceEntryID(), QStringLiteral("entry-1"));

    // Fails until stopFailing is called, so a repeated attempt while offline could not succeed by
    // chance.
    provider.failAlways(Op::removeDevice);
    coordinator->setParticipation(false);
    settle();
    EXPECT_FALSE(coordinator->isParticipating());
    EXPECT_FALSE(coordinator->isUpdatingParticipation());
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::disabled));
    // A failed removal is no error for the user: leaving is complete on this computer, and only
    // the back end's list is behind.
    EXPECT_EQ(coordinator->encryptionError(), std::nullopt);
    EXPECT_EQ(defaults().stringValue(ZelkoCloudCoordinator::pendingDeviceRemovalDefaultsKey),
              QStringLiteral("entry-1"));

    // Back online: the removal goes through, once.
    provider.stopFailing(Op::removeDevice);
    coordinator->handleNetworkReachability(true);
    settle();
    // The fake notes an attempt even when it fails, so entry-1 stands here twice: once for the
    // failed attempt while leaving and once for the retry that succeeded.
    EXPECT_EQ(provider.removedDeviceIDs, (QStringList{QStringLiteral("entry-1"), QStringLiteral("entry-1")}));
    EXPECT_FALSE(defaults().contains(ZelkoCloudCoordinator::pendingDeviceRemovalDefaultsKey));
    // With the stored id gone, another report of a usable network finds nothing to retry and the
    // count stays at 2.
    coordinator->handleNetworkReachability(true);
    settle();
    EXPECT_EQ(provider.removedDeviceIDs.size(), 2);
}

TEST_F(CoordinatorParticipation, JoiningAgainWithdrawsARemovalStillWaiting) {
    listThisComputer();
    make();
    settle();
    provider.failAlways(Op::removeDevice);
    coordinator->setParticipation(false);
    settle();
    // Without a removal waiting, the rest of the test would pass without showing anything.
    ASSERT_TRUE(defaults().contains(ZelkoCloudCoordinator::pendingDeviceRemovalDefaultsKey));
    coordinator->setParticipation(true);
    settle();
    // The waiting id must go when the computer joins again; otherwise a later retry would remove
    // the membership just renewed.
    EXPECT_FALSE(defaults().contains(ZelkoCloudCoordinator::pendingDeviceRemovalDefaultsKey));
    provider.stopFailing(Op::removeDevice);
    // Already includes the failed attempt, so the test compares with this count and not with zero.
    const auto removals = provider.removedDeviceIDs.size();
    coordinator->handleNetworkReachability(true);
    settle();
    EXPECT_EQ(provider.removedDeviceIDs.size(), removals);
    EXPECT_TRUE(coordinator->isParticipating());
}

} // namespace
