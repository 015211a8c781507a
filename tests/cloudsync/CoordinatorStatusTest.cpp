/*
 * Checks how sign-in, the stored setting, the cloud account and the provider's membership answer
 * together decide the status, and when the coordinator runs, fetches or stays silent. Two kinds of
 * work are told apart by counting provider calls: a full run checks the membership and sends a
 * heartbeat, while a light fetch only asks for changes. Several tests hold an operation to stop a
 * run midway, change something, and then release it to see which run goes on. Others move the
 * scheduler's clock and count calls, so they depend on the loop's waits of 3, 30 and 120 seconds.
 */
#include "cloudsync/CoordinatorTestSupport.h"

using namespace zelko;
using namespace zelko::test;
using Case = ZelkoCloudStatus::Case;
using Op = FakeSyncProvider::Op;

namespace {

class CoordinatorStatus : public CoordinatorFixture {};

TEST_F(CoordinatorStatus, LaunchStatusFollowsSignInAndParticipation) {
    struct Row {
        const char* name;
        bool signedIn;
        // Three cases: absent, off and on. Absent has to behave like off.
        std::optional<bool> stored;
        Case expected;
    };
    const Row rows[] = {
        {"signed out", false, true, Case::accountRequired},
        {"signed in, setting absent", true, std::nullopt, Case::disabled},
        {"signed in, setting off", true, false, Case::disabled},
        {"signed in, participating", true, true, Case::ready},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        coordinator.reset();
        // Done only after the old coordinator is gone, because a live one reacts to changes of
        // this setting.
        defaults().remove(ZelkoCloudCoordinator::enabledDefaultsKey);
        if (row.stored)
            defaults().setBool(ZelkoCloudCoordinator::enabledDefaultsKey, *row.stored);
        if (row.signedIn)
            account.signIn(testUser());
        else
            account.coordinator.setUser(std::nullopt);
        // With false, make leaves the stored setting as the row arranged it; the last row still
        // ends up participating.
        make(false);
        settle();
        EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(row.expected));
        // Participation follows the setting alone. In the signed-out row it stays true although
        // the status asks for an account.
        EXPECT_EQ(coordinator->isParticipating(), row.stored.value_or(false));
    }
}

TEST_F(CoordinatorStatus, CloudAccountAnswersDecideTheStatusAndItsAvailability) {
    struct Row {
        CloudAccountStatus answer;
        Case expected;
        // A missing or restricted account stops the loop, while an uncertain or passing answer
        // changes the status but lets the fetches go on.
        bool loopRunsAfterRefresh;
    };
    const Row rows[] = {
        {CloudAccountStatus::noAccount, Case::iCloudRequired, false},
        {CloudAccountStatus::restricted, Case::iCloudRequired, false},
        {CloudAccountStatus::couldNotDetermine, Case::temporarilyUnavailable, true},
        {CloudAccountStatus::temporarilyUnavailable, Case::temporarilyUnavailable, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.answer));
        coordinator.reset();
        // Set back before make, so that a row starts from ready and not from the answer of the row
        // before.
        cloudAccount = CloudAccountStatus::available;
        make();
        settle();
        ASSERT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));

        cloudAccount = row.answer;
        coordinator->refreshMembership();
        settle();
        EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(row.expected));

        // The next status refresh blocks only an account that is really missing.
        const int fetches = provider.count(Op::fetchChanges);
        coordinator->cloudAccountChanged();
        settle();
        // Longer than the 120 seconds between full passes, so a loop still alive has fetched by
        // then, however quiet it is.
        scheduler().advance(130);
        EXPECT_EQ(provider.count(Op::fetchChanges) > fetches, row.loopRunsAfterRefresh);
        if (!row.loopRunsAfterRefresh) {
            // A blocked account also clears what was known of the membership, so no outdated
            // device list stays on show.
            EXPECT_EQ(coordinator->snapshot(), std::nullopt);
            EXPECT_TRUE(coordinator->connectedDevices().isEmpty());
        }

        // The account comes back: the membership task that the block started lifts it.
        cloudAccount = CloudAccountStatus::available;
        coordinator->cloudAccountChanged();
        settle();
        EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
    }
}

TEST_F(CoordinatorStatus, AFailedAccountQueryKeepsTheAvailabilityItHad) {
    make();
    settle();
    // The query gives no answer at all here, unlike the rows above, where it answers that the
    // account is unavailable.
    cloudAccountThrows = true;
    coordinator->cloudAccountChanged();
    settle();
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::temporarilyUnavailable));
    // Still counted as available: the loop keeps fetching.
    const int fetches = provider.count(Op::fetchChanges);
    // Nine seconds hold up to three of the short waits, enough to tell a running loop from a
    // stopped one.
    scheduler().advance(9);
    EXPECT_GT(provider.count(Op::fetchChanges), fetches);
}

TEST_F(CoordinatorStatus, AStatusRefreshDuringAJoinChangesNothing) {
    make(false);
    settle();
    // Keeps the join waiting in its first step while the refreshes arrive.
    provider.hold(Op::registerDevice);
    coordinator->setParticipation(true);
    settle();
    ASSERT_TRUE(coordinator->isUpdatingParticipation());
    ASSERT_EQ(coordinator->status(), ZelkoCloudStatus(Case::checking));
    // Three ways of asking for a refresh. Any of them could replace the checking status or start a
    // membership check before the registration has finished.
    account.coordinator.setUser(testUser());
    coordinator->refreshStatus();
    coordinator->cloudAccountChanged();
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::checking));
    // The membership check belongs after the registration; asked earlier, it would be made for a
    // computer not yet registered.
    EXPECT_EQ(provider.count(Op::fetchStatus), 0);
    provider.release(Op::registerDevice);
    settle();
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
}

TEST_F(CoordinatorStatus, TheStoredSettingDrivesParticipation) {
    make(false);
    settle();
    ASSERT_EQ(coordinator->status(), ZelkoCloudStatus(Case::disabled));
    // Written straight to the defaults, past the coordinator's own methods, as another part of the
    // program might do.
    defaults().setBool(ZelkoCloudCoordinator::enabledDefaultsKey, true);
    // No settle before these two checks: the coordinator reacts while the setting is being
    // written.
    EXPECT_TRUE(coordinator->isParticipating());
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::checking));
    settle();
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
    const int checks = provider.count(Op::fetchStatus);
    // Storing the value already there must not start another membership check.
    defaults().setBool(ZelkoCloudCoordinator::enabledDefaultsKey, true);
    settle();
    EXPECT_EQ(provider.count(Op::fetchStatus), checks);
    defaults().setBool(ZelkoCloudCoordinator::enabledDefaultsKey, false);
    EXPECT_FALSE(coordinator->isParticipating());
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::disabled));
}

TEST_F(CoordinatorStatus, SetEnabledFlagWritesOnlyWhatDiffers) {
    make(false);
    QStringList writes;
    QObject::connect(&defaults(), &UserDefaults::changed, [&](const QString& key) { writes.append(key); });
    // An absent setting already reads as off, so there is nothing to write and the key stays
    // absent.
    coordinator->setEnabledFlag(false);
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_FALSE(defaults().contains(ZelkoCloudCoordinator::enabledDefaultsKey));
    coordinator->setEnabledFlag(true);
    EXPECT_EQ(defaults().boolValue(ZelkoCloudCoordinator::enabledDefaultsKey), true);
    writes.clear();
    // Repeating the value must stay silent, since a write would be reported to whoever watches the
    // defaults.
    coordinator->setEnabledFlag(true);
    EXPECT_TRUE(writes.isEmpty());
}

TEST_F(CoordinatorStatus, SyncKeyReadinessDependsOnTheProvider) {
    account.coordinator.setUser(std::nullopt);
    make();
    // True even when signed out: in this mode the coordinator does not depend on a sync key of its
    // own.
    EXPECT_TRUE(coordinator->hasActiveSyncKey());
    coordinator.reset();

    provider.cloudKit = false;
    account.signIn(testUser());
    make();
    EXPECT_FALSE(coordinator->hasActiveSyncKey());
    // Built up one condition at a time: an initialised state without an epoch, then an epoch
    // without a key. Both still count as not ready.
    ZelkoCloudEncryptionState state;
    state.initialized = true;
    coordinator->applyEncryptionState(state);
    EXPECT_FALSE(coordinator->hasActiveSyncKey());
    state.activeEpoch = 2;
    coordinator->applyEncryptionState(state);
    EXPECT_FALSE(coordinator->hasActiveSyncKey());
    // Only a key held for this user and for the very epoch in the state, here 2, makes syncing
    // possible.
    ZelkoCloudCrypto::setActiveContext(QStringLiteral("user-1"), 2, QByteArray(32, 'k'));
    EXPECT_TRUE(coordinator->hasActiveSyncKey());
}

TEST_F(CoordinatorStatus, SyncModeIsReadExactly) {
    make(false);
    // The match is exact, so Full with a capital letter is as unknown as nonsense. Unknown and
    // absent values fall back to additionsOnly.
    const std::pair<std::optional<QString>, ZelkoCloudSyncMode> rows[] = {
        {std::nullopt, ZelkoCloudSyncMode::additionsOnly},
        {QStringLiteral("full"), ZelkoCloudSyncMode::full},
        {QStringLiteral("Full"), ZelkoCloudSyncMode::additionsOnly},
        {QStringLiteral("receiveOnly"), ZelkoCloudSyncMode::receiveOnly},
        {QStringLiteral("nonsense"), ZelkoCloudSyncMode::additionsOnly},
    };
    for (const auto& [stored, expected] : rows) {
        if (stored)
            defaults().setString(ZelkoCloudCoordinator::syncModeDefaultsKey, *stored);
        else
            defaults().remove(ZelkoCloudCoordinator::syncModeDefaultsKey);
        // The same coordinator serves all rows, so a changed setting takes effect without building
        // a new one.
        EXPECT_EQ(coordinator->currentSyncMode(), expected)
            << stored.value_or(QStringLiteral("absent")).toStdString();
    }
}

TEST_F(CoordinatorStatus, ThisComputerRemovedByTheAccountTurnsCloudOff) {
    make();
    settle();
    provider.snapshot.participates = false;
    // One second past the 120 seconds between full passes, so the membership is certain to have
    // been checked again.
    scheduler().advance(121);
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::deviceInactive));
    EXPECT_FALSE(coordinator->isParticipating());
    // Stored as off and not only kept in memory, so the next launch starts with Cloud disabled.
    EXPECT_EQ(defaults().boolValue(ZelkoCloudCoordinator::enabledDefaultsKey), false);
    EXPECT_EQ(coordinator->snapshot(), std::nullopt);
    // Syncing stopped: time passes without calls.
    const auto calls = provider.calls.size();
    scheduler().advance(300);
    EXPECT_EQ(provider.calls.size(), calls);
}

TEST_F(CoordinatorStatus, ARunUnderWayWhenAnotherUserSignsInNeverReachesThatAccount) {
    // As with the cloud database: each call goes to the account signed in as it begins, and a
    // heartbeat there records this computer as one of that account's devices.
    const QString user2 = QStringLiteral("user-2");
    // Reads calls and callUsers side by side: entry i of one belongs to entry i of the other,
    // which is why the two lists are cleared together below.
    const auto heartbeatReached = [&](const QString& user) {
        for (qsizetype i = 0; i < provider.calls.size(); ++i) {
            if (provider.calls[i] == Op::sendHeartbeat && provider.callUsers[i] == user)
                return true;
        }
        return false;
    };
    // Asked anew for each call, so a call made after the switch is counted for the second user
    // even when the run that makes it began under the first.
    provider.signedInUser = [&]() -> std::optional<QString> {
        const auto& user = account.coordinator.user();
        return user ? std::optional(user->id) : std::nullopt;
    };
    // The second account counts this computer as a member only once a heartbeat has reached it. A
    // stray heartbeat would thus make the account look joined and let syncing go on there, which
    // the assertions at the end would catch.
    provider.snapshotFor = [&](const std::optional<QString>& user) {
        ZelkoCloudSnapshot snapshot = provider.snapshot;
        snapshot.participates = user == user1 || heartbeatReached(user2);
        return snapshot;
    };
    // Where the run of the first user waits when the second one signs in: its membership check
    // (begun on the first account) or its upload (the check still to come).
    for (const Op waitingIn : {Op::fetchStatus, Op::uploadItems}) {
        SCOPED_TRACE(int(waitingIn));
        provider.calls.clear();
        provider.callUsers.clear();
        account.signIn(testUser());
        make();
        settle();
        scheduler().advance(10);
        // Held only after the launch and its run are through, so it is the run started by the new
        // text that gets stuck.
        provider.hold(waitingIn);
        addText(QStringLiteral("copied by the first user"));
        settle();
        ASSERT_EQ(coordinator->status(), ZelkoCloudStatus(Case::syncing));

        account.signIn(testUser(user2));
        // The switch is handled in full before the old run is let go, so that run wakes up in a
        // coordinator that already has another user.
        settle();
        provider.release(waitingIn);
        settle();
        // Time for at least two full passes, so a late retry would have had its chance to send a
        // heartbeat.
        scheduler().advance(300);
        // The account this computer never joined decides alone, the same way each time.
        EXPECT_FALSE(heartbeatReached(user2));
        EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::deviceInactive));
        EXPECT_FALSE(coordinator->isParticipating());
        // One upload whichever step was held: the text is not sent again after the switch.
        EXPECT_EQ(provider.uploads.size(), 1);
        provider.uploads.clear();
        coordinator.reset();
    }
}

TEST_F(CoordinatorStatus, WakeActivationAndUsableNetworkEachForceARun) {
    make();
    settle();
    scheduler().advance(10);
    // Heartbeats stand for full runs here; light fetches send none and do not disturb the count.
    const auto runs = [&] { return provider.count(Op::sendHeartbeat); };
    int before = runs();
    wake.simulateWake();
    settle();
    EXPECT_EQ(runs(), before + 1);
    coordinator->applicationDidBecomeActive();
    settle();
    EXPECT_EQ(runs(), before + 2);
    // The network monitor is started by the coordinator; its first report counts like any other.
    EXPECT_EQ(network.startCount, 1);
    // Losing the network is no reason to run; only the report of a usable one is.
    network.report(false);
    settle();
    EXPECT_EQ(runs(), before + 2);
    network.report(true);
    settle();
    EXPECT_EQ(runs(), before + 3);
}

TEST_F(CoordinatorStatus, ASecondForcedRunReplacesTheFirstWhoseEndChangesNothing) {
    make();
    settle();
    scheduler().advance(10);
    // Held after the launch, so that both forced runs stop in their membership check.
    provider.hold(Op::fetchStatus);
    coordinator->handleNetworkReachability(true);
    settle();
    ASSERT_EQ(coordinator->status(), ZelkoCloudStatus(Case::syncing));
    coordinator->handleNetworkReachability(true);
    settle();
    // The launch's membership check and first run, then the two forced runs.
    EXPECT_EQ(provider.count(Op::fetchStatus), 4);
    const int heartbeats = provider.count(Op::sendHeartbeat);
    // Lets both waiting runs go on at once; the one that was replaced has to notice this and end
    // without a trace.
    provider.release(Op::fetchStatus);
    settle();
    // Only the second run went on past its membership check.
    EXPECT_EQ(provider.count(Op::sendHeartbeat), heartbeats + 1);
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
    EXPECT_FALSE(coordinator->isSynchronizing());
}

TEST_F(CoordinatorStatus, ARunStartedDuringAFetchOutlivesTheFetchsIndicator) {
    make();
    settle();
    scheduler().advance(10);
    provider.hold(Op::fetchChanges);
    coordinator->fetchRemoteChanges();
    settle();
    ASSERT_TRUE(coordinator->isSynchronizing());
    // A second hold, so that fetch and run can be let go separately and in a chosen order.
    provider.hold(Op::fetchStatus);
    coordinator->applicationDidBecomeActive();
    settle();
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::syncing));
    provider.release(Op::fetchChanges);
    settle();
    // The fetch ended while the run still waits in its membership check.
    EXPECT_FALSE(coordinator->isSynchronizing());
    provider.release(Op::fetchStatus);
    settle();
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
}

TEST_F(CoordinatorStatus, TheLoopSleepsShortlyWhileChangesFlowAndLongerOtherwise) {
    make();
    settle();
    const auto fetches = [&] { return provider.count(Op::fetchChanges); };
    // Activity at creation: light fetches every 3 s.
    int before = fetches();
    // Nine seconds at 3 s each give three fetches.
    scheduler().advance(9);
    EXPECT_EQ(fetches(), before + 3);
    // Quiet for more than 120 s: every 30 s, with a full pass at most every 120 s.
    scheduler().advance(150);
    before = fetches();
    const int heartbeats = provider.count(Op::sendHeartbeat);
    scheduler().advance(240);
    // 240 s at 30 s each give 8 fetches, and 240 s at 120 s each give 2 full passes. The fetches
    // of the full passes are among the 8, not on top of them.
    EXPECT_EQ(fetches(), before + 8);
    EXPECT_EQ(provider.count(Op::sendHeartbeat), heartbeats + 2);
}

TEST_F(CoordinatorStatus, SignedOutStopsSyncingAndClearsTheMembership) {
    make();
    settle();
    ASSERT_TRUE(coordinator->snapshot().has_value());
    account.coordinator.setUser(std::nullopt);
    settle();
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::accountRequired));
    EXPECT_EQ(coordinator->snapshot(), std::nullopt);
    const auto calls = provider.calls.size();
    // Far longer than the longest wait of the loop, so an unchanged number of calls means that it
    // has really stopped.
    scheduler().advance(300);
    EXPECT_EQ(provider.calls.size(), calls);
}

} // namespace
