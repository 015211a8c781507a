#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace zelko {

struct WebAuthenticationResult {
    enum class Outcome {
        Callback,  // the page navigated to a callback URL with our scheme
        Cancelled, // the user cancelled, or the attempt timed out
        Failed,    // the attempt could not go on
    };
    // Why a Failed attempt could not go on.
    enum class Failure {
        Other,
        BrowserUnavailable, // no browser could show the page
        Offline,            // the computer has no network connection
    };
    Outcome outcome = Outcome::Cancelled;
    QString callbackText;             // only for Callback: the callback URL exactly as received
    Failure failure = Failure::Other; // only for Failed
};

// A web sign-in: opens the sign-in page and waits for the callback URL. One attempt at a time;
// starting a new one cancels the previous one.
class WebAuthenticationSession {
public:
    using Completion = std::function<void(const WebAuthenticationResult&)>;
    virtual ~WebAuthenticationSession() = default;
    // False when the attempt cannot start (then `completion` is never called). Otherwise
    // `completion` is called exactly once, never from inside `start`.
    virtual bool start(const QUrl& url, const QString& callbackScheme, Completion completion) = 0;
    // Ends the running attempt as cancelled; nothing when none runs.
    virtual void cancel() = 0;
    virtual bool isRunning() const = 0;
};

} // namespace zelko
