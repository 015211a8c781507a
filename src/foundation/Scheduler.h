#pragma once

#include "foundation/CancellationToken.h"
#include "foundation/Clock.h"

#include <QCoroTask>
#include <functional>

namespace zelko {

using TimerId = quint64;

// Runs work on the main thread later. Every delay in the program's logic goes through here,
// so that tests run on a manual clock.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual const Clock& clock() const = 0;
    Date now() const { return clock().now(); }

    // Runs `work` once after `delaySeconds` (negative and zero delays run on a later turn).
    virtual TimerId schedule(double delaySeconds, std::function<void()> work) = 0;
    // Runs `work` on the next turn of the event loop, never inline.
    virtual TimerId post(std::function<void()> work) = 0;
    // Cancelling an unknown or finished id does nothing.
    virtual void cancel(TimerId id) = 0;

    // Waits `seconds`; true when the time passed, false when `token` was cancelled first.
    QCoro::Task<bool> sleep(double seconds, CancellationToken token = {});
};

// Qt timers (precise); waits longer than a day are re-armed in steps.
class QtScheduler final : public Scheduler {
public:
    explicit QtScheduler(const Clock& clock = SystemClock::shared());
    ~QtScheduler() override;
    const Clock& clock() const override { return m_clock; }
    TimerId schedule(double delaySeconds, std::function<void()> work) override;
    TimerId post(std::function<void()> work) override;
    void cancel(TimerId id) override;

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
    // including work scheduled while advancing. Ends at start + seconds.
    void advance(double seconds);
    // Runs work that is due now (posted work included), repeatedly until none is left.
    void runPending();
    size_t pendingCount() const;

private:
    struct Impl;
    Date m_now;
    std::unique_ptr<Impl> m_impl;
};

// Starts a coroutine on the next turn of the scheduler, never inline.
void startLater(Scheduler& scheduler, std::function<QCoro::Task<>()> makeTask);

// Aborts in debug builds when called off the main (GUI) thread.
void assertMainThread();

} // namespace zelko
