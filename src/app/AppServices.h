#pragma once

#include "capture/HistoryLimits.h"
#include "platform/GlobalShortcuts.h"
#include "platform/KeyCombination.h"
#include "ui/SettingsSection.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QObject;

namespace zelko {

class AccessibilityCoordinator;
class AccessibilityProbe;
class AppLanguageController;
class ClipboardViewModel;
class FeaturedUpdatePanelManager;
struct FeaturedUpdate;
class HistoryPopupViewModel;
class HistorySavingNotice;
class HistoryStore;
class LaunchPanelWindow;
class MultiPasteCoordinator;
class Pasteboard;
class PasteStackStatus;
class PopupAlertPresenter;
class PopupBannerList;
class AccessibleElementTree;
class Scheduler;
class SecureItemStore;
class SettingsPanelManager;
class SettingsToastCenter;
class SmartPasteCoordinator;
class FieldSenseCoordinator;
class StatusIcon;
class StoragePaths;
class UnseenCloudItems;
class UpdateCheckService;
class UpdatePanelManager;
class UpdateServices;
class UserDefaults;
class WelcomePanelManager;
class Workspace;
class ZelkoAccountServices;
class ZelkoCloudCoordinator;
struct PlatformServices;

// The composition root: takes the platform it is given (the desktop's from the program's entry,
// memory stand-ins from tests), makes the long-lived services once and hands them out. One
// instance per process at a time. Main thread only.
class AppServices {
public:
    // The views of the launch panels; empty members take the QML windows.
    struct Views {
        std::function<std::unique_ptr<LaunchPanelWindow>(WelcomePanelManager&)> welcomePanel;
        std::function<std::unique_ptr<LaunchPanelWindow>(FeaturedUpdatePanelManager&)> featuredUpdatePanel;
        std::function<std::unique_ptr<LaunchPanelWindow>(UpdatePanelManager&)> updatePanel;
        // The explanation of what pasting into other programs needs.
        std::function<void()> accessibilityExplanation;
        // The popup's failure alerts; empty takes the QML alert.
        std::function<std::unique_ptr<PopupAlertPresenter>()> popupAlerts;
        // Ends the program once a quit from the settings has saved; empty ends the event loop.
        std::function<void()> terminate;
    };

    static inline const QString toggleClipboardShortcutName = QStringLiteral("toggleClipboard");
    static inline const QString lastSeenFeaturedUpdateKey = QStringLiteral("lastSeenFeaturedUpdateId");
    static constexpr double updateCheckStartDelay = 30;

    explicit AppServices(PlatformServices platform, Views views = {});
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    Scheduler& scheduler() const;
    // Gives what the allocator keeps after frees back to the system; for the ends of bursts of work.
    void returnFreedMemory() const;
    StoragePaths& storagePaths() const;
    UserDefaults& userDefaults() const;
    AppLanguageController& languageController() const;
    SecureItemStore& secureItems() const;
    Pasteboard& pasteboard() const;
    Workspace& workspace() const;
    GlobalShortcuts& globalShortcuts() const;
    // None where the desktop has no tray.
    StatusIcon* statusIcon() const;
    HistoryStore& historyStore() const;
    // The shared history view model; created on first use (it starts watching the clipboard).
    ClipboardViewModel& clipboardViewModel();
    // The one history popup, showing the shared history; created with it.
    HistoryPopupViewModel& popupViewModel();
    // Whether the desktop lets the program watch and type keys.
    AccessibilityProbe& accessibilityProbe();
    // The desktop's accessibility bus, which Field Sense reads.
    AccessibleElementTree& accessibleElements();
    // The banners of the popup's header. To tell of another state, show a `PopupBanner` with an
    // id of its own whenever the state is noticed and hide it by that id when it ends.
    PopupBannerList& popupBanners();
    // The banner and tray line while copies are not being saved for want of the history key.
    HistorySavingNotice& historySavingNotice();
    // Shows the banner about pasting into other programs while that cannot work: outside an
    // X11 session, or with Field Sense on while the desktop's accessibility bus is off. Runs
    // when the popup shows, when the program becomes active and from the banner's refresh.
    void refreshPermissionBanner();
    // The multi-paste options and the Paste Stack; created with the popup.
    MultiPasteCoordinator& multiPasteCoordinator();
    // Smart Paste on the shared popup and history; created on first use.
    SmartPasteCoordinator& smartPasteCoordinator();
    FieldSenseCoordinator& fieldSenseCoordinator();
    // Starts what needs the desktop's permission to watch and type keys (an X11 session); runs
    // at launch and again whenever that permission is found granted. Safe to call again.
    void startTrustedPasteServices();
    // The sync account; none where the platform has no account (tests).
    ZelkoAccountServices* accountServices() const;
    // The one settings window's owner; with the account only.
    SettingsPanelManager* settingsPanelManager() const;
    // Zelko Cloud; none before it is made, and where the desktop has no cloud database.
    ZelkoCloudCoordinator* cloudCoordinator() const;
    AccessibilityCoordinator& accessibilityCoordinator();
    WelcomePanelManager& welcomePanelManager();
    FeaturedUpdatePanelManager& featuredUpdatePanelManager();
    UpdateCheckService& updateCheckService();
    // The update panel, its bridge, the updater and the scheduled checks.
    UpdateServices& updateServices();
    PasteStackStatus& pasteStack();
    UnseenCloudItems& unseenCloudItems();

    // The caps on the history, read from the retention settings anew on every call.
    HistoryLimits historyLimits() const;

    // Super+Shift+V: Ctrl+Shift+V is every terminal's paste and stays theirs.
    static KeyCombination defaultToggleClipboardShortcut();
    // The stored combination that opens the popup; none when nothing readable is stored.
    std::optional<KeyCombination> toggleClipboardShortcut() const;
    // Whether the shortcut works, for the shortcut settings.
    GlobalShortcuts::Status toggleClipboardShortcutStatus() const;
    // Stores the default when nothing is stored and grabs the shortcut; once per process. A
    // combination stored later is grabbed at once.
    void registerToggleClipboardShortcutIfNeeded();
    // Stores (none: removes) the combination; it is grabbed at once once the shell has the name.
    void setToggleClipboardShortcut(const std::optional<KeyCombination>& combination);
    // Releases the grab while the settings record a new combination, and takes the stored one
    // again (only once the shell has taken it at all).
    void suspendToggleClipboardShortcut();
    void resumeToggleClipboardShortcut();
    // The shortcut's key release: toggles on the next turn, never inside the handler.
    void handleToggleClipboardHotKey();
    void toggleHistoryPopup();
    void showHistoryPopup();

    // The account refresh, and the update checks 30 s later. Once per launch.
    void startLaunchTasks();
    // What runs for the whole process: the paste services, Cloud, the language observer. Once.
    void startServices();
    // Whether the announcement is for this version and not yet seen.
    static bool isFeaturedUpdateDue(const FeaturedUpdate& update, const QString& runningVersion,
                                    const std::optional<QString>& lastSeenId);
    // Shows the "what's new" panel after `delay` seconds when it is due.
    void presentFeaturedUpdateIfNeeded(double delay);
    void openCloudSettings();
    void openGeneralSettings();

    // The C++ sides of the settings panes that use the program's services, by section
    // (AppSettingsPanes.cpp).
    void addSettingsPanes(
        std::map<SettingsSection, std::function<QObject*(SettingsToastCenter&, QObject*)>>& panes);

    // Where the desktop has no tray: says that Zelko runs and shows a running Paste Stack in
    // desktop notifications. Once; after the services started.
    void startTraylessNotices();

    // The menu's quit: no pending save, limits enforced, the history written and on disk, then
    // `terminate`.
    void quit(const std::function<void()>& terminate);
    // The same quit, ending the program the way the views chose (the event loop by default).
    void quitAndTerminate();
    // Orderly end: the same save without terminating, and pending settings written.
    void shutdown();

private:
    void makePopup();

    struct Members;
    void startTrustedFeatures();
    void makeAccount();
    // Zelko Cloud, with the account and where the desktop has a cloud database.
    void makeCloud();
    std::unique_ptr<LaunchPanelWindow> makeWelcomePanel(WelcomePanelManager& manager);
    QObject* makeGeneralSettingsPane(SettingsToastCenter& toasts, QObject* parent);
    QObject* makeCloudSettingsPane(SettingsToastCenter& toasts, QObject* parent);
    PlatformServices& platformServices() const;
    std::unique_ptr<LaunchPanelWindow> makeFeaturedUpdatePanel(FeaturedUpdatePanelManager& manager);
    std::unique_ptr<LaunchPanelWindow> makeUpdatePanel(UpdatePanelManager& manager);

    std::unique_ptr<Members> m_members;
    bool m_started = false;
    bool m_didRegisterToggleClipboardShortcut = false;
    bool m_didSaveForQuit = false;
};

} // namespace zelko
