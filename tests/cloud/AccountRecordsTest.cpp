/*
 * Checks the JSON decoding, date parsing and equality of the account records: key envelope,
 * encryption state, compatibility verdict, device snapshot and recovery key presentation. Most
 * decoding tests start from a complete valid body and then remove or replace one key at a time, so
 * a thrown JsonError can be traced to that key. The equality tests change one field in a copy and
 * expect the whole record to differ.
 */
#include "cloud/ZelkoCloudDevice.h"
#include "cloud/ZelkoCloudEncryptionState.h"
#include "cloud/ZelkoCloudKeyEnvelope.h"
#include "foundation/Json.h"

#include <gtest/gtest.h>

using namespace zelko;

namespace {

// Filled by position, so the order of these values must follow the order of the envelope's fields.
// Each call returns a fresh equal value that a test can alter freely.
ZelkoCloudKeyEnvelope sampleEnvelope() {
    return {1,
            QStringLiteral("hkdf-sha256"),
            QStringLiteral("aes-256-gcm"),
            3,
            QStringLiteral("c2FsdA=="),
            QStringLiteral("bm9uY2U="),
            QStringLiteral("a2V5"),
            QStringLiteral("dGFn")};
}

} // namespace

TEST(AccountRecordsTest, EnvelopeEncodesAllEightKeysAndDecodesBack) {
    const QJsonObject object = sampleEnvelope().toJson();
    EXPECT_EQ(object.size(), 8);
    EXPECT_EQ(object.value("formatVersion").toInt(), 1);
    EXPECT_EQ(object.value("kdf").toString(), "hkdf-sha256");
    EXPECT_EQ(object.value("cipher").toString(), "aes-256-gcm");
    EXPECT_EQ(ZelkoCloudKeyEnvelope::fromJson(object), sampleEnvelope());
    // Takes the keys from the encoded object itself, so a key added to the encoding is covered
    // here without editing the loop.
    for (const QString& key : object.keys()) {
        QJsonObject missing = object;
        missing.remove(key);
        EXPECT_THROW(ZelkoCloudKeyEnvelope::fromJson(missing), JsonError) << qPrintable(key);
    }
    QJsonObject unknownKdf = object;
    unknownKdf.insert("kdf", "scrypt");
    EXPECT_EQ(ZelkoCloudKeyEnvelope::fromJson(unknownKdf).kdf, "scrypt"); // checked only when opened
}

TEST(AccountRecordsTest, EnvelopesAndStatesCompareEveryField) {
    ZelkoCloudKeyEnvelope other = sampleEnvelope();
    // The last field alone differs. The same altered envelope is then placed in a state, to show
    // that comparing states reaches into the envelope.
    other.authTag = QStringLiteral("VGFn");
    EXPECT_NE(sampleEnvelope(), other);

    ZelkoCloudEncryptionState a;
    a.initialized = true;
    a.activeEpoch = 3;
    a.envelope = sampleEnvelope();
    ZelkoCloudEncryptionState b = a;
    EXPECT_EQ(a, b);
    b.envelope = other;
    EXPECT_NE(a, b);
}

TEST(AccountRecordsTest, EncryptionStateWithOnlyInitializedDecodes) {
    const auto state = ZelkoCloudEncryptionState::fromJson(QJsonObject{{"initialized", false}});
    EXPECT_FALSE(state.initialized);
    EXPECT_FALSE(state.activeEpoch);
    EXPECT_FALSE(state.envelope);
    EXPECT_FALSE(state.proofReady);
    EXPECT_FALSE(state.canReinitialize);
    EXPECT_FALSE(state.resetAt);
    // The two differ at least in proofReady, which the short body leaves unset and the fixed state
    // holds as true.
    EXPECT_NE(state, ZelkoCloudEncryptionState::cloudKitFixedState());
    EXPECT_EQ(ZelkoCloudEncryptionState::cloudKitFixedState().proofReady, true);
    EXPECT_EQ(ZelkoCloudEncryptionState::cloudKitFixedState().canReinitialize, false);
}

TEST(AccountRecordsTest, EncryptionStateReadsOptionalsAndRejectsBadBodies) {
    // An explicit null for activeEpoch reads like a missing key, and a key the decoder does not
    // know is ignored.
    QJsonObject body{
        {"initialized", true}, {"activeEpoch", QJsonValue::Null},   {"envelope", sampleEnvelope().toJson()},
        {"proofReady", true},  {"resetAt", "2024-05-01T12:30:00Z"}, {"unknown", 1}};
    auto state = ZelkoCloudEncryptionState::fromJson(body);
    EXPECT_FALSE(state.activeEpoch);
    EXPECT_EQ(state.envelope, sampleEnvelope());
    ASSERT_TRUE(state.resetAt);
    EXPECT_EQ(cloudServerDate::format(*state.resetAt), "2024-05-01T12:30:00Z");

    body.insert("resetAt", "2024-05-01T12:30:00.250Z");
    state = ZelkoCloudEncryptionState::fromJson(body);
    // The fraction .250 must survive as 0.25 s. The expected value is built from the whole-second
    // time because toSecsSinceEpoch carries no fraction.
    EXPECT_DOUBLE_EQ(state.resetAt->unixTime(),
                     QDateTime::fromString("2024-05-01T12:30:00Z", Qt::ISODate).toSecsSinceEpoch() + 0.25);

    // Each row replaces one good value with a bad one. Null is refused for initialized although
    // activeEpoch accepts it, numbers and booleans are not converted from other types, an epoch
    // must be whole, and a date needs the T between day and time.
    const struct {
        const char* key;
        QJsonValue value;
    } bad[] = {{"initialized", QJsonValue::Null},
               {"initialized", "false"},
               {"activeEpoch", "3"},
               {"activeEpoch", 2.5},
               {"envelope", "x"},
               {"proofReady", 1},
               {"resetAt", 12345},
               {"resetAt", "yesterday"},
               {"resetAt", "2024-05-01 12:30:00Z"}};
    for (const auto& c : bad) {
        QJsonObject broken = body;
        broken.insert(QString::fromLatin1(c.key), c.value);
        EXPECT_THROW(ZelkoCloudEncryptionState::fromJson(broken), JsonError) << c.key;
    }
    QJsonObject withoutInitialized = body;
    withoutInitialized.remove("initialized");
    EXPECT_THROW(ZelkoCloudEncryptionState::fromJson(withoutInitialized), JsonError);
}

TEST(AccountRecordsTest, ServerDatesHonourTheirOffset) {
    // 14:30 at two hours ahead of UTC is 12:30 UTC, so both strings name one moment. A day that
    // does not exist, such as 30 February, and a time without an offset are refused rather than
    // adjusted.
    EXPECT_EQ(cloudServerDate::parse("2024-05-01T14:30:00+02:00"),
              cloudServerDate::parse("2024-05-01T12:30:00Z"));
    EXPECT_FALSE(cloudServerDate::parse("2024-02-30T12:00:00Z"));
    EXPECT_FALSE(cloudServerDate::parse("2024-05-01T12:30:00"));
    // Date counts seconds from 2001-01-01T00:00:00Z, so one minute past that midnight is 60.
    EXPECT_EQ(cloudServerDate::parse("2001-01-01T00:01:00Z"), Date(60));
}

TEST(AccountRecordsTest, CompatibilityNeedsEveryKey) {
    const QJsonObject body{
        {"minimumCloudKitVersion", "2.1"}, {"legacyBridgeRequired", true}, {"outdatedDeviceCount", 2}};
    const auto compatibility = ZelkoCloudCompatibility::fromJson(body);
    EXPECT_EQ(compatibility, (ZelkoCloudCompatibility{"2.1", true, 2}));
    for (const QString& key : body.keys()) {
        QJsonObject missing = body;
        missing.remove(key);
        EXPECT_THROW(ZelkoCloudCompatibility::fromJson(missing), JsonError) << qPrintable(key);
    }
}

TEST(AccountRecordsTest, SnapshotsCompareDeviceNamesInOrder) {
    ZelkoCloudDevice device{"rec-1", "dev-1", "Desk", true, Date(5), std::nullopt, Date(1)};
    ZelkoCloudSnapshot a{device, true, 2, false, {"Phone", "Tablet"}};
    ZelkoCloudSnapshot b = a;
    EXPECT_EQ(a, b);
    // The same two names in another order make a different snapshot, so whoever builds the list
    // must keep its order stable to avoid false changes.
    b.outdatedEncryptionDeviceNames = {"Tablet", "Phone"};
    EXPECT_NE(a, b);
    ZelkoCloudSnapshot c = a;
    // An unknown readiness is a value of its own: no value differs from true, even inside the
    // nested device.
    c.currentDevice->encryptionReady = std::nullopt;
    EXPECT_NE(a, c);
}

TEST(AccountRecordsTest, RecoveryKeyPresentationsHaveFreshIdentities) {
    const auto first = ZelkoCloudRecoveryKeyPresentation::make("ABCD-EFGH", 2, true);
    const auto second = ZelkoCloudRecoveryKeyPresentation::make("ABCD-EFGH", 2, true);
    // Both are made from identical arguments and differ through the id that make assigns, so
    // equality here means the same presentation, not the same key.
    EXPECT_NE(first.id, second.id);
    EXPECT_NE(first, second);
    EXPECT_EQ(first, first);
}
