/*
 * Turns account requests into JSON objects and raw response bodies into typed records. Each toJson
 * lays its fields out under fixed key names, and the nested device record is encoded by its own
 * toJson. The decode functions parse the body with parseObject, then pull the fields out through
 * the strict readers, so a JsonError leaves before a half-filled record can be returned. The error
 * envelope reader is the exception: it runs on answers that have already failed, so it swallows
 * JsonError.
 */
#include "account/AccountProtocol.h"

#include "account/AccountJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zelko {

using namespace accountjson;

QJsonObject DeviceRequest::toJson() const {
    return {{QStringLiteral("deviceId"), deviceId},         {QStringLiteral("deviceName"), deviceName},
            {QStringLiteral("distribution"), distribution}, {QStringLiteral("appVersion"), appVersion},
            {QStringLiteral("appBuild"), appBuild},         {QStringLiteral("osVersion"), osVersion}};
}

QJsonObject AppleRequest::toJson() const {
    QJsonObject object{{QStringLiteral("identityToken"), identityToken},
                       {QStringLiteral("authorizationCode"), authorizationCode},
                       {QStringLiteral("nonce"), nonce},
                       {QStringLiteral("device"), device.toJson()}};
    // Added after the fixed keys because it is the single field here that may have no value.
    insertOptional(object, QStringLiteral("displayName"), displayName);
    return object;
}

QJsonObject AppleReauthenticationRequest::toJson() const {
    return {{QStringLiteral("identityToken"), identityToken},
            {QStringLiteral("authorizationCode"), authorizationCode},
            {QStringLiteral("nonce"), nonce}};
}

QJsonObject RefreshRequest::toJson() const {
    return {{QStringLiteral("refreshToken"), refreshToken}};
}

QJsonObject ZelkoPushSubscriptionRequest::toJson() const {
    return {{QStringLiteral("deviceToken"), deviceToken},
            {QStringLiteral("platform"), platform},
            {QStringLiteral("environment"), environment},
            {QStringLiteral("bundleId"), bundleId},
            {QStringLiteral("language"), language},
            {QStringLiteral("cloudItemNotificationsEnabled"), cloudItemNotificationsEnabled},
            {QStringLiteral("appVersion"), appVersion},
            {QStringLiteral("appBuild"), appBuild}};
}

// Sign-in must bring a complete session, so the refresh token and the user are required here,
// unlike in TokenResponse.
AuthResponse AuthResponse::decode(const QByteArray& body) {
    const auto object = parseObject(body);
    AuthResponse response;
    response.accessToken = requireString(object, QStringLiteral("accessToken"));
    response.refreshToken = requireString(object, QStringLiteral("refreshToken"));
    response.expiresIn = requireNumber(object, QStringLiteral("expiresIn"));
    response.user = ZelkoAccountUser::fromJson(requireObject(object, QStringLiteral("user")));
    return response;
}

TokenResponse TokenResponse::decode(const QByteArray& body) {
    const auto object = parseObject(body);
    TokenResponse response;
    response.accessToken = requireString(object, QStringLiteral("accessToken"));
    // A refresh answer may leave this out. The caller then stores the refresh token it sent once
    // more.
    response.refreshToken = optionalString(object, QStringLiteral("refreshToken"));
    response.expiresIn = requireNumber(object, QStringLiteral("expiresIn"));
    return response;
}

ZelkoAccountUser ProfileResponse::decodeUser(const QByteArray& body) {
    const auto object = parseObject(body);
    // Both {"user": {...}} and a bare user object are accepted. A "user" of another type, such as
    // a string, throws instead of falling back to the top level.
    if (const auto wrapped = optionalObject(object, QStringLiteral("user")))
        return ZelkoAccountUser::fromJson(*wrapped);
    return ZelkoAccountUser::fromJson(object);
}

ZelkoAccountDevicesResponse ZelkoAccountDevicesResponse::decode(const QByteArray& body) {
    const auto object = parseObject(body);
    ZelkoAccountDevicesResponse response;
    const auto devices = requireArray(object, QStringLiteral("devices"));
    for (const auto& value : devices) {
        // One bad element rejects the whole answer, so a caller never gets a silently shortened
        // list.
        if (!value.isObject())
            throw JsonError(JsonError::Kind::WrongType, QStringLiteral("devices"),
                            QStringLiteral("A device is not an object."));
        response.devices.append(ZelkoAccountDevice::fromJson(value.toObject()));
    }
    response.maxDevices = requireInteger(object, QStringLiteral("maxDevices"));
    return response;
}

BasicResponse BasicResponse::decode(const QByteArray& body) {
    // {"ok": false} decodes without an error; a missing or non-boolean "ok" throws.
    return BasicResponse{requireBool(parseObject(body), QStringLiteral("ok"))};
}

std::optional<BasicResponse> BasicResponse::decodeOptional(const QByteArray& body) {
    // Qt's document reader refuses top-level scalars, so JSON null is recognised here.
    if (body.trimmed() == "null")
        return std::nullopt;
    return decode(body);
}

std::optional<QString> decodeErrorEnvelopeMessage(const QByteArray& body) {
    try {
        // An HTML page, an empty body or {"message": 5} ends in the catch below, so the caller can
        // still report the HTTP status.
        return optionalString(parseObject(body), QStringLiteral("message"));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace zelko
