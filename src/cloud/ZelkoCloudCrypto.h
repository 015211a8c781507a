#pragma once

#include "cloud/ZelkoCloudCryptoError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace zelko {

struct ZelkoCloudPayload;
struct ZelkoCloudKeyEnvelope;

// One item sealed with the sync key of an epoch. The providers copy the fields into their own
// records; it has no coding of its own.
struct ZelkoCloudEncryptedPayload {
    qint64 formatVersion = 1;
    qint64 encryptionEpoch = 0;
    QByteArray encryptedPayload; // AES-256-GCM ciphertext, as long as the payload JSON
    QByteArray nonce;            // 12 bytes
    QByteArray authTag;          // 16 bytes

    bool operator==(const ZelkoCloudEncryptedPayload&) const = default;
};

// The end-to-end encryption of Zelko Cloud: the process-wide active key context, item sealing,
// Recovery Keys, key envelopes and key proofs. Stateless apart from the context; every function
// may be called from any thread.
namespace ZelkoCloudCrypto {

// The sync key in use: whose it is, its epoch and the 32 key bytes.
struct ActiveContext {
    QString userID;
    qint64 epoch = 0;
    QByteArray key;
};

// --- Active key context ---

// Makes (user, epoch, key) the active context, replacing any earlier one.
void setActiveContext(const QString& userID, qint64 epoch, const QByteArray& key);
// Throws keyUnavailable unless the active context belongs to `userID`.
ActiveContext activeContext(const QString& userID);
bool hasActiveKey(const QString& userID, qint64 epoch);
// Throws keyUnavailable unless the active context belongs to `userID`.
qint64 activeEpoch(const QString& userID);
// Clears the context when it belongs to `userID`; true when one was cleared.
bool clearActiveContext(const QString& userID);

// --- Items ---

// label|1|user|epoch|lower-case uuid, as UTF-8.
QByteArray itemAssociatedData(const QString& userID, qint64 epoch, const QUuid& itemID);
// Seals a payload with the active key of `userID`. Throws keyUnavailable (before encoding
// anything), JSON errors and crypto::CryptoError.
ZelkoCloudEncryptedPayload sealPayload(const ZelkoCloudPayload& payload, const QString& userID);
// The same for an already encoded payload: `payloadJson` is the JSON of the item `itemID`.
ZelkoCloudEncryptedPayload sealPayloadJson(const QByteArray& payloadJson, const QUuid& itemID,
                                           const QString& userID);
// Opens a sealed item of `userID` with the active key and returns the payload JSON. Throws
// keyUnavailable, epochMismatch (the active key has another epoch), invalidEnvelope (a format
// other than 1) and crypto::CryptoError (AuthenticationFailure for any mismatch).
QByteArray openSealedPayloadJson(const ZelkoCloudEncryptedPayload& sealed, const QUuid& itemID,
                                 const QString& userID);

// --- Upload-queue entries of the older form ---

QByteArray legacyPendingAssociatedData(const ActiveContext& context);
// Opens a combined box with the active context (whoever it belongs to); the payload JSON.
// Throws keyUnavailable without a context, crypto::CryptoError otherwise.
QByteArray openLegacyPendingEntryJson(const QByteArray& sealed);
// The same, decoded. Also throws JsonError.
ZelkoCloudPayload openLegacyPendingEntry(const QByteArray& sealed);

// --- Random bytes and Recovery Keys ---

// Bytes from the system's secure random source; randomGenerationFailed when it fails.
QByteArray randomBytes(qsizetype count);
// Crockford Base32, groups of four joined with "-"; 39 characters for 20 bytes.
QString formatRecoveryKey(const QByteArray& bytes);
// The scalars of typed text that are not spacing, dashes, control or invisible characters.
QList<char32_t> recoveryKeyScalars(const QString& text);
bool containsNonASCIIScalar(const QString& text);
// The kept scalars, upper-cased; invalidRecoveryKey when the result is not ASCII.
QString normalizeRecoveryKey(const QString& text);
std::optional<int> recoveryKeyDigitValue(char32_t character);
// The 20 bytes of a typed Recovery Key; invalidRecoveryKey for every malformed text.
QByteArray decodeRecoveryKey(const QString& text);

// --- Key envelope ---

QByteArray envelopeAssociatedData(const QString& userID, qint64 epoch);
// Wraps a sync key under the 20 raw Recovery Key bytes with a fresh salt and nonce.
ZelkoCloudKeyEnvelope wrapSyncKey(const QByteArray& syncKey, const QByteArray& recoveryKeyBytes,
                                  const QString& userID, qint64 epoch);
// The same with a given salt and nonce (fixed test vectors).
ZelkoCloudKeyEnvelope wrapSyncKeyWith(const QByteArray& syncKey, const QByteArray& recoveryKeyBytes,
                                      const QString& userID, qint64 epoch, const QByteArray& salt,
                                      const QByteArray& nonce);
// Opens an envelope with a typed or canonical Recovery Key: invalidEnvelope for an envelope of
// another form (checked first), invalidRecoveryKey for a key that is malformed or does not open it.
QByteArray unwrapSyncKey(const ZelkoCloudKeyEnvelope& envelope, const QString& recoveryKey,
                         const QString& userID);

// --- Key proofs ---

// Base64 of HKDF(sync key); keyUnavailable unless the key has 32 bytes.
QString proofVerifier(const QByteArray& syncKey);
QString activeProofVerifier(const QString& userID, qint64 epoch);
// Base64 of HMAC-SHA256(verifier bytes, message).
QString makeProof(const QString& userID, qint64 epoch, const QString& message);

} // namespace ZelkoCloudCrypto
} // namespace zelko
