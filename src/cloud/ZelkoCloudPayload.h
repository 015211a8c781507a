#pragma once

#include "cloud/ZelkoCloudFileDescriptor.h"
#include "foundation/Date.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace zelko {

// The plaintext of one synced history item: what is sealed, uploaded, fetched, opened and
// applied. Its JSON is part of the sync format that every device of the account reads.
struct ZelkoCloudPayload {
    QUuid id;
    QString content;
    std::optional<QString> contentKind;
    Date date;
    Date createdAt;
    Date updatedAt;
    std::optional<Date> deletedAt;
    bool isPinned = false;
    std::optional<QString> sourceAppName;
    std::optional<QString> sourceBundleIdentifier;
    QString sourceDeviceID;
    QString sourceDeviceName;
    std::optional<QString> sourcePlatform;
    std::optional<ZelkoCloudFileDescriptor> file;
    std::optional<Date> expiresAt;

    bool isTombstone() const { return deletedAt.has_value(); }

    // Absent optionals are left out; the id is written in upper case, dates as seconds since 2001.
    QJsonObject toJson() const;
    QByteArray encodedJson() const; // compact
    // Throws JsonError on the first required key that is missing, null or mistyped, and on a
    // malformed "file" object; optional keys may be missing or null.
    static ZelkoCloudPayload fromJson(const QJsonObject& object);
    static ZelkoCloudPayload fromEncodedJson(const QByteArray& bytes);

    // The content-kind word a Mac writes: "image"/"file" for entries with file metadata, else
    // the entry's kind ("url" -> "link", "code", "number", anything else "text").
    static QString macContentKind(std::optional<bool> fileIsImage, const QString& entryContentKind);

    bool operator==(const ZelkoCloudPayload& other) const;
};

// A back end's acknowledgement of one stored upload.
struct ZelkoCloudUploadedItem {
    QString serverID;
    QUuid clientItemID;
    Date serverUpdatedAt;

    bool operator==(const ZelkoCloudUploadedItem& other) const;
};

// One item as a back end returns it from a change fetch. Format 0 holds the payload JSON in the
// clear; format 1 holds it sealed with the sync key of `encryptionEpoch`. A tombstone is read
// through `deletedAt` alone.
struct SyncProviderRecord {
    std::optional<QString> serverID;
    QUuid id;
    qint64 formatVersion = 0;
    qint64 encryptionEpoch = 0;
    QByteArray encryptedPayload;
    QByteArray nonce;
    QByteArray authTag;
    Date updatedAt;
    std::optional<Date> deletedAt;
    std::optional<QString> sourceDeviceID;

    bool isTombstone() const { return deletedAt.has_value(); }
    bool operator==(const SyncProviderRecord& other) const;
};

// One payload waiting in the upload queue, with its retry bookkeeping.
struct PendingZelkoCloudEntry {
    ZelkoCloudPayload payload;
    Date enqueuedAt;
    std::optional<Date> lastAttemptAt;
    qint64 attemptCount = 0;
    std::optional<bool> shouldNotifyLiveActivity;

    // The queue's older plain form. Throws JsonError.
    static PendingZelkoCloudEntry fromJson(const QJsonObject& object);

    bool operator==(const PendingZelkoCloudEntry& other) const;
};

} // namespace zelko
