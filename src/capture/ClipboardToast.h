#pragma once

#include "capture/ClipboardToastMessage.h"
#include "foundation/Scheduler.h"

#include <QObject>
#include <optional>

namespace zelko {

// The line of feedback over the history popup: each showing lasts `duration` from its own start,
// and a newer one replaces it. Main thread only.
class ClipboardToast : public QObject {
    Q_OBJECT
public:
    static constexpr double duration = 2.8;

    explicit ClipboardToast(Scheduler& scheduler, QObject* parent = nullptr);
    ~ClipboardToast() override;

    const std::optional<ClipboardToastMessage>& message() const { return m_message; }
    void show(const ClipboardToastMessage& message);
    void dismiss();

Q_SIGNALS:
    // The message was assigned, also when it did not change.
    void messageChanged();

private:
    void setMessage(std::optional<ClipboardToastMessage> message);
    void cancelDismissal();

    Scheduler& m_scheduler;
    std::optional<ClipboardToastMessage> m_message;
    std::optional<TimerId> m_dismissal;
};

} // namespace zelko
