#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace zelko {

// A running application as the desktop reports it. `bundleIdentifier` is the application's
// desktop-file id (the counterpart of a bundle identifier); every field may be unknown.
// `windowId` and `windowClass` name the window that was active when the application was taken
// as the frontmost one, so that the same window gets the keyboard back.
struct RunningApplication {
    qint64 processIdentifier = 0;
    std::optional<QString> bundleIdentifier{};
    std::optional<QString> localizedName{};
    std::optional<QString> bundlePath{};
    std::optional<QString> executablePath{};
    std::optional<quint64> windowId{};
    QStringList windowClass{}; // WM_CLASS: instance, class

    friend bool operator==(const RunningApplication&, const RunningApplication&) = default;
};

// The desktop's applications and its open/reveal services. Main thread only.
class Workspace {
public:
    virtual ~Workspace() = default;

    // The application that owns the active window; absent when none can be told.
    virtual std::optional<RunningApplication> frontmostApplication() const = 0;
    // Whether one of Zelko's own windows is active.
    virtual bool isZelkoActive() const = 0;
    // Gives the keyboard back to the application: to its remembered window, else to a window of
    // its process. Completes when the desktop reports that window active (true) or after a
    // short bound (false). Main thread; the caller re-checks its own state afterwards.
    virtual QCoro::Task<bool> activate(RunningApplication application) = 0;
    // The opening and revealing below wait on other programs (the opener, the file manager), so
    // they complete later; the main thread goes on meanwhile. Callers re-check their own state.
    // Opens an http, https or mailto link with the user's default handler; false for any other
    // scheme or when the desktop refused.
    virtual QCoro::Task<bool> openLink(QUrl url) = 0;
    // Opens a file with its default handler. Executables, scripts and .desktop files are never
    // run: they are revealed instead. False when nothing could be done.
    virtual QCoro::Task<bool> openFile(QString path) = 0;
    // Shows the file selected in the file manager; false when the file manager did not take it.
    virtual QCoro::Task<bool> revealInFileManager(QString path) = 0;
};

} // namespace zelko
