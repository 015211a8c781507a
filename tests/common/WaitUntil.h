#pragma once

#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace zelko::test {

// Runs the event loop until `done` holds or the deadline passes: for tests against the real
// desktop (X server, session bus), which answer in their own time. Returns whether `done` held.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMilliseconds = 5000) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(timeoutMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// Runs the event loop for a while: for showing that something does NOT happen.
inline void runEventLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace zelko::test
