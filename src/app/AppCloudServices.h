#pragma once

#include <QUrl>
#include <functional>
#include <memory>

namespace zelko {

class ClipboardViewModel;
class CloudDatabase;
class HttpClient;
class NetworkPathMonitor;
class NotificationCenter;
class OwnerAuthentication;
class PopupCloudRefresher;
class PopupCloudState;
class Scheduler;
class SecureItemStore;
class StoragePaths;
class SystemWakeMonitor;
class UnseenCloudItems;
class UserDefaults;
class Workspace;
class ZelkoAccountCoordinator;
class ZelkoCloudCoordinator;

// Zelko Cloud in the running program: the item notifications, the sync keys and the upload queue
// on the secure items, the CloudKit provider on the cloud database, the coordinator, and what
// the popup and the tray read of it. The popup and the tray exist before the history they need,
// so their views of Cloud are here from the start and show Cloud off until `make`. Main thread.
class AppCloudServices {
public:
    struct Dependencies {
        ClipboardViewModel& viewModel;
        ZelkoAccountCoordinator& account;
        HttpClient& http;
        QUrl serverBaseURL;
        UserDefaults& defaults;
        Scheduler& scheduler;
        Workspace& workspace;
        const SecureItemStore& secureItems;
        const StoragePaths& storagePaths;
        CloudDatabase& database;
        NotificationCenter& notificationCenter;
        OwnerAuthentication& owner;
        SystemWakeMonitor* wakeMonitor = nullptr;
        NetworkPathMonitor* networkMonitor = nullptr;
        std::function<void()> showHistoryPopup;
        std::function<void()> bringSettingsToFrontIfVisible;
    };

    AppCloudServices();
    ~AppCloudServices();
    AppCloudServices(const AppCloudServices&) = delete;
    AppCloudServices& operator=(const AppCloudServices&) = delete;

    // Makes the coordinator (once) and starts it.
    void make(Dependencies dependencies);
    // None before `make`.
    ZelkoCloudCoordinator* coordinator() const;
    PopupCloudState& popupState();
    PopupCloudRefresher& popupRefresher();
    UnseenCloudItems& unseenItems();

private:
    struct Views;
    struct Members;
    std::unique_ptr<Views> m_views;
    std::unique_ptr<Members> m_members;
};

} // namespace zelko
