#pragma once

#include <QByteArray>

class QProcess;

namespace zelko::test {

// The ids of the program's windows that are on screen, as xdotool finds them.
QByteArray visibleWindows(const QProcess& program);

enum class WindowsWanted { someShown, noneShown };

// Presses the popup's shortcut until the program has a window on screen, or none, as asked; false
// when it never came to that within `patienceMilliseconds`. A press sent by xdotool is now and then
// seen by no client on a loaded Xvfb: an unanswered one goes again, a few times at most.
bool pressShortcutUntil(const QProcess& program, WindowsWanted wanted, int patienceMilliseconds = 21000);

} // namespace zelko::test
