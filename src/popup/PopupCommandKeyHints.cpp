#include "popup/PopupCommandKeyHints.h"

namespace zelko {

PopupCommandKeyHints::PopupCommandKeyHints(Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_scheduler(scheduler) {}

PopupCommandKeyHints::~PopupCommandKeyHints() {
    if (m_revealTask)
        m_scheduler.cancel(*m_revealTask);
}

void PopupCommandKeyHints::update(const PopupModifiers& modifiers) {
    if (!modifiers.commandOnly()) {
        hide();
        return;
    }
    if (m_revealTask || m_isVisible)
        return;
    m_revealTask = m_scheduler.schedule(revealDelay, [this] {
        m_revealTask.reset();
        setVisible(true);
    });
}

void PopupCommandKeyHints::hide() {
    if (m_revealTask)
        m_scheduler.cancel(*m_revealTask);
    m_revealTask.reset();
    setVisible(false);
}

void PopupCommandKeyHints::setVisible(bool visible) {
    // An unchanged value is not written again, so observers are not woken needlessly.
    if (m_isVisible == visible)
        return;
    m_isVisible = visible;
    Q_EMIT isVisibleChanged();
}

} // namespace zelko
