#pragma once

#include "platform/UrlOpener.h"

#include <QList>

namespace zelko {

class MemoryUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override {
        opened.append(url);
        return succeeds;
    }
    bool succeeds = true;
    QList<QUrl> opened;
};

} // namespace zelko
