/*
 * Runs the sync provider against a fake server that keeps devices, items and proof verifiers, and
 * checks both sides of every exchange: the values the provider returns and the requests the server
 * recorded. Answers come from the fake's own state unless a test queues one with `enqueue` or
 * `enqueueEnvelope`, in which case the next request on that route gets the queued one. `run`
 * yields the result of a provider call, while `cloudError` and `failureOf` yield its failure.
 * Steps inside a test build on each other: registering, setting up keys, handing out cursors and
 * counting requests all leave state that later expectations rely on, so they can't be reordered
 * freely.
 */
#include "CloudTestSupport.h"
#include "SyncServerTestSupport.h"

#include "foundation/Crypto.h"
#include "foundation/Uuid.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

using namespace zelko;
using namespace zelko::test;
using cloudtest::samplePayload;
using cloudtest::uuid;

namespace {

// The route values serve two purposes: they choose which request a queued answer is for, and they
// look up recorded requests. A path changed here therefore moves both the scripting and the checks
// to the new route.
const QString registerRoute = cloudRoute("POST", "devices/register");
const QString statusRoute = cloudRoute("GET", "status");
const QString devicesRoute = cloudRoute("GET", "devices");
const QString heartbeatRoute = cloudRoute("POST", "devices/heartbeat");
const QString removeRoute = cloudRoute("DELETE", "devices/me");
const QString syncRoute = cloudRoute("GET", "items/sync");
const QString batchRoute = cloudRoute("POST", "items/batch");
const QString challengeRoute = cloudRoute("POST", "encryption/proof/challenge");
const QString resetRoute = cloudRoute("POST", "encryption/reset");
const QString notificationRoute = cloudRoute("POST", "notifications/item");

using SyncServerProviderTest = SyncServerFixture;

// Builds an item as the server would send it, with fixed content so that expectations can be
// literal: the three Base64 fields decode to "cipher", "nonce" and "tag". The client time is
// 10:00:00 without a fraction and the server time 11:00:00.5, an hour apart, so a test can tell
// which of the two ended up in a record.
QJsonObject remoteItem(const QString& id, const QString& clientItemId) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("clientItemId"), clientItemId},
            {QStringLiteral("formatVersion"), 1},
            {QStringLiteral("encryptionEpoch"), 3},
            {QStringLiteral("encryptedPayload"), QStringLiteral("Y2lwaGVy")},
            {QStringLiteral("nonce"), QStringLiteral("bm9uY2U=")},
            {QStringLiteral("authTag"), QStringLiteral("dGFn")},
            {QStringLiteral("clientUpdatedAt"), QStringLiteral("2026-03-01T10:00:00Z")},
            {QStringLiteral("serverUpdatedAt"), QStringLiteral("2026-03-01T11:00:00.5Z")}};
}

// `QJsonObject` hands out its keys in sorted order, whatever order they were inserted in. Lists
// compared with this result must be written alphabetically, and the comparison is exact: an extra
// key fails it just as a missing one does.
QStringList keysOf(const QJsonObject& object) {
    return object.keys();
}

} // namespace

// The membership life of one computer against the fake server.
TEST_F(SyncServerProviderTest, ScriptedSessionRegisterStatusDevicesHeartbeatRemove) {
    const ZelkoCloudDevice registered = run(provider->registerDevice());
    // Compares the raw body and not the parsed object, so a new field, another key order or added
    // white space fails here. The keys are in sorted order.
    EXPECT_EQ(
        server.last(registerRoute).body,
        R"({"appBuild":"45","appVersion":"1.2.3","deviceName":"Test Laptop","osVersion":"Debian GNU/Linux 12",)"
        R"("platform":"macos"})");
    // An assertion that stops the test, because the next line reads element 0 and would run past
    // the end of an empty list. The later size checks before an index or a dereference are fatal
    // for the same reason.
    ASSERT_EQ(server.cloudDevices.size(), 1);
    EXPECT_EQ(registered.id, server.cloudDevices[0].id);
    EXPECT_EQ(registered.deviceID, testDeviceId);
    EXPECT_EQ(registered.deviceName, "Test Laptop");
    // The field is optional, and an empty optional does not equal false. This passes only when an
    // explicit false was read, which a plain "not ready" check would not show.
    EXPECT_EQ(registered.encryptionReady, false);
    ASSERT_TRUE(registered.joinedAt);
    EXPECT_EQ(registered.joinedAt->unixTime(), 1772359201.25); // fractional seconds kept
    EXPECT_TRUE(registered.lastSeenAt);

    // Puts a second device straight into the server's state, with no request from the provider.
    // The count of 2 below is this phone plus the computer registered above.
    server.addCloudDevice(QStringLiteral("phone-1"), QStringLiteral("Phone"));
    const ZelkoCloudSnapshot status = run(provider->fetchStatus());
    EXPECT_TRUE(status.participates);
    EXPECT_EQ(status.deviceCount, 2);
    EXPECT_FALSE(status.encryptionReady);
    EXPECT_EQ(status.currentDevice->id, registered.id);
    EXPECT_TRUE(status.outdatedEncryptionDeviceNames.isEmpty());

    const auto devices = run(provider->fetchDevices());
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0].deviceID, testDeviceId);
    EXPECT_EQ(devices[1].deviceName, "Phone");
    EXPECT_FALSE(devices[1].lastSeenAt); // null in the answer

    // Takes the value before the heartbeat, since the call changes the same device entry in the
    // server.
    const auto seenBefore = server.cloudDevice(testDeviceId)->lastSeenAt;
    run(provider->sendHeartbeat());
    EXPECT_NE(server.cloudDevice(testDeviceId)->lastSeenAt, seenBefore);
    // The heartbeat has no body yet still announces JSON as its content type, so both are checked.
    EXPECT_TRUE(server.last(heartbeatRoute).body.isEmpty());
    EXPECT_EQ(server.last(heartbeatRoute).header("content-type"), "application/json");

    // The given id does not choose what is removed: the request goes to `devices/me` with an empty
    // body, and the server drops the entry of this computer. The id only comes back in the result,
    // together with the local device id and name; the remaining four fields stay empty because
    // nothing in the answer fills them.
    const ZelkoCloudDevice removed = run(provider->removeDevice(QStringLiteral("whatever-id")));
    EXPECT_EQ(removed,
              (ZelkoCloudDevice{QStringLiteral("whatever-id"), testDeviceId, QStringLiteral("Test Laptop"),
                                std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_TRUE(server.last(removeRoute).body.isEmpty());
    EXPECT_FALSE(server.cloudDevice(testDeviceId));

    // Being removed is not an error for the status request, which simply reports no participation
    // and no current device. The heartbeat is different: it needs a membership and fails with
    // `deviceInactive`, which `statusForError` then turns into the status of the same name.
    const ZelkoCloudSnapshot after = run(provider->fetchStatus());
    EXPECT_FALSE(after.participates);
    EXPECT_FALSE(after.currentDevice);
    const auto heartbeat = cloudError(provider->sendHeartbeat());
    EXPECT_EQ(heartbeat.kind(), ZelkoCloudV1Error::Kind::deviceInactive);
    EXPECT_EQ(provider->statusForError(std::make_exception_ptr(heartbeat)),
              ZelkoCloudStatus(ZelkoCloudStatus::Case::deviceInactive));
}

// The answer may name the device under two keys. With both present, `cloudDevice` wins ("a" over
// "b"); with `device` alone, that one is taken. When neither holds a device, as with the null in
// the last answer, registration fails with its own message although the HTTP status was 200.
TEST_F(SyncServerProviderTest, RegistrationTakesCloudDeviceThenDevice) {
    const QByteArray a = R"({"id":"a","deviceId":"d","deviceName":"A"})";
    const QByteArray b = R"({"id":"b","deviceId":"d","deviceName":"B"})";
    server.enqueue(registerRoute, {200, R"({"cloudDevice":)" + a + R"(,"device":)" + b + "}", {}});
    EXPECT_EQ(run(provider->registerDevice()).id, "a");
    server.enqueue(registerRoute, {200, R"({"device":)" + b + "}", {}});
    EXPECT_EQ(run(provider->registerDevice()).id, "b");
    server.enqueue(registerRoute, {200, R"({"cloudDevice":null})", {}});
    EXPECT_EQ(cloudError(provider->registerDevice()).userMessage(), "Failed to register this computer.");
}

TEST_F(SyncServerProviderTest, StatusTable) {
    const QByteArray device = R"({"id":"m","deviceId":"d","deviceName":"Desk"})";
    // The rows cover how participation is derived. A false `cloudEnabled` overrides the rest, so
    // the first row ends at false and 0 despite its `participates` and its device. A device
    // without `participates` counts as taking part, as in the third row. With neither, the last
    // row gives false, and a missing or null count reads as 0.
    const struct {
        QByteArray body;
        bool participates;
        qint64 count;
        bool ready;
    } cases[] = {
        {R"({"cloudEnabled":false,"participates":true,"currentDevice":)" + device + "}", false, 0, false},
        {R"({"participates":true})", true, 0, false},
        {R"({"currentDevice":)" + device + R"(,"deviceCount":4,"encryptionReady":true})", true, 4, true},
        {R"({"deviceCount":null})", false, 0, false},
    };
    // The body is streamed into the failure text because the rows have no names. Queueing inside
    // the loop pairs each request with its own row.
    for (const auto& c : cases) {
        server.enqueue(statusRoute, {200, c.body, {}});
        const auto snapshot = run(provider->fetchStatus());
        EXPECT_EQ(snapshot.participates, c.participates) << c.body.constData();
        EXPECT_EQ(snapshot.deviceCount, c.count) << c.body.constData();
        EXPECT_EQ(snapshot.encryptionReady, c.ready) << c.body.constData();
        EXPECT_TRUE(snapshot.outdatedEncryptionDeviceNames.isEmpty());
    }
}

// Set-up, proof bootstrap, unlock and reset against a server that checks every proof.
TEST_F(SyncServerProviderTest, EncryptionSetUpProofsUnlockAndReset) {
    // The device must exist on the server first: the unlock further down marks its entry as ready.
    // Before any set-up the encryption state equals a default-constructed one.
    run(provider->registerDevice());
    EXPECT_EQ(run(provider->fetchEncryptionState()), ZelkoCloudEncryptionState{});

    const auto state = run(provider->initializeEncryption(envelopeOfEpoch(3), syncKey));
    EXPECT_TRUE(state.initialized);
    EXPECT_EQ(state.activeEpoch, 3);
    EXPECT_EQ(state.envelope, envelopeOfEpoch(3));
    // The server gets a verifier derived from the sync key and files it under the epoch of the
    // envelope, here 3. Later proofs are checked against this entry.
    EXPECT_EQ(server.proofVerifiers.value(3), ZelkoCloudCrypto::proofVerifier(syncKey));
    // A second set-up is refused even with the identical envelope and key, so the call can't be
    // repeated as if it had no effect.
    const auto again = cloudError(provider->initializeEncryption(envelopeOfEpoch(3), syncKey));
    EXPECT_EQ(again.kind(), ZelkoCloudV1Error::Kind::encryptionAlreadyInitialized);

    // Empties the server's verifiers so that the bootstrap has something to restore. The unlock
    // that follows depends on it, as its proof for epoch 3 is checked against the verifier sent
    // here.
    server.proofVerifiers.clear();
    run(provider->bootstrapEncryptionProof(3));
    // The expected verifier comes from the active context of the user and not from `syncKey`
    // directly, so this also ties the request to the key registered for epoch 3.
    EXPECT_EQ(server.last(cloudRoute("POST", "encryption/proof/bootstrap")).body,
              QByteArray(R"({"encryptionEpoch":3,"proofVerifier":")") +
                  ZelkoCloudCrypto::activeProofVerifier(userID, 3).toLatin1() + R"("})");

    // Unlocking takes two requests: a challenge for the action and epoch, then the proof that
    // answers it. The server notes an accepted proof as action and epoch, giving "unlock:3".
    run(provider->unlockEncryption(3));
    EXPECT_EQ(server.acceptedProofs, QStringList{QStringLiteral("unlock:3")});
    EXPECT_TRUE(server.cloudDevice(testDeviceId)->encryptionReady);
    const auto challenge = server.last(challengeRoute);
    EXPECT_EQ(challenge.body, R"({"action":"unlock","encryptionEpoch":3})");

    // This computer holds the key of epoch 3: the challenge comes first and its proof goes along.
    const QByteArray newKey(32, '\x09');
    // Replaces epoch 3 by epoch 4 under a new key. The proof concerns the epoch being left, hence
    // "reset:3" below, while the verifier sent along is derived from the new key and belongs to
    // epoch 4.
    const auto reset = run(provider->resetEncryption(3, envelopeOfEpoch(4), newKey));
    EXPECT_EQ(reset.activeEpoch, 4);
    EXPECT_TRUE(reset.resetAt);
    EXPECT_EQ(server.acceptedProofs.last(), "reset:3");
    const QStringList routes = server.routes();
    // The last challenge has to be directly followed by the last reset in the order of arrival. A
    // request slipped in between, or a reset sent ahead of its challenge, breaks the sum.
    EXPECT_EQ(routes.lastIndexOf(challengeRoute) + 1, routes.lastIndexOf(resetRoute));
    const auto resetBody = server.last(resetRoute).json();
    EXPECT_TRUE(resetBody.contains("challengeId"));
    EXPECT_TRUE(resetBody.contains("proof"));
    EXPECT_EQ(resetBody.value("proofVerifier").toString(), ZelkoCloudCrypto::proofVerifier(newKey));

    // Without the key of the epoch being replaced: no challenge, no proof.
    const int challenges = server.count(challengeRoute);
    ZelkoCloudCrypto::clearActiveContext(userID);
    run(provider->resetEncryption(4, envelopeOfEpoch(5), newKey));
    // The reset from 4 to 5 went through with the count unchanged, so the provider did not even
    // ask for a challenge. The body then has three keys, without `challengeId` and `proof`.
    EXPECT_EQ(server.count(challengeRoute), challenges);
    EXPECT_EQ(keysOf(server.last(resetRoute).json()),
              (QStringList{QStringLiteral("envelope"), QStringLiteral("fromEpoch"),
                           QStringLiteral("proofVerifier")}));

    // A key that does not match the server's verifier is refused by the server.
    ZelkoCloudCrypto::setActiveContext(userID, 5, QByteArray(32, '\x01'));
    // The verifier stored for epoch 5 comes from the key of 0x09 bytes, while the active context
    // now holds one of 0x01 bytes. The epochs agree, so the provider finds a key and sends its
    // proof; the mismatch shows up at the server.
    EXPECT_EQ(cloudError(provider->unlockEncryption(5)).kind(),
              ZelkoCloudV1Error::Kind::encryptionProofRequired);
}

// Key trouble is found before anything goes out, which the two checks for an empty request list
// prove. The first half has a session but the wrong key, the second half has no session at all.
TEST_F(SyncServerProviderTest, KeyProblemsSendNothing) {
    // These failures are `ZelkoCloudCryptoError`, not the API error that `cloudError` yields, so
    // the exception is rethrown and sorted by type here. Another kind or type gives false and
    // fails the expectation instead of escaping from the test.
    const auto keyUnavailable = [&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const ZelkoCloudCryptoError& cryptoError) {
            return cryptoError.kind() == ZelkoCloudCryptoError::Kind::keyUnavailable;
        } catch (...) {
            return false;
        }
    };
    // The key is 31 bytes, one short of the 32-byte keys used elsewhere in these tests.
    EXPECT_TRUE(
        keyUnavailable(failureOf(provider->initializeEncryption(envelopeOfEpoch(1), QByteArray(31, 'k')))));
    EXPECT_TRUE(
        keyUnavailable(failureOf(provider->bootstrapEncryptionProof(9)))); // the active key is epoch 3
    EXPECT_TRUE(server.requests.isEmpty());

    // From here on even epoch 3 has no usable key, though the same epoch works in the other tests.
    account->clearSession();
    EXPECT_TRUE(keyUnavailable(failureOf(provider->bootstrapEncryptionProof(3))));
    EXPECT_TRUE(keyUnavailable(failureOf(provider->unlockEncryption(3))));
    ZelkoCloudPayload deleted = samplePayload(1);
    deleted.deletedAt = Date(200);
    // A tombstone carries no ciphertext, yet building its batch item still needs the active key
    // and throws without it. `makeBatchItem` throws directly, so no task is unwrapped here. An
    // empty bridge upload, in contrast, succeeds without a key because there is nothing to build.
    EXPECT_THROW(provider->makeBatchItem(deleted, false), ZelkoCloudCryptoError);
    EXPECT_TRUE(run(provider->uploadLegacyBridgeItems({})).isEmpty());
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(SyncServerProviderTest, FetchChangesPagesThroughTheServersCursors) {
    // Three items at two per page give pages of 2 and 1 and then an empty one. The limit of 500
    // passed below does not change that: the server's page size decides.
    server.pageSize = 2;
    server.putItem(remoteItem(QStringLiteral("s1"), uuidUpperString(uuid(1))));
    server.putItem(remoteItem(QStringLiteral("s2"), uuidLowerString(uuid(2))));
    // A deleted item with two fields taken away. Without `clientUpdatedAt` the record has to fall
    // back to the server's time, and without `encryptedPayload` it gets empty bytes. The nonce is
    // the usual one with a line break in the middle, which must read as empty and not as "nonce".
    QJsonObject tombstone = remoteItem(QStringLiteral("s3"), uuidUpperString(uuid(3)));
    tombstone.remove(QStringLiteral("encryptedPayload"));
    tombstone.remove(QStringLiteral("clientUpdatedAt"));
    tombstone.insert(QStringLiteral("deletedAt"), QStringLiteral("2026-03-01T12:00:00Z"));
    tombstone.insert(QStringLiteral("nonce"), QStringLiteral("bm9u\nY2U="));
    tombstone.insert(QStringLiteral("sourceDeviceId"), QStringLiteral("phone-1"));
    server.putItem(tombstone);

    const auto first = run(provider->fetchChanges(std::nullopt, 500));
    EXPECT_FALSE(server.last(syncRoute).queryItem(QStringLiteral("cursor")));
    ASSERT_EQ(first.records.size(), 2);
    EXPECT_EQ(first.records[0].id, uuid(1));
    EXPECT_EQ(first.records[1].id, uuid(2)); // lower case reads too
    EXPECT_EQ(first.records[0].serverID, "s1");
    EXPECT_EQ(first.records[0].encryptedPayload, "cipher");
    EXPECT_EQ(first.records[0].nonce, "nonce");
    EXPECT_EQ(first.records[0].authTag, "tag");
    // 10:00:00, the client's time. The server's 11:00:00.5 is in the same item and is passed over
    // while the client's is there.
    EXPECT_EQ(first.records[0].updatedAt, Date::fromUnixTime(1772359200));
    ASSERT_TRUE(first.nextCursor);

    // The cursor holds '+', '/' and '=': it must arrive exactly as it was handed out.
    const auto second = run(provider->fetchChanges(first.nextCursor, 500));
    // Queried values come back decoded, so a '+' that travelled unescaped would differ from the
    // cursor handed out.
    EXPECT_EQ(server.last(syncRoute).queryItem(QStringLiteral("cursor"))->toUtf8(), *first.nextCursor);
    ASSERT_EQ(second.records.size(), 1);
    const auto& deleted = second.records[0];
    EXPECT_TRUE(deleted.encryptedPayload.isEmpty());
    EXPECT_TRUE(deleted.nonce.isEmpty());                           // a line break makes Base64 invalid
    EXPECT_EQ(deleted.updatedAt, Date::fromUnixTime(1772362800.5)); // the server's time
    EXPECT_EQ(deleted.deletedAt, Date::fromUnixTime(1772366400));
    EXPECT_EQ(deleted.sourceDeviceID, "phone-1");

    // The short second page still carried a cursor; the end is shown by the empty page, which has
    // none.
    const auto end = run(provider->fetchChanges(second.nextCursor, 500));
    EXPECT_TRUE(end.records.isEmpty());
    EXPECT_FALSE(end.nextCursor);

    // Cursor bytes that are not UTF-8 ask for everything.
    run(provider->fetchChangesPage(QByteArray("\xff\xfe", 2)));
    // The request goes out without a cursor, just like a first fetch, and does not fail.
    EXPECT_FALSE(server.last(syncRoute).queryItem(QStringLiteral("cursor")));

    // One bad identifier fails the whole page.
    server.putItem(remoteItem(QStringLiteral("s4"), QStringLiteral("not-a-uuid")));
    // The last page gave no cursor, so the one from the second page is used again; the item just
    // added lies behind it. Its identifier can't be read as a UUID, and the failure reaches the
    // user as a failed status with that text.
    const auto bad =
        cloudError(provider->fetchChanges(end.nextCursor ? end.nextCursor : second.nextCursor, 500));
    EXPECT_EQ(provider->statusForError(std::make_exception_ptr(bad)),
              ZelkoCloudStatus::failed(QStringLiteral("Zelko Cloud returned an invalid item identifier.")));
}

TEST_F(SyncServerProviderTest, ARejectedCursorIsClearedAndTheFetchStartsOverOnce) {
    server.putItem(remoteItem(QStringLiteral("s1"), uuidUpperString(uuid(1))));
    const auto first = run(provider->fetchChanges(std::nullopt, 10));
    const auto& store = provider->cursorStore();
    // Fills both places a cursor can be kept, the current key and the legacy one, so that the
    // checks below can show that recovery clears the two of them.
    store.save(*first.nextCursor);
    store.mirror.write("legacy", store.legacyStoreKey);
    server.invalidateCursors();

    // Counts the first fetch, so `before` is 1 and `mid(before)` leaves just the requests of the
    // recovery: one with the rejected cursor and one without.
    const int before = server.count(syncRoute);
    const auto recovered = run(provider->fetchChanges(first.nextCursor, 10));
    EXPECT_EQ(recovered.records.size(), 1);
    const auto sent = server.requestsFor(syncRoute).mid(before);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[0].queryItem(QStringLiteral("cursor")));
    EXPECT_FALSE(sent[1].queryItem(QStringLiteral("cursor")));
    EXPECT_FALSE(store.mirror.read(store.storeKey));
    EXPECT_FALSE(store.mirror.read(store.legacyStoreKey));

    // Recovery happens once: a second rejection is passed on.
    server.enqueueEnvelope(syncRoute, 400, QJsonValue(QStringLiteral("invalid_cursor")));
    server.enqueueEnvelope(syncRoute, 400, QJsonValue(QStringLiteral("invalid_cursor")));
    EXPECT_EQ(cloudError(provider->fetchChanges(recovered.nextCursor, 10)).kind(),
              ZelkoCloudV1Error::Kind::invalidCursor);
    // Two requests from the successful recovery and two from this fetch make four. The fetch used
    // up both queued rejections: the first led to a new start without the cursor, the second ended
    // it.
    EXPECT_EQ(server.count(syncRoute), before + 4);

    // A rejection without a cursor is passed on and removes nothing.
    store.save("kept");
    server.enqueueEnvelope(syncRoute, 400, QJsonValue(QStringLiteral("invalid_cursor")));
    EXPECT_EQ(cloudError(provider->fetchChanges(std::nullopt, 10)).kind(),
              ZelkoCloudV1Error::Kind::invalidCursor);
    // With no cursor sent there is nothing to start over from, so the single rejection is final.
    // The stored cursor was not part of that request and has to survive it.
    EXPECT_EQ(store.load(), QByteArray("kept"));
}

// Uploads are sealed with the active key; only the live item carries the phones' presentation.
TEST_F(SyncServerProviderTest, UploadSealsItemsAndMarksTheLiveOne) {
    // A live item and a deleted one in the same upload, to compare both forms. The content kind
    // "URL" has to become the item type "link".
    ZelkoCloudPayload link = samplePayload(1);
    link.contentKind = QStringLiteral("URL");
    ZelkoCloudPayload deleted = samplePayload(2);
    deleted.deletedAt = Date(300);
    const auto uploaded =
        run(provider->uploadItems({link, deleted}, {{uuid(1), QStringLiteral("/tmp/x")}}, uuid(1)));
    ASSERT_EQ(uploaded.size(), 2);
    EXPECT_EQ(uploaded[0].clientItemID, uuid(1));
    EXPECT_EQ(uploaded[1].clientItemID, uuid(2));

    const auto body = server.last(batchRoute).json();
    EXPECT_EQ(body.value("liveActivityClientItemId").toString(), uuidUpperString(uuid(1)));
    // The default of true makes a missing key fail: the flag must be in the body and be false.
    EXPECT_FALSE(body.value("suppressNotifications").toBool(true));
    const auto items = body.value("items").toArray();
    const auto live = items[0].toObject();
    EXPECT_EQ(live.value("clientItemId").toString(), uuidUpperString(uuid(1)));
    EXPECT_EQ(live.value("itemType").toString(), "link");
    EXPECT_TRUE(live.contains("payload"));
    EXPECT_EQ(live.value("encryptionEpoch").toInt(), 3);
    // The binary parts travel as Base64 and are decoded here because the hash and the decryption
    // work on the raw bytes.
    const QByteArray cipher = QByteArray::fromBase64(live.value("encryptedPayload").toString().toLatin1());
    const QByteArray tag = QByteArray::fromBase64(live.value("authTag").toString().toLatin1());
    const QByteArray nonce = QByteArray::fromBase64(live.value("nonce").toString().toLatin1());
    // The hash covers the ciphertext followed by the tag, not the readable content, and is written
    // as 64 lower-case hex digits. Hashing in the other order gives another value.
    EXPECT_EQ(live.value("contentHash").toString(),
              QString::fromLatin1(crypto::sha256(cipher + tag).toHex()));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$"))
                    .match(live.value("contentHash").toString())
                    .hasMatch());
    // Opens the item with the sent values, format version 1 and epoch 3, for the same item id and
    // user. Getting back a payload equal to `link` shows that sealing loses nothing, including the
    // original kind "URL", which the item type no longer shows.
    const auto opened = ZelkoCloudCrypto::openSealedPayloadJson({1, 3, cipher, nonce, tag}, uuid(1), userID);
    EXPECT_EQ(ZelkoCloudPayload::fromEncodedJson(opened), link);
    // A tombstone consists of exactly these four keys: no ciphertext, no hash, no item type.
    EXPECT_EQ(keysOf(items[1].toObject()),
              (QStringList{QStringLiteral("clientItemId"), QStringLiteral("clientUpdatedAt"),
                           QStringLiteral("deletedAt"), QStringLiteral("encryptionEpoch")}));

    // A live id that matches no payload is still sent, and no item carries a presentation.
    run(provider->uploadItems({samplePayload(3)}, {}, uuid(9)));
    const auto other = server.last(batchRoute).json();
    EXPECT_EQ(other.value("liveActivityClientItemId").toString(), uuidUpperString(uuid(9)));
    EXPECT_FALSE(other.value("items").toArray()[0].toObject().contains("payload"));

    // Acknowledgements in either case count; one that names no item is dropped.
    server.enqueue(batchRoute,
                   {200,
                    QByteArray(R"({"items":[{"id":"x","clientItemId":")") +
                        uuidLowerString(uuid(4)).toLatin1() +
                        R"(","serverUpdatedAt":"2026-03-01T10:00:00Z"},{"id":"y","clientItemId":"nope",)"
                        R"("serverUpdatedAt":"2026-03-01T10:00:00Z"}]})",
                    {}});
    // Of the two acknowledgements one remains. The id of item 4 arrives in lower case and still
    // matches, although uploads write it in upper case; "nope" is left out without failing the
    // upload.
    const auto acknowledged = run(provider->uploadItems({samplePayload(4)}, {}, std::nullopt));
    ASSERT_EQ(acknowledged.size(), 1);
    EXPECT_EQ(acknowledged[0],
              (ZelkoCloudUploadedItem{QStringLiteral("x"), uuid(4), Date::fromUnixTime(1772359200)}));
    EXPECT_FALSE(server.last(batchRoute).json().contains("liveActivityClientItemId"));

    // Neither of the next two calls may reach the server. An empty list succeeds at once even with
    // a live id, and a null identifier is refused before the batch is sent.
    const int sent = server.requests.size();
    EXPECT_TRUE(run(provider->uploadItems({}, {}, uuid(1))).isEmpty());
    ZelkoCloudPayload nameless = samplePayload(5);
    nameless.id = QUuid();
    EXPECT_EQ(cloudError(provider->uploadItems({nameless}, {}, std::nullopt)).userMessage(),
              "Zelko Cloud can't send an item without an identifier.");
    EXPECT_EQ(server.requests.size(), sent);
}

// Bridge uploads use the same batch route but ask the server to stay quiet and name no live item.
// Comparing the complete key list shows that `payload`, which the live item of a normal upload
// carries, is absent.
TEST_F(SyncServerProviderTest, BridgeCopiesSuppressNotificationsAndCarryNoPresentation) {
    ZelkoCloudPayload deleted = samplePayload(2);
    deleted.deletedAt = Date(300);
    const auto uploaded = run(provider->uploadLegacyBridgeItems({samplePayload(1), deleted}));
    EXPECT_EQ(uploaded.size(), 2);
    const auto body = server.last(batchRoute).json();
    EXPECT_TRUE(body.value("suppressNotifications").toBool());
    EXPECT_FALSE(body.contains("liveActivityClientItemId"));
    const auto items = body.value("items").toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(keysOf(items[0].toObject()),
              (QStringList{"authTag", "clientCreatedAt", "clientItemId", "clientUpdatedAt", "contentHash",
                           "encryptedPayload", "encryptionEpoch", "formatVersion", "itemType", "nonce"}));
    EXPECT_EQ(keysOf(items[1].toObject()),
              (QStringList{"clientItemId", "clientUpdatedAt", "deletedAt", "encryptionEpoch"}));
}

TEST_F(SyncServerProviderTest, NoticesDiagnosticsCompatibilityAndDownloads) {
    ZelkoCloudPayload payload = samplePayload(10);
    payload.createdAt = Date::fromUnixTime(1772359200);
    run(provider->sendItemNotification(payload));
    // The notification writes the item id in lower case, whereas the batch upload writes the same
    // kind of id in upper case. Both spellings are part of what is sent, so they can't be merged
    // into one helper call.
    EXPECT_EQ(server.last(notificationRoute).body,
              QByteArray(R"({"clientCreatedAt":"2026-03-01T10:00:00Z","clientItemId":")") +
                  uuidLowerString(uuid(10)).toLatin1() + R"("})");
    payload.deletedAt = Date(1);
    run(provider->sendItemNotification(payload));
    // The count stays at 1 because the second call had a deletion date: it succeeds without
    // sending anything.
    EXPECT_EQ(server.count(notificationRoute), 1);

    // The code has mixed case, a space inside and one at the end, and must arrive unchanged, with
    // no trimming or lower-casing.
    run(provider->reportDiagnostic(QStringLiteral("zone_Not found "), QStringLiteral("critical")));
    EXPECT_EQ(server.diagnostics.last(),
              (QJsonObject{{"code", "zone_Not found "}, {"severity", "critical"}}));

    server.compatibility = {
        {"minimumCloudKitVersion", "2.5"}, {"legacyBridgeRequired", true}, {"outdatedDeviceCount", 2}};
    EXPECT_EQ(run(provider->fetchCompatibility()), (ZelkoCloudCompatibility{QStringLiteral("2.5"), true, 2}));
    // The count is required. Without it the answer is refused as a whole; it is not read as 0.
    server.compatibility.remove(QStringLiteral("outdatedDeviceCount"));
    EXPECT_EQ(cloudError(provider->fetchCompatibility()).userMessage(), "Invalid Zelko Cloud response.");

    // The server keeps no files.
    const int sent = server.requests.size();
    const QString destination = storage.filePath(QStringLiteral("download"));
    bool progressed = false;
    // The refusal has to leave no traces: no file at the destination and no call of the progress
    // callback, which would have set `progressed`.
    const auto download = cloudError(
        provider->downloadFile(QStringLiteral("item-x"), destination, [&](double) { progressed = true; }));
    EXPECT_EQ(download.userMessage(), "Update every Zelko device to download Zelko Cloud files.");
    EXPECT_FALSE(QFile::exists(destination));
    EXPECT_FALSE(progressed);

    run(provider->applyRetentionLimits({SyncProviderRecord{}}, 1, 1.0));
    EXPECT_EQ(server.requests.size(), sent);
}
