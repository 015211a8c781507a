#pragma once

#include "platform/EventMonitors.h"

namespace zelko {

// Monitors fed by the test: `sendLocal` plays an event to the program's window (returns whether
// a monitor consumed it), `sendGlobal` one to another application.
class MemoryEventMonitors final : public EventMonitors {
public:
    Token addLocalMonitor(InputEvent::Types types, LocalHandler handler) override {
        return m_monitors.addLocal(types, std::move(handler));
    }
    Token addGlobalMonitor(InputEvent::Types types, GlobalHandler handler) override {
        return m_monitors.addGlobal(types, std::move(handler));
    }
    void removeMonitor(Token token) override { m_monitors.remove(token); }

    bool sendLocal(const InputEvent& event) { return m_monitors.dispatchLocal(event); }
    void sendGlobal(const InputEvent& event) { m_monitors.dispatchGlobal(event); }

    qsizetype localMonitorCount() const { return m_monitors.localCount(); }
    qsizetype globalMonitorCount() const { return m_monitors.globalCount(); }

private:
    EventMonitorList m_monitors;
};

} // namespace zelko
