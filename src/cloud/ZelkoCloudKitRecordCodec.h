#pragma once

#include "foundation/Date.h"
#include "platform/CloudRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace zelko {

// An item record as the provider sees it. `formatVersion` 0: the payload is the payload JSON
// (live entries and every record read in the encrypted form); 1: tombstone; other values are
// carried as read from a plain record.
struct ZelkoCloudKitItem {
    QString recordName;
    QUuid clientItemID;
    std::optional<QString> itemType;
    qint64 formatVersion = 0;
    QByteArray encryptedPayload;
    Date updatedAt;
    std::optional<Date> deletedAt;
    std::optional<QString> sourceDeviceID;
    // The plain file to upload with the entry; set only on items about to be saved.
    std::optional<QString> fileUploadURL;

    bool operator==(const ZelkoCloudKitItem&) const = default;
};

struct ZelkoCloudKitDevice {
    QString recordName;
    QString deviceID;
    QString deviceName;
    QString platform;
    std::optional<Date> lastSeenAt;
    std::optional<Date> joinedAt;

    bool operator==(const ZelkoCloudKitDevice&) const = default;
};

// Between `ZelkoClipboardItem` / `ZelkoDevice` records and the value types. Item records come in
// the encrypted form (formatVersion 2: payload, type and file key in encrypted values, the asset
// an encrypted file), the plain form, and the tombstone (formatVersion 1, no content). Other
// devices read the same records, so field names and numbers never change.
namespace ZelkoCloudKitRecordCodec {

inline const QString itemRecordType = QStringLiteral("ZelkoClipboardItem");
inline const QString deviceRecordType = QStringLiteral("ZelkoDevice");

// A temporary encrypted copy of a file and its 32-byte key; the holder deletes the copy.
struct EncryptedFile {
    QString url;
    QByteArray key;
};

// Throw ZelkoCloudKitTransportError::invalidRecord for a missing or ill-kinded required field.
ZelkoCloudKitDevice decodeDevice(const CloudRecord& record);
ZelkoCloudKitItem decodeItem(const CloudRecord& record);

void writeEncryptedItem(const ZelkoCloudKitItem& item, CloudRecord& record,
                        const std::optional<EncryptedFile>& file = std::nullopt);
void writePlainItem(const ZelkoCloudKitItem& item, CloudRecord& record);

// The encrypted copy of a record's plain file asset, or nothing when there is none to encrypt.
// Throws what the file cipher throws; no copy survives a failure.
std::optional<EncryptedFile> encryptPlainAsset(const CloudRecord& record, const ZelkoCloudKitItem& item,
                                               const QString& temporaryDirectory);

bool needsEncryption(const CloudRecord& record);
bool isPlainFileRecord(const CloudRecord& record);
void removeTemporaryFiles(const QList<QString>& paths);

// The file cipher, under the names the transport uses.
QString encryptFile(const QString& sourcePath, const QByteArray& key, const QString& temporaryDirectory);
void decryptFile(const QString& sourcePath, const QString& destinationPath, const QByteArray& key,
                 const QString& temporaryDirectory);

} // namespace ZelkoCloudKitRecordCodec
} // namespace zelko
