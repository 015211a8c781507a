/*
 * Stores the sync key and Recovery Key of a new epoch, proves that the stored pair opens the
 * envelope, and later hands out the Recovery Key copy if it still does. The check reads the
 * keychain rather than trusting the material in memory, so it has to follow the store step for the
 * same user and epoch. None of the three functions activates the epoch.
 */
#include "cloud/ZelkoCloudKeyStore.h"

#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudGeneratedEncryptionMaterial.h"
#include "foundation/Crypto.h"
#include "foundation/Log.h"
#include "platform/UserDefaults.h"

// The operations on new material and on the account's envelope.
namespace zelko {

using Kind = ZelkoCloudCryptoError::Kind;

void ZelkoCloudKeyStore::storeGeneratedMaterial(const ZelkoCloudGeneratedEncryptionMaterial& material,
                                                const QString& userID, qint64 epoch) {
    // A mark left from an earlier attempt at this epoch would otherwise carry over to the new
    // Recovery Key.
    m_defaults.remove(recoveryKeySavedDefaultsKey(userID, epoch));
    // The short-circuit writes the sync key only once its Recovery Key copy is in place.
    const bool stored = storePendingRecoveryKey(material.recoveryKey, userID, epoch) &&
                        storeSyncKey(material.syncKey, userID, epoch);
    if (stored)
        return;
    // The Recovery Key copy may already be stored when the sync key write fails.
    discardStoredKeys(userID, epoch);
    qCWarning(lcCloud, "Zelko Cloud could not keep new encryption keys for epoch %lld",
              static_cast<long long>(epoch));
    throw ZelkoCloudCryptoError(Kind::keyUnavailable);
}

void ZelkoCloudKeyStore::verifyStoredMaterial(const ZelkoCloudGeneratedEncryptionMaterial& material,
                                              const QString& userID, qint64 epoch) const {
    if (epoch != material.envelope.encryptionEpoch)
        throw ZelkoCloudCryptoError(Kind::keyUnavailable);
    const auto storedKey = loadSyncKey(userID, epoch);
    if (!storedKey || !crypto::constantTimeEquals(*storedKey, material.syncKey))
        throw ZelkoCloudCryptoError(Kind::keyUnavailable);
    const auto storedRecoveryKey = loadPendingRecoveryKey(userID, epoch);
    if (!storedRecoveryKey || *storedRecoveryKey != material.recoveryKey)
        throw ZelkoCloudCryptoError(Kind::keyUnavailable);
    QByteArray unwrapped;
    try {
        // Matching items are not enough: the envelope must also open, under this user ID, to the
        // same sync key.
        unwrapped = ZelkoCloudCrypto::unwrapSyncKey(material.envelope, *storedRecoveryKey, userID);
    } catch (const ZelkoCloudCryptoError&) {
        throw ZelkoCloudCryptoError(Kind::keyUnavailable);
    }
    if (!crypto::constantTimeEquals(unwrapped, material.syncKey))
        throw ZelkoCloudCryptoError(Kind::keyUnavailable);
}

std::optional<QString> ZelkoCloudKeyStore::storedRecoveryKey(const ZelkoCloudKeyEnvelope& envelope,
                                                             const QString& userID) const {
    const qint64 epoch = envelope.encryptionEpoch;
    const auto copy = loadPendingRecoveryKey(userID, epoch);
    const auto key = loadSyncKey(userID, epoch);
    if (!copy || !key)
        return std::nullopt;
    try {
        // An envelope that opens to another key, or does not open, ends in nullopt.
        if (crypto::constantTimeEquals(ZelkoCloudCrypto::unwrapSyncKey(envelope, *copy, userID), *key))
            return copy;
    } catch (const ZelkoCloudCryptoError&) {
    }
    return std::nullopt;
}

} // namespace zelko
