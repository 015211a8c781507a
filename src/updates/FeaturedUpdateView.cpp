/*
 * Drives the step sequence with a timer that is set anew for each step: once the view has
 * appeared, a change of step cancels the pending timer and schedules another, whose callback moves
 * on to the next step. Progress is worked out on request from the time the step began. A dismissal
 * stops the cycle, hides the content and leaves one last timer to run the closure.
 */
#include "updates/FeaturedUpdateView.h"

#include <algorithm>

namespace zelko {

FeaturedUpdateView::FeaturedUpdateView(Scheduler& scheduler, std::function<void()> onPrimaryAction,
                                       std::function<void()> onDismiss, QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_onPrimaryAction(std::move(onPrimaryAction)),
      m_onDismiss(std::move(onDismiss)), m_stepStartedAt(scheduler.now()) {}

FeaturedUpdateView::~FeaturedUpdateView() {
    m_scheduler.cancel(m_advanceTimer);
}

void FeaturedUpdateView::handleAppear() {
    if (m_appeared || m_isDismissing)
        return;
    m_appeared = true;
    Q_EMIT appearedChanged();
    restartAutoAdvance();
}

void FeaturedUpdateView::restartAutoAdvance() {
    m_scheduler.cancel(m_advanceTimer);
    m_advanceTimer = m_scheduler.schedule(stepSeconds, [this, alive = std::weak_ptr<int>(m_lifetime)] {
        if (alive.expired())
            return;
        // Zeroed before advancing, because advanceStep() leads to the next timer's id being stored
        // here and a later reset would lose it.
        m_advanceTimer = 0;
        if (!m_isDismissing)
            advanceStep();
    });
}

void FeaturedUpdateView::setSelectedStep(int step) {
    if (step == m_selectedStep)
        return;
    m_selectedStep = step;
    m_stepStartedAt = m_scheduler.now();
    Q_EMIT selectedStepChanged();
    // The automatic advance is bound to the current step: a new step starts a new wait.
    if (m_appeared && !m_isDismissing)
        restartAutoAdvance();
}

void FeaturedUpdateView::advanceStep() {
    if (m_isDismissing)
        return;
    // Wraps from the last step to the first: (2 + 1) % 3 is 0.
    setSelectedStep((m_selectedStep + 1) % stepCount);
}

void FeaturedUpdateView::selectStep(int step) {
    if (m_isDismissing || step < 0 || step >= stepCount)
        return;
    m_stepStartedAt = m_scheduler.now();
    setSelectedStep(step);
}

double FeaturedUpdateView::stepProgress(int step) const {
    if (step < m_selectedStep)
        return 1;
    if (step > m_selectedStep)
        return 0;
    const Date now = m_frozenAt.value_or(m_scheduler.now());
    // One second into a step gives 1 / 4 = 0.25; when the advance comes late the value is held at
    // 1.
    return std::clamp((now - m_stepStartedAt) / stepSeconds, 0.0, 1.0);
}

void FeaturedUpdateView::dismissThen(const std::function<void()>& closure) {
    if (m_isDismissing)
        return;
    // Set before the signals, so a handler that calls dismiss() or handleAppear() in turn changes
    // nothing.
    m_isDismissing = true;
    m_frozenAt = m_scheduler.now();
    m_scheduler.cancel(m_advanceTimer);
    m_advanceTimer = 0;
    Q_EMIT isDismissingChanged();
    m_appeared = false;
    Q_EMIT appearedChanged();
    // The closure belongs to the panel's manager: it runs even when this view is gone by then.
    m_scheduler.schedule(dismissSeconds, [closure] {
        if (closure)
            closure();
    });
}

} // namespace zelko
