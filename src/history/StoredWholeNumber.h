#pragma once

#include <QString>
#include <optional>

namespace zelko {

class UserDefaults;

// A stored whole number: an integer, or a floating-point value without a fraction that fits a
// 64-bit integer (settings written by other tools keep numbers as doubles). Any other value
// counts as absent; callers clamp what they get.
std::optional<qint64> storedWholeNumber(const UserDefaults& defaults, const QString& key);

} // namespace zelko
