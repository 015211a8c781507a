/*
 * Keeps local and global monitors in one list, where the handler that is filled in tells the two
 * kinds apart. Dispatch walks a snapshot of the list but checks each token against the live one.
 * This lets handlers change the list while an event is being delivered.
 */
#include "platform/EventMonitors.h"

#include <algorithm>

namespace zelko {

EventMonitorList::Token EventMonitorList::addLocal(InputEvent::Types types,
                                                   EventMonitors::LocalHandler handler) {
    // Tokens count up from 1 and aren't reused after a removal, so an old token cannot match a
    // newer monitor.
    m_monitors.append({m_nextToken, types, std::move(handler), {}});
    return m_nextToken++;
}

EventMonitorList::Token EventMonitorList::addGlobal(InputEvent::Types types,
                                                    EventMonitors::GlobalHandler handler) {
    m_monitors.append({m_nextToken, types, {}, std::move(handler)});
    return m_nextToken++;
}

void EventMonitorList::remove(Token token) {
    m_monitors.removeIf([token](const Monitor& monitor) { return monitor.token == token; });
}

bool EventMonitorList::dispatchLocal(const InputEvent& event) const {
    // The copy also keeps a handler alive while it removes itself. A monitor added during dispatch
    // first sees the next event.
    const auto monitors = m_monitors; // handlers may add or remove monitors
    for (const Monitor& monitor : monitors)
        if (monitor.local && monitor.types.testFlag(event.type) && isInstalled(monitor.token) &&
            monitor.local(event))
            return true;
    return false;
}

void EventMonitorList::dispatchGlobal(const InputEvent& event) const {
    const auto monitors = m_monitors;
    for (const Monitor& monitor : monitors)
        if (monitor.global && monitor.types.testFlag(event.type) && isInstalled(monitor.token))
            monitor.global(event);
}

qsizetype EventMonitorList::localCount() const {
    return std::count_if(m_monitors.begin(), m_monitors.end(),
                         [](const Monitor& m) { return bool(m.local); });
}

qsizetype EventMonitorList::globalCount() const {
    return std::count_if(m_monitors.begin(), m_monitors.end(),
                         [](const Monitor& m) { return bool(m.global); });
}

InputEvent::Types EventMonitorList::globalTypes() const {
    // Computed afresh from the live list, so removed monitors no longer count. Monitors for
    // `keyDown` (0x1) and `scrollWheel` (0x40) together give 0x41.
    InputEvent::Types types;
    for (const Monitor& monitor : m_monitors)
        if (monitor.global)
            types |= monitor.types;
    return types;
}

bool EventMonitorList::isInstalled(Token token) const {
    return std::any_of(m_monitors.begin(), m_monitors.end(),
                       [token](const Monitor& monitor) { return monitor.token == token; });
}

} // namespace zelko
