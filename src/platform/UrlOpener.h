#pragma once

#include <QUrl>

namespace zelko {

// Opens a web address in the user's default browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address was refused or no browser could be started.
    virtual bool openUrl(const QUrl& url) = 0;
};

} // namespace zelko
