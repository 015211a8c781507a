/*
 * Lets a test raise the clock-changed signal without touching the system clock.
 */
#pragma once

#include "platform/SystemClockMonitor.h"

namespace zelko {

class MemoryClockMonitor final : public SystemClockMonitor {
    Q_OBJECT
public:
    using SystemClockMonitor::SystemClockMonitor;
    void simulateClockChange() { Q_EMIT clockChanged(); }
};

} // namespace zelko
