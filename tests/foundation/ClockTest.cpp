/*
 * Checks that the system clock counts seconds from 2001 and that a manual scheduler serves as its
 * own clock, moving only when advanced.
 */
#include "foundation/Clock.h"
#include "foundation/Scheduler.h"

#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>

using namespace zelko;

TEST(ClockTest, SystemClockReadsTheWallClockSince2001) {
    // 978307200 is the number of seconds from the Unix epoch to 1 January 2001 UTC.
    const double expected = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - 978307200.0;
    const double actual = SystemClock::shared().now().secondsSinceReferenceDate();
    EXPECT_LT(std::abs(actual - expected), 5.0);
    EXPECT_EQ(&SystemClock::shared(), &SystemClock::shared());
}

TEST(ClockTest, ManualSchedulerIsItsOwnClock) {
    ManualScheduler scheduler(Date(1000.0));
    const Scheduler& asScheduler = scheduler;
    EXPECT_EQ(asScheduler.now(), Date(1000.0));
    EXPECT_EQ(&asScheduler.clock(), static_cast<const Clock*>(&scheduler));
    scheduler.advance(2.5);
    // 1000 + 2.5, read through the clock interface.
    EXPECT_EQ(asScheduler.clock().now(), Date(1002.5));
}
