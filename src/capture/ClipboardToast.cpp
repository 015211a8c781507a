/*
 * Shows one message at a time: each showing cancels the pending dismissal, publishes the message
 * and schedules its clearing, so at most one timer is pending.
 */
#include "capture/ClipboardToast.h"

namespace zelko {

ClipboardToast::ClipboardToast(Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_scheduler(scheduler) {}

ClipboardToast::~ClipboardToast() {
    cancelDismissal();
}

void ClipboardToast::show(const ClipboardToastMessage& message) {
    cancelDismissal();
    setMessage(message);
    // The timer is cancelled with this object, so it never outlives it.
    m_dismissal = m_scheduler.schedule(duration, [this, id = message.id] {
        // The timer has fired, so its id is dropped before listeners run, and a show() from one of
        // them cancels nothing stale.
        m_dismissal.reset();
        if (m_message && m_message->id == id)
            setMessage(std::nullopt);
    });
}

void ClipboardToast::dismiss() {
    cancelDismissal();
    setMessage(std::nullopt);
}

void ClipboardToast::setMessage(std::optional<ClipboardToastMessage> message) {
    m_message = std::move(message);
    Q_EMIT messageChanged();
}

void ClipboardToast::cancelDismissal() {
    if (m_dismissal)
        m_scheduler.cancel(*m_dismissal);
    m_dismissal.reset();
}

} // namespace zelko
