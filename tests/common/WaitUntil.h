#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <functional>

namespace zelko::test {

enum class WhileWaiting { RunEventLoop, LeaveEventsAlone };

// Runs the event loop until `done` holds or the deadline passes: for tests against the real
// desktop (X server, session bus) or a local server, which answer in their own time. The deadline
// only guards against a hung test. Returns whether `done` held.
// With `LeaveEventsAlone` it only polls: code under test then learns of changes on the desktop
// through its own calls alone, as it does on a thread without an event loop.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMilliseconds = 10000,
                      WhileWaiting meanwhile = WhileWaiting::RunEventLoop) {
    if (done())
        return true;
    if (meanwhile == WhileWaiting::LeaveEventsAlone) {
        const QDeadlineTimer deadline(timeoutMilliseconds);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(10);
        }
        return true;
    }
    // A condition read from the desktop may hold once and not at the next look (a window that
    // flickers, a tool's answer): what counts is that it held before the deadline.
    bool held = false;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!held && done()) {
            held = true;
            loop.quit();
        }
    });
    poll.start(10);
    QTimer::singleShot(timeoutMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return held || done();
}

// Runs the event loop for a while: for showing that something does NOT happen.
inline void runEventLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace zelko::test
