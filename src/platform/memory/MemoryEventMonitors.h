#pragma once

#include "platform/EventMonitors.h"

#include <QList>
#include <algorithm>

namespace zelko {

// Monitors fed by the test: `sendLocal` plays an event to the program's window (returns whether
// a monitor consumed it), `sendGlobal` one to another application.
class MemoryEventMonitors final : public EventMonitors {
public:
    Token addLocalMonitor(InputEvent::Types types, LocalHandler handler) override {
        m_monitors.append({m_nextToken, types, std::move(handler), {}});
        return m_nextToken++;
    }
    Token addGlobalMonitor(InputEvent::Types types, GlobalHandler handler) override {
        m_monitors.append({m_nextToken, types, {}, std::move(handler)});
        return m_nextToken++;
    }
    void removeMonitor(Token token) override {
        m_monitors.removeIf([token](const Monitor& monitor) { return monitor.token == token; });
    }

    // Local monitors run in the order they were added; the first that consumes stops the rest.
    bool sendLocal(const InputEvent& event) {
        const auto monitors = m_monitors; // handlers may remove monitors
        for (const Monitor& monitor : monitors)
            if (monitor.local && monitor.types.testFlag(event.type) && isInstalled(monitor.token) &&
                monitor.local(event))
                return true;
        return false;
    }
    void sendGlobal(const InputEvent& event) {
        const auto monitors = m_monitors;
        for (const Monitor& monitor : monitors)
            if (monitor.global && monitor.types.testFlag(event.type) && isInstalled(monitor.token))
                monitor.global(event);
    }

    qsizetype localMonitorCount() const {
        return std::count_if(m_monitors.begin(), m_monitors.end(),
                             [](const Monitor& m) { return bool(m.local); });
    }
    qsizetype globalMonitorCount() const {
        return std::count_if(m_monitors.begin(), m_monitors.end(),
                             [](const Monitor& m) { return bool(m.global); });
    }

private:
    struct Monitor {
        Token token;
        InputEvent::Types types;
        LocalHandler local;
        GlobalHandler global;
    };
    bool isInstalled(Token token) const {
        return std::any_of(m_monitors.begin(), m_monitors.end(),
                           [token](const Monitor& m) { return m.token == token; });
    }

    QList<Monitor> m_monitors;
    Token m_nextToken = 1;
};

} // namespace zelko
