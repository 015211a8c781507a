#pragma once

#include <functional>
#include <memory>

namespace zelko {

// Shared cancellation flag. Copies observe the same state; a default-constructed token can
// still be cancelled through its source copy.
class CancellationToken {
public:
    CancellationToken();
    void cancel() const;
    bool isCancelled() const;
    // Runs `callback` once on cancel (at once when already cancelled). Returns a handle that
    // unregisters it.
    quint64 onCancel(std::function<void()> callback) const;
    void removeCallback(quint64 handle) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace zelko
