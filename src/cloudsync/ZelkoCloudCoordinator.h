#pragma once

#include "account/ZelkoAccountUser.h"
#include "capture/HistoryLimits.h"
#include "cloud/ClipboardSyncProvider.h"
#include "cloud/ZelkoCloudCursorStore.h"
#include "cloud/ZelkoCloudEncryptionState.h"
#include "cloud/ZelkoCloudMacNotificationService.h"
#include "cloud/ZelkoCloudPendingQueue.h"
#include "cloud/ZelkoCloudStatus.h"
#include "cloud/ZelkoCloudSyncMode.h"
#include "cloud/ZelkoCloudUnsyncedChanges.h"
#include "foundation/CancellationToken.h"
#include "foundation/Date.h"
#include "history/ClipboardEntry.h"
#include "platform/CloudDatabase.h"
#include "platform/OwnerAuthentication.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace zelko {

class ClipboardViewModel;
class NetworkPathMonitor;
class Scheduler;
class SystemWakeMonitor;
class UserDefaults;
class Workspace;
class ZelkoAccountCoordinator;
class ZelkoCloudKeyStore;
struct ClipboardHistoryClearEvent;
struct ZelkoCloudGeneratedEncryptionMaterial;

// The only driver of Zelko Cloud: decides when Cloud may run, keeps the history and the sync
// back end in step (upload queue, sync loop, remote changes, file downloads), handles joining and
// leaving, the end-to-end encryption set-up, the Recovery Key actions and the item notifications.
// Main thread only. The operations the views call never throw: outcomes are published.
class ZelkoCloudCoordinator final : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        ClipboardViewModel& viewModel;
        ZelkoAccountCoordinator& account;
        ClipboardSyncProvider& syncProvider;
        // The CloudKit provider keeps no encryption state on a server: a sync key always counts
        // as ready and the Recovery Key flows refuse.
        bool providerIsCloudKit = true;
        ZelkoCloudKeyStore& keys;
        ZelkoCloudPendingQueueStorage& queueStorage;
        // The mirror files of the sync cursor.
        LocalMirrorStore mirror;
        UserDefaults& defaults;
        Scheduler& scheduler;
        Workspace& workspace;
        // The storage root of the history; files live in its folder "files".
        std::optional<QString> storageRoot;
        // The cloud account's status (the cloud database's).
        std::function<QCoro::Task<CloudAccountStatus>()> cloudAccountStatus;
        ZelkoCloudMacNotificationService* notifications = nullptr;
        SystemWakeMonitor* wakeMonitor = nullptr;
        // The history's item and age limits, read afresh on every use.
        std::function<HistoryLimits()> historyLimits;
        // Shows the history popup in its standard mode, as when it is opened while hidden.
        std::function<void()> showHistoryPopup;
        // Brings the settings window to the front when it is shown.
        std::function<void()> bringSettingsToFrontIfVisible;
        // Asks the computer's owner to confirm their identity for `reason`.
        std::function<QCoro::Task<OwnerAuthenticationResult>(QString reason)> authenticateOwner;
        // Started by the coordinator; every usable path it reports forces a run.
        NetworkPathMonitor* networkMonitor = nullptr;
    };

    // Settings keys.
    static inline const QString enabledDefaultsKey = QStringLiteral("zelkoCloudEnabled");
    static inline const QString syncModeDefaultsKey = QStringLiteral("zelkoCloudSyncMode");
    static inline const QString itemNotificationsDefaultsKey =
        QStringLiteral("zelkoCloudIOSItemNotificationsEnabled");
    static inline const QString itemPreviewDefaultsKey =
        QStringLiteral("zelkoCloudIOSItemNotificationPreviewEnabled");
    static inline const QString retentionDeletesDefaultsKey = QStringLiteral("flushDataDeletesFromCloud");
    // The membership entry this computer still has to remove on the back end after leaving
    // offline; an empty text means "look it up first".
    static inline const QString pendingDeviceRemovalDefaultsKey =
        QStringLiteral("zelko.cloud.pendingDeviceRemoval");

    // Timing and sizes.
    static constexpr double fullPassInterval = 120;
    static constexpr double activeSleep = 3;
    static constexpr double idleSleep = 30;
    static constexpr double activityWindow = 120;
    static constexpr qsizetype batchEntryLimit = 100;
    static constexpr qint64 batchByteBudget = 1500000;
    static constexpr qint64 entryOverheadBytes = 2048;
    static constexpr qint64 contentByteLimit = 700000;
    static constexpr double phoneItemWindow = 90;
    static constexpr double automaticRetryDelay = 300;
    static constexpr int fileNameByteLimit = 255;

    explicit ZelkoCloudCoordinator(Dependencies dependencies, QObject* parent = nullptr);
    ~ZelkoCloudCoordinator() override;

    // MARK: Published state
    const ZelkoCloudStatus& status() const { return m_status; }
    qsizetype pendingCount() const { return m_pendingCount; }
    const std::optional<Date>& lastSyncDate() const { return m_lastSyncDate; }
    qint64 importedCount() const { return m_importedCount; }
    bool isSynchronizing() const { return m_isSynchronizing; }
    const std::optional<ZelkoCloudSnapshot>& snapshot() const { return m_snapshot; }
    const QList<ZelkoCloudDevice>& connectedDevices() const { return m_connectedDevices; }
    const std::optional<ZelkoCloudEncryptionState>& encryptionState() const { return m_encryptionState; }
    const std::optional<ZelkoCloudRecoveryKeyPresentation>& recoveryKeyPresentation() const {
        return m_recoveryKeyPresentation;
    }
    bool requiresRecoveryKey() const { return m_requiresRecoveryKey; }
    bool isParticipating() const { return m_isParticipating; }
    bool hasStoredRecoveryKey() const { return m_hasStoredRecoveryKey; }
    bool isUnlockingEncryption() const { return m_isUnlockingEncryption; }
    const std::optional<QString>& encryptionError() const { return m_encryptionError; }
    bool isUpdatingParticipation() const { return m_isUpdatingParticipation; }
    bool isResettingEncryption() const { return m_isResettingEncryption; }
    bool isConfirmingAccountForEncryptionReset() const { return m_isConfirmingAccountForEncryptionReset; }
    bool isRemovingRecoveryKey() const { return m_isRemovingRecoveryKey; }
    bool isRevealingRecoveryKey() const { return m_isRevealingRecoveryKey; }
    qint64 unseenIOSItemCount() const { return m_unseenIOSItemCount; }
    void setUnseenIOSItemCount(qint64 count);
    const std::optional<QString>& notificationDeliveryIssue() const { return m_notificationDeliveryIssue; }
    const QHash<QUuid, double>& fileDownloadProgress() const { return m_fileDownloadProgress; }
    const QHash<QUuid, QString>& fileDownloadErrors() const { return m_fileDownloadErrors; }

    // The cloud database's account answered as available at the last check.
    bool iCloudAccountAvailable() const { return m_iCloudAccountAvailable; }
    // What the cloud database said of this computer's connection when last asked; none before.
    std::optional<CloudAccountStatus> lastCloudAccountStatus() const { return m_lastCloudAccountStatus; }
    qint64 connectedDeviceCount() const;
    bool hasActiveSyncKey() const;
    bool isEncryptionBusy() const;
    bool canResetEncryption() const;

    // MARK: Settings
    bool iOSItemNotificationsEnabled() const;
    bool iOSItemNotificationPreviewEnabled() const;
    ZelkoCloudSyncMode currentSyncMode() const;

    // MARK: Lifecycle and status
    void start();
    QCoro::Task<> refresh();
    void refreshStatus();
    void refreshMembership();
    void stopSync();
    void startSyncLoopIfNeeded();
    void setEnabledFlag(bool enabled);
    void applyErrorStatus(const ZelkoCloudStatus& status);
    ZelkoCloudStatus statusAfterSuccessfulSync() const { return ZelkoCloudStatus::Case::ready; }
    bool syncParticipationFromDefaults();
    // `token` is the cancellation of the task that runs the check.
    QCoro::Task<std::optional<ZelkoCloudStatus>> checkMembership(CancellationToken token = {});
    QCoro::Task<std::optional<ZelkoCloudStatus>> checkICloudAccountStatus();

    // System events: any of our windows became active, a network path is (un)usable, the cloud
    // account changed.
    void applicationDidBecomeActive();
    void handleNetworkReachability(bool usable);
    void cloudAccountChanged();

    // MARK: Sync
    void syncNow(bool force);
    void fetchRemoteChanges();
    // The cloud database says another computer changed the history: a light fetch, on the next
    // turn, or after the fetch or run under way (which may have read before the change). A burst
    // of notices makes one fetch.
    void remoteChangesNotified();
    // Starts a remote fetch through `fetchRemoteChanges` and waits for the fetch or the sync run
    // that is under way to end.
    QCoro::Task<> fetchRemoteChangesAndWait();

    // MARK: Local changes
    void applySyncMode(ZelkoCloudSyncMode mode);
    void enqueueEntries(const QList<ClipboardEntry>& entries);
    bool shouldUpload(const ClipboardEntry& entry) const;
    ZelkoCloudPayload makePayload(const ClipboardEntry& entry) const;
    bool isCreatedAfterEncryptionReset(const ClipboardEntry& entry) const;
    const QList<PendingZelkoCloudEntry>& pendingEntries() const { return m_pendingQueue.entries(); }
    const QList<QUuid>& unsyncedChangeIDs() const { return m_unsyncedChanges.ids; }

    // MARK: Remote changes
    int remoteFetchLimit() const;
    std::optional<ZelkoCloudPayload> decodeRemoteRecord(const SyncProviderRecord& record) const;
    bool isNewPhoneItem(const ZelkoCloudPayload& payload, const SyncProviderRecord& record,
                        Date reference) const;

    // MARK: Files
    QCoro::Task<std::optional<QString>> resolveFileURL(ClipboardEntry entry);
    void downloadFile(const ClipboardEntry& entry, bool automatic);
    void downloadFilesAutomatically();
    // The name a file from another device is stored under in the files folder: control
    // characters removed, slashes as hyphens, at most 255 UTF-8 bytes with the extension kept.
    static QString cloudDownloadFileName(const QUuid& id, const QString& displayName);

    // MARK: Participation
    void setParticipation(bool enabled);
    void leaveCloud(const ZelkoCloudDevice& device);
    std::optional<QString> currentDeviceEntryID() const;

    // MARK: Encryption
    QCoro::Task<bool> refreshEncryptionState(bool forgetLocalKeys);
    void applyEncryptionState(const std::optional<ZelkoCloudEncryptionState>& state);
    void refreshStoredRecoveryKeyFlag();
    void requeuePendingAfterKeyChange();

    // MARK: Recovery Key
    QCoro::Task<bool> replaceRecoveryKey();
    void presentPendingRecoveryKey();
    void confirmRecoveryKeySaved();
    QCoro::Task<bool> removeStoredRecoveryKey();
    QCoro::Task<bool> authenticateOwner(QString reason);
    QCoro::Task<> refreshSnapshotAndDevices();
    QCoro::Task<bool> unlockEncryption(QString recoveryKey);

    // MARK: Notifications
    void setIOSItemNotificationsEnabled(bool enabled);
    // Asks the desktop whether notifications can be shown; the service reports what it finds.
    void checkNotificationPermission();
    QCoro::Task<bool> handleNotificationAction(ZelkoCloudMacNotificationService::Action action, QUuid itemID);
    std::optional<ZelkoCloudMacNotificationService::RemoteItemPreview>
    remoteItemPreview(const QVariantMap& userInfo) const;

Q_SIGNALS:
    // Any published value was assigned.
    void changed();
    void syncRunEnded();
    void remoteFetchEnded();
    void fileDownloadEnded(QUuid id);

private:
    struct TaskHandle {
        CancellationToken token;
    };

    // Lifecycle
    void installSystemObservers();
    bool cloudCanRun() const;
    bool noChangeUnderway() const { return !m_isUpdatingParticipation && !m_isResettingEncryption; }
    std::optional<QString> signedInUserID() const;
    QString thisDeviceID() const;
    QString thisDeviceName() const;
    void launch(std::function<QCoro::Task<>()> makeTask);
    void cancelTask(std::optional<TaskHandle>& handle);
    QCoro::Task<> membershipTask(CancellationToken token);

    // Sync
    QCoro::Task<> syncLoop(CancellationToken token);
    QCoro::Task<> syncRunTask(bool force, CancellationToken token);
    QCoro::Task<> remoteFetchTask(CancellationToken token);
    void fetchNotifiedRemoteChanges();
    // The end of a successful run or fetch (nothing to report), or its error status.
    void applyRunResult(const std::optional<ZelkoCloudStatus>& result);
    QCoro::Task<std::optional<ZelkoCloudStatus>> runSyncCycle(bool force, CancellationToken token);
    QCoro::Task<std::optional<ZelkoCloudStatus>> performSyncRun(bool force);
    QCoro::Task<std::optional<ZelkoCloudStatus>> pullRemoteChanges(CancellationToken token);
    void dropUnuploadableEntries();
    std::optional<QUuid> unuploadableEntryID(const PendingZelkoCloudEntry& entry,
                                             const QHash<QUuid, ClipboardEntry>& history) const;
    static bool precedesInUploadOrder(const PendingZelkoCloudEntry& a, const PendingZelkoCloudEntry& b);
    std::optional<QString> localFileURL(const QUuid& id) const;
    void emptyPendingQueue();
    void clearCursor();
    void publishPendingCount();

    // Local changes
    bool sendGateOpen() const;
    void handleEntriesChange();
    void handleHistoryClear();
    void handleRetentionRemovals(const QList<ClipboardEntry>& removed);
    void handleAccountUserChange(const std::optional<ZelkoAccountUser>& user);
    void recordUnsyncedChanges(const QHash<QUuid, ClipboardEntry>& previous,
                               const QList<ClipboardEntry>& entries);
    void enqueueUnsyncedChanges();
    QHash<QUuid, ClipboardEntry> historyByID() const;
    // Later entries of the same id win.
    static QHash<QUuid, ClipboardEntry> entriesByID(const QList<ClipboardEntry>& entries);

    // Remote changes
    std::optional<ZelkoCloudStatus> applyFetchedChanges(const QList<SyncProviderRecord>& records,
                                                        const std::optional<QByteArray>& nextCursor,
                                                        Date reference, const CancellationToken& token);

    // Files
    QCoro::Task<> runFileDownload(QString recordName, QString destination, ClipboardEntry entry,
                                  bool automatic, QString displayName, quint64 generation);
    void reportDownloadProgress(const QUuid& id, quint64 generation, double value);
    bool hasLocalFile(const ClipboardEntry& entry) const;

    // Participation
    QCoro::Task<> joinTask();
    QCoro::Task<> leaveTask(ZelkoCloudDevice device);
    void finishLocalLeave(const ZelkoCloudDevice& device);
    // `accountStatus`: the cloud database's own account answer, when it explains the failure.
    void finishParticipationFailure(std::exception_ptr error, bool registered,
                                    std::optional<ZelkoCloudStatus> accountStatus = std::nullopt);
    void startAccountRefreshThenStatus();
    QCoro::Task<> retryPendingDeviceRemoval();

    // Encryption
    QCoro::Task<bool> setUpNewEncryption(QString userID, bool forgetLocalKeys);
    QCoro::Task<bool> adoptInitializedEncryption(ZelkoCloudEncryptionState state, QString userID,
                                                 bool forgetLocalKeys);
    void readyStepsAfterKey();
    // `keyChanged`: payloads of entries gone from the history are dropped; queued deletions
    // always stay, they are still due.
    void requeuePending(bool keyChanged);
    std::optional<std::pair<QString, qint64>> currentKeyIdentity() const;

    // Recovery Key
    QCoro::Task<ZelkoCloudEncryptionState>
    resetEncryptionConfirmingOutcome(qint64 epoch, ZelkoCloudGeneratedEncryptionMaterial material);
    void failReplacement(std::exception_ptr error);
    QCoro::Task<> completeEncryptionUnlock(qint64 epoch);

    // Publishing
    template <typename T, typename U> void publish(T& field, U&& value) {
        field = std::forward<U>(value);
        Q_EMIT changed();
    }
    void setStatus(const ZelkoCloudStatus& status) { publish(m_status, status); }
    void setEncryptionError(std::optional<QString> text) { publish(m_encryptionError, std::move(text)); }

    // Collaborators
    ClipboardViewModel& m_viewModel;
    ZelkoAccountCoordinator& m_account;
    ClipboardSyncProvider& m_provider;
    bool m_providerIsCloudKit;
    ZelkoCloudKeyStore& m_keys;
    UserDefaults& m_defaults;
    Scheduler& m_scheduler;
    Workspace& m_workspace;
    std::optional<QString> m_storageRoot;
    std::function<QCoro::Task<CloudAccountStatus>()> m_cloudAccountStatus;
    ZelkoCloudMacNotificationService* m_notifications;
    SystemWakeMonitor* m_wakeMonitor;
    NetworkPathMonitor* m_networkMonitor;
    std::function<HistoryLimits()> m_historyLimits;
    std::function<void()> m_showHistoryPopup;
    std::function<void()> m_bringSettingsToFrontIfVisible;
    std::function<QCoro::Task<OwnerAuthenticationResult>(QString)> m_authenticateOwner;
    ZelkoCloudPendingQueue m_pendingQueue;
    ZelkoCloudCursorStore m_cursorStore;

    // Published
    ZelkoCloudStatus m_status = ZelkoCloudStatus::Case::disabled;
    qsizetype m_pendingCount = 0;
    std::optional<Date> m_lastSyncDate;
    qint64 m_importedCount = 0;
    bool m_isSynchronizing = false;
    std::optional<ZelkoCloudSnapshot> m_snapshot;
    QList<ZelkoCloudDevice> m_connectedDevices;
    std::optional<ZelkoCloudEncryptionState> m_encryptionState;
    std::optional<ZelkoCloudRecoveryKeyPresentation> m_recoveryKeyPresentation;
    bool m_requiresRecoveryKey = false;
    bool m_isParticipating = false;
    bool m_hasStoredRecoveryKey = false;
    bool m_isUnlockingEncryption = false;
    std::optional<QString> m_encryptionError;
    bool m_isUpdatingParticipation = false;
    bool m_isResettingEncryption = false;
    bool m_isConfirmingAccountForEncryptionReset = false;
    bool m_isRemovingRecoveryKey = false;
    bool m_isRevealingRecoveryKey = false;
    qint64 m_unseenIOSItemCount = 0;
    std::optional<QString> m_notificationDeliveryIssue;
    QHash<QUuid, double> m_fileDownloadProgress;
    QHash<QUuid, QString> m_fileDownloadErrors;

    // Internal
    std::optional<TaskHandle> m_syncLoopTask;
    std::optional<TaskHandle> m_activeSyncTask;
    std::optional<TaskHandle> m_accountStatusTask;
    std::optional<TaskHandle> m_remoteFetchTask;
    bool m_remoteChangesPending = false;
    quint64 m_remoteChangesFetch = 0; // the scheduler's posted fetch
    struct FileDownload {
        TaskHandle handle;
        quint64 generation = 0;
    };
    QHash<QUuid, FileDownload> m_fileDownloadTasks;
    quint64 m_nextDownloadGeneration = 0;
    QHash<QUuid, Date> m_fileAutomaticRetryAfter;
    bool m_isSyncing = false;
    bool m_syncRequestedAfterCurrentRun = false;
    bool m_isCheckingAccountStatus = false;
    bool m_isApplyingRemoteChanges = false;
    // The history as last seen, keyed by id only when a local change is compared with it: the
    // many changes of applying remote items then cost nothing here.
    QList<ClipboardEntry> m_lastObservedEntries;
    std::optional<QString> m_lastAccountUserID;
    bool m_iCloudAccountAvailable = true;
    std::optional<CloudAccountStatus> m_lastCloudAccountStatus;
    ZelkoCloudUnsyncedChanges m_unsyncedChanges;
    Date m_lastSyncActivityAt;
    std::optional<ZelkoCloudRecoveryKeyPresentation> m_pendingResetRecoveryKeyPresentation;
    // The key the queue was last brought in line with; a requeue drops stale payloads only when
    // the key really changed.
    std::optional<std::pair<QString, qint64>> m_requeuedKeyIdentity;
    // Unlocks whose completion on the back end has not ended yet.
    int m_unlockCompletionsInFlight = 0;
    bool m_isRetryingDeviceRemoval = false;
};

} // namespace zelko
