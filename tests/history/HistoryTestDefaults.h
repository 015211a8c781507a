#pragma once

#include "platform/memory/MemoryUserDefaults.h"

namespace zelko::testing {

// The in-memory settings store.
using HistoryTestDefaults = MemoryUserDefaults;

} // namespace zelko::testing
