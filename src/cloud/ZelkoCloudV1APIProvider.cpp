/*
 * Builds and sends authenticated requests to the Cloud API and turns their failures into typed
 * errors, and those into a status for the user. `makeRequest` supplies the token and device id;
 * `sendChecked` hands the request to `perform`, which may renew the token and resend once, and
 * then returns the body or throws. `makeRequest` and `perform` check after each wait that the
 * objects they use still exist, because a coroutine can outlast them. Error bodies go through
 * `errorText`, so the retry decision and the thrown error rest on the same choice of text.
 */
#include "cloud/ZelkoCloudV1APIProvider.h"

#include "account/ServerMessageText.h"
#include "account/ZelkoAccountAPIError.h"
#include "account/ZelkoAccountCoordinator.h"
#include "account/ZelkoServerEndpoints.h"
#include "cloud/ZelkoCloudCryptoError.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Json.h"
#include "foundation/Log.h"

#include <QJsonDocument>
#include <QPointer>

namespace zelko {

namespace {

// `makeRequest` writes this prefix and `perform` matches and strips it; the trailing space belongs
// to it, so that cutting its length leaves the token alone.
const QByteArray bearerPrefix = QByteArrayLiteral("Bearer ");

// The codes with which the server rejects an access token (compared lower-cased).
const QSet<QString>& accessTokenErrorCodes() {
    static const QSet<QString> codes{QStringLiteral("unauthorized"), QStringLiteral("session_expired"),
                                     QStringLiteral("token_expired"), QStringLiteral("invalid_access_token"),
                                     QStringLiteral("missing_access_token")};
    return codes;
}

// Compares the text exactly as given, without lower-casing. Several codes may share a kind: the
// four proof codes all give encryptionProofRequired. Text not in the table gives nullopt, and
// `serverError` then keeps it as a general server error.
std::optional<ZelkoCloudV1Error::Kind> mappedKind(const QString& text) {
    using Kind = ZelkoCloudV1Error::Kind;
    static const QHash<QString, Kind> table{
        {QStringLiteral("unauthorized"), Kind::sessionExpired},
        {QStringLiteral("session_expired"), Kind::sessionExpired},
        {QStringLiteral("invalid_access_token"), Kind::sessionExpired},
        {QStringLiteral("missing_access_token"), Kind::sessionExpired},
        {QStringLiteral("token_expired"), Kind::sessionExpired},
        {QStringLiteral("encryption_already_initialized"), Kind::encryptionAlreadyInitialized},
        {QStringLiteral("encryption_not_initialized"), Kind::encryptionNotInitialized},
        {QStringLiteral("encryption_epoch_mismatch"), Kind::encryptionEpochMismatch},
        {QStringLiteral("invalid_encryption_epoch"), Kind::encryptionEpochMismatch},
        {QStringLiteral("encryption_proof_required"), Kind::encryptionProofRequired},
        {QStringLiteral("encryption_proof_mismatch"), Kind::encryptionProofRequired},
        {QStringLiteral("encryption_proof_expired"), Kind::encryptionProofRequired},
        {QStringLiteral("encryption_proof_not_initialized"), Kind::encryptionProofRequired},
        {QStringLiteral("reauthentication_required"), Kind::reauthenticationRequired},
        {QStringLiteral("device_revoked"), Kind::deviceInactive},
        {QStringLiteral("cloud_device_not_registered"), Kind::deviceInactive},
        {QStringLiteral("too_many_requests"), Kind::rateLimited},
        {QStringLiteral("invalid_cursor"), Kind::invalidCursor},
    };
    const auto it = table.constFind(text);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

QString statusFallbackText(int status) {
    // The number is filled in after the lookup, so the key stays the same for every status; 503
    // gives "Zelko Cloud returned 503." in English.
    return appLocalizedString(QStringLiteral("Zelko Cloud returned %1.")).arg(status);
}

// Not being signed in counts like a session that has just ended: both callers report
// sessionExpired, which the user sees as accountRequired.
bool endsSession(const ZelkoAccountAPIError& error) {
    return error.kind() == ZelkoAccountAPIError::Kind::NotSignedIn || error.isSessionEnding();
}

} // namespace

// The base URL is not checked here; `makeRequest` checks it for each request.
ZelkoCloudV1APIProvider::ZelkoCloudV1APIProvider(ZelkoAccountCoordinator& account, HttpClient& http,
                                                 QUrl baseURL, ZelkoCloudCursorStore cursorStore,
                                                 QObject* parent)
    : QObject(parent), m_account(account), m_http(http), m_baseURL(std::move(baseURL)),
      m_cursorStore(std::move(cursorStore)) {}

ZelkoCloudV1APIProvider::~ZelkoCloudV1APIProvider() = default;

QUrl ZelkoCloudV1APIProvider::cloudBaseURL(const QUrl& serverBaseURL) {
    QUrl url = serverBaseURL;
    QString path = url.path();
    // The slash is added only when missing, so the base paths "/api" and "/api/" both give
    // "/api/v1/cloud".
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + QStringLiteral("v1/cloud"));
    return url;
}

QString ZelkoCloudV1APIProvider::deviceId() const {
    const auto& read = m_account.environment().deviceId;
    // The environment may have no reader set; the id is then empty, as it is for blank text, and
    // `makeRequest` refuses to build a request.
    return read ? read().trimmed() : QString();
}

QString ZelkoCloudV1APIProvider::deviceName() const {
    const auto& read = m_account.environment().deviceName;
    const QString name = read ? read().trimmed() : QString();
    // Unlike the id, a missing name does not stop anything: a general localized name takes its
    // place.
    return name.isEmpty() ? appLocalizedString(QStringLiteral("Computer")) : name;
}

std::optional<QString> ZelkoCloudV1APIProvider::signedInUserID() const {
    if (const auto& user = m_account.user())
        return user->id;
    return std::nullopt;
}

void ZelkoCloudV1APIProvider::setJsonBody(HttpRequest& request, const QJsonObject& body) const {
    // Sets only the body; the JSON content type is already among the headers from `makeRequest`.
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// --- Building a request ---------------------------------------------------------------------

QCoro::Task<HttpRequest> ZelkoCloudV1APIProvider::makeRequest(QString path,
                                                              QList<std::pair<QString, QString>> query) {
    // `path` is expected without a leading slash, since the base is made to end in one:
    // "/v1/cloud" and "items" give "/v1/cloud/items".
    QUrl url = m_baseURL;
    QString basePath = url.path();
    if (!basePath.endsWith(QLatin1Char('/')))
        basePath += QLatin1Char('/');
    url.setPath(basePath + path);
    if (!query.isEmpty()) {
        // Every reserved character is escaped, '+' included, so a cursor arrives as it was.
        QStringList parts;
        // Names and values are escaped separately and joined afterwards, so the separators stay
        // literal: a value "a+b" becomes "a%2Bb".
        for (const auto& [name, value] : query)
            parts.append(
                QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value)));
        url.setQuery(parts.join(QLatin1Char('&')), QUrl::StrictMode);
    }
    // https only (plain http to loopback for tests), as for the account client.
    if (!isAcceptableServerURL(m_baseURL) || !url.isValid())
        throw HttpTransportError(
            HttpTransportError::Kind::InvalidUrl,
            appLocalizedString(QStringLiteral(
                "Zelko couldn't reach the server. Check your internet connection and try again.")));
    // An empty device id would be an unchecked identifier at the server.
    const QString device = deviceId();
    // Checked before the token is requested, so a request that cannot be sent does not wait for
    // one.
    if (device.isEmpty())
        throw ZelkoCloudV1Error::server(
            appLocalizedString(QStringLiteral("Zelko couldn't read this computer's device identifier.")));

    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = requestTimeoutSeconds;
    request.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}};

    QPointer<ZelkoCloudV1APIProvider> self(this);
    std::optional<QString> token;
    std::exception_ptr failure;
    try {
        token = co_await m_account.validAccessToken();
    } catch (...) {
        // Kept rather than handled at once, so that the check for a destroyed provider comes first
        // and cancellation wins over whatever the wait ended with.
        failure = std::current_exception();
    }
    if (!self)
        throw AccountOperationCancelled();
    if (failure) {
        // Rethrown to sort it by type. Only a session-ending account error is translated; other
        // account errors and other exception types go on to the caller unchanged.
        try {
            std::rethrow_exception(failure);
        } catch (const ZelkoAccountAPIError& error) {
            // The account coordinator has cleared the session already.
            if (endsSession(error))
                throw ZelkoCloudV1Error(ZelkoCloudV1Error::Kind::sessionExpired);
            throw;
        }
    }
    // Reached only when the wait for the token did not fail, which is why the optional is read
    // without a test.
    request.headers.append({"Authorization", bearerPrefix + token->toUtf8()});
    request.headers.append({"X-Device-Id", device.toUtf8()});
    co_return request;
}

// --- Sending --------------------------------------------------------------------------------

QCoro::Task<HttpResponse> ZelkoCloudV1APIProvider::perform(HttpRequest request) {
    // The request is taken by value, so it lives in the coroutine and can be altered and sent
    // again after a wait.
    QPointer<ZelkoCloudV1APIProvider> self(this);
    // The account has a lifetime of its own, so it is watched separately from this provider.
    QPointer<ZelkoAccountCoordinator> account(&m_account);
    // Rotated tokens of a session that ended meanwhile are not written back.
    const quint64 generation = m_account.api().sessionGeneration();
    // Limits the loop to two sends: if the renewed token is rejected too, that second answer is
    // returned and `sendChecked` turns it into an error.
    bool resendAllowed = true;
    for (;;) {
        const HttpResponse response = co_await m_http.send(request);
        if (!self || !account)
            throw AccountOperationCancelled();
        // Done for every answer, before its status is looked at, so a token rotated along with a
        // failed request is handed over as well.
        m_account.api().storeRotatedAccessToken(response, generation);

        auto authorization = std::find_if(request.headers.begin(), request.headers.end(),
                                          [](const auto& header) { return header.first == "Authorization"; });
        // The answer goes back as it is when the one resend is used up, when there is no bearer
        // token to renew, or when the token was not what the server rejected.
        if (!resendAllowed || authorization == request.headers.end() ||
            !authorization->second.startsWith(bearerPrefix) ||
            !isTokenRejection(response.body, response.status))
            co_return response;

        // For "Bearer abc" this passes "abc", the token that was actually sent, which may no
        // longer be the current one.
        const QString rejected = QString::fromUtf8(authorization->second.mid(bearerPrefix.size()));
        std::optional<QString> fresh;
        std::exception_ptr failure;
        try {
            fresh = co_await m_account.api().refreshAccessToken(rejected);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self || !account)
            throw AccountOperationCancelled();
        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const ZelkoAccountAPIError& error) {
                if (endsSession(error)) {
                    qCInfo(lcCloud, "Zelko Cloud token refresh ended the session");
                    // The refresh was asked of the API object directly, not through the
                    // coordinator's `validAccessToken`, so the session has to be cleared here.
                    m_account.clearSession();
                    throw ZelkoCloudV1Error(ZelkoCloudV1Error::Kind::sessionExpired);
                }
                // A failure that does not end the session, which may be temporary, leaves the user
                // signed in.
                throw;
            }
        }
        // Same method, body and headers (an Idempotency-Key included); only the token changes.
        authorization->second = bearerPrefix + fresh->toUtf8();
        resendAllowed = false;
    }
}

QCoro::Task<QByteArray> ZelkoCloudV1APIProvider::sendChecked(HttpRequest request) {
    // Method and path are copied first because the request is moved away before they are logged.
    // Only the path is taken, so query values such as cursors stay out of the log.
    const QByteArray method = request.method;
    const QString path = request.url.path();
    const HttpResponse response = co_await perform(std::move(request));
    if (response.status < 200 || response.status > 299) {
        qCInfo(lcCloud, "Zelko Cloud request %s %s failed with status %d", method.constData(),
               qPrintable(path), response.status);
        throw serverError(response.body, response.status);
    }
    // A good status can still carry an error body.
    if (const auto envelope = cloudv1::ErrorEnvelope::decode(response.body)) {
        // A code is enough to count as an error, but a message only if it is not a generic phrase;
        // a 200 answer with just a generic message is still returned as a success.
        if (envelope->code || (envelope->message && !isGenericErrorPhrase(*envelope->message))) {
            qCInfo(lcCloud, "Zelko Cloud request %s %s answered %d with an error body", method.constData(),
                   qPrintable(path), response.status);
            throw serverError(response.body, response.status);
        }
    }
    co_return response.body;
}

void ZelkoCloudV1APIProvider::throwInvalidAnswer(const JsonError& error) {
    // Only the key that failed to decode is logged, not the answer itself, and the user gets a
    // general text.
    qCWarning(lcCloud, "Zelko Cloud answer did not decode: %s", qPrintable(error.key()));
    throw ZelkoCloudV1Error::server(appLocalizedString(QStringLiteral("Invalid Zelko Cloud response.")));
}

// --- Errors ---------------------------------------------------------------------------------

std::optional<QString> ZelkoCloudV1APIProvider::errorText(const std::optional<QString>& code,
                                                          const std::optional<QString>& message) {
    // A specific code wins over a specific message, and a generic code is the last resort. The
    // result is empty only when there is no code and the message is missing or generic.
    if (code && !isGenericErrorPhrase(*code))
        return code;
    if (message && !isGenericErrorPhrase(*message))
        return message;
    return code;
}

ZelkoCloudV1Error ZelkoCloudV1APIProvider::serverError(const QByteArray& body, int status) {
    const auto envelope = cloudv1::ErrorEnvelope::decode(body);
    const auto text = envelope ? errorText(envelope->code, envelope->message) : std::nullopt;
    // Without usable text, as with a 502 whose body is no error envelope, the status sentence
    // serves both as the carried and as the shown text.
    if (!text) {
        const QString fallback = statusFallbackText(status);
        return ZelkoCloudV1Error::server(fallback, fallback);
    }
    // A known code becomes a bare kind; the server's wording is dropped, since callers act on the
    // kind.
    if (const auto kind = mappedKind(*text))
        return ZelkoCloudV1Error(*kind);
    // The text used for the lookup need not be the one carried on. With the code "quota_full" and
    // the message "Storage is full", the code is looked up and not found, and the message is
    // carried; with the code alone, the code is carried and the user sees the status sentence.
    const bool hasMessage = envelope->message && !isGenericErrorPhrase(*envelope->message);
    const QString carried = hasMessage ? *envelope->message : envelope->code.value_or(*text);
    // The user sees the server's own message as plain text, never a bare code.
    const auto shown = displayableServerMessage(hasMessage ? envelope->message : std::nullopt);
    return ZelkoCloudV1Error::server(carried, shown.value_or(statusFallbackText(status)));
}

bool ZelkoCloudV1APIProvider::isTokenRejection(const QByteArray& body, int status) {
    // Only a 401 can lead to a token refresh, even if another status carries one of the token
    // codes.
    if (status != 401)
        return false;
    const auto envelope = cloudv1::ErrorEnvelope::decode(body);
    // A 401 with no readable envelope gives no other reason, so the token is taken to be the
    // cause.
    if (!envelope)
        return true;
    const auto text = errorText(envelope->code, envelope->message);
    // A 401 without usable text counts as a rejection too. One with "device_revoked" does not,
    // because a new token would not change that answer.
    return !text || accessTokenErrorCodes().contains(text->toLower());
}

// Rethrows the error to sort it by type. Handlers are tried from the top, so the specific types
// have to stay above the general ZelkoError.
ZelkoCloudStatus ZelkoCloudV1APIProvider::statusForError(std::exception_ptr error) const {
    using Case = ZelkoCloudStatus::Case;
    using Kind = ZelkoCloudV1Error::Kind;
    try {
        // Rethrowing a null pointer is undefined behaviour; a null error skips the handlers and
        // ends at the general failure below.
        if (error)
            std::rethrow_exception(error);
    } catch (const ZelkoCloudCryptoError&) {
        return Case::encryptionKeyUnavailable;
    } catch (const ZelkoCloudV1Error& cloudError) {
        switch (cloudError.kind()) {
        case Kind::sessionExpired:
            return Case::accountRequired;
        case Kind::deviceInactive:
            return Case::deviceInactive;
        case Kind::rateLimited:
            return Case::rateLimited;
        // The encryption kinds share one status, so the user is asked for the Recovery Key
        // whichever of them occurred.
        case Kind::encryptionAlreadyInitialized:
        case Kind::encryptionNotInitialized:
        case Kind::encryptionEpochMismatch:
        case Kind::encryptionProofRequired:
            return Case::encryptionKeyUnavailable;
        // These kinds have no status of their own and show the error's own text. Callers that must
        // react to reauthentication ask `requiresReauthentication`.
        case Kind::invalidCursor:
        case Kind::reauthenticationRequired:
        case Kind::server:
            return ZelkoCloudStatus::failed(cloudError.userMessage());
        }
    } catch (const HttpTransportError& transport) {
        switch (transport.kind()) {
        // Only a lost connection and a timeout are shown as passing trouble that will be retried;
        // the other transport failures leave the switch and become `failed` with their own text.
        case HttpTransportError::Kind::Connection:
        case HttpTransportError::Kind::TimedOut:
            return Case::temporarilyUnavailable;
        case HttpTransportError::Kind::Tls:
        case HttpTransportError::Kind::InvalidUrl:
        case HttpTransportError::Kind::Cancelled:
        case HttpTransportError::Kind::Other:
            break;
        }
        return ZelkoCloudStatus::failed(transport.userMessage());
    } catch (const ZelkoError& other) {
        return ZelkoCloudStatus::failed(other.userMessage());
    } catch (...) {
    }
    // Reached for a null error and for exception types not handled above; the general sentence
    // from `detail` becomes the message.
    return ZelkoCloudStatus::failed(ZelkoCloudStatus(Case::failed).detail());
}

bool ZelkoCloudV1APIProvider::requiresReauthentication(std::exception_ptr error) const {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const ZelkoCloudV1Error& cloudError) {
        // True for this one kind only; any other error, and null, gives false.
        return cloudError.kind() == ZelkoCloudV1Error::Kind::reauthenticationRequired;
    } catch (...) {
    }
    return false;
}

} // namespace zelko
