/*
 * Gathers the current retention settings and a fixed file cap into one value; the other caps stay
 * unset.
 */
#include "capture/HistoryLimits.h"

#include "history/RetentionSettings.h"

namespace zelko {

HistoryLimits appHistoryLimits(const UserDefaults& defaults) {
    HistoryLimits limits;
    limits.maxItems = flushDataMaxItemsLimit(defaults);
    limits.maxAge = flushDataMaxAgeLimit(defaults);
    limits.maxFiles = 100;
    return limits;
}

} // namespace zelko
