#pragma once

namespace zelko {

// Registers the native items that every window's views share (the symbol painter), under
// `import Zelko.Native 1.0`. Calling it again does nothing. Main thread only.
void registerUiQmlTypes();

} // namespace zelko
