#include "account/ZelkoServerEndpoints.h"

#include "foundation/Log.h"
#include "foundation/NetworkAddress.h"

#ifndef ZELKO_SERVER_BASE_URL
#define ZELKO_SERVER_BASE_URL "https://api.zelko.app"
#endif
#ifndef ZELKO_SIGN_IN_PAGE_URL
#define ZELKO_SIGN_IN_PAGE_URL "https://zelko.app/api/apple-signin"
#endif

namespace zelko {

bool isAcceptableServerURL(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() ||
        url.hasFragment())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

QUrl resolveServerURL(const QString& overrideText, const QString& builtIn) {
    if (!overrideText.isEmpty()) {
        const QUrl candidate(overrideText, QUrl::StrictMode);
        if (isAcceptableServerURL(candidate))
            return candidate;
        qCWarning(lcAccount, "Ignored a server address override that is not https or loopback");
    }
    const QUrl builtInURL(builtIn, QUrl::StrictMode);
    if (!isAcceptableServerURL(builtInURL)) {
        qCWarning(lcAccount, "The built-in server address is not https; no requests are sent");
        return {};
    }
    return builtInURL;
}

QUrl serverBaseURL() {
    static const QUrl url = resolveServerURL(qEnvironmentVariable("ZELKO_SERVER_BASE_URL"),
                                             QStringLiteral(ZELKO_SERVER_BASE_URL));
    return url;
}

QUrl signInPageURL() {
    static const QUrl url = resolveServerURL(qEnvironmentVariable("ZELKO_SIGN_IN_PAGE_URL"),
                                             QStringLiteral(ZELKO_SIGN_IN_PAGE_URL));
    return url;
}

} // namespace zelko
