/*
 * Reads the stored delay and clamps it: 0 or -4 gives 1, 7 stays 7, 60 gives 10.
 */
#include "paste/AutoDismissDelay.h"

#include "platform/UserDefaults.h"

#include <algorithm>

namespace zelko {

double autoDismissDelay(const UserDefaults& defaults, const QString& key) {
    const qint64 seconds = defaults.integerValue(key).value_or(5);
    if (seconds < 2)
        return 1;
    return double(std::min<qint64>(seconds, 10));
}

} // namespace zelko
