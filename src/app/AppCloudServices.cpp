/*
 * Builds the cloud side of the program in one step and connects it to the popup and the tray. The
 * views those two hold live in `m_views` from construction, while the services live in
 * `m_members`, which stays empty until `make`. `make` builds the services, attaches the views to
 * the coordinator, connects the outside triggers (database changes, activation of the program, a
 * new interface language) and starts the coordinator last. On destruction the language effect is
 * cleared first, then the services go, then the views.
 */
#include "app/AppCloudServices.h"

#include "app/AppLanguageController.h"
#include "app/PasteStackStatus.h"
#include "capture/HistoryLimits.h"
#include "cloud/SecureItemPendingQueueStorage.h"
#include "cloud/ZelkoCloudKeyStore.h"
#include "cloud/ZelkoCloudKitProvider.h"
#include "cloud/ZelkoCloudMacNotificationService.h"
#include "cloudsync/ZelkoCloudCoordinator.h"
#include "cloudsync/ZelkoCloudPopupState.h"
#include "history/LocalMirrorStore.h"
#include "history/StorageRoot.h"
#include "platform/CloudDatabase.h"
#include "platform/OwnerAuthentication.h"
#include "platform/StoragePaths.h"

#include <QGuiApplication>

namespace zelko {

namespace {

// The tray's count of phone items, from the coordinator once it is attached.
class CoordinatorUnseenItems final : public UnseenCloudItems {
public:
    // Keeps plain pointers to objects owned by `Members`, so `attach` belongs after these are
    // built.
    void attach(ZelkoCloudCoordinator& coordinator, ZelkoCloudMacNotificationService& notifications) {
        m_coordinator = &coordinator;
        m_notifications = &notifications;
        // The coordinator's signal can come without a new count. Comparing with the last one means
        // that going from 3 to 3 stays silent, while going from 3 to 4 emits `changed` once.
        connect(&coordinator, &ZelkoCloudCoordinator::changed, this, [this] {
            if (unseenItemCount() == m_lastCount)
                return;
            m_lastCount = unseenItemCount();
            Q_EMIT changed();
        });
    }
    int unseenItemCount() const override {
        return m_coordinator ? int(m_coordinator->unseenIOSItemCount()) : 0;
    }
    void clearUnseenItems() override {
        if (!m_coordinator)
            return;
        // The notifications that announced the items are withdrawn together with the count, so
        // neither outlasts the other.
        m_coordinator->setUnseenIOSItemCount(0);
        m_notifications->clearItemNotifications();
    }

private:
    ZelkoCloudCoordinator* m_coordinator = nullptr;
    ZelkoCloudMacNotificationService* m_notifications = nullptr;
    int m_lastCount = 0;
};

} // namespace

// Kept apart from `Members` because callers take references to these before `make`. They are
// allocated once, so `make` does not move them.
struct AppCloudServices::Views {
    ZelkoCloudPopupState popupState;
    CoordinatorUnseenItems unseenItems;
};

// Declared in the order of construction; the coordinator goes first on destruction.
struct AppCloudServices::Members {
    // Takes the dependencies by non-const reference because the two callbacks are moved out of
    // them. The captures such as `&database = d.database` bind to the object behind the reference,
    // not to the field in `d`, so they hold after `d` is gone.
    explicit Members(Dependencies& d)
        : notifications(d.notificationCenter, d.scheduler, d.defaults), keys(d.secureItems, d.defaults),
          queueStorage(d.secureItems), storageRoot(storageRootDirectory(d.storagePaths)),
          provider(
              ZelkoCloudKitProvider::Dependencies{.account = d.account,
                                                  .http = d.http,
                                                  .serverBaseURL = d.serverBaseURL,
                                                  .database = d.database,
                                                  .scheduler = d.scheduler,
                                                  .defaults = d.defaults,
                                                  .mirror = LocalMirrorStore(storageRoot),
                                                  .temporaryDirectory = d.storagePaths.temporaryDirectory(),
                                                  .keyStore = &keys,
                                                  .notifications = &notifications}),
          coordinator(ZelkoCloudCoordinator::Dependencies{
              .viewModel = d.viewModel,
              .account = d.account,
              .syncProvider = provider,
              .providerIsCloudKit = true,
              .keys = keys,
              .queueStorage = queueStorage,
              .mirror = LocalMirrorStore(storageRoot),
              .defaults = d.defaults,
              .scheduler = d.scheduler,
              .workspace = d.workspace,
              .storageRoot = storageRoot,
              .cloudAccountStatus = [&database = d.database] { return database.accountStatus(); },
              .notifications = &notifications,
              .wakeMonitor = d.wakeMonitor,
              .historyLimits = [&defaults = d.defaults] { return appHistoryLimits(defaults); },
              .showHistoryPopup = std::move(d.showHistoryPopup),
              .bringSettingsToFrontIfVisible = std::move(d.bringSettingsToFrontIfVisible),
              .authenticateOwner =
                  [&owner = d.owner](QString reason) { return owner.authenticate(std::move(reason)); },
              .networkMonitor = d.networkMonitor}) {}

    ZelkoCloudMacNotificationService notifications;
    ZelkoCloudKeyStore keys;
    SecureItemPendingQueueStorage queueStorage;
    // Must stay above `provider` and `coordinator`, whose initializers both read it to build their
    // mirror stores.
    std::optional<QString> storageRoot;
    ZelkoCloudKitProvider provider;
    ZelkoCloudCoordinator coordinator;
};

AppCloudServices::AppCloudServices() : m_views(std::make_unique<Views>()) {}

AppCloudServices::~AppCloudServices() {
    // The registered effect refers to `notifications` inside `Members`, so it is cleared before
    // that object goes. Without `make` there is none to clear.
    if (m_members)
        setAppLanguageChangeEffect(AppLanguageChangeEffect::NotificationCategories, {});
    m_members.reset();
}

void AppCloudServices::make(Dependencies dependencies) {
    if (m_members)
        return;
    ClipboardViewModel& viewModel = dependencies.viewModel;
    m_members = std::make_unique<Members>(dependencies);
    // Also the context object of the connections below, which therefore end when it is destroyed.
    ZelkoCloudCoordinator& coordinator = m_members->coordinator;
    // Another computer's change reaches this one at once, rather than at the loop's next pass.
    QObject::connect(&dependencies.database, &CloudDatabase::zoneChanged, &coordinator,
                     [&coordinator] { coordinator.remoteChangesNotified(); });
    // Both views are attached before `start`, so a change made while starting already reaches
    // them.
    m_views->popupState.attach(coordinator, viewModel);
    m_views->unseenItems.attach(coordinator, m_members->notifications);
    // Any of our windows becoming active counts as the program becoming active.
    if (qGuiApp)
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &coordinator,
                         [&coordinator](Qt::ApplicationState state) {
                             if (state == Qt::ApplicationActive)
                                 coordinator.applicationDidBecomeActive();
                         });
    // The action buttons' titles follow the interface language.
    setAppLanguageChangeEffect(
        AppLanguageChangeEffect::NotificationCategories,
        [&notifications = m_members->notifications] { notifications.registerCategories(); });
    coordinator.start();
}

ZelkoCloudCoordinator* AppCloudServices::coordinator() const {
    return m_members ? &m_members->coordinator : nullptr;
}

PopupCloudState& AppCloudServices::popupState() {
    return m_views->popupState;
}

// The same object as `popupState`, seen through its other interface.
PopupCloudRefresher& AppCloudServices::popupRefresher() {
    return m_views->popupState;
}

UnseenCloudItems& AppCloudServices::unseenItems() {
    return m_views->unseenItems;
}

} // namespace zelko
