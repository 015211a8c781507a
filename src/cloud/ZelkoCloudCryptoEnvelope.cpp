/*
 * Wraps the account's sync key under a key derived from the Recovery Key, and opens such an
 * envelope again. Both directions derive the AES key through wrappingKey and authenticate the same
 * associated data, so user, epoch, salt and Recovery Key must all match for an envelope to open.
 * Binary fields are carried as Base64 text, which is checked strictly before any decryption. The
 * functions take their keys as arguments and do not read the active key context.
 */
#include "cloud/ZelkoCloudCrypto.h"

#include "cloud/ZelkoCloudCryptoConstants.h"
#include "cloud/ZelkoCloudKeyEnvelope.h"
#include "foundation/Crypto.h"

namespace zelko::ZelkoCloudCrypto {

namespace {

using Kind = ZelkoCloudCryptoError::Kind;

QString base64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

// Standard Base64 with padding and nothing else: the text must be exactly what encoding the
// decoded bytes gives back.
std::optional<QByteArray> strictBase64(const QString& text, qsizetype expectedSize) {
    // toLatin1 cannot represent every character and would substitute some, so other text is
    // refused before the conversion.
    if (containsNonASCIIScalar(text))
        return std::nullopt;
    const QByteArray encoded = text.toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    // Comparing the re-encoded bytes refuses second spellings of the same data: "QR==" carries the
    // byte 0x41, whose encoding is "QQ==", so it is not accepted.
    if (!decoded || decoded.decoded.size() != expectedSize || decoded.decoded.toBase64() != encoded)
        return std::nullopt;
    return decoded.decoded;
}

// The Recovery Key is the HKDF input and the salt varies the result, so a fresh salt gives each
// envelope its own AES key even when the Recovery Key stays the same.
QByteArray wrappingKey(const QByteArray& recoveryKeyBytes, const QByteArray& salt) {
    return crypto::hkdfSha256(recoveryKeyBytes, salt, cloudcrypto::bytes(cloudcrypto::keyWrapInfo),
                              crypto::aesKeySize);
}

} // namespace

// User "u1" at epoch 3 gives "zelko-cloud-key-envelope|1|u1|3". The tag covers these bytes, so an
// envelope moved to another user or epoch does not open.
QByteArray envelopeAssociatedData(const QString& userID, qint64 epoch) {
    QByteArray out = cloudcrypto::bytes(cloudcrypto::envelopeLabel);
    out += '|';
    out += cloudcrypto::bytes(cloudcrypto::associatedDataVersion);
    out += '|';
    out += userID.toUtf8();
    out += '|';
    out += QByteArray::number(epoch);
    return out;
}

ZelkoCloudKeyEnvelope wrapSyncKey(const QByteArray& syncKey, const QByteArray& recoveryKeyBytes,
                                  const QString& userID, qint64 epoch) {
    // GCM must not use one nonce twice with the same key, so both values are drawn anew for each
    // envelope.
    const QByteArray salt = randomBytes(cloudcrypto::envelopeSaltSize);
    const QByteArray nonce = randomBytes(crypto::gcmNonceSize);
    return wrapSyncKeyWith(syncKey, recoveryKeyBytes, userID, epoch, salt, nonce);
}

// The salt must have 32 bytes, the nonce gcmNonceSize, the sync key 32, and the epoch must be
// above zero, because unwrapSyncKey refuses an envelope with anything else.
ZelkoCloudKeyEnvelope wrapSyncKeyWith(const QByteArray& syncKey, const QByteArray& recoveryKeyBytes,
                                      const QString& userID, qint64 epoch, const QByteArray& salt,
                                      const QByteArray& nonce) {
    const auto box = crypto::aesGcmSeal(wrappingKey(recoveryKeyBytes, salt), syncKey,
                                        envelopeAssociatedData(userID, epoch), nonce);
    ZelkoCloudKeyEnvelope envelope;
    envelope.formatVersion = cloudcrypto::envelopeFormatVersion;
    envelope.kdf = QString::fromLatin1(cloudcrypto::bytes(cloudcrypto::envelopeKdf));
    envelope.cipher = QString::fromLatin1(cloudcrypto::bytes(cloudcrypto::envelopeCipher));
    envelope.encryptionEpoch = epoch;
    envelope.salt = base64(salt);
    envelope.nonce = base64(box.nonce);
    envelope.wrappedSyncKey = base64(box.ciphertext);
    envelope.authTag = base64(box.tag);
    return envelope;
}

QByteArray unwrapSyncKey(const ZelkoCloudKeyEnvelope& envelope, const QString& recoveryKey,
                         const QString& userID) {
    // The envelope's form is judged before the Recovery Key is looked at.
    if (envelope.formatVersion != cloudcrypto::envelopeFormatVersion ||
        envelope.kdf != QString::fromLatin1(cloudcrypto::bytes(cloudcrypto::envelopeKdf)) ||
        envelope.cipher != QString::fromLatin1(cloudcrypto::bytes(cloudcrypto::envelopeCipher)) ||
        envelope.encryptionEpoch <= 0)
        throw ZelkoCloudCryptoError(Kind::invalidEnvelope);
    const auto salt = strictBase64(envelope.salt, cloudcrypto::envelopeSaltSize);
    const auto nonce = strictBase64(envelope.nonce, crypto::gcmNonceSize);
    // GCM ciphertext is as long as its plaintext, so the wrapped key has the size of the sync key;
    // the tag is a separate field.
    const auto wrapped = strictBase64(envelope.wrappedSyncKey, cloudcrypto::syncKeySize);
    const auto tag = strictBase64(envelope.authTag, crypto::gcmTagSize);
    if (!salt || !nonce || !wrapped || !tag)
        throw ZelkoCloudCryptoError(Kind::invalidEnvelope);

    // Stays outside the try block: a malformed key already throws invalidRecoveryKey from here.
    const QByteArray recoveryKeyBytes = decodeRecoveryKey(recoveryKey);

    QByteArray syncKey;
    try {
        // The epoch comes from the envelope but the user from the caller, so an envelope of
        // another user also ends as invalidRecoveryKey.
        syncKey = crypto::aesGcmOpen(wrappingKey(recoveryKeyBytes, *salt),
                                     crypto::SealedBox{*nonce, *wrapped, *tag},
                                     envelopeAssociatedData(userID, envelope.encryptionEpoch));
    } catch (const crypto::CryptoError&) {
        // To the user an envelope that does not open means a Recovery Key that does not match.
        throw ZelkoCloudCryptoError(Kind::invalidRecoveryKey);
    }
    if (syncKey.size() != cloudcrypto::syncKeySize)
        throw ZelkoCloudCryptoError(Kind::invalidRecoveryKey);
    return syncKey;
}

} // namespace zelko::ZelkoCloudCrypto
