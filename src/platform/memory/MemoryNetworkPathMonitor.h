#pragma once

#include "platform/NetworkPathMonitor.h"

namespace zelko {

// A network path the test sets; `start` only records that it was asked for.
class MemoryNetworkPathMonitor final : public NetworkPathMonitor {
    Q_OBJECT
public:
    using NetworkPathMonitor::NetworkPathMonitor;
    void start() override { ++startCount; }
    void report(bool usable) { Q_EMIT pathUpdated(usable); }

    int startCount = 0;
};

} // namespace zelko
