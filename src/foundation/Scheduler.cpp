#include "foundation/Scheduler.h"

#include "foundation/Log.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>
#include <coroutine>
#include <ctime>
#include <exception>
#include <set>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace zelko {

namespace {

bool isMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// Runs `work` on the main thread: now when already there, else queued to the application.
void onMainThread(std::function<void()> work) {
    if (isMainThread())
        work();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

// What a sleeping coroutine and the work that wakes it share. Touched on the main thread only.
struct SleepState {
    Scheduler* scheduler = nullptr;
    std::weak_ptr<void> schedulerLifetime;
    std::coroutine_handle<> handle;
    bool frameAlive = true;
    bool settled = false;
    bool result = false;
    // The work that will resume the coroutine: the timer, or the wake-up after a cancel.
    TimerId pending = 0;
    CancellationToken token;
    quint64 cancelHandle = 0;
};

void wakeCancelled(const std::shared_ptr<SleepState>& state) {
    if (state->settled || !state->frameAlive)
        return;
    state->settled = true;
    state->result = false;
    const auto alive = state->schedulerLifetime.lock();
    if (!alive)
        return;
    // Resume on a later turn, never inside `cancel`: the canceller may be in the middle of
    // tearing down what the sleeper would touch next.
    state->scheduler->cancel(state->pending);
    state->pending = state->scheduler->post([state] {
        state->pending = 0;
        if (state->frameAlive)
            state->handle.resume();
    });
}

// Lives as long as the awaiter in the sleeping frame (the compiler may copy the awaiter, so
// copies share it). When it goes while the sleep still waits, the frame was destroyed: then
// nothing may resume it any more.
struct SleepFrameGuard {
    std::shared_ptr<SleepState> state = std::make_shared<SleepState>();

    ~SleepFrameGuard() {
        state->frameAlive = false;
        if (!state->settled)
            state->token.removeCallback(state->cancelHandle);
        if (state->pending != 0) {
            if (const auto alive = state->schedulerLifetime.lock())
                state->scheduler->cancel(state->pending);
            state->pending = 0;
        }
    }
};

class SleepAwaiter {
public:
    SleepAwaiter(Scheduler& scheduler, std::weak_ptr<void> lifetime, double seconds, CancellationToken token)
        : m_guard(std::make_shared<SleepFrameGuard>()), m_seconds(seconds) {
        SleepState& state = *m_guard->state;
        state.scheduler = &scheduler;
        state.schedulerLifetime = std::move(lifetime);
        state.token = std::move(token);
    }

    bool await_ready() const { return m_guard->state->token.isCancelled(); }

    void await_suspend(std::coroutine_handle<> handle) {
        const std::shared_ptr<SleepState>& state = m_guard->state;
        state->handle = handle;
        state->pending = state->scheduler->schedule(m_seconds, [state] {
            state->pending = 0;
            if (state->settled || !state->frameAlive)
                return;
            state->settled = true;
            state->result = true;
            state->token.removeCallback(state->cancelHandle);
            state->handle.resume();
        });
        // Runs at once when the token was cancelled since await_ready.
        state->cancelHandle =
            state->token.onCancel([state] { onMainThread([state] { wakeCancelled(state); }); });
    }

    bool await_resume() const { return m_guard->state->result; }

private:
    std::shared_ptr<SleepFrameGuard> m_guard;
    double m_seconds;
};

// Seconds on CLOCK_BOOTTIME: monotonic, and it keeps counting while the machine is suspended.
double bootSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

class TimerHost final : public QObject {
public:
    std::function<void(int)> onTimer;

protected:
    void timerEvent(QTimerEvent* event) override { onTimer(event->timerId()); }
};

QCoro::Task<> runToCompletion(std::function<QCoro::Task<>()> makeTask) {
    try {
        co_await makeTask();
    } catch (const std::exception& error) {
        // The type only: a message may quote what the user copied.
        qCWarning(lcFoundation) << "A task started later failed with" << typeid(error).name();
    } catch (...) {
        qCWarning(lcFoundation) << "A task started later failed with an unknown error";
    }
}

} // namespace

QCoro::Task<bool> Scheduler::sleep(double seconds, CancellationToken token) {
    co_return co_await SleepAwaiter(*this, m_lifetime, seconds, std::move(token));
}

// MARK: QtScheduler

struct QtScheduler::Impl {
    struct Entry {
        std::function<void()> work;
        double deadline = 0; // boot seconds
        int qtTimer = 0;     // 0 for posted work
    };

    TimerHost host;
    TimerId nextId = 1;
    std::unordered_map<TimerId, Entry> entries;
    std::unordered_map<int, TimerId> idsByQtTimer;

    void arm(TimerId id, Entry& entry, int milliseconds) {
        entry.qtTimer = host.startTimer(milliseconds, Qt::PreciseTimer);
        idsByQtTimer.emplace(entry.qtTimer, id);
    }

    void timerFired(int qtTimer) {
        host.killTimer(qtTimer);
        const auto idIt = idsByQtTimer.find(qtTimer);
        if (idIt == idsByQtTimer.end())
            return;
        const TimerId id = idIt->second;
        idsByQtTimer.erase(idIt);
        const auto it = entries.find(id);
        if (it == entries.end())
            return;
        it->second.qtTimer = 0;
        const int step = timerStepMilliseconds(it->second.deadline - bootSeconds());
        if (step > 0) {
            arm(id, it->second, step);
            return;
        }
        run(it);
    }

    void postedFired(TimerId id) {
        const auto it = entries.find(id);
        if (it != entries.end())
            run(it);
    }

    // Removes the entry before running it, so that the work may cancel it, schedule more or
    // cancel anything else.
    void run(std::unordered_map<TimerId, Entry>::iterator it) {
        std::function<void()> work = std::move(it->second.work);
        entries.erase(it);
        work();
    }
};

QtScheduler::QtScheduler(const Clock& clock) : m_clock(clock), m_impl(std::make_unique<Impl>()) {
    m_impl->host.onTimer = [impl = m_impl.get()](int qtTimer) { impl->timerFired(qtTimer); };
}

QtScheduler::~QtScheduler() {
    endLifetime();
}

int QtScheduler::timerStepMilliseconds(double remainingSeconds) {
    if (!(remainingSeconds > 0))
        return 0;
    const double milliseconds = std::ceil(remainingSeconds * 1000.0);
    if (!(milliseconds < double(maxTimerStepMilliseconds)))
        return maxTimerStepMilliseconds;
    return std::max(1, int(milliseconds));
}

TimerId QtScheduler::schedule(double delaySeconds, std::function<void()> work) {
    if (!(delaySeconds > 0))
        return post(std::move(work));
    assertMainThread();
    const TimerId id = m_impl->nextId++;
    auto& entry = m_impl->entries[id];
    entry.work = std::move(work);
    entry.deadline = bootSeconds() + delaySeconds;
    m_impl->arm(id, entry, timerStepMilliseconds(delaySeconds));
    return id;
}

TimerId QtScheduler::post(std::function<void()> work) {
    assertMainThread();
    const TimerId id = m_impl->nextId++;
    m_impl->entries[id].work = std::move(work);
    // Queued calls keep their order; they are dropped with the host when the scheduler goes.
    QMetaObject::invokeMethod(
        &m_impl->host, [impl = m_impl.get(), id] { impl->postedFired(id); }, Qt::QueuedConnection);
    return id;
}

void QtScheduler::cancel(TimerId id) {
    assertMainThread();
    const auto it = m_impl->entries.find(id);
    if (it == m_impl->entries.end())
        return;
    if (it->second.qtTimer != 0) {
        m_impl->host.killTimer(it->second.qtTimer);
        m_impl->idsByQtTimer.erase(it->second.qtTimer);
    }
    m_impl->entries.erase(it);
}

// MARK: ManualScheduler

struct ManualScheduler::Impl {
    TimerId nextId = 1;
    // Due time, then id: ids grow in scheduling order, which breaks ties.
    std::set<std::pair<Date, TimerId>> queue;
    std::unordered_map<TimerId, std::pair<Date, std::function<void()>>> entries;
};

ManualScheduler::ManualScheduler(Date start) : m_now(start), m_impl(std::make_unique<Impl>()) {}

ManualScheduler::~ManualScheduler() {
    endLifetime();
}

TimerId ManualScheduler::schedule(double delaySeconds, std::function<void()> work) {
    const Date due = delaySeconds > 0 ? m_now + delaySeconds : m_now;
    const TimerId id = m_impl->nextId++;
    m_impl->queue.emplace(due, id);
    m_impl->entries.emplace(id, std::make_pair(due, std::move(work)));
    return id;
}

TimerId ManualScheduler::post(std::function<void()> work) {
    return schedule(0, std::move(work));
}

void ManualScheduler::cancel(TimerId id) {
    const auto it = m_impl->entries.find(id);
    if (it == m_impl->entries.end())
        return;
    m_impl->queue.erase({it->second.first, id});
    m_impl->entries.erase(it);
}

bool ManualScheduler::runNext(Date limit) {
    if (m_impl->queue.empty())
        return false;
    const auto [due, id] = *m_impl->queue.begin();
    if (due > limit)
        return false;
    m_impl->queue.erase(m_impl->queue.begin());
    const auto it = m_impl->entries.find(id);
    std::function<void()> work = std::move(it->second.second);
    m_impl->entries.erase(it);
    if (due > m_now)
        m_now = due;
    work();
    return true;
}

void ManualScheduler::advance(double seconds) {
    const Date end = m_now + (seconds > 0 ? seconds : 0.0);
    while (runNext(end)) {
    }
    if (end > m_now)
        m_now = end;
}

void ManualScheduler::runPending() {
    while (runNext(m_now)) {
    }
}

size_t ManualScheduler::pendingCount() const {
    return m_impl->entries.size();
}

// MARK: Free functions

void startLater(Scheduler& scheduler, std::function<QCoro::Task<>()> makeTask) {
    if (!makeTask)
        return;
    scheduler.post([makeTask = std::move(makeTask)]() mutable { runToCompletion(std::move(makeTask)); });
}

void assertMainThread() {
    [[maybe_unused]] const QCoreApplication* app = QCoreApplication::instance();
    Q_ASSERT_X(!app || QThread::currentThread() == app->thread(), "assertMainThread",
               "called off the main thread");
}

} // namespace zelko
