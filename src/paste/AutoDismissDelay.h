#pragma once

#include <QString>

namespace zelko {

class UserDefaults;

// The seconds before a popup that Smart Paste or Field Sense opened closes by itself, as stored
// under `key`: 5 when absent or not an integer, below 2 gives 1, above 10 gives 10.
double autoDismissDelay(const UserDefaults& defaults, const QString& key);

} // namespace zelko
