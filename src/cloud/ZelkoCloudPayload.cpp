/*
 * Turns synced items into JSON and back, and decides when two of them count as equal. Encoding
 * runs from toJson to encodedJson; decoding runs from fromEncodedJson through fromJson, and a
 * queue entry in plain form nests the same payload reader. The writer and the reader hold separate
 * lists of keys, so they have to change together. The equality operators matter beyond comparison,
 * because the pending queue uses them to decide what it must seal and write again.
 */
#include "cloud/ZelkoCloudPayload.h"

#include "foundation/Json.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"

#include <QJsonDocument>

namespace zelko {

namespace {

// Two absent values are equal, but an absent value and an empty string are not.
bool sameText(const std::optional<QString>& a, const std::optional<QString>& b) {
    if (a.has_value() != b.has_value())
        return false;
    // Presence already matches here, so testing a alone covers b as well.
    return !a || text::canonicallyEqual(*a, *b);
}

} // namespace

// The keys inserted unconditionally are the ones fromJson requires, and the conditional ones are
// optional there. Making a conditional key required on the reading side would reject payloads
// written without it.
QJsonObject ZelkoCloudPayload::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("id"), uuidUpperString(id));
    object.insert(QStringLiteral("content"), content);
    json::insertOptional(object, QStringLiteral("contentKind"), contentKind);
    object.insert(QStringLiteral("date"), date.toJson());
    object.insert(QStringLiteral("createdAt"), createdAt.toJson());
    object.insert(QStringLiteral("updatedAt"), updatedAt.toJson());
    json::insertOptional(object, QStringLiteral("deletedAt"), deletedAt);
    object.insert(QStringLiteral("isPinned"), isPinned);
    json::insertOptional(object, QStringLiteral("sourceAppName"), sourceAppName);
    json::insertOptional(object, QStringLiteral("sourceBundleIdentifier"), sourceBundleIdentifier);
    object.insert(QStringLiteral("sourceDeviceID"), sourceDeviceID);
    object.insert(QStringLiteral("sourceDeviceName"), sourceDeviceName);
    json::insertOptional(object, QStringLiteral("sourcePlatform"), sourcePlatform);
    if (file)
        object.insert(QStringLiteral("file"), file->toJson());
    json::insertOptional(object, QStringLiteral("expiresAt"), expiresAt);
    return object;
}

// QJsonObject keeps its keys sorted, so the order of the inserts in toJson does not affect these
// bytes.
QByteArray ZelkoCloudPayload::encodedJson() const {
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

// Keys are looked up by name, so unknown ones are ignored. A throw abandons the whole payload; the
// caller never receives a half-filled one.
ZelkoCloudPayload ZelkoCloudPayload::fromJson(const QJsonObject& object) {
    ZelkoCloudPayload payload;
    payload.id = json::requireUuid(object, QStringLiteral("id"));
    payload.content = json::requireString(object, QStringLiteral("content"));
    payload.contentKind = json::optionalString(object, QStringLiteral("contentKind"));
    payload.date = json::requireDate(object, QStringLiteral("date"));
    payload.createdAt = json::requireDate(object, QStringLiteral("createdAt"));
    payload.updatedAt = json::requireDate(object, QStringLiteral("updatedAt"));
    payload.deletedAt = json::optionalDate(object, QStringLiteral("deletedAt"));
    payload.isPinned = json::requireBool(object, QStringLiteral("isPinned"));
    payload.sourceAppName = json::optionalString(object, QStringLiteral("sourceAppName"));
    payload.sourceBundleIdentifier = json::optionalString(object, QStringLiteral("sourceBundleIdentifier"));
    payload.sourceDeviceID = json::requireString(object, QStringLiteral("sourceDeviceID"));
    payload.sourceDeviceName = json::requireString(object, QStringLiteral("sourceDeviceName"));
    payload.sourcePlatform = json::optionalString(object, QStringLiteral("sourcePlatform"));
    // Without a file object the member stays empty, which operator== distinguishes from any
    // present descriptor.
    if (const auto file = json::optionalObject(object, QStringLiteral("file")))
        payload.file = ZelkoCloudFileDescriptor::fromJson(*file);
    payload.expiresAt = json::optionalDate(object, QStringLiteral("expiresAt"));
    return payload;
}

// The pending queue calls this for text it has decrypted itself and for the legacy opener's
// result, so both must hold one JSON object.
ZelkoCloudPayload ZelkoCloudPayload::fromEncodedJson(const QByteArray& bytes) {
    return fromJson(json::parseObject(bytes));
}

QString ZelkoCloudPayload::macContentKind(std::optional<bool> fileIsImage, const QString& entryContentKind) {
    // Tests whether a value is present, not whether it is true: false with kind "url" gives
    // "file", while nullopt with "url" gives "link".
    if (fileIsImage)
        return *fileIsImage ? QStringLiteral("image") : QStringLiteral("file");
    if (entryContentKind == QLatin1String("url"))
        return QStringLiteral("link");
    if (entryContentKind == QLatin1String("code") || entryContentKind == QLatin1String("number"))
        return entryContentKind;
    return QStringLiteral("text");
}

// A new field must be added here too. Otherwise a change to that field alone would look unchanged
// to the pending queue, which would then reuse the old sealed text.
bool ZelkoCloudPayload::operator==(const ZelkoCloudPayload& other) const {
    return id == other.id && text::canonicallyEqual(content, other.content) &&
           sameText(contentKind, other.contentKind) && date == other.date && createdAt == other.createdAt &&
           updatedAt == other.updatedAt && deletedAt == other.deletedAt && isPinned == other.isPinned &&
           sameText(sourceAppName, other.sourceAppName) &&
           sameText(sourceBundleIdentifier, other.sourceBundleIdentifier) &&
           text::canonicallyEqual(sourceDeviceID, other.sourceDeviceID) &&
           text::canonicallyEqual(sourceDeviceName, other.sourceDeviceName) &&
           sameText(sourcePlatform, other.sourcePlatform) && file == other.file &&
           expiresAt == other.expiresAt;
}

bool ZelkoCloudUploadedItem::operator==(const ZelkoCloudUploadedItem& other) const {
    return text::canonicallyEqual(serverID, other.serverID) && clientItemID == other.clientItemID &&
           serverUpdatedAt == other.serverUpdatedAt;
}

// The sealed bytes are compared as they stand, so the same payload sealed under two different
// nonces gives unequal records.
bool SyncProviderRecord::operator==(const SyncProviderRecord& other) const {
    return sameText(serverID, other.serverID) && id == other.id && formatVersion == other.formatVersion &&
           encryptionEpoch == other.encryptionEpoch && encryptedPayload == other.encryptedPayload &&
           nonce == other.nonce && authTag == other.authTag && updatedAt == other.updatedAt &&
           deletedAt == other.deletedAt && sameText(sourceDeviceID, other.sourceDeviceID);
}

// Used for stored elements that carry no "encryptedPayload" key. An error in the nested payload
// passes through, and the queue's loader then drops that one element.
PendingZelkoCloudEntry PendingZelkoCloudEntry::fromJson(const QJsonObject& object) {
    PendingZelkoCloudEntry entry;
    entry.payload = ZelkoCloudPayload::fromJson(json::requireObject(object, QStringLiteral("payload")));
    entry.enqueuedAt = json::requireDate(object, QStringLiteral("enqueuedAt"));
    entry.lastAttemptAt = json::optionalDate(object, QStringLiteral("lastAttemptAt"));
    entry.attemptCount = json::requireInt64(object, QStringLiteral("attemptCount"));
    entry.shouldNotifyLiveActivity = json::optionalBool(object, QStringLiteral("shouldNotifyLiveActivity"));
    return entry;
}

// Includes the retry bookkeeping, so a new attempt makes two entries differ while their payloads
// still match; saveEntries relies on that difference.
bool PendingZelkoCloudEntry::operator==(const PendingZelkoCloudEntry& other) const {
    return payload == other.payload && enqueuedAt == other.enqueuedAt &&
           lastAttemptAt == other.lastAttemptAt && attemptCount == other.attemptCount &&
           shouldNotifyLiveActivity == other.shouldNotifyLiveActivity;
}

} // namespace zelko
