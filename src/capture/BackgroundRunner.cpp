/*
 * Work runs on at most four pool threads at a time. Its end is posted as a queued call to a
 * QObject created with the runner, so it arrives on the thread that constructed the runner, even
 * when the work is empty.
 */
#include "capture/BackgroundRunner.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace zelko {

ThreadPoolBackgroundRunner::ThreadPoolBackgroundRunner() : m_mainThreadContext(std::make_unique<QObject>()) {
    m_pool.setMaxThreadCount(4);
}

ThreadPoolBackgroundRunner::~ThreadPoolBackgroundRunner() {
    // Workers hold a raw pointer to the context, so they must finish before it is deleted.
    m_pool.waitForDone();
    // Deleting the context drops the ends that were posted but not yet delivered.
    m_mainThreadContext.reset();
}

void ThreadPoolBackgroundRunner::run(std::function<void()> work, std::function<void()> done) {
    QObject* context = m_mainThreadContext.get();
    m_pool.start([work = std::move(work), done = std::move(done), context]() mutable {
        if (work)
            work();
        QMetaObject::invokeMethod(
            context,
            [done = std::move(done)] {
                if (done)
                    done();
            },
            Qt::QueuedConnection);
    });
}

} // namespace zelko
