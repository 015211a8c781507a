#pragma once

#include <QObject>
#include <QThreadPool>
#include <functional>
#include <memory>

namespace zelko {

// Runs work off the main thread and hands its end back to the main thread. The file capture
// uses it so that file reading, hashing and copying never block the main thread.
class BackgroundRunner {
public:
    virtual ~BackgroundRunner() = default;
    // Runs `work` on a worker thread, then `done` on the main thread. `work` must touch no
    // main-thread state.
    virtual void run(std::function<void()> work, std::function<void()> done) = 0;
};

// A private thread pool. Destruction waits for running work; ends not yet delivered are dropped.
class ThreadPoolBackgroundRunner final : public BackgroundRunner {
public:
    ThreadPoolBackgroundRunner();
    ~ThreadPoolBackgroundRunner() override;
    void run(std::function<void()> work, std::function<void()> done) override;

private:
    QThreadPool m_pool;
    std::unique_ptr<QObject> m_mainThreadContext;
};

} // namespace zelko
