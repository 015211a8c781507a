#pragma once

#include "foundation/Clock.h"

#include <QList>
#include <QtGlobal>

namespace zelko {

// X events carry no user data, so the program cannot mark its synthetic keys. Instead every
// post is written down here (key code, modifiers, 500 ms to arrive), and a key event that comes
// from the XTEST device and matches an entry is the program's own.
//
// Several watchers (the global monitor, the paste key interception) see the same event, so
// each reads through its own reader: an entry is taken once per reader, never by one reader
// for another. Main thread only.
class OwnEventLedger {
public:
    using Reader = int;

    static constexpr double entryLifetimeSeconds = 0.5;

    explicit OwnEventLedger(const Clock& clock) : m_clock(clock) {}
    OwnEventLedger(const OwnEventLedger&) = delete;
    OwnEventLedger& operator=(const OwnEventLedger&) = delete;

    Reader addReader() { return m_nextReader++; }

    // A key down of `keyCode` with exactly `modifiers` is about to be posted.
    void record(quint32 keyCode, Qt::KeyboardModifiers modifiers);

    // Whether a key down is one of the program's own: it comes from the XTEST device and matches
    // an entry this reader has not taken yet. A match takes the oldest such entry for this reader.
    // Only Shift, Control, Alt and Meta are compared.
    bool takeIfOwn(Reader reader, quint32 keyCode, Qt::KeyboardModifiers modifiers, bool fromXTestDevice);

    // Entries not yet expired (for tests and diagnostics).
    qsizetype pendingCount() const;

private:
    struct Entry {
        quint32 keyCode;
        Qt::KeyboardModifiers modifiers;
        Date deadline;
        QList<Reader> takenBy;
    };
    void dropExpired() const;

    const Clock& m_clock;
    mutable QList<Entry> m_entries;
    Reader m_nextReader = 1;
};

} // namespace zelko
