/*
 * Runs QtScheduler on a real Qt event loop and tests its timer step calculation separately as
 * plain arithmetic. Fixture tests queue labelled work, turn the loop with drain or QCoro::waitFor,
 * then compare the labels in the order they ran.
 */
#include "foundation/Scheduler.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace zelko;

namespace {

constexpr double day = 24 * 60 * 60;

class QtSchedulerTest : public ::testing::Test {
protected:
    QtScheduler scheduler;
    std::vector<QString> runs;

    // The label is copied into the closure, but the list is reached through the fixture, so the
    // work must run while the test object lives.
    std::function<void()> record(const QString& label) {
        return [this, label] { runs.push_back(label); };
    }

    // Runs the event loop until work posted now has run (posted work keeps its order).
    void drain() {
        QEventLoop loop;
        // This relies on post never running work inline: a quit before exec starts would have no
        // effect, and the loop would not end.
        scheduler.post([&loop] { loop.quit(); });
        loop.exec();
    }
};

QCoro::Task<bool> sleepThenReport(Scheduler& scheduler, double seconds, CancellationToken token) {
    co_return co_await scheduler.sleep(seconds, token);
}

} // namespace

TEST_F(QtSchedulerTest, PostNeverRunsInlineAndKeepsOrder) {
    scheduler.post(record("a"));
    scheduler.schedule(0, record("zero"));
    scheduler.schedule(-1, record("negative"));
    scheduler.post([this] {
        record("b")();
        scheduler.post(record("posted from work"));
        // The work posted one line earlier has not run, so the list holds a, zero, negative and b.
        EXPECT_EQ(runs.size(), 4u);
    });
    EXPECT_TRUE(runs.empty());
    drain();
    // The first drain queued its quit before "posted from work" was added, so that item needs a
    // second turn.
    drain();
    EXPECT_EQ(runs, (std::vector<QString>{"a", "zero", "negative", "b", "posted from work"}));
}

TEST_F(QtSchedulerTest, CancelIsSafeAtAnyPoint) {
    const TimerId posted = scheduler.post(record("cancelled post"));
    const TimerId timer = scheduler.schedule(3600, record("cancelled timer"));
    // Longer than the largest single timer step of one day.
    const TimerId far = scheduler.schedule(40 * day, record("far"));
    TimerId self = 0;
    TimerId sibling = 0;
    // Captured by reference because both ids are assigned after this closure is made; they are set
    // by the time it runs, since post does not run it inline.
    self = scheduler.post([&] {
        scheduler.cancel(self);
        scheduler.cancel(sibling);
        record("self")();
    });
    sibling = scheduler.post(record("sibling"));
    const TimerId finished = scheduler.post(record("finished"));

    scheduler.cancel(posted);
    scheduler.cancel(timer);
    // Neither zero nor the number below is an id this test was given; both calls must do nothing.
    scheduler.cancel(0);
    scheduler.cancel(123456);
    drain();
    scheduler.cancel(finished);
    scheduler.cancel(far);
    scheduler.cancel(far);
    drain();
    EXPECT_EQ(runs, (std::vector<QString>{"self", "finished"}));
}

TEST_F(QtSchedulerTest, ShortTimerFiresAndSleepResumes) {
    // The one place a real (few milliseconds) delay is needed: the Qt timer path itself.
    scheduler.schedule(0.002, record("timer"));
    EXPECT_TRUE(QCoro::waitFor(sleepThenReport(scheduler, 0.005, {})));
    EXPECT_EQ(runs, (std::vector<QString>{"timer"}));
}

TEST_F(QtSchedulerTest, CancelledSleepResumesFalseWithoutWaiting) {
    CancellationToken token;
    // Copies of a token share their state, so this reaches the sleeping coroutine. It runs once
    // waitFor turns the event loop, when the sleep has already begun.
    scheduler.post([token] { token.cancel(); });
    EXPECT_FALSE(QCoro::waitFor(sleepThenReport(scheduler, 3600, token)));
}

TEST(QtSchedulerStepTest, StepIsBoundedAndNeverZeroWhileTimeRemains) {
    const int maxStep = QtScheduler::maxTimerStepMilliseconds;
    const double infinity = std::numeric_limits<double>::infinity();
    // Seconds become milliseconds rounded up and capped at one day: 0.0015 s is 1.5 ms and gives
    // 2. Rounding down would turn 1e-9 into 0, which means that no time is left. NaN counts as no
    // time left.
    const struct {
        double remaining;
        int step;
    } cases[] = {
        {0, 0},
        {-1, 0},
        {-infinity, 0},
        {std::nan(""), 0},
        {1e-9, 1},
        {0.001, 1},
        {0.0015, 2},
        {1.5, 1500},
        {day - 0.001, maxStep - 1},
        {day, maxStep},
        {day + 0.5, maxStep},
        {40 * day, maxStep},
        {1e300, maxStep},
        {infinity, maxStep},
    };
    for (const auto& item : cases)
        EXPECT_EQ(QtScheduler::timerStepMilliseconds(item.remaining), item.step) << item.remaining;
    EXPECT_LT(maxStep, std::numeric_limits<int>::max());
}

TEST(QtSchedulerStepTest, FortyDaysAreCoveredInDailyStepsThatNeverEndEarly) {
    // Re-arming the way the scheduler does: each step ends no earlier than it was asked to.
    for (double total : {40 * day, 40 * day + 0.0004, 25 * day}) {
        // For 40 days and 0.0004 s, forty full steps leave 0.4 ms, which rounds up to a step of 1
        // ms. That makes 41 steps and an overshoot of 0.6 ms, within the limit checked below.
        double remaining = total;
        int steps = 0;
        double waited = 0;
        while (const int step = QtScheduler::timerStepMilliseconds(remaining)) {
            ASSERT_LE(step, QtScheduler::maxTimerStepMilliseconds);
            waited += step / 1000.0;
            // Worked out from the total each time, so rounding errors do not build up from step to
            // step.
            remaining = total - waited;
            ASSERT_LT(++steps, 100) << "re-arming does not converge";
        }
        EXPECT_GE(waited, total);
        EXPECT_LT(waited - total, 0.001);
        EXPECT_EQ(steps, int(std::ceil(total / day)));
    }
}
