/*
 * Tells which application is in front, brings an earlier one back, and hands links and files to
 * the desktop. Window questions go through one X11 connection inside the shared Impl: the active
 * window gives a process id, which the window list turns into an application. Activation sends a
 * request and then polls, since the window manager decides whether and when to follow it. Links
 * and files are checked first and then go to xdg-open in a child process, or to the file manager
 * over D-Bus when a file is to be shown. The slow calls are coroutines, so the event loop keeps
 * running while they wait.
 */
#include "platform/linux/X11Workspace.h"

#include "foundation/LocalPath.h"
#include "foundation/Log.h"
#include "platform/FileOpenAction.h"
#include "platform/linux/X11Connection.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <qcoro/qcorodbuspendingcall.h>
#include <qcoro/qcoroprocess.h>
#include <qcoro/qcorotimer.h>

namespace zelko {

// Held through a shared_ptr, so a suspended activation can tell by a weak_ptr whether the
// workspace still exists.
struct X11Workspace::Impl {
    X11Connection x;

    Impl() {
        if (!x.isOpen())
            qCWarning(lcCapture, "No X11 display: the frontmost application cannot be told");
    }
};

// Only a reference to `windows` is kept: the list has to outlive the workspace.
X11Workspace::X11Workspace(const WindowList& windows)
    : m_windows(windows), m_impl(std::make_shared<Impl>()) {}

X11Workspace::~X11Workspace() = default;

std::optional<RunningApplication> X11Workspace::frontmostApplication() const {
    const auto window = m_impl->x.activeWindow();
    if (!window)
        return std::nullopt;
    const auto pid = m_impl->x.cardinal(*window, "_NET_WM_PID");
    // Setting _NET_WM_PID is up to the client, and 0 names no application process; both cases give
    // no application.
    if (!pid || *pid == 0)
        return std::nullopt;
    auto application = m_windows.applicationForProcess(static_cast<qint64>(*pid));
    // The window list knows processes, not the window in use, so the window is added here.
    // `activate` later prefers this id, which brings back the same window of a program that has
    // several.
    if (application) {
        application->windowId = static_cast<quint64>(*window);
        application->windowClass = m_impl->x.windowClass(*window);
    }
    return application;
}

QCoro::Task<bool> X11Workspace::activate(RunningApplication application) {
    // The coroutine keeps no strong reference while it sleeps, so a pending activation does not
    // hold the X connection open after the workspace is destroyed. For the same reason neither `x`
    // nor a member is used after the first suspension.
    const std::weak_ptr<Impl> weakImpl = m_impl;
    X11Connection& x = m_impl->x;
    if (!x.isOpen())
        co_return false;
    std::optional<X11Connection::XWindow> window;
    if (application.windowId && x.windowExists(*application.windowId))
        window = *application.windowId;
    else // the remembered window has gone since: any window of the same process will do
        window = x.windowOfProcess(application.processIdentifier);
    if (!window)
        co_return false;
    // A window already in front needs no request and no wait.
    if (x.activeWindow() == window)
        co_return true;
    x.requestActivation(*window);
    QElapsedTimer waited;
    waited.start();
    // Looks every 10 ms for up to 300 ms, so about 30 times at most. The lock is taken anew in
    // each round and dropped before the next sleep; when it fails, the workspace is gone and the
    // answer is false.
    while (waited.elapsed() < activationWaitMilliseconds) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
        const auto impl = weakImpl.lock();
        if (!impl)
            co_return false;
        if (impl->x.activeWindow() == window)
            co_return true;
    }
    qCInfo(lcPlatform, "The window manager did not activate the previous window in time");
    co_return false;
}

// The process id of the active window decides when it can be read. Without an active window, or
// without an id on it, Qt's own application state answers.
bool X11Workspace::isZelkoActive() const {
    if (const auto window = m_impl->x.activeWindow()) {
        if (const auto pid = m_impl->x.cardinal(*window, "_NET_WM_PID"))
            return static_cast<qint64>(*pid) == QCoreApplication::applicationPid();
    }
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

QCoro::Task<bool> X11Workspace::openLink(QUrl url) {
    if (!isOpenableLink(url))
        co_return false;
    co_return co_await openWithOpener(std::move(url));
}

// Static, with the URL taken by value, so an opening under way needs nothing from the workspace
// and may outlast it.
QCoro::Task<bool> X11Workspace::openWithOpener(QUrl url) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        co_return QDesktopServices::openUrl(url);
    // xdg-open fails when no program takes the link (exit 3 or 4), which the desktop services
    // would report as success; a program that takes it may keep xdg-open running for as long as
    // it runs, so its answer is waited for only a while.
    auto* process = new QProcess;
    process->setProgram(opener);
    // The URL is one element of the argument list and no shell splits it; fully encoded, a space
    // travels as %20.
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    // Without the null device QProcess would gather the child's output in memory for as long as it
    // runs.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    // A start that fails at once has already left the process in NotRunning, and the wait is then
    // skipped.
    const bool started =
        process->state() != QProcess::NotRunning && co_await qCoro(process).waitForStarted(openerStartMs);
    if (!started) {
        // Also ends a child that was merely slow, so that it cannot open the link after false was
        // returned.
        process->kill();
        process->deleteLater();
        co_return false;
    }
    if (!co_await qCoro(process).waitForFinished(openerAnswerMs)) {
        // Still opening: it goes on, and goes away when done.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        co_return true;
    }
    // The exit code means something only after a normal exit, so a crashed opener counts as a
    // refusal: exit 0 gives true, exit 3 or a crash gives false.
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    if (!opened)
        qCWarning(lcCapture, "No program opened %s (xdg-open exited with %d)",
                  url.isLocalFile() ? "the file" : "the link", process->exitCode());
    process->deleteLater();
    co_return opened;
}

// The kind of file is judged before xdg-open is involved, and a file to be revealed never reaches
// it.
QCoro::Task<bool> X11Workspace::openFile(QString path) {
    if (!localpath::status(path))
        co_return false;
    // A file from the history is never run, only shown.
    if (fileOpenAction(path) == FileOpenAction::reveal)
        co_return co_await revealInFileManager(std::move(path));
    // The URL carries the name's bytes, UTF-8 or not.
    co_return co_await openWithOpener(localpath::toFileURL(path));
}

QCoro::Task<bool> X11Workspace::revealInFileManager(QString path) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    message << QStringList{localpath::toFileURL(path).toString(QUrl::FullyEncoded)} << QString();
    // A file manager that starts on demand, or hangs, answers late: the main thread goes on.
    const QDBusPendingCall call = QDBusConnection::sessionBus().asyncCall(message, fileManagerAnswerMs);
    const QDBusMessage reply = co_await call;
    // A missing service and an expired wait both arrive as an error message, so one check of the
    // type covers them.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcCapture, "The file manager did not show the file: %s", qPrintable(reply.errorName()));
        co_return false;
    }
    co_return true;
}

} // namespace zelko
