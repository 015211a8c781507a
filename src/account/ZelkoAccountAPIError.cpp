/*
 * Builds the account errors together with the sentence the user sees. A server error keeps the raw
 * message beside that sentence, and the two code sets are matched against the raw message, both to
 * choose the wording and to answer isAccessTokenRejection and isSessionEnding. The request code
 * uses the first of these to decide whether a refresh and a second try are worthwhile. Sign-in
 * failures have their own type, whose text depends on the kind alone.
 */
#include "account/ZelkoAccountAPIError.h"

#include "account/ServerMessageText.h"
#include "foundation/AppLocaleState.h"

namespace zelko {

namespace {

// The known codes are tested first, because displayableServerMessage drops bare codes and they
// would end in the general status sentence. Matching ignores case, so "Session_Revoked" counts as
// session_revoked.
QString serverUserMessage(const QString& message, int httpStatus) {
    const auto code = message.toLower();
    if (sessionEndingErrorCodes().contains(code))
        return appLocalizedString(
            QStringLiteral("Your Zelko Account session has ended. Sign in with Apple to continue."));
    if (accessTokenRejectionCodes().contains(code))
        return appLocalizedString(QStringLiteral("Sign in with Apple to continue."));
    // Any other message is shown as plain, shortened text; a bare code or no message at all
    // gives our own sentence with the status.
    if (const auto shown = displayableServerMessage(message))
        return *shown;
    // Reached for an empty message, a reason phrase or an unknown code: status 503 gives "Zelko
    // Account returned 503." The number is filled in after the lookup, so the looked-up text must
    // keep its %1.
    return appLocalizedString(QStringLiteral("Zelko Account returned %1.")).arg(httpStatus);
}

} // namespace

// The base class receives the user's sentence; the raw server text stays in its own member and is
// not mixed into it.
ZelkoAccountAPIError::ZelkoAccountAPIError(Kind kind, QString userMessage, QString serverMessage,
                                           int httpStatus)
    : ZelkoError(std::move(userMessage)), m_kind(kind), m_serverMessage(std::move(serverMessage)),
      m_httpStatus(httpStatus) {}

ZelkoAccountAPIError ZelkoAccountAPIError::server(const QString& message, int httpStatus) {
    return {Kind::Server, serverUserMessage(message, httpStatus), message, httpStatus};
}

// Errors raised on this side carry an empty server message and status 0, so they match neither
// code set.
ZelkoAccountAPIError ZelkoAccountAPIError::notSignedIn() {
    return {Kind::NotSignedIn, appLocalizedString(QStringLiteral("Sign in with Apple to continue.")), {}, 0};
}

ZelkoAccountAPIError ZelkoAccountAPIError::invalidResponse() {
    return {Kind::InvalidResponse,
            appLocalizedString(QStringLiteral("Zelko returned an invalid account response.")),
            {},
            0};
}

ZelkoAccountAPIError ZelkoAccountAPIError::sessionTemporarilyUnavailable() {
    return {Kind::SessionTemporarilyUnavailable,
            appLocalizedString(QStringLiteral(
                "Zelko couldn't read your session right now. It will try again automatically.")),
            {},
            0};
}

// The whole message must equal a code; a sentence that merely contains one does not match.
bool ZelkoAccountAPIError::isAccessTokenRejection() const {
    return m_kind == Kind::Server && accessTokenRejectionCodes().contains(m_serverMessage.toLower());
}

bool ZelkoAccountAPIError::isSessionEnding() const {
    return m_kind == Kind::Server && sessionEndingErrorCodes().contains(m_serverMessage.toLower());
}

// Codes that concern the access token alone: a refresh may still rescue the request. The set is
// built on first use and shared, so the reference stays valid.
const QSet<QString>& accessTokenRejectionCodes() {
    static const QSet<QString> codes{QStringLiteral("token_expired"), QStringLiteral("invalid_access_token"),
                                     QStringLiteral("missing_access_token")};
    return codes;
}

// A code must not be in both sets, since serverUserMessage tests this one first and would hide the
// other wording.
const QSet<QString>& sessionEndingErrorCodes() {
    static const QSet<QString> codes{
        QStringLiteral("invalid_refresh_token"),   QStringLiteral("refresh_token_reused"),
        QStringLiteral("session_expired"),         QStringLiteral("session_revoked"),
        QStringLiteral("device_revoked"),          QStringLiteral("device_inactive"),
        QStringLiteral("account_device_not_found")};
    return codes;
}

// The base is initialised before m_kind, so description is static and works from the argument.
ZelkoAccountError::ZelkoAccountError(Kind kind) : ZelkoError(description(kind)), m_kind(kind) {}

QString ZelkoAccountError::description(Kind kind) {
    switch (kind) {
    case Kind::InvalidAppleCredential:
        return appLocalizedString(QStringLiteral("Apple did not return a valid sign-in credential."));
    case Kind::AppleCredentialRevoked:
        return appLocalizedString(
            QStringLiteral("Your Apple sign-in is no longer authorized. Sign in again to continue."));
    case Kind::BrowserUnavailable:
        return appLocalizedString(QStringLiteral("Zelko couldn't open a web browser for Sign in with Apple. "
                                                 "Set a default browser and try again."));
    case Kind::Offline:
        return appLocalizedString(
            QStringLiteral("You're offline. Connect to the internet and try Sign in with Apple again."));
    // Shares the general sentence after the switch. Without a default label, compilers can warn
    // when a new kind is not handled.
    case Kind::InvalidWebCallback:
        break;
    }
    return appLocalizedString(
        QStringLiteral("Zelko could not complete the Apple sign-in. Please try again."));
}

AccountOperationCancelled::AccountOperationCancelled()
    : ZelkoError(appLocalizedString(QStringLiteral("The account request was cancelled."))) {}

} // namespace zelko
