/*
 * Keeps each user's sync keys and pending Recovery Keys in the secure item store, one item per
 * user and epoch, and records in the user defaults which epoch is current. Item accounts are
 * hashes, so the recorded epoch is what leads back to an older key for deletion. A key must be
 * stored before its epoch can be marked, and marking comes before the key becomes the active
 * context. `m_recordingLock` guards the marking and forgetting of epochs.
 */
#include "cloud/ZelkoCloudKeyStore.h"

#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudCryptoConstants.h"
#include "foundation/Crypto.h"
#include "foundation/Hashing.h"
#include "foundation/Log.h"
#include "history/SecureItemStore.h"
#include "platform/UserDefaults.h"

#include <QStringDecoder>
#include <limits>

namespace zelko {

namespace {

using Kind = ZelkoCloudCryptoError::Kind;

QString text(std::string_view value) {
    return QString::fromLatin1(cloudcrypto::bytes(value));
}

QString userHash(const QString& userID) {
    return sha256HexOfText(userID);
}

QString pairHash(const QString& userID, qint64 epoch) {
    // The separator keeps pairs apart: user "a1" with epoch 2 gives "a1|2" and user "a" with epoch
    // 12 gives "a|12", where both would otherwise be "a12". Changing this text would make items
    // already stored unreachable.
    return sha256HexOfText(userID + QLatin1Char('|') + QString::number(epoch));
}

KeychainQuery baseQuery(std::string_view service, const QString& account) {
    KeychainQuery query;
    query.service = text(service);
    query.account = account;
    query.interactionNotAllowed = true;
    return query;
}

void appendOnce(QList<KeychainQuery>& queries, const KeychainQuery& query) {
    if (!queries.contains(query))
        queries.append(query);
}

} // namespace

ZelkoCloudKeyStore::ZelkoCloudKeyStore(const SecureItemStore& secureItems, UserDefaults& defaults,
                                       std::optional<QString> accessGroup)
    : m_secureItems(secureItems), m_defaults(defaults) {
    // A blank group counts as none. Both sync-key queries are then identical, and `appendOnce`
    // leaves a single one.
    if (accessGroup && !accessGroup->trimmed().isEmpty())
        m_accessGroup = accessGroup->trimmed();
}

// The keychains of other platforms also separate a legacy store from the data-protection one;
// the Secret Service has one store, so the third sync-key variant and the second copy variant
// coincide with the ones before them and are tried once.
QList<KeychainQuery> ZelkoCloudKeyStore::syncKeyQueries(const QString& userID, qint64 epoch) const {
    QList<KeychainQuery> queries;
    auto withGroup = baseQuery(cloudcrypto::syncKeyService, pairHash(userID, epoch));
    withGroup.accessGroup = m_accessGroup;
    // Order matters: the first query is where a new key is tried first and where `loadSyncKey`
    // moves an older one.
    appendOnce(queries, withGroup);
    appendOnce(queries, baseQuery(cloudcrypto::syncKeyService, pairHash(userID, epoch)));
    return queries;
}

QList<KeychainQuery> ZelkoCloudKeyStore::pendingRecoveryKeyQueries(const QString& userID,
                                                                   qint64 epoch) const {
    return {baseQuery(cloudcrypto::pendingRecoveryKeyService, pairHash(userID, epoch))};
}

// Keyed by user alone, so a user has one such item, replaced at each marking.
KeychainQuery ZelkoCloudKeyStore::sharedEpochQuery(const QString& userID) const {
    auto query = baseQuery(cloudcrypto::sharedEpochService, userHash(userID));
    query.accessGroup = m_accessGroup;
    return query;
}

QString ZelkoCloudKeyStore::activeEpochDefaultsKey(const QString& userID) {
    return text(cloudcrypto::activeEpochDefaultsPrefix) + userHash(userID);
}

QString ZelkoCloudKeyStore::pendingRecoveryKeyEpochDefaultsKey(const QString& userID) {
    return text(cloudcrypto::pendingRecoveryKeyEpochDefaultsPrefix) + userHash(userID);
}

QString ZelkoCloudKeyStore::recoveryKeySavedDefaultsKey(const QString& userID, qint64 epoch) {
    return text(cloudcrypto::recoveryKeySavedDefaultsPrefix) + pairHash(userID, epoch);
}

std::optional<QByteArray> ZelkoCloudKeyStore::copyKeychainData(const KeychainQuery& query) const {
    const auto result = m_secureItems.copyData(query);
    // Every result other than found becomes nullopt, so callers cannot tell a missing item from
    // one that could not be read.
    if (!result.isFound())
        return std::nullopt;
    return result.data;
}

bool ZelkoCloudKeyStore::upsertKeychainItem(const QByteArray& value, const KeychainQuery& query) const {
    return m_secureItems.writeData(value, query);
}

void ZelkoCloudKeyStore::deleteAll(const QList<KeychainQuery>& queries) const {
    // Removal results are not reported; `removeLocalKeys` finds out by trying to load the keys
    // again.
    for (const auto& query : queries)
        m_secureItems.keychain().remove(SecureItemStore::nonInteractiveQuery(query));
}

bool ZelkoCloudKeyStore::storeSyncKey(const QByteArray& key, const QString& userID, qint64 epoch) const {
    // Stops at the first variant that accepts the key, so the item without the access group is a
    // fallback.
    for (const auto& query : syncKeyQueries(userID, epoch))
        if (upsertKeychainItem(key, query))
            return true;
    return false;
}

std::optional<QByteArray> ZelkoCloudKeyStore::loadSyncKey(const QString& userID, qint64 epoch) const {
    const auto queries = syncKeyQueries(userID, epoch);
    for (qsizetype i = 0; i < queries.size(); ++i) {
        auto key = copyKeychainData(queries[i]);
        if (!key)
            continue;
        // Move an older item forward with one write under the first variant. Recording the epoch
        // as active is left to the callers that know the back end accepted it; doing it here
        // would delete the key of the epoch still in use and loop through markActiveEpoch.
        if (i > 0 && upsertKeychainItem(*key, queries.first()))
            qCInfo(lcCloud, "Zelko Cloud moved a sync key to its current keychain item");
        // Returned whether or not the move succeeded. The older item is left in place, and
        // `deleteSyncKey` removes both variants.
        return key;
    }
    return std::nullopt;
}

void ZelkoCloudKeyStore::deleteSyncKey(const QString& userID, qint64 epoch) const {
    deleteAll(syncKeyQueries(userID, epoch));
}

bool ZelkoCloudKeyStore::storePendingRecoveryKey(const QString& recoveryKey, const QString& userID,
                                                 qint64 epoch) const {
    // `toUtf8` would replace a lone surrogate, and the stored copy would no longer be the key the
    // user was given.
    if (!recoveryKey.isValidUtf16())
        return false;
    const QByteArray value = recoveryKey.toUtf8();
    for (const auto& query : pendingRecoveryKeyQueries(userID, epoch))
        if (upsertKeychainItem(value, query))
            return true;
    return false;
}

std::optional<QString> ZelkoCloudKeyStore::loadPendingRecoveryKey(const QString& userID, qint64 epoch) const {
    for (const auto& query : pendingRecoveryKeyQueries(userID, epoch)) {
        const auto data = copyKeychainData(query);
        if (!data)
            continue;
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString decoded = decoder(*data);
        if (decoder.hasError())
            return std::nullopt;
        return decoded;
    }
    return std::nullopt;
}

void ZelkoCloudKeyStore::deletePendingRecoveryKey(const QString& userID, qint64 epoch) const {
    deleteAll(pendingRecoveryKeyQueries(userID, epoch));
}

void ZelkoCloudKeyStore::storeSharedEpoch(qint64 epoch, const QString& userID) const {
    const auto query = sharedEpochQuery(userID);
    m_secureItems.keychain().remove(query);
    m_secureItems.keychain().add(query, QByteArray::number(epoch),
                                 KeychainAccessibility::AfterFirstUnlockThisDeviceOnly);
}

qint64 ZelkoCloudKeyStore::recordedEpoch(const QString& key) const {
    // Zero stands for no record, which works because `storeAndActivateSyncKey` refuses epochs
    // below 1.
    return m_defaults.integerValue(key).value_or(0);
}

bool ZelkoCloudKeyStore::markActiveEpoch(const QString& userID, qint64 epoch) {
    std::lock_guard guard(m_recordingLock);
    // An epoch without a loadable key is refused before anything changes, so the previous key is
    // not deleted in favour of a missing one.
    if (!loadSyncKey(userID, epoch))
        return false;
    const QString key = activeEpochDefaultsKey(userID);
    const qint64 previous = recordedEpoch(key);
    m_defaults.setInteger(key, epoch);
    storeSharedEpoch(epoch, userID);
    // With 3 recorded and 4 being marked, the record becomes 4 and then the key of 3 is deleted.
    // Marking 4 again deletes nothing.
    if (previous > 0 && previous != epoch)
        deleteSyncKey(userID, previous);
    return true;
}

// Follows the same steps as `markActiveEpoch` for the Recovery Key copy, but writes no shared
// epoch item.
bool ZelkoCloudKeyStore::markPendingRecoveryKeyEpoch(const QString& userID, qint64 epoch) {
    std::lock_guard guard(m_recordingLock);
    if (!loadPendingRecoveryKey(userID, epoch))
        return false;
    const QString key = pendingRecoveryKeyEpochDefaultsKey(userID);
    const qint64 previous = recordedEpoch(key);
    m_defaults.setInteger(key, epoch);
    if (previous > 0 && previous != epoch)
        deletePendingRecoveryKey(userID, previous);
    return true;
}

void ZelkoCloudKeyStore::activateStoredKey(const QString& userID, qint64 epoch) {
    const auto key = loadSyncKey(userID, epoch);
    // Evaluated left to right: the key, its size and the Recovery Key copy are checked before
    // `markActiveEpoch` may delete the previous epoch's key.
    if (!key || key->size() != cloudcrypto::syncKeySize || !loadPendingRecoveryKey(userID, epoch) ||
        !markActiveEpoch(userID, epoch) || !markPendingRecoveryKeyEpoch(userID, epoch))
        throw ZelkoCloudCryptoError(Kind::keyUnavailable);
    ZelkoCloudCrypto::setActiveContext(userID, epoch, *key);
}

void ZelkoCloudKeyStore::storeAndActivateSyncKey(const QByteArray& key, const QString& userID, qint64 epoch) {
    // Size and epoch are checked before the store is touched. Unlike `activateStoredKey`, this
    // needs no pending Recovery Key.
    if (key.size() != cloudcrypto::syncKeySize || epoch < 1 || !storeSyncKey(key, userID, epoch) ||
        !markActiveEpoch(userID, epoch))
        throw ZelkoCloudCryptoError(Kind::keyUnavailable);
    ZelkoCloudCrypto::setActiveContext(userID, epoch, key);
}

bool ZelkoCloudKeyStore::restoreActiveContext(const QString& userID, qint64 epoch) {
    const auto key = loadSyncKey(userID, epoch);
    if (!key || key->size() != cloudcrypto::syncKeySize || !markActiveEpoch(userID, epoch))
        return false;
    // The Recovery Key copy is optional here; without one the context is still restored.
    if (loadPendingRecoveryKey(userID, epoch))
        markPendingRecoveryKeyEpoch(userID, epoch);
    ZelkoCloudCrypto::setActiveContext(userID, epoch, *key);
    return true;
}

void ZelkoCloudKeyStore::discardStoredKeys(const QString& userID, qint64 epoch) const {
    const qint64 active = recordedEpoch(activeEpochDefaultsKey(userID));
    // Spares the epoch on record: with 4 recorded, discarding 5 deletes its key and discarding 4
    // does nothing. The Recovery Key copy is judged by its own record below.
    if (active < 1 || active != epoch)
        deleteSyncKey(userID, epoch);
    const qint64 copy = recordedEpoch(pendingRecoveryKeyEpochDefaultsKey(userID));
    if (copy < 1 || copy != epoch)
        deletePendingRecoveryKey(userID, epoch);
}

void ZelkoCloudKeyStore::forgetStoredEpoch(const QString& defaultsKey,
                                           void (ZelkoCloudKeyStore::*deleter)(const QString&, qint64) const,
                                           const QString& userID) {
    const qint64 recorded = recordedEpoch(defaultsKey);
    if (recorded > 0) {
        (this->*deleter)(userID, recorded);
        // The following epoch is deleted too, which covers a key stored but not yet marked: with 4
        // recorded, 4 and 5 go. The test keeps the addition from overflowing.
        if (recorded != std::numeric_limits<qint64>::max())
            (this->*deleter)(userID, recorded + 1);
    }
    // Removed last, since the record is what tells which items to delete.
    m_defaults.remove(defaultsKey);
}

void ZelkoCloudKeyStore::forgetKeys(const QString& userID) {
    {
        std::lock_guard guard(m_recordingLock);
        forgetStoredEpoch(activeEpochDefaultsKey(userID), &ZelkoCloudKeyStore::deleteSyncKey, userID);
        forgetStoredEpoch(pendingRecoveryKeyEpochDefaultsKey(userID),
                          &ZelkoCloudKeyStore::deletePendingRecoveryKey, userID);
    }
    // Runs after the lock is released; the lock covers the records and stored items, not the
    // active context.
    ZelkoCloudCrypto::clearActiveContext(userID);
}

bool ZelkoCloudKeyStore::removeLocalKeys(const QString& userID, qint64 epoch) {
    forgetKeys(userID);
    // `epoch` serves for checking, not for deleting. With 4 recorded, `forgetKeys` deletes 4 and
    // 5, so a key stored for 7 survives and the result is false.
    if (loadSyncKey(userID, epoch) || loadPendingRecoveryKey(userID, epoch))
        return false;
    return !ZelkoCloudCrypto::hasActiveKey(userID, epoch);
}

} // namespace zelko
