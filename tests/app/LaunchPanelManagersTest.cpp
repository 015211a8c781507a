/*
 * Drives the two launch panel managers on a manual clock with a fake window, so each timed step
 * can be checked just before and just after it falls due. The fixtures pass each manager a factory
 * that records window events in a log, and a lambda that reads hasScreen on each call, so a test
 * can take the screen away or give it back midway. The welcome tests centre on one showing per run
 * and one callback. The featured update tests centre on the order of seen mark, action and close
 * callback.
 */
#include "FakeLaunchPanelWindow.h"
#include "app/FeaturedUpdatePanelManager.h"
#include "app/WelcomePanelManager.h"
#include "foundation/Scheduler.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using test::FakeLaunchPanelWindow;
using test::LaunchPanelLog;

// The manager is declared last because its initializer uses scheduler and log, and C++ builds
// members in declaration order. It is also destroyed first, while both still exist.
class WelcomePanelManagerTest : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    LaunchPanelLog log;
    bool hasScreen = true;
    int closed = 0;
    WelcomePanelManager manager{WelcomePanelManager::Dependencies{
        scheduler, FakeLaunchPanelWindow::factory<WelcomePanelManager>(log), [this] { return hasScreen; },
        [] {
            return QStringList{QStringLiteral("Super"), QStringLiteral("Shift"), QStringLiteral("V")};
        }}};

    // Each returned callback raises the same counter, so closed shows how many of the callbacks
    // passed to show() ran, whichever call they came from.
    std::function<void()> countClose() {
        return [this] { ++closed; };
    }
};

TEST_F(WelcomePanelManagerTest, StartButtonAnimatesOutFadesOutThenCallsBackOnce) {
    manager.show(countClose());
    manager.viewDidAppear();
    EXPECT_TRUE(manager.hasShownWelcome());
    EXPECT_EQ(log.events, QStringList{QStringLiteral("present")});

    manager.startUsingZelko();
    manager.startUsingZelko(); // a second press is ignored
    EXPECT_FALSE(manager.appeared());
    // Closing has two stages: the view animates out for viewCloseSeconds, and only then does the
    // window fade for fadeOutSeconds. appeared() turns false at the press, while isClosing() waits
    // for the second stage.
    scheduler.advance(WelcomePanelManager::viewCloseSeconds - 0.01);
    EXPECT_FALSE(manager.isClosing());
    scheduler.advance(0.01);
    EXPECT_TRUE(manager.isClosing());
    manager.dismiss();               // during the fade-out: ignored
    manager.bringToFrontIfVisible(); // during the fade-out: nothing
    scheduler.advance(LaunchPanelWindow::fadeOutSeconds - 0.01);
    EXPECT_EQ(closed, 0);
    scheduler.advance(0.01);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(manager.isClosing());
    EXPECT_FALSE(manager.hasPanel());
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("present"), QStringLiteral("fadeOut"),
                                       QStringLiteral("orderOut")}));
    // Extra time for any timer left by the second press or by dismiss() to fire; the count must
    // stay at 1.
    scheduler.advance(5);
    EXPECT_EQ(closed, 1);
}

TEST_F(WelcomePanelManagerTest, ShownOncePerRun) {
    manager.show(countClose());
    manager.show(countClose()); // while showing
    EXPECT_EQ(log.built, 1);
    manager.dismiss();
    // Three callbacks have been passed by now, but only the first was kept, so closed ends at 1
    // rather than 3.
    manager.show(countClose()); // while closing
    scheduler.advance(1);
    EXPECT_EQ(closed, 1);
    manager.show(countClose()); // after it closed
    scheduler.advance(1);
    EXPECT_EQ(log.built, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(WelcomePanelManagerTest, WithoutAScreenNothingIsShownAndTheCallbackIsDropped) {
    hasScreen = false;
    manager.show(countClose());
    EXPECT_FALSE(manager.hasShownWelcome());
    EXPECT_EQ(log.built, 0);
    // There is no panel to dismiss, so a callback kept from the refused show() would be the only
    // thing that could raise closed here.
    manager.dismiss();
    scheduler.advance(1);
    EXPECT_EQ(closed, 0);
    // A screen later: the one showing of the run can still happen.
    hasScreen = true;
    manager.show(countClose());
    EXPECT_TRUE(manager.hasShownWelcome());
}

TEST_F(WelcomePanelManagerTest, BringsOnlyAVisiblePanelToTheFront) {
    manager.bringToFrontIfVisible();
    EXPECT_TRUE(log.events.isEmpty());
    manager.show(countClose());
    manager.bringToFrontIfVisible();
    EXPECT_EQ(log.events.last(), QStringLiteral("front"));
}

TEST_F(WelcomePanelManagerTest, FindStepNamesTheStoredShortcut) {
    // The caps come unchanged from the lambda given to the manager, and findDetail() joins the
    // same three with plus signs.
    EXPECT_EQ(manager.shortcutCaps(),
              (QStringList{QStringLiteral("Super"), QStringLiteral("Shift"), QStringLiteral("V")}));
    EXPECT_EQ(manager.findDetail(), QStringLiteral("Press Super+Shift+V to search and paste in seconds."));
}

class FeaturedUpdatePanelManagerTest : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    MemoryUserDefaults defaults;
    LaunchPanelLog log;
    bool hasScreen = true;
    QStringList calls;
    FeaturedUpdatePanelManager manager{FeaturedUpdatePanelManager::Dependencies{
        scheduler, defaults, FakeLaunchPanelWindow::factory<FeaturedUpdatePanelManager>(log),
        [this] { return hasScreen; }}};

    // The lambda keeps the bare pointer, so what must outlive the callback. String literals do; a
    // temporary string's buffer would not.
    std::function<void()> record(const char* what) {
        return [this, what] {
            calls.append(QLatin1String(what));
            if (QLatin1String(what) == QLatin1String("action")) {
                EXPECT_FALSE(manager.hasPanel()); // the action runs after the fade-out
            }
        };
    }
    std::optional<QString> lastSeen() const {
        return defaults.stringValue(FeaturedUpdatePanelManager::lastSeenKey);
    }
};

TEST_F(FeaturedUpdatePanelManagerTest, CallToActionMarksSeenFirstThenActsAfterTheFadeThenCallsBack) {
    manager.show(FeaturedUpdate::current(), record("action"), record("closed"));
    EXPECT_EQ(log.events, QStringList{QStringLiteral("present")});
    manager.takePrimaryAction();
    // The clock has not moved since the press, so the seen mark is stored before the fade begins
    // to run and before the action.
    EXPECT_EQ(lastSeen(), QStringLiteral("zelko-cloud-3.0"));
    EXPECT_FALSE(manager.activeUpdate());
    manager.close(); // during the fade-out: its action never runs
    EXPECT_TRUE(calls.isEmpty());
    scheduler.advance(LaunchPanelWindow::fadeOutSeconds);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("action"), QStringLiteral("closed")}));
    EXPECT_FALSE(manager.isClosing());
}

TEST_F(FeaturedUpdatePanelManagerTest, ClosingMarksSeenWithoutTheAction) {
    manager.show(FeaturedUpdate::current(), record("action"), record("closed"));
    manager.close();
    scheduler.advance(1);
    EXPECT_EQ(calls, QStringList{QStringLiteral("closed")});
    EXPECT_EQ(lastSeen(), QStringLiteral("zelko-cloud-3.0"));
    // Marking again writes nothing.
    defaults.remove(FeaturedUpdatePanelManager::lastSeenKey);
    // The key was removed first so that a second write would be visible: lastSeen() would hold a
    // value again.
    manager.markActiveUpdateSeen();
    EXPECT_FALSE(lastSeen());
}

TEST_F(FeaturedUpdatePanelManagerTest, ShowWhileVisibleRefocusesAndReplacesOnlyTheCallback) {
    manager.show(FeaturedUpdate::current(), record("action"), record("first"));
    FeaturedUpdate other = FeaturedUpdate::current();
    other.id = QStringLiteral("other");
    // The second show() loses its update and its action but keeps its callback. The calls
    // therefore end as "action" from the first show and "second" from this one, and "first" never
    // runs.
    manager.show(other, record("other action"), record("second"));
    EXPECT_EQ(log.built, 1);
    EXPECT_EQ(log.events.last(), QStringLiteral("front"));
    EXPECT_EQ(manager.activeUpdate()->id, QStringLiteral("zelko-cloud-3.0"));
    manager.takePrimaryAction();
    scheduler.advance(1);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("action"), QStringLiteral("second")}));
}

TEST_F(FeaturedUpdatePanelManagerTest, NoScreenOrClosingCallsBackAtOnceAndMarksNothing) {
    hasScreen = false;
    manager.show(FeaturedUpdate::current(), record("action"), record("closed"));
    // Unlike the welcome panel, which drops its callback without a screen, this manager runs it
    // inside show(), with no clock step.
    EXPECT_EQ(calls, QStringList{QStringLiteral("closed")});
    EXPECT_FALSE(lastSeen());

    hasScreen = true;
    calls.clear();
    manager.show(FeaturedUpdate::current(), record("action"), record("closed"));
    manager.close();
    manager.show(FeaturedUpdate::current(), record("action"), record("during fade"));
    // The earlier "closed" callback is still waiting for the fade to end, so only the refused show
    // has called back so far.
    EXPECT_EQ(calls, QStringList{QStringLiteral("during fade")});
    EXPECT_EQ(log.built, 1);
}

} // namespace
} // namespace zelko
