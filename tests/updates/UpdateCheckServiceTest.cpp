/*
 * Tests the service that probes for updates at launch and then once per half day of UTC. Network,
 * wake, clock and timer events are triggers: a probe starts if the network is usable, nothing else
 * is running and the current slot is not stored yet. The test plays the updater, and ending a
 * cycle without an abort stores the slot in the defaults. A find opens the panel, and its install
 * button turns the service to the interactive check, during which triggers start no probes.
 */
#include "updates/UpdateCheckService.h"
#include "app/FakeLaunchPanelWindow.h"
#include "foundation/Scheduler.h"
#include "platform/memory/MemoryClockMonitor.h"
#include "platform/memory/MemoryNetworkPathMonitor.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/MemoryWakeMonitor.h"
#include "updates/FakeUpdater.h"
#include "updates/UpdateCustomUIBridge.h"
#include "updates/UpdatePanelManager.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using Phase = UpdatePanelModel::Phase;
using Kind = UpdaterDelegate::CheckKind;

constexpr double day = 86400;
// 2026-05-09 00:00:00 UTC.
constexpr double midnight = 1778284800;

struct CheckFixture : ::testing::Test {
    // The default start is 06:00 UTC, inside the slot that began at midnight and six hours before
    // the next one.
    explicit CheckFixture(double startUnix = midnight + 6 * 3600)
        : scheduler(Date::fromUnixTime(startUnix)) {}

    ManualScheduler scheduler;
    MemoryUserDefaults defaults;
    MemoryNetworkPathMonitor network;
    MemoryWakeMonitor wake;
    MemoryClockMonitor clock;
    test::LaunchPanelLog windows;
    UpdatePanelManager panel{
        {scheduler, test::FakeLaunchPanelWindow::factory<UpdatePanelManager>(windows), [] { return true; }}};
    UpdateCustomUIBridge bridge{panel};
    // Declared before the service, whose updater factory keeps a reference to it.
    test::FakeUpdater::Log updater;
    UpdateCheckService service{{defaults, scheduler, panel, bridge, test::FakeUpdater::factory(updater),
                                QStringLiteral("3.0"), &network, &wake, &clock, [] {}}};

    int probes() const { return int(updater.calls.count(QStringLiteral("probe"))); }
    std::optional<double> stored() const {
        return defaults.doubleValue(UpdateCheckService::lastScheduledCheckKey);
    }
    // Ends the probe without an error; for a probe with a slot this is the moment when the slot is
    // stored.
    void endCycle() { updater.delegate->didFinishUpdateCycle(Kind::updateInformation, std::nullopt); }
    // Starts the service on a usable network, lets the launch probe run and end.
    void startOnline() {
        // Launch makes two probes, at the first usable network report and one second after the
        // start. Neither carries a slot, so the defaults stay empty and the tests go on from a
        // count of 2 with the current slot still due.
        service.start();
        network.report(true);
        scheduler.runPending();
        // A failed assertion here leaves this helper but not the test that called it.
        ASSERT_EQ(probes(), 1);
        endCycle();
        scheduler.advance(1.0);
        ASSERT_EQ(probes(), 2) << "the delayed start probes again once the first has ended";
        endCycle();
    }
};

// A slot starts at the largest multiple of 43200 seconds not above the given time. Half a second
// before noon still belongs to midnight, and noon itself opens the next slot.
TEST(UpdateCheckSlots, HalfDaysOfUtc) {
    const struct {
        double at;
        double slot;
    } cases[] = {
        {midnight, midnight},
        {midnight + 12 * 3600 - 1, midnight},
        {midnight + 12 * 3600 - 0.5, midnight},
        {midnight + 12 * 3600, midnight + 12 * 3600},
        {midnight + day - 0.001, midnight + 12 * 3600},
        {midnight + day, midnight + day},
        {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateCheckService::scheduledCheckSlotStart(c.at), c.slot) << std::fixed << c.at;
}

TEST_F(CheckFixture, LaunchProbesWaitForTheNetworkAndRunOneAtATime) {
    service.start();
    service.start();
    // The second start is ignored, so the monitor is not started twice.
    EXPECT_EQ(network.startCount, 1);
    scheduler.advance(1.0);
    EXPECT_EQ(probes(), 0) << "no usable network reported yet";
    network.report(true);
    scheduler.runPending();
    EXPECT_EQ(probes(), 1);
    EXPECT_EQ(updater.calls.first(), QStringLiteral("start"));
    // Launch probes run outside the slot schedule, which is why the end of the cycle below has
    // nothing to store.
    EXPECT_EQ(service.scheduledSlotInFlight(), std::nullopt);
    endCycle();
    EXPECT_EQ(stored(), std::nullopt) << "a probe without a slot stores nothing";
}

TEST_F(CheckFixture, TheSecondLaunchProbeIsSkippedWhileTheFirstRuns) {
    service.start();
    network.report(true);
    scheduler.runPending();
    scheduler.advance(1.0);
    // The delayed launch probe falls due while the first is unanswered, and it is dropped.
    EXPECT_EQ(probes(), 1);
    // Now the service's own probe is over but the updater reports a session, so the regained
    // network must not start another probe.
    updater.busy = true;
    endCycle();
    network.report(false);
    network.report(true);
    scheduler.runPending();
    EXPECT_EQ(probes(), 1) << "a busy updater skips the probe";
}

TEST_F(CheckFixture, TheSlotTimerProbesOnceASlotAndStoresIt) {
    startOnline();
    // The launch helper has used up one second, so this stops at 11:59:59.999; the next advance
    // crosses noon by a millisecond.
    scheduler.advance(6 * 3600 - 1.0 - 0.001);
    EXPECT_EQ(probes(), 2);
    scheduler.advance(0.002);
    EXPECT_EQ(probes(), 3);
    scheduler.runPending();
    EXPECT_EQ(service.scheduledSlotInFlight(), midnight + 12 * 3600);
    endCycle();
    EXPECT_EQ(stored(), midnight + 12 * 3600);
    // A wake in the same slot does not probe; the next slot does.
    wake.simulateWake();
    scheduler.runPending();
    EXPECT_EQ(probes(), 3);
    // Twelve hours on, the clock stands just past midnight, in a new slot that differs from the
    // stored one.
    scheduler.advance(12 * 3600);
    EXPECT_EQ(probes(), 4);
}

TEST_F(CheckFixture, AnAbortedProbeLeavesItsSlotForTheNextTrigger) {
    startOnline();
    wake.simulateWake();
    scheduler.runPending();
    EXPECT_EQ(probes(), 3) << "nothing stored yet: the first trigger probes";
    // The abort comes before the end of the cycle, as the service has to remember it: the end that
    // follows must then not store the slot.
    updater.delegate->didAbortWithError({UpdateError::updaterDomain, 6, QStringLiteral("offline")});
    endCycle();
    EXPECT_EQ(stored(), std::nullopt);
    clock.simulateClockChange();
    scheduler.runPending();
    EXPECT_EQ(probes(), 4);
    // "No update" is not an abort: the slot is kept.
    updater.delegate->didNotFindUpdate();
    endCycle();
    // The time is still shortly after 06:00, so the stored value is the start of the midnight
    // slot.
    EXPECT_EQ(stored(), midnight);
}

TEST_F(CheckFixture, AStoredSlotInTheFutureCountsAsDue) {
    // A slot ten days ahead can remain when the clock has been set back. Were it taken as done,
    // probes would stop until that date; here the next trigger probes and overwrites it with the
    // current slot.
    defaults.setDouble(UpdateCheckService::lastScheduledCheckKey, midnight + 10 * day);
    startOnline();
    clock.simulateClockChange();
    scheduler.runPending();
    EXPECT_EQ(probes(), 3);
    endCycle();
    EXPECT_EQ(stored(), midnight);
}

TEST_F(CheckFixture, RegainedNetworkProbesWhenTheSlotIsDue) {
    startOnline();
    // Losing the network starts nothing, and a repeated loss report changes nothing either; the
    // return is the trigger.
    network.report(false);
    network.report(false);
    scheduler.runPending();
    EXPECT_EQ(probes(), 2);
    network.report(true);
    scheduler.runPending();
    EXPECT_EQ(probes(), 3);
    endCycle();
    network.report(false);
    network.report(true);
    scheduler.runPending();
    EXPECT_EQ(probes(), 3) << "the slot was stored";
}

TEST_F(CheckFixture, AProbeThatNeverAnswersEndsAfterItsDeadline) {
    startOnline();
    wake.simulateWake();
    scheduler.runPending();
    EXPECT_TRUE(service.isChecking());
    // With no answer the service gives the probe up by itself. Otherwise the probe would count as
    // running forever and block later triggers. The slot is not stored, so the next wake tries
    // again.
    scheduler.advance(UpdateCheckService::probeTimeout);
    EXPECT_FALSE(service.isChecking());
    EXPECT_EQ(stored(), std::nullopt);
    wake.simulateWake();
    scheduler.runPending();
    EXPECT_EQ(probes(), 4);
}

TEST_F(CheckFixture, AFoundUpdateIsOfferedAndInstallRunsTheUserCheck) {
    startOnline();
    wake.simulateWake();
    scheduler.runPending();
    updater.delegate->didFindValidUpdate(test::foundItem());
    // This refers to the live state inside the model, so the checks below see each later change
    // through it. The service answers delegate callbacks at once, so no scheduler turn is needed
    // before reading it.
    const auto& state = panel.model().state();
    EXPECT_EQ(state.phase, Phase::available);
    ASSERT_TRUE(state.release);
    EXPECT_EQ(state.release->currentVersion, QStringLiteral("3.0"));
    EXPECT_EQ(state.release->latestVersion, QStringLiteral("3.1"));
    EXPECT_EQ(state.release->releaseNotes->externalURL,
              QUrl(QStringLiteral("https://zelko.app/changelogs#full")));
    EXPECT_EQ(bridge.activeRelease, state.release);

    // "Install" while the probe's cycle still runs waits for its end.
    updater.busy = true;
    panel.model().pressPrimary();
    EXPECT_EQ(state.message, QStringLiteral("Preparing download..."));
    // The press changes the panel at once, but the request is held back while the updater is busy.
    EXPECT_TRUE(service.hasPendingInstallRequest());
    EXPECT_FALSE(updater.calls.contains(QStringLiteral("check")));
    updater.busy = false;
    endCycle();
    // The end of the cycle only queues the held request; the user check starts on the next turn,
    // not from inside the updater's callback.
    EXPECT_FALSE(updater.calls.contains(QStringLiteral("check")));
    scheduler.runPending();
    EXPECT_TRUE(updater.calls.contains(QStringLiteral("check")));
    EXPECT_FALSE(service.hasPendingInstallRequest());

    // The user check's own found-update does not offer again; no probe starts meanwhile.
    updater.delegate->didFindValidUpdate(test::foundItem());
    EXPECT_EQ(state.phase, Phase::downloading);
    wake.simulateWake();
    network.report(false);
    network.report(true);
    scheduler.runPending();
    // Both the wake and the regained network would be triggers for a due slot, but the interactive
    // update holds them off.
    EXPECT_EQ(probes(), 3);

    updater.delegate->willDownloadUpdate(test::foundItem());
    updater.delegate->didDownloadUpdate(test::foundItem());
    EXPECT_EQ(state.phase, Phase::extracting);
    updater.delegate->didExtractUpdate(test::foundItem());
    EXPECT_EQ(state.phase, Phase::installing);
    updater.delegate->willRelaunchApplication();
    // The relaunch ends the interactive update without waiting for an end-of-cycle callback.
    EXPECT_FALSE(service.isRunningInteractiveUpdate());
}

TEST_F(CheckFixture, AnInteractiveUpdateThatFailsShowsTheErrorAndNoUpdateClosesThePanel) {
    startOnline();
    wake.simulateWake();
    scheduler.runPending();
    updater.delegate->didFindValidUpdate(test::foundItem());
    endCycle();
    panel.model().pressPrimary();
    // No scheduler turn runs between the press and this abort, so the press itself must already
    // mark the update as interactive; the abort then reaches the panel as an error.
    updater.delegate->didAbortWithError({UpdateError::updaterDomain, 8, QStringLiteral("bad signature")});
    EXPECT_EQ(panel.model().state().phase, Phase::error);
    EXPECT_FALSE(service.isRunningInteractiveUpdate());

    // The failed install leaves no trace: a new find replaces the error with an offer that can be
    // pressed again.
    updater.delegate->didFindValidUpdate(test::foundItem());
    panel.model().pressPrimary();
    EXPECT_TRUE(panel.hasPanel());
    updater.delegate->didNotFindUpdate();
    scheduler.advance(0.2);
    EXPECT_FALSE(panel.hasPanel()) << "an install that finds nothing closes the panel";

    // "Remind Later..." closes the offer; the next probe that finds the update offers it again.
    updater.delegate->didFindValidUpdate(test::foundItem());
    panel.model().pressSecondary();
    // Time for the panel's 0.2-second fade, after which the panel is gone.
    scheduler.advance(0.2);
    EXPECT_FALSE(panel.hasPanel());
    updater.delegate->didFindValidUpdate(test::foundItem());
    EXPECT_TRUE(panel.hasPanel());
}

struct LateCheckFixture : CheckFixture {
    // Starts at 11:59:59.5, half a second before a slot boundary.
    LateCheckFixture() : CheckFixture(midnight + 12 * 3600 - 0.5) {}
};

TEST_F(LateCheckFixture, TheTimerWaitsAtLeastOneSecond) {
    service.start();
    network.report(true);
    scheduler.runPending();
    endCycle();
    // The boundary is 0.5 seconds away, but the timer does not fire before a full second has
    // passed. At 1.0 the delayed start falls due as well, and the two together yield one probe
    // because a running probe blocks the other.
    scheduler.advance(0.99);
    EXPECT_EQ(probes(), 1);
    scheduler.advance(0.01);
    scheduler.runPending();
    EXPECT_EQ(probes(), 2) << "the timer fired in the 12:00 slot (with the delayed start)";
    EXPECT_TRUE(service.isChecking());
}

} // namespace
} // namespace zelko

namespace zelko {
namespace {

TEST_F(CheckFixture, ACancelledInstallClosesWithoutAnError) {
    startOnline();
    wake.simulateWake();
    scheduler.runPending();
    updater.delegate->didFindValidUpdate(test::foundItem());
    endCycle();
    panel.model().pressPrimary();
    // The cancellation arrives by two routes, first the driver's dismissal and then the abort with
    // the cancelled code. Neither may turn the panel to the error phase.
    updater.driver->dismissUpdateInstallation();
    updater.delegate->didAbortWithError(
        {UpdateError::updaterDomain, UpdateError::cancelledCode, QStringLiteral("x")});
    EXPECT_NE(panel.model().state().phase, Phase::error);
    EXPECT_FALSE(service.isRunningInteractiveUpdate());
    scheduler.advance(0.2);
    EXPECT_FALSE(panel.hasPanel());
}

} // namespace
} // namespace zelko

namespace zelko {
namespace {

TEST_F(CheckFixture, AMonitorThatReportedBeforeTheStartCountsAsTheFirstReport) {
    network.start();
    network.report(true); // the shared monitor's first report went to someone else
    // No new report follows the start, so the service has to pick up this remembered one or it
    // would wait for a network change that may not come.
    EXPECT_EQ(network.lastReport(), true);
    service.start();
    scheduler.runPending();
    EXPECT_EQ(probes(), 1);
}

} // namespace
} // namespace zelko
