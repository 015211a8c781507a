/*
 * Keeps one end instant under a mutex; callers push it later and readers compare it with the
 * clock.
 */
#include "paste/PopupTriggerSuppression.h"

namespace zelko {

void PopupTriggerSuppression::suppressPopupTriggers(double seconds) {
    std::lock_guard guard(m_lock);
    const Date candidate = m_clock.now().addingSeconds(seconds);
    // With the end at 10.5, a candidate of 10.2 changes nothing.
    if (candidate >= m_suppressedUntil)
        m_suppressedUntil = candidate;
}

bool PopupTriggerSuppression::arePopupTriggersSuppressed() const {
    std::lock_guard guard(m_lock);
    return m_suppressedUntil > m_clock.now();
}

} // namespace zelko
