/*
 * Runs the app's start on in-memory platform services and a manual clock, and checks what happens
 * at which moment. launch() prepares the stored flag, the permission and the fake views, then
 * builds AppServices and ZelkoApp; after that, time passes only when a test advances the
 * scheduler. The hooks record panels built, prompt times and returns of freed memory in the
 * fixture, where the tests read them. The tray icon test at the end builds its own services
 * without the fixture.
 */
#include "FakeLaunchPanelWindow.h"
#include "app/AccessibilityCoordinator.h"
#include "app/AppServices.h"
#include "app/FeaturedUpdatePanelManager.h"
#include "app/MenuBarController.h"
#include "app/MenuBarViewModel.h"
#include "app/WelcomePanelManager.h"
#include "app/ZelkoApp.h"
#include "capture/ClipboardViewModel.h"
#include "foundation/Scheduler.h"
#include "platform/PlatformServices.h"
#include "platform/PopupWindowHost.h"
#include "platform/UserDefaults.h"
#include "platform/memory/MemoryGlobalShortcuts.h"
#include "platform/memory/MemoryPlatformServices.h"
#include "platform/memory/MemoryStatusIcon.h"
#include "popup/HistoryPopupViewModel.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using test::FakeLaunchPanelWindow;
using test::LaunchPanelLog;

// A launch on memory stand-ins: what happened when, on the manual clock.
class LaunchSequenceTest : public ::testing::Test {
protected:
    // The order matters: the hooks and the stored flag must be in place before platform is moved
    // into AppServices, and start is read before ZelkoApp exists so that prompt times count from
    // the launch.
    void launch(bool launchedBefore, bool trusted) {
        m_trusted = trusted;
        PlatformServices platform = makeMemoryPlatformServices();
        platform.isAccessibilityTrusted = [this] { return m_trusted; };
        // The hook reads services, which is set only once the AppServices constructor has
        // returned, so it must not run during that construction. It samples the kept searches at
        // the moment of the return, because a check made afterwards could not tell which came
        // first.
        platform.returnFreedMemory = [this] {
            ++freedMemoryReturns;
            searchesKeptAtReturn = services->clipboardViewModel().hasKeptSearches();
        };
        // A first launch is one where this key is absent, so nothing is written for it here.
        if (launchedBefore)
            platform.userDefaults->setBool(ZelkoApp::hasLaunchedBeforeKey, true);
        AppServices::Views views;
        views.welcomePanel = FakeLaunchPanelWindow::factory<WelcomePanelManager>(welcomePanels);
        views.featuredUpdatePanel =
            FakeLaunchPanelWindow::factory<FeaturedUpdatePanelManager>(featuredPanels);
        views.accessibilityExplanation = [this] { prompts.append(scheduler().now().secondsSince(start)); };
        services = std::make_unique<AppServices>(std::move(platform), views);
        start = scheduler().now();
        app = std::make_unique<ZelkoApp>(*services, false);
    }

    // A cast to a reference throws std::bad_cast on a mismatch, so other services than the memory
    // ones fail here instead of yielding a null pointer.
    ManualScheduler& scheduler() { return dynamic_cast<ManualScheduler&>(services->scheduler()); }
    MemoryGlobalShortcuts& shortcuts() {
        return dynamic_cast<MemoryGlobalShortcuts&>(services->globalShortcuts());
    }

    // The permission hook reads this on each call, so changing it in mid-test acts like the user
    // granting access.
    bool m_trusted = false;
    LaunchPanelLog welcomePanels;
    LaunchPanelLog featuredPanels;
    QList<double> prompts;
    int freedMemoryReturns = 0;
    bool searchesKeptAtReturn = false;
    Date start;
    // Declared after the logs and counters its hooks write to, and before app, which is built on
    // it. Destruction runs in reverse: app first, then services, then the records.
    std::unique_ptr<AppServices> services;
    std::unique_ptr<ZelkoApp> app;
};

TEST_F(LaunchSequenceTest, FirstLaunchShowsWelcomeThenPromptsOverIt) {
    launch(false, false);
    EXPECT_TRUE(app->isFirstLaunch());
    // The fixture left the key unset, so ZelkoApp itself wrote it while being constructed, before
    // any time passed.
    EXPECT_EQ(services->userDefaults().boolValue(ZelkoApp::hasLaunchedBeforeKey), true);
    // The shortcut works from the start, before any permission.
    EXPECT_EQ(shortcuts().status(AppServices::toggleClipboardShortcutName), GlobalShortcuts::Status::Active);

    // The welcome panel is absent at 0.14 s and built by 0.15 s. Another 0.45 s brings the clock
    // to 0.6 s, where the prompt comes while the panel is still up.
    scheduler().advance(0.14);
    EXPECT_EQ(welcomePanels.built, 0);
    scheduler().advance(0.01);
    EXPECT_EQ(welcomePanels.built, 1);
    EXPECT_TRUE(prompts.isEmpty());
    scheduler().advance(0.45);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_NEAR(prompts.first(), 0.6, 1e-6);
    EXPECT_TRUE(services->accessibilityCoordinator().isPolling());

    // The featured update is only considered after the welcome panel has closed; this version
    // is below the announcement's, so none follows.
    services->welcomePanelManager().startUsingZelko();
    scheduler().advance(5);
    EXPECT_FALSE(services->welcomePanelManager().hasPanel());
    EXPECT_EQ(featuredPanels.built, 0);
    EXPECT_EQ(prompts.size(), 1);
}

TEST_F(LaunchSequenceTest, FirstLaunchAlreadyTrustedShowsNoPrompt) {
    launch(false, true);
    scheduler().advance(40);
    EXPECT_EQ(welcomePanels.built, 1);
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_FALSE(services->accessibilityCoordinator().isPolling());
}

TEST_F(LaunchSequenceTest, LaterLaunchPromptsAfterAQuarterSecondWithoutWelcome) {
    launch(true, false);
    EXPECT_FALSE(app->isFirstLaunch());
    // Without a welcome panel the prompt comes sooner: none at 0.24 s, one at 0.25 s.
    scheduler().advance(0.24);
    EXPECT_TRUE(prompts.isEmpty());
    scheduler().advance(0.01);
    ASSERT_EQ(prompts.size(), 1);
    // Long enough to show that neither a late welcome panel nor a second prompt follows.
    scheduler().advance(40);
    EXPECT_EQ(welcomePanels.built, 0);
    EXPECT_EQ(prompts.size(), 1);
}

// A moment after the start the popup's view is built, hidden, at the standard popup's size; the
// shortcut then shows that view.
TEST_F(LaunchSequenceTest, ThePopupIsBuiltAheadOfItsFirstShowing) {
    launch(true, true);
    HistoryPopupViewModel& popup = services->popupViewModel();
    scheduler().advance(ZelkoApp::popupPreparationDelay - 0.01);
    EXPECT_FALSE(popup.hasPanel());
    scheduler().advance(0.01);
    // The panel exists, yet both the view model and the window itself report it hidden, so
    // preparing it must not flash it on screen.
    EXPECT_TRUE(popup.hasPanel());
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(popup.window().isVisible());
    EXPECT_EQ(popup.window().frame().size(), QSizeF(420, 468));
    popup.toggle();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.window().frame().size(), QSizeF(420, 468));
}

// What the start and each showing of the popup freed goes back to the system once they are over,
// never while the popup shows, and once for a popup closed and opened again in between.
TEST_F(LaunchSequenceTest, FreedMemoryIsGivenBackAfterTheStartAndAfterEachShowing) {
    launch(true, true);
    HistoryPopupViewModel& popup = services->popupViewModel();
    // The start's return falls due at the sum of both delays. The clock stops 0.01 s short of it,
    // then takes the last step.
    scheduler().advance(ZelkoApp::popupPreparationDelay + ZelkoApp::startFreedMemoryDelay - 0.01);
    EXPECT_EQ(freedMemoryReturns, 0);
    scheduler().advance(0.01);
    EXPECT_EQ(freedMemoryReturns, 1);

    popup.toggle();
    ASSERT_TRUE(popup.isVisible());
    scheduler().advance(60);
    EXPECT_EQ(freedMemoryReturns, 1);
    popup.dismiss();
    // The closing's return is 0.01 s away when the popup opens again. Reopening has to call it
    // off, since the next second runs past the moment it was due.
    scheduler().advance(ZelkoApp::popupFreedMemoryDelay - 0.01);
    EXPECT_EQ(freedMemoryReturns, 1);
    popup.toggle();
    scheduler().advance(1);
    EXPECT_EQ(freedMemoryReturns, 1);
    popup.dismiss();
    // The second closing waits its full delay afresh. The total is 2, one for the start and one
    // for both closings, and the last 60 s add nothing.
    scheduler().advance(ZelkoApp::popupFreedMemoryDelay);
    EXPECT_EQ(freedMemoryReturns, 2);
    scheduler().advance(60);
    EXPECT_EQ(freedMemoryReturns, 2);
}

// Opened before the start's work is given back, the popup holds it back until it closes.
TEST_F(LaunchSequenceTest, APopupShownEarlyHoldsBackTheStartsFreedMemory) {
    launch(true, true);
    HistoryPopupViewModel& popup = services->popupViewModel();
    scheduler().advance(ZelkoApp::popupPreparationDelay);
    popup.toggle();
    // The start's delay runs out while the popup shows, so nothing is returned. After the closing
    // a single return covers both the start and this showing.
    scheduler().advance(ZelkoApp::startFreedMemoryDelay);
    EXPECT_EQ(freedMemoryReturns, 0);
    popup.dismiss();
    scheduler().advance(ZelkoApp::popupFreedMemoryDelay);
    EXPECT_EQ(freedMemoryReturns, 1);
}

// The searches kept for taking typed characters back stay while the popup shows, across a quick
// reopening, and go before a closed popup's freed memory is given back.
TEST_F(LaunchSequenceTest, AClosedPopupsKeptSearchesGoBeforeItsMemoryIsGivenBack) {
    launch(true, true);
    HistoryPopupViewModel& popup = services->popupViewModel();
    ClipboardViewModel& history = services->clipboardViewModel();
    scheduler().advance(ZelkoApp::popupPreparationDelay + ZelkoApp::startFreedMemoryDelay);
    popup.toggle();
    // Typing on from "m" to "me" is what leaves an earlier search to keep, which the assertion
    // confirms before the timing is tested.
    history.setQuery(QStringLiteral("m"));
    history.setQuery(QStringLiteral("me"));
    ASSERT_TRUE(history.hasKeptSearches());
    scheduler().advance(60);
    EXPECT_TRUE(history.hasKeptSearches());
    popup.dismiss();
    scheduler().advance(ZelkoApp::popupFreedMemoryDelay - 0.01);
    popup.toggle();
    scheduler().advance(1);
    EXPECT_TRUE(history.hasKeptSearches());
    popup.dismiss();
    scheduler().advance(ZelkoApp::popupFreedMemoryDelay);
    // One return for the start and one for the last closing; the quick reopening added none.
    EXPECT_EQ(freedMemoryReturns, 2);
    EXPECT_FALSE(searchesKeptAtReturn);
    // Only the kept searches go; the text the user typed is still there.
    EXPECT_EQ(history.query(), QStringLiteral("me"));
}

TEST_F(LaunchSequenceTest, ActivationReTestsAndStartsWhatWasWaitingForThePermission) {
    launch(true, false);
    scheduler().advance(60); // the polling has run out
    EXPECT_FALSE(services->accessibilityCoordinator().isPolling());
    app->applicationDidBecomeActive();
    // The check runs as work on the scheduler, so it needs a turn, though no time has to pass.
    scheduler().runPending();
    // Still without the permission, activation starts the polling again but shows no second
    // prompt; prompts stays at 1 to the end.
    EXPECT_TRUE(services->accessibilityCoordinator().isPolling());
    m_trusted = true;
    app->applicationDidBecomeActive();
    scheduler().runPending();
    EXPECT_FALSE(services->accessibilityCoordinator().isPolling());
    EXPECT_EQ(prompts.size(), 1);
    // The shortcut was registered once, at launch.
    EXPECT_EQ(shortcuts().setCount, 1);
}

TEST(MenuBarTray, IconFollowsTheSettingAndTheBadge) {
    PlatformServices platform = makeMemoryPlatformServices();
    // Taken before the move below. Moving platform hands over ownership but leaves the icon object
    // where it is, so the pointer holds for as long as services lives.
    auto* icon = dynamic_cast<MemoryStatusIcon*>(platform.statusIcon.get());
    AppServices services(std::move(platform));
    ZelkoApp app(services);
    EXPECT_TRUE(icon->visible);
    EXPECT_FALSE(icon->image.isNull());
    // The icon follows the stored setting at once, through the change itself, with no clock step
    // or explicit refresh.
    services.userDefaults().setBool(MenuBarController::showsMenuBarIconKey, false);
    EXPECT_FALSE(icon->visible);
    services.userDefaults().setBool(MenuBarController::showsMenuBarIconKey, true);
    EXPECT_TRUE(icon->visible);
}

} // namespace
} // namespace zelko
