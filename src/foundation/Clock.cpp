/*
 * Supplies the real time by converting the system clock's time since its epoch into fractional
 * Unix seconds.
 */
#include "foundation/Clock.h"

#include <chrono>

namespace zelko {

Date SystemClock::now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return Date::fromUnixTime(std::chrono::duration<double>(sinceEpoch).count());
}

SystemClock& SystemClock::shared() {
    static SystemClock clock;
    return clock;
}

} // namespace zelko
