#include "platform/memory/MemoryPlatformServices.h"
#include "platform/memory/MemoryAccessibleElementTree.h"
#include "platform/memory/MemoryInstalledApplications.h"
#include "platform/memory/MemoryLoginItem.h"

#include "foundation/Scheduler.h"
#include "platform/OwnEventLedger.h"
#include "platform/memory/MemoryAccessibilityProbe.h"
#include "platform/memory/MemoryEventMonitors.h"
#include "platform/memory/MemoryGlobalShortcuts.h"
#include "platform/memory/MemoryKeychain.h"
#include "platform/memory/MemoryNotificationCenter.h"
#include "platform/memory/MemoryPasteKeyInterceptor.h"
#include "platform/memory/MemoryPasteboard.h"
#include "platform/memory/MemoryPopupWindowHost.h"
#include "platform/memory/MemoryScreenList.h"
#include "platform/memory/MemoryStatusIcon.h"
#include "platform/memory/MemorySyntheticKeyPoster.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/MemoryWindowList.h"
#include "platform/memory/MemoryWorkspace.h"
#include "platform/memory/TableKeyboardLayout.h"
#include "platform/memory/TemporaryStoragePaths.h"

namespace zelko {

PlatformServices makeMemoryPlatformServices() {
    PlatformServices p;
    // Must come before the notification centre and the ledger, which take its clock; the
    // notification centre keeps a reference, so the scheduler has to outlive it.
    p.scheduler = std::make_unique<ManualScheduler>();
    p.storagePaths = std::make_unique<TemporaryStoragePaths>();
    p.userDefaults = std::make_unique<MemoryUserDefaults>();
    // Tests run in English with a fixed region, whatever the machine's language.
    p.languageEnvironment.currentLocale = AppLocale{QStringLiteral("en"), QString(), QStringLiteral("US")};
    p.languageEnvironment.preferredLanguages = {QStringLiteral("en-US")};
    p.languageEnvironment.launchLocalization = QStringLiteral("en");
    p.keychain = std::make_unique<MemoryKeychain>();
    p.pasteboard = std::make_unique<MemoryPasteboard>();
    p.windowList = std::make_unique<MemoryWindowList>();
    p.workspace = std::make_unique<MemoryWorkspace>();
    p.globalShortcuts = std::make_unique<MemoryGlobalShortcuts>();
    p.statusIcon = std::make_unique<MemoryStatusIcon>();
    p.notifications = std::make_unique<MemoryNotificationCenter>(p.scheduler->clock());
    // A reference into `p`, so the assignments below fill the struct that is returned.
    auto& popup = p.popup;
    popup.screens = std::make_unique<MemoryScreenList>();
    popup.window = std::make_unique<MemoryPopupWindowHost>();
    popup.keyboardLayout = std::make_unique<TableKeyboardLayout>(TableKeyboardLayout::usQwerty());
    popup.ownEvents = std::make_unique<OwnEventLedger>(p.scheduler->clock());
    popup.eventMonitors = std::make_unique<MemoryEventMonitors>();
    // The poster keeps this raw pointer and records each successful stroke through it, so the
    // ledger must exist first and stay alive as long as the poster posts.
    popup.keyPoster = std::make_unique<MemorySyntheticKeyPoster>(popup.ownEvents.get());
    popup.pasteKeys = std::make_unique<MemoryPasteKeyInterceptor>();
    p.accessibilityProbe = std::make_unique<MemoryAccessibilityProbe>();
    // Captures the probe's own address rather than `p`, because the probe stays where it is on the
    // heap when the struct is moved. The probe is asked on each call, so a later change in its
    // answer is seen.
    p.isAccessibilityTrusted = [probe = p.accessibilityProbe.get()] { return probe->isTrusted(); };
    p.accessibleElements = std::make_unique<MemoryAccessibleElementTree>();
    p.installedApplications = std::make_unique<MemoryInstalledApplications>();
    p.loginItem = std::make_unique<MemoryLoginItem>();
    // A fixed answer that does not consult the scripted screen list, which starts out empty.
    p.hasMainScreen = [] { return true; };
    return p;
}

} // namespace zelko
