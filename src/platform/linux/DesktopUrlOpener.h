#pragma once

#include "platform/UrlOpener.h"

namespace zelko {

// The default browser through the desktop (xdg-open). Only web addresses are opened.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
};

} // namespace zelko
