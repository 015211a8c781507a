/*
 * Runs each registered callback at most once: the flag is set and the list taken under one lock,
 * so a registration either lands in the list before that or sees the flag and runs its callback
 * itself.
 */
#include "foundation/CancellationToken.h"

#include <atomic>
#include <map>
#include <mutex>

namespace zelko {

struct CancellationToken::State {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    quint64 nextHandle = 1;
    // Ordered by handle, which is the order of registration.
    std::map<quint64, std::function<void()>> callbacks;
};

CancellationToken::CancellationToken() : m_state(std::make_shared<State>()) {}

void CancellationToken::cancel() const {
    std::map<quint64, std::function<void()>> callbacks;
    {
        std::lock_guard lock(m_state->mutex);
        // `exchange` returns the old value, so of several threads cancelling at once just the
        // first goes on to take the list.
        if (m_state->cancelled.exchange(true, std::memory_order_acq_rel))
            return;
        callbacks.swap(m_state->callbacks);
    }
    // Outside the lock: a callback may register or remove callbacks, or cancel again.
    for (auto& [handle, callback] : callbacks)
        callback();
}

bool CancellationToken::isCancelled() const {
    return m_state->cancelled.load(std::memory_order_acquire);
}

quint64 CancellationToken::onCancel(std::function<void()> callback) const {
    if (!callback)
        return 0;
    {
        std::lock_guard lock(m_state->mutex);
        if (!m_state->cancelled.load(std::memory_order_acquire)) {
            // Handles start at 1, which leaves 0 free to mean that nothing is registered.
            const quint64 handle = m_state->nextHandle++;
            m_state->callbacks.emplace(handle, std::move(callback));
            return handle;
        }
    }
    // The lock is released by now, so the callback may use this token again.
    callback();
    return 0;
}

void CancellationToken::removeCallback(quint64 handle) const {
    if (handle == 0)
        return;
    std::lock_guard lock(m_state->mutex);
    m_state->callbacks.erase(handle);
}

} // namespace zelko
