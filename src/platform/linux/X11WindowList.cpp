/*
 * Lists the visible client windows and describes the application behind a process, from window
 * properties on the X server, /proc and the desktop entry index. Both lookups share one Xlib
 * connection, which is opened at first use and used under `m_mutex`. An ErrorTrap surrounds their
 * requests, so that a window vanishing midway costs no more than its own data.
 */
#include "platform/linux/X11WindowList.h"

#include "foundation/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <algorithm>

// Xlib's macros (None, Bool, Status...) must come after the Qt headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zelko {

namespace {

// Windows can vanish between two requests; their errors are expected and must not reach the
// default handler, which would end the program.
int g_trappedErrors = 0;
int trapError(Display*, XErrorEvent*) {
    ++g_trappedErrors;
    return 0;
}

// Installs the counting handler for its own lifetime and then puts the previous one back, as Xlib
// keeps a single handler for the whole process.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : m_display(display), m_previous(XSetErrorHandler(trapError)) {}
    ~ErrorTrap() {
        // Errors arrive after the requests that caused them: the round trip brings in the
        // outstanding ones while trapError is still in place.
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

private:
    Display* m_display;
    XErrorHandler m_previous;
};

// The kernel keeps this name short, at most 15 bytes, and ends it with a newline, which is
// trimmed. A process that is gone gives a null string.
QString processName(qint64 pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(comm.readAll()).trimmed();
}

// The link cannot be read for many processes of other users; that gives nullopt, as does a process
// that has ended.
std::optional<QString> executablePath(qint64 pid) {
    const QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (target.isEmpty())
        return std::nullopt;
    return target;
}

bool processExists(qint64 pid) {
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

} // namespace

// The display with the atoms looked up once for it. `display` must be set before `atom` is called;
// the destructor closes it.
struct X11WindowList::Connection {
    Display* display = nullptr;
    Window root = 0;
    Atom clientListStacking = 0;
    Atom clientList = 0;
    Atom wmPid = 0;
    Atom windowType = 0;
    Atom typeDock = 0;
    Atom typeDesktop = 0;
    Atom wmState = 0;
    Atom stateHidden = 0;
    Atom opacity = 0;
    Atom gtkApplicationId = 0;
    Atom kdeDesktopFile = 0;
    Atom utf8String = 0;

    ~Connection() {
        if (display)
            XCloseDisplay(display);
    }

    // False makes the server create a name it does not know yet, so the atom is valid even before
    // any program has used it.
    Atom atom(const char* name) const { return XInternAtom(display, name, False); }

    // 32-bit items of a property (Xlib hands them over as longs).
    std::vector<unsigned long> longs(Window window, Atom property, Atom type) const {
        Atom actualType = 0;
        int actualFormat = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> result;
        // The length counts 32-bit units, so at most 65536 items are read. A missing property or
        // one of another type gives an empty list.
        if (XGetWindowProperty(display, window, property, 0, 65536, False, type, &actualType, &actualFormat,
                               &count, &remaining, &data) == Success &&
            data) {
            // Only format 32 is stored as an array of longs, 8 bytes per item on 64-bit Linux;
            // reading another format this way would run past the data.
            if (actualFormat == 32) {
                const auto* items = reinterpret_cast<const unsigned long*>(data);
                result.assign(items, items + count);
            }
            XFree(data);
        }
        return result;
    }

    QString text(Window window, Atom property) const {
        Atom actualType = 0;
        int actualFormat = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        QString result;
        // Any type is taken, and the bytes are decoded as UTF-8 whatever the type says. 4096 units
        // of 4 bytes limit the text to 16384 bytes.
        if (XGetWindowProperty(display, window, property, 0, 4096, False, AnyPropertyType, &actualType,
                               &actualFormat, &count, &remaining, &data) == Success &&
            data) {
            if (actualFormat == 8)
                result =
                    QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
            XFree(data);
        }
        return result;
    }

    // The client states this number itself; a window without the property gives nullopt, not 0.
    std::optional<qint64> pid(Window window) const {
        const auto values = longs(window, wmPid, XA_CARDINAL);
        if (values.empty())
            return std::nullopt;
        return static_cast<qint64>(values.front());
    }

    WindowApplicationHints hints(Window window) const {
        WindowApplicationHints hints;
        hints.gtkApplicationId = text(window, gtkApplicationId);
        hints.kdeDesktopFile = text(window, kdeDesktopFile);
        XClassHint classHint{nullptr, nullptr};
        // Xlib allocates the two strings separately, and each must be freed by the caller. What
        // the window does not state stays empty in the hints.
        if (XGetClassHint(display, window, &classHint)) {
            if (classHint.res_name) {
                hints.wmClassInstance = QString::fromLocal8Bit(classHint.res_name);
                XFree(classHint.res_name);
            }
            if (classHint.res_class) {
                hints.wmClassClass = QString::fromLocal8Bit(classHint.res_class);
                XFree(classHint.res_class);
            }
        }
        return hints;
    }

    // Client windows, front to back.
    std::vector<Window> clientsFrontToBack() const {
        auto list = longs(root, clientListStacking, XA_WINDOW);
        // The plain list runs in the order of first mapping, oldest first; reversed below, it
        // gives the newest window first in place of the true stacking.
        if (list.empty())
            list = longs(root, clientList, XA_WINDOW);
        std::reverse(list.begin(), list.end()); // the stacking list runs bottom to top
        return std::vector<Window>(list.begin(), list.end());
    }
};

X11WindowList::X11WindowList(QString displayName, std::shared_ptr<const DesktopEntryIndex> desktopEntries)
    : m_displayName(std::move(displayName)), m_desktopEntries(std::move(desktopEntries)) {
    // From here on there is an index, if an empty one, so applicationForProcess uses it without a
    // null check.
    if (!m_desktopEntries)
        m_desktopEntries = std::make_shared<DesktopEntryIndex>();
}

X11WindowList::~X11WindowList() = default;

// The caller must hold `m_mutex`. Only the first call tries to connect: after a failure the
// pointer stays null, and later calls return null without another attempt.
X11WindowList::Connection* X11WindowList::connection() const {
    if (m_triedToConnect)
        return m_connection.get();
    m_triedToConnect = true;
    // A Wayland session offers no window list to other clients.
    if (m_displayName.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        return nullptr;
    const QByteArray name = m_displayName.toLocal8Bit();
    // A null name makes Xlib take the display from the DISPLAY variable.
    Display* display = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
    if (!display) {
        qCInfo(lcPlatform, "No X display: the window list stays empty");
        return nullptr;
    }
    auto connection = std::make_unique<Connection>();
    connection->display = display;
    connection->root = DefaultRootWindow(display);
    connection->clientListStacking = connection->atom("_NET_CLIENT_LIST_STACKING");
    connection->clientList = connection->atom("_NET_CLIENT_LIST");
    connection->wmPid = connection->atom("_NET_WM_PID");
    connection->windowType = connection->atom("_NET_WM_WINDOW_TYPE");
    connection->typeDock = connection->atom("_NET_WM_WINDOW_TYPE_DOCK");
    connection->typeDesktop = connection->atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    connection->wmState = connection->atom("_NET_WM_STATE");
    connection->stateHidden = connection->atom("_NET_WM_STATE_HIDDEN");
    connection->opacity = connection->atom("_NET_WM_WINDOW_OPACITY");
    connection->gtkApplicationId = connection->atom("_GTK_APPLICATION_ID");
    connection->kdeDesktopFile = connection->atom("_KDE_NET_WM_DESKTOP_FILE");
    connection->utf8String = connection->atom("UTF8_STRING");
    m_connection = std::move(connection);
    return m_connection.get();
}

bool X11WindowList::hasDisplay() const {
    QMutexLocker lock(&m_mutex);
    return connection() != nullptr;
}

// The result runs front to back. Docks, desktop windows and windows that are unmapped or marked
// hidden are left out; without a display it is empty.
QList<WindowDescription> X11WindowList::onScreenWindows() const {
    QMutexLocker lock(&m_mutex);
    Connection* x = connection();
    if (!x)
        return {};
    // Declared after the lock and so destroyed before it: the old error handler is back before
    // another thread can enter.
    ErrorTrap trap(x->display);
    QList<WindowDescription> result;
    for (const Window window : x->clientsFrontToBack()) {
        XWindowAttributes attributes;
        // The request fails for a window that has vanished since the list was read. Viewable means
        // that the window and all its ancestors are mapped.
        if (!XGetWindowAttributes(x->display, window, &attributes) || attributes.map_state != IsViewable)
            continue;
        const auto types = x->longs(window, x->windowType, XA_ATOM);
        if (std::find(types.begin(), types.end(), x->typeDock) != types.end() ||
            std::find(types.begin(), types.end(), x->typeDesktop) != types.end())
            continue;
        const auto states = x->longs(window, x->wmState, XA_ATOM);
        if (std::find(states.begin(), states.end(), x->stateHidden) != states.end())
            continue;

        WindowDescription description;
        description.ownerProcessId = x->pid(window);
        const auto opacity = x->longs(window, x->opacity, XA_CARDINAL);
        // On 64-bit systems Xlib sign-extends the 32-bit value, so full opacity can arrive as
        // 0xffffffffffffffff; the mask brings it back to 4294967295, which gives 1.0. 0x80000000
        // gives about 0.5. Without the property the description keeps its default alpha.
        if (!opacity.empty())
            description.alpha = static_cast<double>(opacity.front() & 0xffffffffUL) / 4294967295.0;
        int rootX = 0;
        int rootY = 0;
        Window child = 0;
        // A window manager often puts the client inside a frame window, and the position in the
        // attributes is relative to that parent. Translating the client's own corner (0, 0) gives
        // its place on the root window; the size is the client's, without the frame.
        if (XTranslateCoordinates(x->display, window, x->root, 0, 0, &rootX, &rootY, &child)) {
            description.boundsState = WindowDescription::Bounds::rect;
            description.bounds = QRectF(rootX, rootY, attributes.width, attributes.height);
        } else {
            // The window stays in the list, with its bounds marked as unknown.
            description.boundsState = WindowDescription::Bounds::unreadable;
        }
        // The window's class comes first, then the process name; with neither, the owner name
        // stays unset.
        const auto hints = x->hints(window);
        if (!hints.wmClassClass.isEmpty())
            description.ownerName = hints.wmClassClass;
        else if (description.ownerProcessId)
            if (const QString name = processName(*description.ownerProcessId); !name.isEmpty())
                description.ownerName = name;
        result.append(description);
    }
    return result;
}

// Gives nullopt only when the process does not exist. One without a window, or without an X
// display, is still described from /proc.
std::optional<RunningApplication> X11WindowList::applicationForProcess(qint64 processId) const {
    if (processId < 1 || !processExists(processId))
        return std::nullopt;
    RunningApplication info;
    info.processIdentifier = processId;
    info.executablePath = executablePath(processId);

    std::optional<WindowApplicationHints> hints;
    {
        // The lock covers the X requests alone; the index lookups below work on the copied hints
        // after it is released.
        QMutexLocker lock(&m_mutex);
        if (Connection* x = connection()) {
            ErrorTrap trap(x->display);
            for (const Window window : x->clientsFrontToBack()) {
                // A window without a process id never matches. The first match in front-to-back
                // order supplies the hints, and the process's other windows are not read.
                if (x->pid(window) == processId) {
                    hints = x->hints(window);
                    break;
                }
            }
        }
    }
    if (hints) {
        info.bundleIdentifier = m_desktopEntries->desktopIdFor(*hints);
        if (info.bundleIdentifier)
            if (const auto entry = m_desktopEntries->entryForId(*info.bundleIdentifier)) {
                info.bundlePath = entry->path;
                if (!entry->name.isEmpty())
                    info.localizedName = entry->name;
            }
        // The name is the desktop entry's if it has one, else the window class, else the process
        // name from /proc.
        if (!info.localizedName && !hints->wmClassClass.isEmpty())
            info.localizedName = hints->wmClassClass;
    }
    if (!info.localizedName)
        if (const QString name = processName(processId); !name.isEmpty())
            info.localizedName = name;
    return info;
}

} // namespace zelko
