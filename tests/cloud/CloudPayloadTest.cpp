/*
 * Exercises the JSON form and equality of cloud sync records: the item payload, the pending queue
 * entry that wraps it, and the provider-side records. Most tests start from the shared sample
 * payload, turn it into a JSON object, alter one key and read it back, so a failure points at that
 * key. Reading is strict about types, while absent or null optionals are accepted. No state passes
 * between tests, since each builds its own values.
 */
#include "CloudTestSupport.h"

#include "cloud/ZelkoCloudPayload.h"
#include "foundation/Json.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::cloudtest;

namespace {

// Sets all seven optional fields on top of the sample's eight required ones, giving an object with
// every key present. A new optional field has to be set here too, or the round trip will not cover
// it.
QJsonObject fullObject() {
    ZelkoCloudPayload payload = samplePayload();
    payload.contentKind = QStringLiteral("file");
    payload.deletedAt = Date(70);
    payload.sourceAppName = QStringLiteral("Files");
    payload.sourceBundleIdentifier = QStringLiteral("org.gnome.Nautilus");
    payload.sourcePlatform = QStringLiteral("macos");
    payload.file = sampleFile();
    payload.expiresAt = Date(90);
    return payload.toJson();
}

} // namespace

// The exact list also proves that an unset optional is left out altogether; writing it as null
// would add a key and fail.
TEST(CloudPayloadTest, PayloadWithoutOptionalsWritesExactlyTheRequiredKeys) {
    const QJsonObject object = samplePayload().toJson();
    QStringList keys = object.keys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"content", "createdAt", "date", "id", "isPinned", "sourceDeviceID",
                                 "sourceDeviceName", "updatedAt"}));
}

TEST(CloudPayloadTest, FullPayloadRoundTripsThroughJsonText) {
    const QJsonObject object = fullObject();
    // 8 required keys plus 7 optional ones. Without this count, a key that the writer forgot would
    // be missing from both sides of the comparison below and go unnoticed.
    EXPECT_EQ(object.size(), 15);
    const ZelkoCloudPayload decoded =
        ZelkoCloudPayload::fromEncodedJson(QJsonDocument(object).toJson(QJsonDocument::Compact));
    EXPECT_EQ(decoded.toJson(), object);
    // ASSERT rather than EXPECT, because the next check dereferences the optional and must not run
    // when it is empty.
    ASSERT_TRUE(decoded.file.has_value());
    EXPECT_EQ(*decoded.file, sampleFile());
    EXPECT_EQ(decoded.deletedAt, Date(70));
    EXPECT_TRUE(decoded.isTombstone());
}

TEST(CloudPayloadTest, NullOptionalsReadAsAbsent) {
    QJsonObject object = samplePayload().toJson();
    // These keys are present with an explicit null, which the reader has to treat the same as a
    // missing key.
    for (const char* key : {"contentKind", "deletedAt", "file", "sourcePlatform", "expiresAt"})
        object.insert(QString::fromLatin1(key), QJsonValue::Null);
    const ZelkoCloudPayload decoded = ZelkoCloudPayload::fromJson(object);
    EXPECT_FALSE(decoded.contentKind);
    EXPECT_FALSE(decoded.deletedAt);
    EXPECT_FALSE(decoded.file);
    EXPECT_EQ(decoded, samplePayload());
}

TEST(CloudPayloadTest, EveryRequiredKeyMissingNullOrMistypedFailsTheWholeRead) {
    // Several wrong values are near misses that a lenient reader might convert: the text "60" for
    // a number, 1 for a boolean, an ISO string for a date. Each must be rejected, not coerced.
    const struct {
        const char* key;
        QJsonValue wrongValue;
    } cases[] = {
        {"id", 12},
        {"content", true},
        {"date", QStringLiteral("2001-01-01T00:01:00Z")},
        {"createdAt", false},
        {"updatedAt", "60"},
        {"isPinned", 1},
        {"sourceDeviceID", 3},
        {"sourceDeviceName", QJsonArray()},
    };
    for (const auto& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        // A fresh object for each variant keeps every other key valid, so the exception can only
        // come from the key under test.
        QJsonObject missing = samplePayload().toJson();
        missing.remove(key);
        EXPECT_THROW(ZelkoCloudPayload::fromJson(missing), JsonError) << c.key;
        QJsonObject null = samplePayload().toJson();
        null.insert(key, QJsonValue::Null);
        EXPECT_THROW(ZelkoCloudPayload::fromJson(null), JsonError) << c.key;
        QJsonObject mistyped = samplePayload().toJson();
        mistyped.insert(key, c.wrongValue);
        EXPECT_THROW(ZelkoCloudPayload::fromJson(mistyped), JsonError) << c.key;
    }
}

TEST(CloudPayloadTest, MalformedFileOrMistypedOptionalFailsTheRead) {
    QJsonObject object = fullObject();
    QJsonObject file = object.value("file").toObject();
    file.remove("isVideo");
    // toObject() returned a copy, so the shortened file has to be put back for the removal to
    // reach the payload.
    object.insert("file", file);
    EXPECT_THROW(ZelkoCloudPayload::fromJson(object), JsonError);

    QJsonObject mistyped = samplePayload().toJson();
    mistyped.insert("contentKind", 5);
    EXPECT_THROW(ZelkoCloudPayload::fromJson(mistyped), JsonError);
}

TEST(CloudPayloadTest, DatesAreSecondsSince2001WithFractions) {
    ZelkoCloudPayload payload = samplePayload();
    payload.date = Date(60);
    EXPECT_EQ(payload.toJson().value("date").toDouble(), 60.0);

    QJsonObject object = payload.toJson();
    // 60.5 has an exact binary form, so strict equality works here and shows that the half second
    // is not rounded away.
    object.insert("date", 60.5);
    EXPECT_EQ(ZelkoCloudPayload::fromJson(object).date, Date(60.5));
}

TEST(CloudPayloadTest, LowerCaseIdentifierReadsAndIsWrittenUpperCase) {
    QJsonObject object = samplePayload().toJson();
    // The final "a" is the only hex letter, so it alone reveals the change of case. The unknown
    // key added next must not make the read fail.
    object.insert("id", QStringLiteral("00000000-0000-4000-8000-00000000000a"));
    object.insert("someFutureKey", QStringLiteral("ignored"));
    const ZelkoCloudPayload decoded = ZelkoCloudPayload::fromJson(object);
    EXPECT_EQ(decoded.toJson().value("id").toString(),
              QStringLiteral("00000000-0000-4000-8000-00000000000A"));
}

TEST(CloudPayloadTest, EqualityComparesEveryFieldAndTextsCanonically) {
    const ZelkoCloudPayload base = samplePayload();
    ZelkoCloudPayload composed = base;
    // The same visible word in two encodings: one code point U+00E9 here, "e" followed by the
    // combining accent U+0301 below. A plain QString comparison would call them different, so
    // equality has to respect canonical equivalence.
    composed.content = QString::fromUtf8("caf\u00e9");
    ZelkoCloudPayload decomposed = base;
    decomposed.content = QString::fromUtf8("cafe\u0301");
    EXPECT_EQ(composed, decomposed);

    ZelkoCloudPayload withPlatform = base;
    withPlatform.sourcePlatform = QStringLiteral("macos");
    EXPECT_NE(base, withPlatform);

    ZelkoCloudPayload image = base;
    image.file = sampleFile();
    // Copied from the image so that the file is already set and differs in the flag alone, proving
    // that comparison reaches inside the nested file.
    ZelkoCloudPayload video = image;
    video.file->isVideo = true;
    EXPECT_NE(image, video);

    ZelkoCloudPayload later = base;
    later.updatedAt = Date(100.001);
    EXPECT_NE(base, later);
}

// When the first argument holds a value it decides alone: true gives "image" even for "files".
// Only without it does the word count, where "url" becomes "link" and "files" falls back to
// "text".
TEST(CloudPayloadTest, MacContentKindWords) {
    EXPECT_EQ(ZelkoCloudPayload::macContentKind(true, "files"), "image");
    EXPECT_EQ(ZelkoCloudPayload::macContentKind(false, "text"), "file");
    EXPECT_EQ(ZelkoCloudPayload::macContentKind(std::nullopt, "url"), "link");
    EXPECT_EQ(ZelkoCloudPayload::macContentKind(std::nullopt, "code"), "code");
    EXPECT_EQ(ZelkoCloudPayload::macContentKind(std::nullopt, "number"), "number");
    EXPECT_EQ(ZelkoCloudPayload::macContentKind(std::nullopt, "text"), "text");
    EXPECT_EQ(ZelkoCloudPayload::macContentKind(std::nullopt, "files"), "text");
}

// The object lacks the last attempt time and the notify flag, so entries stored without those keys
// must still load.
TEST(CloudPayloadTest, PendingEntryOlderFormDecodesWithOptionalsAbsent) {
    QJsonObject object;
    object.insert("payload", fullObject());
    object.insert("enqueuedAt", 10.25);
    object.insert("attemptCount", 2);
    const PendingZelkoCloudEntry entry = PendingZelkoCloudEntry::fromJson(object);
    EXPECT_EQ(entry.payload.toJson(), fullObject());
    EXPECT_EQ(entry.enqueuedAt, Date(10.25));
    EXPECT_EQ(entry.attemptCount, 2);
    EXPECT_FALSE(entry.lastAttemptAt);
    EXPECT_FALSE(entry.shouldNotifyLiveActivity);

    // A fractional count is an error, not something to truncate to 1.
    object.insert("attemptCount", 1.5);
    EXPECT_THROW(PendingZelkoCloudEntry::fromJson(object), JsonError);
    // Restores a valid count first; otherwise the leftover 1.5 could cause the exception and hide
    // a missing payload being accepted.
    object.insert("attemptCount", 1);
    object.remove("payload");
    EXPECT_THROW(PendingZelkoCloudEntry::fromJson(object), JsonError);
}

TEST(CloudPayloadTest, ProviderRecordsCompareByContent) {
    SyncProviderRecord plain;
    plain.id = uuid(1);
    plain.formatVersion = 0;
    plain.encryptedPayload = samplePayload().encodedJson();
    plain.updatedAt = Date(100);
    // These three fields were never assigned, so the checks pin their defaults for a record that
    // carries plain JSON bytes.
    EXPECT_EQ(plain.encryptionEpoch, 0);
    EXPECT_TRUE(plain.nonce.isEmpty());
    EXPECT_TRUE(plain.authTag.isEmpty());

    SyncProviderRecord tombstone;
    tombstone.id = uuid(1);
    tombstone.formatVersion = 1;
    tombstone.deletedAt = Date(120);
    EXPECT_TRUE(tombstone.isTombstone());
    EXPECT_FALSE(plain.isTombstone());

    SyncProviderRecord copy = plain;
    EXPECT_EQ(copy, plain);
    // Twelve zero bytes are not an empty array, so the nonce's length alone must make the records
    // unequal.
    copy.nonce = QByteArray(12, '\0');
    EXPECT_NE(copy, plain);

    const ZelkoCloudUploadedItem a{QStringLiteral("item-1"), uuid(1), Date(5)};
    ZelkoCloudUploadedItem b = a;
    EXPECT_EQ(a, b);
    // Both ids stay equal, so the server time by itself has to break equality.
    b.serverUpdatedAt = Date(6);
    EXPECT_NE(a, b);
}
