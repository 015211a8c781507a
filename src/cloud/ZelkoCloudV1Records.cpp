/*
 * Converts between typed records and the JSON bodies exchanged with the server. Outgoing records
 * build a QJsonObject in toJson, writing the required keys first and then adding the optionals
 * that hold a value. Incoming records are filled by fromJson through the json:: helpers and the
 * local date, device and list helpers, whose JsonError is left to reach the caller, so no
 * half-filled record is returned. Error bodies are the exception: their decode catches JsonError
 * and answers nullopt. No state is kept between calls.
 */
#include "cloud/ZelkoCloudV1Records.h"

#include "cloud/ZelkoCloudEncryptionState.h"
#include "foundation/Json.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zelko::cloudv1 {

namespace {

// Only an absent key or an explicit null counts as "no date". A value that is present but
// unreadable still throws, so a bad lastSeenAt fails the whole device instead of looking like a
// device that was never seen.
std::optional<Date> optionalServerDate(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return decodeServerDate(value, key);
}

// Null is reported as Missing, the same as an absent key. Without this check decodeServerDate
// would see a non-string and report WrongType, hiding that the server sent no date at all.
Date requireServerDate(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        throw JsonError(JsonError::Kind::Missing, key, QStringLiteral("Missing key %1").arg(key));
    return decodeServerDate(value, key);
}

// Accepts strings only and forwards to the shared helper, which lets the records below call it
// unqualified. Optionals of other types have to name json::insertOptional themselves.
void insertOptional(QJsonObject& object, const QString& key, const std::optional<QString>& value) {
    json::insertOptional(object, key, value);
}

void insertOptionalDate(QJsonObject& object, const QString& key, const std::optional<Date>& value) {
    if (value)
        object.insert(key, encodeServerDate(*value));
}

// Distinguishes "no device" from "broken device": an absent object gives nullopt, while an object
// lacking, say, its id throws from CloudDeviceResponse::fromJson.
std::optional<CloudDeviceResponse> optionalDevice(const QJsonObject& object, const QString& key) {
    if (const auto nested = json::optionalObject(object, key))
        return CloudDeviceResponse::fromJson(*nested);
    return std::nullopt;
}

// Decodes a list as all or nothing, in the order received. An empty array gives an empty list, but
// one bad element throws and the elements already decoded are dropped with it.
template <typename Record> QList<Record> requireRecords(const QJsonObject& object, const QString& key) {
    QList<Record> records;
    for (const QJsonValue& value : json::requireArray(object, key)) {
        if (!value.isObject())
            throw JsonError(JsonError::Kind::WrongType, key,
                            QStringLiteral("Expected objects in %1").arg(key));
        // Errors raised in here name the key inside the element, such as "clientItemId", not the
        // key of the array.
        records.append(Record::fromJson(value.toObject()));
    }
    return records;
}

} // namespace

// Both failures carry the same message, so only the kind tells them apart: a JSON number gives
// WrongType, a string that does not parse gives Malformed. The key is used for the error alone.
Date decodeServerDate(const QJsonValue& value, const QString& key) {
    if (!value.isString())
        throw JsonError(JsonError::Kind::WrongType, key, QStringLiteral("Invalid date"));
    const auto date = cloudServerDate::parse(value.toString());
    if (!date)
        throw JsonError(JsonError::Kind::Malformed, key, QStringLiteral("Invalid date"));
    return *date;
}

QString encodeServerDate(Date date) {
    return cloudServerDate::format(date);
}

QJsonObject RegisterRequest::toJson() const {
    return {{QStringLiteral("deviceName"), deviceName},
            {QStringLiteral("platform"), platform},
            {QStringLiteral("appVersion"), appVersion},
            {QStringLiteral("appBuild"), appBuild},
            {QStringLiteral("osVersion"), osVersion}};
}

CloudDeviceResponse CloudDeviceResponse::fromJson(const QJsonObject& object) {
    CloudDeviceResponse device;
    device.id = json::requireString(object, QStringLiteral("id"));
    device.deviceId = json::requireString(object, QStringLiteral("deviceId"));
    device.deviceName = json::requireString(object, QStringLiteral("deviceName"));
    device.encryptionReady = json::optionalBool(object, QStringLiteral("encryptionReady"));
    device.lastSeenAt = optionalServerDate(object, QStringLiteral("lastSeenAt"));
    device.lastSyncAt = optionalServerDate(object, QStringLiteral("lastSyncAt"));
    device.joinedAt = optionalServerDate(object, QStringLiteral("joinedAt"));
    return device;
}

// Braces fill the fields by position. Both have the same type, so swapping the two lines, or the
// fields in the struct, would still compile and exchange the devices.
DeviceEnvelope DeviceEnvelope::fromJson(const QJsonObject& object) {
    return {optionalDevice(object, QStringLiteral("cloudDevice")),
            optionalDevice(object, QStringLiteral("device"))};
}

// Every field is optional, so an empty object decodes without error. Callers must keep nullopt
// apart from false or 0: it means the server did not say.
StatusResponse StatusResponse::fromJson(const QJsonObject& object) {
    StatusResponse status;
    status.currentDevice = optionalDevice(object, QStringLiteral("currentDevice"));
    status.cloudEnabled = json::optionalBool(object, QStringLiteral("cloudEnabled"));
    status.participates = json::optionalBool(object, QStringLiteral("participates"));
    status.deviceCount = json::optionalInt64(object, QStringLiteral("deviceCount"));
    status.encryptionReady = json::optionalBool(object, QStringLiteral("encryptionReady"));
    return status;
}

DevicesResponse DevicesResponse::fromJson(const QJsonObject& object) {
    return {requireRecords<CloudDeviceResponse>(object, QStringLiteral("devices"))};
}

QJsonObject InitializeEncryptionRequest::toJson() const {
    return {{QStringLiteral("envelope"), envelope.toJson()},
            {QStringLiteral("proofVerifier"), proofVerifier}};
}

// The two proof keys are added independently of each other, so supplying both or neither is up to
// the caller.
QJsonObject ResetEncryptionRequest::toJson() const {
    QJsonObject object{{QStringLiteral("fromEpoch"), fromEpoch},
                       {QStringLiteral("envelope"), envelope.toJson()},
                       {QStringLiteral("proofVerifier"), proofVerifier}};
    insertOptional(object, QStringLiteral("challengeId"), challengeId);
    insertOptional(object, QStringLiteral("proof"), proof);
    return object;
}

QJsonObject ProofChallengeRequest::toJson() const {
    return {{QStringLiteral("action"), action}, {QStringLiteral("encryptionEpoch"), encryptionEpoch}};
}

ProofChallengeResponse ProofChallengeResponse::fromJson(const QJsonObject& object) {
    return {json::requireString(object, QStringLiteral("challengeId")),
            json::requireString(object, QStringLiteral("nonce"))};
}

QJsonObject ProofBootstrapRequest::toJson() const {
    return {{QStringLiteral("encryptionEpoch"), encryptionEpoch},
            {QStringLiteral("proofVerifier"), proofVerifier}};
}

QJsonObject UnlockRequest::toJson() const {
    return {{QStringLiteral("encryptionEpoch"), encryptionEpoch},
            {QStringLiteral("challengeId"), challengeId},
            {QStringLiteral("proof"), proof}};
}

// Three keys are written in every case; the rest appear only when set. An item without deletedAt
// therefore carries no such key, rather than a null.
QJsonObject BatchItem::toJson() const {
    QJsonObject object{{QStringLiteral("clientItemId"), clientItemId},
                       {QStringLiteral("encryptionEpoch"), encryptionEpoch},
                       {QStringLiteral("clientUpdatedAt"), encodeServerDate(clientUpdatedAt)}};
    insertOptional(object, QStringLiteral("itemType"), itemType);
    // Qualified because this value is a qint64, which the string-only wrapper above cannot take.
    json::insertOptional(object, QStringLiteral("formatVersion"), formatVersion);
    insertOptional(object, QStringLiteral("encryptedPayload"), encryptedPayload);
    insertOptional(object, QStringLiteral("payload"), payload);
    insertOptional(object, QStringLiteral("nonce"), nonce);
    insertOptional(object, QStringLiteral("authTag"), authTag);
    insertOptional(object, QStringLiteral("contentHash"), contentHash);
    insertOptionalDate(object, QStringLiteral("clientCreatedAt"), clientCreatedAt);
    insertOptionalDate(object, QStringLiteral("deletedAt"), deletedAt);
    return object;
}

// An empty batch still sends "items" as an empty array, and suppressNotifications is written even
// when false, so the server never has to assume either.
QJsonObject BatchRequest::toJson() const {
    QJsonArray array;
    for (const auto& item : items)
        array.append(item.toJson());
    QJsonObject object{{QStringLiteral("items"), array},
                       {QStringLiteral("suppressNotifications"), suppressNotifications}};
    insertOptional(object, QStringLiteral("liveActivityClientItemId"), liveActivityClientItemId);
    return object;
}

BatchItemResponse BatchItemResponse::fromJson(const QJsonObject& object) {
    return {json::requireString(object, QStringLiteral("id")),
            json::requireString(object, QStringLiteral("clientItemId")),
            requireServerDate(object, QStringLiteral("serverUpdatedAt"))};
}

BatchResponse BatchResponse::fromJson(const QJsonObject& object) {
    return {requireRecords<BatchItemResponse>(object, QStringLiteral("items"))};
}

// Ciphertext may be absent, yet nonce and authTag are required even then; an item without them
// throws. Code using the result must check encryptedPayload before decrypting.
RemoteItem RemoteItem::fromJson(const QJsonObject& object) {
    RemoteItem item;
    item.id = json::requireString(object, QStringLiteral("id"));
    item.clientItemId = json::requireString(object, QStringLiteral("clientItemId"));
    item.formatVersion = json::requireInt64(object, QStringLiteral("formatVersion"));
    item.encryptionEpoch = json::requireInt64(object, QStringLiteral("encryptionEpoch"));
    item.encryptedPayload = json::optionalString(object, QStringLiteral("encryptedPayload"));
    item.nonce = json::requireString(object, QStringLiteral("nonce"));
    item.authTag = json::requireString(object, QStringLiteral("authTag"));
    item.clientUpdatedAt = optionalServerDate(object, QStringLiteral("clientUpdatedAt"));
    // The server's time is mandatory while the client's may be missing, so code that needs a time
    // on every item can rely on this one only.
    item.serverUpdatedAt = requireServerDate(object, QStringLiteral("serverUpdatedAt"));
    item.deletedAt = optionalServerDate(object, QStringLiteral("deletedAt"));
    item.sourceDeviceId = json::optionalString(object, QStringLiteral("sourceDeviceId"));
    return item;
}

// A missing "items" throws, while a missing nextCursor just gives nullopt. One undecodable item
// loses the whole page, its cursor included.
ItemsResponse ItemsResponse::fromJson(const QJsonObject& object) {
    return {requireRecords<RemoteItem>(object, QStringLiteral("items")),
            json::optionalString(object, QStringLiteral("nextCursor"))};
}

QJsonObject CloudKitItemNotificationRequest::toJson() const {
    QJsonObject object{{QStringLiteral("clientItemId"), clientItemId},
                       {QStringLiteral("clientCreatedAt"), encodeServerDate(clientCreatedAt)}};
    insertOptional(object, QStringLiteral("presentationPayload"), presentationPayload);
    return object;
}

QJsonObject CloudKitDiagnosticRequest::toJson() const {
    return {{QStringLiteral("code"), code}, {QStringLiteral("severity"), severity}};
}

// Reports failure by nullopt, so it can be tried on any response body, including an empty one or
// one that is not JSON.
std::optional<ErrorEnvelope> ErrorEnvelope::decode(const QByteArray& body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    try {
        const QJsonValue error = object.value(QStringLiteral("error"));
        // Read before the shape of "error" is known, so a mistyped top-level message rejects the
        // body even if the code is fine: {"error":"x","message":5} gives nullopt.
        const auto topMessage = json::optionalString(object, QStringLiteral("message"));
        if (error.isString())
            return ErrorEnvelope{error.toString(), topMessage};
        // An object without "error" still yields an envelope; {} gives one with neither code nor
        // message. A returned envelope is thus no proof that a code is present.
        if (error.isUndefined() || error.isNull())
            return ErrorEnvelope{std::nullopt, topMessage};
        // Numbers, booleans and arrays end here, since neither a code nor a message can be read
        // from them.
        if (!error.isObject())
            return std::nullopt;
        const QJsonObject detail = error.toObject();
        const auto code = json::optionalString(detail, QStringLiteral("code"));
        const auto detailMessage = json::optionalString(detail, QStringLiteral("message"));
        // With {"error":{"code":"a"},"message":"c"} the result is code "a" and message "c",
        // because the object has no message of its own.
        return ErrorEnvelope{code, detailMessage ? detailMessage : topMessage};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace zelko::cloudv1
