#pragma once

#include "platform/WindowList.h"
#include "platform/Workspace.h"

#include <memory>

namespace zelko {

// The desktop through X11 (EWMH) and the freedesktop services: the active window's process
// identifies the frontmost application (and the window is remembered with it); activation is a
// _NET_ACTIVE_WINDOW request; links and files go to the default handlers; the file manager is
// asked over D-Bus to show a file.
class X11Workspace final : public Workspace {
public:
    // `windows` identifies the application of a process (desktop-file id, name, paths).
    explicit X11Workspace(const WindowList& windows);
    ~X11Workspace() override;
    X11Workspace(const X11Workspace&) = delete;
    X11Workspace& operator=(const X11Workspace&) = delete;

    std::optional<RunningApplication> frontmostApplication() const override;
    bool isZelkoActive() const override;
    QCoro::Task<bool> activate(RunningApplication application) override;

    // How long `activate` waits for the desktop to report the window active.
    static constexpr int activationWaitMilliseconds = 300;
    // How long opening a link or a file waits for xdg-open to start, and then for its refusal:
    // without a desktop's own opener it tries some sixteen browsers in turn before it gives up,
    // which takes over a second on a busy machine. The main thread goes on meanwhile.
    static constexpr int openerStartMs = 1000;
    static constexpr int openerAnswerMs = 2500;
    // How long a reveal waits for the file manager's answer.
    static constexpr int fileManagerAnswerMs = 5000;
    QCoro::Task<bool> openLink(QUrl url) override;
    QCoro::Task<bool> openFile(QString path) override;
    QCoro::Task<bool> revealInFileManager(QString path) override;

private:
    // Hands `url` to xdg-open (the desktop services without it); false when it refused at once.
    static QCoro::Task<bool> openWithOpener(QUrl url);

    struct Impl;
    const WindowList& m_windows;
    std::shared_ptr<Impl> m_impl; // shared with running activations
};

} // namespace zelko
