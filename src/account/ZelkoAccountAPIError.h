#pragma once

#include "foundation/ZelkoError.h"

#include <QSet>
#include <QString>

namespace zelko {

// The account client's failures. For `Server` the server's message is kept for matching the
// code sets; the user sees our own sentence for the known codes and for answers without a
// readable message, else the server's message as plain, shortened text.
class ZelkoAccountAPIError : public ZelkoError {
public:
    enum class Kind { Server, NotSignedIn, InvalidResponse, SessionTemporarilyUnavailable };

    // `message` is the server's `message` (empty when it gave none); `httpStatus` the status.
    static ZelkoAccountAPIError server(const QString& message, int httpStatus);
    static ZelkoAccountAPIError notSignedIn();
    static ZelkoAccountAPIError invalidResponse();
    static ZelkoAccountAPIError sessionTemporarilyUnavailable();

    Kind kind() const noexcept { return m_kind; }
    // The server's message as sent; never log it.
    const QString& serverMessage() const noexcept { return m_serverMessage; }
    int httpStatus() const noexcept { return m_httpStatus; }

    // The lower-cased server message is one of the access-token rejection codes.
    bool isAccessTokenRejection() const;
    // The lower-cased server message is one of the session-ending codes.
    bool isSessionEnding() const;

private:
    ZelkoAccountAPIError(Kind kind, QString userMessage, QString serverMessage, int httpStatus);
    Kind m_kind;
    QString m_serverMessage;
    int m_httpStatus;
};

// "token_expired", "invalid_access_token", "missing_access_token".
const QSet<QString>& accessTokenRejectionCodes();
// The seven codes after which the local session is forgotten.
const QSet<QString>& sessionEndingErrorCodes();

// The sign-in flow's failures.
class ZelkoAccountError : public ZelkoError {
public:
    enum class Kind {
        InvalidAppleCredential,
        AppleCredentialRevoked,
        InvalidWebCallback,
        BrowserUnavailable,
        Offline
    };
    explicit ZelkoAccountError(Kind kind);
    Kind kind() const noexcept { return m_kind; }
    static QString description(Kind kind);

private:
    Kind m_kind;
};

// The account client went away while work for it was still starting.
class AccountOperationCancelled : public ZelkoError {
public:
    AccountOperationCancelled();
};

} // namespace zelko
