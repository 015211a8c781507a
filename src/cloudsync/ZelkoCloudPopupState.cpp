/*
 * Holds a copy of the coordinator's sync and download state for the popup. After attach, each
 * changed signal makes coordinatorChanged compare the live values with the copy and emit
 * stateChanged or downloadsChanged for the group that differs. Requests go the other way: an entry
 * ID is first resolved in the history and then passed to the coordinator.
 */
#include "cloudsync/ZelkoCloudPopupState.h"

#include "capture/ClipboardViewModel.h"
#include "cloudsync/ZelkoCloudCoordinator.h"
#include "foundation/LocalPath.h"

namespace zelko {

void ZelkoCloudPopupState::attach(ZelkoCloudCoordinator& coordinator, ClipboardViewModel& viewModel) {
    Q_ASSERT(!m_coordinator);
    m_coordinator = &coordinator;
    m_viewModel = &viewModel;
    connect(&coordinator, &ZelkoCloudCoordinator::changed, this, &ZelkoCloudPopupState::coordinatorChanged);
    // Takes the first copy at once, as the coordinator may already have state and need not signal
    // again soon.
    coordinatorChanged();
}

void ZelkoCloudPopupState::coordinatorChanged() {
    if (!m_coordinator)
        return;
    const ZelkoCloudCoordinator& cloud = *m_coordinator;
    if (cloud.isParticipating() != m_participating || cloud.isSynchronizing() != m_synchronizing ||
        !(cloud.status() == m_status)) {
        // Copied before the signal is emitted, so that a slot reading the getters sees the new
        // values.
        m_participating = cloud.isParticipating();
        m_synchronizing = cloud.isSynchronizing();
        m_status = cloud.status();
        Q_EMIT stateChanged();
    }
    // Progress values change often; the popup only shows whether a download runs.
    QSet<QUuid> downloading;
    for (auto it = cloud.fileDownloadProgress().cbegin(); it != cloud.fileDownloadProgress().cend(); ++it)
        downloading.insert(it.key());
    if (downloading != m_downloading || cloud.fileDownloadErrors() != m_errors) {
        m_downloading = std::move(downloading);
        m_errors = cloud.fileDownloadErrors();
        Q_EMIT downloadsChanged();
    }
}

// Searches the current history and returns a copy. The result is empty before attach and for an
// entry that has since been removed.
std::optional<ClipboardEntry> ZelkoCloudPopupState::entry(const QUuid& id) const {
    if (!m_viewModel)
        return std::nullopt;
    for (const ClipboardEntry& candidate : m_viewModel->entries()) {
        if (candidate.id() == id)
            return candidate;
    }
    return std::nullopt;
}

void ZelkoCloudPopupState::downloadFile(const QUuid& entryID) {
    if (!m_coordinator)
        return;
    if (const auto found = entry(entryID))
        m_coordinator->downloadFile(*found, false);
}

QCoro::Task<std::optional<QUrl>> ZelkoCloudPopupState::resolveFileURL(QUuid entryID) {
    // The copy lives in the coroutine frame, so it stays valid across the wait below even if the
    // history changes.
    const auto found = entry(entryID);
    if (!found || !m_coordinator)
        co_return std::nullopt;
    const auto path = co_await m_coordinator->resolveFileURL(*found);
    if (!path)
        co_return std::nullopt;
    co_return localpath::toFileURL(*path);
}

void ZelkoCloudPopupState::fetchRemoteChanges() {
    if (m_coordinator)
        m_coordinator->fetchRemoteChanges();
}

} // namespace zelko
