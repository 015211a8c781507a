// The sync API of the fake Zelko server ("/v1/cloud/...").
#include "common/FakeZelkoServer.h"

#include "foundation/Crypto.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>

namespace zelko::test {

// Plays the server side of the sync service for tests, with all state held in the object's own
// members. answerCloud checks the bearer token and device header, serves the device routes itself
// and passes encryption and item routes on. Writes go through putItem, which gives each change a
// rising sequence number, and the cursors of the change feed point into that sequence. Encryption
// routes tie each account epoch to a verifier; a client fetches a challenge first and then spends
// it in a proof that checkProof recomputes. The label defined here is the first field of the
// signed text.
const QString FakeZelkoServer::proofLabel = QStringLiteral("zelko-cloud-proof");

namespace {

using Reply = FakeZelkoServer::Reply;

// Also builds the error answers, so an error body and a success body differ only in content and
// status.
Reply okJson(const QJsonObject& object, int status = 200) {
    return {status, QJsonDocument(object).toJson(QJsonDocument::Compact), {}};
}

// The sync server's error body, in the form with a detail object.
Reply failure(int status, const QString& code, const QString& message) {
    return okJson({{QStringLiteral("error"),
                    QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}}}},
                  status);
}

Reply badRequest(const QString& what) {
    return failure(400, QStringLiteral("invalid_request"), what);
}

// An absent key yields an undefined value, so it fails the same test as a value of the wrong type.
// Empty text passes: this checks presence and type, not content.
bool hasStrings(const QJsonObject& body, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!body.value(QLatin1String(key)).isString())
            return false;
    }
    return true;
}

// Accepts either letter case, in step with the item lookups, which ignore case. The pattern is
// compiled once, on first use.
bool isUuidText(const QJsonValue& value) {
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    return value.isString() && pattern.match(value.toString()).hasMatch();
}

// Must match the text that answerCloudItems builds for nextCursor: group 1 is the cursor
// generation, group 2 the sequence of the last item delivered. "c/1+7=" means generation 1,
// continue after sequence 7. Change both places together.
const QString cursorPattern = QStringLiteral(R"(^c/(\d+)\+(\d+)=$)");

} // namespace

// The registration is kept whole, but only deviceName is given out from it.
QJsonObject FakeZelkoServer::CloudDevice::toJson() const {
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("deviceId"), deviceId},
                       {QStringLiteral("deviceName"), registration.value(QStringLiteral("deviceName"))},
                       {QStringLiteral("encryptionReady"), encryptionReady},
                       {QStringLiteral("joinedAt"), joinedAt}};
    // The two optional times differ on the wire: a missing lastSeenAt is sent as an explicit null,
    // while a missing lastSyncAt leaves its key out, so a client meets both forms.
    object.insert(QStringLiteral("lastSeenAt"), lastSeenAt ? QJsonValue(*lastSeenAt) : QJsonValue());
    if (lastSyncAt)
        object.insert(QStringLiteral("lastSyncAt"), *lastSyncAt);
    return object;
}

// Uses a fixed start and a counter instead of the real clock, so runs repeat exactly and later
// stamps sort later as text too. The counter is raised before use: the first call gives
// 2026-03-01T10:00:01.250Z, the second 10:00:02.250Z. Adding a call anywhere shifts each stamp
// after it.
QString FakeZelkoServer::stamp() {
    const auto base = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    return base.addMSecs(++m_clock * 1000 + 250).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

// Does not look for an existing entry, so callers check with cloudDevice first. The returned
// reference points into cloudDevices and holds only until that list is next changed.
FakeZelkoServer::CloudDevice& FakeZelkoServer::addCloudDevice(const QString& deviceId, const QString& name) {
    CloudDevice device;
    // The serial is shared with item ids and challenge ids, so numbers within one kind can have
    // gaps, such as device-1 followed by device-4.
    device.id = QStringLiteral("device-%1").arg(++m_serial);
    device.deviceId = deviceId;
    device.registration = {{QStringLiteral("deviceName"), name}};
    device.joinedAt = stamp();
    cloudDevices.append(device);
    return cloudDevices.last();
}

// Compares the id exactly, case included, unlike the item lookup. The pointer refers to the list's
// own element, so writes through it change the model, and it goes stale once devices are added or
// removed.
FakeZelkoServer::CloudDevice* FakeZelkoServer::cloudDevice(const QString& deviceId) {
    for (auto& device : cloudDevices) {
        if (device.deviceId == deviceId)
            return &device;
    }
    return nullptr;
}

// A replaced item is removed and appended again under a new sequence instead of being edited in
// place. With sequences 1, 2, 3, replacing the first leaves 2, 3, 4, so a client whose cursor
// stands at 3 receives the change. This also keeps the list in ascending sequence, which the
// paging loop relies on.
void FakeZelkoServer::putItem(const QJsonObject& remoteItem) {
    const auto key = remoteItem.value(QStringLiteral("clientItemId")).toString().toLower();
    items.removeIf([&](const StoredItem& stored) {
        return stored.remote.value(QStringLiteral("clientItemId")).toString().toLower() == key;
    });
    items.append({++m_sequence, remoteItem});
}

// Returns a copy, so changing the result leaves the stored item alone; putItem is the way to
// record a change.
std::optional<QJsonObject> FakeZelkoServer::item(const QString& clientItemId) const {
    for (const auto& stored : items) {
        if (stored.remote.value(QStringLiteral("clientItemId"))
                .toString()
                .compare(clientItemId, Qt::CaseInsensitive) == 0)
            return stored.remote;
    }
    return std::nullopt;
}

// The order of the branches is part of the behaviour: token, then device header, then routes open
// to unregistered devices, then the optional registration check, then the rest.
FakeZelkoServer::Reply FakeZelkoServer::answerCloud(const Request& request, const QString& path) {
    const auto token = request.bearer();
    if (token.isEmpty())
        return okJson({{QStringLiteral("error"), QStringLiteral("missing_access_token")}}, 401);
    // expireAccessTokens empties this set, so a token that was valid before lands here. A token
    // that was never issued gets the same answer.
    if (!accessTokens.contains(token))
        return okJson({{QStringLiteral("error"), QStringLiteral("token_expired")},
                       {QStringLiteral("message"), QStringLiteral("The access token has expired.")}},
                      401);
    const QString deviceId = request.header("x-device-id");
    if (deviceId.isEmpty())
        return badRequest(QStringLiteral("X-Device-Id is missing."));
    const QString method = QString::fromLatin1(request.method);
    const QJsonObject body = request.json();
    // Null means the device is not registered. Each route below decides for itself whether that
    // matters.
    CloudDevice* device = cloudDevice(deviceId);
    const auto notRegistered = [] {
        return failure(403, QStringLiteral("cloud_device_not_registered"),
                       QStringLiteral("This device is not registered for Zelko Cloud."));
    };

    if (method == QLatin1String("POST") && path == QLatin1String("devices/register")) {
        if (!hasStrings(body, {"deviceName", "platform", "appVersion", "appBuild", "osVersion"}))
            return badRequest(QStringLiteral("The registration is incomplete."));
        // Registering again reuses the entry, so its id, joinedAt and encryptionReady survive
        // while the registration body is replaced as a whole. The empty name is only a placeholder
        // until the body is stored two steps later.
        if (!device)
            device = &addCloudDevice(deviceId, QString());
        device->registration = body;
        device->lastSeenAt = stamp();
        return okJson({{QStringLiteral("cloudDevice"), device->toJson()}});
    }
    // Works for an unregistered device too: cloudEnabled is then false and currentDevice is left
    // out. The account counts as ready only while no device is unready, so one newly registered
    // device turns encryptionReady false.
    if (method == QLatin1String("GET") && path == QLatin1String("status")) {
        bool allReady = true;
        for (const auto& each : cloudDevices)
            allReady = allReady && each.encryptionReady;
        QJsonObject status{{QStringLiteral("cloudEnabled"), device != nullptr},
                           {QStringLiteral("deviceCount"), qint64(cloudDevices.size())},
                           {QStringLiteral("encryptionReady"), allReady}};
        if (device)
            status.insert(QStringLiteral("currentDevice"), device->toJson());
        return okJson(status);
    }
    if (method == QLatin1String("GET") && path == QLatin1String("devices")) {
        QJsonArray list;
        for (const auto& each : cloudDevices)
            list.append(each.toJson());
        return okJson({{QStringLiteral("devices"), list}});
    }
    if (method == QLatin1String("DELETE") && path == QLatin1String("devices/me")) {
        if (!device)
            return notRegistered();
        // The removal leaves the device pointer stale, so nothing may use it after this step.
        cloudDevices.removeIf([&](const CloudDevice& each) { return each.deviceId == deviceId; });
        return {204, {}, {}};
    }
    // Asks for a registered device whatever requireRegisteredDevice says, since there would be no
    // entry to stamp.
    if (method == QLatin1String("POST") && path == QLatin1String("devices/heartbeat")) {
        if (!device)
            return notRegistered();
        device->lastSeenAt = stamp();
        return okJson({{QStringLiteral("ok"), true}});
    }
    if (method == QLatin1String("GET") && path == QLatin1String("compatibility"))
        return okJson(compatibility);
    // Sits above the registration check, so encryption routes answer unregistered devices even
    // when requireRegisteredDevice is set.
    if (path.startsWith(QLatin1String("encryption")))
        return answerCloudEncryption(request, path);
    // Covers all that follows: notifications, diagnostics, item routes and unknown paths. With the
    // flag set, an unregistered device asking for an unknown path therefore gets 403, not 404.
    if (requireRegisteredDevice && !device)
        return notRegistered();
    if (method == QLatin1String("POST") && path == QLatin1String("notifications/item")) {
        if (!isUuidText(body.value(QStringLiteral("clientItemId"))) || !hasStrings(body, {"clientCreatedAt"}))
            return badRequest(QStringLiteral("The notification is incomplete."));
        // Recorded only once the body has passed its checks, so tests can count the list as
        // accepted notifications.
        itemNotifications.append(body);
        return okJson({{QStringLiteral("ok"), true}});
    }
    if (method == QLatin1String("POST") && path == QLatin1String("diagnostics")) {
        if (!hasStrings(body, {"code", "severity"}))
            return badRequest(QStringLiteral("The diagnostic is incomplete."));
        diagnostics.append(body);
        return {204, {}, {}};
    }
    if (path.startsWith(QLatin1String("items/")))
        return answerCloudItems(request, path);
    return failure(404, QStringLiteral("not_found"), QStringLiteral("Not Found"));
}

FakeZelkoServer::Reply FakeZelkoServer::answerCloudItems(const Request& request, const QString& path) {
    const QString method = QString::fromLatin1(request.method);
    const QString deviceId = request.header("x-device-id");
    if (method == QLatin1String("POST") && path == QLatin1String("items/batch")) {
        const QJsonObject body = request.json();
        // suppressNotifications must be present as a real boolean, so a client that leaves it out
        // is refused; its value has no effect on how items are stored.
        if (!body.value(QStringLiteral("items")).isArray() ||
            !body.value(QStringLiteral("suppressNotifications")).isBool())
            return badRequest(QStringLiteral("The batch is incomplete."));
        QJsonArray answered;
        for (const auto& value : body.value(QStringLiteral("items")).toArray()) {
            const QJsonObject sent = value.toObject();
            if (!isUuidText(sent.value(QStringLiteral("clientItemId"))) ||
                !sent.value(QStringLiteral("encryptionEpoch")).isDouble() ||
                !sent.value(QStringLiteral("clientUpdatedAt")).isString())
                return badRequest(QStringLiteral("A batch item is incomplete."));
            const QString clientItemId = sent.value(QStringLiteral("clientItemId")).toString();
            // Must run before putItem, which removes the old entry. An item sent again keeps its
            // server id, even if the client now writes its own id in another letter case; a new
            // item takes the next serial.
            const auto previous = item(clientItemId);
            const QString serverId = previous ? previous->value(QStringLiteral("id")).toString()
                                              : QStringLiteral("srv-%1").arg(++m_serial);
            // Taken once per item, so the stored object and the answer carry the same time.
            const QString serverUpdatedAt = stamp();
            QJsonObject remote{
                {QStringLiteral("id"), serverId},
                {QStringLiteral("clientItemId"), clientItemId},
                {QStringLiteral("formatVersion"), sent.value(QStringLiteral("formatVersion")).toInteger(1)},
                {QStringLiteral("encryptionEpoch"), sent.value(QStringLiteral("encryptionEpoch"))},
                {QStringLiteral("nonce"), sent.value(QStringLiteral("nonce")).toString()},
                {QStringLiteral("authTag"), sent.value(QStringLiteral("authTag")).toString()},
                {QStringLiteral("clientUpdatedAt"), sent.value(QStringLiteral("clientUpdatedAt"))},
                {QStringLiteral("serverUpdatedAt"), serverUpdatedAt},
                {QStringLiteral("sourceDeviceId"), deviceId}};
            // These keys are copied only when sent, so absent stays distinct from null or empty.
            // The object is built afresh, so a key from the earlier version does not linger: an
            // item once sent with deletedAt loses it when sent again without it.
            for (const char* key : {"encryptedPayload", "deletedAt", "itemType"}) {
                if (sent.contains(QLatin1String(key)))
                    remote.insert(QLatin1String(key), sent.value(QLatin1String(key)));
            }
            putItem(remote);
            answered.append(QJsonObject{{QStringLiteral("id"), serverId},
                                        {QStringLiteral("clientItemId"), clientItemId},
                                        {QStringLiteral("serverUpdatedAt"), serverUpdatedAt}});
        }
        // Reached only when each item passed, so batches holds no refused request.
        batches.append(body);
        return okJson({{QStringLiteral("items"), answered}});
    }
    if (method == QLatin1String("GET") && path == QLatin1String("items/sync")) {
        // Sequences start at 1, so a request without a cursor begins with the oldest change still
        // stored.
        qint64 after = 0;
        if (const auto cursor = request.queryItem(QStringLiteral("cursor"))) {
            static const QRegularExpression pattern(cursorPattern);
            const auto match = pattern.match(*cursor);
            // invalidateCursors raises the generation, so with generation 2 a cursor "c/1+7=" is
            // refused while "c/2+7=" continues after 7. Malformed text gets the same answer.
            if (!match.hasMatch() || match.captured(1).toInt() != m_cursorGeneration)
                return okJson({{QStringLiteral("error"), QStringLiteral("invalid_cursor")}}, 400);
            after = match.captured(2).toLongLong();
        }
        QJsonArray page;
        qint64 lastSequence = after;
        // Relies on ascending order: the first item past a full page ends the loop. With pageSize
        // 2 and sequences 2, 3, 4, the first page holds 2 and 3 and its cursor is "c/1+3="; the
        // next holds 4 and gives "c/1+4=".
        for (const auto& stored : items) {
            if (stored.sequence <= after)
                continue;
            if (page.size() >= pageSize)
                break;
            page.append(stored.remote);
            lastSequence = stored.sequence;
        }
        QJsonObject answer{{QStringLiteral("items"), page}};
        // The last page with items carries a cursor as well. Only an empty page omits it, so a
        // client that has caught up must keep the cursor it already holds.
        if (!page.isEmpty())
            answer.insert(QStringLiteral("nextCursor"),
                          QStringLiteral("c/%1+%2=").arg(m_cursorGeneration).arg(lastSequence));
        if (CloudDevice* device = cloudDevice(deviceId))
            device->lastSyncAt = stamp();
        return okJson(answer);
    }
    return failure(404, QStringLiteral("not_found"), QStringLiteral("Not Found"));
}

FakeZelkoServer::Reply FakeZelkoServer::answerCloudEncryption(const Request& request, const QString& path) {
    const QString method = QString::fromLatin1(request.method);
    const QJsonObject body = request.json();
    const QString deviceId = request.header("x-device-id");
    const bool initialized = encryption.value(QStringLiteral("initialized")).toBool();
    // The fallback of -1 stands for no active epoch while encryption is not set up.
    const qint64 activeEpoch = encryption.value(QStringLiteral("activeEpoch")).toInteger(-1);
    const auto epochMismatch = [] {
        return failure(409, QStringLiteral("encryption_epoch_mismatch"),
                       QStringLiteral("The encryption epoch is not the current one."));
    };
    const auto notInitialized = [] {
        return failure(409, QStringLiteral("encryption_not_initialized"),
                       QStringLiteral("End-to-end encryption is not set up."));
    };

    if (method == QLatin1String("GET") && path == QLatin1String("encryption"))
        return okJson(encryption);

    // Set-up and reset answer a repeated Idempotency-Key with the first answer.
    const QString idempotencyKey = request.header("idempotency-key");
    const bool idempotent =
        path == QLatin1String("encryption/initialize") || path == QLatin1String("encryption/reset");
    // Comes before any check of state, so a retried set-up gets its first success back instead of
    // "already set up". The lookup uses the key alone, so initialize and reset share one set of
    // keys.
    if (idempotent && !idempotencyKey.isEmpty() && m_idempotent.contains(idempotencyKey))
        return m_idempotent.value(idempotencyKey);
    // Wraps successes and the refusals that depend on state, which a repeat then receives
    // unchanged. The answers for incomplete bodies bypass it, so a corrected body can be sent
    // again under the same key.
    const auto remember = [&](Reply reply) {
        if (idempotent && !idempotencyKey.isEmpty())
            m_idempotent.insert(idempotencyKey, reply);
        return reply;
    };

    if (method == QLatin1String("POST") && path == QLatin1String("encryption/initialize")) {
        if (initialized)
            return remember(failure(409, QStringLiteral("encryption_already_initialized"),
                                    QStringLiteral("End-to-end encryption is already set up.")));
        const QJsonObject envelope = body.value(QStringLiteral("envelope")).toObject();
        if (envelope.isEmpty() || !hasStrings(body, {"proofVerifier"}))
            return badRequest(QStringLiteral("The set-up is incomplete."));
        // The epoch comes from the envelope, not from the body's top level. The verifier is filed
        // under it, so later proofs are checked against the verifier of their own epoch.
        const qint64 epoch = envelope.value(QStringLiteral("encryptionEpoch")).toInteger();
        proofVerifiers.insert(epoch, body.value(QStringLiteral("proofVerifier")).toString());
        encryption = {{QStringLiteral("initialized"), true},
                      {QStringLiteral("activeEpoch"), epoch},
                      {QStringLiteral("envelope"), envelope},
                      {QStringLiteral("proofReady"), true},
                      {QStringLiteral("canReinitialize"), false}};
        // Only the device that set up encryption becomes ready; the others have to unlock. An
        // unregistered caller has no entry to mark, and the set-up still succeeds.
        if (CloudDevice* device = cloudDevice(deviceId))
            device->encryptionReady = true;
        return remember(okJson(encryption));
    }
    if (method == QLatin1String("POST") && path == QLatin1String("encryption/reset")) {
        if (!initialized)
            return remember(notInitialized());
        const QJsonObject envelope = body.value(QStringLiteral("envelope")).toObject();
        if (envelope.isEmpty() || !hasStrings(body, {"proofVerifier"}) ||
            !body.value(QStringLiteral("fromEpoch")).isDouble())
            return badRequest(QStringLiteral("The reset is incomplete."));
        // The client names the epoch it believes is current, so a reset based on outdated state is
        // refused before anything changes.
        if (body.value(QStringLiteral("fromEpoch")).toInteger() != activeEpoch)
            return remember(epochMismatch());
        // Either field is enough to start the check, and a missing partner is read as empty text.
        // It runs against the epoch being left, so it has to come before the new verifier and
        // state are stored.
        if (body.contains(QStringLiteral("challengeId")) || body.contains(QStringLiteral("proof"))) {
            if (const auto refused = checkProof(request, QStringLiteral("reset"), activeEpoch,
                                                body.value(QStringLiteral("challengeId")).toString(),
                                                body.value(QStringLiteral("proof")).toString()))
                return remember(*refused);
        }
        const qint64 epoch = envelope.value(QStringLiteral("encryptionEpoch")).toInteger();
        proofVerifiers.insert(epoch, body.value(QStringLiteral("proofVerifier")).toString());
        encryption = {{QStringLiteral("initialized"), true},      {QStringLiteral("activeEpoch"), epoch},
                      {QStringLiteral("envelope"), envelope},     {QStringLiteral("proofReady"), true},
                      {QStringLiteral("canReinitialize"), false}, {QStringLiteral("resetAt"), stamp()}};
        // The envelope has been replaced, so each device other than the caller drops back to not
        // ready until it unlocks under the new epoch.
        for (auto& device : cloudDevices)
            device.encryptionReady = device.deviceId == deviceId;
        return remember(okJson(encryption));
    }
    // Guards all remaining encryption routes, so before set-up even an unknown path below
    // "encryption" gets 409 instead of 404.
    if (!initialized)
        return notInitialized();
    if (method == QLatin1String("POST") && path == QLatin1String("encryption/proof/challenge")) {
        const QString action = body.value(QStringLiteral("action")).toString();
        if (action != QLatin1String("unlock") && action != QLatin1String("reset"))
            return badRequest(QStringLiteral("Unknown proof action."));
        // A missing epoch becomes -1 and is then refused as a mismatch.
        const qint64 epoch = body.value(QStringLiteral("encryptionEpoch")).toInteger(-1);
        if (epoch != activeEpoch)
            return epochMismatch();
        // The raised serial goes into both id and nonce, so each challenge signs different text.
        // With serial 5 the id is "challenge-5" and the nonce "+/81/g==".
        const QString id = QStringLiteral("challenge-%1").arg(++m_serial);
        // Base64 with '+', '/' and '=' in it: the client signs it exactly as received.
        const QString nonce = QString::fromLatin1(
            (QByteArray("\xfb\xff", 2) + QByteArray::number(m_serial) + QByteArray("\xfe")).toBase64());
        challenges.insert(id, {action, epoch, nonce, deviceId});
        return okJson({{QStringLiteral("challengeId"), id}, {QStringLiteral("nonce"), nonce}});
    }
    // Files a verifier for the current epoch, replacing one already there, and marks proofReady in
    // the state that "encryption" returns. Envelope, epoch and device readiness stay as they are.
    if (method == QLatin1String("POST") && path == QLatin1String("encryption/proof/bootstrap")) {
        const qint64 epoch = body.value(QStringLiteral("encryptionEpoch")).toInteger(-1);
        if (!hasStrings(body, {"proofVerifier"}))
            return badRequest(QStringLiteral("The verifier is missing."));
        if (epoch != activeEpoch)
            return epochMismatch();
        proofVerifiers.insert(epoch, body.value(QStringLiteral("proofVerifier")).toString());
        encryption.insert(QStringLiteral("proofReady"), true);
        return okJson({{QStringLiteral("ok"), true}});
    }
    if (method == QLatin1String("POST") && path == QLatin1String("encryption/unlock")) {
        const qint64 epoch = body.value(QStringLiteral("encryptionEpoch")).toInteger(-1);
        // Checked before the proof, so a request with the wrong epoch leaves its challenge open
        // for another try.
        if (epoch != activeEpoch)
            return epochMismatch();
        if (const auto refused = checkProof(request, QStringLiteral("unlock"), epoch,
                                            body.value(QStringLiteral("challengeId")).toString(),
                                            body.value(QStringLiteral("proof")).toString()))
            return *refused;
        if (CloudDevice* device = cloudDevice(deviceId))
            device->encryptionReady = true;
        return okJson({{QStringLiteral("ok"), true}});
    }
    return failure(404, QStringLiteral("not_found"), QStringLiteral("Not Found"));
}

// An empty result means the proof was accepted; otherwise it holds the refusal to send.
std::optional<FakeZelkoServer::Reply> FakeZelkoServer::checkProof(const Request& request,
                                                                  const QString& action, qint64 epoch,
                                                                  const QString& challengeId,
                                                                  const QString& proof) {
    if (!challenges.contains(challengeId))
        return failure(403, QStringLiteral("encryption_proof_expired"),
                       QStringLiteral("The challenge expired."));
    // Taking the challenge out makes it good for one attempt, even if a later check fails. A
    // second use of the same id ends as "encryption_proof_expired", so the client must fetch a new
    // challenge to retry.
    const Challenge challenge = challenges.take(challengeId);
    const QString deviceId = request.header("x-device-id");
    // A challenge is bound to the action, epoch and device it was issued for: one requested for
    // "unlock" cannot serve a reset.
    if (challenge.action != action || challenge.epoch != epoch || challenge.deviceId != deviceId)
        return failure(403, QStringLiteral("encryption_proof_mismatch"),
                       QStringLiteral("The proof does not match."));
    // Can happen when a test fills in the encryption state directly without adding a verifier for
    // that epoch.
    if (!proofVerifiers.contains(epoch))
        return failure(409, QStringLiteral("encryption_proof_not_initialized"),
                       QStringLiteral("No proof verifier is registered."));
    // Client and server must build this text identically, field order included. For an unlock by
    // device "dev-a" at epoch 2 it reads
    // "zelko-cloud-proof|1|unlock|user-1|dev-a|2|challenge-5|+/81/g==". The user id is read from
    // the account model, so changing user in a test changes the expected proof.
    const QString message = QStringList{proofLabel,  QStringLiteral("1"),
                                        action,      user.value(QStringLiteral("id")).toString(),
                                        deviceId,    QString::number(epoch),
                                        challengeId, challenge.nonce}
                                .join(QLatin1Char('|'));
    // The verifier is the Base64 form of the HMAC key and must be decoded before use.
    const QByteArray key = QByteArray::fromBase64(proofVerifiers.value(epoch).toLatin1());
    const QByteArray expected = crypto::hmacSha256(key, message.toUtf8()).toBase64();
    // Compares the Base64 text itself, so a proof in the URL-safe alphabet or without padding can
    // fail even when its bytes are right.
    if (expected != proof.toLatin1())
        return failure(403, QStringLiteral("encryption_proof_mismatch"),
                       QStringLiteral("The proof does not match."));
    // Added only after each check has passed, for example as "unlock:2".
    acceptedProofs.append(QStringLiteral("%1:%2").arg(action).arg(epoch));
    return std::nullopt;
}

} // namespace zelko::test
