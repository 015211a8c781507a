#include "history/StoredWholeNumber.h"

#include "platform/UserDefaults.h"

#include <cmath>

namespace zelko {

std::optional<qint64> storedWholeNumber(const UserDefaults& defaults, const QString& key) {
    const auto value = defaults.value(key);
    if (!value)
        return std::nullopt;
    if (const auto* integer = std::get_if<qint64>(&*value))
        return *integer;
    if (const auto* number = std::get_if<double>(&*value)) {
        // Below 2^63, so the conversion is defined; a larger whole double is no setting's value.
        if (std::isfinite(*number) && std::trunc(*number) == *number && std::fabs(*number) < 9.0e18)
            return static_cast<qint64>(*number);
    }
    return std::nullopt;
}

} // namespace zelko
