#pragma once

#include "foundation/Clock.h"

#include <mutex>

namespace zelko {

// Every paste the program makes into another application reactivates it and posts Ctrl+V:
// exactly what Smart Paste and Field Sense react to. Each such paste pushes this instant a
// moment into the future, and the features stay quiet until the clock has passed it.
// One instance for the process; callable from any thread.
class PopupTriggerSuppression {
public:
    explicit PopupTriggerSuppression(const Clock& clock) : m_clock(clock) {}
    PopupTriggerSuppression(const PopupTriggerSuppression&) = delete;
    PopupTriggerSuppression& operator=(const PopupTriggerSuppression&) = delete;

    // Suppresses until now + seconds, unless a later end is already in force: the instant
    // only moves forward.
    void suppressPopupTriggers(double seconds);
    // True while the instant lies strictly after now.
    bool arePopupTriggersSuppressed() const;

private:
    const Clock& m_clock;
    mutable std::mutex m_lock;
    Date m_suppressedUntil{-1e300}; // the distant past
};

} // namespace zelko
