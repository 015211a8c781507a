#pragma once

#include "platform/UrlOpener.h"

#include <QList>

namespace zelko {

class MemoryUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url, FailureHandler failed = {}) override {
        opened.append(url);
        lastFailureHandler = std::move(failed);
        return succeeds;
    }
    // The desktop reports, after the start, that the address could not be opened.
    void reportFailure() {
        if (auto failed = std::exchange(lastFailureHandler, {}))
            failed();
    }
    bool succeeds = true;
    QList<QUrl> opened;
    FailureHandler lastFailureHandler;
};

} // namespace zelko
