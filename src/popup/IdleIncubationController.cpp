#include "popup/IdleIncubationController.h"

#include <utility>

namespace zelko {

IdleIncubationController::IdleIncubationController(Scheduler& scheduler) : m_scheduler(scheduler) {}

IdleIncubationController::~IdleIncubationController() {
    if (m_nextSlice)
        m_scheduler.cancel(*m_nextSlice);
}

void IdleIncubationController::incubatingObjectCountChanged(int count) {
    if (count > 0 && !m_nextSlice)
        m_nextSlice = m_scheduler.schedule(slicePause, [this] { runSlice(); });
}

void IdleIncubationController::runSlice() {
    m_nextSlice.reset();
    if (!engine() || incubatingObjectCount() == 0)
        return;
    incubateFor(sliceMilliseconds);
    // What a slice built may have asked for more.
    if (incubatingObjectCount() > 0) {
        if (!m_nextSlice)
            m_nextSlice = m_scheduler.schedule(slicePause, [this] { runSlice(); });
        return;
    }
    // Asked for and built within the slice.
    if (m_nextSlice)
        m_scheduler.cancel(*std::exchange(m_nextSlice, std::nullopt));
    if (m_idleHandler)
        m_idleHandler();
}

} // namespace zelko
