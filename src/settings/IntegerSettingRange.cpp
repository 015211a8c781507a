/*
 * Turns whatever a settings key holds into an int, and writes slider values back under the same
 * key. stored() reads the value without applying minimum and maximum, so callers that need the
 * range go through clamped().
 */
#include "settings/IntegerSettingRange.h"

#include "platform/UserDefaults.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelko {

int IntegerSettingRange::stored(const UserDefaults& defaults) const {
    const auto value = defaults.value(key);
    if (!value)
        return defaultValue;
    qint64 whole = 0;
    // A double counts only when it is finite, has no fraction and stays below 9.0e15, which keeps
    // the cast to qint64 defined. 20.0 reads as 20, while 20.5 gives defaultValue.
    if (const auto* integer = std::get_if<qint64>(&*value))
        whole = *integer;
    else if (const auto* number = std::get_if<double>(&*value); number && std::isfinite(*number) &&
                                                                std::trunc(*number) == *number &&
                                                                std::fabs(*number) < 9.0e15)
        whole = static_cast<qint64>(*number);
    else
        return defaultValue;
    // Far outside any range: the clamp decides, without narrowing into a wrong sign.
    return static_cast<int>(
        std::clamp<qint64>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int IntegerSettingRange::clamp(qint64 value) const {
    // std::clamp requires minimum <= maximum; the other way round is undefined behaviour.
    return static_cast<int>(std::clamp<qint64>(value, minimum, maximum));
}

void IntegerSettingRange::writeClamped(UserDefaults& defaults) const {
    defaults.setInteger(key, clamped(defaults));
}

bool IntegerSettingRange::storeSliderValue(UserDefaults& defaults, double value) const {
    if (!std::isfinite(value))
        return false;
    // std::round rounds halves away from zero.
    const double rounded = std::clamp(std::round(value), double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max()));
    const auto whole = static_cast<qint64>(rounded);
    // With 20 stored, a slider value of 19.6 rounds to 20 and is not written again.
    if (defaults.integerValue(key) == whole)
        return false;
    defaults.setInteger(key, whole);
    return true;
}

} // namespace zelko
