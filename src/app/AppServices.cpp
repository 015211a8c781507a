/*
 * Builds the program's long-lived objects, connects them and takes them down. The constructor
 * makes only what the rest leans on; the others are made on first use by their accessors, with
 * `clipboardViewModel` at the centre, since it also brings up the popup and the paste helpers.
 * `startServices` and `startLaunchTasks` then set things running, and both make the account if it
 * is not there yet. `quit` saves the history once, however often it is called, and the destructor
 * goes through it too. The objects share one `Members` struct, whose field order sets the order of
 * destruction.
 */
#include "app/AppServices.h"

#include "account/ZelkoAccountCoordinator.h"
#include "account/ZelkoAccountServices.h"
#include "account/ZelkoServerEndpoints.h"
#include "app/AccessibilityCoordinator.h"
#include "app/AppCloudServices.h"
#include "app/AppLanguageController.h"
#include "app/AppViews.h"
#include "app/FeaturedUpdatePanelManager.h"
#include "app/HistorySavingNotice.h"
#include "app/PasteStackStatus.h"
#include "app/SettingsPanelManager.h"
#include "app/TextFieldPasteFilter.h"
#include "app/TraylessNotices.h"
#include "app/WelcomePanelManager.h"
#include "capture/BackgroundRunner.h"
#include "capture/ClipboardViewModel.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "history/DeviceIdProvider.h"
#include "history/HistoryStore.h"
#include "history/LocalMirrorStore.h"
#include "history/SecureItemStore.h"
#include "history/StorageRoot.h"
#include "paste/FieldSenseCoordinator.h"
#include "paste/MarkedKeyStrokes.h"
#include "paste/MultiPasteCoordinator.h"
#include "paste/PopupTriggerSuppression.h"
#include "paste/SmartPasteCoordinator.h"
#include "platform/AccessibilityProbe.h"
#include "platform/AccessibleElementTree.h"
#include "platform/AppIdentity.h"
#include "platform/Keychain.h"
#include "platform/MachineIdentity.h"
#include "platform/OwnEventLedger.h"
#include "platform/Pasteboard.h"
#include "platform/PlatformServices.h"
#include "platform/PopupWindowHost.h"
#include "platform/StatusIcon.h"
#include "platform/StoragePaths.h"
#include "platform/UrlHandoff.h"
#include "platform/UserDefaults.h"
#include "platform/WindowList.h"
#include "platform/Workspace.h"
#include "popup/HistoryPopupContent.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PopupAlertOverlay.h"
#include "popup/PopupBannerList.h"
#include "popup/QuickPopupAlertPresenter.h"
#include "updates/FeaturedUpdate.h"
#include "updates/UpdateCheckService.h"
#include "updates/UpdatePanelManager.h"
#include "updates/UpdateServices.h"
#include "updates/engine/UpdateEngine.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTextStream>

namespace zelko {

namespace {

// The launch language and the language state are the process's own: one root at a time.
bool compositionRootExists = false;

// Reading, writing and watching the shortcut all build the key here, so the watcher's comparison
// with the changed key holds.
QString shortcutKey(const QString& name) {
    return QStringLiteral("KeyboardShortcuts_") + name;
}

} // namespace

// Declared in the order of construction; destroyed in reverse, so the platform (whose scheduler
// everything posts to) outlives all the rest.
struct AppServices::Members {
    PlatformServices platform;
    Views views;
    std::unique_ptr<AppLanguageController> languageController;
    std::unique_ptr<SecureItemStore> secureItems;
    std::unique_ptr<BackgroundRunner> backgroundRunner;
    std::unique_ptr<HistoryStore> historyStore;
    // The popup; made with the history view model, which it outlives.
    std::unique_ptr<PopupAlertOverlay> popupAlerts;
    // Held by value, so it is there before the popup and can serve as the context of the popup's
    // visibility connection.
    PopupBannerList popupBanners;
    // The paste features; the popup holds the multi-paste coordinator, which outlives it.
    std::unique_ptr<PopupTriggerSuppression> suppression;
    // Shared by the multi-paste and the smart-paste coordinators, so it is declared before both
    // and outlives them.
    std::unique_ptr<MarkedKeyStrokes> strokes;
    std::unique_ptr<MultiPasteCoordinator> multiPaste;
    std::unique_ptr<HistoryPopupViewModel> popup;
    std::unique_ptr<HistoryPopupContent> popupContent;
    std::unique_ptr<ClipboardViewModel> clipboardViewModel;
    std::unique_ptr<HistorySavingNotice> savingNotice;
    std::unique_ptr<SmartPasteCoordinator> smartPaste;
    std::unique_ptr<FieldSenseCoordinator> fieldSense;
    std::unique_ptr<ZelkoAccountServices> account;
    std::unique_ptr<SettingsPanelManager> settingsPanel;
    std::unique_ptr<AppViews> appViews;
    std::unique_ptr<WelcomePanelManager> welcomePanel;
    std::unique_ptr<FeaturedUpdatePanelManager> featuredUpdatePanel;
    std::unique_ptr<AccessibilityCoordinator> accessibility;
    // Declared before `updates`, whose updater factory keeps a plain pointer to it.
    std::unique_ptr<UpdateEngine> updateEngine;
    std::unique_ptr<UpdateServices> updates;
    std::unique_ptr<PasteStackStatus> pasteStack;
    // Zelko Cloud; its views for the popup and the tray come first, the coordinator with the account.
    std::unique_ptr<AppCloudServices> cloud;
    // The notices where there is no tray; they watch the Paste Stack.
    std::unique_ptr<TraylessNotices> trayless;
    // Zero means that no start of the update checks has been scheduled.
    TimerId updateCheckStartTimer = 0;
    // Has no work of its own: it is the context object of the shortcut connections, which end when
    // it is destroyed.
    std::unique_ptr<QObject> shortcutWatch;
    std::unique_ptr<TextFieldPasteFilter> textFieldPaste;
};

AppServices::AppServices(PlatformServices platform, Views views) : m_members(std::make_unique<Members>()) {
    // Checked in debug builds. The shared locale state and the table of language effects belong to
    // the process, so a second root would overwrite those of the first.
    Q_ASSERT_X(!compositionRootExists, "AppServices", "one composition root per process");
    auto& m = *m_members;
    // Everything below reads the platform from `m`, because the parameter is empty after this
    // move.
    m.platform = std::move(platform);
    // The program's own text fields paste what the clipboard reader has read, never waiting on
    // the clipboard's owner.
    if (m.platform.pasteboard && QCoreApplication::instance()) {
        // The filter refers to the pasteboard. As the last field of `Members` it is destroyed
        // first, and Qt then drops it from the application's filters.
        m.textFieldPaste = std::make_unique<TextFieldPasteFilter>(*m.platform.pasteboard);
        QCoreApplication::instance()->installEventFilter(m.textFieldPaste.get());
    }
    m.views = std::move(views);
    m.secureItems = std::make_unique<SecureItemStore>(
        *m.platform.keychain, LocalMirrorStore(storageRootDirectory(*m.platform.storagePaths)));
    m.backgroundRunner = std::make_unique<ThreadPoolBackgroundRunner>();
    // The launch language is fixed here, before anything looks up a text.
    AppLocaleState::setUpShared(resolveLaunchLocale(m.platform.languageEnvironment));
    // Must follow `setUpShared`: the controller takes the shared locale state by default and reads
    // its effective locale while being constructed.
    m.languageController =
        std::make_unique<AppLanguageController>(*m.platform.userDefaults, m.platform.languageEnvironment);
    // Made here without its coordinator, so that the popup and the tray can take references to its
    // views long before `makeCloud`.
    m.cloud = std::make_unique<AppCloudServices>();
    compositionRootExists = true;
}

AppServices::~AppServices() {
    // Runs while the members are still alive, since saving needs the history, the store and the
    // settings.
    shutdown();
    compositionRootExists = false;
}

// The accessors that return a reference dereference the platform's pointer unchecked, so the
// platform must supply those services. `statusIcon` returns a pointer instead and gives null where
// there is no icon.
Scheduler& AppServices::scheduler() const {
    return *m_members->platform.scheduler;
}

void AppServices::returnFreedMemory() const {
    // The platform may leave this function empty, in which case the call does nothing.
    if (m_members->platform.returnFreedMemory)
        m_members->platform.returnFreedMemory();
}

StoragePaths& AppServices::storagePaths() const {
    return *m_members->platform.storagePaths;
}

UserDefaults& AppServices::userDefaults() const {
    return *m_members->platform.userDefaults;
}

AppLanguageController& AppServices::languageController() const {
    return *m_members->languageController;
}

SecureItemStore& AppServices::secureItems() const {
    return *m_members->secureItems;
}

Pasteboard& AppServices::pasteboard() const {
    return *m_members->platform.pasteboard;
}

Workspace& AppServices::workspace() const {
    return *m_members->platform.workspace;
}

PlatformServices& AppServices::platformServices() const {
    return m_members->platform;
}

GlobalShortcuts& AppServices::globalShortcuts() const {
    return *m_members->platform.globalShortcuts;
}

StatusIcon* AppServices::statusIcon() const {
    return m_members->platform.statusIcon.get();
}

HistoryStore& AppServices::historyStore() const {
    auto& m = *m_members;
    // Made on first use, although the method is const: constness ends at the pointer to `Members`.
    // Later calls return the same store.
    if (!m.historyStore)
        m.historyStore =
            std::make_unique<HistoryStore>(*m.platform.userDefaults, *m.secureItems, *m.platform.scheduler);
    return *m.historyStore;
}

HistoryLimits AppServices::historyLimits() const {
    return appHistoryLimits(userDefaults());
}

// Makes the history together with the popup and its helpers, in one go. Other accessors call it
// just for that effect, because `popup`, `multiPaste`, `pasteStack` and `savingNotice` are null
// until it has run.
ClipboardViewModel& AppServices::clipboardViewModel() {
    auto& m = *m_members;
    if (!m.clipboardViewModel) {
        auto& p = m.platform;
        // Handed over as a function, so the limits are read from the settings at each call and a
        // changed setting counts without rebuilding the view model.
        auto limits = [this] { return historyLimits(); };
        const auto root = storageRootDirectory(*p.storagePaths);
        // Stays empty when there is no storage root. With a root of "/data/zelko" it becomes
        // "/data/zelko/files".
        std::optional<QString> filesDirectory;
        if (root)
            filesDirectory = *root + QStringLiteral("/files");
        ClipboardViewModel::Dependencies dependencies{.store = historyStore(),
                                                      .limitsProvider = limits,
                                                      .pasteboard = *p.pasteboard,
                                                      .scheduler = *p.scheduler,
                                                      .defaults = *p.userDefaults,
                                                      .workspace = *p.workspace,
                                                      .storagePaths = *p.storagePaths,
                                                      .filesDirectory = filesDirectory,
                                                      .backgroundRunner = *m.backgroundRunner,
                                                      .windowList = p.windowList.get(),
                                                      .preparationRunner = m.backgroundRunner.get()};
        // The popup and the history need each other. The popup is built first without a history,
        // the history then gets the popup as `floatingPaste`, and `setClipboardViewModel` closes
        // the circle. This is the one call of `makePopup`; another would replace helpers that
        // existing coordinators refer to.
        makePopup();
        dependencies.floatingPaste = m.popup.get();
        m.clipboardViewModel = std::make_unique<ClipboardViewModel>(dependencies);
        m.popup->setClipboardViewModel(m.clipboardViewModel.get());
        // The notice refers to the history, so it is made after it and, being declared later,
        // destroyed before it.
        m.savingNotice = std::make_unique<HistorySavingNotice>(HistorySavingNotice::Dependencies{
            .store = historyStore(),
            .keychain = *p.keychain,
            .banners = m.popupBanners,
            .saveNow = [&history = *m.clipboardViewModel] { history.saveNow(); }});
    }
    return *m.clipboardViewModel;
}

HistoryPopupViewModel& AppServices::popupViewModel() {
    // Called for its effect: the popup exists once the history does.
    clipboardViewModel();
    return *m_members->popup;
}

void AppServices::makePopup() {
    auto& m = *m_members;
    auto& p = m.platform.popup;
    // Over the open popup, else in a window of their own.
    m.popupAlerts = std::make_unique<PopupAlertOverlay>(
        m.views.popupAlerts ? m.views.popupAlerts() : std::make_unique<QuickPopupAlertPresenter>());
    // One suppression object serves the popup and the multi-paste, smart-paste and Field Sense
    // coordinators, so a pause asked for by one of them is seen by the others.
    m.suppression = std::make_unique<PopupTriggerSuppression>(m.platform.scheduler->clock());
    m.strokes = std::make_unique<MarkedKeyStrokes>(*p.keyPoster, *p.keyboardLayout);
    m.multiPaste = std::make_unique<MultiPasteCoordinator>(MultiPasteCoordinator::Dependencies{
        .scheduler = *m.platform.scheduler,
        .defaults = *m.platform.userDefaults,
        .workspace = *m.platform.workspace,
        .interceptor = *p.pasteKeys,
        .layout = *p.keyboardLayout,
        .accessibility = *m.platform.accessibilityProbe,
        .suppression = *m.suppression,
        .strokes = *m.strokes,
        .requestAccessibility = [] {
            qCWarning(lcPaste, "Pasting into other applications needs an X11 session (Xorg or XWayland)");
        }});
    // Wraps the multi-paste coordinator for `pasteStack()`; it refers to it, so it is made right
    // after it.
    m.pasteStack = std::make_unique<MultiPastePasteStackStatus>(*m.multiPaste);
    HistoryPopupViewModel::Dependencies dependencies{.scheduler = *m.platform.scheduler,
                                                     .defaults = *m.platform.userDefaults,
                                                     .workspace = *m.platform.workspace,
                                                     .pasteboard = *m.platform.pasteboard,
                                                     .window = *p.window,
                                                     .screens = *p.screens,
                                                     .monitors = *p.eventMonitors,
                                                     .keyPoster = *p.keyPoster,
                                                     .keyboardLayout = *p.keyboardLayout,
                                                     .alerts = *m.popupAlerts};
    // The panel is looked up at the moment of the call because `makeAccount` may make it after the
    // popup. Without a panel the request does nothing.
    dependencies.openSettings = [this](SettingsSection section) {
        if (auto* panel = settingsPanelManager())
            panel->show(section);
    };
    // The view is built on the first showing, into the window built once.
    dependencies.buildContent = [this](HistoryPopupViewModel& popup) {
        auto& members = *m_members;
        QQuickWindow* window = members.platform.popup.window->quickWindow();
        // Both the window and the history are required, as the view state takes references to
        // them. If either is missing, no view is built. The history is normally set by the time of
        // a first showing, since `clipboardViewModel` connects it right after making the popup.
        if (window && popup.clipboardViewModel())
            members.popupContent = std::make_unique<HistoryPopupContent>(
                *window, HistoryPopupViewState::Dependencies{.popup = popup,
                                                             .history = *popup.clipboardViewModel(),
                                                             .scheduler = *members.platform.scheduler,
                                                             .defaults = *members.platform.userDefaults,
                                                             .screens = *members.platform.popup.screens,
                                                             .alerts = *members.popupAlerts,
                                                             .cloud = &members.cloud->popupState(),
                                                             .banners = &members.popupBanners});
    };
    dependencies.ownProcessId = QCoreApplication::applicationPid();
    dependencies.multiPaste = m.multiPaste.get();
    // This reference is valid before the cloud coordinator exists and stays so after `makeCloud`,
    // because it points into the views rather than the services.
    dependencies.cloud = &m.cloud->popupRefresher();
    // The callback captures the suppression object itself, not `this`, and the object outlives the
    // popup that holds the callback.
    PopupTriggerSuppression& suppression = *m.suppression;
    dependencies.suppressPopupTriggers = [&suppression](double seconds) {
        suppression.suppressPopupTriggers(seconds);
    };
    m.popup = std::make_unique<HistoryPopupViewModel>(dependencies);
    // Set afterwards because the popup needs the alerts for its own construction and cannot be
    // asked about its visibility before it exists.
    m.popupAlerts->setPopupShown([popup = m.popup.get()] { return popup->isVisible(); });
    // The permission can change while the popup is hidden, so the banner is worked out anew at
    // each showing. Hiding the popup leaves it alone.
    QObject::connect(m.popup.get(), &HistoryPopupViewModel::isVisibleChanged, &m.popupBanners, [this] {
        if (m_members->popup->isVisible())
            refreshPermissionBanner();
    });
}

AccessibilityProbe& AppServices::accessibilityProbe() {
    return *m_members->platform.accessibilityProbe;
}

AccessibleElementTree& AppServices::accessibleElements() {
    return *m_members->platform.accessibleElements;
}

PopupBannerList& AppServices::popupBanners() {
    return m_members->popupBanners;
}

HistorySavingNotice& AppServices::historySavingNotice() {
    // The notice is made together with the history, so this call guarantees that it exists.
    clipboardViewModel();
    return *m_members->savingNotice;
}

void AppServices::refreshPermissionBanner() {
    auto& m = *m_members;
    // A setting that was never stored counts as off.
    const bool fieldSenseOn =
        m.platform.userDefaults->boolValue(FieldSenseCoordinator::enabledKey).value_or(false);
    // The accessibility bus matters just while Field Sense is on. With pasting allowed and the bus
    // off, the banner stays hidden if Field Sense is off and appears if it is on. Without
    // permission to paste it appears in either case.
    const bool pasteWorks = m.platform.accessibilityProbe->isTrusted() &&
                            (!fieldSenseOn || m.platform.accessibleElements->isEnabled());
    PopupBanner banner;
    banner.id = QStringLiteral("accessibility");
    banner.symbol = QStringLiteral("hand.raised.fill");
    banner.title = QStringLiteral("Accessibility Access Required");
    banner.message = QStringLiteral("Zelko pastes into other apps in an X11 session; Field Sense also needs "
                                    "the desktop's accessibility bus.");
    banner.actionTitle = QStringLiteral("Grant");
    // Explains what is missing; the banner stays until the next check.
    banner.action = [this] {
        // The prompting check, unlike the silent one used at start, may explain to the user what
        // is missing.
        accessibilityCoordinator().isAccessibilityTrusted(AccessibilityCheck::prompting);
    };
    banner.refresh = [this] { refreshPermissionBanner(); };
    banner.refreshHelp = QStringLiteral("Refresh Accessibility permission");
    // Called in both cases: the same banner is put up or taken down according to the flag.
    m.popupBanners.setShown(!pasteWorks, std::move(banner));
}

MultiPasteCoordinator& AppServices::multiPasteCoordinator() {
    clipboardViewModel();
    return *m_members->multiPaste;
}

SmartPasteCoordinator& AppServices::smartPasteCoordinator() {
    auto& m = *m_members;
    if (!m.smartPaste) {
        // Taken first because it also makes the popup, the suppression and the key strokes that
        // are dereferenced below. Building the dependencies before it would dereference null
        // pointers on a first call.
        ClipboardViewModel& history = clipboardViewModel();
        auto& p = m.platform;
        m.smartPaste = std::make_unique<SmartPasteCoordinator>(
            SmartPasteCoordinator::Dependencies{.popup = *m.popup,
                                                .history = history,
                                                .scheduler = *p.scheduler,
                                                .defaults = *p.userDefaults,
                                                .workspace = *p.workspace,
                                                .windows = *p.windowList,
                                                .monitors = *p.popup.eventMonitors,
                                                .interceptor = *p.popup.pasteKeys,
                                                .accessibility = *p.accessibilityProbe,
                                                .suppression = *m.suppression,
                                                .strokes = *m.strokes,
                                                .screens = *p.popup.screens,
                                                .ownProcessId = QCoreApplication::applicationPid()});
    }
    return *m.smartPaste;
}

FieldSenseCoordinator& AppServices::fieldSenseCoordinator() {
    auto& m = *m_members;
    if (!m.fieldSense) {
        // As with smart paste, this must come before the dependencies are put together. Field
        // Sense gets the accessible elements in addition, but neither the paste-key interceptor
        // nor the key strokes.
        ClipboardViewModel& history = clipboardViewModel();
        auto& p = m.platform;
        m.fieldSense = std::make_unique<FieldSenseCoordinator>(
            FieldSenseCoordinator::Dependencies{.popup = *m.popup,
                                                .history = history,
                                                .scheduler = *p.scheduler,
                                                .defaults = *p.userDefaults,
                                                .workspace = *p.workspace,
                                                .windows = *p.windowList,
                                                .monitors = *p.popup.eventMonitors,
                                                .accessibility = *p.accessibilityProbe,
                                                .elements = *p.accessibleElements,
                                                .suppression = *m.suppression,
                                                .ownProcessId = QCoreApplication::applicationPid()});
    }
    return *m.fieldSense;
}

void AppServices::startTrustedPasteServices() {
    // The history and the popup are made even if the permission turns out to be missing. The line
    // after the check also uses `multiPaste` directly, which needs this call to have happened.
    clipboardViewModel();
    // Asked again here although callers may have checked already, so the method has no effect
    // without the permission, whoever calls it.
    if (!m_members->platform.accessibilityProbe->isTrusted())
        return;
    smartPasteCoordinator().refresh();
    m_members->multiPaste->installPasteStackEventTap();
    fieldSenseCoordinator().start();
}

// Null until `makeAccount` has run, and it stays null on a platform without account services.
ZelkoAccountServices* AppServices::accountServices() const {
    return m_members->account.get();
}

SettingsPanelManager* AppServices::settingsPanelManager() const {
    return m_members->settingsPanel.get();
}

ZelkoCloudCoordinator* AppServices::cloudCoordinator() const {
    // Two cases give null: no cloud object at all, and one whose `make` has not run yet.
    return m_members->cloud ? m_members->cloud->coordinator() : nullptr;
}

std::unique_ptr<LaunchPanelWindow> AppServices::makeWelcomePanel(WelcomePanelManager& manager) {
    auto& m = *m_members;
    // A view factory supplied from outside takes precedence. `appViews` is made just when a
    // built-in view is first wanted, and is then shared by the panels and the accessibility
    // explanation, whichever comes first.
    if (m.views.welcomePanel)
        return m.views.welcomePanel(manager);
    if (!m.appViews)
        m.appViews = std::make_unique<AppViews>();
    return m.appViews->makeWelcomePanel(manager);
}

std::unique_ptr<LaunchPanelWindow> AppServices::makeFeaturedUpdatePanel(FeaturedUpdatePanelManager& manager) {
    auto& m = *m_members;
    if (m.views.featuredUpdatePanel)
        return m.views.featuredUpdatePanel(manager);
    if (!m.appViews)
        m.appViews = std::make_unique<AppViews>();
    return m.appViews->makeFeaturedUpdatePanel(manager);
}

WelcomePanelManager& AppServices::welcomePanelManager() {
    auto& m = *m_members;
    if (!m.welcomePanel)
        m.welcomePanel = std::make_unique<WelcomePanelManager>(WelcomePanelManager::Dependencies{
            .scheduler = scheduler(),
            .makePanel = [this](WelcomePanelManager& manager) { return makeWelcomePanel(manager); },
            .hasMainScreen = m.platform.hasMainScreen,
            .shortcutCaps =
                [this] {
                    // Read when the panel asks, so it shows the shortcut as stored at that time.
                    // No shortcut, or one that cannot be read, gives an empty list of key caps.
                    const auto combination = toggleClipboardShortcut();
                    return combination ? combination->capLabels() : QStringList();
                }});
    return *m.welcomePanel;
}

FeaturedUpdatePanelManager& AppServices::featuredUpdatePanelManager() {
    auto& m = *m_members;
    if (!m.featuredUpdatePanel)
        m.featuredUpdatePanel =
            std::make_unique<FeaturedUpdatePanelManager>(FeaturedUpdatePanelManager::Dependencies{
                .scheduler = scheduler(),
                .defaults = userDefaults(),
                .makePanel =
                    [this](FeaturedUpdatePanelManager& manager) { return makeFeaturedUpdatePanel(manager); },
                .hasMainScreen = m.platform.hasMainScreen});
    return *m.featuredUpdatePanel;
}

AccessibilityCoordinator& AppServices::accessibilityCoordinator() {
    auto& m = *m_members;
    if (!m.accessibility) {
        // A copy of the supplied function, so moving it into the dependencies below leaves `views`
        // intact.
        auto prompt = m.views.accessibilityExplanation;
        if (!prompt)
            prompt = [this] {
                auto& views = *m_members;
                if (!views.appViews)
                    views.appViews = std::make_unique<AppViews>();
                views.appViews->showAccessibilityExplanation();
            };
        // Making this coordinator also makes the welcome panel manager, which it refers to and
        // which is declared earlier and so outlives it. The popup is merely looked at:
        // `isPopupShown` answers false when there is none rather than creating it.
        m.accessibility = std::make_unique<AccessibilityCoordinator>(AccessibilityCoordinator::Dependencies{
            .scheduler = scheduler(),
            .welcomePanelManager = welcomePanelManager(),
            .isTrusted = m.platform.isAccessibilityTrusted,
            .prompt = std::move(prompt),
            .registerShortcut = [this] { registerToggleClipboardShortcutIfNeeded(); },
            .startTrustedFeatures = [this] { startTrustedFeatures(); },
            .isPopupShown = [this] { return m_members->popup && m_members->popup->isVisible(); }});
    }
    return *m.accessibility;
}

std::unique_ptr<LaunchPanelWindow> AppServices::makeUpdatePanel(UpdatePanelManager& manager) {
    auto& m = *m_members;
    if (m.views.updatePanel)
        return m.views.updatePanel(manager);
    if (!m.appViews)
        m.appViews = std::make_unique<AppViews>();
    // The built-in view gets the manager's model, whereas a supplied factory gets the manager
    // itself.
    return m.appViews->makeUpdatePanel(manager.model());
}

UpdateServices& AppServices::updateServices() {
    auto& m = *m_members;
    if (!m.updates) {
        // The engine comes first because the updater factory below captures its pointer. Its quit
        // callback goes through `quit`, so the history is saved before the program ends for an
        // update.
        m.updateEngine = std::make_unique<UpdateEngine>(UpdateEngineConfiguration::builtIn(
            storagePaths().temporaryDirectory(), [this] { quit([] { QCoreApplication::quit(); }); }));
        // Null on a platform without account services. The network and wake monitors are then
        // passed as null, and the update services are made all the same.
        auto* account = m.platform.account.get();
        m.updates = std::make_unique<UpdateServices>(UpdateServices::Dependencies{
            .scheduler = scheduler(),
            .defaults = userDefaults(),
            .makePanel = [this](UpdatePanelManager& manager) { return makeUpdatePanel(manager); },
            .hasMainScreen = m.platform.hasMainScreen,
            .makeUpdater =
                [engine = m.updateEngine.get()](UpdateUserDriver& driver, UpdaterDelegate& delegate) {
                    return engine->makeUpdater(driver, delegate);
                },
            .currentVersion = AppIdentity::current().version,
            .network = account ? account->networkMonitor.get() : nullptr,
            .wake = account ? account->wakeMonitor.get() : nullptr,
            .clock = m.platform.clockMonitor.get(),
            .activateApplication = [] {},
            .installation = [] { return UpdateInstallation::running(); }});
    }
    return *m.updates;
}

UpdateCheckService& AppServices::updateCheckService() {
    return updateServices().checkService();
}

PasteStackStatus& AppServices::pasteStack() {
    // The status object is made in `makePopup`, so it needs the history first.
    clipboardViewModel();
    return *m_members->pasteStack;
}

UnseenCloudItems& AppServices::unseenCloudItems() {
    return m_members->cloud->unseenItems();
}

// --- Global shortcut ---------------------------------------------------------------------------

KeyCombination AppServices::defaultToggleClipboardShortcut() {
    return KeyCombination{KeyCombination::Super | KeyCombination::Shift, QStringLiteral("V")};
}

// Gives nothing in two cases: no shortcut is stored, or the stored text cannot be read.
// Registration tells them apart by asking whether the key exists.
std::optional<KeyCombination> AppServices::toggleClipboardShortcut() const {
    const auto stored = userDefaults().stringValue(shortcutKey(toggleClipboardShortcutName));
    return stored ? KeyCombination::fromText(*stored) : std::nullopt;
}

GlobalShortcuts::Status AppServices::toggleClipboardShortcutStatus() const {
    return globalShortcuts().status(toggleClipboardShortcutName);
}

void AppServices::registerToggleClipboardShortcutIfNeeded() {
    if (m_didRegisterToggleClipboardShortcut)
        return;
    // Set before the work, so the connections below are made once in the life of this object. It
    // also tells `suspend` and `resume` that there is a grab to release or restore.
    m_didRegisterToggleClipboardShortcut = true;
    UserDefaults& defaults = userDefaults();
    const QString key = shortcutKey(toggleClipboardShortcutName);
    // A combination the user recorded stays as it is, also one this version cannot read.
    if (!defaults.contains(key))
        defaults.setString(key, defaultToggleClipboardShortcut().toText());
    else if (!toggleClipboardShortcut())
        qCWarning(lcApp, "The stored shortcut to open the history cannot be read; it is not grabbed");

    // By now the default is stored. The watcher on the settings is connected afterwards, so
    // storing the default does not cause a grab of its own; the call at the end does that once.
    GlobalShortcuts& shortcuts = globalShortcuts();
    auto& m = *m_members;
    // Context for both connections below, so they can be ended together without touching the
    // shortcut or settings objects.
    m.shortcutWatch = std::make_unique<QObject>();
    QObject::connect(&shortcuts, &GlobalShortcuts::released, m.shortcutWatch.get(),
                     [this](const QString& name) {
                         if (name == toggleClipboardShortcutName)
                             handleToggleClipboardHotKey();
                     });
    // A combination recorded later in the settings is grabbed at once, for the same handler.
    QObject::connect(
        &defaults, &UserDefaults::changed, m.shortcutWatch.get(), [this, key](const QString& changed) {
            // The signal reports changes to other settings too, so those are filtered out here.
            if (changed != key)
                return;
            globalShortcuts().setShortcut(toggleClipboardShortcutName, toggleClipboardShortcut());
            // Tested rather than fetched through its accessor, which would make the panel manager
            // just to tell it about a shortcut.
            if (m_members->welcomePanel)
                m_members->welcomePanel->shortcutDidChange();
        });
    // Passes nothing when the stored text cannot be read, so no combination is grabbed in that
    // case.
    shortcuts.setShortcut(toggleClipboardShortcutName, toggleClipboardShortcut());
}

// Writes the setting alone. The grab itself follows from the settings watcher that registration
// connects, so before registration this has no effect on the keyboard.
void AppServices::setToggleClipboardShortcut(const std::optional<KeyCombination>& combination) {
    const QString key = shortcutKey(toggleClipboardShortcutName);
    if (combination)
        userDefaults().setString(key, combination->toText());
    else
        userDefaults().remove(key);
}

// Gives up the grab but leaves the stored combination alone, so `resumeToggleClipboardShortcut`
// can restore it. Before registration there is no grab and nothing happens.
void AppServices::suspendToggleClipboardShortcut() {
    if (m_didRegisterToggleClipboardShortcut)
        globalShortcuts().setShortcut(toggleClipboardShortcutName, std::nullopt);
}

void AppServices::resumeToggleClipboardShortcut() {
    // Reads the setting again instead of remembering the old value, so a combination recorded in
    // the meantime is the one grabbed.
    if (m_didRegisterToggleClipboardShortcut)
        globalShortcuts().setShortcut(toggleClipboardShortcutName, toggleClipboardShortcut());
}

void AppServices::handleToggleClipboardHotKey() {
    // Posted so that the popup opens or closes after the shortcut signal has been handled, not
    // inside it.
    scheduler().post([this] { toggleHistoryPopup(); });
}

void AppServices::toggleHistoryPopup() {
    popupViewModel().toggle();
}

void AppServices::showHistoryPopup() {
    // Unlike the shortcut it never hides the popup: a visible one is shown again.
    popupViewModel().show(HistoryPopupPresentationMode::standard, clipboardViewModel());
}

// --- Launch tasks and services -----------------------------------------------------------------

void AppServices::makeAccount() {
    auto& m = *m_members;
    auto& p = m.platform;
    // Does nothing without platform account services or when the account is already made, so both
    // start methods may call it in either order. Without an account there is no settings panel,
    // and the methods that open settings then do nothing.
    if (!p.account || m.account)
        return;
    auto& a = *p.account;
    const SecureItemStore& secureItems = *m.secureItems;
    const MachineIdentity& machine = *a.machine;
    // The device id is passed as a function and worked out when asked for. The references it
    // captures belong to `Members` fields declared before `account`, so they outlive it.
    m.account = std::make_unique<ZelkoAccountServices>(
        *a.http, *p.userDefaults, *p.scheduler, secureItems,
        [&secureItems, &machine] { return DeviceIdProvider(secureItems, machine).deviceId(); },
        *a.webAuthentication, a.wakeMonitor.get());
    // A second launch with the sign-in callback finds this process on the session bus.
    if (a.claimUrlHandoff && !a.claimUrlHandoff())
        qCWarning(lcApp, "Another Zelko owns the session-bus name; sign-in callbacks go there");
    ZelkoAccountCoordinator& account = m.account->coordinator();
    // Here the device id is worked out at once, as the panel takes the value and not a function.
    SettingsPanelManager::Dependencies settings{.account = account,
                                                .defaults = *p.userDefaults,
                                                .scheduler = *p.scheduler,
                                                .deviceId =
                                                    DeviceIdProvider(secureItems, machine).deviceId()};
    // The panes must be added before the next line moves `settings` away.
    addSettingsPanes(settings.panes);
    m.settingsPanel = std::make_unique<SettingsPanelManager>(std::move(settings));
    // Starting Zelko again while it runs opens the settings, on the next turn: the second start
    // waits for the answer, not for the window.
    QObject::connect(
        a.urlHandoff.get(), &UrlHandoff::reopenRequested, m.settingsPanel.get(),
        [this] { openGeneralSettings(); }, Qt::QueuedConnection);
    // The effect refers to the account coordinator from a table that outlives this object, which
    // is why `shutdown` clears it. `startLater` leaves the sending to the scheduler, so the other
    // language steps do not wait for it.
    setAppLanguageChangeEffect(AppLanguageChangeEffect::PushSubscription, [this, &account] {
        startLater(scheduler(), [&account] { return account.registerPushSubscription(); });
    });
}

void AppServices::makeCloud() {
    auto& m = *m_members;
    auto& p = m.platform;
    // The order of the tests matters: `p.account` is dereferenced just after `m.account` is known
    // to exist, and that one is made solely when the platform has account services. The last test
    // keeps a second call from building the dependencies again.
    if (!m.account || !p.account->cloudDatabase || m.cloud->coordinator())
        return;
    auto& a = *p.account;
    // Asking for the view model makes the history if need be. The references passed here belong to
    // fields declared before `cloud`, so the cloud services are gone before what they refer to.
    m.cloud->make(AppCloudServices::Dependencies{.viewModel = clipboardViewModel(),
                                                 .account = m.account->coordinator(),
                                                 .http = *a.http,
                                                 .serverBaseURL = serverBaseURL(),
                                                 .defaults = *p.userDefaults,
                                                 .scheduler = *p.scheduler,
                                                 .workspace = *p.workspace,
                                                 .secureItems = *m.secureItems,
                                                 .storagePaths = *p.storagePaths,
                                                 .database = *a.cloudDatabase,
                                                 .notificationCenter = *a.notificationCenter,
                                                 .owner = *a.ownerAuthentication,
                                                 .wakeMonitor = a.wakeMonitor.get(),
                                                 .networkMonitor = a.networkMonitor.get(),
                                                 .showHistoryPopup = [this] { showHistoryPopup(); },
                                                 .bringSettingsToFrontIfVisible =
                                                     [this] {
                                                         // Looked up at each call and checked for null; a
                                                         // panel that is not visible is not opened by this.
                                                         if (SettingsPanelManager* settings =
                                                                 settingsPanelManager())
                                                             settings->bringToFrontIfVisible();
                                                     }});
}

void AppServices::startLaunchTasks() {
    auto& m = *m_members;
    makeAccount();
    if (m.account) {
        ZelkoAccountCoordinator& account = m.account->coordinator();
        // `whenDue` leaves it to the coordinator whether a refresh is needed at this launch.
        startLater(scheduler(), [&account] { return account.refreshAccount(AccountRefresh::whenDue); });
    }
    // A second call replaces the waiting start instead of adding another, so the delay counts from
    // the latest call.
    if (m.updateCheckStartTimer)
        scheduler().cancel(m.updateCheckStartTimer);
    // The update services are first made when the timer fires, unless something asked for them
    // earlier, which keeps that work out of the launch.
    m.updateCheckStartTimer =
        scheduler().schedule(updateCheckStartDelay, [this] { updateCheckService().start(); });
}

void AppServices::startTrustedFeatures() {
    startTrustedPasteServices();
}

void AppServices::startServices() {
    if (m_started)
        return;
    // Set before the work begins, so a call that comes back here during the start returns at once.
    m_started = true;
    AccessibilityCoordinator& accessibility = accessibilityCoordinator();
    // The silent check asks without prompting, so starting the program does not by itself bring up
    // the explanation.
    if (accessibility.isAccessibilityTrusted(AccessibilityCheck::silent))
        accessibility.startTrustedServices();

    // The effect below keeps a reference to this object, and `shutdown` clears the effect before
    // the history is destroyed.
    ClipboardViewModel& history = clipboardViewModel();
    historySavingNotice().start();
    setAppLanguageChangeEffect(AppLanguageChangeEffect::HistoryPreviews,
                               [&history] { history.applyLanguageChange(); });
    // Runs without regard to the permission. What depends on it is started through
    // `startTrustedPasteServices`.
    smartPasteCoordinator().start();
    fieldSenseCoordinator().observeSettings();
    // The account must come before the cloud: `makeCloud` returns without doing anything if there
    // is none.
    makeAccount();
    makeCloud();
    installAppLanguageObserver();
}

bool AppServices::isFeaturedUpdateDue(const FeaturedUpdate& update, const QString& runningVersion,
                                      const std::optional<QString>& lastSeenId) {
    // Both conditions must hold. With a minimum of 2.0, version 2.1 is due if no id was stored,
    // because an empty optional differs from any id. It is also due if another update's id was
    // stored, but not if the stored id is this one's.
    return isAppVersionAtLeast(runningVersion, update.minVersion) && lastSeenId != update.id;
}

void AppServices::presentFeaturedUpdateIfNeeded(double delay) {
    // The check is made when the delay has passed, not now, so an update marked as seen in the
    // meantime is not shown again.
    scheduler().schedule(delay, [this] {
        const FeaturedUpdate update = FeaturedUpdate::current();
        if (!isFeaturedUpdateDue(update, AppIdentity::current().version,
                                 userDefaults().stringValue(lastSeenFeaturedUpdateKey)))
            return;
        featuredUpdatePanelManager().show(
            update, [this] { openCloudSettings(); }, [] {});
    });
}

void AppServices::startTraylessNotices() {
    auto& m = *m_members;
    // Made once, and solely where the platform offers notifications, since the notices have no
    // other way out.
    if (m.trayless || !m.platform.notifications)
        return;
    // The status icon may be null here. `pasteStack()` makes the history and the popup if they are
    // not there yet.
    m.trayless = std::make_unique<TraylessNotices>(
        TraylessNotices::Dependencies{.statusIcon = m.platform.statusIcon.get(),
                                      .notifications = *m.platform.notifications,
                                      .pasteStack = pasteStack(),
                                      .shortcutLabels = [this] {
                                          const auto combination = toggleClipboardShortcut();
                                          return combination ? combination->capLabels() : QStringList();
                                      }});
    m.trayless->start();
}

void AppServices::openCloudSettings() {
    // The panel exists once the account does; before that the request is dropped.
    if (SettingsPanelManager* settings = settingsPanelManager())
        settings->show(SettingsSection::ZelkoCloud);
}

void AppServices::openGeneralSettings() {
    if (SettingsPanelManager* settings = settingsPanelManager())
        settings->show(SettingsSection::General);
}

// --- Quitting ----------------------------------------------------------------------------------

void AppServices::quit(const std::function<void()>& terminate) {
    auto& m = *m_members;
    // On a repeated call the saving is skipped, but `terminate` is still honoured. After
    // `quitAndTerminate` the destructor comes through here with an empty function and so does
    // nothing more.
    if (m_didSaveForQuit) {
        if (terminate)
            terminate();
        return;
    }
    // Set before saving, so a call that arrives during the save does not start a second one.
    m_didSaveForQuit = true;
    // The paste key is released before anything else goes.
    m.smartPaste.reset();
    if (m.multiPaste)
        m.multiPaste->cancelPasteStack();
    // If the history was never made there is nothing to save, and quitting must not create it.
    if (m.clipboardViewModel) {
        // The pending save is dropped because the full save below replaces it. The limits are
        // enforced in between, so entries beyond them are not written. The store exists here, as
        // the view model was built on it.
        m.clipboardViewModel->cancelPendingSave();
        m.clipboardViewModel->enforceHistoryLimits();
        m.historyStore->save(m.clipboardViewModel->entries());
    }
    // The write runs on the store's own queue: it must be on disk before the process ends.
    if (m.historyStore) {
        // Waits even if no view model was made, because the store can be in use without one.
        m.historyStore->waitForPendingWrites();
        // Said where whoever started the program looks, not only in the log.
        if (m.historyStore->isWaitingForKey())
            QTextStream(stderr) << "zelko: the history key cannot be read (is the keyring locked?): the "
                                   "copies of this session are not saved\n";
    }
    // The settings are flushed after the history and before `terminate`, which may end the
    // process.
    m.platform.userDefaults->synchronize();
    if (terminate)
        terminate();
}

void AppServices::quitAndTerminate() {
    // A function supplied with the views replaces the normal end of the application.
    const auto terminate = m_members->views.terminate;
    quit(terminate ? terminate : [] { QCoreApplication::quit(); });
}

void AppServices::shutdown() {
    // These two effects refer to the history and the account, while the table they sit in belongs
    // to the process. They are cleared before the members go, so a later language change cannot
    // reach destroyed objects. The effect for the notification categories is cleared by
    // `AppCloudServices` itself.
    setAppLanguageChangeEffect(AppLanguageChangeEffect::HistoryPreviews, {});
    setAppLanguageChangeEffect(AppLanguageChangeEffect::PushSubscription, {});
    // Saves without ending the application: `nullptr` makes an empty function, which `quit` tests
    // before calling.
    quit(nullptr);
}

} // namespace zelko
