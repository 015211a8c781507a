#pragma once

#include "platform/PlatformServices.h"

namespace zelko {

// The real desktop: XDG folders, the settings file, Qt timers, the keyring, the X11 clipboard,
// windows and key grabs, the tray, and the account's network, browser and session-bus handoff.
// Needs the QApplication.
PlatformServices makeLinuxPlatformServices();

} // namespace zelko
