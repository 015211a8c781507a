#pragma once

#include "foundation/AppLocaleState.h"

#include <functional>
#include <memory>

namespace zelko {

class AccessibilityProbe;
class AccessibleElementTree;
class CloudDatabase;
class EventMonitors;
class GlobalShortcuts;
class HttpClient;
class InstalledApplications;
class KeyboardLayout;
class Keychain;
class LoginItem;
class MachineIdentity;
class NetworkPathMonitor;
class NotificationCenter;
class OwnEventLedger;
class OwnerAuthentication;
class PasteKeyInterceptor;
class Pasteboard;
class PopupWindowHost;
class Scheduler;
class ScreenList;
class StatusIcon;
class StoragePaths;
class SyntheticKeyPoster;
class SystemClockMonitor;
class SystemWakeMonitor;
class UrlHandoff;
class UrlOpener;
class UserDefaults;
class WebAuthenticationSession;
class WindowList;
class Workspace;

// What the desktop offers the program, made once by whoever starts it (the program's entry for
// the real desktop, tests for memory stand-ins) and handed to the composition root, which owns
// it from then on. Members are built in the order listed and destroyed in reverse.
struct PlatformServices {
    // The sync account's ties to the desktop: the network, the browser sign-in whose callback
    // comes back through the URL handoff, and wake from sleep.
    struct Account {
        std::unique_ptr<HttpClient> http;
        std::unique_ptr<MachineIdentity> machine;
        std::unique_ptr<UrlOpener> urlOpener;
        std::unique_ptr<UrlHandoff> urlHandoff;
        std::unique_ptr<WebAuthenticationSession> webAuthentication;
        std::unique_ptr<SystemWakeMonitor> wakeMonitor;
        // Zelko Cloud: its database (none configured: no cloud account), the item
        // notifications, the network path and the owner's confirmation.
        std::unique_ptr<CloudDatabase> cloudDatabase;
        std::unique_ptr<NotificationCenter> notificationCenter;
        std::unique_ptr<NetworkPathMonitor> networkMonitor;
        std::unique_ptr<OwnerAuthentication> ownerAuthentication;
        // Makes the URL handoff reachable by a second launch; false when another instance is.
        std::function<bool()> claimUrlHandoff;
    };

    // What the history popup stands on: the screens, its window, the keys it reads and types.
    struct Popup {
        std::unique_ptr<ScreenList> screens;
        std::unique_ptr<PopupWindowHost> window;
        std::unique_ptr<KeyboardLayout> keyboardLayout;
        // Tells the program's own synthetic keys from the user's.
        std::unique_ptr<OwnEventLedger> ownEvents;
        std::unique_ptr<EventMonitors> eventMonitors;
        std::unique_ptr<SyntheticKeyPoster> keyPoster;
        // The paste keys, held while a paste helper must decide on them before the target sees them.
        std::unique_ptr<PasteKeyInterceptor> pasteKeys;
    };

    PlatformServices();
    PlatformServices(PlatformServices&&) noexcept;
    PlatformServices& operator=(PlatformServices&&) noexcept;
    ~PlatformServices();

    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<StoragePaths> storagePaths;
    std::unique_ptr<UserDefaults> userDefaults;
    // The user's languages and the language to start in (which reads the settings).
    AppLanguageEnvironment languageEnvironment;
    std::unique_ptr<Keychain> keychain;
    std::unique_ptr<Pasteboard> pasteboard;
    std::unique_ptr<WindowList> windowList;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<GlobalShortcuts> globalShortcuts;
    // The tray icon; none where the desktop has no tray.
    std::unique_ptr<StatusIcon> statusIcon;
    // The shell's own desktop notifications (where there is no tray); none: no notifications.
    std::unique_ptr<NotificationCenter> notifications;
    Popup popup;
    // Whether pasting into other programs and watching their keys can work here.
    std::unique_ptr<AccessibilityProbe> accessibilityProbe;
    std::function<bool()> isAccessibilityTrusted;
    // The other programs' accessibility tree, where Field Sense finds the focused text field.
    std::unique_ptr<AccessibleElementTree> accessibleElements;
    // The applications the user can pick for app filters (read, never started).
    std::unique_ptr<InstalledApplications> installedApplications;
    // Starting the program when the user signs in.
    std::unique_ptr<LoginItem> loginItem;
    // Whether a screen exists to show panels on.
    std::function<bool()> hasMainScreen;
    // When the wall clock is set; none where it cannot be watched.
    std::unique_ptr<SystemClockMonitor> clockMonitor;
    // Gives the pages the allocator keeps after frees back to the system; none: nothing to give.
    std::function<void()> returnFreedMemory;
    // None where the program runs without the sync account (tests).
    std::unique_ptr<Account> account;
};

} // namespace zelko
