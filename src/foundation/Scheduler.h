#pragma once

#include "foundation/CancellationToken.h"
#include "foundation/Clock.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace zelko {

// 0 is never a valid id.
using TimerId = quint64;

// Runs work on the main thread later. Every delay in the program's logic goes through here,
// so that tests run on a manual clock. Call it on the main thread only.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    virtual ~Scheduler() = default;

    virtual const Clock& clock() const = 0;
    Date now() const { return clock().now(); }

    // Runs `work` once after `delaySeconds` (negative, zero and NaN delays run on a later turn).
    virtual TimerId schedule(double delaySeconds, std::function<void()> work) = 0;
    // Runs `work` on the next turn of the event loop, never inline.
    virtual TimerId post(std::function<void()> work) = 0;
    // Cancelling an unknown, running or finished id does nothing.
    virtual void cancel(TimerId id) = 0;

    // Waits `seconds`; true when the time passed, false when `token` was cancelled first.
    // A cancel removes the timer and resumes the sleeper on the next turn (at once when the
    // token is already cancelled). If the scheduler is destroyed first, the sleeper is never
    // resumed.
    QCoro::Task<bool> sleep(double seconds, CancellationToken token = {});

protected:
    // Derived destructors call this first, so that sleepers stop touching the scheduler.
    void endLifetime() { m_lifetime.reset(); }

private:
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

// Qt timers (precise) on the main thread. Waits are measured on the boot-time clock, so a
// change of the wall clock never makes them fire early; long ones are re-armed in steps.
class QtScheduler final : public Scheduler {
public:
    explicit QtScheduler(const Clock& clock = SystemClock::shared());
    ~QtScheduler() override;
    const Clock& clock() const override { return m_clock; }
    TimerId schedule(double delaySeconds, std::function<void()> work) override;
    TimerId post(std::function<void()> work) override;
    void cancel(TimerId id) override;

    // The longest single timer: a day, well inside Qt's int milliseconds.
    static constexpr int maxTimerStepMilliseconds = 24 * 60 * 60 * 1000;
    // The interval to arm with `remainingSeconds` left: 0 when due (or NaN), otherwise at least
    // 1 ms (so it never fires early or spins) and at most one step.
    static int timerStepMilliseconds(double remainingSeconds);

private:
    struct Impl;
    const Clock& m_clock;
    std::unique_ptr<Impl> m_impl;
};

// A manual clock and scheduler for tests: nothing runs until `advance` or `runPending`.
class ManualScheduler final : public Scheduler, public Clock {
public:
    explicit ManualScheduler(Date start = Date(800000000.0));
    ~ManualScheduler() override;
    const Clock& clock() const override { return *this; }
    Date now() const override { return m_now; }
    TimerId schedule(double delaySeconds, std::function<void()> work) override;
    TimerId post(std::function<void()> work) override;
    void cancel(TimerId id) override;

    // Moves time forward, running due work in time order (then in order of scheduling),
    // including work scheduled while advancing. Ends at start + seconds; time never goes back
    // (negative and NaN count as 0).
    void advance(double seconds);
    // Runs work that is due now (posted work included), repeatedly until none is left.
    void runPending();
    size_t pendingCount() const;

private:
    bool runNext(Date limit);

    struct Impl;
    Date m_now;
    std::unique_ptr<Impl> m_impl;
};

// Starts a coroutine on the next turn of the scheduler, never inline. `makeTask` (and what it
// captures) is kept alive until the task finishes; an exception that escapes it is logged.
void startLater(Scheduler& scheduler, std::function<QCoro::Task<>()> makeTask);

// Aborts in debug builds when called off the main (GUI) thread.
void assertMainThread();

} // namespace zelko
