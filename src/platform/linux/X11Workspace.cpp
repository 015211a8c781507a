#include "platform/linux/X11Workspace.h"

#include "foundation/Log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTextStream>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zelko {

namespace {

// Windows can vanish between two requests; their errors must not end the program.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

std::optional<QString> nonEmpty(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// The value of `key` in the [Desktop Entry] group of a desktop file.
std::optional<QString> desktopEntryValue(const QString& path, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream stream(&file);
    bool inEntry = false;
    const QString prefix = key + QLatin1Char('=');
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inEntry && line.startsWith(prefix))
            return nonEmpty(line.mid(prefix.size()));
    }
    return std::nullopt;
}

std::optional<QString> desktopFileForId(const QString& desktopId) {
    if (desktopId.contains(QLatin1Char('/')) || desktopId.startsWith(QLatin1Char('.')))
        return std::nullopt;
    const QString name =
        desktopId.endsWith(QLatin1String(".desktop")) ? desktopId : desktopId + QStringLiteral(".desktop");
    const QString found = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
    if (found.isEmpty())
        return std::nullopt;
    return found;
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

    std::optional<QByteArray> bytes(Window window, const char* name) const {
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, window, atom(name), 0, 4096, False, AnyPropertyType,
                                              &actualType, &format, &items, &after, &data);
        std::optional<QByteArray> result;
        if (status == Success && data && format == 8)
            result = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(items));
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

X11Workspace::X11Workspace() : m_impl(std::make_unique<Impl>()) {}

X11Workspace::~X11Workspace() = default;

RunningApplicationInfo X11Workspace::applicationForProcess(qint64 processId,
                                                           const std::optional<QString>& desktopId,
                                                           const std::optional<QString>& windowClass) {
    RunningApplicationInfo info;
    info.processId = processId;
    if (processId > 0) {
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(processId)).symLinkTarget();
        if (!exe.isEmpty())
            info.executablePath = exe;
    }
    info.bundleIdentifier =
        desktopId ? desktopId : (windowClass ? std::optional<QString>(windowClass->toLower()) : std::nullopt);
    if (info.bundleIdentifier) {
        if (const auto desktopFile = desktopFileForId(*info.bundleIdentifier)) {
            info.bundlePath = desktopFile;
            info.localizedName = desktopEntryValue(*desktopFile, QStringLiteral("Name"));
        }
    }
    if (!info.localizedName)
        info.localizedName = windowClass;
    if (!info.localizedName && processId > 0) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(processId));
        if (comm.open(QIODevice::ReadOnly))
            info.localizedName = nonEmpty(QString::fromUtf8(comm.readAll()));
    }
    return info;
}

std::optional<RunningApplicationInfo> X11Workspace::frontmostApplication() const {
    const auto window = m_impl->activeWindow();
    if (!window)
        return std::nullopt;
    const auto pid = m_impl->cardinal(*window, "_NET_WM_PID");
    std::optional<QString> desktopId;
    for (const char* name : {"_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"}) {
        if (const auto value = m_impl->bytes(*window, name)) {
            desktopId = nonEmpty(QString::fromUtf8(*value).section(QLatin1Char('\0'), 0, 0));
            if (desktopId)
                break;
        }
    }
    std::optional<QString> windowClass;
    if (const auto value = m_impl->bytes(*window, "WM_CLASS")) {
        // Instance name, NUL, class name, NUL.
        const QList<QByteArray> parts = value->split('\0');
        if (parts.size() >= 2)
            windowClass = nonEmpty(QString::fromUtf8(parts[1]));
        else if (!parts.isEmpty())
            windowClass = nonEmpty(QString::fromUtf8(parts[0]));
    }
    if (!pid && !desktopId && !windowClass)
        return std::nullopt;
    return applicationForProcess(pid ? static_cast<qint64>(*pid) : 0, desktopId, windowClass);
}

bool X11Workspace::isZelkoActive() const {
    if (const auto window = m_impl->activeWindow()) {
        if (const auto pid = m_impl->cardinal(*window, "_NET_WM_PID"))
            return static_cast<qint64>(*pid) == QCoreApplication::applicationPid();
    }
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

bool X11Workspace::isOpenableLinkScheme(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("mailto"));
}

bool X11Workspace::openLink(const QUrl& url) {
    if (!isOpenableLinkScheme(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool X11Workspace::isRunnableFile(const QString& path) {
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return true;
    if (info.isFile() && info.isExecutable())
        return true;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.read(2) == QByteArrayLiteral("#!"))
        return true;
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(info);
    for (const char* runnable :
         {"application/x-executable", "application/x-sharedlib", "application/x-shellscript",
          "application/x-desktop", "application/x-ms-dos-executable", "application/x-msdownload",
          "text/x-python", "application/x-perl", "application/x-ruby"}) {
        if (type.inherits(QString::fromLatin1(runnable)))
            return true;
    }
    return false;
}

bool X11Workspace::openFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return false;
    // A file from the history is never run, only shown.
    if (isRunnableFile(path))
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
