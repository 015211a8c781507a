/*
 * Translates items and devices to and from cloud records, and tells which stored records still
 * need encryption. A record has plain fields and encrypted values; format 2 means the content is
 * in the encrypted values, while other formats keep it in the plain fields. Both item writers
 * change a record that may already hold older data, so they remove what no longer applies, and
 * both turn a deleted item into the same tombstone. For a plain file, encryptPlainAsset makes the
 * encrypted copy and key that writeEncryptedItem then stores together.
 */
#include "cloud/ZelkoCloudKitRecordCodec.h"

#include "cloud/ZelkoCloudKitFileCipher.h"
#include "cloud/ZelkoCloudKitTransportError.h"
#include "foundation/Crypto.h"
#include "foundation/Uuid.h"

#include <QFile>

namespace zelko::ZelkoCloudKitRecordCodec {

namespace {

namespace key {
// These strings are the field names in stored records, so changing one makes existing records
// unreadable.
const QString clientItemID = QStringLiteral("clientItemID");
const QString updatedAt = QStringLiteral("updatedAt");
const QString deletedAt = QStringLiteral("deletedAt");
const QString sourceDeviceID = QStringLiteral("sourceDeviceID");
const QString formatVersion = QStringLiteral("formatVersion");
const QString itemType = QStringLiteral("itemType");
const QString encryptedPayload = QStringLiteral("encryptedPayload");
const QString fileAsset = QStringLiteral("fileAsset");
const QString assetPending = QStringLiteral("e2eeAssetPending");
const QString e2eePayload = QStringLiteral("e2eePayload");
const QString e2eeItemType = QStringLiteral("e2eeItemType");
const QString e2eeFileKey = QStringLiteral("e2eeFileKey");
const QString deviceID = QStringLiteral("deviceID");
const QString deviceName = QStringLiteral("deviceName");
const QString e2eeDeviceName = QStringLiteral("e2eeDeviceName");
const QString platform = QStringLiteral("platform");
const QString lastSeenAt = QStringLiteral("lastSeenAt");
const QString joinedAt = QStringLiteral("joinedAt");
} // namespace key

// Decides where decodeItem looks for the content: 2 means the encrypted values, any other number
// the plain fields.
constexpr qint64 encryptedFormat = 2;
constexpr qint64 tombstoneFormat = 1;

// Turns a missing field into an invalidRecord error, so a damaged record is refused instead of
// being read with default values.
template <typename T> T required(const std::optional<T>& value) {
    if (!value)
        throw ZelkoCloudKitTransportError::invalidRecord();
    return *value;
}

// An absent value removes the field. Merely skipping it would leave the value of an earlier
// version in the record, such as the deletion date of an item that has come back.
template <typename T>
void setOrRemove(CloudRecordFields& fields, const QString& name, const std::optional<T>& value) {
    if (value)
        fields.set(name, *value);
    else
        fields.remove(name);
}

// The fields both writers set the same way.
void writeCommon(const ZelkoCloudKitItem& item, CloudRecord& record) {
    CloudRecordFields& fields = record.fields();
    fields.set(key::clientItemID, uuidLowerString(item.clientItemID));
    fields.set(key::updatedAt, item.updatedAt);
    setOrRemove(fields, key::deletedAt, item.deletedAt);
    setOrRemove(fields, key::sourceDeviceID, item.sourceDeviceID);
    // needsEncryption reports a record as long as this field is there, so each write of an item
    // clears it.
    fields.remove(key::assetPending);
}

// Drops the content in both its plain and its encrypted form, including the file and its key, so
// nothing of a deleted item remains in these fields.
void writeTombstone(CloudRecord& record) {
    record.fields().set(key::formatVersion, tombstoneFormat);
    record.fields().remove(key::itemType);
    // Emptied rather than removed: decodeItem requires this field in every format but 2, and would
    // refuse the tombstone without it.
    record.fields().set(key::encryptedPayload, QByteArray());
    record.fields().remove(key::fileAsset);
    record.encryptedValues().remove(key::e2eePayload);
    record.encryptedValues().remove(key::e2eeItemType);
    record.encryptedValues().remove(key::e2eeFileKey);
}

} // namespace

ZelkoCloudKitDevice decodeDevice(const CloudRecord& record) {
    const CloudRecordFields& fields = record.fields();
    ZelkoCloudKitDevice device;
    device.deviceID = required(fields.text(key::deviceID));
    // The encrypted name wins; the plain one serves records that have no encrypted name. With
    // neither, the record is invalid.
    auto name = record.encryptedValues().text(key::e2eeDeviceName);
    if (!name)
        name = fields.text(key::deviceName);
    device.deviceName = required(name);
    device.platform = required(fields.text(key::platform));
    device.recordName = record.recordID().recordName;
    device.lastSeenAt = fields.date(key::lastSeenAt);
    device.joinedAt = fields.date(key::joinedAt);
    return device;
}

ZelkoCloudKitItem decodeItem(const CloudRecord& record) {
    const CloudRecordFields& fields = record.fields();
    ZelkoCloudKitItem item;
    const auto uuid = parseUuid(required(fields.text(key::clientItemID)));
    // Checked a second time because text that is present may still not parse as a UUID.
    item.clientItemID = required(uuid);
    const qint64 storedFormat = required(fields.integer(key::formatVersion));
    item.updatedAt = required(fields.date(key::updatedAt));
    item.deletedAt = fields.date(key::deletedAt);
    if (storedFormat == encryptedFormat) {
        item.encryptedPayload = required(record.encryptedValues().bytes(key::e2eePayload));
        item.itemType = record.encryptedValues().text(key::e2eeItemType);
        // The stored 2 is not passed on: an item from an encrypted record gets 0, while a plain
        // record with format 1 gives 1.
        item.formatVersion = 0;
    } else {
        item.encryptedPayload = required(fields.bytes(key::encryptedPayload));
        item.itemType = fields.text(key::itemType);
        item.formatVersion = storedFormat;
    }
    item.sourceDeviceID = fields.text(key::sourceDeviceID);
    item.recordName = record.recordID().recordName;
    return item;
}

// Moves the content into the encrypted values and empties the plain payload, so no readable copy
// stays beside it. For a deleted item, a file passed in is ignored.
void writeEncryptedItem(const ZelkoCloudKitItem& item, CloudRecord& record,
                        const std::optional<EncryptedFile>& file) {
    writeCommon(item, record);
    record.fields().remove(key::itemType);
    record.fields().set(key::encryptedPayload, QByteArray());
    if (item.deletedAt) {
        writeTombstone(record);
        return;
    }
    record.fields().set(key::formatVersion, encryptedFormat);
    record.encryptedValues().set(key::e2eePayload, item.encryptedPayload);
    setOrRemove(record.encryptedValues(), key::e2eeItemType, item.itemType);
    // File and key are replaced together. Without a new file both stay as the record has them, so
    // the stored key still fits the stored file.
    if (file) {
        record.fields().set(key::fileAsset, CloudAsset{file->url});
        record.encryptedValues().set(key::e2eeFileKey, file->key);
    }
}

// The counterpart for plain content: the encrypted payload and type are removed first, so that the
// record doesn't hold two versions of the item.
void writePlainItem(const ZelkoCloudKitItem& item, CloudRecord& record) {
    writeCommon(item, record);
    record.encryptedValues().remove(key::e2eePayload);
    record.encryptedValues().remove(key::e2eeItemType);
    if (item.deletedAt) {
        writeTombstone(record);
        return;
    }
    setOrRemove(record.fields(), key::itemType, item.itemType);
    record.fields().set(key::formatVersion, item.formatVersion);
    record.fields().set(key::encryptedPayload, item.encryptedPayload);
    // The file key goes only together with the file it opens: a record whose asset stays as it is
    // on the server may hold an encrypted file, and without its key that file would later be
    // taken for a plain one.
    if (item.fileUploadURL) {
        record.fields().set(key::fileAsset, CloudAsset{*item.fileUploadURL});
        record.encryptedValues().remove(key::e2eeFileKey);
    }
}

// Returns nothing if the item is deleted or no local file is at hand. The result lies in the
// temporary directory and isn't removed here; the caller has to do that once it is no longer
// needed.
std::optional<EncryptedFile> encryptPlainAsset(const CloudRecord& record, const ZelkoCloudKitItem& item,
                                               const QString& temporaryDirectory) {
    // A stored file key means that the asset is encrypted already; encrypting it again would leave
    // a file that one decryption doesn't open.
    if (item.deletedAt || record.encryptedValues().contains(key::e2eeFileKey))
        return std::nullopt;
    const auto asset = record.fields().asset(key::fileAsset);
    if (!asset || asset->filePath.isEmpty())
        return std::nullopt;
    const QByteArray fileKey = crypto::randomBytes(crypto::aesKeySize);
    return EncryptedFile{encryptFile(asset->filePath, fileKey, temporaryDirectory), fileKey};
}

// The pending field is tested first, so it counts even for format 2. Otherwise a format 1 record
// with a payload gives true, and a tombstone gives false because its payload is empty.
bool needsEncryption(const CloudRecord& record) {
    if (record.fields().contains(key::assetPending))
        return true;
    if (record.fields().integer(key::formatVersion) == encryptedFormat)
        return false;
    const auto payload = record.fields().bytes(key::encryptedPayload);
    return payload && !payload->isEmpty();
}

bool isPlainFileRecord(const CloudRecord& record) {
    // A record without a format isn't equal to 2 either, so its type is still looked at.
    if (record.fields().integer(key::formatVersion) == encryptedFormat)
        return false;
    const auto type = record.fields().text(key::itemType);
    return type == QStringLiteral("file") || type == QStringLiteral("image");
}

void removeTemporaryFiles(const QList<QString>& paths) {
    // The result of the removal is ignored, so a path that is already gone doesn't stop the rest.
    for (const QString& path : paths)
        QFile::remove(path);
}

// The caller must keep the key with the returned file, since decryptFile needs the same one.
QString encryptFile(const QString& sourcePath, const QByteArray& key, const QString& temporaryDirectory) {
    return ZelkoCloudKitFileCipher::encryptFile(sourcePath, key, temporaryDirectory);
}

void decryptFile(const QString& sourcePath, const QString& destinationPath, const QByteArray& key,
                 const QString& temporaryDirectory) {
    ZelkoCloudKitFileCipher::decryptFile(sourcePath, destinationPath, key, temporaryDirectory);
}

} // namespace zelko::ZelkoCloudKitRecordCodec
