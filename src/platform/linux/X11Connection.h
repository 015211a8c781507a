#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

// Xlib's names stay out of the headers; the X types are all unsigned longs.
struct _XDisplay;

namespace zelko {

// An Xlib connection of our own (Qt's stays Qt's), with the EWMH requests that the platform
// layer shares. X errors from windows that vanished between two requests are counted, never
// fatal. Main thread only.
class X11Connection {
public:
    using XWindow = unsigned long;

    // An empty name means $DISPLAY. A Wayland session without XWayland gives no connection.
    explicit X11Connection(const QByteArray& displayName = {});
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    bool isOpen() const { return m_display != nullptr; }
    _XDisplay* display() const { return m_display; }
    XWindow root() const;
    unsigned long atom(const char* name) const;

    // The 32-bit items of a property (windows, atoms, cardinals).
    QList<unsigned long> longs(XWindow window, const char* property, long maxItems) const;
    // The first 32-bit item of a property (a window or a cardinal).
    std::optional<unsigned long> cardinal(XWindow window, const char* property) const;
    std::optional<XWindow> activeWindow() const;
    // WM_CLASS: instance and class; empty when the window has none.
    QStringList windowClass(XWindow window) const;
    // The topmost client window of a process.
    std::optional<XWindow> windowOfProcess(qint64 pid) const;
    bool windowExists(XWindow window) const;

    // The server's current time: the stamp of a property change on a window of our own.
    unsigned long serverTime();
    // Asks the window manager to activate the window, as a pager would (source indication 2,
    // so that focus-stealing prevention does not hold it back), with the current server time.
    void requestActivation(XWindow window);

    // Waits for the server to handle every request so far; returns how many X errors arrived
    // on any of our connections since the last call.
    int syncAndTakeErrors();

private:
    _XDisplay* m_display = nullptr;
    XWindow m_timeWindow = 0;
};

} // namespace zelko
