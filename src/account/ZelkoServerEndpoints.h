#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace zelko {

// The service's server addresses. Each is a build setting with an https default and may be
// overridden for development and tests through an environment variable; plain http is taken
// only for a loopback host.
//   ZELKO_SERVER_BASE_URL   the API root (the account client appends "v1")
//   ZELKO_SIGN_IN_PAGE_URL  the web sign-in page
QUrl serverBaseURL();
QUrl signInPageURL();

// https with a host, or http to 127.0.0.0/8, ::1 or "localhost"; no user info, query or
// fragment.
bool isAcceptableServerURL(const QUrl& url);
// The override when it is acceptable, else the built-in address.
QUrl resolveServerURL(const QString& overrideText, const QString& builtIn);

} // namespace zelko
