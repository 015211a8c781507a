/*
 * Runs posted jobs on a private thread by queueing them to `m_context`, an object living there.
 */
#include "platform/CloudWorker.h"

namespace zelko {

CloudWorker::CloudWorker() {
    m_thread.setObjectName(QStringLiteral("zelko-cloud-worker"));
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.start();
}

CloudWorker::~CloudWorker() {
    m_thread.quit();
    // Destroying a `QThread` that is still running aborts the program.
    m_thread.wait();
}

void CloudWorker::post(std::function<void()> job) {
    QMetaObject::invokeMethod(m_context, std::move(job), Qt::QueuedConnection);
}

} // namespace zelko
