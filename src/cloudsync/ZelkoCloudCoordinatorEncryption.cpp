/*
 * Gets the account's encryption ready for syncing on this computer. It fetches the state from the
 * provider, then either adopts the envelope already there with a locally held key or generates new
 * keys and registers them. The coroutines return true when the recovery key must be entered first,
 * and false otherwise, including when the coordinator went away during a wait. Once a key is
 * usable, the stored queue is merged and, if the key has changed, reconciled with the history.
 */
#include "cloudsync/ZelkoCloudCoordinator.h"

#include "account/ZelkoAccountCoordinator.h"
#include "capture/ClipboardViewModel.h"
#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudGeneratedEncryptionMaterial.h"
#include "cloud/ZelkoCloudKeyStore.h"

#include <QPointer>

namespace zelko {

using CryptoKind = ZelkoCloudCryptoError::Kind;

// MARK: Published encryption state

void ZelkoCloudCoordinator::applyEncryptionState(const std::optional<ZelkoCloudEncryptionState>& state) {
    const std::optional<ZelkoCloudEncryptionState> old = m_encryptionState;
    const std::optional<ZelkoCloudKeyEnvelope> oldEnvelope = old ? old->envelope : std::nullopt;
    const std::optional<ZelkoCloudKeyEnvelope> newEnvelope = state ? state->envelope : std::nullopt;
    // Compared before publish replaces the state, since the refresh below depends on whether the
    // envelope differs.
    const bool sameEnvelope = oldEnvelope == newEnvelope;
    if (old != state)
        publish(m_encryptionState, state);
    // The stored recovery key is looked up by envelope, so a change in proofReady alone needs no
    // new lookup. A cleared state does, to bring the flag back to false.
    if (!sameEnvelope || !state)
        refreshStoredRecoveryKeyFlag();
}

void ZelkoCloudCoordinator::refreshStoredRecoveryKeyFlag() {
    const auto user = signedInUserID();
    bool stored = false;
    if (user && m_encryptionState && m_encryptionState->envelope)
        stored = m_keys.storedRecoveryKey(*m_encryptionState->envelope, *user).has_value();
    publish(m_hasStoredRecoveryKey, stored);
}

bool ZelkoCloudCoordinator::isEncryptionBusy() const {
    return m_isUnlockingEncryption || m_isResettingEncryption || m_isRemovingRecoveryKey ||
           m_isRevealingRecoveryKey;
}

// An initialized state is not enough; the epoch and the envelope must be known as well.
bool ZelkoCloudCoordinator::canResetEncryption() const {
    return m_encryptionState && m_encryptionState->initialized && m_encryptionState->activeEpoch &&
           m_encryptionState->envelope;
}

// Names the key in use by user and epoch, and only while that key is active. With CloudKit there
// is no identity, so requeuePendingAfterKeyChange never sees a change there.
std::optional<std::pair<QString, qint64>> ZelkoCloudCoordinator::currentKeyIdentity() const {
    if (m_providerIsCloudKit)
        return std::nullopt;
    const auto user = signedInUserID();
    if (!user || !m_encryptionState || !m_encryptionState->activeEpoch ||
        !ZelkoCloudCrypto::hasActiveKey(*user, *m_encryptionState->activeEpoch))
        return std::nullopt;
    return std::make_pair(*user, *m_encryptionState->activeEpoch);
}

void ZelkoCloudCoordinator::requeuePendingAfterKeyChange() {
    // The first key seen is the baseline; only a later, different key is a change.
    const auto identity = currentKeyIdentity();
    const bool changed = identity && m_requeuedKeyIdentity && *identity != *m_requeuedKeyIdentity;
    // A missing identity leaves the baseline alone. For the sequence (A, 1), none, (A, 2), the
    // last step is still recognised as a change from epoch 1 to epoch 2.
    if (identity)
        m_requeuedKeyIdentity = identity;
    requeuePending(changed);
}

// After a key change, drops queued uploads whose entry is gone from the history or has since been
// deleted. Queued deletions stay as they are. Without a key change it merely publishes the count.
void ZelkoCloudCoordinator::requeuePending(bool keyChanged) {
    if (keyChanged) {
        const ZelkoCloudPendingQueue::WriteBatch writes(m_pendingQueue);
        const QHash<QUuid, ClipboardEntry> history = historyByID();
        QList<ClipboardEntry> tombstones;
        QSet<QUuid> dropped;
        for (const PendingZelkoCloudEntry& entry : m_pendingQueue.entries()) {
            if (entry.payload.deletedAt)
                continue;
            const auto it = history.constFind(entry.payload.id);
            if (it == history.constEnd()) {
                dropped.insert(entry.payload.id);
            } else if (it->isDeleted()) {
                dropped.insert(entry.payload.id);
                tombstones.append(*it);
            }
        }
        // The tombstones carry the same ids as the uploads being dropped, so removal has to come
        // first; the other way round it would take the new deletions out as well.
        m_pendingQueue.remove(dropped);
        if (currentSyncMode() == ZelkoCloudSyncMode::full) {
            for (const ClipboardEntry& tombstone : tombstones)
                m_pendingQueue.enqueue(makePayload(tombstone), false);
        }
    }
    publishPendingCount();
}

// Stored entries are merged before the requeue step so that they too are checked against the
// history when the key has changed.
void ZelkoCloudCoordinator::readyStepsAfterKey() {
    m_pendingQueue.mergeStoredEntries();
    requeuePendingAfterKeyChange();
    publish(m_requiresRecoveryKey, false);
    setEncryptionError(std::nullopt);
    refreshStoredRecoveryKeyFlag();
}

// MARK: Set-up

QCoro::Task<bool> ZelkoCloudCoordinator::refreshEncryptionState(bool forgetLocalKeys) {
    // CloudKit needs no key from this class, so the queue is made ready and no recovery key is
    // asked for.
    if (m_providerIsCloudKit) {
        publish(m_requiresRecoveryKey, false);
        setEncryptionError(std::nullopt);
        m_pendingQueue.mergeStoredEntries();
        requeuePendingAfterKeyChange();
        co_return false;
    }
    const auto user = signedInUserID();
    if (!user)
        throw ZelkoCloudCryptoError(CryptoKind::keyUnavailable);
    // The back end reports this computer as not ready until a running unlock has finished
    // there; the key just unlocked must not be forgotten meanwhile.
    if (m_isUnlockingEncryption || m_unlockCompletionsInFlight > 0)
        forgetLocalKeys = false;
    QPointer<ZelkoCloudCoordinator> self(this);
    const ZelkoCloudEncryptionState state = co_await m_provider.fetchEncryptionState();
    // The coordinator may be destroyed during a wait, so self is checked after it before any
    // member is touched.
    if (!self)
        co_return false;
    if (state.initialized)
        co_return co_await adoptInitializedEncryption(state, *user, forgetLocalKeys);
    co_return co_await setUpNewEncryption(*user, forgetLocalKeys);
}

QCoro::Task<bool> ZelkoCloudCoordinator::adoptInitializedEncryption(ZelkoCloudEncryptionState state,
                                                                    QString userID, bool forgetLocalKeys) {
    // The envelope has to belong to the active epoch: active epoch 2 with an envelope for epoch 1
    // is rejected.
    if (!state.activeEpoch || !state.envelope || state.envelope->encryptionEpoch != *state.activeEpoch)
        throw ZelkoCloudCryptoError(CryptoKind::invalidEnvelope);
    const qint64 epoch = *state.activeEpoch;
    // The unlock test is repeated because an unlock may have started while the state was being
    // fetched.
    if (forgetLocalKeys && !(m_isUnlockingEncryption || m_unlockCompletionsInFlight > 0)) {
        applyEncryptionState(state);
        m_keys.forgetKeys(userID);
        // Set directly because applyEncryptionState ran before the keys were forgotten and may
        // have published true.
        publish(m_hasStoredRecoveryKey, false);
        publish(m_recoveryKeyPresentation, std::nullopt);
        publish(m_requiresRecoveryKey, true);
        co_return true;
    }
    // A key already active is used as it is; otherwise the stored one is tried. The recovery key
    // is asked for only when both fail.
    if (!ZelkoCloudCrypto::hasActiveKey(userID, epoch) && !m_keys.restoreActiveContext(userID, epoch)) {
        applyEncryptionState(state);
        publish(m_requiresRecoveryKey, true);
        co_return true;
    }
    applyEncryptionState(state);
    // A missing proofReady counts as not ready. After the bootstrap the state is fetched again, so
    // that what gets published reflects its result.
    if (!state.proofReady.value_or(false)) {
        QPointer<ZelkoCloudCoordinator> self(this);
        co_await m_provider.bootstrapEncryptionProof(epoch);
        if (!self)
            co_return false;
        const ZelkoCloudEncryptionState refreshed = co_await m_provider.fetchEncryptionState();
        if (!self)
            co_return false;
        applyEncryptionState(refreshed);
    }
    readyStepsAfterKey();
    co_return false;
}

// Creates a random sync key and wraps it with 20 random recovery bytes, whose formatted text
// becomes the recovery key. New accounts start at epoch 1. Another device may register first, so
// the outcome is settled by comparing envelopes.
QCoro::Task<bool> ZelkoCloudCoordinator::setUpNewEncryption(QString userID, bool forgetLocalKeys) {
    const QByteArray syncKey = ZelkoCloudCrypto::randomBytes(32);
    const QByteArray recoveryBytes = ZelkoCloudCrypto::randomBytes(20);
    ZelkoCloudGeneratedEncryptionMaterial material;
    material.syncKey = syncKey;
    material.recoveryKey = ZelkoCloudCrypto::formatRecoveryKey(recoveryBytes);
    material.envelope = ZelkoCloudCrypto::wrapSyncKey(syncKey, recoveryBytes, userID, 1);
    // Stored before the provider is called, so the key is already kept here if registration
    // succeeds but its reply is lost.
    m_keys.storeGeneratedMaterial(material, userID, 1);
    try {
        m_keys.activateStoredKey(userID, 1);
    } catch (...) {
        m_keys.discardStoredKeys(userID, 1);
        throw;
    }

    QPointer<ZelkoCloudCoordinator> self(this);
    ZelkoCloudEncryptionState result;
    // C++ does not allow co_await inside a catch handler, so the exception is kept and dealt with
    // after the block.
    std::exception_ptr initializeFailure;
    try {
        result = co_await m_provider.initializeEncryption(material.envelope, syncKey);
    } catch (...) {
        initializeFailure = std::current_exception();
    }
    if (!self)
        co_return false;
    // A failed call may still have registered the keys, so the state is asked for once more. If
    // that fails or shows nothing initialized, the first error is thrown, not the one from the
    // second request.
    if (initializeFailure) {
        std::optional<ZelkoCloudEncryptionState> fetched;
        try {
            fetched = co_await m_provider.fetchEncryptionState();
        } catch (...) {
        }
        if (!self)
            co_return false;
        if (!fetched || !fetched->initialized)
            std::rethrow_exception(initializeFailure);
        result = *fetched;
    }

    // The envelope was made from fresh random bytes, so finding the same one in the result means
    // this device's set-up won.
    if (result.envelope && *result.envelope == material.envelope) {
        emptyPendingQueue();
        clearCursor();
        applyEncryptionState(result);
        // Makes the new key the baseline, so that the next refresh does not treat it as a change
        // from an earlier key.
        m_requeuedKeyIdentity = std::make_pair(userID, qint64(1));
        co_await m_provider.unlockEncryption(1);
        if (!self)
            co_return false;
        publish(m_requiresRecoveryKey, false);
        publish(m_recoveryKeyPresentation,
                ZelkoCloudRecoveryKeyPresentation::make(material.recoveryKey, 1, true));
        // The queue was emptied and the cursor cleared above, so the whole history is offered
        // again. This waits for the unlock because enqueueEntries starts sync runs.
        enqueueEntries(m_viewModel.entries());
        co_return false;
    }
    // Another device set the account up first: its envelope is the account's.
    m_keys.forgetKeys(userID);
    // The generated key was activated for epoch 1 and could pass for the account's key at that
    // epoch, though it does not fit this envelope. It is therefore forgotten before adoption looks
    // for a usable key.
    co_return co_await adoptInitializedEncryption(result, userID, forgetLocalKeys);
}

} // namespace zelko
