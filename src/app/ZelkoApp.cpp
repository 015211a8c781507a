/*
 * Starts the program's services in a fixed order, then reacts to the popup's visibility and the
 * application's activation. Timers spread the launch over the first seconds: the welcome panel on
 * a first launch, the building of the popup, then the release of freed memory. The services object
 * is held by reference and must outlive this one, whose destructor still uses its scheduler.
 */
#include "app/ZelkoApp.h"

#include "app/AccessibilityCoordinator.h"
#include "app/AppServices.h"
#include "app/AppViews.h"
#include "app/MenuBarController.h"
#include "app/MenuBarViewModel.h"
#include "app/WelcomePanelManager.h"
#include "capture/ClipboardViewModel.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "platform/StatusIcon.h"
#include "platform/UserDefaults.h"
#include "popup/HistoryPopupViewModel.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace zelko {

namespace {

// Keeps the tray window's QML engine alive as long as the tray.
class MenuBarViews final : public QObject {
public:
    // Being a QObject lets the header own this through a plain QObject pointer, whose virtual
    // destructor destroys the views without the header knowing their type.
    AppViews views;
};

} // namespace

ZelkoApp::ZelkoApp(AppServices& services, bool withTray, QObject* parent)
    : QObject(parent), m_services(services) {
    if (withTray)
        buildMenuBar();

    services.registerToggleClipboardShortcutIfNeeded();

    UserDefaults& defaults = services.userDefaults();
    // Read before it is set below; a missing value counts as a first launch. Quitting before the
    // welcome panel appears still makes the next start a later launch.
    m_isFirstLaunch = !defaults.boolValue(hasLaunchedBeforeKey).value_or(false);
    defaults.setBool(hasLaunchedBeforeKey, true);
    if (m_isFirstLaunch) {
        // The permission request is made in the same callback as the panel, so its 0.45 delay adds
        // to the 0.15 here: about 0.6 seconds after the start.
        services.scheduler().schedule(welcomeDelay, [&services] {
            services.welcomePanelManager().show(
                [&services] { services.presentFeaturedUpdateIfNeeded(featuredUpdateAfterWelcomeDelay); });
            services.accessibilityCoordinator().requestAccessIfNeeded(firstLaunchAccessibilityDelay);
        });
    } else {
        services.accessibilityCoordinator().requestAccessIfNeeded(laterLaunchAccessibilityDelay);
        services.presentFeaturedUpdateIfNeeded(laterLaunchFeaturedUpdateDelay);
    }

    services.startLaunchTasks();
    services.startServices();
    services.startTraylessNotices();
    // Built ahead, the popup's first showing only shows it.
    m_preparationTimer = services.scheduler().schedule(popupPreparationDelay, [this] {
        // The timer has fired, so its id is dropped and the destructor will not cancel it. The
        // release set below comes 2 seconds later, about 3 seconds after the start.
        m_preparationTimer.reset();
        m_services.popupViewModel().preparePanel();
        returnFreedMemoryAfter(startFreedMemoryDelay);
    });
    // A showing's search results, rows and drawing are freed when it closes, the searches kept for
    // its typing a moment later; the allocator would keep their pages all day.
    HistoryPopupViewModel& popup = services.popupViewModel();
    connect(&popup, &HistoryPopupViewModel::isVisibleChanged, this, [this, &popup] {
        if (popup.isVisible()) {
            // Opening the popup calls off a pending release, the start's included. For example,
            // one due at 3.0 seconds is cancelled by an opening at 1.5, and a closing at 2.5 sets
            // a new one for 3.5.
            if (m_freedMemoryTimer)
                m_services.scheduler().cancel(*std::exchange(m_freedMemoryTimer, std::nullopt));
        } else {
            returnFreedMemoryAfter(popupFreedMemoryDelay);
        }
    });

    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                applicationDidBecomeActive();
        });
}

ZelkoApp::~ZelkoApp() {
    // The callbacks of both timers capture this object, so those still pending must not fire after
    // it is gone.
    for (const auto& timer : {m_preparationTimer, m_freedMemoryTimer}) {
        if (timer)
            m_services.scheduler().cancel(*timer);
    }
}

void ZelkoApp::returnFreedMemoryAfter(double delay) {
    // One timer serves the start and the popup: a new request replaces the pending one, so the
    // latest delay counts.
    if (m_freedMemoryTimer)
        m_services.scheduler().cancel(*m_freedMemoryTimer);
    m_freedMemoryTimer = m_services.scheduler().schedule(delay, [this] {
        m_freedMemoryTimer.reset();
        // Kept searches are dropped first, so that their memory can be among what is given back.
        m_services.clipboardViewModel().forgetKeptSearches();
        m_services.returnFreedMemory();
    });
}

void ZelkoApp::applicationDidBecomeActive() {
    m_services.scheduler().post([this] {
        m_services.accessibilityCoordinator().refresh();
        m_services.refreshPermissionBanner();
    });
}

void ZelkoApp::reopen() {
    m_services.openGeneralSettings();
}

void ZelkoApp::buildMenuBar() {
    StatusIcon* icon = m_services.statusIcon();
    if (!icon)
        return;
    m_menuBarModel = std::make_unique<MenuBarViewModel>(
        MenuBarViewModel::Dependencies{.scheduler = m_services.scheduler(),
                                       .pasteStack = m_services.pasteStack(),
                                       .cloudItems = m_services.unseenCloudItems(),
                                       .dismiss =
                                           [this] {
                                               // The model is built before the controller, so
                                               // m_menuBar can still be null here.
                                               if (m_menuBar)
                                                   m_menuBar->hideWindow();
                                           },
                                       .showClipboardHistory = [this] { m_services.showHistoryPopup(); },
                                       .openSettings = [this] { m_services.openGeneralSettings(); },
                                       .quit =
                                           [this] {
                                               qCInfo(lcApp, "Quitting from the tray");
                                               m_services.quitAndTerminate();
                                           },
                                       .savingNotice = &m_services.historySavingNotice()});
    auto views = std::make_unique<MenuBarViews>();
    // Taken before ownership moves to a QObject pointer, which no longer shows the member; the
    // object keeps its heap address, so makeWindow can use this later.
    AppViews* appViews = &views->views;
    m_menuBarViews = std::move(views);
    m_menuBar = std::make_unique<MenuBarController>(MenuBarController::Dependencies{
        .icon = *icon,
        .defaults = m_services.userDefaults(),
        .model = *m_menuBarModel,
        .makeWindow = [this, appViews] { return appViews->makeMenuBarWindow(*m_menuBarModel); },
        .pointer = [] { return QCursor::pos(); },
        .screenArea =
            [](QPoint point) {
                // Null when the point lies on no screen: the primary screen stands in, and a fixed
                // area when there is none either.
                QScreen* screen = QGuiApplication::screenAt(point);
                if (!screen)
                    screen = QGuiApplication::primaryScreen();
                return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
            }});
}

} // namespace zelko
