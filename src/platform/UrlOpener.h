#pragma once

#include <QUrl>
#include <functional>

namespace zelko {

// Opens a web address in the user's default browser.
class UrlOpener {
public:
    using FailureHandler = std::function<void()>;
    virtual ~UrlOpener() = default;
    // False when the address was refused or no browser could be started. Otherwise `failed`
    // (when given) runs later, on the main thread, if the desktop reports that it could not open
    // the address after all.
    virtual bool openUrl(const QUrl& url, FailureHandler failed = {}) = 0;
};

} // namespace zelko
