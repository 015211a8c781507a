#include "platform/linux/BrowserWebAuthenticationSession.h"

#include "foundation/Log.h"

namespace zelko {

BrowserWebAuthenticationSession::BrowserWebAuthenticationSession(UrlOpener& opener, UrlHandoff& handoff,
                                                                 Scheduler& scheduler, double timeoutSeconds)
    : m_opener(opener), m_scheduler(scheduler), m_timeoutSeconds(timeoutSeconds) {
    m_connection = QObject::connect(&handoff, &UrlHandoff::urlReceived,
                                    [this](const QString& text) { handleUrl(text); });
}

BrowserWebAuthenticationSession::~BrowserWebAuthenticationSession() {
    QObject::disconnect(m_connection);
    if (m_attempt)
        m_scheduler.cancel(m_attempt->timeout);
}

bool BrowserWebAuthenticationSession::start(const QUrl& url, const QString& callbackScheme,
                                            Completion completion) {
    if (m_attempt)
        cancel();
    if (!m_opener.openUrl(url))
        return false;
    Attempt attempt{callbackScheme, std::move(completion), 0};
    attempt.timeout = m_scheduler.schedule(m_timeoutSeconds, [this] {
        if (!m_attempt)
            return;
        m_attempt->timeout = 0;
        qCInfo(lcPlatform, "The web sign-in timed out");
        finish({WebAuthenticationResult::Outcome::Cancelled, {}});
    });
    m_attempt = std::move(attempt);
    return true;
}

void BrowserWebAuthenticationSession::cancel() {
    if (m_attempt)
        finish({WebAuthenticationResult::Outcome::Cancelled, {}});
}

void BrowserWebAuthenticationSession::handleUrl(const QString& urlText) {
    if (!m_attempt) {
        qCInfo(lcPlatform, "Ignored a sign-in callback while no sign-in runs");
        return;
    }
    if (!urlText.startsWith(m_attempt->scheme + QLatin1Char(':')))
        return;
    finish({WebAuthenticationResult::Outcome::Callback, urlText});
}

void BrowserWebAuthenticationSession::finish(WebAuthenticationResult result) {
    auto attempt = std::move(*m_attempt);
    m_attempt.reset();
    if (attempt.timeout)
        m_scheduler.cancel(attempt.timeout);
    // The completion never runs inside start() or cancel() of the caller's own stack.
    m_scheduler.post([completion = std::move(attempt.completion), result] { completion(result); });
}

} // namespace zelko
