#pragma once

namespace zelko {

// Registers the C++ types that the settings views create, under `import Zelko.Native 1.0`.
// Calling it again does nothing. Main thread only.
void registerSettingsQmlTypes();

} // namespace zelko
