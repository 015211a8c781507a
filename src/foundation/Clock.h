#pragma once

#include "foundation/Date.h"

namespace zelko {

// The current time. Logic asks a Clock, never the system directly, so tests can drive time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date now() const = 0;
};

// The wall clock.
class SystemClock final : public Clock {
public:
    Date now() const override;
    static SystemClock& shared();
};

} // namespace zelko
