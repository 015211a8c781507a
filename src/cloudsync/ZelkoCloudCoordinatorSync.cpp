/*
 * Drives syncing: a loop that mixes full runs with plain fetches, the upload of the pending queue
 * in batches, and the pull of remote changes. syncNow starts a run that goes through runSyncCycle,
 * while fetchRemoteChanges starts a pull alone and gives way when m_isSyncing or m_remoteFetchTask
 * shows work in progress. An empty status stands for no error, and a filled one is passed up to
 * applyRunResult. The coroutines hold the coordinator in a QPointer and look at it again after
 * waiting, since it may be destroyed while they are suspended.
 */
#include "cloudsync/ZelkoCloudCoordinator.h"

#include "capture/ClipboardViewModel.h"
#include "foundation/LocalPath.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"

#include <QCoroSignal>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <system_error>

namespace zelko {

namespace {

// Counts bytes, not characters: "é" is 2 here, while QString::size() gives 1.
qint64 utf8Size(const QString& text) {
    return text.toUtf8().size();
}

bool isDeletion(const PendingZelkoCloudEntry& entry) {
    return entry.payload.deletedAt.has_value();
}

bool isFileUpload(const PendingZelkoCloudEntry& entry) {
    return entry.payload.file.has_value() && !isDeletion(entry);
}

bool isAnnounced(const PendingZelkoCloudEntry& entry) {
    return entry.shouldNotifyLiveActivity.value_or(false) && !isDeletion(entry);
}

} // namespace

// MARK: The loop

QCoro::Task<> ZelkoCloudCoordinator::syncLoop(CancellationToken token) {
    QPointer<ZelkoCloudCoordinator> self(this);
    Scheduler& scheduler = m_scheduler;
    std::optional<Date> lastFullPass;
    // Tested again after each sleep, before any member is touched.
    while (self && !token.isCancelled()) {
        const Date now = m_scheduler.now();
        // The first turn is a full pass because lastFullPass is still empty; later ones fall due
        // fullPassInterval after the previous one started. The pass is forced, so it replaces a
        // run that is still in progress.
        if (!lastFullPass || now - *lastFullPass >= fullPassInterval) {
            lastFullPass = now;
            syncNow(true);
        } else {
            fetchRemoteChanges();
        }
        // applyFetchedChanges moves m_lastSyncActivityAt when it accepts a record, which selects
        // activeSleep for the length of activityWindow.
        const double sleep =
            m_scheduler.now() - m_lastSyncActivityAt < activityWindow ? activeSleep : idleSleep;
        co_await scheduler.sleep(sleep, token);
    }
}

// MARK: Runs

void ZelkoCloudCoordinator::syncNow(bool force) {
    if (!cloudCanRun() || !noChangeUnderway())
        return;
    if (m_isSyncing) {
        if (!force) {
            m_syncRequestedAfterCurrentRun = true;
            return;
        }
        // The cancelled run will not tidy up after itself, because syncRunTask returns early on a
        // cancelled token. Its flags are therefore reset here before the new run sets them.
        cancelTask(m_activeSyncTask);
        m_isSyncing = false;
        m_syncRequestedAfterCurrentRun = false;
    }
    m_isSyncing = true;
    publish(m_isSynchronizing, true);
    setStatus(ZelkoCloudStatus::Case::syncing);
    TaskHandle handle;
    // Stored before the launch, so that a forced call can cancel this run even if its coroutine
    // has not started.
    m_activeSyncTask = handle;
    QPointer<ZelkoCloudCoordinator> self(this);
    launch([self, force, token = handle.token]() -> QCoro::Task<> {
        if (self && !token.isCancelled())
            co_await self->syncRunTask(force, token);
    });
}

QCoro::Task<> ZelkoCloudCoordinator::syncRunTask(bool force, CancellationToken token) {
    QPointer<ZelkoCloudCoordinator> self(this);
    const std::optional<ZelkoCloudStatus> result = co_await runSyncCycle(force, token);
    // A cancelled run must leave the shared state alone: a newer run may already own m_isSyncing
    // and the task handle.
    if (!self || token.isCancelled())
        co_return;
    m_activeSyncTask.reset();
    m_isSyncing = false;
    // A remote fetch can still be running beside this run; the busy sign then stays on until that
    // fetch ends.
    publish(m_isSynchronizing, m_remoteFetchTask.has_value());
    publishPendingCount();
    applyRunResult(result);
    // Wakes fetchRemoteChangesAndWait, which tests m_isSyncing again, so the flag has to be down
    // before this signal.
    Q_EMIT syncRunEnded();
    fetchNotifiedRemoteChanges();
    if (m_syncRequestedAfterCurrentRun) {
        m_syncRequestedAfterCurrentRun = false;
        // Not forced: entries still waiting for their back-off stay out, so an item the back end
        // keeps refusing cannot make runs follow each other without a pause.
        syncNow(false);
    }
}

// Uploads, checks the membership, sends a heartbeat, uploads again and then pulls; the first
// status returned ends the cycle. The second upload takes what the first batch left over and what
// was queued in the meantime.
QCoro::Task<std::optional<ZelkoCloudStatus>> ZelkoCloudCoordinator::runSyncCycle(bool force,
                                                                                 CancellationToken token) {
    QPointer<ZelkoCloudCoordinator> self(this);
    enqueueUnsyncedChanges();
    if (auto result = co_await performSyncRun(force))
        co_return result;
    if (!self || token.isCancelled())
        co_return std::nullopt;
    if (auto result = co_await checkMembership(token))
        co_return result;
    if (!self || token.isCancelled())
        co_return std::nullopt;
    // A failed heartbeat is ignored and does not keep the cycle from uploading and pulling.
    try {
        co_await m_provider.sendHeartbeat();
    } catch (...) {
    }
    if (!self || token.isCancelled())
        co_return std::nullopt;
    if (auto result = co_await performSyncRun(force))
        co_return result;
    if (!self || token.isCancelled())
        co_return std::nullopt;
    co_return co_await pullRemoteChanges(token);
}

// Sends one batch from the queue and settles it by the provider's answer. Entries that do not fit
// stay queued, and m_syncRequestedAfterCurrentRun makes syncRunTask start another run for them.
QCoro::Task<std::optional<ZelkoCloudStatus>> ZelkoCloudCoordinator::performSyncRun(bool force) {
    if (m_pendingQueue.entries().isEmpty())
        co_return std::nullopt;
    // This mode uploads nothing, so waiting entries are discarded and do not go out after a later
    // change of mode.
    if (currentSyncMode() == ZelkoCloudSyncMode::receiveOnly) {
        m_pendingQueue.clear();
        publishPendingCount();
        co_return std::nullopt;
    }
    dropUnuploadableEntries();

    QList<PendingZelkoCloudEntry> due = m_pendingQueue.eligibleEntries(force);
    std::stable_sort(due.begin(), due.end(), &ZelkoCloudCoordinator::precedesInUploadOrder);

    QList<PendingZelkoCloudEntry> batch;
    qint64 estimated = 0;
    for (const PendingZelkoCloudEntry& entry : due) {
        // A file travels alone. If it is the first due entry it is the whole batch; further back
        // it closes the batch and waits. With text, text, file, text due, the batch is the first
        // two texts.
        if (isFileUpload(entry)) {
            if (batch.isEmpty())
                batch.append(entry);
            break;
        }
        const qint64 estimate = utf8Size(entry.payload.content) + entryOverheadBytes;
        // The first entry is taken whatever its size, or one above the budget would hold up the
        // queue. With a budget of 100, estimates of 60 and 50 make a batch of one, since 60 + 50 =
        // 110.
        if (!batch.isEmpty() && (batch.size() >= batchEntryLimit || estimated + estimate > batchByteBudget))
            break;
        batch.append(entry);
        estimated += estimate;
    }
    if (batch.isEmpty())
        co_return std::nullopt;

    QSet<QUuid> batchIDs;
    QList<ZelkoCloudPayload> payloads;
    std::optional<QUuid> announced;
    for (const auto& entry : batch) {
        batchIDs.insert(entry.payload.id);
        payloads.append(entry.payload);
        // One item at most is announced per upload: the first in upload order that asks for it.
        if (!announced && isAnnounced(entry))
            announced = entry.payload.id;
    }

    QPointer<ZelkoCloudCoordinator> self(this);
    std::exception_ptr failure;
    QList<ZelkoCloudUploadedItem> uploaded;
    try {
        QHash<QUuid, QString> files;
        for (const auto& entry : batch) {
            if (!isFileUpload(entry))
                continue;
            const auto url = localFileURL(entry.payload.id);
            // Thrown so that a missing file takes the same path as a failed upload and counts as
            // an attempt.
            if (!url)
                throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
            files.insert(entry.payload.id, *url);
        }
        uploaded = co_await m_provider.uploadItems(payloads, files, announced);
    } catch (...) {
        failure = std::current_exception();
    }
    // No member may be touched before this test, as the upload can outlast the coordinator. A run
    // cancelled meanwhile still settles its batch below, so that what the provider accepted leaves
    // the queue.
    if (!self)
        co_return std::nullopt;

    if (!failure) {
        QSet<QUuid> acknowledged;
        for (const auto& item : uploaded)
            acknowledged.insert(item.clientItemID);
        QHash<QUuid, ZelkoCloudPayload> sent;
        for (const auto& payload : payloads)
            sent.insert(payload.id, payload);
        QSet<QUuid> delivered;
        QList<PendingZelkoCloudEntry> unacknowledged;
        QSet<QUuid> unacknowledgedIDs;
        // The queue is read afresh, not taken from the batch, because entries may have been
        // changed or removed during the upload.
        for (const auto& entry : m_pendingQueue.entries()) {
            if (!batchIDs.contains(entry.payload.id))
                continue;
            if (!acknowledged.contains(entry.payload.id)) {
                unacknowledged.append(entry);
                unacknowledgedIDs.insert(entry.payload.id);
            } else if (entry.payload == sent.value(entry.payload.id)) {
                // Only the version that was sent leaves the queue: a change queued while the
                // upload was under way (a deletion, say) still has to go.
                delivered.insert(entry.payload.id);
            }
        }
        m_pendingQueue.removeUploaded(delivered, unacknowledged);
        // An entry the back end did not take counts as tried, so its back-off applies.
        if (!unacknowledgedIDs.isEmpty())
            m_pendingQueue.markAttempted(unacknowledgedIDs);
        publishPendingCount();
        // Asked without force, so entries just marked as tried do not request another run while
        // their back-off lasts, but untried ones do.
        if (!m_pendingQueue.eligibleEntries(false).isEmpty())
            m_syncRequestedAfterCurrentRun = true;
        co_return std::nullopt;
    }

    const ZelkoCloudStatus status = m_provider.statusForError(failure);
    QSet<QUuid> deletions;
    for (const auto& entry : batch) {
        if (isDeletion(entry))
            deletions.insert(entry.payload.id);
    }
    // An item the back end does not have needs no deletion. The batch's deletions leave the queue
    // and the rest is sent again at once. At least one entry is removed before each such retry, so
    // it does not repeat with the same batch.
    if (status.isFailed() && status.failureMessage().contains(QLatin1String("item_not_found")) &&
        !deletions.isEmpty()) {
        m_pendingQueue.remove(deletions);
        publishPendingCount();
        co_return co_await performSyncRun(true);
    }
    // Other failures count as an attempt for the whole batch, so the back-off applies to each of
    // its entries.
    m_pendingQueue.markAttempted(batchIDs);
    publishPendingCount();
    co_return status;
}

// Untried entries go before retried ones, so that a refused item does not hold up new ones, and
// announced entries go before the rest. Announced entries run newest first and others oldest
// first: with equal attempts, entries queued at 10 and 20 go out as 20, 10 if announced and as 10,
// 20 if not.
bool ZelkoCloudCoordinator::precedesInUploadOrder(const PendingZelkoCloudEntry& a,
                                                  const PendingZelkoCloudEntry& b) {
    const bool aFresh = a.attemptCount == 0;
    const bool bFresh = b.attemptCount == 0;
    if (aFresh != bFresh)
        return aFresh;
    const bool aAnnounced = isAnnounced(a);
    const bool bAnnounced = isAnnounced(b);
    if (aAnnounced != bAnnounced)
        return aAnnounced;
    if (aAnnounced)
        return a.enqueuedAt > b.enqueuedAt;
    return a.enqueuedAt < b.enqueuedAt;
}

// Gives a local path, not a URL. It is empty when the entry has left the history or has no file,
// which performSyncRun treats as a failed upload.
std::optional<QString> ZelkoCloudCoordinator::localFileURL(const QUuid& id) const {
    for (const ClipboardEntry& entry : m_viewModel.entries()) {
        if (entry.id() != id)
            continue;
        if (const auto url = m_viewModel.fileURL(entry))
            return localpath::fromFileURL(*url);
        return std::nullopt;
    }
    return std::nullopt;
}

// Returns the ID of an entry that cannot be sent: its content exceeds contentByteLimit, or its
// file is no longer available through the history. Content of exactly the limit passes. Deletions
// pass too, as they need neither content nor file.
std::optional<QUuid>
ZelkoCloudCoordinator::unuploadableEntryID(const PendingZelkoCloudEntry& entry,
                                           const QHash<QUuid, ClipboardEntry>& history) const {
    if (isDeletion(entry))
        return std::nullopt;
    if (utf8Size(entry.payload.content) > contentByteLimit)
        return entry.payload.id;
    if (entry.payload.file) {
        const auto it = history.constFind(entry.payload.id);
        if (it == history.constEnd() || !m_viewModel.fileURL(*it))
            return entry.payload.id;
    }
    return std::nullopt;
}

void ZelkoCloudCoordinator::dropUnuploadableEntries() {
    const QHash<QUuid, ClipboardEntry> history = historyByID();
    QSet<QUuid> dropped;
    // The IDs are gathered first and removed together, so the queue does not change while it is
    // being walked.
    for (const auto& entry : m_pendingQueue.entries()) {
        if (const auto id = unuploadableEntryID(entry, history))
            dropped.insert(*id);
    }
    if (dropped.isEmpty())
        return;
    qCInfo(lcCloud, "Zelko Cloud skipped %d item(s) that can't be uploaded", int(dropped.size()));
    m_pendingQueue.remove(dropped);
    publishPendingCount();
}

void ZelkoCloudCoordinator::publishPendingCount() {
    publish(m_pendingCount, m_pendingQueue.entries().size());
}

void ZelkoCloudCoordinator::emptyPendingQueue() {
    m_pendingQueue.clear();
    publishPendingCount();
}

void ZelkoCloudCoordinator::clearCursor() {
    m_cursorStore.clear();
}

// MARK: Remote fetch

void ZelkoCloudCoordinator::fetchRemoteChanges() {
    // A run in progress pulls at its own end unless an error stops it, so a separate fetch beside
    // it is refused.
    if (!cloudCanRun() || !noChangeUnderway() || m_isSyncing || m_remoteFetchTask)
        return;
    publish(m_isSynchronizing, true);
    TaskHandle handle;
    m_remoteFetchTask = handle;
    QPointer<ZelkoCloudCoordinator> self(this);
    launch([self, token = handle.token]() -> QCoro::Task<> {
        if (self && !token.isCancelled())
            co_await self->remoteFetchTask(token);
    });
}

void ZelkoCloudCoordinator::applyRunResult(const std::optional<ZelkoCloudStatus>& result) {
    if (!result) {
        publish(m_lastSyncDate, m_scheduler.now());
        // Cloud may have been switched off while the work was under way, so that is asked again
        // before a success is shown.
        setStatus(cloudCanRun() ? statusAfterSuccessfulSync()
                                : ZelkoCloudStatus(ZelkoCloudStatus::Case::disabled));
    } else {
        applyErrorStatus(*result);
    }
}

QCoro::Task<> ZelkoCloudCoordinator::remoteFetchTask(CancellationToken token) {
    QPointer<ZelkoCloudCoordinator> self(this);
    const std::optional<ZelkoCloudStatus> result = co_await pullRemoteChanges(token);
    if (!self || token.isCancelled())
        co_return;
    applyRunResult(result);
    // Reset before the signal, because fetchRemoteChangesAndWait keeps waiting while the task is
    // set.
    m_remoteFetchTask.reset();
    publish(m_isSynchronizing, false);
    Q_EMIT remoteFetchEnded();
    fetchNotifiedRemoteChanges();
}

void ZelkoCloudCoordinator::remoteChangesNotified() {
    if (!cloudCanRun())
        return;
    // The notice is remembered, not acted on directly: while a run or fetch is busy nothing is
    // posted, and both call fetchNotifiedRemoteChanges when they finish.
    m_remoteChangesPending = true;
    fetchNotifiedRemoteChanges();
}

void ZelkoCloudCoordinator::fetchNotifiedRemoteChanges() {
    if (!m_remoteChangesPending || m_remoteChangesFetch || m_remoteFetchTask || m_isSyncing)
        return;
    // On the next turn, so that notices arriving together make one fetch.
    m_remoteChangesFetch = m_scheduler.post([this] {
        // Zero means that no callback is waiting; without this reset, later notices could not post
        // one.
        m_remoteChangesFetch = 0;
        if (m_remoteFetchTask || m_isSyncing)
            return; // its end looks again
        // Cleared before the fetch starts, so a notice that arrives during it sets the flag again
        // and leads to one more fetch.
        m_remoteChangesPending = false;
        fetchRemoteChanges();
    });
}

QCoro::Task<> ZelkoCloudCoordinator::fetchRemoteChangesAndWait() {
    QPointer<ZelkoCloudCoordinator> self(this);
    fetchRemoteChanges();
    // The fetch (or the run that refused it) starts on the next turn; wait for either to end.
    while (self && (m_remoteFetchTask || m_isSyncing)) {
        if (m_remoteFetchTask)
            co_await qCoro(this, &ZelkoCloudCoordinator::remoteFetchEnded);
        else
            co_await qCoro(this, &ZelkoCloudCoordinator::syncRunEnded);
    }
}

QCoro::Task<std::optional<ZelkoCloudStatus>>
ZelkoCloudCoordinator::pullRemoteChanges(CancellationToken token) {
    QPointer<ZelkoCloudCoordinator> self(this);
    // Taken before the request, so that a slow answer does not push items out of the window in
    // isNewPhoneItem.
    const Date reference = m_scheduler.now();
    const std::optional<QByteArray> cursor = m_cursorStore.load();
    std::exception_ptr failure;
    SyncProviderChanges changes;
    try {
        changes = co_await m_provider.fetchChanges(cursor, remoteFetchLimit());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return std::nullopt;
    if (failure)
        co_return m_provider.statusForError(failure);
    // Which path brought changes tells a user's Sync Now from the checks and the notices.
    if (!changes.records.isEmpty())
        qCInfo(lcCloud, "Zelko Cloud fetched %d change(s) %s", int(changes.records.size()),
               m_isSyncing ? "in a sync run" : "in a check");
    auto result = applyFetchedChanges(changes.records, changes.nextCursor, reference, token);
    if (!self || token.isCancelled())
        co_return result;
    // Everything fetched, whatever was applied: the provider enforces the limits on its side.
    const HistoryLimits limits = m_historyLimits();
    co_await m_provider.applyRetentionLimits(changes.records, limits.maxItems.value_or(500), limits.maxAge);
    co_return result;
}

} // namespace zelko
