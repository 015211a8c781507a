/*
 * Keeps a separate Xlib connection and wraps property reads, window lookups, server timestamps and
 * activation requests around it. The readers build on each other: `longs` fetches a property,
 * `cardinal` takes its first item, and the window lookups interpret that. Failed requests end up
 * in a counter shared by the whole process, which `syncAndTakeErrors` reads and clears.
 */
#include "platform/linux/X11Connection.h"

#include "foundation/Log.h"

#include <QGuiApplication>
#include <atomic>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zelko {

namespace {

std::atomic<int> g_errors{0};

// Takes the place of Xlib's default handler, which ends the process on an error. Xlib ignores the
// return value.
int countXError(Display*, XErrorEvent*) {
    ++g_errors;
    return 0;
}

} // namespace

X11Connection::X11Connection(const QByteArray& displayName) {
    if (displayName.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland") &&
        qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // The handler belongs to the process, not to one connection, and stays installed after this
    // object is gone.
    XSetErrorHandler(countXError);
    m_display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
}

X11Connection::~X11Connection() {
    if (!m_display)
        return;
    if (m_timeWindow)
        XDestroyWindow(m_display, m_timeWindow);
    XCloseDisplay(m_display);
}

X11Connection::XWindow X11Connection::root() const {
    return m_display ? DefaultRootWindow(m_display) : 0;
}

// Creates the atom if the server lacks it. The connection must be open.
unsigned long X11Connection::atom(const char* name) const {
    return XInternAtom(m_display, name, False);
}

QList<unsigned long> X11Connection::longs(XWindow window, const char* property, long maxItems) const {
    QList<unsigned long> result;
    if (!m_display)
        return result;
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // A property longer than `maxItems` is cut off there. A missing one still returns Success, but
    // with format 0, so the list stays empty.
    if (XGetWindowProperty(m_display, window, atom(property), 0, maxItems, False, AnyPropertyType,
                           &actualType, &format, &items, &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands 32-bit items over as longs, sign-extended.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        // On 64-bit systems an item of 0xFFFFFFFF arrives as 0xFFFFFFFFFFFFFFFF; the mask brings
        // it back to 0xFFFFFFFF.
        for (unsigned long i = 0; i < items; ++i)
            result.append(values[i] & 0xFFFFFFFFUL);
    }
    // Xlib can allocate a buffer even when no items match, so it is freed outside the branch
    // above.
    if (data)
        XFree(data);
    return result;
}

std::optional<unsigned long> X11Connection::cardinal(XWindow window, const char* property) const {
    const auto values = longs(window, property, 1);
    if (values.isEmpty())
        return std::nullopt;
    return values.front();
}

std::optional<X11Connection::XWindow> X11Connection::activeWindow() const {
    const auto window = cardinal(root(), "_NET_ACTIVE_WINDOW");
    if (!window || *window == 0)
        return std::nullopt;
    return *window;
}

QStringList X11Connection::windowClass(XWindow window) const {
    QStringList result;
    XClassHint hint{nullptr, nullptr};
    if (!m_display || !XGetClassHint(m_display, window, &hint))
        return result;
    result << QString::fromLocal8Bit(hint.res_name ? hint.res_name : "")
           << QString::fromLocal8Bit(hint.res_class ? hint.res_class : "");
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return result;
}

std::optional<X11Connection::XWindow> X11Connection::windowOfProcess(qint64 pid) const {
    if (pid < 1)
        return std::nullopt;
    const auto windows = longs(root(), "_NET_CLIENT_LIST_STACKING", 65536);
    // The stacking list runs bottom to top.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        // A window without the property, or one that has vanished since the list was read, gives
        // no value and is passed over.
        const auto windowPid = cardinal(*it, "_NET_WM_PID");
        if (windowPid && static_cast<qint64>(*windowPid) == pid)
            return *it;
    }
    return std::nullopt;
}

bool X11Connection::windowExists(XWindow window) const {
    XWindowAttributes attributes;
    return m_display && window != 0 && XGetWindowAttributes(m_display, window, &attributes) != 0;
}

unsigned long X11Connection::serverTime() {
    if (!m_timeWindow) {
        XSetWindowAttributes attributes{};
        attributes.event_mask = PropertyChangeMask;
        m_timeWindow = XCreateWindow(m_display, root(), -1, -1, 1, 1, 0, CopyFromParent, InputOnly,
                                     CopyFromParent, CWEventMask, &attributes);
    }
    // Appending zero items leaves the property's contents alone but still makes the server send a
    // PropertyNotify with its time.
    XChangeProperty(m_display, m_timeWindow, atom("_ZELKO_TIME_STAMP"), XA_CARDINAL, 32, PropModeAppend,
                    nullptr, 0);
    XEvent event;
    // Blocks until that event comes; without PropertyChangeMask on the window it would wait
    // forever.
    XWindowEvent(m_display, m_timeWindow, PropertyChangeMask, &event);
    return event.xproperty.time;
}

void X11Connection::requestActivation(XWindow window) {
    if (!m_display)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = static_cast<long>(serverTime());
    event.xclient.data.l[2] = 0;
    XSendEvent(m_display, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(m_display);
}

int X11Connection::syncAndTakeErrors() {
    // Errors arrive asynchronously, so the round trip must come before the counter is read.
    if (m_display)
        XSync(m_display, False);
    return g_errors.exchange(0);
}

} // namespace zelko
