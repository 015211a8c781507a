#pragma once

#include <QString>
#include <optional>

namespace zelko {

// Whether the program starts when the user signs in to the desktop. Main thread.
class LoginItem {
public:
    enum class Status {
        Enabled,
        NotRegistered,
        // The program cannot tell its own executable, so it cannot be started at login.
        NotFound,
    };

    virtual ~LoginItem() = default;

    virtual Status status() const = 0;
    // Starts (or stops) the program at login; the reason in the interface language when it
    // failed, none on success.
    virtual std::optional<QString> setEnabled(bool enabled) = 0;
};

} // namespace zelko
