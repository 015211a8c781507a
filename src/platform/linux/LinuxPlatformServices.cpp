#include "platform/linux/LinuxPlatformServices.h"
#include "platform/linux/AtSpiElementTree.h"

#include "foundation/Scheduler.h"
#include "platform/AppIdentity.h"
#include "platform/OwnEventLedger.h"
#include "platform/linux/BrowserWebAuthenticationSession.h"
#include "platform/linux/DBusUrlHandoff.h"
#include "platform/linux/DesktopInstalledApplications.h"
#include "platform/linux/DesktopUrlOpener.h"
#include "platform/linux/FreedesktopNotificationCenter.h"
#include "platform/linux/JsonFileUserDefaults.h"
#include "platform/linux/LogindWakeMonitor.h"
#include "platform/linux/MachineIdFile.h"
#include "platform/linux/NetworkHttpClient.h"
#include "platform/linux/PolkitOwnerAuthentication.h"
#include "platform/linux/QtClipboardPasteboard.h"
#include "platform/linux/QtNetworkPathMonitor.h"
#include "platform/linux/QtStatusIcon.h"
#include "platform/linux/SystemKeychain.h"
#include "platform/linux/TimerfdClockMonitor.h"
#include "platform/linux/X11AccessibilityProbe.h"
#include "platform/linux/X11EventMonitors.h"
#include "platform/linux/X11GlobalShortcuts.h"
#include "platform/linux/X11KeyboardLayout.h"
#include "platform/linux/X11PasteKeyInterceptor.h"
#include "platform/linux/X11PopupWindowHost.h"
#include "platform/linux/X11ScreenList.h"
#include "platform/linux/X11SyntheticKeyPoster.h"
#include "platform/linux/X11WindowCornerMasks.h"
#include "platform/linux/X11WindowList.h"
#include "platform/linux/X11Workspace.h"
#include "platform/linux/XdgAutostartLoginItem.h"
#include "platform/linux/XdgStoragePaths.h"
#include "platform/postgres/PostgresCloudDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QGuiApplication>
#include <QScreen>
#include <malloc.h>

namespace zelko {

namespace {

// The settings key under which an earlier run stored the language to start in.
const QString appleLanguagesKey = QStringLiteral("AppleLanguages");

} // namespace

PlatformServices makeLinuxPlatformServices() {
    PlatformServices p;
    p.scheduler = std::make_unique<QtScheduler>();
    p.storagePaths = std::make_unique<XdgStoragePaths>();
    p.userDefaults = std::make_unique<JsonFileUserDefaults>(
        p.storagePaths->configDirectory() + QLatin1Char('/') + JsonFileUserDefaults::fileName(),
        *p.scheduler);
    p.languageEnvironment =
        AppLanguageEnvironment::system(p.userDefaults->stringArrayValue(appleLanguagesKey));
    p.keychain = makeSystemKeychain(p.storagePaths->applicationSupportDirectory());
    p.pasteboard = std::make_unique<QtClipboardPasteboard>();
    auto windows = std::make_unique<X11WindowList>();
    p.workspace = std::make_unique<X11Workspace>(*windows);
    p.windowList = std::move(windows);
    p.globalShortcuts = std::make_unique<X11GlobalShortcuts>();
    p.statusIcon = std::make_unique<QtStatusIcon>();
    p.notifications = std::make_unique<FreedesktopNotificationCenter>(p.scheduler->clock());
    auto& popup = p.popup;
    popup.screens = std::make_unique<X11ScreenList>();
    popup.window = std::make_unique<X11PopupWindowHost>();
    X11WindowCornerMasks::install();
    popup.keyboardLayout = std::make_unique<X11KeyboardLayout>();
    popup.ownEvents = std::make_unique<OwnEventLedger>(p.scheduler->clock());
    popup.eventMonitors = std::make_unique<X11EventMonitors>(*popup.keyboardLayout, *popup.ownEvents);
    popup.keyPoster = std::make_unique<X11SyntheticKeyPoster>(*popup.ownEvents);
    OwnEventLedger& ledger = *popup.ownEvents;
    popup.pasteKeys = std::make_unique<X11PasteKeyInterceptor>(
        [&ledger, reader = ledger.addReader()](quint32 keyCode, Qt::KeyboardModifiers modifiers,
                                               bool fromXTestDevice) {
            return ledger.takeIfOwn(reader, keyCode, modifiers, fromXTestDevice);
        });
    // Linux has no per-program permission: pasting and key watching need an X11 session.
    p.accessibilityProbe = std::make_unique<X11AccessibilityProbe>();
    p.isAccessibilityTrusted = [probe = p.accessibilityProbe.get()] { return probe->isTrusted(); };
    p.accessibleElements = std::make_unique<AtSpiElementTree>();
    p.installedApplications = std::make_unique<DesktopInstalledApplications>();
    p.loginItem = std::make_unique<XdgAutostartLoginItem>(
        XdgAutostartLoginItem::standardConfigHome(), AppIdentity::current().identifier, [] {
            // The program's own file, as the kernel tells it (a moved file is found again).
            const QString path = QCoreApplication::applicationFilePath();
            return QFileInfo(path).isAbsolute() && QFileInfo::exists(path) ? path : QString();
        });
    p.hasMainScreen = [] { return QGuiApplication::primaryScreen() != nullptr; };
    p.clockMonitor = std::make_unique<TimerfdClockMonitor>();
    // glibc keeps freed pages mapped in each thread's arena, and an idle program never gives them
    // back by itself.
    p.returnFreedMemory = [] { malloc_trim(0); };

    auto account = std::make_unique<PlatformServices::Account>();
    account->http = std::make_unique<NetworkHttpClient>();
    account->machine = std::make_unique<MachineIdFile>();
    account->urlOpener = std::make_unique<DesktopUrlOpener>();
    auto handoff = std::make_unique<DBusUrlHandoff>();
    account->claimUrlHandoff = [bus = handoff.get()] { return bus->registerOnBus(); };
    account->webAuthentication =
        std::make_unique<BrowserWebAuthenticationSession>(*account->urlOpener, *handoff, *p.scheduler);
    account->urlHandoff = std::move(handoff);
    account->wakeMonitor = std::make_unique<LogindWakeMonitor>();
    account->cloudDatabase = std::make_unique<PostgresCloudDatabase>(
        PostgresCloudOptions{.cacheDirectory = p.storagePaths->cacheDirectory() + QStringLiteral("/cloud"),
                             .scheduler = p.scheduler.get()});
    account->notificationCenter = std::make_unique<FreedesktopNotificationCenter>(p.scheduler->clock());
    account->networkMonitor = std::make_unique<QtNetworkPathMonitor>();
    account->ownerAuthentication = std::make_unique<PolkitOwnerAuthentication>();
    p.account = std::move(account);
    return p;
}

} // namespace zelko
