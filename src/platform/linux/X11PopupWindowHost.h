#pragma once

#include "platform/PopupWindowHost.h"
#include "platform/linux/X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <memory>

namespace zelko {

// The popup in a QQuickWindow made once: a frameless tool window, always above, on all
// desktops (_NET_WM_STATE_STICKY), out of the taskbar and pager. It is mapped with
// WindowDoesNotAcceptFocus so that showing it leaves the keyboard where it is; `activate`
// clears that and asks the window manager for the focus as a pager would, which focus-stealing
// prevention lets through.
class X11PopupWindowHost final : public PopupWindowHost, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11PopupWindowHost(QObject* parent = nullptr);
    ~X11PopupWindowHost() override;

    QQuickWindow* quickWindow() override;
    bool isVisible() const override;
    bool isKey() const override;
    QRectF frame() const override;
    void setFrame(const QRectF& frame) override;
    QSizeF minimumSize() const override;
    void setMinimumSize(const QSizeF& size) override;
    double alpha() const override;
    void setAlpha(double alpha) override;
    bool isMovableByBackground() const override { return m_movable; }
    void setMovableByBackground(bool movable) override { m_movable = movable; }
    void startMove() override;
    void orderFront() override;
    void activate() override;
    void orderOut() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void prepareToMap();
    // Whether the X server gives the window the keyboard now, whatever Qt has read of it yet.
    bool hasInputFocus() const;

    std::unique_ptr<QQuickWindow> m_window;
    X11Connection m_x;
    bool m_movable = true;
    bool m_wasActive = false;
    // Hidden while it had the keyboard: Qt tells that it lost it only some 400 ms later, and not
    // at all when the window gets it back within that time.
    bool m_keyLostOnHide = false;
    // Asked for the keyboard before the window manager had mapped the window: it ignores a request
    // for a window it does not manage yet, so the request goes again once the window shows.
    bool m_activateOnExpose = false;
};

} // namespace zelko
