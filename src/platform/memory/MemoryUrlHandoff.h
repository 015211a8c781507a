#pragma once

#include "platform/UrlHandoff.h"

namespace zelko {

// Stands for a second launch that forwards a URL or asks for a reopen.
class MemoryUrlHandoff final : public UrlHandoff {
    Q_OBJECT
public:
    using UrlHandoff::UrlHandoff;
    void deliver(const QString& urlText) { Q_EMIT urlReceived(urlText); }
    void reopen() { Q_EMIT reopenRequested(); }
};

} // namespace zelko
