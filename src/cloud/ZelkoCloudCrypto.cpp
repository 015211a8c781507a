#include "cloud/ZelkoCloudCrypto.h"

#include "cloud/ZelkoCloudCryptoConstants.h"
#include "foundation/Crypto.h"
#include "foundation/Uuid.h"

#include <QStringList>
#include <mutex>

namespace zelko::ZelkoCloudCrypto {

namespace {

using Kind = ZelkoCloudCryptoError::Kind;

// The lock guards only the copy or replacement of the cached context; no crypto work, keychain
// access or other lock happens while it is held.
struct ContextCache {
    std::mutex lock;
    std::optional<ActiveContext> context;
};

ContextCache& cache() {
    static ContextCache instance;
    return instance;
}

std::optional<ActiveContext> copyContext() {
    auto& c = cache();
    std::lock_guard guard(c.lock);
    return c.context;
}

QByteArray joinedAssociatedData(std::string_view label, const QStringList& fields) {
    QByteArray out = cloudcrypto::bytes(label);
    out += '|';
    out += cloudcrypto::bytes(cloudcrypto::associatedDataVersion);
    for (const auto& field : fields) {
        out += '|';
        out += field.toUtf8();
    }
    return out;
}

} // namespace

void setActiveContext(const QString& userID, qint64 epoch, const QByteArray& key) {
    ActiveContext next{userID, epoch, key};
    auto& c = cache();
    std::lock_guard guard(c.lock);
    c.context = std::move(next);
}

ActiveContext activeContext(const QString& userID) {
    auto context = copyContext();
    if (!context || context->userID != userID)
        throw ZelkoCloudCryptoError(Kind::keyUnavailable);
    return *context;
}

bool hasActiveKey(const QString& userID, qint64 epoch) {
    auto context = copyContext();
    return context && context->userID == userID && context->epoch == epoch;
}

qint64 activeEpoch(const QString& userID) {
    return activeContext(userID).epoch;
}

bool clearActiveContext(const QString& userID) {
    auto& c = cache();
    std::lock_guard guard(c.lock);
    if (!c.context || c.context->userID != userID)
        return false;
    c.context.reset();
    return true;
}

QByteArray itemAssociatedData(const QString& userID, qint64 epoch, const QUuid& itemID) {
    return joinedAssociatedData(cloudcrypto::itemLabel,
                                {userID, QString::number(epoch), uuidLowerString(itemID)});
}

ZelkoCloudEncryptedPayload sealPayloadJson(const QByteArray& payloadJson, const QUuid& itemID,
                                           const QString& userID) {
    const auto context = activeContext(userID);
    const auto box =
        crypto::aesGcmSeal(context.key, payloadJson, itemAssociatedData(userID, context.epoch, itemID));
    return ZelkoCloudEncryptedPayload{1, context.epoch, box.ciphertext, box.nonce, box.tag};
}

QByteArray openSealedPayloadJson(const ZelkoCloudEncryptedPayload& sealed, const QUuid& itemID,
                                 const QString& userID) {
    const auto context = activeContext(userID);
    if (sealed.formatVersion != 1)
        throw ZelkoCloudCryptoError(Kind::invalidEnvelope);
    if (sealed.encryptionEpoch != context.epoch)
        throw ZelkoCloudCryptoError(Kind::epochMismatch);
    const crypto::SealedBox box{sealed.nonce, sealed.encryptedPayload, sealed.authTag};
    return crypto::aesGcmOpen(context.key, box, itemAssociatedData(userID, sealed.encryptionEpoch, itemID));
}

QByteArray legacyPendingAssociatedData(const ActiveContext& context) {
    return joinedAssociatedData(cloudcrypto::pendingEntryLabel,
                                {context.userID, QString::number(context.epoch)});
}

QByteArray openLegacyPendingEntryJson(const QByteArray& sealed) {
    const auto context = copyContext();
    if (!context)
        throw ZelkoCloudCryptoError(Kind::keyUnavailable);
    const auto box = crypto::SealedBox::fromCombined(sealed);
    return crypto::aesGcmOpen(context->key, box, legacyPendingAssociatedData(*context));
}

QByteArray randomBytes(qsizetype count) {
    if (count < 0)
        throw ZelkoCloudCryptoError(Kind::randomGenerationFailed);
    try {
        return crypto::randomBytes(count);
    } catch (const crypto::CryptoError&) {
        throw ZelkoCloudCryptoError(Kind::randomGenerationFailed);
    }
}

QString proofVerifier(const QByteArray& syncKey) {
    if (syncKey.size() != cloudcrypto::syncKeySize)
        throw ZelkoCloudCryptoError(Kind::keyUnavailable);
    const auto derived =
        crypto::hkdfSha256(syncKey, QByteArray(), cloudcrypto::bytes(cloudcrypto::proofVerifierInfo), 32);
    return QString::fromLatin1(derived.toBase64());
}

namespace {

ActiveContext contextForEpoch(const QString& userID, qint64 epoch) {
    auto context = activeContext(userID);
    if (context.epoch != epoch)
        throw ZelkoCloudCryptoError(Kind::keyUnavailable);
    return context;
}

} // namespace

QString activeProofVerifier(const QString& userID, qint64 epoch) {
    return proofVerifier(contextForEpoch(userID, epoch).key);
}

QString makeProof(const QString& userID, qint64 epoch, const QString& message) {
    const auto context = contextForEpoch(userID, epoch);
    const auto verifier = proofVerifier(context.key);
    const auto decoded =
        QByteArray::fromBase64Encoding(verifier.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != 32)
        throw ZelkoCloudCryptoError(Kind::keyUnavailable);
    return QString::fromLatin1(crypto::hmacSha256(decoded.decoded, message.toUtf8()).toBase64());
}

} // namespace zelko::ZelkoCloudCrypto
