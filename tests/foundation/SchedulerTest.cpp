/*
 * Tests ManualScheduler, whose clock stands still until a test advances it, so hours or days of
 * timers run at once and in a fixed order. Work is recorded with the time at which it ran, which
 * lets one comparison check both order and timing. The sleep tests start a coroutine, move the
 * clock or cancel its token, and read the outcome from a shared result. The remaining tests cover
 * startLater, which keeps a coroutine's closure alive until it finishes, and the main thread
 * assertion.
 */
#include "foundation/Scheduler.h"

#include <QCoreApplication>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace zelko;

namespace {

constexpr double day = 24 * 60 * 60;
const Date start(800000000.0);

struct Ran {
    QString label;
    double at; // seconds after start
    bool operator==(const Ran&) const = default;
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as Ran; failures
// then print as "a1@1" and not as raw bytes.
void PrintTo(const Ran& ran, std::ostream* out) {
    *out << ran.label.toStdString() << "@" << ran.at;
}

class ManualSchedulerTest : public ::testing::Test {
protected:
    ManualScheduler scheduler{start};
    std::vector<Ran> runs;

    std::function<void()> record(const QString& label) {
        // The clock is read when the work runs and not when it is recorded, so the entry shows the
        // actual time of running.
        return [this, label] { runs.push_back({label, scheduler.now() - start}); };
    }
};

// Coroutine parameters live in the frame; a capturing lambda coroutine would dangle.
QCoro::Task<> sleepInto(Scheduler& scheduler, double seconds, CancellationToken token,
                        std::shared_ptr<std::optional<bool>> result) {
    *result = co_await scheduler.sleep(seconds, token);
}

} // namespace

TEST_F(ManualSchedulerTest, NothingRunsUntilTimeIsAdvanced) {
    scheduler.post(record("posted"));
    scheduler.schedule(0, record("zero"));
    scheduler.schedule(1, record("later"));
    EXPECT_TRUE(runs.empty());
    // Posted work counts as pending too, just like timers.
    EXPECT_EQ(scheduler.pendingCount(), 3u);

    scheduler.runPending();
    EXPECT_EQ(runs, (std::vector<Ran>{{"posted", 0}, {"zero", 0}}));
    scheduler.advance(0.5);
    EXPECT_EQ(runs.size(), 2u);
    // Two halves add up to exactly 1, and work due at the very end of an advance is run.
    scheduler.advance(0.5);
    EXPECT_EQ(runs.back(), (Ran{"later", 1}));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(ManualSchedulerTest, RunsDueWorkInTimeOrderWithTiesInSchedulingOrder) {
    // Listed out of time order on purpose. Negative and NaN delays count as zero and gain no
    // priority: "negative" comes before "zero" only because it was scheduled first. "beyond" is
    // due at 6, after the advance to 5, and stays pending.
    const struct {
        double delay;
        const char* label;
    } cases[] = {
        {3, "c"},  {1, "a1"},    {2, "b"}, {1, "a2"}, {-1, "negative"}, {0, "zero"}, {std::nan(""), "nan"},
        {1, "a3"}, {6, "beyond"}};
    for (const auto& item : cases)
        scheduler.schedule(item.delay, record(item.label));

    scheduler.advance(5);
    EXPECT_EQ(
        runs,
        (std::vector<Ran>{
            {"negative", 0}, {"zero", 0}, {"nan", 0}, {"a1", 1}, {"a2", 1}, {"a3", 1}, {"b", 2}, {"c", 3}}));
    EXPECT_EQ(scheduler.pendingCount(), 1u);
}

TEST_F(ManualSchedulerTest, AdvanceEndsAtStartPlusSecondsAndNeverGoesBack) {
    scheduler.schedule(3, record("work"));
    scheduler.advance(10);
    // The clock goes on to the full 10 seconds although the last work was due at 3.
    EXPECT_EQ(scheduler.now(), start + 10);
    // NaN must be covered too, since adding it to the clock would make every later time NaN.
    for (double seconds : {-5.0, 0.0, std::nan("")}) {
        scheduler.advance(seconds);
        EXPECT_EQ(scheduler.now(), start + 10) << seconds;
    }
    scheduler.advance(0.25);
    EXPECT_EQ(scheduler.now(), start + 10.25);
}

TEST_F(ManualSchedulerTest, WorkScheduledWhileAdvancingRunsWhenDueWithinTheWindow) {
    // Delays given inside running work count from that work's own time, 1: "inside" is due at 1 +
    // 2 = 3 and "outside" at 1 + 10 = 11. Counting from the end of the advance would put "inside"
    // at 7, past the window.
    scheduler.schedule(1, [this] {
        record("first")();
        scheduler.post(record("posted"));
        scheduler.schedule(2, record("inside"));
        scheduler.schedule(10, record("outside"));
    });
    scheduler.schedule(2, record("second"));

    scheduler.advance(5);
    EXPECT_EQ(runs, (std::vector<Ran>{{"first", 1}, {"posted", 1}, {"second", 2}, {"inside", 3}}));
    EXPECT_EQ(scheduler.now(), start + 5);
    EXPECT_EQ(scheduler.pendingCount(), 1u);
    // From 5 to exactly 11, the moment "outside" is due.
    scheduler.advance(6);
    EXPECT_EQ(runs.back(), (Ran{"outside", 11}));
}

TEST_F(ManualSchedulerTest, CancelRemovesWorkAndIgnoresUnknownRunningOrFinishedIds) {
    const TimerId cancelled = scheduler.schedule(1, record("cancelled"));
    const TimerId finished = scheduler.schedule(1, record("finished"));
    TimerId sibling = 0;
    TimerId self = 0;
    // Both ids are captured by reference and filled in before the clock moves, so the closure sees
    // the final values.
    self = scheduler.schedule(2, [&] {
        scheduler.cancel(self);    // running: no effect
        scheduler.cancel(sibling); // due at the same time, not run yet
        record("self")();
    });
    // Must be scheduled after the work above: ties run in scheduling order, so only then is this
    // still waiting when it is cancelled.
    sibling = scheduler.schedule(2, record("sibling"));
    scheduler.schedule(3, record("last"));

    scheduler.cancel(cancelled);
    scheduler.cancel(0);
    scheduler.cancel(9999);
    scheduler.advance(1);
    // One id has already run and the next was cancelled before; neither call may disturb the work
    // still waiting.
    scheduler.cancel(finished);
    scheduler.cancel(cancelled);
    scheduler.advance(5);
    EXPECT_EQ(runs, (std::vector<Ran>{{"finished", 1}, {"self", 2}, {"last", 3}}));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(ManualSchedulerTest, ThirtyDaysAdvanceInOneCall) {
    // Work that re-arms itself every 3 hours, and a single far-off timer.
    std::function<void()> tick = [&] {
        record("tick")();
        // The closure refers to the variable that holds it, so that variable must outlive every
        // advance that can run a tick.
        scheduler.schedule(3 * 60 * 60, tick);
    };
    scheduler.schedule(3 * 60 * 60, tick);
    scheduler.schedule(30 * day, record("due"));
    scheduler.schedule(30 * day + 1, record("after"));

    scheduler.advance(30 * day);
    EXPECT_EQ(scheduler.now(), start + 30 * day);
    // Eight ticks a day for 30 days make 240, plus "due". "after" falls one second past the end
    // and is left out.
    EXPECT_EQ(runs.size(), 30u * 8u + 1u);
    // "due" was scheduled before the tick that falls on the same instant, so it runs first.
    EXPECT_EQ(runs[runs.size() - 2], (Ran{"due", 30 * day}));
    EXPECT_EQ(runs.back(), (Ran{"tick", 30 * day}));
}

TEST_F(ManualSchedulerTest, RunPendingRunsOnlyWhatIsDueNow) {
    // Work posted by running work is due now as well, so the same runPending call runs it, while a
    // delay of even a millisecond waits for the clock to move.
    scheduler.post([this] {
        record("posted")();
        scheduler.post(record("chained"));
        scheduler.schedule(0.001, record("future"));
    });
    scheduler.runPending();
    EXPECT_EQ(runs, (std::vector<Ran>{{"posted", 0}, {"chained", 0}}));
    EXPECT_EQ(scheduler.now(), start);
    EXPECT_EQ(scheduler.pendingCount(), 1u);
}

// MARK: sleep

TEST_F(ManualSchedulerTest, SleepResumesTrueWhenTheTimePassed) {
    // The outer optional tells whether the coroutine has resumed, the bool inside whether it slept
    // to the end. It is shared so that the coroutine can still write to it whatever happens to the
    // test's own variables.
    auto result = std::make_shared<std::optional<bool>>();
    // A QCoro task starts running when it is called, so the sleep is already registered before the
    // clock moves.
    auto task = sleepInto(scheduler, 5, {}, result);
    scheduler.advance(4.999);
    EXPECT_FALSE(result->has_value());
    scheduler.advance(0.001);
    EXPECT_EQ(*result, std::optional<bool>(true));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(ManualSchedulerTest, SleepOfZeroOrLessResumesOnALaterTurn) {
    for (double seconds : {0.0, -3.0}) {
        auto result = std::make_shared<std::optional<bool>>();
        auto task = sleepInto(scheduler, seconds, {}, result);
        // Even with no time to wait, the coroutine must not carry on inside the call that started
        // it.
        EXPECT_FALSE(result->has_value()) << seconds;
        scheduler.runPending();
        EXPECT_EQ(*result, std::optional<bool>(true)) << seconds;
    }
}

TEST_F(ManualSchedulerTest, CancelledSleepRemovesTheTimerAndResumesFalseOnTheNextTurn) {
    CancellationToken token;
    auto result = std::make_shared<std::optional<bool>>();
    auto task = sleepInto(scheduler, 60, token, result);
    scheduler.advance(10);

    token.cancel();
    // Never resumed inside `cancel`.
    EXPECT_FALSE(result->has_value());
    // Delivers the cancellation without moving the clock, so the time checked below is still start
    // + 10.
    scheduler.runPending();
    EXPECT_EQ(*result, std::optional<bool>(false));
    EXPECT_EQ(scheduler.now(), start + 10);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    // Goes past the original deadline of 60 seconds: the removed timer must not resume the
    // coroutine a second time.
    scheduler.advance(100);
    EXPECT_EQ(*result, std::optional<bool>(false));
}

TEST_F(ManualSchedulerTest, SleepWithACancelledTokenReturnsFalseAtOnce) {
    CancellationToken token;
    token.cancel();
    auto result = std::make_shared<std::optional<bool>>();
    auto task = sleepInto(scheduler, 60, token, result);
    // No turn of the scheduler is needed here, unlike a cancel that arrives during the sleep, and
    // no timer is left behind.
    EXPECT_EQ(*result, std::optional<bool>(false));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(ManualSchedulerTest, CancelAfterTheSleepFinishedChangesNothing) {
    CancellationToken token;
    auto result = std::make_shared<std::optional<bool>>();
    auto task = sleepInto(scheduler, 1, token, result);
    scheduler.advance(1);
    // The result is already true, and a late cancel must neither overwrite it nor leave new work
    // queued.
    token.cancel();
    scheduler.runPending();
    EXPECT_EQ(*result, std::optional<bool>(true));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(ManualSchedulerTest, CancelWhileTheTimerIsDueInTheSameAdvance) {
    // Work due before the sleeper cancels it: the sleeper sees false, never true.
    CancellationToken token;
    // Scheduled before the sleep starts, so at second 5 the tie goes to the cancel. In the
    // opposite order the sleep would end first.
    scheduler.schedule(5, [token] { token.cancel(); });
    auto result = std::make_shared<std::optional<bool>>();
    auto task = sleepInto(scheduler, 5, token, result);
    scheduler.advance(5);
    EXPECT_EQ(*result, std::optional<bool>(false));
}

TEST_F(ManualSchedulerTest, CancelFromAnotherThreadResumesOnTheMainThread) {
    CancellationToken token;
    auto result = std::make_shared<std::optional<bool>>();
    auto task = sleepInto(scheduler, 60, token, result);
    // Joining first means that cancel has fully returned, so the empty result below shows that the
    // other thread did not resume the coroutine.
    std::thread([token] { token.cancel(); }).join();
    EXPECT_FALSE(result->has_value());
    // The cancel hops to the main thread's event loop, then to the scheduler.
    QCoreApplication::processEvents();
    // The event loop has only handed the wake-up to the scheduler; this call resumes the
    // coroutine.
    scheduler.runPending();
    EXPECT_EQ(*result, std::optional<bool>(false));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(ManualSchedulerTest, SleepOutlivesItsTaskObject) {
    CancellationToken token;
    auto finished = std::make_shared<std::optional<bool>>();
    auto cancelled = std::make_shared<std::optional<bool>>();
    // The Task objects are dropped at once; the sleeping coroutines must still be safe to wake.
    sleepInto(scheduler, 2, {}, finished);
    // This task object, too, is destroyed at the end of its statement, while its coroutine is
    // still suspended.
    sleepInto(scheduler, 2, token, cancelled);
    token.cancel();
    // Covers both outcomes in one go: the cancelled sleep wakes at the start, the other after its
    // 2 seconds.
    scheduler.advance(3);
    EXPECT_EQ(*finished, std::optional<bool>(true));
    EXPECT_EQ(*cancelled, std::optional<bool>(false));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(SchedulerSleepTest, CancelAfterTheSchedulerIsGoneIsSafe) {
    CancellationToken token;
    auto result = std::make_shared<std::optional<bool>>();
    // Held by pointer so that it can be destroyed while the coroutine is still suspended in its
    // sleep.
    auto scheduler = std::make_unique<ManualScheduler>();
    auto task = sleepInto(*scheduler, 60, token, result);
    scheduler.reset();
    // The token outlives the scheduler, so cancelling must not reach into the destroyed object.
    token.cancel();
    // With no scheduler left to wake it, the coroutine stays suspended and reports neither true
    // nor false.
    EXPECT_FALSE(result->has_value());
}

// MARK: startLater

namespace {

struct Probe {
    std::vector<QString> steps;
};

} // namespace

TEST_F(ManualSchedulerTest, StartLaterStartsOnTheNextTurnAndKeepsTheTaskAlive) {
    auto probe = std::make_shared<Probe>();
    // A weak pointer watches the closure's lifetime without extending it.
    std::weak_ptr<Probe> watcher = probe;
    startLater(scheduler, [probe, this]() -> QCoro::Task<> {
        // Reads the closure's captures after a suspension: the closure must still live.
        probe->steps.push_back("started");
        const bool slept = co_await scheduler.sleep(5);
        probe->steps.push_back(slept ? "slept" : "cancelled");
    });
    // From here the closure holds the only reference, so the probe expires as soon as startLater
    // lets the closure go.
    probe.reset();
    ASSERT_FALSE(watcher.expired());
    EXPECT_TRUE(watcher.lock()->steps.empty());

    // Runs the coroutine up to its sleep; the closure must survive this suspension, because
    // captures live in the closure object and not in the coroutine frame.
    scheduler.runPending();
    EXPECT_EQ(watcher.lock()->steps, (std::vector<QString>{"started"}));
    scheduler.advance(5);
    // Finished: the closure and what it captured are released.
    EXPECT_TRUE(watcher.expired());
}

TEST_F(ManualSchedulerTest, StartLaterSurvivesAFailingTask) {
    int reached = 0;
    // Throws only after being resumed by a timer, whereas the next task throws in its first step.
    // Neither exception may escape from advance or stop other work.
    startLater(scheduler, [this, &reached]() -> QCoro::Task<> {
        co_await scheduler.sleep(1);
        ++reached;
        throw std::runtime_error("after a suspension");
    });
    startLater(scheduler, []() -> QCoro::Task<> { throw std::runtime_error("at once"); });
    // An empty function must be accepted and leave nothing pending.
    startLater(scheduler, {});
    // One call is enough: the task starts at 0, its sleep ends at 1, and that is still inside the
    // window.
    scheduler.advance(1);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

// MARK: assertMainThread

#ifndef QT_NO_DEBUG
TEST(AssertMainThreadDeathTest, AbortsOffTheMainThread) {
    assertMainThread();
    // This style runs the test program afresh for the death test instead of continuing from a bare
    // fork, which matters when threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The abort happens in a child process, so the test run goes on; its error output must contain
    // "main thread", so a crash for another reason does not pass.
    EXPECT_DEATH(std::thread([] { assertMainThread(); }).join(), "main thread");
}
#endif
