#pragma once

#include "cloud/ZelkoCloudStatus.h"
#include "popup/PopupCloudRefresher.h"
#include "popup/PopupCloudState.h"

#include <QHash>
#include <QPointer>
#include <QSet>

namespace zelko {

class ClipboardViewModel;
class ClipboardEntry;
class ZelkoCloudCoordinator;

// The popup's view of Cloud sync, fed from the coordinator once it is attached (the popup exists
// before it): it signals only when what the popup shows changed, so that the coordinator's
// frequent updates do not rebuild the footer or rows. Main thread only.
class ZelkoCloudPopupState final : public PopupCloudState, public PopupCloudRefresher {
    Q_OBJECT
public:
    using PopupCloudState::PopupCloudState;
    // Once; until then Cloud shows as off and nothing is fetched.
    void attach(ZelkoCloudCoordinator& coordinator, ClipboardViewModel& viewModel);

    bool isParticipating() const override { return m_participating; }
    bool isSynchronizing() const override { return m_synchronizing; }
    ZelkoCloudStatus status() const override { return m_status; }
    bool isDownloading(const QUuid& entryID) const override { return m_downloading.contains(entryID); }
    QString downloadError(const QUuid& entryID) const override { return m_errors.value(entryID); }
    void downloadFile(const QUuid& entryID) override;
    QCoro::Task<std::optional<QUrl>> resolveFileURL(QUuid entryID) override;

    void fetchRemoteChanges() override;

private:
    void coordinatorChanged();
    std::optional<ClipboardEntry> entry(const QUuid& id) const;

    QPointer<ZelkoCloudCoordinator> m_coordinator;
    ClipboardViewModel* m_viewModel = nullptr;
    bool m_participating = false;
    bool m_synchronizing = false;
    ZelkoCloudStatus m_status;
    QSet<QUuid> m_downloading;
    QHash<QUuid, QString> m_errors;
};

} // namespace zelko
