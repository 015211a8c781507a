/*
 * Runs queued jobs one at a time on a worker thread: enqueue adds to a deque under the mutex and
 * wakes run, which signals m_idle once the deque is empty and the last job has returned.
 */
#include "history/SerialWorkQueue.h"

#include <pthread.h>

namespace zelko {

SerialWorkQueue::SerialWorkQueue(QString label) : m_label(std::move(label)) {
    m_thread = std::thread([this] { run(); });
}

SerialWorkQueue::~SerialWorkQueue() {
    drain();
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void SerialWorkQueue::enqueue(std::function<void()> work) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(work));
    }
    m_wake.notify_one();
}

void SerialWorkQueue::drain() {
    std::unique_lock lock(m_mutex);
    // Checks m_busy too, because a running job has already left the deque.
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void SerialWorkQueue::run() {
    // Thread names are limited to 15 bytes.
    pthread_setname_np(pthread_self(), m_label.right(15).toUtf8().constData());
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty())
            return;
        std::function<void()> work = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        // Unlocked while the job runs, so other threads and the job itself can enqueue.
        lock.unlock();
        work();
        lock.lock();
        m_busy = false;
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}

} // namespace zelko
