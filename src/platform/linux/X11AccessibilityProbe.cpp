#include "platform/linux/X11AccessibilityProbe.h"

#include "platform/linux/X11Connection.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
// Xlib's macro would swallow AccessibilityProbe::Status.
#undef Status

namespace zelko {

X11AccessibilityProbe::X11AccessibilityProbe(const QByteArray& displayName) {
    const X11Connection x(displayName);
    if (!x.isOpen())
        return; // a Wayland session without XWayland, or no display at all
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(x.display(), &eventBase, &errorBase, &major, &minor)) {
        m_status = Status::noXTest;
        return;
    }
    int opcode = 0;
    major = 2;
    minor = 0;
    if (!XQueryExtension(x.display(), "XInputExtension", &opcode, &eventBase, &errorBase) ||
        XIQueryVersion(x.display(), &major, &minor) != 0) {
        m_status = Status::noXInput2;
        return;
    }
    m_status = Status::trusted;
}

} // namespace zelko
