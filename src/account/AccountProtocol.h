#pragma once

#include "account/ZelkoAccountDevice.h"
#include "account/ZelkoAccountUser.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <optional>

// The records that cross the wire to the account server (version 1). Request records encode to
// JSON objects; response readers take the raw body and throw JsonError when it does not match.
namespace zelko {

struct DeviceRequest {
    QString deviceId;
    QString deviceName;
    QString distribution = QStringLiteral("direct");
    QString appVersion;
    QString appBuild;
    QString osVersion;
    QJsonObject toJson() const;
    bool operator==(const DeviceRequest&) const = default;
};

struct AppleRequest {
    QString identityToken;
    QString authorizationCode;
    QString nonce;
    std::optional<QString> displayName;
    DeviceRequest device;
    QJsonObject toJson() const;
};

struct AppleReauthenticationRequest {
    QString identityToken;
    QString authorizationCode;
    QString nonce;
    QJsonObject toJson() const;
};

struct RefreshRequest {
    QString refreshToken;
    QJsonObject toJson() const;
};

struct ZelkoPushSubscriptionRequest {
    QString deviceToken;
    QString platform = QStringLiteral("macos");
    QString environment = QStringLiteral("production");
    QString bundleId;
    QString language;
    bool cloudItemNotificationsEnabled = true;
    QString appVersion;
    QString appBuild;
    QJsonObject toJson() const;
};

struct AuthResponse {
    QString accessToken;
    QString refreshToken;
    double expiresIn = 0;
    ZelkoAccountUser user;
    static AuthResponse decode(const QByteArray& body);
};

struct TokenResponse {
    QString accessToken;
    std::optional<QString> refreshToken; // missing: keep the current one
    double expiresIn = 0;
    static TokenResponse decode(const QByteArray& body);
};

// GET "me": the user under "user", or, when that key is missing or null, the top-level object.
struct ProfileResponse {
    static ZelkoAccountUser decodeUser(const QByteArray& body);
};

struct ZelkoAccountDevicesResponse {
    QList<ZelkoAccountDevice> devices;
    qint64 maxDevices = 0;
    static ZelkoAccountDevicesResponse decode(const QByteArray& body);
};

// An acknowledgement: an object with a boolean "ok" whose value is not acted on.
struct BasicResponse {
    bool ok = false;
    static BasicResponse decode(const QByteArray& body);
    // A body of JSON null is accepted as no acknowledgement; empty bytes are not JSON and fail.
    static std::optional<BasicResponse> decodeOptional(const QByteArray& body);
};

// The body of an unsuccessful status: the optional "message"; nullopt when the body is not a
// JSON object or has no text message.
std::optional<QString> decodeErrorEnvelopeMessage(const QByteArray& body);

} // namespace zelko
