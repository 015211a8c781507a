#include "platform/OwnEventLedger.h"

namespace zelko {

namespace {

Qt::KeyboardModifiers comparedModifiers(Qt::KeyboardModifiers modifiers) {
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

void OwnEventLedger::record(quint32 keyCode, Qt::KeyboardModifiers modifiers) {
    dropExpired();
    m_entries.append(Entry{keyCode, comparedModifiers(modifiers), m_clock.now() + entryLifetimeSeconds, {}});
}

bool OwnEventLedger::takeIfOwn(Reader reader, quint32 keyCode, Qt::KeyboardModifiers modifiers,
                               bool fromXTestDevice) {
    // Another program's XTest keys come from the same device; only a match makes them ours.
    if (!fromXTestDevice)
        return false;
    dropExpired();
    for (Entry& entry : m_entries) {
        if (entry.keyCode == keyCode && entry.modifiers == comparedModifiers(modifiers) &&
            !entry.takenBy.contains(reader)) {
            entry.takenBy.append(reader);
            return true;
        }
    }
    return false;
}

qsizetype OwnEventLedger::pendingCount() const {
    dropExpired();
    return m_entries.size();
}

void OwnEventLedger::dropExpired() const {
    const Date now = m_clock.now();
    m_entries.removeIf([now](const Entry& entry) { return entry.deadline < now; });
}

} // namespace zelko
