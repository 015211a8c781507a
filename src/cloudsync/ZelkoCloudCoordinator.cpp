/*
 * Gates the cloud sync and turns outside events into status changes and background tasks.
 * refreshStatus is the hub: sign-in, participation and the cloud account's availability either
 * block the sync, which stops its tasks and publishes the reason, or let it start the sync loop
 * and a membership check. The loop and the check are coroutines launched through the scheduler; a
 * stored handle marks each as under way and carries the token that cancels it. Cancelling is
 * cooperative, so a coroutine looks at its token and at a QPointer to the coordinator before it
 * touches members again.
 */
#include "cloudsync/ZelkoCloudCoordinator.h"

#include "account/ZelkoAccountCoordinator.h"
#include "capture/ClipboardViewModel.h"
#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudKeyStore.h"
#include "cloud/ZelkoCloudKitTransportError.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "platform/NetworkPathMonitor.h"
#include "platform/SystemWakeMonitor.h"
#include "platform/UserDefaults.h"

#include <QPointer>

namespace zelko {

// Collaborators are kept as references and raw pointers, so they must outlive the coordinator; the
// destructor still uses the scheduler and the notification service. Saved state is loaded before
// the signals are connected, so a handler never compares against empty members.
ZelkoCloudCoordinator::ZelkoCloudCoordinator(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_viewModel(dependencies.viewModel), m_account(dependencies.account),
      m_provider(dependencies.syncProvider), m_providerIsCloudKit(dependencies.providerIsCloudKit),
      m_keys(dependencies.keys), m_defaults(dependencies.defaults), m_scheduler(dependencies.scheduler),
      m_workspace(dependencies.workspace), m_storageRoot(std::move(dependencies.storageRoot)),
      m_cloudAccountStatus(std::move(dependencies.cloudAccountStatus)),
      m_notifications(dependencies.notifications), m_wakeMonitor(dependencies.wakeMonitor),
      m_networkMonitor(dependencies.networkMonitor), m_historyLimits(std::move(dependencies.historyLimits)),
      m_showHistoryPopup(std::move(dependencies.showHistoryPopup)),
      m_bringSettingsToFrontIfVisible(std::move(dependencies.bringSettingsToFrontIfVisible)),
      m_authenticateOwner(std::move(dependencies.authenticateOwner)),
      // Entries of the older form, sealed with the sync key, are opened with the active key.
      m_pendingQueue(
          dependencies.queueStorage, dependencies.scheduler.clock(),
          [](const QByteArray& sealed) { return ZelkoCloudCrypto::openLegacyPendingEntryJson(sealed); }),
      m_cursorStore(ZelkoCloudCursorStore::syncCursor(dependencies.mirror)) {
    // The fallback captures the settings object, not the coordinator, and reads the limits again
    // on each call, so a changed limit takes effect without a restart.
    if (!m_historyLimits) {
        UserDefaults* defaults = &m_defaults;
        m_historyLimits = [defaults] { return appHistoryLimits(*defaults); };
    }
    m_unsyncedChanges.ids = ZelkoCloudUnsyncedChanges::load(m_defaults);
    m_lastSyncActivityAt = m_scheduler.now();
    // A missing setting counts as not taking part: sync is opt-in.
    m_isParticipating = m_defaults.boolValue(enabledDefaultsKey).value_or(false);
    if (const auto& user = m_account.user())
        m_lastAccountUserID = user->id;
    // The baseline for the first comparison. Left empty, it would make the history already present
    // at start look like new local changes.
    m_lastObservedEntries = m_viewModel.entries();
    m_pendingCount = m_pendingQueue.entries().size();

    if (m_notifications) {
        // The service holds these handlers, so they capture a QPointer instead of this. Once the
        // coordinator is gone, an action reports false and a preview request gets nothing.
        QPointer<ZelkoCloudCoordinator> self(this);
        m_notifications->actionHandler = [self](ZelkoCloudMacNotificationService::Action action,
                                                QUuid itemID) -> QCoro::Task<bool> {
            if (!self)
                co_return false;
            co_return co_await self->handleNotificationAction(action, itemID);
        };
        m_notifications->deliveryIssueHandler = [self](std::optional<QString> issue) {
            if (self)
                self->publish(self->m_notificationDeliveryIssue, std::move(issue));
        };
        m_notifications->remoteItemPreviewProvider = [self](const QVariantMap& userInfo)
            -> std::optional<ZelkoCloudMacNotificationService::RemoteItemPreview> {
            if (!self)
                return std::nullopt;
            return self->remoteItemPreview(userInfo);
        };
    }

    connect(&m_viewModel, &ClipboardViewModel::entriesChanged, this, [this] { handleEntriesChange(); });
    connect(&m_viewModel, &ClipboardViewModel::historyClearEventChanged, this, [this] {
        if (m_viewModel.historyClearEvent())
            handleHistoryClear();
    });
    connect(&m_viewModel, &ClipboardViewModel::retentionRemovals, this,
            [this](const QList<ClipboardEntry>& removed) { handleRetentionRemovals(removed); });
    // userChanged may fire while the id stays the same; only another id, a sign-in or a sign-out
    // counts. The switch is handled before refreshStatus, so that the status is judged on the
    // state it leaves behind.
    connect(&m_account, &ZelkoAccountCoordinator::userChanged, this, [this] {
        const std::optional<QString> id =
            m_account.user() ? std::optional<QString>(m_account.user()->id) : std::nullopt;
        if (id == m_lastAccountUserID)
            return;
        handleAccountUserChange(m_account.user());
        refreshStatus();
    });
    // A write from setEnabledFlag comes back through this signal, but the member already holds the
    // new value by then, so no second refresh follows. Only a change made elsewhere gets through.
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == enabledDefaultsKey && syncParticipationFromDefaults())
            refreshStatus();
    });

    refreshStatus();
    installSystemObservers();
}

// Cancels quietly rather than through stopSync, which publishes and emits signals; listeners would
// then read an object that is being destroyed. The handlers are cleared because the service lives
// on.
ZelkoCloudCoordinator::~ZelkoCloudCoordinator() {
    m_scheduler.cancel(m_remoteChangesFetch);
    cancelTask(m_syncLoopTask);
    cancelTask(m_activeSyncTask);
    cancelTask(m_accountStatusTask);
    cancelTask(m_remoteFetchTask);
    for (auto& download : m_fileDownloadTasks)
        download.handle.token.cancel();
    if (m_notifications) {
        m_notifications->actionHandler = {};
        m_notifications->deliveryIssueHandler = {};
        m_notifications->remoteItemPreviewProvider = {};
    }
}

// publish emits changed on every assignment, even when the count is the same as before.
void ZelkoCloudCoordinator::setUnseenIOSItemCount(qint64 count) {
    publish(m_unseenIOSItemCount, count);
}

// MARK: Helpers

void ZelkoCloudCoordinator::launch(std::function<QCoro::Task<>()> makeTask) {
    // Takes a function that makes the task, not a running task. Things may change before it is
    // called, which is why callers test their pointer and token again inside it.
    startLater(m_scheduler, std::move(makeTask));
}

// Sets the token and forgets the handle; the coroutine ends by itself at its next token check.
// Clearing the handle lets a new task start at once, even while the old one is still unwinding. An
// empty handle is fine.
void ZelkoCloudCoordinator::cancelTask(std::optional<TaskHandle>& handle) {
    if (handle)
        handle->token.cancel();
    handle.reset();
}

std::optional<QString> ZelkoCloudCoordinator::signedInUserID() const {
    if (const auto& user = m_account.user())
        return user->id;
    return std::nullopt;
}

QString ZelkoCloudCoordinator::thisDeviceID() const {
    const auto& environment = m_account.environment();
    return environment.deviceId ? environment.deviceId() : QString();
}

// A name of blanks counts as none: " Desk " gives "Desk", while "  " gives "Linux".
QString ZelkoCloudCoordinator::thisDeviceName() const {
    const auto& environment = m_account.environment();
    const QString name = environment.deviceName ? environment.deviceName().trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("Linux") : name;
}

// The snapshot's count wins when there is one; the device list is only the fallback. A blocked
// status clears both, so the count drops to 0.
qint64 ZelkoCloudCoordinator::connectedDeviceCount() const {
    if (m_snapshot)
        return m_snapshot->deviceCount;
    return m_connectedDevices.size();
}

// Unset means on, the opposite of the participation setting.
bool ZelkoCloudCoordinator::iOSItemNotificationsEnabled() const {
    return m_defaults.boolValue(itemNotificationsDefaultsKey).value_or(true);
}

bool ZelkoCloudCoordinator::iOSItemNotificationPreviewEnabled() const {
    return m_defaults.boolValue(itemPreviewDefaultsKey).value_or(true);
}

ZelkoCloudSyncMode ZelkoCloudCoordinator::currentSyncMode() const {
    return cloudSyncMode::current(m_defaults);
}

// Without CloudKit, a signed-in user, a loaded encryption state and an active epoch must all be
// present before the key is looked up for that user and epoch.
bool ZelkoCloudCoordinator::hasActiveSyncKey() const {
    if (m_providerIsCloudKit)
        return true;
    const auto user = signedInUserID();
    if (!user || !m_encryptionState || !m_encryptionState->activeEpoch)
        return false;
    return ZelkoCloudCrypto::hasActiveKey(*user, *m_encryptionState->activeEpoch);
}

// Stricter than the blocks in refreshStatus, because it also asks for a key. Status can thus be
// unblocked while the loop stays off; membershipTask tries the loop again after a check without
// errors.
bool ZelkoCloudCoordinator::cloudCanRun() const {
    return m_isParticipating && m_account.isSignedIn() && m_iCloudAccountAvailable && hasActiveSyncKey();
}

// MARK: Settings

bool ZelkoCloudCoordinator::syncParticipationFromDefaults() {
    // Returns true only when the stored value differed from the member, so callers refresh only on
    // a real change.
    const bool stored = m_defaults.boolValue(enabledDefaultsKey).value_or(false);
    if (stored == m_isParticipating)
        return false;
    publish(m_isParticipating, stored);
    return true;
}

// Member and setting are compared separately, as either may be behind. The member goes first, so
// the settings signal finds nothing left to change.
void ZelkoCloudCoordinator::setEnabledFlag(bool enabled) {
    if (m_isParticipating != enabled)
        publish(m_isParticipating, enabled);
    const auto stored = m_defaults.boolValue(enabledDefaultsKey);
    // An unset value already reads as false: unset with false writes nothing, unset with true
    // writes, and a stored true with false writes.
    if (stored ? *stored == enabled : !enabled)
        return;
    m_defaults.setBool(enabledDefaultsKey, enabled);
}

// MARK: Lifecycle

void ZelkoCloudCoordinator::start() {
    if (m_isParticipating && iOSItemNotificationsEnabled())
        checkNotificationPermission();
    QPointer<ZelkoAccountCoordinator> account(&m_account);
    launch([account]() -> QCoro::Task<> {
        if (account)
            co_await account->refreshDevices(AccountRefresh::whenDue);
    });
    refreshStatus();
    launch([self = QPointer<ZelkoCloudCoordinator>(this)]() -> QCoro::Task<> {
        if (self)
            co_await self->retryPendingDeviceRemoval();
    });
}

// The account may take a while to answer, so the coordinator can be gone after the wait. Signed
// out, only the status is worked out again.
QCoro::Task<> ZelkoCloudCoordinator::refresh() {
    if (m_account.isSignedIn()) {
        if (m_isParticipating)
            setStatus(ZelkoCloudStatus::Case::checking);
        QPointer<ZelkoCloudCoordinator> self(this);
        co_await m_account.refreshAccount(AccountRefresh::whenDue);
        if (!self)
            co_return;
    }
    refreshStatus();
}

void ZelkoCloudCoordinator::refreshStatus() {
    // While joining, leaving or an encryption reset is under way, status and tasks are left alone;
    // a refresh in the middle could stop or restart sync under that operation.
    if (!noChangeUnderway())
        return;
    // The first match wins: someone signed out with sync off is told an account is required, not
    // that sync is disabled.
    std::optional<ZelkoCloudStatus> blocked;
    if (!m_account.isSignedIn())
        blocked = ZelkoCloudStatus::Case::accountRequired;
    else if (!m_isParticipating)
        blocked = ZelkoCloudStatus::Case::disabled;
    else if (!m_iCloudAccountAvailable)
        blocked = ZelkoCloudStatus::Case::iCloudRequired;

    // Only the two statuses that no longer hold turn into checking. A ready or failed status stays
    // visible until the check or a run replaces it.
    if (!blocked) {
        const auto current = m_status.statusCase();
        if (current == ZelkoCloudStatus::Case::disabled || current == ZelkoCloudStatus::Case::accountRequired)
            setStatus(ZelkoCloudStatus::Case::checking);
        startSyncLoopIfNeeded();
        refreshMembership();
        return;
    }
    stopSync();
    publish(m_snapshot, std::nullopt);
    publish(m_connectedDevices, QList<ZelkoCloudDevice>());
    setStatus(*blocked);
    // This block can lift without any action here, so the check goes on. It has to follow
    // stopSync, which would cancel it.
    if (blocked->statusCase() == ZelkoCloudStatus::Case::iCloudRequired)
        refreshMembership();
}

// The flags are reset by hand because a cancelled coroutine returns without touching them; a flag
// left set would keep later checks from starting. The signals come last, so that waiters find the
// idle state. File downloads are not cancelled.
void ZelkoCloudCoordinator::stopSync() {
    m_scheduler.cancel(m_remoteChangesFetch);
    m_remoteChangesFetch = 0;
    m_remoteChangesPending = false;
    cancelTask(m_syncLoopTask);
    cancelTask(m_activeSyncTask);
    cancelTask(m_accountStatusTask);
    cancelTask(m_remoteFetchTask);
    m_isSyncing = false;
    m_isCheckingAccountStatus = false;
    m_syncRequestedAfterCurrentRun = false;
    publish(m_isSynchronizing, false);
    // Whoever waits for the cancelled work looks again.
    Q_EMIT remoteFetchEnded();
    Q_EMIT syncRunEnded();
}

void ZelkoCloudCoordinator::startSyncLoopIfNeeded() {
    if (m_syncLoopTask || !cloudCanRun() || !noChangeUnderway())
        return;
    TaskHandle handle;
    // Stored before the launch, so a second call made before the coroutine runs returns early.
    // Both copies of the handle must share one cancellation state, or cancelTask would not reach
    // the loop.
    m_syncLoopTask = handle;
    QPointer<ZelkoCloudCoordinator> self(this);
    launch([self, token = handle.token]() -> QCoro::Task<> {
        if (self && !token.isCancelled())
            co_await self->syncLoop(token);
    });
}

void ZelkoCloudCoordinator::refreshMembership() {
    if (m_isCheckingAccountStatus || m_isSyncing || !noChangeUnderway())
        return;
    // Stays set until membershipTask finishes or stopSync clears it; until then further calls
    // return at once.
    m_isCheckingAccountStatus = true;
    TaskHandle handle;
    m_accountStatusTask = handle;
    QPointer<ZelkoCloudCoordinator> self(this);
    launch([self, token = handle.token]() -> QCoro::Task<> {
        if (self && !token.isCancelled())
            co_await self->membershipTask(token);
    });
}

QCoro::Task<> ZelkoCloudCoordinator::membershipTask(CancellationToken token) {
    QPointer<ZelkoCloudCoordinator> self(this);
    const std::optional<ZelkoCloudStatus> result = co_await checkMembership(token);
    // After a cancel, stopSync has already reset these members and a newer check may own them, so
    // nothing may be written here.
    if (!self || token.isCancelled())
        co_return;
    m_accountStatusTask.reset();
    m_isCheckingAccountStatus = false;
    // No result means no objection. Only a waiting or account-related status moves on to ready;
    // others, such as a failure message, stay.
    if (!result) {
        const auto current = m_status.statusCase();
        if (current == ZelkoCloudStatus::Case::checking ||
            current == ZelkoCloudStatus::Case::iCloudRequired ||
            current == ZelkoCloudStatus::Case::temporarilyUnavailable)
            setStatus(statusAfterSuccessfulSync());
        startSyncLoopIfNeeded();
    } else {
        applyErrorStatus(*result);
    }
}

// An empty result means nothing stands in the way. It is also returned when the coordinator
// vanished during the wait, so callers must test their own pointer first.
QCoro::Task<std::optional<ZelkoCloudStatus>> ZelkoCloudCoordinator::checkICloudAccountStatus() {
    if (!m_cloudAccountStatus)
        co_return std::nullopt;
    QPointer<ZelkoCloudCoordinator> self(this);
    std::optional<CloudAccountStatus> status;
    try {
        status = co_await m_cloudAccountStatus();
    } catch (...) {
    }
    if (!self)
        co_return std::nullopt;
    // The call threw. The availability flag and the last known answer keep their values, so a
    // passing fault does not shut sync off.
    if (!status)
        co_return ZelkoCloudStatus(ZelkoCloudStatus::Case::temporarilyUnavailable);
    m_lastCloudAccountStatus = status;
    switch (*status) {
    case CloudAccountStatus::available:
        m_iCloudAccountAvailable = true;
        co_return std::nullopt;
    case CloudAccountStatus::restricted:
    case CloudAccountStatus::noAccount:
        // With the flag false, cloudCanRun refuses and refreshStatus blocks until a later check
        // answers available.
        m_iCloudAccountAvailable = false;
        co_return ZelkoCloudStatus(ZelkoCloudStatus::Case::iCloudRequired);
    case CloudAccountStatus::setUpByNewerVersion:
    case CloudAccountStatus::sealedWithOtherPassword: {
        // Waiting does not mend these: the user has to, so they get their own words.
        m_iCloudAccountAvailable = false;
        const QString message = ZelkoCloudKitTransportError::describe(
            ZelkoCloudKitTransportError::Kind::iCloudAccountUnavailable, *status);
        qCWarning(lcCloud, "Zelko Cloud: %s", qPrintable(message));
        co_return ZelkoCloudStatus::failed(message);
    }
    default:
        co_return ZelkoCloudStatus(ZelkoCloudStatus::Case::temporarilyUnavailable);
    }
}

// An inactive device also leaves sync. The status is set last, and setEnabledFlag causes no
// refreshStatus that would replace deviceInactive with disabled. Other errors leave the loop
// running, so it can recover.
void ZelkoCloudCoordinator::applyErrorStatus(const ZelkoCloudStatus& status) {
    if (status.statusCase() == ZelkoCloudStatus::Case::deviceInactive) {
        setEnabledFlag(false);
        stopSync();
        publish(m_snapshot, std::nullopt);
        publish(m_connectedDevices, QList<ZelkoCloudDevice>());
    }
    setStatus(status);
}

// MARK: System observers

void ZelkoCloudCoordinator::installSystemObservers() {
    if (m_wakeMonitor)
        connect(m_wakeMonitor, &SystemWakeMonitor::didWake, this, [this] { syncNow(true); });
    if (m_networkMonitor) {
        // Connected before the monitor starts, so that its first report is not missed.
        connect(m_networkMonitor, &NetworkPathMonitor::pathUpdated, this,
                [this](bool usable) { handleNetworkReachability(usable); });
        m_networkMonitor->start();
    }
}

void ZelkoCloudCoordinator::applicationDidBecomeActive() {
    syncNow(true);
}

// Losing the network stops nothing here. When it returns, a removal left over from leaving offline
// is tried again too, apart from the sync run.
void ZelkoCloudCoordinator::handleNetworkReachability(bool usable) {
    if (!usable)
        return;
    syncNow(true);
    launch([self = QPointer<ZelkoCloudCoordinator>(this)]() -> QCoro::Task<> {
        if (self)
            co_await self->retryPendingDeviceRemoval();
    });
}

void ZelkoCloudCoordinator::cloudAccountChanged() {
    refreshStatus();
}

QHash<QUuid, ClipboardEntry> ZelkoCloudCoordinator::historyByID() const {
    return entriesByID(m_viewModel.entries());
}

// insert replaces the value of a known key, so entries A1, B, A2, with A1 and A2 sharing an id,
// give two keys, and A2 is kept.
QHash<QUuid, ClipboardEntry> ZelkoCloudCoordinator::entriesByID(const QList<ClipboardEntry>& entries) {
    QHash<QUuid, ClipboardEntry> keyed;
    keyed.reserve(entries.size());
    for (const ClipboardEntry& entry : entries)
        keyed.insert(entry.id(), entry);
    return keyed;
}

} // namespace zelko
