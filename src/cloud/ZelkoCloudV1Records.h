#pragma once

#include "cloud/ZelkoCloudKeyEnvelope.h"
#include "foundation/Date.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The JSON bodies of the sync server, one record per body. Requests leave absent optionals out;
// responses fail as a whole (JsonError) on a required key that is missing, null or mistyped and
// on a mistyped optional one, and ignore keys they do not name. Dates are ISO 8601 text.
namespace zelko::cloudv1 {

// Reads a server date: ISO 8601 in UTC or with an offset, with or without fractional seconds.
// Throws JsonError "Invalid date" for anything else.
Date decodeServerDate(const QJsonValue& value, const QString& key);
// Whole seconds, "Z".
QString encodeServerDate(Date date);

struct RegisterRequest {
    QString deviceName;
    QString platform;
    QString appVersion;
    QString appBuild;
    QString osVersion;
    QJsonObject toJson() const;
};

struct CloudDeviceResponse {
    QString id;
    QString deviceId;
    QString deviceName;
    std::optional<bool> encryptionReady;
    std::optional<Date> lastSeenAt;
    std::optional<Date> lastSyncAt;
    std::optional<Date> joinedAt;
    static CloudDeviceResponse fromJson(const QJsonObject& object);
};

struct DeviceEnvelope {
    std::optional<CloudDeviceResponse> cloudDevice;
    std::optional<CloudDeviceResponse> device;
    static DeviceEnvelope fromJson(const QJsonObject& object);
};

struct StatusResponse {
    std::optional<CloudDeviceResponse> currentDevice;
    std::optional<bool> cloudEnabled;
    std::optional<bool> participates;
    std::optional<qint64> deviceCount;
    std::optional<bool> encryptionReady;
    static StatusResponse fromJson(const QJsonObject& object);
};

struct DevicesResponse {
    QList<CloudDeviceResponse> devices;
    static DevicesResponse fromJson(const QJsonObject& object);
};

struct InitializeEncryptionRequest {
    ZelkoCloudKeyEnvelope envelope;
    QString proofVerifier;
    QJsonObject toJson() const;
};

struct ResetEncryptionRequest {
    qint64 fromEpoch = 0;
    ZelkoCloudKeyEnvelope envelope;
    QString proofVerifier;
    std::optional<QString> challengeId;
    std::optional<QString> proof;
    QJsonObject toJson() const;
};

struct ProofChallengeRequest {
    QString action;
    qint64 encryptionEpoch = 0;
    QJsonObject toJson() const;
};

struct ProofChallengeResponse {
    QString challengeId;
    QString nonce;
    static ProofChallengeResponse fromJson(const QJsonObject& object);
};

struct ProofBootstrapRequest {
    qint64 encryptionEpoch = 0;
    QString proofVerifier;
    QJsonObject toJson() const;
};

struct UnlockRequest {
    qint64 encryptionEpoch = 0;
    QString challengeId;
    QString proof;
    QJsonObject toJson() const;
};

struct BatchItem {
    QString clientItemId; // upper-case UUID text
    std::optional<QString> itemType;
    std::optional<qint64> formatVersion;
    qint64 encryptionEpoch = 0;
    std::optional<QString> encryptedPayload;
    std::optional<QString> payload;
    std::optional<QString> nonce;
    std::optional<QString> authTag;
    std::optional<QString> contentHash;
    std::optional<Date> clientCreatedAt;
    Date clientUpdatedAt;
    std::optional<Date> deletedAt;
    QJsonObject toJson() const;
};

struct BatchRequest {
    QList<BatchItem> items;
    std::optional<QString> liveActivityClientItemId;
    bool suppressNotifications = false;
    QJsonObject toJson() const;
};

struct BatchItemResponse {
    QString id;
    QString clientItemId;
    Date serverUpdatedAt;
    static BatchItemResponse fromJson(const QJsonObject& object);
};

struct BatchResponse {
    QList<BatchItemResponse> items;
    static BatchResponse fromJson(const QJsonObject& object);
};

struct RemoteItem {
    QString id;
    QString clientItemId;
    qint64 formatVersion = 0;
    qint64 encryptionEpoch = 0;
    std::optional<QString> encryptedPayload;
    QString nonce;
    QString authTag;
    std::optional<Date> clientUpdatedAt;
    Date serverUpdatedAt;
    std::optional<Date> deletedAt;
    std::optional<QString> sourceDeviceId;
    static RemoteItem fromJson(const QJsonObject& object);
};

struct ItemsResponse {
    QList<RemoteItem> items;
    std::optional<QString> nextCursor;
    static ItemsResponse fromJson(const QJsonObject& object);
};

struct CloudKitItemNotificationRequest {
    QString clientItemId; // lower-case UUID text
    Date clientCreatedAt;
    std::optional<QString> presentationPayload;
    QJsonObject toJson() const;
};

struct CloudKitDiagnosticRequest {
    QString code;
    QString severity;
    QJsonObject toJson() const;
};

// An error answer: "error" is the code itself or an object with "code" and "message"; a
// message inside the object wins over the top-level one.
struct ErrorEnvelope {
    std::optional<QString> code;
    std::optional<QString> message;
    // nullopt when the body is not an error body (not a JSON object, or mistyped keys).
    static std::optional<ErrorEnvelope> decode(const QByteArray& body);
};

} // namespace zelko::cloudv1
