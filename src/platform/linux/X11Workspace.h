#pragma once

#include "platform/Workspace.h"

#include <memory>

namespace zelko {

// The desktop through X11 (EWMH) and the freedesktop services: the active window's process
// identifies the frontmost application; links and files go to the default handlers; the file
// manager is asked over D-Bus to show a file.
class X11Workspace final : public Workspace {
public:
    X11Workspace();
    ~X11Workspace() override;
    X11Workspace(const X11Workspace&) = delete;
    X11Workspace& operator=(const X11Workspace&) = delete;

    std::optional<RunningApplicationInfo> frontmostApplication() const override;
    bool isZelkoActive() const override;
    bool openLink(const QUrl& url) override;
    bool openFile(const QString& path) override;
    bool revealInFileManager(const QString& path) override;

    // The application of a process, as far as /proc and the desktop files tell.
    static RunningApplicationInfo applicationForProcess(qint64 processId,
                                                        const std::optional<QString>& desktopId,
                                                        const std::optional<QString>& windowClass);
    // Files that are run rather than opened: executables, scripts and desktop entries.
    static bool isRunnableFile(const QString& path);
    static bool isOpenableLinkScheme(const QUrl& url);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace zelko
