#include "platform/linux/X11Workspace.h"

#include "foundation/Log.h"
#include "history/FileOpenAction.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zelko {

namespace {

// Windows can vanish between two requests; their errors must not end the program.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

struct X11Workspace::Impl {
    Display* display = nullptr;

    Impl() {
        XSetErrorHandler(ignoreXErrors);
        display = XOpenDisplay(nullptr);
        if (!display)
            qCWarning(lcCapture, "No X11 display: the frontmost application cannot be told");
    }
    ~Impl() {
        if (display)
            XCloseDisplay(display);
    }

    Atom atom(const char* name) const { return XInternAtom(display, name, False); }

    // The first 32-bit item of a property (a window or a cardinal).
    std::optional<unsigned long> cardinal(Window window, const char* name) const {
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, window, atom(name), 0, 1, False, AnyPropertyType,
                                              &actualType, &format, &items, &after, &data);
        std::optional<unsigned long> result;
        if (status == Success && data && format == 32 && items >= 1)
            result = reinterpret_cast<unsigned long*>(data)[0];
        if (data)
            XFree(data);
        return result;
    }

    std::optional<Window> activeWindow() const {
        if (!display)
            return std::nullopt;
        const auto window = cardinal(DefaultRootWindow(display), "_NET_ACTIVE_WINDOW");
        if (!window || *window == 0)
            return std::nullopt;
        return static_cast<Window>(*window);
    }
};

X11Workspace::X11Workspace(const WindowList& windows)
    : m_windows(windows), m_impl(std::make_unique<Impl>()) {}

X11Workspace::~X11Workspace() = default;

std::optional<RunningApplication> X11Workspace::frontmostApplication() const {
    const auto window = m_impl->activeWindow();
    if (!window)
        return std::nullopt;
    const auto pid = m_impl->cardinal(*window, "_NET_WM_PID");
    if (!pid || *pid == 0)
        return std::nullopt;
    return m_windows.applicationForProcess(static_cast<qint64>(*pid));
}

bool X11Workspace::isZelkoActive() const {
    if (const auto window = m_impl->activeWindow()) {
        if (const auto pid = m_impl->cardinal(*window, "_NET_WM_PID"))
            return static_cast<qint64>(*pid) == QCoreApplication::applicationPid();
    }
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

bool X11Workspace::openLink(const QUrl& url) {
    if (!isOpenableLink(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool X11Workspace::openFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return false;
    // A file from the history is never run, only shown.
    if (fileOpenAction(path) == FileOpenAction::reveal)
        return revealInFileManager(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool X11Workspace::revealInFileManager(const QString& path) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    message << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcCapture, "The file manager did not show the file: %s", qPrintable(reply.errorName()));
        return false;
    }
    return true;
}

} // namespace zelko
