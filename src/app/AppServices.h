#pragma once

#include <memory>

namespace zelko {

class AccessibilityProbe;
class AppLanguageController;
class ClipboardViewModel;
class HistoryPopupViewModel;
class HistoryStore;
class MultiPasteCoordinator;
class Pasteboard;
class Scheduler;
class SecureItemStore;
class SettingsPanelManager;
class SmartPasteCoordinator;
class Workspace;
class ZelkoAccountServices;
class StoragePaths;
class UserDefaults;

// The composition root: makes the long-lived services once, with the Linux implementations for
// the running program or the memory ones for tests, and hands them out. One instance per
// process, reachable through `shared()` while it lives. Main thread only.
class AppServices {
public:
    enum class Platform {
        Linux,  // XDG folders, the settings file, Qt timers
        Memory, // a temporary folder, settings in memory, a manual scheduler
    };

    explicit AppServices(Platform platform);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    static AppServices& shared();
    static bool hasShared();

    Platform platform() const { return m_platform; }
    Scheduler& scheduler() const;
    StoragePaths& storagePaths() const;
    UserDefaults& userDefaults() const;
    AppLanguageController& languageController() const;
    SecureItemStore& secureItems() const;
    Pasteboard& pasteboard() const;
    Workspace& workspace() const;
    HistoryStore& historyStore() const;
    // The shared history view model; created on first use (it starts watching the clipboard).
    ClipboardViewModel& clipboardViewModel();
    // The one history popup, showing the shared history; created with it.
    HistoryPopupViewModel& popupViewModel();
    // Whether the desktop lets the program watch and type keys; created with the popup.
    AccessibilityProbe& accessibilityProbe();
    // The multi-paste options and the Paste Stack; created with the popup.
    MultiPasteCoordinator& multiPasteCoordinator();
    // Smart Paste on the shared popup and history; created on first use.
    SmartPasteCoordinator& smartPasteCoordinator();
    // Starts what needs the desktop's permission to watch and type keys (an X11 session); runs
    // at launch and again whenever that permission is found granted. Safe to call again.
    void startTrustedPasteServices();
    // The sync account on the desktop; none on the memory platform (tests build their own).
    ZelkoAccountServices* accountServices() const;
    // The one settings window's owner; on the desktop only, like the account.
    SettingsPanelManager* settingsPanelManager() const;

    // Starts what runs for the whole process (once).
    void startServices();
    // Orderly end: saves the history at once (the pending save is cancelled), waits until it is
    // on disk, and writes pending settings.
    void shutdown();

private:
    void makePopup();

    struct Members;
    const Platform m_platform;
    std::unique_ptr<Members> m_members;
    bool m_started = false;
};

} // namespace zelko
