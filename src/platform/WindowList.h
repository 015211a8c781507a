#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

namespace zelko {

// One on-screen window as the window system describes it.
struct WindowDescription {
    // How the window's bounds were reported.
    enum class Bounds { absent, unreadable, rect };

    std::optional<qint64> ownerProcessId{};
    std::optional<QString> ownerName{};
    std::optional<double> alpha{}; // 0 transparent ... 1 opaque
    Bounds boundsState = Bounds::absent;
    QRectF bounds{}; // in device-independent pixels; meaningful when boundsState is rect
};

// A running application as the system identifies it. `bundleIdentifier` is the desktop-file id
// on Linux ("org.keepassxc.KeePassXC"), exactly as reported, not normalised.
struct RunningApplicationInfo {
    qint64 processId = 0;
    std::optional<QString> bundleIdentifier{};
    std::optional<QString> localizedName{};
    std::optional<QString> bundlePath{};     // the desktop file on Linux
    std::optional<QString> executablePath{}; // /proc/<pid>/exe

    bool operator==(const RunningApplicationInfo&) const = default;
};

// The windows on screen and the applications that own them.
class WindowList {
public:
    virtual ~WindowList() = default;

    // On-screen windows only, front to back; desktops and docks left out. Empty when the window
    // system cannot be asked (no display, a Wayland session).
    virtual QList<WindowDescription> onScreenWindows() const = 0;
    // The running application with this process id, when there is one.
    virtual std::optional<RunningApplicationInfo> applicationForProcess(qint64 processId) const = 0;
};

} // namespace zelko
