#include "platform/linux/DesktopUrlOpener.h"

#include "foundation/Log.h"

#include <QDesktopServices>

namespace zelko {

bool DesktopUrlOpener::openUrl(const QUrl& url) {
    const auto scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        qCWarning(lcPlatform, "Refused to open an address with scheme \"%s\"", qPrintable(scheme));
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace zelko
