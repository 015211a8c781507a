/*
 * Drives the featured-update view on a manual clock, checking the four-second step cycle, the fill
 * of the progress lines and the single closure that runs after the fade. Appearing starts the
 * cycle, picking a step shifts it, and a dismissal freezes it for good.
 */
#include "updates/FeaturedUpdateView.h"
#include "foundation/Scheduler.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

struct FeaturedViewFixture : ::testing::Test {
    ManualScheduler scheduler;
    QStringList ran;
    // Both closures write to the list of runs, so the view is declared after it and destroyed
    // before it.
    FeaturedUpdateView view{scheduler, [this] { ran << "primary"; }, [this] { ran << "dismiss"; }};

    std::vector<double> fills() const {
        return {view.stepProgress(0), view.stepProgress(1), view.stepProgress(2)};
    }
};

TEST_F(FeaturedViewFixture, StepsAdvanceEveryFourSecondsAndCycle) {
    view.handleAppear();
    EXPECT_TRUE(view.appeared());
    const int expected[] = {1, 2, 0, 1};
    for (int step : expected) {
        // The two advances bracket the boundary: nothing may change at 3.999 seconds, and the step
        // must change at 4.
        scheduler.advance(3.999);
        EXPECT_NE(view.selectedStep(), step);
        scheduler.advance(0.001);
        EXPECT_EQ(view.selectedStep(), step);
    }
}

TEST_F(FeaturedViewFixture, FillsOfTheLines) {
    view.handleAppear();
    scheduler.advance(1);
    // One second of four fills a quarter of the current line.
    EXPECT_EQ(fills(), (std::vector<double>{0.25, 0, 0}));
    view.selectStep(2);
    // Lines before the picked step count as full, although step 1 was never played.
    EXPECT_EQ(fills(), (std::vector<double>{1, 1, 0}));
    scheduler.advance(2);
    EXPECT_EQ(fills(), (std::vector<double>{1, 1, 0.5}));
    // The next automatic advance comes four seconds after the pick.
    scheduler.advance(1.999);
    EXPECT_EQ(view.selectedStep(), 2);
    scheduler.advance(0.001);
    EXPECT_EQ(view.selectedStep(), 0);
}

// The line and the automatic advance are timed apart. The pick at 3 seconds empties the line, yet
// the advance still comes at 4, when the line is a quarter full.
TEST_F(FeaturedViewFixture, PickingTheCurrentStepRestartsItsLineButNotItsClock) {
    view.handleAppear();
    scheduler.advance(3);
    view.selectStep(0);
    EXPECT_EQ(view.stepProgress(0), 0);
    scheduler.advance(1);
    EXPECT_EQ(view.selectedStep(), 1) << "moves on before its line is full";
}

TEST_F(FeaturedViewFixture, OnlyTheFirstDismissalCountsAndItsClosureRunsAfterTheFade) {
    view.handleAppear();
    scheduler.advance(2);
    view.dismiss();
    view.takePrimaryAction();
    view.dismiss();
    EXPECT_TRUE(view.isDismissing());
    EXPECT_FALSE(view.appeared());
    scheduler.advance(0.179);
    EXPECT_TRUE(ran.isEmpty());
    scheduler.advance(0.001);
    EXPECT_EQ(ran, QStringList{"dismiss"});
    // The steps stand still from then on.
    scheduler.advance(10);
    EXPECT_EQ(view.selectedStep(), 0);
    // Two of four seconds had passed at the dismissal, so the fill stays at one half.
    EXPECT_EQ(view.stepProgress(0), 0.5);
    view.selectStep(2);
    EXPECT_EQ(view.selectedStep(), 0);
    EXPECT_EQ(ran, QStringList{"dismiss"});
}

TEST_F(FeaturedViewFixture, ThePrimaryButtonRunsItsClosureOnce) {
    view.handleAppear();
    view.takePrimaryAction();
    view.takePrimaryAction();
    scheduler.advance(1);
    EXPECT_EQ(ran, QStringList{"primary"});
}

} // namespace
} // namespace zelko
