/*
 * Checks, joins and leaves the cloud membership of this computer. A join registers the device,
 * settles the encryption state and publishes the fetched snapshot and device list before syncing
 * starts; a leave tries the remote removal once and then tears down the local state whatever came
 * of it. Both hold m_isUpdatingParticipation from the request until their work ends, so neither
 * can start while the other runs. A removal that could not be completed stays in the defaults
 * under one key, which a new join deletes. Coroutines here test a QPointer to the coordinator
 * after suspending, before they touch members again.
 */
#include "cloudsync/ZelkoCloudCoordinator.h"

#include "account/ZelkoAccountCoordinator.h"
#include "cloud/ZelkoCloudKeyStore.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Scheduler.h"
#include "platform/UserDefaults.h"

#include <QPointer>

namespace zelko {

namespace {

// Turns an exception into an empty optional, so a failed device list need not fail the whole check
// or join. A QCoro task starts running as soon as it is created, so wrapping one here does not
// delay its request.
template <typename T> QCoro::Task<std::optional<T>> resultOrNothing(QCoro::Task<T> task) {
    try {
        co_return co_await std::move(task);
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace

// Prefers the entry named by the snapshot and otherwise searches the device list. An entry's id
// and its deviceID are different values: the search matches on deviceID and hands back id.
std::optional<QString> ZelkoCloudCoordinator::currentDeviceEntryID() const {
    if (m_snapshot && m_snapshot->currentDevice)
        return m_snapshot->currentDevice->id;
    const QString deviceID = thisDeviceID();
    for (const ZelkoCloudDevice& device : m_connectedDevices) {
        if (device.deviceID == deviceID)
            return device.id;
    }
    return std::nullopt;
}

// An empty result means there is no status to report, which covers a usable membership as well as
// a cancelled token or a destroyed coordinator. Callers can't tell these apart from the return
// value alone.
QCoro::Task<std::optional<ZelkoCloudStatus>> ZelkoCloudCoordinator::checkMembership(CancellationToken token) {
    QPointer<ZelkoCloudCoordinator> self(this);
    if (auto status = co_await checkICloudAccountStatus())
        co_return status;
    if (!self)
        co_return std::nullopt;
    ZelkoCloudSnapshot fetched;
    try {
        fetched = co_await m_provider.fetchStatus();
    } catch (...) {
        // The provider is a member of the coordinator, so its error mapping may only be used once
        // the coordinator is known to exist.
        if (!self)
            co_return std::nullopt;
        co_return m_provider.statusForError(std::current_exception());
    }
    if (!self || token.isCancelled())
        co_return std::nullopt;
    // A computer that is no longer a member loses its device list and its enabled flag here, and
    // neither devices nor encryption are asked for.
    if (!fetched.participates) {
        publish(m_snapshot, fetched);
        publish(m_connectedDevices, QList<ZelkoCloudDevice>());
        setEnabledFlag(false);
        co_return ZelkoCloudStatus(ZelkoCloudStatus::Case::deviceInactive);
    }

    // Started before the encryption refresh so that both requests overlap. It is awaited further
    // down even when the refresh fails, and only then is that failure reported.
    auto devicesTask = resultOrNothing(m_provider.fetchDevices());
    bool needsKey = false;
    std::exception_ptr encryptionFailure;
    try {
        needsKey = co_await refreshEncryptionState(!fetched.encryptionReady);
    } catch (...) {
        // C++ allows no co_await inside a catch handler, so the error is kept until the device
        // task has been awaited.
        encryptionFailure = std::current_exception();
    }
    const std::optional<QList<ZelkoCloudDevice>> devices = co_await std::move(devicesTask);
    if (!self)
        co_return std::nullopt;
    if (encryptionFailure)
        co_return m_provider.statusForError(encryptionFailure);
    if (token.isCancelled())
        co_return std::nullopt;
    ZelkoCloudSnapshot published = fetched;
    published.participates = true;
    // The published readiness comes from the refresh, not from the fetched value: a snapshot that
    // arrived with encryptionReady true is published as false when this computer still needs the
    // key.
    published.encryptionReady = !needsKey;
    publish(m_snapshot, published);
    // A failed device request shows as an empty list; it does not turn the check into an error.
    publish(m_connectedDevices, devices.value_or(QList<ZelkoCloudDevice>()));
    if (needsKey)
        co_return ZelkoCloudStatus(ZelkoCloudStatus::Case::encryptionKeyUnavailable);
    co_return std::nullopt;
}

// MARK: Joining

void ZelkoCloudCoordinator::setParticipation(bool enabled) {
    if (!enabled) {
        if (m_isUpdatingParticipation)
            return;
        const QString deviceID = thisDeviceID();
        for (const ZelkoCloudDevice& device : m_connectedDevices) {
            if (device.deviceID == deviceID) {
                leaveCloud(device);
                return;
            }
        }
        // Leaving must work even when the device list is empty or out of date, so an entry is
        // built from local values. Its id may be empty, which the removal and the local cleanup
        // both handle.
        ZelkoCloudDevice substitute;
        substitute.id = currentDeviceEntryID().value_or(QString());
        substitute.deviceID = deviceID;
        substitute.deviceName = thisDeviceName();
        leaveCloud(substitute);
        return;
    }

    if (iOSItemNotificationsEnabled())
        checkNotificationPermission();
    if (m_isUpdatingParticipation)
        return;
    if (!m_account.isSignedIn()) {
        setEnabledFlag(false);
        setEncryptionError(appLocalizedString(
            QStringLiteral("Sign in to your Zelko Account before turning on Zelko Cloud.")));
        refreshStatus();
        return;
    }
    // Set before the coroutine is launched, so a second call made while the join is waiting
    // returns at the check above. Joining clears it on success and in finishParticipationFailure.
    publish(m_isUpdatingParticipation, true);
    setEncryptionError(std::nullopt);
    // Joining again: the membership left offline is this computer's again.
    m_defaults.remove(pendingDeviceRemovalDefaultsKey);
    setEnabledFlag(true);
    setStatus(ZelkoCloudStatus::Case::checking);
    stopSync();
    QPointer<ZelkoCloudCoordinator> self(this);
    launch([self]() -> QCoro::Task<> {
        if (self)
            co_await self->joinTask();
    });
}

QCoro::Task<> ZelkoCloudCoordinator::joinTask() {
    QPointer<ZelkoCloudCoordinator> self(this);
    bool registered = false;
    bool needsKey = false;
    ZelkoCloudSnapshot fetched;
    std::exception_ptr failure;
    try {
        const ZelkoCloudDevice device = co_await m_provider.registerDevice();
        // Recorded straight after registration, because a later failure must be treated
        // differently: the back end already counts this computer as a member, so the enabled flag
        // stays on.
        registered = true;
        if (!self)
            co_return;
        // A missing encryptionReady counts as not ready, so the refresh is then called with true.
        needsKey = co_await refreshEncryptionState(!device.encryptionReady.value_or(false));
        if (!self)
            co_return;
        fetched = co_await m_provider.fetchStatus();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        // A cloud database this computer has no connection or password for tells so only to the
        // account check; the registration's error may merely say that the connection failed.
        std::optional<ZelkoCloudStatus> accountStatus;
        if (!registered)
            accountStatus = co_await checkICloudAccountStatus();
        if (!self)
            co_return;
        // Kept when the user has to mend it: the files, or a password other than the others'.
        if (accountStatus && accountStatus->statusCase() != ZelkoCloudStatus::Case::iCloudRequired &&
            accountStatus->statusCase() != ZelkoCloudStatus::Case::failed)
            accountStatus.reset();
        finishParticipationFailure(failure, registered, accountStatus);
        co_return;
    }
    const auto devices = co_await resultOrNothing(m_provider.fetchDevices());
    // The device request suspends once more, so the results are dropped if the participation
    // update has been ended in the meantime.
    if (!self || !m_isUpdatingParticipation)
        co_return;
    publish(m_snapshot, fetched);
    publish(m_connectedDevices, devices.value_or(QList<ZelkoCloudDevice>()));
    publish(m_isUpdatingParticipation, false);
    // Without the key the computer has joined but can't sync yet; it asks for the Recovery Key
    // instead of starting the loop.
    if (needsKey) {
        setStatus(ZelkoCloudStatus::Case::encryptionKeyUnavailable);
        publish(m_requiresRecoveryKey, true);
    } else {
        setStatus(ZelkoCloudStatus::Case::ready);
        startSyncLoopIfNeeded();
        syncNow(true);
    }
    startAccountRefreshThenStatus();
}

// Picks status and message from how far the join got. The account status is only looked up when
// registration failed, so a registered computer takes its status from the error. For example, an
// iCloudRequired account status turns the flag off and shows the hint about connection settings,
// while a fetchStatus error after registration keeps the flag and asks to try again.
void ZelkoCloudCoordinator::finishParticipationFailure(std::exception_ptr error, bool registered,
                                                       std::optional<ZelkoCloudStatus> accountStatus) {
    const ZelkoCloudStatus status = accountStatus ? *accountStatus : m_provider.statusForError(error);
    if (!registered)
        setEnabledFlag(false);
    publish(m_isUpdatingParticipation, false);
    setStatus(status);
    if (registered)
        setEncryptionError(appLocalizedString(QStringLiteral(
            "This computer joined Zelko Cloud, but setup could not finish. Please try again.")));
    else if (accountStatus && accountStatus->statusCase() == ZelkoCloudStatus::Case::failed)
        setEncryptionError(accountStatus->failureMessage());
    else if (accountStatus)
        setEncryptionError(appLocalizedString(QStringLiteral(
            "Zelko Cloud couldn't open the cloud database with this computer's settings. Set up the "
            "connection as the Cloud settings show, then turn Cloud on again.")));
    else
        setEncryptionError(appLocalizedString(QStringLiteral(
            "Zelko Cloud couldn't connect this computer. Check your connection and try again.")));
    if (registered)
        startAccountRefreshThenStatus();
}

// The account is refreshed first, so that the status check that follows works on the new account
// data.
void ZelkoCloudCoordinator::startAccountRefreshThenStatus() {
    QPointer<ZelkoCloudCoordinator> self(this);
    launch([self]() -> QCoro::Task<> {
        if (!self)
            co_return;
        co_await self->m_account.refreshAccount(AccountRefresh::now);
        if (self)
            self->refreshStatus();
    });
}

// MARK: Leaving

void ZelkoCloudCoordinator::leaveCloud(const ZelkoCloudDevice& device) {
    // Entries of other computers are refused before anything is changed; only the status tells of
    // it.
    if (device.deviceID != thisDeviceID()) {
        setStatus(ZelkoCloudStatus::failed(appLocalizedString(
            QStringLiteral("Each computer can remove only its own Zelko Cloud membership."))));
        return;
    }
    if (m_isUpdatingParticipation)
        return;
    publish(m_isUpdatingParticipation, true);
    setEncryptionError(std::nullopt);
    stopSync();
    QPointer<ZelkoCloudCoordinator> self(this);
    // The device is captured by value because the reference may point into m_connectedDevices,
    // which can be replaced while the removal is awaited.
    launch([self, device]() -> QCoro::Task<> {
        if (self)
            co_await self->leaveTask(device);
    });
}

QCoro::Task<> ZelkoCloudCoordinator::leaveTask(ZelkoCloudDevice device) {
    QPointer<ZelkoCloudCoordinator> self(this);
    // The removal is attempted once now; when it cannot reach the back end, leaving still
    // completes here and the removal is retried later. An unknown entry id is looked up first,
    // never sent empty.
    m_defaults.setString(pendingDeviceRemovalDefaultsKey, device.id);
    co_await retryPendingDeviceRemoval();
    if (!self)
        co_return;
    finishLocalLeave(device);
}

// Carries out the stored removal, if there is one, the user is signed in and no other attempt is
// running. An error leaves done false and the stored value in place, so a later call tries again.
QCoro::Task<> ZelkoCloudCoordinator::retryPendingDeviceRemoval() {
    const auto pending = m_defaults.stringValue(pendingDeviceRemovalDefaultsKey);
    if (!pending || m_isRetryingDeviceRemoval || !m_account.isSignedIn())
        co_return;
    m_isRetryingDeviceRemoval = true;
    QPointer<ZelkoCloudCoordinator> self(this);
    // A working copy: the lookup may fill in id, while pending keeps the stored value for the
    // comparisons below. If pending was empty and the lookup finds "d7", "d7" is removed, yet the
    // defaults are still compared with the empty value.
    QString id = *pending;
    bool done = false;
    try {
        if (id.isEmpty()) {
            const QList<ZelkoCloudDevice> devices = co_await m_provider.fetchDevices();
            if (!self)
                co_return;
            const QString deviceID = thisDeviceID();
            for (const ZelkoCloudDevice& candidate : devices) {
                if (candidate.deviceID == deviceID && !candidate.id.isEmpty()) {
                    id = candidate.id;
                    break;
                }
            }
        }
        if (id.isEmpty()) {
            done = true; // the back end lists no membership of this computer
        } else if (m_defaults.stringValue(pendingDeviceRemovalDefaultsKey) == pending) {
            // Not when this computer joined again meanwhile: the entry would be its new one.
            co_await m_provider.removeDevice(id);
            done = true;
        }
    } catch (...) {
    }
    if (!self)
        co_return;
    m_isRetryingDeviceRemoval = false;
    // Only the removal that was asked for ends here; a join meanwhile has withdrawn it.
    if (done && m_defaults.stringValue(pendingDeviceRemovalDefaultsKey) == pending)
        m_defaults.remove(pendingDeviceRemovalDefaultsKey);
}

// Ends the membership on this computer without contacting the back end for it, so it also
// completes when the removal has to wait. The participation flag is released near the end, once
// the keys, cursor, queue and snapshot are gone.
void ZelkoCloudCoordinator::finishLocalLeave(const ZelkoCloudDevice& device) {
    QList<ZelkoCloudDevice> remaining;
    for (const ZelkoCloudDevice& other : m_connectedDevices) {
        // With an empty id no entry can be singled out, so the whole list is kept.
        if (device.id.isEmpty() || other.id != device.id)
            remaining.append(other);
    }
    publish(m_connectedDevices, remaining);
    setEnabledFlag(false);
    stopSync();
    if (!m_pendingQueue.entries().isEmpty()) {
        emptyPendingQueue();
        publish(m_isSynchronizing, false);
    }
    clearCursor();
    if (const auto user = signedInUserID())
        m_keys.forgetKeys(*user);
    m_requeuedKeyIdentity.reset();
    applyEncryptionState(std::nullopt);
    publish(m_snapshot, std::nullopt);
    publish(m_requiresRecoveryKey, false);
    m_pendingResetRecoveryKeyPresentation.reset();
    setStatus(ZelkoCloudStatus::Case::disabled);
    publish(m_isUpdatingParticipation, false);
    refreshStatus();
}

} // namespace zelko
