#pragma once

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <QThread>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace zelko {

// Tells the waiting coroutine, on its own thread, that a worker job has ended.
class CloudWorkerReply : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void finished();
};

// One worker thread that runs jobs one at a time, in the order given; a job's task resumes on the
// thread that awaited it. Blocking database calls run here, so the main thread never waits on them.
class CloudWorker {
public:
    CloudWorker();
    ~CloudWorker();
    CloudWorker(const CloudWorker&) = delete;
    CloudWorker& operator=(const CloudWorker&) = delete;

    // Runs a job without waiting for it (teardown work, for instance).
    void post(std::function<void()> job);

    // `job` is copied before the first suspension, so a temporary may be passed.
    template <typename T> QCoro::Task<T> run(const std::function<T()>& job) {
        struct Outcome {
            std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
            std::exception_ptr error;
        };
        auto outcome = std::make_shared<Outcome>();
        // Deleted on its own thread, whichever side lets go last.
        std::shared_ptr<CloudWorkerReply> reply(new CloudWorkerReply,
                                                [](CloudWorkerReply* r) { r->deleteLater(); });
        post([outcome, reply, job] {
            try {
                if constexpr (std::is_void_v<T>)
                    job();
                else
                    outcome->value = job();
            } catch (...) {
                outcome->error = std::current_exception();
            }
            QMetaObject::invokeMethod(reply.get(), &CloudWorkerReply::finished, Qt::QueuedConnection);
        });
        co_await qCoro(reply.get(), &CloudWorkerReply::finished);
        if (outcome->error)
            std::rethrow_exception(outcome->error);
        if constexpr (!std::is_void_v<T>)
            co_return std::move(*outcome->value);
    }

private:
    QThread m_thread;
    QObject* m_context = nullptr;
};

} // namespace zelko
