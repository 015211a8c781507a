/*
 * Runs one scripted sign-in at a time, where a stored completion marks the attempt as running and
 * each ending passes through `finish`.
 */
#include "platform/memory/MemoryWebAuthenticationSession.h"

namespace zelko {

bool MemoryWebAuthenticationSession::start(const QUrl& url, const QString& callbackScheme,
                                           Completion completion) {
    // The running attempt is cancelled even if the new one then fails to start.
    if (m_completion)
        cancel();
    if (!startSucceeds)
        return false;
    startedURLs.append(url);
    lastCallbackScheme = callbackScheme;
    m_completion = std::move(completion);
    return true;
}

void MemoryWebAuthenticationSession::cancel() {
    finish({WebAuthenticationResult::Outcome::Cancelled, {}});
}

bool MemoryWebAuthenticationSession::deliverCallback(const QString& urlText) {
    if (!m_completion || !urlText.startsWith(lastCallbackScheme + QLatin1Char(':')))
        return false;
    return finish({WebAuthenticationResult::Outcome::Callback, urlText});
}

bool MemoryWebAuthenticationSession::finish(const WebAuthenticationResult& result) {
    if (!m_completion)
        return false;
    // Emptied before the call, so the completion may start another attempt without it being
    // overwritten here.
    auto completion = std::move(m_completion);
    m_completion = nullptr;
    completion(result);
    return true;
}

} // namespace zelko
