/*
 * Lets a test announce a system wake by emitting `didWake` on demand.
 */
#pragma once

#include "platform/SystemWakeMonitor.h"

namespace zelko {

class MemoryWakeMonitor final : public SystemWakeMonitor {
    Q_OBJECT
public:
    using SystemWakeMonitor::SystemWakeMonitor;
    void simulateWake() { Q_EMIT didWake(); }
};

} // namespace zelko
