#pragma once

#include "platform/SystemWakeMonitor.h"

namespace zelko {

// logind's PrepareForSleep(false) on the system bus means the computer woke up.
class LogindWakeMonitor final : public SystemWakeMonitor {
    Q_OBJECT
public:
    explicit LogindWakeMonitor(QObject* parent = nullptr);
    // False when the system bus or logind cannot be reached; no wake is then reported.
    bool isConnected() const { return m_connected; }

private Q_SLOTS:
    void handlePrepareForSleep(bool start);

private:
    bool m_connected = false;
};

} // namespace zelko
