/*
 * Builds repeatable ids, payloads and file descriptors for the cloud tests, and keeps a pending
 * queue's storage in memory. The storage class holds secure items and mirror records in two
 * separate maps; a test steers it through public flags, then reads its counters and maps. Mirror
 * bytes are wrapped in a JSON record with a base64 field on the way in, and storedQueueBytes
 * undoes that wrapping.
 */
#pragma once

#include "cloud/ZelkoCloudPayload.h"
#include "cloud/ZelkoCloudPendingQueue.h"
#include "foundation/Uuid.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace zelko::cloudtest {

// Pads n with zeros to the twelve digits of the last group, so uuid(7) ends in 000000000007. The
// parse result is dereferenced directly, so n must not be negative: a minus sign is no hex digit.
inline QUuid uuid(int n) {
    return *parseUuid(QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

// Payloads with the same n share id and content, so another updatedAt gives a newer or older
// version of one entry.
inline ZelkoCloudPayload samplePayload(int n = 1, double updatedAt = 100) {
    ZelkoCloudPayload payload;
    payload.id = uuid(n);
    payload.content = QStringLiteral("entry %1").arg(n);
    payload.date = Date(50);
    payload.createdAt = Date(40);
    payload.updatedAt = Date(updatedAt);
    payload.isPinned = false;
    payload.sourceDeviceID = QStringLiteral("device-a");
    payload.sourceDeviceName = QStringLiteral("Desk");
    return payload;
}

inline ZelkoCloudFileDescriptor sampleFile() {
    ZelkoCloudFileDescriptor file;
    file.displayName = QStringLiteral("Report.pdf");
    file.fileExtension = QStringLiteral("pdf");
    file.contentTypeIdentifier = QStringLiteral("com.adobe.pdf");
    file.fileSizeBytes = 2048;
    return file;
}

inline QJsonObject parsedObject(const QByteArray& bytes) {
    return QJsonDocument::fromJson(bytes).object();
}

// Secure items and mirror files in memory, with a keychain that can be locked or refuse writes.
class MemoryQueueStorage final : public ZelkoCloudPendingQueueStorage {
public:
    SecureRead readSecureItem(const QString& itemName) override {
        // Counted before the lock check, so reads of an unavailable keychain count too.
        ++secureReads;
        if (keychainUnavailable)
            return {SecureReadStatus::unavailable, {}};
        if (!secureItems.contains(itemName))
            return {SecureReadStatus::missing, {}};
        return {SecureReadStatus::found, secureItems.value(itemName)};
    }
    bool writeSecureItem(const QByteArray& bytes, const QString& itemName) override {
        // A refused write leaves the earlier item in place.
        if (keychainUnavailable || refusesWrites)
            return false;
        secureItems.insert(itemName, bytes);
        return true;
    }
    std::optional<QByteArray> readMirrorFile(const QString& itemName) override {
        if (!files.contains(itemName))
            return std::nullopt;
        return files.value(itemName);
    }
    void writeMirror(const QByteArray& bytes, const QString& itemName) override {
        ++writes;
        QJsonObject record;
        record.insert(QStringLiteral("dataBase64"), QString::fromLatin1(bytes.toBase64()));
        files.insert(itemName, QJsonDocument(record).toJson(QJsonDocument::Compact));
    }
    void removeMirror(const QString& itemName) override {
        // Logged even when no such file is stored.
        removed.append(itemName);
        files.remove(itemName);
    }

    // The queue bytes inside the stored mirror record.
    QByteArray storedQueueBytes(const QString& itemName = ZelkoCloudPendingQueue::defaultStoreKey) const {
        // A missing or unparsable record becomes an empty object here and ends as empty bytes.
        const QJsonObject record = QJsonDocument::fromJson(files.value(itemName)).object();
        return QByteArray::fromBase64(record.value(QStringLiteral("dataBase64")).toString().toLatin1());
    }

    bool keychainUnavailable = false;
    bool refusesWrites = false;
    int writes = 0;
    int secureReads = 0;
    QStringList removed;
    QHash<QString, QByteArray> secureItems;
    QHash<QString, QByteArray> files;
};

} // namespace zelko::cloudtest
