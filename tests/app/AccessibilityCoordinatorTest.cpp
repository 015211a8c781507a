/*
 * Drives the accessibility coordinator through a permission that is present, missing or granted
 * late, on a clock that moves only when a test advances it. The fixture hands the coordinator
 * closures that count their calls and read the fixture's flags, so a test flips a flag, calls
 * requestAccessIfNeeded or refresh, advances the time and compares the counters. The request path
 * may prompt after its delay, while refresh stands for an activation of the program and is
 * expected to poll without a prompt. In both cases the poll ends when the permission is found.
 */
#include "app/AccessibilityCoordinator.h"
#include "FakeLaunchPanelWindow.h"
#include "app/WelcomePanelManager.h"
#include "foundation/Scheduler.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using test::FakeLaunchPanelWindow;
using test::LaunchPanelLog;

class AccessibilityCoordinatorTest : public ::testing::Test {
protected:
    // Declared before the panel manager and the coordinator because both are built with it;
    // members are destroyed in reverse order, so it also outlives them.
    ManualScheduler scheduler;
    LaunchPanelLog panels;
    WelcomePanelManager welcome{WelcomePanelManager::Dependencies{
        scheduler, FakeLaunchPanelWindow::factory<WelcomePanelManager>(panels), [] { return true; }, {}}};
    // The answer of the permission test. The closure reads it at call time, so a change made in a
    // test counts from the next check on.
    bool trusted = false;
    int tests = 0;
    int prompts = 0;
    int shortcutRegistrations = 0;
    int featureStarts = 0;
    AccessibilityCoordinator coordinator{
        AccessibilityCoordinator::Dependencies{scheduler, welcome,
                                               [this] {
                                                   ++tests;
                                                   return trusted;
                                               },
                                               [this] { ++prompts; }, [this] { ++shortcutRegistrations; },
                                               [this] { ++featureStarts; }, [this] { return popupShown; }}};
    bool popupShown = false;
};

TEST_F(AccessibilityCoordinatorTest, AlreadyTrustedStartsTheServicesWithoutPromptOrPolling) {
    trusted = true;
    coordinator.requestAccessIfNeeded(0.25);
    EXPECT_EQ(shortcutRegistrations, 1);
    EXPECT_EQ(featureStarts, 1);
    // A minute is far longer than the 0.25 second delay, so a prompt that was still scheduled
    // would be counted here.
    scheduler.advance(60);
    EXPECT_EQ(prompts, 0);
    EXPECT_FALSE(coordinator.isPolling());
    EXPECT_FALSE(coordinator.didRequestPermission());
}

TEST_F(AccessibilityCoordinatorTest, MissingPromptsOnceAfterTheDelayThenPollsUntilGranted) {
    coordinator.requestAccessIfNeeded(0.25);
    coordinator.requestAccessIfNeeded(0.25); // never a second prompt
    scheduler.advance(0.24);
    EXPECT_EQ(prompts, 0);
    // 0.24 and 0.01 add up to the delay of 0.25, so the prompt is due exactly now, and once for
    // both requests.
    scheduler.advance(0.01);
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(coordinator.isPolling());

    welcome.show({});
    // Three seconds hold six half-second passes that find nothing; the next pass after the grant
    // is the one that starts the features.
    scheduler.advance(3);
    EXPECT_EQ(featureStarts, 0);
    trusted = true;
    scheduler.advance(0.5);
    EXPECT_EQ(featureStarts, 1);
    EXPECT_EQ(shortcutRegistrations, 1);
    EXPECT_FALSE(coordinator.isPolling());
    EXPECT_EQ(panels.events.last(), QStringLiteral("front")); // the welcome panel comes forward
    EXPECT_EQ(prompts, 1);
}

// Showing the popup activates the program: the welcome panel stays behind the popup, which keeps
// the keyboard; without the popup an activation brings the panel forward.
TEST_F(AccessibilityCoordinatorTest, AnActivationByThePopupLeavesTheWelcomePanelBehindIt) {
    trusted = true;
    welcome.show({});
    panels.events.clear();
    popupShown = true;
    coordinator.refresh();
    EXPECT_FALSE(panels.events.contains(QStringLiteral("front")));
    popupShown = false;
    coordinator.refresh();
    // The events were cleared after show, so the single entry comes from the second refresh.
    EXPECT_EQ(panels.events, QStringList{QStringLiteral("front")});
}

TEST_F(AccessibilityCoordinatorTest, GrantedDuringTheDelayStartsWithoutPrompt) {
    coordinator.requestAccessIfNeeded(0.45);
    trusted = true;
    // The permission is tested again when the delay ends, before the prompt, so a grant in between
    // makes the prompt needless.
    scheduler.advance(0.45);
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(featureStarts, 1);
    EXPECT_FALSE(coordinator.isPolling());
}

TEST_F(AccessibilityCoordinatorTest, PollingStopsAfterSixtyPassesAndResumesOnActivation) {
    coordinator.requestAccessIfNeeded(0);
    // Taken after the request's immediate test; a delay of 0 still waits for the scheduler, so the
    // delayed test falls into the difference below.
    const int testsBefore = tests;
    // Passes come every half second: the 59th at 29.5 and the 60th at 30.0. At 29.9 one pass is
    // left, at 30.1 none.
    scheduler.advance(29.9);
    EXPECT_TRUE(coordinator.isPolling());
    scheduler.advance(0.2);
    EXPECT_FALSE(coordinator.isPolling());
    // The delayed test, the prompt's own test, then one test per pass.
    EXPECT_EQ(tests - testsBefore, 2 + AccessibilityCoordinator::maxPollingPasses);

    // Granted after the polling ran out: nothing until the next activation.
    trusted = true;
    scheduler.advance(10);
    EXPECT_EQ(featureStarts, 0);
    coordinator.refresh();
    EXPECT_EQ(featureStarts, 1);
    EXPECT_EQ(prompts, 1);
}

TEST_F(AccessibilityCoordinatorTest, ActivationsWhileMissingRunOnePollAndNeverPrompt) {
    coordinator.refresh();
    coordinator.refresh();
    scheduler.runPending();
    coordinator.refresh();
    EXPECT_TRUE(coordinator.isPolling());
    const int testsBefore = tests;
    scheduler.advance(0.5);
    // One poll: one test per half second (the refreshes test once each, outside the poll).
    EXPECT_EQ(tests - testsBefore, 1);
    EXPECT_EQ(prompts, 0);
}

TEST_F(AccessibilityCoordinatorTest, ActivationThatFindsThePermissionCancelsThePoll) {
    coordinator.refresh();
    scheduler.runPending();
    ASSERT_TRUE(coordinator.isPolling());
    trusted = true;
    coordinator.refresh();
    EXPECT_FALSE(coordinator.isPolling());
    EXPECT_EQ(featureStarts, 1);
    // Thirty seconds would hold 60 more passes, so an unchanged count shows that the scheduled
    // poll is gone and not merely reported as stopped.
    const int testsAfter = tests;
    scheduler.advance(30);
    EXPECT_EQ(tests, testsAfter);
}

} // namespace
} // namespace zelko
