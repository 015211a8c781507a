#pragma once

#include "platform/SystemClockMonitor.h"

class QSocketNotifier;

namespace zelko {

// A timerfd armed far in the future on the wall clock with TFD_TIMER_CANCEL_ON_SET: the kernel
// cancels it whenever the clock is set, which wakes the notifier.
class TimerfdClockMonitor final : public SystemClockMonitor {
    Q_OBJECT
public:
    explicit TimerfdClockMonitor(QObject* parent = nullptr);
    ~TimerfdClockMonitor() override;
    // False when no timerfd could be made; no change is then reported.
    bool isWatching() const { return m_fd >= 0; }

private:
    bool arm();
    void handleReadable();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace zelko
