#pragma once

#include "platform/Workspace.h"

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

// The windows on screen and the applications that own them.
class WindowList {
public:
    virtual ~WindowList() = default;

    // On-screen windows only, front to back; desktops and docks left out. Empty when the window
    // system cannot be asked (no display, a Wayland session).
    virtual QList<WindowDescription> onScreenWindows() const = 0;
    // The running application with this process id, when there is one (`bundleIdentifier` is
    // its desktop-file id exactly as reported, not normalised).
    virtual std::optional<RunningApplication> applicationForProcess(qint64 processId) const = 0;
};

} // namespace zelko
