/*
 * Replaces, shows, removes and accepts the Recovery Key, which wraps the sync key for one user and
 * one encryption epoch. A replacement stores new material locally, asks the back end to move to
 * the next epoch and activates the local key only after that succeeded. An unlock unwraps the sync
 * key with the entered text, saves both keys, and leaves the exchange with the back end to a
 * launched coroutine. User id and epoch are taken before the long waits and passed along, so that
 * later steps concern the same key. Syncing is stopped for a replacement and resumed on its
 * failure paths too.
 */
#include "cloudsync/ZelkoCloudCoordinator.h"

#include "account/ZelkoAccountCoordinator.h"
#include "capture/ClipboardViewModel.h"
#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudGeneratedEncryptionMaterial.h"
#include "cloud/ZelkoCloudKeyStore.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Scheduler.h"
#include "platform/UserDefaults.h"

#include <QPointer>

namespace zelko {

using CryptoKind = ZelkoCloudCryptoError::Kind;

namespace {

QString localized(const char* english) {
    return appLocalizedString(QString::fromUtf8(english));
}

// Requires the envelope to belong to the active epoch as well as being present: with active epoch
// 4 and an envelope of epoch 3 the state is rejected. Callers may dereference activeEpoch and
// envelope once this returns true.
bool isConsistent(const ZelkoCloudEncryptionState& state) {
    return state.initialized && state.activeEpoch && state.envelope &&
           state.envelope->encryptionEpoch == *state.activeEpoch;
}

} // namespace

// MARK: Owner authentication

QCoro::Task<bool> ZelkoCloudCoordinator::authenticateOwner(QString reason) {
    // Remains the answer when no authentication callback is set, so such a computer gets the error
    // message instead of passing the check.
    OwnerAuthenticationResult result = OwnerAuthenticationResult::cannotEvaluate;
    QPointer<ZelkoCloudCoordinator> self(this);
    if (m_authenticateOwner) {
        result = co_await m_authenticateOwner(reason);
        if (!self)
            co_return false;
    }
    switch (result) {
    case OwnerAuthenticationResult::authenticated:
        if (m_bringSettingsToFrontIfVisible)
            m_bringSettingsToFrontIfVisible();
        // Suspends once after the window has been raised, and the coordinator may be destroyed
        // meanwhile, so the result depends on whether it still exists.
        co_await m_scheduler.sleep(0);
        co_return bool(self);
    case OwnerAuthenticationResult::cannotEvaluate:
        setEncryptionError(localized("Zelko couldn't verify your identity on this computer."));
        co_return false;
    case OwnerAuthenticationResult::cancelled:
    // Turning the prompt down is the user's own choice and sets no error, unlike a check that
    // could not be carried out.
    case OwnerAuthenticationResult::declined:
        break;
    }
    co_return false;
}

// MARK: Replacing the Recovery Key

QCoro::Task<ZelkoCloudEncryptionState>
ZelkoCloudCoordinator::resetEncryptionConfirmingOutcome(qint64 epoch,
                                                        ZelkoCloudGeneratedEncryptionMaterial material) {
    // Kept outside the handler because the fetch below has to be awaited, which a catch block does
    // not permit.
    std::exception_ptr resetFailure;
    try {
        co_return co_await m_provider.resetEncryption(epoch, material.envelope, material.syncKey);
    } catch (...) {
        resetFailure = std::current_exception();
    }
    std::optional<ZelkoCloudEncryptionState> fetched;
    try {
        // An error of this second request is ignored: the caller gets the reset's own error, which
        // is the one it has to judge. If a reset from epoch 4 loses its answer but the fetched
        // envelope equals the one just sent, the replacement counts as done.
        fetched = co_await m_provider.fetchEncryptionState();
    } catch (...) {
    }
    // The reset may have taken place although its answer was lost.
    if (fetched && fetched->envelope && *fetched->envelope == material.envelope)
        co_return *fetched;
    std::rethrow_exception(resetFailure);
}

// Common end of a failed replacement: it sets status and message, clears both progress flags and
// lets syncing resume, so callers only return false afterwards. Rethrowing the pointer sorts the
// error by type; anything but a crypto error takes its status from the provider.
void ZelkoCloudCoordinator::failReplacement(std::exception_ptr error) {
    ZelkoCloudStatus status = ZelkoCloudStatus::Case::encryptionKeyUnavailable;
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const ZelkoCloudCryptoError& crypto) {
        switch (crypto.kind()) {
        case CryptoKind::failedToSealPayload:
        case CryptoKind::randomGenerationFailed:
        case CryptoKind::invalidRecoveryKey:
            message =
                localized("Zelko couldn't create a new Recovery Key on this computer. Please try again.");
            break;
        case CryptoKind::invalidEnvelope:
        case CryptoKind::epochMismatch:
            message = localized(
                "Zelko Cloud encryption changed while this screen was open. Close Settings, reopen it, "
                "and try again.");
            break;
        case CryptoKind::keyUnavailable:
            message = localized(
                "Zelko couldn't save the new Recovery Key securely on this computer. Unlock your computer "
                "and try again.");
            break;
        }
    } catch (...) {
        status = m_provider.statusForError(error);
        message = localized(
            "Zelko couldn't finish creating the new Recovery Key. Check your connection and try again.");
    }
    setStatus(status);
    setEncryptionError(message);
    publish(m_isConfirmingAccountForEncryptionReset, false);
    publish(m_isResettingEncryption, false);
    startSyncLoopIfNeeded();
}

QCoro::Task<bool> ZelkoCloudCoordinator::replaceRecoveryKey() {
    const auto user = signedInUserID();
    if (m_isResettingEncryption || !m_isParticipating || !canResetEncryption() || !user) {
        setEncryptionError(localized("Zelko Cloud encryption is not ready to be reset."));
        co_return false;
    }
    const QString userID = *user;
    // Put back when the user abandons the Apple verification, since nothing about the encryption
    // has changed then.
    const ZelkoCloudStatus previousStatus = m_status;
    publish(m_isResettingEncryption, true);
    publish(m_isConfirmingAccountForEncryptionReset, false);
    setEncryptionError(std::nullopt);
    // Syncing must not run while the key is being exchanged. Each later exit that still has a
    // coordinator calls startSyncLoopIfNeeded, directly or through failReplacement.
    stopSync();

    QPointer<ZelkoCloudCoordinator> self(this);
    const bool authenticated = co_await authenticateOwner(localized("Replace your Zelko Cloud Recovery Key"));
    if (!self)
        co_return false;
    if (!authenticated) {
        publish(m_isResettingEncryption, false);
        startSyncLoopIfNeeded();
        co_return false;
    }

    qint64 epoch = 0;
    qint64 newEpoch = 0;
    ZelkoCloudGeneratedEncryptionMaterial material;
    try {
        // The state is fetched anew because the next epoch is derived from it; a cached one could
        // already have been overtaken by another device.
        const ZelkoCloudEncryptionState state = co_await m_provider.fetchEncryptionState();
        if (!self)
            co_return false;
        if (!isConsistent(state))
            throw ZelkoCloudCryptoError(CryptoKind::invalidEnvelope);
        applyEncryptionState(state);
        epoch = *state.activeEpoch;
        // If the active epoch is 4, the new key is made for 5, while the reset request still names
        // 4 as the epoch being replaced.
        newEpoch = epoch + 1;
        material.syncKey = ZelkoCloudCrypto::randomBytes(32);
        // The 20 recovery bytes only wrap the 32-byte sync key. The envelope is tied to this user
        // and to the new epoch, so it can't be reused for another pair.
        const QByteArray recoveryBytes = ZelkoCloudCrypto::randomBytes(20);
        material.recoveryKey = ZelkoCloudCrypto::formatRecoveryKey(recoveryBytes);
        material.envelope = ZelkoCloudCrypto::wrapSyncKey(material.syncKey, recoveryBytes, userID, newEpoch);
        // Stored and verified before the back end is asked to switch. Otherwise the account could
        // move to a key that this computer failed to save.
        m_keys.storeGeneratedMaterial(material, userID, newEpoch);
        m_keys.verifyStoredMaterial(material, userID, newEpoch);
    } catch (...) {
        if (self)
            failReplacement(std::current_exception());
        co_return false;
    }

    ZelkoCloudEncryptionState resetState;
    std::exception_ptr resetFailure;
    try {
        resetState = co_await resetEncryptionConfirmingOutcome(epoch, material);
    } catch (...) {
        resetFailure = std::current_exception();
    }
    if (!self)
        co_return false;
    if (resetFailure) {
        if (!m_provider.requiresReauthentication(resetFailure)) {
            // Only the new epoch's keys are discarded; the keys of the epoch still in use are left
            // as they were.
            m_keys.discardStoredKeys(userID, newEpoch);
            failReplacement(resetFailure);
            co_return false;
        }
        publish(m_isConfirmingAccountForEncryptionReset, true);
        co_await m_scheduler.sleep(0);
        if (!self)
            co_return false;
        const bool reauthenticated = co_await m_account.reauthenticateWithApple();
        if (!self)
            co_return false;
        publish(m_isConfirmingAccountForEncryptionReset, false);
        // The user could have verified with a different account. The material was wrapped for
        // userID, so it is abandoned unless that user is still signed in.
        if (!reauthenticated || signedInUserID() != userID) {
            m_keys.discardStoredKeys(userID, newEpoch);
            setEncryptionError(
                localized("Apple verification was cancelled. Your current Recovery Key was not changed."));
            setStatus(previousStatus);
            publish(m_isResettingEncryption, false);
            startSyncLoopIfNeeded();
            co_return false;
        }
        try {
            // Sends the same material and epoch again, so an earlier attempt that did reach the
            // back end is recognised by its envelope. A second failure is final, even if it asks
            // for verification once more.
            resetState = co_await resetEncryptionConfirmingOutcome(epoch, material);
        } catch (...) {
            if (self) {
                m_keys.discardStoredKeys(userID, newEpoch);
                failReplacement(std::current_exception());
            }
            co_return false;
        }
        if (!self)
            co_return false;
    }

    // The back end now holds the new epoch: the other devices need this Recovery Key.
    const ZelkoCloudRecoveryKeyPresentation presentation =
        ZelkoCloudRecoveryKeyPresentation::make(material.recoveryKey, newEpoch, true);
    try {
        // Until here the new key was stored but not active. Activating it before the reset was
        // confirmed would have left this computer on an epoch the back end did not know.
        m_keys.activateStoredKey(userID, newEpoch);
        applyEncryptionState(resetState);
        co_await m_provider.unlockEncryption(newEpoch);
    } catch (...) {
        if (self) {
            // Shown although setup here did not finish: it is the key the account uses now.
            publish(m_recoveryKeyPresentation, presentation);
            failReplacement(std::current_exception());
        }
        co_return false;
    }
    if (!self)
        co_return false;
    // The queue and the cursor date from the previous epoch, so both are dropped before syncing
    // starts again.
    emptyPendingQueue();
    clearCursor();
    m_requeuedKeyIdentity = std::make_pair(userID, newEpoch);
    publish(m_requiresRecoveryKey, false);
    // Held back until presentPendingRecoveryKey is called. The failure path above publishes the
    // key at once instead.
    m_pendingResetRecoveryKeyPresentation = presentation;
    setStatus(ZelkoCloudStatus::Case::ready);
    // Launched and not awaited, so the caller gets its answer without waiting for two more
    // requests.
    launch([self]() -> QCoro::Task<> {
        if (self)
            co_await self->refreshSnapshotAndDevices();
    });
    publish(m_isConfirmingAccountForEncryptionReset, false);
    publish(m_isResettingEncryption, false);
    startSyncLoopIfNeeded();
    co_return true;
}

QCoro::Task<> ZelkoCloudCoordinator::refreshSnapshotAndDevices() {
    QPointer<ZelkoCloudCoordinator> self(this);
    // Both requests start before the first wait and therefore overlap. Each has its own handler,
    // so one failure does not cost the other result, and a failed request leaves the last
    // published value standing.
    auto snapshotTask = m_provider.fetchStatus();
    auto devicesTask = m_provider.fetchDevices();
    try {
        const ZelkoCloudSnapshot snapshot = co_await std::move(snapshotTask);
        if (self) {
            publish(m_snapshot, snapshot);
            if (!snapshot.participates)
                setEnabledFlag(false);
        }
    } catch (...) {
    }
    try {
        const QList<ZelkoCloudDevice> devices = co_await std::move(devicesTask);
        if (self)
            publish(m_connectedDevices, devices);
    } catch (...) {
    }
}

void ZelkoCloudCoordinator::presentPendingRecoveryKey() {
    if (!m_pendingResetRecoveryKeyPresentation)
        return;
    auto presentation = std::move(m_pendingResetRecoveryKeyPresentation);
    // Moving out of an optional leaves it engaged, so it has to be reset; otherwise a second call
    // would present an emptied key.
    m_pendingResetRecoveryKeyPresentation.reset();
    publish(m_recoveryKeyPresentation, std::move(presentation));
}

// The saved mark is written per user and epoch, and only for a key that asked for confirmation
// while a user is signed in. The key is taken off the screen in either case.
void ZelkoCloudCoordinator::confirmRecoveryKeySaved() {
    const auto user = signedInUserID();
    if (m_recoveryKeyPresentation && m_recoveryKeyPresentation->requiresSaveConfirmation && user)
        m_defaults.setBool(ZelkoCloudKeyStore::recoveryKeySavedDefaultsKey(
                               *user, m_recoveryKeyPresentation->encryptionEpoch),
                           true);
    publish(m_recoveryKeyPresentation, std::nullopt);
}

QCoro::Task<bool> ZelkoCloudCoordinator::removeStoredRecoveryKey() {
    const auto user = signedInUserID();
    if (!m_hasStoredRecoveryKey || !user || !m_encryptionState || !m_encryptionState->activeEpoch ||
        m_isRemovingRecoveryKey)
        co_return false;
    const QString userID = *user;
    // Read before the prompt, so the approval applies to the key that was active when it was asked
    // for, even if the state changes meanwhile.
    const qint64 epoch = *m_encryptionState->activeEpoch;
    publish(m_isRemovingRecoveryKey, true);
    QPointer<ZelkoCloudCoordinator> self(this);
    const bool authenticated =
        co_await authenticateOwner(localized("Remove the saved Zelko Cloud Recovery Key"));
    if (!self)
        co_return false;
    if (!authenticated) {
        publish(m_isRemovingRecoveryKey, false);
        co_return false;
    }
    stopSync();
    // After a successful removal syncing stays stopped, as the key is missing and has to be
    // entered again. If the keys could not be removed, they are still in use and the loop is
    // started again.
    if (m_keys.removeLocalKeys(userID, epoch)) {
        publish(m_recoveryKeyPresentation, std::nullopt);
        m_pendingResetRecoveryKeyPresentation.reset();
        publish(m_hasStoredRecoveryKey, false);
        publish(m_requiresRecoveryKey, true);
        setStatus(ZelkoCloudStatus::Case::encryptionKeyUnavailable);
        setEncryptionError(std::nullopt);
        publish(m_isRemovingRecoveryKey, false);
        co_return true;
    }
    setEncryptionError(localized(
        "Zelko couldn't remove the Recovery Key from this computer. Unlock your computer and try again."));
    startSyncLoopIfNeeded();
    publish(m_isRemovingRecoveryKey, false);
    co_return false;
}

// MARK: Unlocking

QCoro::Task<bool> ZelkoCloudCoordinator::unlockEncryption(QString recoveryKey) {
    const auto user = signedInUserID();
    if (!user) {
        setEncryptionError(localized("Zelko Cloud encryption is not initialized."));
        co_return false;
    }
    const QString userID = *user;
    publish(m_isUnlockingEncryption, true);
    setEncryptionError(std::nullopt);
    QPointer<ZelkoCloudCoordinator> self(this);
    // Holds a plain pointer to the coordinator, so it may be called only where no suspension has
    // happened since self was last checked. Without a status it leaves the current one unchanged.
    const auto fail = [this](const char* message, std::optional<ZelkoCloudStatus> status) {
        setEncryptionError(localized(message));
        if (status)
            setStatus(*status);
        publish(m_isUnlockingEncryption, false);
    };

    ZelkoCloudEncryptionState state;
    // A cached state with all its parts avoids a request; anything less is fetched.
    if (m_encryptionState && m_encryptionState->initialized && m_encryptionState->activeEpoch &&
        m_encryptionState->envelope) {
        state = *m_encryptionState;
    } else {
        std::exception_ptr failure;
        try {
            state = co_await m_provider.fetchEncryptionState();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return false;
        if (failure) {
            fail("Zelko couldn't check your Cloud encryption right now. Check your connection and try again.",
                 m_provider.statusForError(failure));
            co_return false;
        }
    }
    if (!isConsistent(state)) {
        fail("Zelko Cloud encryption is not ready yet. Close Settings, reopen it, and try again.",
             std::nullopt);
        co_return false;
    }
    const qint64 epoch = *state.activeEpoch;
    applyEncryptionState(state);

    QString canonical;
    QByteArray syncKey;
    try {
        // Decoding and formatting again gives one spelling of the key, however it was typed, so it
        // can be compared with the stored key further down.
        canonical = ZelkoCloudCrypto::formatRecoveryKey(ZelkoCloudCrypto::decodeRecoveryKey(recoveryKey));
        // Unwrapping is also the test of the key: a wrong one raises an error here, before
        // anything has been stored.
        syncKey = ZelkoCloudCrypto::unwrapSyncKey(*state.envelope, canonical, userID);
    } catch (...) {
        fail("This Recovery Key doesn't match your Zelko Cloud account. Check the key and try again, or "
             "create a new "
             "one.",
             ZelkoCloudStatus::Case::encryptionKeyUnavailable);
        co_return false;
    }
    try {
        m_keys.storeAndActivateSyncKey(syncKey, userID, epoch);
    } catch (...) {
        fail("Zelko couldn't save the encryption key securely on this computer. Unlock your computer and try "
             "again.",
             ZelkoCloudStatus::Case::encryptionKeyUnavailable);
        co_return false;
    }
    const bool kept = m_keys.storePendingRecoveryKey(canonical, userID, epoch);
    const bool marked = kept && m_keys.markPendingRecoveryKeyEpoch(userID, epoch);
    m_defaults.setBool(ZelkoCloudKeyStore::recoveryKeySavedDefaultsKey(userID, epoch), true);
    // Reads the key back through the envelope instead of relying on the return values alone. If it
    // differs, the sync key activated above is removed too, so the computer is locked again and
    // not left half set up.
    if (!kept || !marked || m_keys.storedRecoveryKey(*state.envelope, userID) != canonical) {
        m_keys.removeLocalKeys(userID, epoch);
        publish(m_hasStoredRecoveryKey, false);
        publish(m_requiresRecoveryKey, true);
        fail("Your Recovery Key is valid, but Zelko couldn't save it securely on this computer. Unlock your "
             "computer "
             "and try again.",
             ZelkoCloudStatus::Case::encryptionKeyUnavailable);
        co_return false;
    }

    m_pendingQueue.mergeStoredEntries();
    m_requeuedKeyIdentity = std::make_pair(userID, epoch);
    requeuePending(true);
    // Items of this epoch that arrived while the key was missing were passed over: read the
    // changes again from the start.
    clearCursor();
    publish(m_hasStoredRecoveryKey, true);
    publish(m_requiresRecoveryKey, false);
    setEncryptionError(std::nullopt);
    setStatus(ZelkoCloudStatus::Case::checking);
    // Raised before the launch and lowered in completeEncryptionUnlock. It is a counter because
    // another unlock can begin before the previous completion has ended.
    ++m_unlockCompletionsInFlight;
    launch([self, epoch]() -> QCoro::Task<> {
        if (self)
            co_await self->completeEncryptionUnlock(epoch);
    });
    publish(m_isUnlockingEncryption, false);
    // True means that the key fits and is saved on this computer; the back end may not have been
    // told yet.
    co_return true;
}

QCoro::Task<> ZelkoCloudCoordinator::completeEncryptionUnlock(qint64 epoch) {
    QPointer<ZelkoCloudCoordinator> self(this);
    std::exception_ptr failure;
    try {
        // A missing proofReady counts as false. The proof must then be set up first, and the state
        // is fetched again so that the local copy includes it before unlocking.
        if (m_encryptionState && m_encryptionState->proofReady.value_or(false)) {
            co_await m_provider.unlockEncryption(epoch);
        } else {
            co_await m_provider.bootstrapEncryptionProof(epoch);
            if (!self)
                co_return;
            const ZelkoCloudEncryptionState state = co_await m_provider.fetchEncryptionState();
            if (!self)
                co_return;
            applyEncryptionState(state);
            co_await m_provider.unlockEncryption(epoch);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Lowered ahead of the epoch test, so a completion that has been overtaken does not stay
    // counted.
    --m_unlockCompletionsInFlight;
    // The outcome matters only for the epoch it was started for. If epoch 4 was unlocked and a
    // replacement has since made 5 active, neither its success nor its failure may change the
    // status.
    if (!m_encryptionState || m_encryptionState->activeEpoch != epoch)
        co_return;
    if (failure) {
        setStatus(m_provider.statusForError(failure));
        setEncryptionError(
            localized("Your Recovery Key is valid, but Zelko couldn't finish connecting this computer. "
                      "We'll retry automatically."));
        co_return;
    }
    publish(m_hasStoredRecoveryKey, true);
    // Entries are queued before the status turns ready and the sync is requested, so that this
    // first sync finds them.
    enqueueEntries(m_viewModel.entries());
    setStatus(ZelkoCloudStatus::Case::ready);
    startSyncLoopIfNeeded();
    syncNow(true);
    co_await refreshSnapshotAndDevices();
}

} // namespace zelko
