/*
 * Checks when freshly captured copies open the floating popup, how long it stays, and what holds
 * it back. The trigger gets its clock, settings, workspace and popup from fakes, and the tests
 * change these between calls on the same trigger, then count the showings the popup recorded. The
 * trigger also carries a quiet time from one call to the next, set when the program itself pastes.
 */
#include "capture/FloatingPasteTrigger.h"
#include "ClipboardViewModelTestSupport.h"

namespace zelko::testing {
namespace {

class FloatingPasteTriggerTest : public ::testing::Test {
protected:
    // The age is in seconds before the manual clock's present time.
    ClipboardEntry copied(const QString& text, double age = 0) {
        return textEntry(text, scheduler.now() - age);
    }

    ManualScheduler scheduler;
    MemoryUserDefaults defaults;
    MemoryWorkspace workspace;
    RecordingFloatingPaste presenter;
    // Declared last because it is built from the fakes above, which must exist before it and
    // outlive it.
    FloatingPasteTrigger trigger{
        {.clock = scheduler.clock(), .defaults = defaults, .workspace = workspace, .presenter = &presenter}};
};

TEST_F(FloatingPasteTriggerTest, OpensOnTheNewestOfTheCopiesMadeInAnotherProgram) {
    const ClipboardEntry older = copied(QStringLiteral("older"), 3);
    const ClipboardEntry newest = copied(QStringLiteral("newest"));
    trigger.presentIfNeeded({older, newest});
    ASSERT_EQ(presenter.showings.size(), 1);
    EXPECT_EQ(presenter.showings[0].newest, newest.id());
    // The identifiers keep the order of the list passed in, here with the newest at the end.
    EXPECT_EQ(presenter.showings[0].ids, (QList<QUuid>{older.id(), newest.id()}));
    EXPECT_EQ(presenter.showings[0].seconds, 5);
}

TEST_F(FloatingPasteTriggerTest, StaysClosedInsideTheProgramOverAnotherPopupAndWhenOff) {
    // Each hindrance is lifted before the next is set, so that every call has a single reason to
    // stay closed.
    workspace.zelkoActive = true;
    trigger.presentIfNeeded({copied(QStringLiteral("inside"))});
    workspace.zelkoActive = false;
    presenter.otherModeVisible = true;
    trigger.presentIfNeeded({copied(QStringLiteral("while the popup is open"))});
    presenter.otherModeVisible = false;
    defaults.setBool(QStringLiteral("floatingPasteEnabled"), false);
    trigger.presentIfNeeded({copied(QStringLiteral("disabled"))});
    EXPECT_TRUE(presenter.showings.isEmpty());
    // Only a stored false turns it off.
    defaults.setString(QStringLiteral("floatingPasteEnabled"), QStringLiteral("false"));
    trigger.presentIfNeeded({copied(QStringLiteral("text value counts as on"))});
    EXPECT_EQ(presenter.showings.size(), 1);

    // No presenter is given here. The call has no result to check; it only has to return without
    // using the absent popup.
    FloatingPasteTrigger unwired({.clock = scheduler.clock(), .defaults = defaults, .workspace = workspace});
    unwired.presentIfNeeded({copied(QStringLiteral("no popup yet"))});
}

TEST_F(FloatingPasteTriggerTest, WaitsOutTheProgramsOwnPaste) {
    trigger.waitOutOwnPaste();
    EXPECT_EQ(trigger.quietUntil(), scheduler.now() + FloatingPasteTrigger::ownPasteQuiet);
    trigger.presentIfNeeded({copied(QStringLiteral("pasted by us"))});
    EXPECT_TRUE(presenter.showings.isEmpty());
    scheduler.advance(1);
    trigger.presentIfNeeded({copied(QStringLiteral("next"))});
    EXPECT_EQ(presenter.showings.size(), 1);
    // The first capture after the wait not only opens the popup but also clears the stored end of
    // the wait.
    EXPECT_FALSE(trigger.quietUntil());
    // Nothing captured leaves even an ended wait alone.
    trigger.waitOutOwnPaste();
    scheduler.advance(2);
    trigger.presentIfNeeded({});
    EXPECT_TRUE(trigger.quietUntil());
}

TEST_F(FloatingPasteTriggerTest, TheVisibleTimeIsClamped) {
    // Whole numbers are held between 1 and 60. A stored text or a fraction is not read as a number
    // of seconds at all and gives the default of 5, so "10" does not mean ten.
    const std::vector<std::pair<DefaultsValue, int>> cases{
        {qint64(0), 1},
        {qint64(-3), 1},
        {qint64(1), 1},
        {qint64(45), 45},
        {qint64(600), 60},
        {QString("10"), 5},
        {2.5, 5},
        {30.0, 30},
        // A huge whole double is clamped like the same integer.
        {1.0e16, 60},
    };
    for (const auto& [stored, expected] : cases) {
        // The same trigger is asked after each change, so the setting must be read anew on every
        // call.
        defaults.setValue(QStringLiteral("floatingPasteVisibleSeconds"), stored);
        EXPECT_EQ(trigger.visibleSeconds(), expected);
    }
    defaults.remove(QStringLiteral("floatingPasteVisibleSeconds"));
    EXPECT_EQ(trigger.visibleSeconds(), 5);
}

} // namespace
} // namespace zelko::testing
