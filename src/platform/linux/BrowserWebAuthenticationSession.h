#pragma once

#include "foundation/Scheduler.h"
#include "platform/UrlHandoff.h"
#include "platform/UrlOpener.h"
#include "platform/WebAuthenticationSession.h"

#include <QMetaObject>
#include <optional>

namespace zelko {

// Web sign-in through the default browser: the page is opened with the UrlOpener and the
// callback comes back through the UrlHandoff (a second launch forwards it). Only a callback
// with the attempt's scheme that arrives while the attempt runs ends it; the attempt times out
// as cancelled.
class BrowserWebAuthenticationSession final : public WebAuthenticationSession {
public:
    static constexpr double defaultTimeoutSeconds = 600;

    BrowserWebAuthenticationSession(UrlOpener& opener, UrlHandoff& handoff, Scheduler& scheduler,
                                    double timeoutSeconds = defaultTimeoutSeconds);
    ~BrowserWebAuthenticationSession() override;

    bool start(const QUrl& url, const QString& callbackScheme, Completion completion) override;
    void cancel() override;
    bool isRunning() const override { return m_attempt.has_value(); }

private:
    struct Attempt {
        QString scheme;
        Completion completion;
        TimerId timeout = 0;
    };
    void finish(WebAuthenticationResult result);
    void handleUrl(const QString& urlText);

    UrlOpener& m_opener;
    Scheduler& m_scheduler;
    double m_timeoutSeconds;
    std::optional<Attempt> m_attempt;
    QMetaObject::Connection m_connection;
};

} // namespace zelko
