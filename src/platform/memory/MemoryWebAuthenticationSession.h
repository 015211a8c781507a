#pragma once

#include "platform/WebAuthenticationSession.h"

#include <QList>

namespace zelko {

// A scripted web sign-in: the test reads the opened page and answers with a callback URL, a
// cancel or a failure.
class MemoryWebAuthenticationSession final : public WebAuthenticationSession {
public:
    bool start(const QUrl& url, const QString& callbackScheme, Completion completion) override;
    void cancel() override;
    bool isRunning() const override { return static_cast<bool>(m_completion); }

    // Answers of the running attempt; each returns false when none runs.
    bool deliverCallback(const QString& urlText);
    bool cancelByUser() { return finish({WebAuthenticationResult::Outcome::Cancelled, {}}); }
    bool fail(WebAuthenticationResult::Failure failure = WebAuthenticationResult::Failure::Other) {
        return finish({WebAuthenticationResult::Outcome::Failed, {}, failure});
    }

    bool startSucceeds = true;
    QList<QUrl> startedURLs;
    QString lastCallbackScheme;

private:
    bool finish(const WebAuthenticationResult& result);
    Completion m_completion;
};

} // namespace zelko
