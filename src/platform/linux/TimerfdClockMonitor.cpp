#include "platform/linux/TimerfdClockMonitor.h"

#include "foundation/Log.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>

namespace zelko {

TimerfdClockMonitor::TimerfdClockMonitor(QObject* parent) : SystemClockMonitor(parent) {
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0 || !arm()) {
        qCWarning(lcPlatform, "Cannot watch for changes of the system clock (errno %d)", errno);
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TimerfdClockMonitor::handleReadable);
}

TimerfdClockMonitor::~TimerfdClockMonitor() {
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool TimerfdClockMonitor::arm() {
    itimerspec deadline{};
    // Far enough away never to expire; only the cancellation matters.
    deadline.it_value.tv_sec = std::numeric_limits<time_t>::max() / 2;
    return ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &deadline, nullptr) == 0;
}

void TimerfdClockMonitor::handleReadable() {
    std::uint64_t expirations = 0;
    const ssize_t read = ::read(m_fd, &expirations, sizeof expirations);
    if (read < 0 && errno == ECANCELED) {
        arm();
        Q_EMIT clockChanged();
        return;
    }
    arm();
}

} // namespace zelko
