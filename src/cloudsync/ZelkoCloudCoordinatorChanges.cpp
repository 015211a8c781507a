/*
 * Turns changes in the local clipboard history into payloads on the pending queue and starts sync
 * runs to send them. Edits, history clears and retention removals arrive through separate handlers
 * that share one gate, whether Cloud can run, and then apply their own tests before queuing. Edits
 * seen while the gate is shut are remembered as ids and become payloads later, built from the
 * history as it stands then. A change of sync mode reshapes the queue, and a change of account
 * user wipes what belonged to the previous one.
 */
#include "cloudsync/ZelkoCloudCoordinator.h"

#include "account/ZelkoAccountCoordinator.h"
#include "capture/ClipboardViewModel.h"
#include "cloud/ZelkoCloudFileSizeLimits.h"
#include "cloud/ZelkoCloudKeyStore.h"
#include "foundation/Scheduler.h"
#include "history/ClipboardContentKind.h"
#include "platform/UserDefaults.h"

#include <utility>

namespace zelko {

bool ZelkoCloudCoordinator::sendGateOpen() const {
    return cloudCanRun();
}

bool ZelkoCloudCoordinator::isCreatedAfterEncryptionReset(const ClipboardEntry& entry) const {
    // With no known reset time there is nothing to compare against, so the entry passes.
    if (!m_encryptionState || !m_encryptionState->resetAt)
        return true;
    // Equality passes: with a reset at time 100, an entry created at 99 is refused while 100 and
    // 101 are accepted.
    return !(entry.createdAt() < *m_encryptionState->resetAt);
}

bool ZelkoCloudCoordinator::shouldUpload(const ClipboardEntry& entry) const {
    if (!sendGateOpen())
        return false;
    // The limit is in UTF-8 bytes, not QString units, so "é" counts as 2. An entry with empty
    // content has size 0 and is refused, and that holds for deleted entries too.
    const qint64 size = entry.content().toUtf8().size();
    if (size < 1 || size > contentByteLimit)
        return false;
    const ZelkoCloudSyncMode mode = currentSyncMode();
    if (mode == ZelkoCloudSyncMode::receiveOnly)
        return false;
    // Deletions travel only in full mode; in additionsOnly the entry stays deleted here without
    // the queue hearing of it.
    if (entry.isDeleted() && mode != ZelkoCloudSyncMode::full)
        return false;
    // The user's size limits apply to live files of known size. A deletion skips them, so a file
    // that now falls outside the limits can still be reported as deleted.
    if (!entry.isDeleted() && entry.fileMetadata() && entry.fileMetadata()->fileSizeBytes) {
        const ZelkoCloudFileSizeLimits limits = ZelkoCloudFileSizeLimits::load(m_defaults);
        if (!ZelkoCloudFileSizeLimits::matches(*entry.fileMetadata()->fileSizeBytes,
                                               limits.uploadMinMegabytes, limits.uploadMaxMegabytes))
            return false;
    }
    return isCreatedAfterEncryptionReset(entry);
}

// Builds the payload from the entry alone and does no filtering, so callers test the entry first.
// For a file, the content sent is its display name and the file's details go in a separate
// descriptor.
ZelkoCloudPayload ZelkoCloudCoordinator::makePayload(const ClipboardEntry& entry) const {
    ZelkoCloudPayload payload;
    payload.id = entry.id();
    const auto& file = entry.fileMetadata();
    if (file) {
        payload.content = file->displayName;
        payload.contentKind = ZelkoCloudPayload::macContentKind(file->isImage, QString());
    } else {
        payload.content = entry.content();
        payload.contentKind = ZelkoCloudPayload::macContentKind(
            std::nullopt, content_kind::rawValue(m_viewModel.contentKind(entry)));
    }
    payload.date = entry.date();
    payload.createdAt = entry.createdAt();
    payload.updatedAt = entry.updatedAt();
    payload.deletedAt = entry.deletedAt();
    payload.isPinned = entry.isPinned();
    const auto& source = entry.sourceApp();
    if (source) {
        // An entry that came from another device keeps the app name recorded there. The explicit
        // optional gives both branches of the conditional the same type.
        payload.sourceAppName =
            source->remoteOrigin ? source->remoteOrigin->appName : std::optional<QString>(source->name);
        payload.sourceBundleIdentifier = source->bundleIdentifier;
    }
    // The id is this device's even for an entry with a remote origin, while the name and platform
    // below are then taken from that origin.
    payload.sourceDeviceID = thisDeviceID();
    if (source && source->remoteOrigin) {
        payload.sourceDeviceName = source->remoteOrigin->deviceName;
        payload.sourcePlatform = source->remoteOrigin->platform;
    } else {
        payload.sourceDeviceName = thisDeviceName();
        payload.sourcePlatform = QStringLiteral("macos");
    }
    if (file) {
        ZelkoCloudFileDescriptor descriptor;
        descriptor.displayName = file->displayName;
        descriptor.fileExtension = file->fileExtension;
        descriptor.contentTypeIdentifier = file->contentTypeIdentifier;
        // An unknown size is sent as 0, so a 0 in the descriptor does not prove that the file is
        // empty.
        descriptor.fileSizeBytes = file->fileSizeBytes.value_or(0);
        descriptor.isImage = file->isImage;
        descriptor.isVideo = file->isVideo;
        payload.file = descriptor;
    }
    payload.expiresAt = entry.expiresAt();
    return payload;
}

// Finds what changed by comparing the current entries with the snapshot from the previous call,
// matched by id. An entry that has vanished from the list altogether is not noticed here, because
// the loops walk the current entries.
void ZelkoCloudCoordinator::handleEntriesChange() {
    const QList<ClipboardEntry> entries = m_viewModel.entries();
    // The snapshot is replaced before the early return. Entries written by a remote change or a
    // restore thus become the baseline and are not mistaken for local edits on the next call.
    const QList<ClipboardEntry> previousEntries = std::exchange(m_lastObservedEntries, entries);
    if (m_isApplyingRemoteChanges || m_viewModel.isRestoringStoredHistory())
        return;
    const QHash<QUuid, ClipboardEntry> previous = entriesByID(previousEntries);
    m_lastSyncActivityAt = m_scheduler.now();
    // With the gate shut nothing is queued; the ids of the changed entries are kept for
    // enqueueUnsyncedChanges.
    if (!sendGateOpen()) {
        recordUnsyncedChanges(previous, entries);
        return;
    }

    // One write of the queue for the whole change, however many entries it queues.
    const ZelkoCloudPendingQueue::WriteBatch writes(m_pendingQueue);
    // An upload still waiting for an entry that has just been deleted is taken back in whatever
    // mode is set. This must precede the loop below, which may queue a deletion under the same id
    // that a later removal would take out again.
    QSet<QUuid> withdrawn;
    for (const ClipboardEntry& entry : entries) {
        const auto old = previous.constFind(entry.id());
        if (entry.isDeleted() && old != previous.constEnd() && !old->isDeleted())
            withdrawn.insert(entry.id());
    }
    if (!withdrawn.isEmpty()) {
        m_pendingQueue.remove(withdrawn);
        publishPendingCount();
    }

    const bool fullMode = m_defaults.stringValue(syncModeDefaultsKey) == QStringLiteral("full");
    for (const ClipboardEntry& entry : entries) {
        const auto old = previous.constFind(entry.id());
        const bool hasOld = old != previous.constEnd();
        // An entry that is new and already deleted matches none of the four cases. A live entry
        // whose updatedAt moves from 10 to 12 is an update, and one with the same updatedAt that
        // was live before is skipped.
        const bool addition = !hasOld && !entry.isDeleted();
        const bool restoration = hasOld && old->isDeleted() && !entry.isDeleted();
        const bool deletion = hasOld && !old->isDeleted() && entry.isDeleted() && fullMode;
        const bool update = hasOld && old->updatedAt() != entry.updatedAt() && !entry.isDeleted();
        if (!(addition || restoration || deletion || update) || !shouldUpload(entry))
            continue;
        m_pendingQueue.enqueue(makePayload(entry), !entry.isDeleted());
        publishPendingCount();
        syncNow(true);
    }
}

// Lists entries that are new, have another updatedAt or switched between live and deleted. Ids
// found only in the previous history are not reported.
static QList<QUuid> changedEntryIDs(const QHash<QUuid, ClipboardEntry>& previous,
                                    const QList<ClipboardEntry>& entries) {
    QList<QUuid> ids;
    for (const ClipboardEntry& entry : entries) {
        const auto old = previous.constFind(entry.id());
        if (old == previous.constEnd() || old->updatedAt() != entry.updatedAt() ||
            old->isDeleted() != entry.isDeleted())
            ids.append(entry.id());
    }
    return ids;
}

void ZelkoCloudCoordinator::recordUnsyncedChanges(const QHash<QUuid, ClipboardEntry>& previous,
                                                  const QList<ClipboardEntry>& entries) {
    // A device that does not take part, or that only receives, has nothing to send later, so it
    // remembers nothing.
    if (!m_isParticipating || currentSyncMode() == ZelkoCloudSyncMode::receiveOnly)
        return;
    m_unsyncedChanges.insert(changedEntryIDs(previous, entries), m_defaults);
}

// Looks the remembered ids up in today's history, so several edits made while the gate was shut
// become one payload with the latest content. If the gate is still shut, the ids stay for the next
// call.
void ZelkoCloudCoordinator::enqueueUnsyncedChanges() {
    if (m_unsyncedChanges.ids.isEmpty() || !sendGateOpen())
        return;
    const QHash<QUuid, ClipboardEntry> history = historyByID();
    const ZelkoCloudPendingQueue::WriteBatch writes(m_pendingQueue);
    for (const QUuid& id : m_unsyncedChanges.ids) {
        const auto it = history.constFind(id);
        if (it != history.constEnd() && shouldUpload(*it))
            m_pendingQueue.enqueue(makePayload(*it), false);
    }
    // The set is emptied even of ids that were missing or refused, so they are not tried again on
    // each call. Saving afterwards keeps the stored set in step.
    m_unsyncedChanges.ids.clear();
    m_unsyncedChanges.save(m_defaults);
    publishPendingCount();
}

// Queues deletions for the entries named by the clear event, which must be present when this is
// called. The entries are expected to be in the history still, as tombstones that kept their
// content.
void ZelkoCloudCoordinator::handleHistoryClear() {
    if (!sendGateOpen())
        return;
    const QSet<QUuid> cleared = m_viewModel.historyClearEvent()->entryIDs;
    const ZelkoCloudPendingQueue::WriteBatch writes(m_pendingQueue);
    for (const ClipboardEntry& entry : m_viewModel.entries()) {
        if (!cleared.contains(entry.id()))
            continue;
        if (entry.isDeleted() && !entry.content().isEmpty() && isCreatedAfterEncryptionReset(entry))
            m_pendingQueue.enqueue(makePayload(entry), false);
    }
    publishPendingCount();
    syncNow(true);
}

// Reports entries dropped by the retention rules as deletions. It needs full mode and the
// retention setting, and a setting that was never stored counts as off.
void ZelkoCloudCoordinator::handleRetentionRemovals(const QList<ClipboardEntry>& removed) {
    if (m_isApplyingRemoteChanges || m_viewModel.isRestoringStoredHistory())
        return;
    if (!sendGateOpen() || currentSyncMode() != ZelkoCloudSyncMode::full ||
        !m_defaults.boolValue(retentionDeletesDefaultsKey).value_or(false))
        return;
    const Date now = m_scheduler.now();
    bool queued = false;
    const ZelkoCloudPendingQueue::WriteBatch writes(m_pendingQueue);
    for (const ClipboardEntry& entry : removed) {
        if (entry.isDeleted() || entry.content().isEmpty() || !isCreatedAfterEncryptionReset(entry))
            continue;
        // The removed entry is still marked live, so a copy is turned into a tombstone. The time
        // is read once before the loop, which gives the whole batch the same deletedAt and
        // updatedAt.
        ClipboardEntry deletion = entry;
        deletion.setDeletedAt(now);
        deletion.setUpdatedAt(now);
        deletion.setIsPinned(false);
        m_pendingQueue.enqueue(makePayload(deletion), false);
        queued = true;
    }
    if (queued) {
        publishPendingCount();
        syncNow(true);
    }
}

// Brings the queue in line with the chosen mode: receiveOnly empties it, additionsOnly strips the
// deletions and keeps the rest, and full adds the deletions that the narrower modes held back.
void ZelkoCloudCoordinator::applySyncMode(ZelkoCloudSyncMode mode) {
    switch (mode) {
    case ZelkoCloudSyncMode::receiveOnly:
        emptyPendingQueue();
        break;
    case ZelkoCloudSyncMode::full: {
        QList<ClipboardEntry> tombstones;
        for (const ClipboardEntry& entry : m_viewModel.entries()) {
            if (entry.isDeleted())
                tombstones.append(entry);
        }
        // enqueueEntries tests each entry against currentSyncMode(), so that must already report
        // full here, or the tombstones are refused.
        enqueueEntries(tombstones);
        break;
    }
    case ZelkoCloudSyncMode::additionsOnly:
        m_pendingQueue.removeDeletions();
        publishPendingCount();
        break;
    }
    syncNow(true);
}

void ZelkoCloudCoordinator::enqueueEntries(const QList<ClipboardEntry>& entries) {
    const ZelkoCloudPendingQueue::WriteBatch writes(m_pendingQueue);
    for (const ClipboardEntry& entry : entries) {
        if (!shouldUpload(entry))
            continue;
        m_pendingQueue.enqueue(makePayload(entry), false);
        publishPendingCount();
        syncNow(true);
    }
}

void ZelkoCloudCoordinator::handleAccountUserChange(const std::optional<ZelkoAccountUser>& user) {
    // Being told again of the same user, or of no user twice, must not disturb the queue or the
    // cursor.
    if (!user && !m_lastAccountUserID)
        return;
    if (user && m_lastAccountUserID == user->id)
        return;
    publish(m_isUpdatingParticipation, false);
    // Going from no user to A just records A. Going from A to nobody, or from A to B, runs the
    // clean-up, which leaves nothing of A's queue or keys for whoever follows.
    if (m_lastAccountUserID) {
        // A run, fetch or membership check under way belongs to the previous user. Left going,
        // its later steps would reach the next user's account: a heartbeat there records this
        // computer as one of its devices, a membership check finds it missing, and which came
        // first decided whether Cloud stayed on.
        stopSync();
        m_keys.forgetKeys(*m_lastAccountUserID);
        m_pendingQueue.clear();
        clearCursor();
        publishPendingCount();
        // The changes remembered for the previous user are not the next user's to send.
        m_unsyncedChanges.ids.clear();
        m_unsyncedChanges.save(m_defaults);
        applyEncryptionState(std::nullopt);
        publish(m_requiresRecoveryKey, false);
        publish(m_recoveryKeyPresentation, std::nullopt);
        m_pendingResetRecoveryKeyPresentation.reset();
        setEncryptionError(std::nullopt);
        // Without a baseline, the next user's first key is not taken for a key change.
        m_requeuedKeyIdentity.reset();
    }
    // Stored last because the clean-up above still needs the old id to forget that user's keys.
    m_lastAccountUserID = user ? std::optional<QString>(user->id) : std::nullopt;
}

} // namespace zelko
