#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace zelko {

// One background thread that runs work in the order it was queued. `drain` waits until all
// work queued so far has run; destruction drains first, so nothing queued is dropped.
class SerialWorkQueue {
public:
    explicit SerialWorkQueue(QString label);
    ~SerialWorkQueue();
    SerialWorkQueue(const SerialWorkQueue&) = delete;
    SerialWorkQueue& operator=(const SerialWorkQueue&) = delete;

    const QString& label() const { return m_label; }
    void enqueue(std::function<void()> work);
    void drain();

private:
    void run();

    QString m_label;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace zelko
