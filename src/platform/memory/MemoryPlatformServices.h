#pragma once

#include "platform/PlatformServices.h"

namespace zelko {

// Stand-ins for tests: a temporary folder, settings in memory, a manual scheduler, an in-memory
// keychain, clipboard, window list, key grabs and tray icon, English with a fixed region, and no
// sync account.
PlatformServices makeMemoryPlatformServices();

} // namespace zelko
