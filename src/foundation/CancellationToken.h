#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

namespace zelko {

// Shared cancellation flag. Copies observe the same state; a default-constructed token starts
// out uncancelled with state of its own.
//
// The flag and the callback list are thread-safe. Callbacks run on the thread that calls
// `cancel`, after the flag is set, in the order they were added.
class CancellationToken {
public:
    CancellationToken();
    // Sets the flag and runs the callbacks; later calls do nothing.
    void cancel() const;
    bool isCancelled() const;
    // Runs `callback` once on cancel (at once, on this thread, when already cancelled; the
    // handle is then 0). Returns a handle that unregisters it.
    quint64 onCancel(std::function<void()> callback) const;
    // A callback that is already running on another thread may still finish after this returns.
    void removeCallback(quint64 handle) const;

    // Whether both tokens share one state.
    bool operator==(const CancellationToken& other) const { return m_state == other.m_state; }

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace zelko
