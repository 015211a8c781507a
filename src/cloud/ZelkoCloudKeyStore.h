#pragma once

#include "platform/Keychain.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <mutex>
#include <optional>

namespace zelko {

class SecureItemStore;
class UserDefaults;
struct ZelkoCloudGeneratedEncryptionMaterial;
struct ZelkoCloudKeyEnvelope;

// The sync key of each encryption epoch and the local copy of its Recovery Key, kept per user
// in the keychain, with the epoch bookkeeping in the user defaults and the activation of a
// stored key as the active context of ZelkoCloudCrypto.
//
// Keychain accounts and defaults keys hold only SHA-256 hex of the user identifier (or of
// "user|epoch"); no key, Recovery Key or user identifier reaches the defaults or the log.
// Keychain failures never surface as keychain errors: reads give nothing, writes false, deletes
// are silent; only the operations that must leave a usable state throw, always keyUnavailable.
class ZelkoCloudKeyStore {
public:
    // `accessGroup` is the configured keychain group; Linux has none, tests set one to cover the
    // fallback lookups.
    ZelkoCloudKeyStore(const SecureItemStore& secureItems, UserDefaults& defaults,
                       std::optional<QString> accessGroup = std::nullopt);

    // Query variants, in the order they are tried; variants that coincide are listed once.
    QList<KeychainQuery> syncKeyQueries(const QString& userID, qint64 epoch) const;
    QList<KeychainQuery> pendingRecoveryKeyQueries(const QString& userID, qint64 epoch) const;
    KeychainQuery sharedEpochQuery(const QString& userID) const;

    static QString activeEpochDefaultsKey(const QString& userID);
    static QString pendingRecoveryKeyEpochDefaultsKey(const QString& userID);
    static QString recoveryKeySavedDefaultsKey(const QString& userID, qint64 epoch);

    // Keychain primitives.
    std::optional<QByteArray> copyKeychainData(const KeychainQuery& query) const;
    bool upsertKeychainItem(const QByteArray& value, const KeychainQuery& query) const;

    bool storeSyncKey(const QByteArray& key, const QString& userID, qint64 epoch) const;
    // The stored key. A key found only under a fallback variant is written once under the first
    // variant; loading never records an epoch as active and never deletes another epoch's key.
    std::optional<QByteArray> loadSyncKey(const QString& userID, qint64 epoch) const;
    void deleteSyncKey(const QString& userID, qint64 epoch) const;

    bool storePendingRecoveryKey(const QString& recoveryKey, const QString& userID, qint64 epoch) const;
    std::optional<QString> loadPendingRecoveryKey(const QString& userID, qint64 epoch) const;
    void deletePendingRecoveryKey(const QString& userID, qint64 epoch) const;

    void storeSharedEpoch(qint64 epoch, const QString& userID) const;

    // Records the epoch whose key is stored as the active one and deletes the key of the epoch
    // recorded before; false (nothing changed) when no key is stored for it.
    bool markActiveEpoch(const QString& userID, qint64 epoch);
    bool markPendingRecoveryKeyEpoch(const QString& userID, qint64 epoch);

    // New material, before the back end has accepted it; the previous epoch stays active.
    void storeGeneratedMaterial(const ZelkoCloudGeneratedEncryptionMaterial& material, const QString& userID,
                                qint64 epoch);
    void verifyStoredMaterial(const ZelkoCloudGeneratedEncryptionMaterial& material, const QString& userID,
                              qint64 epoch) const;
    // After the back end accepted the epoch: records it and sets the active context.
    void activateStoredKey(const QString& userID, qint64 epoch);
    // After the user opened the account's envelope with the Recovery Key.
    void storeAndActivateSyncKey(const QByteArray& key, const QString& userID, qint64 epoch);
    bool restoreActiveContext(const QString& userID, qint64 epoch);
    // A set-up or reset the back end refused: its items go unless they are the recorded ones.
    void discardStoredKeys(const QString& userID, qint64 epoch) const;
    void forgetKeys(const QString& userID);
    bool removeLocalKeys(const QString& userID, qint64 epoch);
    // The local Recovery Key copy when it opens the envelope to the locally stored sync key.
    std::optional<QString> storedRecoveryKey(const ZelkoCloudKeyEnvelope& envelope,
                                             const QString& userID) const;

private:
    qint64 recordedEpoch(const QString& key) const;
    void deleteAll(const QList<KeychainQuery>& queries) const;
    void forgetStoredEpoch(const QString& defaultsKey,
                           void (ZelkoCloudKeyStore::*deleter)(const QString&, qint64) const,
                           const QString& userID);

    const SecureItemStore& m_secureItems;
    UserDefaults& m_defaults;
    std::optional<QString> m_accessGroup;
    // Serialises the read-write-delete steps of one recording.
    std::mutex m_recordingLock;
};

} // namespace zelko
