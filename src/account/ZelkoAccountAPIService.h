#pragma once

#include "account/AccountProtocol.h"
#include "account/SessionStore.h"
#include "account/ZelkoAccountEnvironment.h"
#include "platform/HttpClient.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <exception>
#include <memory>
#include <optional>

namespace zelko {

class AccountRefreshFlight;
class Clock;

// The client of the account server. It owns the stored session and is the one place that
// hands out valid access tokens: a stored token is used while it has more than 30 s left, one
// refresh serves every concurrent caller, and a rejected token is refreshed once and the
// request resent once.
//
// Sign-out sticks: every session write carries the session generation it started in, and
// `clearStoredSession` starts a new generation, so a refresh, a rotated token or a profile that
// arrives after the session was cleared writes nothing back.
class ZelkoAccountAPIService final : public QObject {
    Q_OBJECT
public:
    ZelkoAccountAPIService(QUrl baseURL, HttpClient& http, AccountSecureItems& items, const Clock& clock,
                           ZelkoAccountEnvironment environment, QObject* parent = nullptr);
    ~ZelkoAccountAPIService() override;

    const QUrl& baseURL() const { return m_baseURL; }
    SessionStore& store() { return m_store; }
    quint64 sessionGeneration() const { return m_generation; }

    QCoro::Task<QString> accessToken();
    QCoro::Task<QString> refreshAccessToken(std::optional<QString> rejectedToken = std::nullopt);
    // Stores a rotated token from the response headers when the session of `generation` is
    // still current (nullopt: the current one).
    void storeRotatedAccessToken(const HttpResponse& response,
                                 std::optional<quint64> generation = std::nullopt);

    QCoro::Task<ZelkoAccountUser> signInWithApple(QString identityToken, QString authorizationCode,
                                                  QString nonce, std::optional<QString> displayName);
    QCoro::Task<> reauthenticateWithApple(QString identityToken, QString authorizationCode, QString nonce);
    QCoro::Task<ZelkoAccountUser> restoreSession();
    QCoro::Task<ZelkoAccountDevicesResponse> fetchDevices();
    QCoro::Task<> submitPushSubscription(ZelkoPushSubscriptionRequest request);
    QCoro::Task<> deletePushSubscription();
    // Never fails; always ends with the local session cleared.
    QCoro::Task<> logout();
    void clearStoredSession();

    DeviceRequest makeDeviceRequest() const;

private:
    QCoro::Task<QByteArray> send(QString path, QByteArray method, std::optional<QString> token,
                                 std::optional<QJsonObject> body);
    QCoro::Task<QByteArray> sendAuthorized(QString path, QByteArray method, std::optional<QJsonObject> body);
    // `refreshToken` must outlive the call (callers await it at once).
    QCoro::Task<QString> performTokenRefresh(const QString& refreshToken, quint64 generation);
    void storeSession(const AuthResponse& response, quint64 generation);
    QUrl endpoint(const QString& path) const;

    QUrl m_baseURL;
    HttpClient& m_http;
    SessionStore m_store;
    const Clock& m_clock;
    ZelkoAccountEnvironment m_environment;
    quint64 m_generation = 1;
    std::shared_ptr<AccountRefreshFlight> m_refresh;
};

} // namespace zelko
