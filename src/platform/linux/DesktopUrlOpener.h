#pragma once

#include "platform/UrlOpener.h"

#include <QString>

namespace zelko {

// The default browser through the desktop's launcher (xdg-open). Only web addresses are opened.
// The launcher's output is never shown or logged: its errors repeat the address, and a sign-in
// address carries the attempt's secrets. A launcher that ends with an error is reported as a
// failure. The browser it starts is left running when the program quits.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(QString launcher = QStringLiteral("xdg-open"));
    bool openUrl(const QUrl& url, FailureHandler failed = {}) override;

private:
    QString m_launcher;
};

} // namespace zelko
