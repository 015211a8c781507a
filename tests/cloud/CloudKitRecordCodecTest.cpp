/*
 * Checks the Cloud record codec by writing items into records, damaging or re-reading those
 * records, and comparing what decodes. Small helpers build one live item, its deleted twin and a
 * record that already holds a plain file, and the tests then run the encrypted and plain writers
 * over them in different orders. Many checks look at a record's changed keys as well as its
 * values, because a changed-keys save sends nothing else. One test takes that path through an
 * in-memory database. The last tests cover short hashes, archived change tokens and the user texts
 * of transport errors.
 */
#include "account/AccountTestSupport.h"
#include "cloud/ZelkoCloudKitFileCipher.h"
#include "cloud/ZelkoCloudKitNames.h"
#include "cloud/ZelkoCloudKitRecordCodec.h"
#include "cloud/ZelkoCloudKitTransportError.h"
#include "foundation/Uuid.h"
#include "platform/memory/MemoryCloudDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zelko;
namespace codec = zelko::ZelkoCloudKitRecordCodec;

namespace {

const CloudZoneID zone{QStringLiteral("zelko-cloud-v1-test")};
// The same UUID text follows "item-" in the record names below. It is written in lower case
// because the writers must produce exactly this spelling.
const QUuid itemID = *parseUuid(QStringLiteral("6f1c2e4a-0b7d-4c8e-9a21-3d5f7b9c1e20"));

CloudRecord itemRecord() {
    return CloudRecord(codec::itemRecordType,
                       {QStringLiteral("item-6f1c2e4a-0b7d-4c8e-9a21-3d5f7b9c1e20"), zone});
}

// No deletedAt is set, which is what makes the item live, and formatVersion keeps its default,
// which a plain write stores as 0. Despite the field name the payload is readable JSON: the
// encrypted writer moves the same bytes to the record's encrypted values instead of scrambling
// them.
ZelkoCloudKitItem liveItem() {
    ZelkoCloudKitItem item;
    item.recordName = QStringLiteral("item-6f1c2e4a-0b7d-4c8e-9a21-3d5f7b9c1e20");
    item.clientItemID = itemID;
    item.itemType = QStringLiteral("text");
    item.encryptedPayload = R"({"content":"hello"})";
    item.updatedAt = Date(1000);
    item.sourceDeviceID = QStringLiteral("device-a");
    return item;
}

// Keeps the type and payload of the live item, so the tombstone tests prove that the writers drop
// them and not that they were missing from the start.
ZelkoCloudKitItem deletedItem() {
    ZelkoCloudKitItem item = liveItem();
    item.deletedAt = Date(1200);
    item.updatedAt = Date(1200);
    return item;
}

// A record as another device left it: plain form with a file.
CloudRecord plainFileRecord(const QString& type = QStringLiteral("image")) {
    // The changed keys are cleared last, so a later check of changedKeys() sees only what the code
    // under test touched. The path is just text here; a test that reads the file has to replace
    // it.
    CloudRecord record = itemRecord();
    codec::writePlainItem(liveItem(), record);
    record.fields().set(QStringLiteral("itemType"), type);
    record.fields().set(QStringLiteral("fileAsset"), CloudAsset{QStringLiteral("/cache/photo.png")});
    record.clearChangedKeys();
    return record;
}

// True only for an invalidRecord error. A record that decodes gives false, as does a transport
// error of another kind, while an exception of another type escapes and fails the test.
bool rejected(const CloudRecord& record) {
    try {
        codec::decodeItem(record);
    } catch (const ZelkoCloudKitTransportError& error) {
        return error.kind() == ZelkoCloudKitTransportError::Kind::invalidRecord;
    }
    return false;
}

TEST(CloudKitRecordCodec, EncryptedLiveItemRoundTripsWithFormatZero) {
    CloudRecord record = itemRecord();
    codec::writeEncryptedItem(liveItem(), record);

    EXPECT_EQ(record.fields().integer(QStringLiteral("formatVersion")), 2);
    // The plain payload field stays on the record with an empty value, while the real bytes sit
    // under e2eePayload in the encrypted values.
    EXPECT_EQ(record.fields().bytes(QStringLiteral("encryptedPayload")), QByteArray());
    EXPECT_FALSE(record.fields().contains(QStringLiteral("itemType")));
    EXPECT_EQ(record.fields().text(QStringLiteral("clientItemID")),
              QStringLiteral("6f1c2e4a-0b7d-4c8e-9a21-3d5f7b9c1e20"));
    EXPECT_EQ(record.encryptedValues().bytes(QStringLiteral("e2eePayload")), liveItem().encryptedPayload);

    ZelkoCloudKitItem expected = liveItem();
    // Format 2 exists only on the record. The decoder reports 0 for such an item, so the expected
    // item differs from the raw field checked above.
    expected.formatVersion = 0;
    EXPECT_EQ(codec::decodeItem(record), expected);
}

TEST(CloudKitRecordCodec, PlainItemRoundTripsWithItsOwnFormatAndFile) {
    ZelkoCloudKitItem item = liveItem();
    // A number neither writer picks by itself, which shows that the plain writer stores the item's
    // own format and the decoder hands it back.
    item.formatVersion = 7;
    item.fileUploadURL = QStringLiteral("/tmp/upload.png");
    CloudRecord record = itemRecord();
    codec::writePlainItem(item, record);

    EXPECT_EQ(record.fields().asset(QStringLiteral("fileAsset")),
              CloudAsset{QStringLiteral("/tmp/upload.png")});
    EXPECT_TRUE(record.encryptedValues().keys().isEmpty());
    ZelkoCloudKitItem decoded = codec::decodeItem(record);
    EXPECT_EQ(decoded.formatVersion, 7);
    // The upload path is input for the writer only and is not decoded from the asset. It is copied
    // over next so that the remaining members can be compared in one go.
    EXPECT_FALSE(decoded.fileUploadURL);
    decoded.fileUploadURL = item.fileUploadURL;
    EXPECT_EQ(decoded, item);
}

TEST(CloudKitRecordCodec, BothWritersMakeTheSameTombstone) {
    for (const bool encrypted : {true, false}) {
        SCOPED_TRACE(encrypted ? "encrypted writer" : "plain writer");
        // Loads the record with all that a tombstone must clear: a file, its key in the encrypted
        // values and the pending mark. On a fresh record the checks for absent keys would pass
        // even if a writer removed nothing.
        CloudRecord record = plainFileRecord();
        codec::writeEncryptedItem(liveItem(), record,
                                  codec::EncryptedFile{QStringLiteral("/tmp/enc"), QByteArray(32, 'k')});
        record.fields().set(QStringLiteral("e2eeAssetPending"), qint64(1));
        if (encrypted)
            codec::writeEncryptedItem(deletedItem(), record);
        else
            codec::writePlainItem(deletedItem(), record);

        // Both writers must give a tombstone format 1, whatever they use for live items (2 for the
        // encrypted writer, the item's own number for the plain one).
        EXPECT_EQ(record.fields().integer(QStringLiteral("formatVersion")), 1);
        EXPECT_EQ(record.fields().bytes(QStringLiteral("encryptedPayload")), QByteArray());
        EXPECT_FALSE(record.fields().contains(QStringLiteral("itemType")));
        EXPECT_FALSE(record.fields().contains(QStringLiteral("fileAsset")));
        EXPECT_FALSE(record.fields().contains(QStringLiteral("e2eeAssetPending")));
        EXPECT_TRUE(record.encryptedValues().keys().isEmpty());
        // Removed keys count as changed, so the server drops them too.
        EXPECT_TRUE(record.encryptedValues().changedKeys().contains(QStringLiteral("e2eeFileKey")));

        const ZelkoCloudKitItem decoded = codec::decodeItem(record);
        EXPECT_EQ(decoded.formatVersion, 1);
        EXPECT_TRUE(decoded.encryptedPayload.isEmpty());
        EXPECT_FALSE(decoded.itemType);
        EXPECT_EQ(decoded.deletedAt, Date(1200));
    }
}

TEST(CloudKitRecordCodec, RequiredFieldsOfTheWrongKindAreRejected) {
    // Each damage function gets a valid encrypted record. The cases about plain forms therefore
    // run the plain writer over it first and then break one thing.
    const struct {
        const char* name;
        std::function<void(CloudRecord&)> damage;
    } cases[] = {
        {"tombstone without encryptedPayload",
         [](CloudRecord& r) {
             codec::writePlainItem(deletedItem(), r);
             r.fields().remove(QStringLiteral("encryptedPayload"));
         }},
        {"format 2 with only the plain payload",
         [](CloudRecord& r) {
             // The plain writer leaves the payload in encryptedPayload, but format 2 makes the
             // decoder look for e2eePayload. The case depends on the plain writer having taken out
             // the e2eePayload of the earlier encrypted write; otherwise the record would still
             // have what format 2 needs.
             codec::writePlainItem(liveItem(), r);
             r.fields().set(QStringLiteral("formatVersion"), qint64(2));
         }},
        {"formatVersion as text",
         [](CloudRecord& r) { r.fields().set(QStringLiteral("formatVersion"), QStringLiteral("2")); }},
        {"clientItemID not a UUID",
         [](CloudRecord& r) { r.fields().set(QStringLiteral("clientItemID"), QStringLiteral("item-1")); }},
        {"clientItemID as bytes",
         [](CloudRecord& r) { r.fields().set(QStringLiteral("clientItemID"), QByteArray("6f1c2e4a")); }},
        {"updatedAt as a number",
         [](CloudRecord& r) { r.fields().set(QStringLiteral("updatedAt"), qint64(1000)); }},
        {"no updatedAt", [](CloudRecord& r) { r.fields().remove(QStringLiteral("updatedAt")); }},
        {"e2eePayload as text",
         [](CloudRecord& r) {
             // The key is the right one and in the right place, but the value is text where bytes
             // are required.
             r.encryptedValues().set(QStringLiteral("e2eePayload"), QStringLiteral("{}"));
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new record for each case keeps the damage of one from hiding the result of the next.
        CloudRecord record = itemRecord();
        codec::writeEncryptedItem(liveItem(), record);
        testCase.damage(record);
        EXPECT_TRUE(rejected(record));
    }

    // Optional fields of the wrong kind only read as absent.
    CloudRecord record = itemRecord();
    codec::writeEncryptedItem(liveItem(), record);
    record.fields().set(QStringLiteral("sourceDeviceID"), qint64(5));
    // Since an unreadable deletedAt counts as absent, this record decodes as a live item instead
    // of being rejected.
    record.fields().set(QStringLiteral("deletedAt"), QStringLiteral("yesterday"));
    record.encryptedValues().set(QStringLiteral("e2eeItemType"), QByteArray("text"));
    const ZelkoCloudKitItem decoded = codec::decodeItem(record);
    EXPECT_FALSE(decoded.sourceDeviceID);
    EXPECT_FALSE(decoded.deletedAt);
    EXPECT_FALSE(decoded.itemType);
}

TEST(CloudKitRecordCodec, UpperCaseItemIdsDecodeAndWritersUseLowerCase) {
    CloudRecord record = itemRecord();
    codec::writeEncryptedItem(liveItem(), record);
    // The decoder compares by UUID value, so upper case is accepted. The plain write below then
    // replaces the stored text with the lower case form.
    record.fields().set(QStringLiteral("clientItemID"),
                        QStringLiteral("6F1C2E4A-0B7D-4C8E-9A21-3D5F7B9C1E20"));
    EXPECT_EQ(codec::decodeItem(record).clientItemID, itemID);
    codec::writePlainItem(liveItem(), record);
    EXPECT_EQ(record.fields().text(QStringLiteral("clientItemID")),
              QStringLiteral("6f1c2e4a-0b7d-4c8e-9a21-3d5f7b9c1e20"));
}

TEST(CloudKitRecordCodec, DeviceNamePrefersTheEncryptedOne) {
    CloudRecord record(codec::deviceRecordType, {QStringLiteral("device-1"), zone});
    record.fields().set(QStringLiteral("deviceID"), QStringLiteral("d-1"));
    record.fields().set(QStringLiteral("platform"), QStringLiteral("macos"));
    record.fields().set(QStringLiteral("deviceName"), QStringLiteral("Computer"));
    record.fields().set(QStringLiteral("lastSeenAt"), Date(50));
    EXPECT_EQ(
        codec::decodeDevice(record),
        (ZelkoCloudKitDevice{QStringLiteral("device-1"), QStringLiteral("d-1"), QStringLiteral("Computer"),
                             QStringLiteral("macos"), Date(50), std::nullopt}));
    // The plain name "Computer" is still on the record, so this shows which of the two wins when
    // both are present.
    record.encryptedValues().set(QStringLiteral("e2eeDeviceName"), QStringLiteral("Kitchen laptop"));
    EXPECT_EQ(codec::decodeDevice(record).deviceName, QStringLiteral("Kitchen laptop"));

    // With both names gone there is nothing to fall back on, and decoding throws. The plain name
    // is put back afterwards so that the wrong kind of platform is the only cause of the second
    // throw.
    record.fields().remove(QStringLiteral("deviceName"));
    record.encryptedValues().remove(QStringLiteral("e2eeDeviceName"));
    EXPECT_THROW(codec::decodeDevice(record), ZelkoCloudKitTransportError);
    record.fields().set(QStringLiteral("deviceName"), QStringLiteral("Computer"));
    record.fields().set(QStringLiteral("platform"), qint64(1));
    EXPECT_THROW(codec::decodeDevice(record), ZelkoCloudKitTransportError);
}

TEST(CloudKitRecordCodec, EncryptedWriteWithoutFileKeepsThePlainFileUntilItIsUpgraded) {
    CloudRecord record = plainFileRecord();
    EXPECT_TRUE(codec::isPlainFileRecord(record));
    codec::writeEncryptedItem(liveItem(), record);
    EXPECT_EQ(record.fields().asset(QStringLiteral("fileAsset")),
              CloudAsset{QStringLiteral("/cache/photo.png")});
    // Staying out of the changed keys matters as much as the value: a changed-keys save then
    // leaves the stored file alone.
    EXPECT_FALSE(record.fields().changedKeys().contains(QStringLiteral("fileAsset")));
    // Format 2 alone counts as done even though the file is still plain. Only the pending mark set
    // below brings the record back for upgrading, and isPlainFileRecord() stays false because the
    // item itself is already in encrypted form.
    EXPECT_FALSE(codec::needsEncryption(record));
    record.fields().set(QStringLiteral("e2eeAssetPending"), qint64(1)); // as the save marks it
    EXPECT_TRUE(codec::needsEncryption(record));
    EXPECT_FALSE(codec::isPlainFileRecord(record));
}

TEST(CloudKitRecordCodec, NeedsEncryptionAndPlainFileTests) {
    // An empty optional leaves its field out of the record. The format is passed as a raw field
    // value so that a row can store it with the wrong kind.
    const auto record = [](std::optional<CloudFieldValue> format, std::optional<QByteArray> payload,
                           std::optional<QString> type, bool pending) {
        CloudRecord r = itemRecord();
        if (format)
            r.fields().set(QStringLiteral("formatVersion"), *format);
        if (payload)
            r.fields().set(QStringLiteral("encryptedPayload"), *payload);
        if (type)
            r.fields().set(QStringLiteral("itemType"), *type);
        if (pending)
            r.fields().set(QStringLiteral("e2eeAssetPending"), qint64(1));
        return r;
    };
    // A plain record needs encryption when it has a payload with content; an encrypted one only
    // while its file is pending. For example, format 1 with an empty payload gives false, format 0
    // with "{}" gives true. The text "2" is not the number 2, so that row counts as plain. No row
    // has a fileAsset, so isPlainFileRecord() must go by the type, "file" or "image", and not by
    // the asset.
    const struct {
        const char* name;
        CloudRecord record;
        bool needsEncryption;
        bool plainFile;
    } cases[] = {
        {"plain tombstone", record(qint64(1), QByteArray(), std::nullopt, false), false, false},
        {"plain live text", record(qint64(0), QByteArray("{}"), QStringLiteral("text"), false), true, false},
        {"plain live file", record(qint64(0), QByteArray("{}"), QStringLiteral("file"), false), true, true},
        {"plain image", record(qint64(0), QByteArray("{}"), QStringLiteral("image"), false), true, true},
        {"encrypted", record(qint64(2), QByteArray(), QStringLiteral("image"), false), false, false},
        {"encrypted, file pending", record(qint64(2), QByteArray(), std::nullopt, true), true, false},
        {"format as text", record(QStringLiteral("2"), QByteArray("{}"), QStringLiteral("file"), false), true,
         true},
        {"payload as text", record(qint64(0), std::nullopt, std::nullopt, false), false, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(codec::needsEncryption(testCase.record), testCase.needsEncryption);
        EXPECT_EQ(codec::isPlainFileRecord(testCase.record), testCase.plainFile);
    }
}

TEST(CloudKitRecordCodec, EncryptPlainAssetEncryptsOnlyAPlainFileOfALiveItem) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("photo.png"));
    {
        // The inner scope closes the file, which flushes the bytes to disk before the codec reads
        // them.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png bytes");
    }
    CloudRecord record = plainFileRecord();
    // The helper's path points to no real file, and encryption has to read one.
    record.fields().set(QStringLiteral("fileAsset"), CloudAsset{source});

    const auto encrypted = codec::encryptPlainAsset(record, codec::decodeItem(record), dir.path());
    ASSERT_TRUE(encrypted);
    EXPECT_EQ(encrypted->key.size(), 32);
    const QString plain = dir.filePath(QStringLiteral("plain"));
    // Decrypting with the returned key and comparing the bytes proves that key and file belong
    // together, which the size check alone would not.
    codec::decryptFile(encrypted->url, plain, encrypted->key, dir.path());
    QFile decrypted(plain);
    ASSERT_TRUE(decrypted.open(QIODevice::ReadOnly));
    EXPECT_EQ(decrypted.readAll(), QByteArray("png bytes"));
    // The second path never existed. Cleaning up a list must cope with that and still remove the
    // other file.
    codec::removeTemporaryFiles({encrypted->url, dir.filePath(QStringLiteral("never-made"))});
    EXPECT_FALSE(QFile::exists(encrypted->url));

    // Three refusals follow, each giving an empty result: a deleted item, a file that already has
    // a key and would be encrypted twice, and a field that holds no asset. The key is removed
    // before the last one so that only the wrong kind can explain it.
    EXPECT_FALSE(codec::encryptPlainAsset(record, deletedItem(), dir.path()));
    record.encryptedValues().set(QStringLiteral("e2eeFileKey"), QByteArray(32, 'k'));
    EXPECT_FALSE(codec::encryptPlainAsset(record, codec::decodeItem(record), dir.path()));
    record.encryptedValues().remove(QStringLiteral("e2eeFileKey"));
    record.fields().set(QStringLiteral("fileAsset"), QStringLiteral("not an asset"));
    EXPECT_FALSE(codec::encryptPlainAsset(record, codec::decodeItem(record), dir.path()));
}

// A plain-mode save must not strip the key of an encrypted file it leaves on the record: the
// download would then take the ciphertext for the plain file.
TEST(CloudKitRecordCodec, PlainWriteKeepsTheKeyOfTheFileItLeavesInPlace) {
    CloudRecord record = itemRecord();
    codec::writeEncryptedItem(liveItem(), record,
                              codec::EncryptedFile{QStringLiteral("/tmp/enc"), QByteArray(32, 'k')});
    // From here the changed keys show the effect of the plain write alone, as if the record had
    // just been fetched.
    record.clearChangedKeys();

    codec::writePlainItem(liveItem(), record);
    EXPECT_EQ(record.encryptedValues().bytes(QStringLiteral("e2eeFileKey")), QByteArray(32, 'k'));
    EXPECT_FALSE(record.encryptedValues().changedKeys().contains(QStringLiteral("e2eeFileKey")));
    EXPECT_FALSE(record.fields().changedKeys().contains(QStringLiteral("fileAsset")));

    // A new plain file replaces the encrypted one, so now the key must go: it belongs to the old
    // bytes, and a reader would use it on a file that was never encrypted.
    ZelkoCloudKitItem withFile = liveItem();
    withFile.fileUploadURL = QStringLiteral("/tmp/plain.png");
    codec::writePlainItem(withFile, record);
    EXPECT_FALSE(record.encryptedValues().contains(QStringLiteral("e2eeFileKey")));
    EXPECT_EQ(record.fields().asset(QStringLiteral("fileAsset")),
              CloudAsset{QStringLiteral("/tmp/plain.png")});
}

TEST(CloudKitRecordCodec, PlainSaveOfAPreReadRecordLeavesTheEncryptedFileWithItsKey) {
    QTemporaryDir dir;
    const QString encryptedCopy = dir.filePath(QStringLiteral("enc"));
    {
        QFile file(encryptedCopy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ciphertext");
    }
    MemoryCloudDatabase db;
    test::run(db.saveZone(zone));
    CloudRecord record = itemRecord();
    codec::writeEncryptedItem(liveItem(), record, codec::EncryptedFile{encryptedCopy, QByteArray(32, 'k')});
    test::run(db.saveRecord(record));

    // The save path reads only the item keys, never the file ones, then saves the changed keys.
    const QStringList itemKeys{
        QStringLiteral("clientItemID"),     QStringLiteral("itemType"),    QStringLiteral("formatVersion"),
        QStringLiteral("encryptedPayload"), QStringLiteral("updatedAt"),   QStringLiteral("deletedAt"),
        QStringLiteral("sourceDeviceID"),   QStringLiteral("e2eePayload"), QStringLiteral("e2eeItemType")};
    // Without the file keys in the request, this copy does not show that a file or its key exists.
    // The writer therefore cannot decide from the record's contents and must leave both keys
    // unmarked.
    CloudRecord preRead = *test::run(db.fetchRecords({record.recordID()}, itemKeys)).first().record;
    ZelkoCloudKitItem update = liveItem();
    update.updatedAt = Date(2000);
    codec::writePlainItem(update, preRead);
    // Under this policy a key marked as removed would be deleted on the server too, even though
    // the local copy never held it. That would leave ciphertext without its key.
    test::run(db.modifyRecords({preRead}, {}, CloudSavePolicy::changedKeys));

    // Looks at the server's own copy, since the pre-read one lacks the file keys and could not
    // show whether they survived.
    const CloudRecord stored = *db.server()->storedRecord(record.recordID());
    EXPECT_EQ(stored.fields().integer(QStringLiteral("formatVersion")), 0);
    EXPECT_TRUE(stored.fields().asset(QStringLiteral("fileAsset")));
    EXPECT_EQ(stored.encryptedValues().bytes(QStringLiteral("e2eeFileKey")), QByteArray(32, 'k'));
}

TEST(CloudKitNames, ShortHashIsTheFirstHalfOfSha256InLowerCaseHex) {
    // SHA-256 gives 32 bytes; the first 16 make 32 hex digits, here the start of the well-known
    // digest of "abc".
    EXPECT_EQ(shortHash(QStringLiteral("abc")), QStringLiteral("ba7816bf8f01cfea414140de5dae2223"));
    // One string comes from the source literal and the other from explicit UTF-8 bytes. Both must
    // be the same single character and so hash alike.
    EXPECT_EQ(shortHash(QStringLiteral("ü")), shortHash(QString::fromUtf8("\xc3\xbc")));
    EXPECT_EQ(shortHash(QString()).size(), 32);
}

TEST(CloudKitNames, ChangeTokensArchiveAndDamagedBytesFail) {
    const CloudChangeToken token{QUuid::createUuid(), 450};
    EXPECT_EQ(unarchiveChangeToken(archiveChangeToken(token)), token);
    EXPECT_THROW(archiveChangeToken(CloudChangeToken{}), CloudError);

    // Empty or foreign bytes are not an error: they read as no token. Bytes that are recognised as
    // an archive but cannot be read throw instead, as the next cases show.
    EXPECT_EQ(unarchiveChangeToken(QByteArray()), std::nullopt);
    EXPECT_EQ(unarchiveChangeToken(QByteArray("bplist00 an old archive")), std::nullopt);
    QByteArray cut = archiveChangeToken(token);
    cut.chop(1);
    EXPECT_THROW(unarchiveChangeToken(cut), CloudError);
    QByteArray otherFormat = archiveChangeToken(token);
    // The changed byte leaves the start of the archive intact, so the data is still recognised and
    // fails with an error instead of reading as no token.
    otherFormat[4] = 9;
    EXPECT_THROW(unarchiveChangeToken(otherFormat), CloudError);
}

TEST(CloudKitTransportError, AccountTextFollowsTheStatus) {
    using Kind = ZelkoCloudKitTransportError::Kind;
    const QString restricted =
        ZelkoCloudKitTransportError::accountUnavailable(CloudAccountStatus::restricted).userMessage();
    const QString none =
        ZelkoCloudKitTransportError::accountUnavailable(CloudAccountStatus::noAccount).userMessage();
    const QString later =
        ZelkoCloudKitTransportError::accountUnavailable(CloudAccountStatus::temporarilyUnavailable)
            .userMessage();
    const QString unknown =
        ZelkoCloudKitTransportError::accountUnavailable(CloudAccountStatus::couldNotDetermine).userMessage();
    // A set drops duplicates, so a size of 4 means that no two statuses share a text.
    EXPECT_EQ(QSet<QString>({restricted, none, later, unknown}).size(), 4);
    // An available account contradicts this error kind, so the text falls back to the one for an
    // undetermined status.
    EXPECT_EQ(
        ZelkoCloudKitTransportError::describe(Kind::iCloudAccountUnavailable, CloudAccountStatus::available),
        unknown);
    EXPECT_EQ(ZelkoCloudKitTransportError::accountUnavailable(CloudAccountStatus::noAccount).accountStatus(),
              CloudAccountStatus::noAccount);
    EXPECT_EQ(ZelkoCloudKitTransportError::invalidRecord().userMessage(),
              QStringLiteral("Zelko found an invalid Cloud record."));
}

} // namespace
