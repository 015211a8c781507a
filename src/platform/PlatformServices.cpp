#include "platform/PlatformServices.h"

#include "foundation/Scheduler.h"
#include "platform/AccessibilityProbe.h"
#include "platform/AccessibleElementTree.h"
#include "platform/CloudDatabase.h"
#include "platform/EventMonitors.h"
#include "platform/GlobalShortcuts.h"
#include "platform/HttpClient.h"
#include "platform/InstalledApplications.h"
#include "platform/KeyboardLayout.h"
#include "platform/Keychain.h"
#include "platform/LoginItem.h"
#include "platform/MachineIdentity.h"
#include "platform/NetworkPathMonitor.h"
#include "platform/NotificationCenter.h"
#include "platform/OwnEventLedger.h"
#include "platform/OwnerAuthentication.h"
#include "platform/PasteKeyInterceptor.h"
#include "platform/Pasteboard.h"
#include "platform/PopupWindowHost.h"
#include "platform/ScreenList.h"
#include "platform/StatusIcon.h"
#include "platform/StoragePaths.h"
#include "platform/SyntheticKeyPoster.h"
#include "platform/SystemClockMonitor.h"
#include "platform/SystemWakeMonitor.h"
#include "platform/UrlHandoff.h"
#include "platform/UrlOpener.h"
#include "platform/UserDefaults.h"
#include "platform/WebAuthenticationSession.h"
#include "platform/WindowList.h"
#include "platform/Workspace.h"

namespace zelko {

PlatformServices::PlatformServices() = default;
PlatformServices::PlatformServices(PlatformServices&&) noexcept = default;
PlatformServices& PlatformServices::operator=(PlatformServices&&) noexcept = default;

PlatformServices::~PlatformServices() = default;

} // namespace zelko
