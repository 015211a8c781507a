/*
 * Connects notifications about items from iOS with the clipboard history: it checks permission,
 * switches the push subscription, supplies preview text and carries out the action chosen on a
 * notification. Items are looked up by id in the view model, and deleted ones count as missing. An
 * action on an item that has not arrived yet first waits for a fetch of remote changes.
 */
#include "cloudsync/ZelkoCloudCoordinator.h"

#include "account/ZelkoAccountCoordinator.h"
#include "capture/ClipboardViewModel.h"
#include "foundation/LocalPath.h"
#include "foundation/Scheduler.h"
#include "foundation/Text.h"
#include "platform/Workspace.h"

#include <QPointer>

namespace zelko {

namespace {

// Returns a copy, so the entry stays usable when the list changes during a later wait. The search
// ends at the first matching id, and a deleted entry gives the same empty result as an unknown
// one.
std::optional<ClipboardEntry> liveEntry(const QList<ClipboardEntry>& entries, const QUuid& id) {
    for (const ClipboardEntry& entry : entries) {
        if (entry.id() == id)
            return entry.isDeleted() ? std::nullopt : std::optional<ClipboardEntry>(entry);
    }
    return std::nullopt;
}

} // namespace

void ZelkoCloudCoordinator::checkNotificationPermission() {
    if (!m_notifications || !m_notifications->center())
        return;
    // The settings arrive through a callback that may run after the service is gone, hence the
    // guarded pointer.
    QPointer<ZelkoCloudMacNotificationService> service(m_notifications);
    m_notifications->center()->getNotificationSettings([service](NotificationSettings settings) {
        if (service)
            service->checkAuthorization(settings);
    });
}

void ZelkoCloudCoordinator::setIOSItemNotificationsEnabled(bool enabled) {
    if (enabled)
        checkNotificationPermission();
    QPointer<ZelkoAccountCoordinator> account(&m_account);
    launch([account, enabled]() -> QCoro::Task<> {
        if (account)
            co_await account->registerPushSubscription(enabled);
    });
    // Switching off clears the local notifications and the delivery issue without looking at the
    // outcome of the subscription request.
    if (!enabled) {
        publish(m_notificationDeliveryIssue, std::nullopt);
        if (m_notifications)
            m_notifications->clearItemNotifications();
    }
}

std::optional<ZelkoCloudMacNotificationService::RemoteItemPreview>
ZelkoCloudCoordinator::remoteItemPreview(const QVariantMap& userInfo) const {
    if (!iOSItemNotificationsEnabled() || !iOSItemNotificationPreviewEnabled())
        return std::nullopt;
    const auto id = ZelkoCloudMacNotificationService::itemIdentifier(userInfo);
    if (!id)
        return std::nullopt;
    const auto entry = liveEntry(m_viewModel.entries(), *id);
    // Trimming only serves the test for blank text. An entry of spaces and a newline gives no
    // preview, while "  hi" is shown with its leading spaces.
    if (!entry || text::trimmedWhitespaceAndNewlines(entry->content()).isEmpty())
        return std::nullopt;
    return ZelkoCloudMacNotificationService::RemoteItemPreview{*id, entry->content()};
}

// The result tells whether the item was found, not whether the action succeeded: a file that can't
// be opened still yields true.
QCoro::Task<bool>
ZelkoCloudCoordinator::handleNotificationAction(ZelkoCloudMacNotificationService::Action action,
                                                QUuid itemID) {
    QPointer<ZelkoCloudCoordinator> self(this);
    std::optional<ClipboardEntry> entry = liveEntry(m_viewModel.entries(), itemID);
    if (!entry) {
        // Through the fetch's own gate and guards, never around them.
        co_await fetchRemoteChangesAndWait();
        if (!self)
            co_return false;
        entry = liveEntry(m_viewModel.entries(), itemID);
        if (!entry)
            co_return false;
    }
    // Acting on one item marks all of them as seen, and this happens only after the item has been
    // found.
    publish(m_unseenIOSItemCount, 0);
    if (m_notifications)
        m_notifications->clearItemNotifications();
    switch (action) {
    case ZelkoCloudMacNotificationService::Action::copy:
        m_viewModel.ownWrites().copyEntriesToPasteboard({*entry}, {.skipsTextCapture = true});
        break;
    case ZelkoCloudMacNotificationService::Action::open:
        // The query and the kind filter are reset before selecting, since either could keep the
        // entry out of the visible list.
        m_viewModel.setQuery(QString());
        m_viewModel.setSelectedContentKinds({});
        if (m_showHistoryPopup)
            m_showHistoryPopup();
        m_viewModel.selection().selectEntry(entry->id());
        break;
    case ZelkoCloudMacNotificationService::Action::openFile:
        // Without a local URL the file is not here yet, so it is downloaded instead of opened.
        if (const auto url = m_viewModel.fileURL(*entry))
            m_workspace.openFile(localpath::fromFileURL(*url)); // not waited for: a refusal is logged
        else
            downloadFile(*entry, false);
        break;
    }
    co_return true;
}

} // namespace zelko
