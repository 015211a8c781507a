#pragma once

#include "platform/WindowList.h"
#include "platform/linux/DesktopEntryIndex.h"

#include <QMutex>
#include <memory>

namespace zelko {

// The window list of an X11 session through EWMH (_NET_CLIENT_LIST_STACKING, _NET_WM_PID) and
// application identity from /proc and the desktop entries. Without an X display (a Wayland
// session, a headless run) the list is empty and processes have no desktop id.
class X11WindowList final : public WindowList {
public:
    // An empty name means $DISPLAY.
    explicit X11WindowList(QString displayName = {},
                           std::shared_ptr<const DesktopEntryIndex> desktopEntries = nullptr);
    ~X11WindowList() override;
    X11WindowList(const X11WindowList&) = delete;
    X11WindowList& operator=(const X11WindowList&) = delete;

    QList<WindowDescription> onScreenWindows() const override;
    std::optional<RunningApplication> applicationForProcess(qint64 processId) const override;

    // Whether an X display could be opened.
    bool hasDisplay() const;

private:
    struct Connection;
    Connection* connection() const;

    QString m_displayName;
    std::shared_ptr<const DesktopEntryIndex> m_desktopEntries;
    mutable QMutex m_mutex;
    mutable std::unique_ptr<Connection> m_connection;
    mutable bool m_triedToConnect = false;
};

} // namespace zelko
