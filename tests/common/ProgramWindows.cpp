/*
 * Drives a program's windows from outside through the xdotool command: one function lists the
 * visible windows of a process id, the other sends the shortcut and polls that list.
 */
#include "common/ProgramWindows.h"

#include "common/WaitUntil.h"

#include <QProcess>
#include <QStringList>

namespace zelko::test {

QByteArray visibleWindows(const QProcess& program) {
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--pid"), QString::number(program.processId())});
    search.waitForFinished(10000);
    return search.readAllStandardOutput().trimmed();
}

bool pressShortcutUntil(const QProcess& program, WindowsWanted wanted, int patienceMilliseconds) {
    constexpr int presses = 3;
    const bool wantShown = wanted == WindowsWanted::someShown;
    for (int press = 0; press < presses; ++press) {
        if (QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("key"), QStringLiteral("super+shift+v")}) != 0)
            return false;
        // The patience is shared out: 21000 ms over 3 presses gives 7000 ms each. For `someShown`,
        // an empty list compares true with true and the wait goes on; one id makes the two differ
        // and ends it.
        if (waitUntil([&] { return visibleWindows(program).isEmpty() != wantShown; },
                      patienceMilliseconds / presses, WhileWaiting::LeaveEventsAlone))
            return true;
    }
    return false;
}

} // namespace zelko::test
