/*
 * Talks to the account server and keeps the stored session current. Authorized calls get a token
 * from accessToken, go out through send, and are tried once more after a refresh if the server
 * rejects the token; sign-in, refresh, device announcement and logout use send directly. Callers
 * that need a refresh at the same time share one flight. Every sign-out raises m_generation, and
 * work begun under an older generation must not write to the store. The service can be destroyed
 * during any co_await, so a QPointer is checked before members are used again.
 */
#include "account/ZelkoAccountAPIService.h"

#include "account/ZelkoAccountAPIError.h"
#include "foundation/Clock.h"
#include "foundation/Json.h"
#include "foundation/Log.h"

#include <QJsonDocument>
#include <QPointer>
#include <coroutine>
#include <vector>

namespace zelko {

namespace {

// Any response may carry a replacement access token in these two headers; one without the other is
// ignored.
const QString headerAccessToken = QStringLiteral("X-Zelko-Access-Token");
const QString headerExpiresIn = QStringLiteral("X-Zelko-Access-Token-Expires-In");

constexpr double requestTimeoutSeconds = 60;
// A token is reused only while more than this many seconds remain, so that it does not run out on
// the way: with 40 left it is used, with 30 or 20 it is refreshed.
constexpr double tokenValidityMarginSeconds = 30;

// Gives callers one error type for an answer that does not match its record. The callable runs at
// once, so it may capture locals by reference; exceptions other than JsonError pass through.
template <typename Decode> auto decodeOrInvalid(Decode&& decode) -> decltype(decode()) {
    try {
        return decode();
    } catch (const JsonError&) {
        throw ZelkoAccountAPIError::invalidResponse();
    }
}

// "3600" gives 3600, while "0", "-5", "inf" and "abc" give nullopt.
std::optional<double> parseLifetime(const QByteArray& text) {
    bool ok = false;
    const double value = QString::fromLatin1(text).toDouble(&ok);
    if (!ok || !std::isfinite(value) || !(value > 0))
        return std::nullopt;
    return value;
}

} // namespace

// One refresh shared by every caller that needs it while it runs. Waiters are resumed in
// order when it ends.
class AccountRefreshFlight {
public:
    explicit AccountRefreshFlight(quint64 generation) : generation(generation) {}
    // The sign-in generation the refresh began under; callers from a later one must not join it.
    quint64 generation;
    bool done = false;
    QString token;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;

    // The token or error must be set before this call, because each waiter runs inside resume and
    // reads them at once. Setting done first keeps late callers from suspending, and moving the
    // list out keeps the loop independent of changes to waiters.
    void finish() {
        done = true;
        auto resumable = std::move(waiters);
        waiters.clear();
        for (auto handle : resumable)
            handle.resume();
    }
    struct Awaiter {
        // Not owning: whoever waits must hold the flight's shared pointer until resumed, as
        // refreshAccessToken does.
        AccountRefreshFlight* flight;
        bool await_ready() const noexcept { return flight->done; }
        void await_suspend(std::coroutine_handle<> handle) { flight->waiters.push_back(handle); }
        void await_resume() const noexcept {}
    };
    Awaiter wait() { return Awaiter{this}; }
};

// The client, the items and the clock are kept for later use and must outlive the service.
ZelkoAccountAPIService::ZelkoAccountAPIService(QUrl baseURL, HttpClient& http, AccountSecureItems& items,
                                               const Clock& clock, ZelkoAccountEnvironment environment,
                                               QObject* parent)
    : QObject(parent), m_baseURL(std::move(baseURL)), m_http(http), m_store(items), m_clock(clock),
      m_environment(std::move(environment)) {}

ZelkoAccountAPIService::~ZelkoAccountAPIService() = default;

QUrl ZelkoAccountAPIService::endpoint(const QString& path) const {
    QUrl url = m_baseURL;
    QString basePath = url.path();
    // Without the slash, a base path "/v1" and the path "me" would join to "/v1me". Paths are
    // therefore passed without a leading slash.
    if (!basePath.endsWith(QLatin1Char('/')))
        basePath += QLatin1Char('/');
    url.setPath(basePath + path);
    return url;
}

// Each environment callback may be unset and then counts as empty text. Empty version and build
// are replaced by "unknown"; the other fields are sent empty.
DeviceRequest ZelkoAccountAPIService::makeDeviceRequest() const {
    DeviceRequest request;
    request.deviceId = m_environment.deviceId ? m_environment.deviceId() : QString();
    request.deviceName = m_environment.deviceName ? m_environment.deviceName() : QString();
    request.distribution = QStringLiteral("direct");
    request.appVersion = m_environment.appVersion ? m_environment.appVersion() : QString();
    request.appBuild = m_environment.appBuild ? m_environment.appBuild() : QString();
    request.osVersion = m_environment.osVersion ? m_environment.osVersion() : QString();
    if (request.appVersion.isEmpty())
        request.appVersion = QStringLiteral("unknown");
    if (request.appBuild.isEmpty())
        request.appBuild = QStringLiteral("unknown");
    return request;
}

// Sends one request without retrying. The arguments are taken by value because the coroutine frame
// must own them across the suspension.
QCoro::Task<QByteArray> ZelkoAccountAPIService::send(QString path, QByteArray method,
                                                     std::optional<QString> token,
                                                     std::optional<QJsonObject> body) {
    // Taken before the request leaves, so a sign-out during it can be noticed: sent under
    // generation 4 and answered under 5, a rotated token is dropped.
    const quint64 generation = m_generation;
    HttpRequest request;
    request.method = method;
    request.url = endpoint(path);
    request.timeoutSeconds = requestTimeoutSeconds;
    request.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}};
    if (token)
        request.headers.append({"Authorization", "Bearer " + token->toUtf8()});
    if (body)
        request.body = QJsonDocument(*body).toJson(QJsonDocument::Compact);

    QPointer<ZelkoAccountAPIService> self(this);
    const HttpResponse response = co_await m_http.send(std::move(request));
    if (!self)
        throw AccountOperationCancelled();

    // Rotated tokens count whatever the status says.
    storeRotatedAccessToken(response, generation);
    if (response.status >= 200 && response.status <= 299)
        co_return response.body;

    // The log line holds method, path and status, and leaves the server's message out.
    const auto message = decodeErrorEnvelopeMessage(response.body);
    qCInfo(lcAccount, "Zelko account request %s %s failed with status %d", method.constData(),
           qPrintable(path), response.status);
    throw ZelkoAccountAPIError::server(message.value_or(QString()), response.status);
}

QCoro::Task<QByteArray> ZelkoAccountAPIService::sendAuthorized(QString path, QByteArray method,
                                                               std::optional<QJsonObject> body) {
    QPointer<ZelkoAccountAPIService> self(this);
    const QString token = co_await accessToken();
    if (!self)
        throw AccountOperationCancelled();
    // C++ does not allow co_await inside a catch handler, so the handler only notes the rejection
    // and the refresh follows after it.
    bool rejected = false;
    try {
        co_return co_await send(path, method, token, body);
    } catch (const ZelkoAccountAPIError& error) {
        if (!error.isAccessTokenRejection())
            throw;
        rejected = true;
    }
    Q_ASSERT(rejected);
    if (!self)
        throw AccountOperationCancelled();
    // Naming the rejected token lets the refresh return a newer stored one without a request. The
    // second send is outside the try, so another rejection reaches the caller instead of looping.
    const QString fresh = co_await refreshAccessToken(token);
    if (!self)
        throw AccountOperationCancelled();
    co_return co_await send(path, method, fresh, body);
}

// A missing or unreadable token or expiry counts as expired and leads to a refresh.
QCoro::Task<QString> ZelkoAccountAPIService::accessToken() {
    if (const auto token = m_store.readString(m_store.accessTokenKey)) {
        if (const auto expiry = m_store.accessTokenExpiry()) {
            if (*expiry - m_clock.now() > tokenValidityMarginSeconds)
                co_return *token;
        }
    }
    co_return co_await refreshAccessToken();
}

QCoro::Task<QString> ZelkoAccountAPIService::refreshAccessToken(std::optional<QString> rejectedToken) {
    if (rejectedToken) {
        // Another request may already have refreshed or rotated the token.
        const auto stored = m_store.readString(m_store.accessTokenKey);
        if (stored && *stored != *rejectedToken)
            co_return *stored;
    }

    // A flight from before a sign-out is not joined, since performTokenRefresh will discard its
    // result.
    if (m_refresh && m_refresh->generation == m_generation) {
        const auto flight = m_refresh;
        co_await flight->wait();
        if (flight->error)
            std::rethrow_exception(flight->error);
        co_return QString(flight->token); // a copy: the result is moved from
    }

    // A locked store is a passing state and must not be reported as signed out; that is why read
    // is used here and not readString.
    const auto read = m_store.read(m_store.refreshTokenKey);
    if (read.status == AccountItemRead::Status::Unavailable)
        throw ZelkoAccountAPIError::sessionTemporarilyUnavailable();
    const auto refreshToken =
        read.status == AccountItemRead::Status::Found ? SessionStore::decodeUtf8(read.data) : std::nullopt;
    if (!refreshToken)
        throw ZelkoAccountAPIError::notSignedIn();

    const auto flight = std::make_shared<AccountRefreshFlight>(m_generation);
    // Published before the first suspension, so callers arriving during the request find it and
    // wait. A second refresh with the same refresh token could be refused by the server as reused.
    m_refresh = flight;
    QPointer<ZelkoAccountAPIService> self(this);
    try {
        flight->token = co_await performTokenRefresh(*refreshToken, flight->generation);
    } catch (...) {
        // Kept in the flight rather than thrown at once, so that the waiters receive the same
        // failure.
        flight->error = std::current_exception();
    }
    // After a sign-out a newer flight may have taken this place and must stay. Clearing comes
    // before finish, so a resumed waiter that asks again starts a new refresh.
    if (self && m_refresh == flight)
        m_refresh.reset();
    // Runs even when the service is gone, or the waiters would stay suspended for good.
    flight->finish();
    if (flight->error)
        std::rethrow_exception(flight->error);
    co_return QString(flight->token); // a copy: the result is moved from
}

// The token is a reference into the awaiting coroutine's frame, which lives until this task ends.
// Nothing from the body is stored until it has decoded and the generation still matches.
QCoro::Task<QString> ZelkoAccountAPIService::performTokenRefresh(const QString& refreshToken,
                                                                 quint64 generation) {
    QPointer<ZelkoAccountAPIService> self(this);
    // Bodies are built before the co_await: no temporaries inside the awaited expression.
    RefreshRequest request;
    request.refreshToken = refreshToken;
    const std::optional<QJsonObject> requestBody = request.toJson();
    const QByteArray body = co_await send(QStringLiteral("auth/refresh"), "POST", std::nullopt, requestBody);
    if (!self)
        throw AccountOperationCancelled();
    const auto response = decodeOrInvalid([&] { return TokenResponse::decode(body); });
    if (generation != m_generation) {
        // Signed out while the refresh ran: the new tokens are dropped, not written back.
        qCInfo(lcAccount, "Zelko account dropped a token refresh that finished after sign-out");
        throw AccountOperationCancelled();
    }
    m_store.writeString(response.accessToken, m_store.accessTokenKey);
    // With expiresIn 3600, accessToken reuses the token for just under 3570 seconds.
    m_store.writeExpiry(m_clock.now() + response.expiresIn);
    m_store.writeString(response.refreshToken.value_or(refreshToken), m_store.refreshTokenKey);
    co_return response.accessToken;
}

// Writes nothing unless both headers are present, the lifetime is valid, the generation still
// matches and the token is non-empty UTF-8. Token and expiry thus come from the same response.
void ZelkoAccountAPIService::storeRotatedAccessToken(const HttpResponse& response,
                                                     std::optional<quint64> generation) {
    const auto token = response.header(headerAccessToken.toLatin1());
    if (!token)
        return;
    const auto lifetimeText = response.header(headerExpiresIn.toLatin1());
    if (!lifetimeText)
        return;
    const auto lifetime = parseLifetime(*lifetimeText);
    if (!lifetime)
        return;
    if (generation.value_or(m_generation) != m_generation)
        return;
    const auto text = SessionStore::decodeUtf8(*token);
    if (!text || text->isEmpty())
        return;
    m_store.writeString(*text, m_store.accessTokenKey);
    m_store.writeExpiry(m_clock.now() + *lifetime);
}

QCoro::Task<ZelkoAccountUser> ZelkoAccountAPIService::signInWithApple(QString identityToken,
                                                                      QString authorizationCode,
                                                                      QString nonce,
                                                                      std::optional<QString> displayName) {
    // Remembered so that storeSession can skip the write if a sign-out happens while the server is
    // answering.
    const quint64 generation = m_generation;
    AppleRequest request{identityToken, authorizationCode, nonce, displayName, makeDeviceRequest()};
    const std::optional<QJsonObject> requestBody = request.toJson();
    QPointer<ZelkoAccountAPIService> self(this);
    const QByteArray body = co_await send(QStringLiteral("auth/apple"), "POST", std::nullopt, requestBody);
    if (!self)
        throw AccountOperationCancelled();
    const auto response = decodeOrInvalid([&] { return AuthResponse::decode(body); });
    storeSession(response, generation);
    co_return response.user;
}

void ZelkoAccountAPIService::storeSession(const AuthResponse& response, quint64 generation) {
    if (generation != m_generation)
        return;
    m_store.writeString(response.accessToken, m_store.accessTokenKey);
    m_store.writeExpiry(m_clock.now() + response.expiresIn);
    m_store.writeString(response.refreshToken, m_store.refreshTokenKey);
    m_store.saveUser(response.user);
}

QCoro::Task<> ZelkoAccountAPIService::reauthenticateWithApple(QString identityToken,
                                                              QString authorizationCode, QString nonce) {
    AppleReauthenticationRequest request{identityToken, authorizationCode, nonce};
    const std::optional<QJsonObject> requestBody = request.toJson();
    const QByteArray body =
        co_await sendAuthorized(QStringLiteral("auth/apple/reauthenticate"), "POST", requestBody);
    // Only the shape is checked; an "ok" of false does not throw.
    decodeOrInvalid([&] { return BasicResponse::decode(body); });
}

// Announces the device if a token can be had, then loads the profile, whose outcome alone decides
// between success and failure.
QCoro::Task<ZelkoAccountUser> ZelkoAccountAPIService::restoreSession() {
    const quint64 generation = m_generation;
    QPointer<ZelkoAccountAPIService> self(this);
    std::optional<QString> token;
    try {
        token = co_await accessToken();
    } catch (...) {
        // The profile request below asks again and reports the failure.
    }
    if (!self)
        throw AccountOperationCancelled();
    if (token) {
        try {
            const std::optional<QJsonObject> deviceBody = makeDeviceRequest().toJson();
            // Uses send, so a rejected token causes no refresh here; sendAuthorized below deals
            // with that. The token is read again there, since this answer may have rotated it.
            const QByteArray ignored =
                co_await send(QStringLiteral("auth/device"), "POST", token, deviceBody);
            Q_UNUSED(ignored);
        } catch (...) {
            // Announcing the device is best effort.
        }
        if (!self)
            throw AccountOperationCancelled();
    }
    const QByteArray body = co_await sendAuthorized(QStringLiteral("me"), "GET", std::nullopt);
    if (!self)
        throw AccountOperationCancelled();
    const auto user = decodeOrInvalid([&] { return ProfileResponse::decodeUser(body); });
    // After a sign-out in the meantime, the user must not reappear in the store.
    if (generation == m_generation)
        m_store.saveUser(user);
    co_return user;
}

QCoro::Task<ZelkoAccountDevicesResponse> ZelkoAccountAPIService::fetchDevices() {
    const QByteArray body = co_await sendAuthorized(QStringLiteral("licenses/devices"), "GET", std::nullopt);
    co_return decodeOrInvalid([&] { return ZelkoAccountDevicesResponse::decode(body); });
}

QCoro::Task<> ZelkoAccountAPIService::submitPushSubscription(ZelkoPushSubscriptionRequest request) {
    const std::optional<QJsonObject> requestBody = request.toJson();
    const QByteArray body =
        co_await sendAuthorized(QStringLiteral("me/push-subscription"), "POST", requestBody);
    decodeOrInvalid([&] { return BasicResponse::decode(body); });
}

QCoro::Task<> ZelkoAccountAPIService::deletePushSubscription() {
    const QByteArray body =
        co_await sendAuthorized(QStringLiteral("me/push-subscription"), "DELETE", std::nullopt);
    // Unlike the submit call, this also accepts a body of JSON null.
    decodeOrInvalid([&] { return BasicResponse::decodeOptional(body); });
}

// The server is told first, while a token is still stored; getting one may itself trigger a
// refresh. Failures of both steps are swallowed, so the local session is cleared as long as the
// service exists.
QCoro::Task<> ZelkoAccountAPIService::logout() {
    QPointer<ZelkoAccountAPIService> self(this);
    std::optional<QString> token;
    try {
        token = co_await accessToken();
    } catch (...) {
        // Without a token there is nothing to end at the server.
    }
    if (token && self) {
        try {
            const QByteArray ignored =
                co_await send(QStringLiteral("auth/logout"), "POST", token, std::nullopt);
            Q_UNUSED(ignored);
        } catch (...) {
            // The local session goes whatever the server says.
        }
    }
    if (self)
        clearStoredSession();
}

void ZelkoAccountAPIService::clearStoredSession() {
    // Marks running requests and refreshes as outdated, so their late answers cannot refill the
    // items removed next.
    ++m_generation;
    m_store.clear();
}

} // namespace zelko
