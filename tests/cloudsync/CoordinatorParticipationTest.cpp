#include "cloudsync/CoordinatorTestSupport.h"

using namespace zelko;
using namespace zelko::test;
using Case = ZelkoCloudStatus::Case;
using Op = FakeSyncProvider::Op;

namespace {

class CoordinatorParticipation : public ServerKeysFixture {
protected:
    CoordinatorParticipation() { provider.cloudKit = true; }
    const QString thisDevice = QStringLiteral("5f0c8a8e-1111-4222-8333-444455556666");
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
    const int asked = notificationCenter.authorizationRequestCount();
    coordinator->setParticipation(true);
    settle();
    EXPECT_EQ(coordinator->encryptionError(),
              QStringLiteral("Sign in to your Zelko Account before turning on Zelko Cloud."));
    EXPECT_FALSE(coordinator->isParticipating());
    EXPECT_FALSE(defaults().contains(ZelkoCloudCoordinator::enabledDefaultsKey));
    EXPECT_TRUE(provider.calls.isEmpty());
    EXPECT_GT(notificationCenter.authorizationRequestCount(), asked);
}

TEST_F(CoordinatorParticipation, AJoinRegistersSetsUpAndStartsOneRun) {
    make(false);
    settle();
    coordinator->setParticipation(true);
    coordinator->setParticipation(true);
    EXPECT_TRUE(coordinator->isUpdatingParticipation());
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::checking));
    settle();
    EXPECT_EQ(provider.count(Op::registerDevice), 1);
    EXPECT_FALSE(coordinator->isUpdatingParticipation());
    EXPECT_TRUE(coordinator->isParticipating());
    EXPECT_EQ(defaults().boolValue(ZelkoCloudCoordinator::enabledDefaultsKey), true);
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
    EXPECT_EQ(provider.count(Op::sendHeartbeat), 1);
    ASSERT_TRUE(coordinator->snapshot());
    // The loop runs.
    const int fetches = provider.count(Op::fetchChanges);
    scheduler().advance(10);
    EXPECT_GT(provider.count(Op::fetchChanges), fetches);
}

TEST_F(CoordinatorParticipation, AJoinFailureBeforeOrAfterRegistration) {
    struct Row {
        Op failing;
        bool staysOn;
        const char* message;
    };
    const Row rows[] = {
        {Op::registerDevice, false,
         "Zelko Cloud couldn't connect this computer. Check your connection and try again."},
        {Op::fetchStatus, true,
         "This computer joined Zelko Cloud, but setup could not finish. Please try again."},
    };
    for (const Row& row : rows) {
        coordinator.reset();
        defaults().remove(ZelkoCloudCoordinator::enabledDefaultsKey);
        make(false);
        settle();
        provider.failNext(row.failing, providerFailure(Case::rateLimited));
        coordinator->setParticipation(true);
        scheduler().advance(0.001);
        settle();
        EXPECT_EQ(coordinator->isParticipating(), row.staysOn);
        EXPECT_EQ(coordinator->encryptionError(), QString::fromUtf8(row.message));
        EXPECT_FALSE(coordinator->isUpdatingParticipation());
        if (!row.staysOn) {
            EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::rateLimited));
        }
    }
}

TEST_F(CoordinatorParticipation, JoiningWhereTheBackEndDoesNotKnowThisKeyNeedsTheRecoveryKey) {
    provider.cloudKit = false;
    provider.initializeServer(3, envelope(3));
    holdKey(3);
    for (const std::optional<bool> ready : {std::optional<bool>(), std::optional<bool>(false)}) {
        coordinator.reset();
        holdKey(3);
        provider.registeredEncryptionReady = ready;
        make(false);
        coordinator->setParticipation(true);
        settle();
        EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::encryptionKeyUnavailable));
        EXPECT_TRUE(coordinator->requiresRecoveryKey());
        EXPECT_FALSE(keyActive(3));
    }
}

TEST_F(CoordinatorParticipation, LeavingRemovesOnlyThisComputersMembershipAndItsLocalState) {
    provider.cloudKit = false;
    joinedAt(3);
    ZelkoCloudDevice other;
    other.id = QStringLiteral("entry-9");
    other.deviceID = QStringLiteral("other-device");
    coordinator->leaveCloud(other);
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus::failed(QStringLiteral(
                                         "Each computer can remove only its own Zelko Cloud membership.")));
    EXPECT_FALSE(coordinator->isUpdatingParticipation());
    EXPECT_TRUE(provider.removedDeviceIDs.isEmpty());

    provider.hold(Op::uploadItems);
    addText(QStringLiteral("unsent"));
    cursorStore().save(QByteArrayLiteral("cursor"));
    provider.devices = {ZelkoCloudDevice{QStringLiteral("entry-1"), thisDevice, QStringLiteral("Test Laptop"),
                                         true, std::nullopt, std::nullopt, std::nullopt}};
    coordinator->refreshMembership();
    settle();
    coordinator->setParticipation(false);
    settle();
    EXPECT_EQ(provider.removedDeviceIDs, QStringList{QStringLiteral("entry-1")});
    EXPECT_FALSE(coordinator->isParticipating());
    EXPECT_EQ(coordinator->pendingCount(), 0);
    EXPECT_EQ(cursorStore().load(), std::nullopt);
    EXPECT_FALSE(keyActive(3));
    EXPECT_EQ(keys.loadSyncKey(user1, 3), std::nullopt);
    EXPECT_EQ(coordinator->encryptionState(), std::nullopt);
    EXPECT_EQ(coordinator->snapshot(), std::nullopt);
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::disabled));
    EXPECT_FALSE(defaults().contains(ZelkoCloudCoordinator::pendingDeviceRemovalDefaultsKey));
    provider.release(Op::uploadItems);
}

TEST_F(CoordinatorParticipation, AnUnknownEntryIsLookedUpAndNeverRemovedByAnEmptyId) {
    make();
    settle();
    ASSERT_EQ(coordinator->currentDeviceEntryID(), std::nullopt);

    // The back end lists this computer under an id this computer did not know.
    provider.devices = {ZelkoCloudDevice{QStringLiteral("entry-7"), thisDevice, QStringLiteral("Test Laptop"),
                                         std::nullopt, std::nullopt, std::nullopt, std::nullopt}};
    coordinator->setParticipation(false);
    settle();
    EXPECT_EQ(provider.removedDeviceIDs, QStringList{QStringLiteral("entry-7")});

    // It does not list it at all: nothing is sent.
    coordinator.reset();
    provider.removedDeviceIDs.clear();
    provider.devices.clear();
    make();
    settle();
    coordinator->setParticipation(false);
    settle();
    EXPECT_TRUE(provider.removedDeviceIDs.isEmpty());
    EXPECT_FALSE(coordinator->isParticipating());
}

TEST_F(CoordinatorParticipation, LeavingOfflineCompletesHereAndTheRemovalIsRetriedLater) {
    listThisComputer();
    make();
    settle();
    ASSERT_EQ(coordinator->currentDeviceEntryID(), QStringLiteral("entry-1"));

    provider.failAlways(Op::removeDevice);
    coordinator->setParticipation(false);
    settle();
    EXPECT_FALSE(coordinator->isParticipating());
    EXPECT_FALSE(coordinator->isUpdatingParticipation());
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::disabled));
    EXPECT_EQ(coordinator->encryptionError(), std::nullopt);
    EXPECT_EQ(defaults().stringValue(ZelkoCloudCoordinator::pendingDeviceRemovalDefaultsKey),
              QStringLiteral("entry-1"));

    // Back online: the removal goes through, once.
    provider.stopFailing(Op::removeDevice);
    coordinator->handleNetworkReachability(true);
    settle();
    EXPECT_EQ(provider.removedDeviceIDs, (QStringList{QStringLiteral("entry-1"), QStringLiteral("entry-1")}));
    EXPECT_FALSE(defaults().contains(ZelkoCloudCoordinator::pendingDeviceRemovalDefaultsKey));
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
    ASSERT_TRUE(defaults().contains(ZelkoCloudCoordinator::pendingDeviceRemovalDefaultsKey));
    coordinator->setParticipation(true);
    settle();
    EXPECT_FALSE(defaults().contains(ZelkoCloudCoordinator::pendingDeviceRemovalDefaultsKey));
    provider.stopFailing(Op::removeDevice);
    const auto removals = provider.removedDeviceIDs.size();
    coordinator->handleNetworkReachability(true);
    settle();
    EXPECT_EQ(provider.removedDeviceIDs.size(), removals);
    EXPECT_TRUE(coordinator->isParticipating());
}

} // namespace
