// The Ctrl+digit badges on the manual clock: a delayed reveal, an immediate hide.
#include "popup/PopupCommandKeyHints.h"
#include "foundation/Scheduler.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

const PopupModifiers none{};
// Filled by position: the fourth flag alone asks for the badges, and the first one added to it, as
// in the next constant, takes them away.
const PopupModifiers cmd{false, false, false, true, false};
const PopupModifiers cmdShift{true, false, false, true, false};

struct HintsFixture : ::testing::Test {
    // Declared before the hints, so it outlives them and a pending reveal can still be cancelled
    // when they are destroyed.
    ManualScheduler scheduler;
    PopupCommandKeyHints hints{scheduler};
    int changes = 0;
    void SetUp() override {
        QObject::connect(&hints, &PopupCommandKeyHints::isVisibleChanged, [this] { ++changes; });
    }
};

// The delay is 0.35. A release at 0.3 cancels it, and the next press waits in full again: nothing
// at 0.349, visible at 0.35.
TEST_F(HintsFixture, CommandAloneRevealsAfterTheDelayAndAnEarlyReleaseNeverFlashes) {
    hints.update(cmd);
    scheduler.advance(0.3);
    hints.update(none);
    scheduler.advance(1);
    EXPECT_FALSE(hints.isVisible());
    EXPECT_EQ(changes, 0);

    hints.update(cmd);
    scheduler.advance(0.349);
    EXPECT_FALSE(hints.isVisible());
    scheduler.advance(0.001);
    EXPECT_TRUE(hints.isVisible());
    EXPECT_EQ(changes, 1);
}

// The delay counts from the first event, 0.2 + 0.15 = 0.35; a restart would put it off to 0.55.
// Once the badges show, a further event schedules nothing.
TEST_F(HintsFixture, RepeatedCommandEventsDoNotRestartTheDelay) {
    hints.update(cmd);
    scheduler.advance(0.2);
    hints.update(cmd);
    scheduler.advance(0.15);
    EXPECT_TRUE(hints.isVisible());
    hints.update(cmd);
    EXPECT_FALSE(hints.isRevealPending());
    EXPECT_EQ(changes, 1);
}

// Three changes: shown, hidden by the extra modifier, shown again a full 0.35 after its release.
TEST_F(HintsFixture, ShiftHidesAtOnceAndItsReleaseStartsANewReveal) {
    hints.update(cmd);
    scheduler.advance(0.4);
    hints.update(cmdShift);
    EXPECT_FALSE(hints.isVisible());
    hints.update(cmd);
    scheduler.advance(0.34);
    EXPECT_FALSE(hints.isVisible());
    scheduler.advance(0.01);
    EXPECT_TRUE(hints.isVisible());
    EXPECT_EQ(changes, 3);
}

TEST_F(HintsFixture, HideCancelsAPendingRevealAndAHiddenHintIsNotWrittenAgain) {
    hints.update(cmd);
    hints.hide();
    hints.hide();
    scheduler.advance(1);
    EXPECT_FALSE(hints.isVisible());
    EXPECT_EQ(changes, 0);
    // The cancelled reveal leaves the scheduler's queue, not merely its effect.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(PopupCommandKeyHintsLifetime, APendingRevealEndsWithTheObject) {
    ManualScheduler scheduler;
    {
        PopupCommandKeyHints hints(scheduler);
        hints.update(cmd);
    }
    // Runs past the due time, when a reveal left behind would call into a destroyed object.
    scheduler.advance(1);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

} // namespace
} // namespace zelko
