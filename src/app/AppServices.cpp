#include "app/AppServices.h"

#include "account/ZelkoAccountCoordinator.h"
#include "account/ZelkoAccountServices.h"
#include "app/AppLanguageController.h"
#include "app/SettingsPanelManager.h"
#include "capture/BackgroundRunner.h"
#include "capture/ClipboardViewModel.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "history/DeviceIdProvider.h"
#include "history/HistoryStore.h"
#include "history/LocalMirrorStore.h"
#include "history/RetentionSettings.h"
#include "history/SecureItemStore.h"
#include "history/StorageRoot.h"
#include "paste/MarkedKeyStrokes.h"
#include "paste/MultiPasteCoordinator.h"
#include "paste/PopupTriggerSuppression.h"
#include "paste/SmartPasteCoordinator.h"
#include "platform/OwnEventLedger.h"
#include "platform/UrlHandoff.h"
#include "platform/linux/JsonFileUserDefaults.h"
#include "platform/linux/MachineIdFile.h"
#include "platform/linux/NetworkHttpClient.h"
#include "platform/linux/QtClipboardPasteboard.h"
#include "platform/linux/SystemKeychain.h"
#include "platform/linux/X11AccessibilityProbe.h"
#include "platform/linux/X11EventMonitors.h"
#include "platform/linux/X11KeyboardLayout.h"
#include "platform/linux/X11PasteKeyInterceptor.h"
#include "platform/linux/X11PopupWindowHost.h"
#include "platform/linux/X11ScreenList.h"
#include "platform/linux/X11SyntheticKeyPoster.h"
#include "platform/linux/X11WindowList.h"
#include "platform/linux/X11Workspace.h"
#include "platform/linux/XdgStoragePaths.h"
#include "platform/memory/MemoryAccessibilityProbe.h"
#include "platform/memory/MemoryEventMonitors.h"
#include "platform/memory/MemoryKeychain.h"
#include "platform/memory/MemoryPasteKeyInterceptor.h"
#include "platform/memory/MemoryPasteboard.h"
#include "platform/memory/MemoryPopupWindowHost.h"
#include "platform/memory/MemoryScreenList.h"
#include "platform/memory/MemorySyntheticKeyPoster.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/MemoryWindowList.h"
#include "platform/memory/MemoryWorkspace.h"
#include "platform/memory/TableKeyboardLayout.h"
#include "platform/memory/TemporaryStoragePaths.h"
#include "popup/HistoryPopupContent.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/QuickPopupAlertPresenter.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace zelko {

namespace {

AppServices* sharedServices = nullptr;

// Memory alerts are only logged.
class LoggedPopupAlerts final : public PopupAlertPresenter {
public:
    void showWarning(const QString& title, const QString&) override {
        qCInfo(lcPopup, "Alert: %s", qPrintable(title));
    }
};

// Tests run in English with a fixed region, whatever the machine's language.
AppLanguageEnvironment memoryLanguageEnvironment() {
    AppLanguageEnvironment environment;
    environment.currentLocale = AppLocale{QStringLiteral("en"), QString(), QStringLiteral("US")};
    environment.preferredLanguages = {QStringLiteral("en-US")};
    environment.launchLocalization = QStringLiteral("en");
    return environment;
}

} // namespace

// Declared in the order of construction; destroyed in reverse, so the scheduler outlives the
// settings store that posts to it.
struct AppServices::Members {
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<StoragePaths> storagePaths;
    std::unique_ptr<UserDefaults> userDefaults;
    std::unique_ptr<AppLanguageController> languageController;
    std::unique_ptr<Keychain> keychain;
    std::unique_ptr<SecureItemStore> secureItems;
    std::unique_ptr<Pasteboard> pasteboard;
    std::unique_ptr<WindowList> windowList;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<BackgroundRunner> backgroundRunner;
    std::unique_ptr<HistoryStore> historyStore;
    // The popup and what it stands on; made with the history view model, which it outlives.
    std::unique_ptr<ScreenList> screens;
    std::unique_ptr<PopupWindowHost> popupWindow;
    std::unique_ptr<KeyboardLayout> keyboardLayout;
    std::unique_ptr<OwnEventLedger> ownEvents;
    std::unique_ptr<EventMonitors> eventMonitors;
    std::unique_ptr<SyntheticKeyPoster> keyPoster;
    std::unique_ptr<PopupAlertPresenter> popupAlerts;
    // The paste features; the popup holds the multi-paste coordinator, which outlives it.
    std::unique_ptr<AccessibilityProbe> accessibility;
    std::unique_ptr<PopupTriggerSuppression> suppression;
    std::unique_ptr<MarkedKeyStrokes> strokes;
    std::unique_ptr<PasteKeyInterceptor> pasteKeys;
    std::unique_ptr<MultiPasteCoordinator> multiPaste;
    std::unique_ptr<HistoryPopupViewModel> popup;
    std::unique_ptr<HistoryPopupContent> popupContent;
    std::unique_ptr<ClipboardViewModel> clipboardViewModel;
    std::unique_ptr<SmartPasteCoordinator> smartPaste;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<MachineIdentity> machine;
    std::unique_ptr<ZelkoAccountServices> account;
    std::unique_ptr<SettingsPanelManager> settingsPanel;
};

AppServices::AppServices(Platform platform) : m_platform(platform), m_members(std::make_unique<Members>()) {
    Q_ASSERT_X(!sharedServices, "AppServices", "one composition root per process");
    auto& m = *m_members;
    AppLanguageEnvironment languageEnvironment;
    if (platform == Platform::Linux) {
        m.scheduler = std::make_unique<QtScheduler>();
        m.storagePaths = std::make_unique<XdgStoragePaths>();
        m.userDefaults = std::make_unique<JsonFileUserDefaults>(
            m.storagePaths->configDirectory() + QLatin1Char('/') + JsonFileUserDefaults::fileName(),
            *m.scheduler);
        languageEnvironment =
            AppLanguageEnvironment::system(m.userDefaults->stringArrayValue(appleLanguagesKey()));
        m.keychain = makeSystemKeychain(m.storagePaths->applicationSupportDirectory());
        m.pasteboard = std::make_unique<QtClipboardPasteboard>();
        m.windowList = std::make_unique<X11WindowList>();
        m.workspace = std::make_unique<X11Workspace>(*m.windowList);
    } else {
        m.scheduler = std::make_unique<ManualScheduler>();
        m.storagePaths = std::make_unique<TemporaryStoragePaths>();
        m.userDefaults = std::make_unique<MemoryUserDefaults>();
        languageEnvironment = memoryLanguageEnvironment();
        m.keychain = std::make_unique<MemoryKeychain>();
        m.pasteboard = std::make_unique<MemoryPasteboard>();
        m.windowList = std::make_unique<MemoryWindowList>();
        m.workspace = std::make_unique<MemoryWorkspace>();
    }
    m.secureItems = std::make_unique<SecureItemStore>(
        *m.keychain, LocalMirrorStore(storageRootDirectory(*m.storagePaths)));
    m.backgroundRunner = std::make_unique<ThreadPoolBackgroundRunner>();
    // The launch language is fixed here, before anything looks up a text.
    AppLocaleState::setUpShared(resolveLaunchLocale(languageEnvironment));
    m.languageController = std::make_unique<AppLanguageController>(*m.userDefaults, languageEnvironment);
    AppLanguageController::setShared(m.languageController.get());
    sharedServices = this;
}

AppServices::~AppServices() {
    shutdown();
    if (sharedServices == this)
        sharedServices = nullptr;
}

AppServices& AppServices::shared() {
    Q_ASSERT_X(sharedServices, "AppServices::shared", "the composition root does not exist");
    return *sharedServices;
}

bool AppServices::hasShared() {
    return sharedServices != nullptr;
}

Scheduler& AppServices::scheduler() const {
    return *m_members->scheduler;
}

StoragePaths& AppServices::storagePaths() const {
    return *m_members->storagePaths;
}

UserDefaults& AppServices::userDefaults() const {
    return *m_members->userDefaults;
}

AppLanguageController& AppServices::languageController() const {
    return *m_members->languageController;
}

SecureItemStore& AppServices::secureItems() const {
    return *m_members->secureItems;
}

Pasteboard& AppServices::pasteboard() const {
    return *m_members->pasteboard;
}

Workspace& AppServices::workspace() const {
    return *m_members->workspace;
}

HistoryStore& AppServices::historyStore() const {
    auto& m = *m_members;
    if (!m.historyStore)
        m.historyStore = std::make_unique<HistoryStore>(*m.userDefaults, *m.secureItems, *m.scheduler);
    return *m.historyStore;
}

ClipboardViewModel& AppServices::clipboardViewModel() {
    auto& m = *m_members;
    if (!m.clipboardViewModel) {
        UserDefaults& defaults = *m.userDefaults;
        // Built anew on every use, so a changed retention setting applies at the next prune.
        auto limits = [&defaults] {
            HistoryLimits result;
            result.maxItems = flushDataMaxItemsLimit(defaults);
            result.maxAge = flushDataMaxAgeLimit(defaults);
            result.maxFiles = 100;
            return result;
        };
        const auto root = storageRootDirectory(*m.storagePaths);
        std::optional<QString> filesDirectory;
        if (root)
            filesDirectory = *root + QStringLiteral("/files");
        ClipboardViewModel::Dependencies dependencies{historyStore(),  limits,         *m.pasteboard,
                                                      *m.scheduler,    defaults,       *m.workspace,
                                                      *m.storagePaths, filesDirectory, *m.backgroundRunner};
        dependencies.windowList = m.windowList.get();
        makePopup();
        dependencies.floatingPaste = m.popup.get();
        m.clipboardViewModel = std::make_unique<ClipboardViewModel>(dependencies);
        m.popup->setClipboardViewModel(m.clipboardViewModel.get());
    }
    return *m.clipboardViewModel;
}

HistoryPopupViewModel& AppServices::popupViewModel() {
    clipboardViewModel();
    return *m_members->popup;
}

void AppServices::makePopup() {
    auto& m = *m_members;
    if (m_platform == Platform::Linux) {
        m.screens = std::make_unique<X11ScreenList>();
        m.popupWindow = std::make_unique<X11PopupWindowHost>();
        auto layout = std::make_unique<X11KeyboardLayout>();
        m.ownEvents = std::make_unique<OwnEventLedger>(m.scheduler->clock());
        m.eventMonitors = std::make_unique<X11EventMonitors>(*layout, *m.ownEvents);
        m.keyboardLayout = std::move(layout);
        m.keyPoster = std::make_unique<X11SyntheticKeyPoster>(*m.ownEvents);
        m.popupAlerts = std::make_unique<QuickPopupAlertPresenter>();
        m.accessibility = std::make_unique<X11AccessibilityProbe>();
        OwnEventLedger& ledger = *m.ownEvents;
        m.pasteKeys = std::make_unique<X11PasteKeyInterceptor>(
            [&ledger, reader = ledger.addReader()](quint32 keyCode, Qt::KeyboardModifiers modifiers) {
                return ledger.takeIfOwn(reader, keyCode, modifiers, true);
            });
    } else {
        m.screens = std::make_unique<MemoryScreenList>();
        m.popupWindow = std::make_unique<MemoryPopupWindowHost>();
        m.keyboardLayout = std::make_unique<TableKeyboardLayout>(TableKeyboardLayout::usQwerty());
        m.ownEvents = std::make_unique<OwnEventLedger>(m.scheduler->clock());
        m.eventMonitors = std::make_unique<MemoryEventMonitors>();
        m.keyPoster = std::make_unique<MemorySyntheticKeyPoster>(m.ownEvents.get());
        m.popupAlerts = std::make_unique<LoggedPopupAlerts>();
        m.accessibility = std::make_unique<MemoryAccessibilityProbe>();
        m.pasteKeys = std::make_unique<MemoryPasteKeyInterceptor>();
    }
    m.suppression = std::make_unique<PopupTriggerSuppression>(m.scheduler->clock());
    m.strokes = std::make_unique<MarkedKeyStrokes>(*m.keyPoster, *m.keyboardLayout);
    m.multiPaste = std::make_unique<MultiPasteCoordinator>(MultiPasteCoordinator::Dependencies{
        *m.scheduler, *m.userDefaults, *m.workspace, *m.pasteKeys, *m.keyboardLayout, *m.accessibility,
        *m.suppression, *m.strokes, [] {
            qCWarning(lcPaste, "Pasting into other applications needs an X11 session (Xorg or XWayland)");
        }});
    HistoryPopupViewModel::Dependencies dependencies{
        *m.scheduler, *m.userDefaults,  *m.workspace, *m.pasteboard,     *m.popupWindow,
        *m.screens,   *m.eventMonitors, *m.keyPoster, *m.keyboardLayout, *m.popupAlerts};
    dependencies.openSettings = [this](SettingsSection section) {
        if (auto* panel = settingsPanelManager())
            panel->show(section);
    };
    // The view is built on the first showing, into the window built once.
    dependencies.buildContent = [this](HistoryPopupViewModel& popup) {
        auto& members = *m_members;
        QQuickWindow* window = members.popupWindow->quickWindow();
        if (window && popup.clipboardViewModel())
            members.popupContent = std::make_unique<HistoryPopupContent>(
                *window, HistoryPopupViewState::Dependencies{popup, *popup.clipboardViewModel(),
                                                             *members.scheduler, *members.userDefaults,
                                                             *members.screens, *members.popupAlerts});
    };
    dependencies.ownProcessId = QCoreApplication::applicationPid();
    dependencies.multiPaste = m.multiPaste.get();
    PopupTriggerSuppression& suppression = *m.suppression;
    dependencies.suppressPopupTriggers = [&suppression](double seconds) {
        suppression.suppressPopupTriggers(seconds);
    };
    m.popup = std::make_unique<HistoryPopupViewModel>(dependencies);
}

AccessibilityProbe& AppServices::accessibilityProbe() {
    clipboardViewModel();
    return *m_members->accessibility;
}

MultiPasteCoordinator& AppServices::multiPasteCoordinator() {
    clipboardViewModel();
    return *m_members->multiPaste;
}

SmartPasteCoordinator& AppServices::smartPasteCoordinator() {
    auto& m = *m_members;
    if (!m.smartPaste) {
        ClipboardViewModel& history = clipboardViewModel();
        m.smartPaste = std::make_unique<SmartPasteCoordinator>(SmartPasteCoordinator::Dependencies{
            *m.popup, history, *m.scheduler, *m.userDefaults, *m.workspace, *m.windowList, *m.eventMonitors,
            *m.pasteKeys, *m.accessibility, *m.suppression, *m.strokes, *m.screens,
            QCoreApplication::applicationPid()});
    }
    return *m.smartPaste;
}

void AppServices::startTrustedPasteServices() {
    clipboardViewModel();
    if (!m_members->accessibility->isTrusted())
        return;
    smartPasteCoordinator().refresh();
    m_members->multiPaste->installPasteStackEventTap();
}

ZelkoAccountServices* AppServices::accountServices() const {
    return m_members->account.get();
}

SettingsPanelManager* AppServices::settingsPanelManager() const {
    return m_members->settingsPanel.get();
}

void AppServices::startServices() {
    if (m_started)
        return;
    m_started = true;
    auto& m = *m_members;
    ClipboardViewModel& history = clipboardViewModel();
    setAppLanguageChangeEffect(AppLanguageChangeEffect::HistoryPreviews,
                               [&history] { history.applyLanguageChange(); });
    startTrustedPasteServices();
    smartPasteCoordinator().start();
    if (m_platform == Platform::Linux) {
        m.http = std::make_unique<NetworkHttpClient>();
        m.machine = std::make_unique<MachineIdFile>();
        const SecureItemStore& secureItems = *m.secureItems;
        const MachineIdentity& machine = *m.machine;
        m.account = std::make_unique<ZelkoAccountServices>(
            *m.http, *m.userDefaults, *m.scheduler, secureItems,
            [&secureItems, &machine] { return DeviceIdProvider(secureItems, machine).deviceId(); });
        // A second launch with the sign-in callback finds this process on the session bus.
        if (!m.account->registerUrlHandoff())
            qCWarning(lcApp, "Another Zelko owns the session-bus name; sign-in callbacks go there");
        ZelkoAccountCoordinator& account = m.account->coordinator();
        m.settingsPanel = std::make_unique<SettingsPanelManager>(SettingsPanelManager::Dependencies{
            account, *m.userDefaults, *m.scheduler, DeviceIdProvider(secureItems, machine).deviceId()});
        // Starting Zelko again while it runs opens the settings.
        QObject::connect(&m.account->urlHandoff(), &UrlHandoff::reopenRequested, m.settingsPanel.get(),
                         [panel = m.settingsPanel.get()] { panel->show(SettingsSection::General); });
        setAppLanguageChangeEffect(AppLanguageChangeEffect::PushSubscription, [this, &account] {
            startLater(scheduler(), [&account] { return account.registerPushSubscription(); });
        });
        startLater(*m.scheduler, [&account] { return account.refreshAccount(false); });
    }
    installAppLanguageObserver();
}

void AppServices::shutdown() {
    auto& m = *m_members;
    // The paste key is released before anything else goes.
    m.smartPaste.reset();
    if (m.multiPaste)
        m.multiPaste->cancelPasteStack();
    setAppLanguageChangeEffect(AppLanguageChangeEffect::HistoryPreviews, {});
    setAppLanguageChangeEffect(AppLanguageChangeEffect::PushSubscription, {});
    if (m.clipboardViewModel) {
        // As the menu's quit: no pending save, limits enforced, the history written at once.
        m.clipboardViewModel->cancelPendingSave();
        m.clipboardViewModel->enforceHistoryLimits();
        m.historyStore->save(m.clipboardViewModel->entries());
    }
    if (m.historyStore)
        m.historyStore->waitForPendingWrites();
    m.userDefaults->synchronize();
}

} // namespace zelko
