#pragma once

#include "foundation/Scheduler.h"
#include "platform/UrlHandoff.h"
#include "platform/UrlOpener.h"
#include "platform/WebAuthenticationSession.h"

#include <QMetaObject>
#include <functional>
#include <optional>

namespace zelko {

// Web sign-in through the default browser: the page is opened with the UrlOpener and the
// callback comes back through the UrlHandoff (a second launch forwards it). Only a callback
// with the attempt's scheme that arrives while the attempt runs ends it; the attempt times out
// as cancelled. Without a network connection the page is not opened and the attempt fails as
// offline; a browser that cannot show the page ends the attempt at once.
class BrowserWebAuthenticationSession final : public WebAuthenticationSession {
public:
    static constexpr double defaultTimeoutSeconds = 600;
    // True when the desktop knows that there is no network connection.
    using OfflineTest = std::function<bool()>;

    BrowserWebAuthenticationSession(UrlOpener& opener, UrlHandoff& handoff, Scheduler& scheduler,
                                    double timeoutSeconds = defaultTimeoutSeconds,
                                    OfflineTest isOffline = isKnownOffline);
    ~BrowserWebAuthenticationSession() override;

    bool start(const QUrl& url, const QString& callbackScheme, Completion completion) override;
    void cancel() override;
    bool isRunning() const override { return m_attempt.has_value(); }

    // The network state the desktop reports (QNetworkInformation); false when it cannot tell.
    static bool isKnownOffline();

private:
    struct Attempt {
        QString scheme;
        Completion completion;
        TimerId timeout = 0;
        quint64 number = 0;
    };
    void finish(WebAuthenticationResult result);
    void handleUrl(const QString& urlText);

    UrlOpener& m_opener;
    Scheduler& m_scheduler;
    double m_timeoutSeconds;
    OfflineTest m_isOffline;
    std::optional<Attempt> m_attempt;
    quint64 m_attemptCount = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QMetaObject::Connection m_connection;
};

} // namespace zelko
