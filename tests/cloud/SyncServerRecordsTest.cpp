/*
 * Checks the wire format of the sync API without a server or a provider object: request structs
 * against literal JSON, response structs from literal JSON, and the static helpers that interpret
 * errors and build the proof text. Most tests are tables whose rows go through one conversion and
 * are named in the failure output by their text. Requests are compared as bytes, so key order and
 * date form count, while responses are compared by field, with emphasis on which keys may be
 * absent. The sample envelope and the fixed date are shared by both directions.
 */
#include "cloud/ZelkoCloudV1APIProvider.h"
#include "cloud/ZelkoCloudV1Records.h"
#include "foundation/Json.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::cloudv1;

namespace {

// `QJsonObject` keeps its keys sorted and the compact format adds no white space, so equal objects
// give equal bytes. Expected strings have to list their keys alphabetically, whatever the order of
// the struct's fields.
QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject parsed(const char* text) {
    return json::parseObject(QByteArray(text));
}

// Filled by position: version, key derivation, cipher, epoch, salt, nonce, wrapped key, tag. That
// differs from the alphabetical JSON below, where the tag comes first. Several fields are plain
// strings, so a swap would still compile and show up only in the comparisons.
ZelkoCloudKeyEnvelope sampleEnvelope() {
    return {1,
            QStringLiteral("hkdf-sha256"),
            QStringLiteral("aes-256-gcm"),
            4,
            QStringLiteral("c2FsdA=="),
            QStringLiteral("bm9uY2U="),
            QStringLiteral("d3JhcHBlZA=="),
            QStringLiteral("dGFn")};
}

// The JSON form of `sampleEnvelope()`; the two must change together. It is the expected text when
// writing and the input when reading the encryption state, so both directions are held to the same
// bytes.
const QByteArray envelopeJson =
    R"({"authTag":"dGFn","cipher":"aes-256-gcm","encryptionEpoch":4,"formatVersion":1,"kdf":"hkdf-sha256",)"
    R"("nonce":"bm9uY2U=","salt":"c2FsdA==","wrappedSyncKey":"d3JhcHBlZA=="})";

// 2026-03-01T10:00:00Z
const Date march1 = Date::fromUnixTime(1772359200);

} // namespace

// Every request body, byte for byte (the coder writes compact JSON with sorted keys). Absent
// optionals are left out, dates carry no fraction.
TEST(SyncServerRecords, RequestBodiesAreExactlyTheGoldenJson) {
    BatchItem live;
    live.clientItemId = QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000F");
    live.itemType = QStringLiteral("link");
    live.formatVersion = 1;
    live.encryptionEpoch = 3;
    live.encryptedPayload = QStringLiteral("Y2lwaGVy");
    live.nonce = QStringLiteral("bm9uY2U=");
    live.authTag = QStringLiteral("dGFn");
    live.contentHash = QStringLiteral("ab");
    // Fractions are cut off, not rounded. 10:00:00.75 is written as 10:00:00, and the update time,
    // 61.999 seconds after the hour, as 10:01:01 and not 10:01:02.
    live.clientCreatedAt = march1 + 0.75;
    live.clientUpdatedAt = march1 + 61.999;
    // Just four fields are set. The others, among them the format version, must be missing from
    // the JSON and not appear as null, empty or 0.
    BatchItem tombstone;
    tombstone.clientItemId = QStringLiteral("0A1B2C3D-0000-4000-8000-000000000010");
    tombstone.encryptionEpoch = 3;
    tombstone.clientUpdatedAt = march1;
    tombstone.deletedAt = march1 + 5;
    // The epoch being replaced is 7 while the envelope inside says 4. The different numbers make a
    // mix-up of the two visible in the expected text. The last two fields, challenge and proof,
    // are optional; one row of the table leaves them out.
    ResetEncryptionRequest resetWithProof{7, sampleEnvelope(), QStringLiteral("dmVyaWZpZXI="),
                                          QStringLiteral("challenge-9"), QStringLiteral("cHJvb2Y=")};

    // The bodies are built while the table is initialised, so `live`, `tombstone` and
    // `resetWithProof` must be complete before this point. One row reuses the tombstone's own
    // output inside the batch, so that row checks the wrapping and leaves the item's form to the
    // row before it.
    const struct {
        const char* name;
        QJsonObject body;
        QByteArray golden;
    } cases[] = {
        {"register",
         RegisterRequest{QStringLiteral("Ada's Laptop"), QStringLiteral("macos"), QStringLiteral("1.2.3"),
                         QStringLiteral("45"), QStringLiteral("Debian GNU/Linux 12")}
             .toJson(),
         R"({"appBuild":"45","appVersion":"1.2.3","deviceName":"Ada's Laptop","osVersion":"Debian GNU/Linux 12","platform":"macos"})"},
        {"initialize", InitializeEncryptionRequest{sampleEnvelope(), QStringLiteral("dmVyaWZpZXI=")}.toJson(),
         R"({"envelope":)" + envelopeJson + R"(,"proofVerifier":"dmVyaWZpZXI="})"},
        {"reset without a proof",
         ResetEncryptionRequest{7, sampleEnvelope(), QStringLiteral("dmVyaWZpZXI="), std::nullopt,
                                std::nullopt}
             .toJson(),
         R"({"envelope":)" + envelopeJson + R"(,"fromEpoch":7,"proofVerifier":"dmVyaWZpZXI="})"},
        {"reset with a proof", resetWithProof.toJson(),
         R"({"challengeId":"challenge-9","envelope":)" + envelopeJson +
             R"(,"fromEpoch":7,"proof":"cHJvb2Y=","proofVerifier":"dmVyaWZpZXI="})"},
        {"challenge", ProofChallengeRequest{QStringLiteral("unlock"), 12}.toJson(),
         R"({"action":"unlock","encryptionEpoch":12})"},
        {"bootstrap", ProofBootstrapRequest{12, QStringLiteral("dmVy")}.toJson(),
         R"({"encryptionEpoch":12,"proofVerifier":"dmVy"})"},
        {"unlock", UnlockRequest{12, QStringLiteral("challenge-1"), QStringLiteral("cHJvb2Y=")}.toJson(),
         R"({"challengeId":"challenge-1","encryptionEpoch":12,"proof":"cHJvb2Y="})"},
        {"live batch item", live.toJson(),
         R"({"authTag":"dGFn","clientCreatedAt":"2026-03-01T10:00:00Z","clientItemId":"0A1B2C3D-0000-4000-8000-00000000000F",)"
         R"("clientUpdatedAt":"2026-03-01T10:01:01Z","contentHash":"ab","encryptedPayload":"Y2lwaGVy","encryptionEpoch":3,)"
         R"("formatVersion":1,"itemType":"link","nonce":"bm9uY2U="})"},
        {"tombstone with exactly four keys", tombstone.toJson(),
         R"({"clientItemId":"0A1B2C3D-0000-4000-8000-000000000010","clientUpdatedAt":"2026-03-01T10:00:00Z",)"
         R"("deletedAt":"2026-03-01T10:00:05Z","encryptionEpoch":3})"},
        {"batch without a live item", BatchRequest{{tombstone}, std::nullopt, false}.toJson(),
         R"({"items":[)" + compact(tombstone.toJson()) + R"(],"suppressNotifications":false})"},
        {"batch with a live item",
         BatchRequest{{}, QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000F"), true}.toJson(),
         R"({"items":[],"liveActivityClientItemId":"0A1B2C3D-0000-4000-8000-00000000000F","suppressNotifications":true})"},
        {"notification",
         CloudKitItemNotificationRequest{QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000f"), march1 + 2.5,
                                         std::nullopt}
             .toJson(),
         R"({"clientCreatedAt":"2026-03-01T10:00:02Z","clientItemId":"0a1b2c3d-0000-4000-8000-00000000000f"})"},
        {"diagnostic",
         CloudKitDiagnosticRequest{QStringLiteral("quota_exceeded"), QStringLiteral("error")}.toJson(),
         R"({"code":"quota_exceeded","severity":"error"})"},
    };
    // All rows are checked even after a failure; the name tells which one differed.
    for (const auto& c : cases)
        EXPECT_EQ(compact(c.body), c.golden) << c.name;
}

TEST(SyncServerRecords, ServerDatesWithOrWithoutFractionReadAndOthersFail) {
    // Three spellings of instants around the same moment. The fraction is kept when reading, and
    // the offset is applied: 12:00 at +02:00 is 10:00 UTC.
    EXPECT_EQ(decodeServerDate(QJsonValue(QStringLiteral("2026-03-01T10:00:00Z")), QStringLiteral("d")),
              march1);
    EXPECT_EQ(decodeServerDate(QJsonValue(QStringLiteral("2026-03-01T10:00:00.125Z")), QStringLiteral("d")),
              march1 + 0.125);
    EXPECT_EQ(decodeServerDate(QJsonValue(QStringLiteral("2026-03-01T12:00:00+02:00")), QStringLiteral("d")),
              march1);
    // One defect per value: a space for the "T", no time, a day that February doesn't have, no
    // zone, a dot without digits, and a number in place of a string. The number is the right
    // instant in Unix seconds and is still refused.
    for (const QJsonValue& bad :
         {QJsonValue(QStringLiteral("2026-03-01 10:00:00Z")), QJsonValue(QStringLiteral("2026-03-01")),
          QJsonValue(QStringLiteral("2026-02-30T10:00:00Z")),
          QJsonValue(QStringLiteral("2026-03-01T10:00:00")),
          QJsonValue(QStringLiteral("2026-03-01T10:00:00.Z")), QJsonValue(1772359200.0)}) {
        try {
            decodeServerDate(bad, QStringLiteral("d"));
            // Reached only if the call did not throw. The value is wrapped in an object because
            // `QJsonDocument` takes an object or array, not a bare value.
            ADD_FAILURE() << "read " << QJsonDocument(QJsonObject{{"d", bad}}).toJson().constData();
        } catch (const JsonError& error) {
            EXPECT_EQ(error.userMessage(), QStringLiteral("Invalid date"));
        }
    }
    // Writing drops the fraction that reading keeps, so a date sent and read back can be up to a
    // second earlier.
    EXPECT_EQ(encodeServerDate(march1 + 0.999), QStringLiteral("2026-03-01T10:00:00Z"));
}

TEST(SyncServerRecords, ResponsesHonourPresenceRules) {
    // Null and missing optionals read as absent; a missing required key fails the whole body.
    const auto device = CloudDeviceResponse::fromJson(
        parsed(R"({"id":"m1","deviceId":"d1","deviceName":"Desk","lastSeenAt":null,"extra":5})"));
    // `lastSeenAt` was null and the other two were missing; all three read as absent. The unknown
    // key `extra` is ignored.
    EXPECT_FALSE(device.lastSeenAt);
    EXPECT_FALSE(device.joinedAt);
    EXPECT_FALSE(device.encryptionReady);
    EXPECT_THROW(CloudDeviceResponse::fromJson(parsed(R"({"id":"m1","deviceId":"d1"})")), JsonError);
    // One device without its name fails the whole list; the entry is not skipped.
    EXPECT_THROW(DevicesResponse::fromJson(parsed(R"({"devices":[{"id":"m1","deviceId":"d1"}]})")),
                 JsonError);
    // An optional may be missing or null, but a value of the wrong type is an error. "yes" is not
    // taken as true, nor as absent.
    EXPECT_THROW(CloudDeviceResponse::fromJson(
                     parsed(R"({"id":"m1","deviceId":"d1","deviceName":"Desk","encryptionReady":"yes"})")),
                 JsonError);

    // The smallest item that can be read: it has no `encryptedPayload`, which is optional, while
    // `nonce` and `authTag` are required but may be empty strings.
    const char* item = R"({"id":"s1","clientItemId":"x","formatVersion":1,"encryptionEpoch":2,)"
                       R"("nonce":"","authTag":"","serverUpdatedAt":"2026-03-01T10:00:00Z"})";
    // The joined byte array is a temporary. It lives until the end of the full expression, so its
    // `constData()` stays valid while `parsed` copies from it.
    const auto page = ItemsResponse::fromJson(
        parsed((QByteArray(R"({"items":[)") + item + R"(],"nextCursor":null})").constData()));
    ASSERT_EQ(page.items.size(), 1);
    EXPECT_FALSE(page.items[0].encryptedPayload);
    EXPECT_FALSE(page.nextCursor);
    // The same item without its `nonce`. An empty one was accepted above, a missing one fails the
    // page.
    EXPECT_THROW(
        ItemsResponse::fromJson(parsed(
            R"({"items":[{"id":"s1","clientItemId":"x","formatVersion":1,"encryptionEpoch":2,"authTag":"",)"
            R"("serverUpdatedAt":"2026-03-01T10:00:00Z"}]})")),
        JsonError);
    // An acknowledgement needs `serverUpdatedAt` as well as the two ids.
    EXPECT_THROW(BatchResponse::fromJson(parsed(R"({"items":[{"id":"s1","clientItemId":"x"}]})")), JsonError);

    // The encryption state keeps what the server sent, its reset date in the server's form.
    const auto state = ZelkoCloudEncryptionState::fromJson(parsed(
        (QByteArray(
             R"({"initialized":true,"activeEpoch":4,"proofReady":false,"resetAt":"2026-03-01T10:00:00.5Z","envelope":)") +
         envelopeJson + "}")
            .constData()));
    EXPECT_EQ(state.envelope, sampleEnvelope());
    // The half second survives, unlike in request dates.
    EXPECT_EQ(state.resetAt, march1 + 0.5);
}

TEST(SyncServerRecords, ErrorEnvelopeReadsTheCodeDirectlyOrFromItsDetail) {
    // The rows go through the places in order. A string under `error` is the code itself; an
    // object there supplies its own code and message, and the outer message fills in only when the
    // inner one is missing. So "D" wins over "M" in the second row, and "M" is used in the third.
    // An empty object or null gives no code.
    const struct {
        const char* body;
        std::optional<QString> code;
        std::optional<QString> message;
    } cases[] = {
        {R"({"error":"invalid_cursor","message":"M"})", QStringLiteral("invalid_cursor"),
         QStringLiteral("M")},
        {R"({"error":{"code":"C","message":"D"},"message":"M"})", QStringLiteral("C"), QStringLiteral("D")},
        {R"({"error":{"code":"C"},"message":"M"})", QStringLiteral("C"), QStringLiteral("M")},
        {R"({"error":{},"message":"M"})", std::nullopt, QStringLiteral("M")},
        {R"({"error":null,"message":"M"})", std::nullopt, QStringLiteral("M")},
        {R"({"message":"M"})", std::nullopt, QStringLiteral("M")},
        {R"({})", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto envelope = ErrorEnvelope::decode(c.body);
        // Fatal, because the lines below dereference the result. The empty object passes as well:
        // it is an envelope with neither code nor message, which differs from no envelope at all.
        ASSERT_TRUE(envelope) << c.body;
        EXPECT_EQ(envelope->code, c.code) << c.body;
        EXPECT_EQ(envelope->message, c.message) << c.body;
    }
    // Wrong types make the body no envelope instead of one with gaps: a number as the error or
    // code, a boolean as the message. The same goes for an array, HTML and an empty body.
    for (const char* notAnError :
         {R"({"error":5})", R"({"error":{"code":5}})", R"({"message":true})", "[]", "<html>", ""})
        EXPECT_FALSE(ErrorEnvelope::decode(notAnError)) << notAnError;
}

// The error mapping looks at the error text only, never at the status, and compares it exactly.
TEST(SyncServerRecords, ErrorMappingTable) {
    using Kind = ZelkoCloudV1Error::Kind;
    // In the rows of known codes the last two columns are empty and not compared. The `server`
    // rows separate what is carried from what is shown. A real sentence is used for both, with its
    // markup left as it is. A stock phrase such as "Bad Request" gives way to the code as carried
    // text, and the user sees "Zelko Cloud returned 422." instead. Without a usable code or
    // message, that sentence is also the carried text.
    const struct {
        int status;
        const char* body;
        Kind kind;
        QString text;  // the carried text of `server`
        QString shown; // what the user sees
    } cases[] = {
        {403, R"({"error":"invalid_access_token"})", Kind::sessionExpired, {}, {}},
        {500, R"({"error":"too_many_requests","message":"Slow down, please"})", Kind::rateLimited, {}, {}},
        {400, R"({"message":"session_expired"})", Kind::sessionExpired, {}, {}},
        {409, R"({"error":{"code":"encryption_proof_expired"}})", Kind::encryptionProofRequired, {}, {}},
        {409, R"({"error":"invalid_encryption_epoch"})", Kind::encryptionEpochMismatch, {}, {}},
        {403, R"({"error":"device_revoked"})", Kind::deviceInactive, {}, {}},
        {400, R"({"error":"invalid_cursor"})", Kind::invalidCursor, {}, {}},
        {403, R"({"error":"reauthentication_required"})", Kind::reauthenticationRequired, {}, {}},
        {400, R"({"error":"Invalid_Cursor"})", Kind::server, "Invalid_Cursor", "Zelko Cloud returned 400."},
        {422, R"({"error":"item_not_found","message":"That item is <i>gone</i>"})", Kind::server,
         "That item is <i>gone</i>", "That item is <i>gone</i>"},
        {422, R"({"error":"item_not_found","message":"Bad Request"})", Kind::server, "item_not_found",
         "Zelko Cloud returned 422."},
        {422, R"({"error":"item_not_found"})", Kind::server, "item_not_found", "Zelko Cloud returned 422."},
        {404, R"({"message":"Not Found"})", Kind::server, "Zelko Cloud returned 404.",
         "Zelko Cloud returned 404."},
        {401, R"({"error":"Unauthorized"})", Kind::server, "Unauthorized", "Zelko Cloud returned 401."},
        {502, "<html>Bad gateway</html>", Kind::server, "Zelko Cloud returned 502.",
         "Zelko Cloud returned 502."},
        {500, R"({"message":"Line one\n\tline two"})", Kind::server, "Line one\n\tline two",
         "Line one line two"},
    };
    // The third row shows that a known code is recognised in `message` too when `error` is
    // missing. The last row shows the clean-up for display: the line break and tab are kept in
    // `text()` and become one space in `userMessage()`.
    for (const auto& c : cases) {
        const auto error = ZelkoCloudV1APIProvider::serverError(c.body, c.status);
        EXPECT_EQ(error.kind(), c.kind) << c.body;
        if (c.kind == Kind::server) {
            EXPECT_EQ(error.text(), c.text) << c.body;
            EXPECT_EQ(error.userMessage(), c.shown) << c.body;
        }
    }
}

TEST(SyncServerRecords, TokenRejectionNeedsA401AndLowerCasesTheText) {
    // Both conditions must hold: status 401, and a text that speaks of the token or no readable
    // text at all. An empty body, "not json" and an object without a code therefore count. A 401
    // for a revoked device does not, and neither does a 403 with `invalid_access_token`, although
    // the error mapping reads that text as an expired session.
    const struct {
        int status;
        const char* body;
        bool rejection;
    } cases[] = {
        {401, R"({"error":"invalid_access_token"})", true},
        {401, R"({"error":"Unauthorized"})", true},
        {401, R"({"error":"TOKEN_EXPIRED"})", true},
        {401, "", true},
        {401, "not json", true},
        {401, R"({})", true},
        {401, R"({"error":"device_revoked"})", false},
        {403, R"({"error":"invalid_access_token"})", false},
        {500, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZelkoCloudV1APIProvider::isTokenRejection(c.body, c.status), c.rejection)
            << c.status << ' ' << c.body;
}

TEST(SyncServerRecords, ProofMessageHasEightPartsInOrder) {
    const QString message = ZelkoCloudV1APIProvider::proofMessage(
        QStringLiteral("unlock"), QStringLiteral("user-1"), QStringLiteral("dev"), 10, QStringLiteral("ch"),
        QStringLiteral("+/8="));
    // The parts are the label, the number 1, the action, the user, the device, the epoch in
    // decimal, the challenge id and the last argument, which goes in unescaped with its '+', '/'
    // and '='. The text must match what the other side builds, byte for byte, so a changed order
    // or separator makes proofs fail.
    EXPECT_EQ(message, QStringLiteral("zelko-cloud-proof|1|unlock|user-1|dev|10|ch|+/8="));
    // "zelko-cloud-proof" has 17 characters; 18 would mean that the terminating zero of the
    // literal had been counted.
    EXPECT_EQ(ZelkoCloudV1APIProvider::proofLabel.size(), 17);
    // Seven separators mean eight parts. None of the sample values contains a '|', so the count is
    // exact.
    EXPECT_EQ(message.count(QLatin1Char('|')), 7);
}

TEST(SyncServerRecords, ItemTypeWordsFollowTheContentKind) {
    // No kind and an unknown kind, here "video", both fall back to "text". "URL" and "link" share
    // one type, and the capitalised plural "Files" becomes "file"; the other kinds listed keep
    // their word.
    const struct {
        std::optional<QString> kind;
        const char* type;
    } cases[] = {{std::nullopt, "text"},
                 {QStringLiteral("URL"), "link"},
                 {QStringLiteral("link"), "link"},
                 {QStringLiteral("Files"), "file"},
                 {QStringLiteral("image"), "image"},
                 {QStringLiteral("number"), "number"},
                 {QStringLiteral("code"), "code"},
                 {QStringLiteral("video"), "text"}};
    for (const auto& c : cases)
        EXPECT_EQ(cloudItemTypeForContentKind(c.kind), QLatin1String(c.type));
}
