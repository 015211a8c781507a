// Membership (register, status, devices, leave, heartbeat) and the end-to-end encryption steps
// (set-up, reset, proof bootstrap, unlock) over the sync server.
#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudV1APIProvider.h"

#include "account/ZelkoAccountCoordinator.h"
#include "foundation/AppLocaleState.h"

#include <QPointer>
#include <QUuid>

namespace zelko {

namespace {

// Fields are filled by position, so the order here must follow the declaration of
// ZelkoCloudDevice. id and deviceId are two separate values; neighbours of the same type that
// change places would still compile.
ZelkoCloudDevice toDevice(const cloudv1::CloudDeviceResponse& response) {
    return {response.id,         response.deviceId,   response.deviceName, response.encryptionReady,
            response.lastSeenAt, response.lastSyncAt, response.joinedAt};
}

// A fresh random UUID on each call, as 36 upper-case ASCII characters, so toLatin1 loses nothing.
// The callers put it in the headers once, before sending: the resend after a token refresh reuses
// those headers and so the same key, while a second call of initializeEncryption or
// resetEncryption gets a new one.
QByteArray newIdempotencyKey() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toLatin1();
}

} // namespace

// Joins eight fields with '|' in a fixed order, the epoch as plain decimal digits. For action
// unlock, user u1, device d1, epoch 3, challenge c9 and nonce n7 the text is
// zelko-cloud-proof|1|unlock|u1|d1|3|c9|n7. requestProof signs this text, so another order,
// separator or number format would give a different proof.
QString ZelkoCloudV1APIProvider::proofMessage(const QString& action, const QString& userID,
                                              const QString& deviceID, qint64 epoch,
                                              const QString& challengeId, const QString& nonce) {
    return QStringList{proofLabel, QStringLiteral("1"),    action,      userID,
                       deviceID,   QString::number(epoch), challengeId, nonce}
        .join(QLatin1Char('|'));
}

QCoro::Task<ZelkoCloudDevice> ZelkoCloudV1APIProvider::registerDevice() {
    HttpRequest request = co_await makeRequest(QStringLiteral("devices/register"));
    request.method = "POST";
    const auto& environment = m_account.environment();
    // A reader that is not set, or that returns empty text, is reported as "unknown", so none of
    // the three version fields goes out empty.
    const auto read = [](const std::function<QString()>& value) {
        const QString text = value ? value() : QString();
        return text.isEmpty() ? QStringLiteral("unknown") : text;
    };
    cloudv1::RegisterRequest body{deviceName(), QStringLiteral("macos"), read(environment.appVersion),
                                  read(environment.appBuild), read(environment.osVersion)};
    setJsonBody(request, body.toJson());
    const QByteArray answer = co_await sendChecked(std::move(request));
    const auto envelope = decodeAnswer<cloudv1::DeviceEnvelope>(answer);
    // The answer may hold the record under either of two names; cloudDevice wins when both are
    // present. With neither, the call fails even though sendChecked accepted the answer.
    const auto device = envelope.cloudDevice ? envelope.cloudDevice : envelope.device;
    if (!device)
        throw ZelkoCloudV1Error::server(
            appLocalizedString(QStringLiteral("Failed to register this computer.")));
    co_return toDevice(*device);
}

QCoro::Task<ZelkoCloudSnapshot> ZelkoCloudV1APIProvider::fetchStatus() {
    HttpRequest request = co_await makeRequest(QStringLiteral("status"));
    request.method = "GET";
    const QByteArray answer = co_await sendChecked(std::move(request));
    const auto status = decodeAnswer<cloudv1::StatusResponse>(answer);
    ZelkoCloudSnapshot snapshot;
    if (status.currentDevice)
        snapshot.currentDevice = toDevice(*status.currentDevice);
    // Takes the first of these that the server gave: cloudEnabled, participates, and last whether
    // a current device came along. With cloudEnabled false and a device present the result is
    // false; with both flags absent and a device present it is true.
    snapshot.participates =
        status.cloudEnabled.value_or(status.participates.value_or(status.currentDevice.has_value()));
    // A missing count reads as 0 and a missing readiness as false, so encryption counts as ready
    // only when the server says so.
    snapshot.deviceCount = status.deviceCount.value_or(0);
    snapshot.encryptionReady = status.encryptionReady.value_or(false);
    co_return snapshot;
}

QCoro::Task<QList<ZelkoCloudDevice>> ZelkoCloudV1APIProvider::fetchDevices() {
    HttpRequest request = co_await makeRequest(QStringLiteral("devices"));
    request.method = "GET";
    const QByteArray answer = co_await sendChecked(std::move(request));
    QList<ZelkoCloudDevice> devices;
    for (const auto& device : decodeAnswer<cloudv1::DevicesResponse>(answer).devices)
        devices.append(toDevice(device));
    co_return devices;
}

QCoro::Task<ZelkoCloudDevice> ZelkoCloudV1APIProvider::removeDevice(QString id) {
    // The server removes the caller, named by its X-Device-Id; the id is not sent.
    HttpRequest request = co_await makeRequest(QStringLiteral("devices/me"));
    request.method = "DELETE";
    co_await sendChecked(std::move(request));
    // The answer's body is not read. This record is built from local values, with the caller's id
    // handed back and the last four fields left unset, and it is reached only after sendChecked
    // returned without throwing.
    co_return ZelkoCloudDevice{id,           deviceId(),   deviceName(), std::nullopt,
                               std::nullopt, std::nullopt, std::nullopt};
}

QCoro::Task<> ZelkoCloudV1APIProvider::sendHeartbeat() {
    HttpRequest request = co_await makeRequest(QStringLiteral("devices/heartbeat"));
    request.method = "POST";
    co_await sendChecked(std::move(request));
}

QCoro::Task<ZelkoCloudEncryptionState>
ZelkoCloudV1APIProvider::initializeEncryption(ZelkoCloudKeyEnvelope envelope, QByteArray syncKey) {
    HttpRequest request = co_await makeRequest(QStringLiteral("encryption/initialize"));
    request.method = "POST";
    request.headers.append({"Idempotency-Key", newIdempotencyKey()});
    // The body takes the envelope and a verifier computed from syncKey, not syncKey itself.
    const QString verifier = ZelkoCloudCrypto::proofVerifier(syncKey);
    setJsonBody(request, cloudv1::InitializeEncryptionRequest{envelope, verifier}.toJson());
    const QByteArray answer = co_await sendChecked(std::move(request));
    co_return decodeAnswer<ZelkoCloudEncryptionState>(answer);
}

QCoro::Task<ZelkoCloudEncryptionState>
ZelkoCloudV1APIProvider::resetEncryption(qint64 fromEpoch, ZelkoCloudKeyEnvelope envelope,
                                         QByteArray syncKey) {
    HttpRequest request = co_await makeRequest(QStringLiteral("encryption/reset"));
    request.method = "POST";
    request.headers.append({"Idempotency-Key", newIdempotencyKey()});
    // A proof goes with the reset only when this computer holds the key being replaced.
    const bool wanted = ZelkoCloudCrypto::hasActiveKey(signedInUserID().value_or(QString()), fromEpoch);
    // Throws keyUnavailable when nobody is signed in, even if no proof is wanted, so such a reset
    // ends here before its request is sent.
    const auto proof = co_await requestProof(QStringLiteral("reset"), fromEpoch, wanted);
    cloudv1::ResetEncryptionRequest body;
    body.fromEpoch = fromEpoch;
    body.envelope = envelope;
    // Two epochs meet in this body: the proof is made for fromEpoch, the verifier comes from the
    // new syncKey. When epoch 4 is replaced, the proof is made for epoch 4 and the verifier
    // already belongs to the key that takes over.
    body.proofVerifier = ZelkoCloudCrypto::proofVerifier(syncKey);
    if (proof) {
        body.challengeId = proof->challengeId;
        body.proof = proof->proof;
    }
    setJsonBody(request, body.toJson());
    const QByteArray answer = co_await sendChecked(std::move(request));
    co_return decodeAnswer<ZelkoCloudEncryptionState>(answer);
}

// Fetches a challenge for the action and epoch, then signs the proofMessage text built from it. An
// empty result means only that no proof was wanted; failures throw, so a caller that passes true
// may use the result unchecked. The same action and epoch go to the server and into the signed
// text, and the two places must agree.
QCoro::Task<std::optional<ZelkoCloudV1APIProvider::Proof>>
ZelkoCloudV1APIProvider::requestProof(QString action, qint64 epoch, bool wanted) {
    const auto userID = signedInUserID();
    if (!userID)
        throw ZelkoCloudCryptoError(ZelkoCloudCryptoError::Kind::keyUnavailable);
    if (!wanted)
        co_return std::nullopt;
    HttpRequest request = co_await makeRequest(QStringLiteral("encryption/proof/challenge"));
    request.method = "POST";
    setJsonBody(request, cloudv1::ProofChallengeRequest{action, epoch}.toJson());
    const QByteArray answer = co_await sendChecked(std::move(request));
    const auto challenge = decodeAnswer<cloudv1::ProofChallengeResponse>(answer);
    // The user read before the request signs: a sign-out meanwhile fails the proof below.
    const QString message =
        proofMessage(action, *userID, deviceId(), epoch, challenge.challengeId, challenge.nonce);
    co_return Proof{challenge.challengeId, ZelkoCloudCrypto::makeProof(*userID, epoch, message)};
}

QCoro::Task<> ZelkoCloudV1APIProvider::bootstrapEncryptionProof(qint64 epoch) {
    const auto userID = signedInUserID();
    if (!userID)
        throw ZelkoCloudCryptoError(ZelkoCloudCryptoError::Kind::keyUnavailable);
    HttpRequest request = co_await makeRequest(QStringLiteral("encryption/proof/bootstrap"));
    request.method = "POST";
    // The caller passes no key, so the verifier is asked for by user and epoch. This happens
    // before sending: if it throws, no bootstrap request goes out.
    const QString verifier = ZelkoCloudCrypto::activeProofVerifier(*userID, epoch);
    setJsonBody(request, cloudv1::ProofBootstrapRequest{epoch, verifier}.toJson());
    co_await sendChecked(std::move(request));
}

QCoro::Task<> ZelkoCloudV1APIProvider::unlockEncryption(qint64 epoch) {
    // Comes first because the unlock body needs both the challenge id and the proof; wanted is
    // true, so the result below holds a value.
    const auto proof = co_await requestProof(QStringLiteral("unlock"), epoch, true);
    HttpRequest request = co_await makeRequest(QStringLiteral("encryption/unlock"));
    request.method = "POST";
    setJsonBody(request, cloudv1::UnlockRequest{epoch, proof->challengeId, proof->proof}.toJson());
    co_await sendChecked(std::move(request));
}

} // namespace zelko
