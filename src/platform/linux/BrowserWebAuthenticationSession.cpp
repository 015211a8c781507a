#include "platform/linux/BrowserWebAuthenticationSession.h"

#include "foundation/Log.h"

#include <QNetworkInformation>

namespace zelko {

BrowserWebAuthenticationSession::BrowserWebAuthenticationSession(UrlOpener& opener, UrlHandoff& handoff,
                                                                 Scheduler& scheduler, double timeoutSeconds,
                                                                 OfflineTest isOffline)
    : m_opener(opener), m_scheduler(scheduler), m_timeoutSeconds(timeoutSeconds),
      m_isOffline(std::move(isOffline)) {
    m_connection = QObject::connect(&handoff, &UrlHandoff::urlReceived,
                                    [this](const QString& text) { handleUrl(text); });
}

BrowserWebAuthenticationSession::~BrowserWebAuthenticationSession() {
    *m_alive = false;
    QObject::disconnect(m_connection);
    if (m_attempt)
        m_scheduler.cancel(m_attempt->timeout);
}

bool BrowserWebAuthenticationSession::start(const QUrl& url, const QString& callbackScheme,
                                            Completion completion) {
    if (m_attempt)
        cancel();
    const quint64 number = ++m_attemptCount;
    if (m_isOffline && m_isOffline()) {
        // The page could not load; the browser would only show its own error.
        qCInfo(lcPlatform, "The web sign-in did not start: there is no network connection");
        m_attempt = Attempt{callbackScheme, std::move(completion), 0, number};
        finish({WebAuthenticationResult::Outcome::Failed, {}, WebAuthenticationResult::Failure::Offline});
        return true;
    }
    std::weak_ptr<bool> alive = m_alive;
    const bool opened = m_opener.openUrl(url, [this, alive, number] {
        if (alive.expired() || !m_attempt || m_attempt->number != number)
            return; // the attempt ended meanwhile
        finish({WebAuthenticationResult::Outcome::Failed,
                {},
                WebAuthenticationResult::Failure::BrowserUnavailable});
    });
    if (!opened)
        return false;
    Attempt attempt{callbackScheme, std::move(completion), 0, number};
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

bool BrowserWebAuthenticationSession::isKnownOffline() {
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    const auto* information = QNetworkInformation::instance();
    return information && information->reachability() == QNetworkInformation::Reachability::Disconnected;
}

} // namespace zelko
