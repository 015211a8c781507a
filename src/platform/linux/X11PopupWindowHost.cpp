#include "platform/linux/X11PopupWindowHost.h"

#include "platform/linux/X11ScreenList.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <cmath>
#include <private/qquickwindow_p.h>
#include <utility>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

// Xlib's event macro would hide Qt's event type of the same name.
#undef Expose

namespace zelko {

namespace {

QRect pixelRect(const QRectF& rect) {
    return QRect(qRound(rect.x()), qRound(rect.y()), qRound(rect.width()), qRound(rect.height()));
}

} // namespace

X11PopupWindowHost::X11PopupWindowHost(QObject* parent)
    : PopupWindowHost(parent), m_window(std::make_unique<QQuickWindow>()) {
    m_window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                       Qt::WindowDoesNotAcceptFocus);
    m_window->setColor(Qt::transparent);
    m_window->resize(420, 468);
    // Hidden most of the day: its scene graph and drawing buffers go with each hiding.
    m_window->setPersistentSceneGraph(false);
    m_window->setPersistentGraphics(false);
    // No _NET_WM_USER_TIME-based activation on map: showing must not take the keyboard.
    m_window->setProperty("_q_showWithoutActivating", true);
    m_window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    connect(m_window.get(), &QWindow::activeChanged, this, [this] {
        // Qt tells of the keyboard lost by hiding only 400 ms later, and by then the popup may show
        // again: that loss belongs to the hiding, and must not dismiss the new showing. On a busy
        // main thread Qt may read the new showing's focus first and hand on the old loss after it:
        // the X server then says that the window has the keyboard.
        const bool lostByHiding = std::exchange(m_keyLostOnHide, false);
        const bool active = m_window->isActive();
        if (m_wasActive && !active && !lostByHiding && !hasInputFocus())
            Q_EMIT resignedKey();
        m_wasActive = active;
    });
}

X11PopupWindowHost::~X11PopupWindowHost() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (m_window)
        m_window->removeEventFilter(this);
}

QQuickWindow* X11PopupWindowHost::quickWindow() {
    return m_window.get();
}

bool X11PopupWindowHost::isVisible() const {
    return m_window->isVisible();
}

bool X11PopupWindowHost::isKey() const {
    return m_window->isVisible() && m_window->isActive() && !m_keyLostOnHide;
}

QRectF X11PopupWindowHost::frame() const {
    return X11ScreenList::currentScreenSpace().fromQt(QRectF(m_window->geometry()));
}

void X11PopupWindowHost::setFrame(const QRectF& frame) {
    m_window->setGeometry(pixelRect(X11ScreenList::currentScreenSpace().toQt(frame)));
}

QSizeF X11PopupWindowHost::minimumSize() const {
    return QSizeF(m_window->minimumSize());
}

void X11PopupWindowHost::setMinimumSize(const QSizeF& size) {
    m_window->setMinimumSize(QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))));
}

double X11PopupWindowHost::alpha() const {
    return m_window->opacity();
}

void X11PopupWindowHost::setAlpha(double alpha) {
    m_window->setOpacity(alpha);
}

void X11PopupWindowHost::startMove() {
    if (m_movable && m_window->isVisible())
        m_window->startSystemMove();
}

bool X11PopupWindowHost::hasInputFocus() const {
    if (!m_x.isOpen() || !m_window->isVisible())
        return false;
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(m_x.display(), &focus, &revertTo);
    return focus == static_cast<Window>(m_window->winId());
}

// The window manager reads these when it manages the window, which happens at every map.
void X11PopupWindowHost::prepareToMap() {
    if (!m_x.isOpen())
        return;
    Display* display = m_x.display();
    const Window window = static_cast<Window>(m_window->winId());
    const Atom state[] = {static_cast<Atom>(m_x.atom("_NET_WM_STATE_STICKY")),
                          static_cast<Atom>(m_x.atom("_NET_WM_STATE_SKIP_TASKBAR")),
                          static_cast<Atom>(m_x.atom("_NET_WM_STATE_SKIP_PAGER")),
                          static_cast<Atom>(m_x.atom("_NET_WM_STATE_ABOVE"))};
    XChangeProperty(display, window, m_x.atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(state), std::size(state));
    const unsigned long allDesktops = 0xFFFFFFFFUL;
    XChangeProperty(display, window, m_x.atom("_NET_WM_DESKTOP"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&allDesktops), 1);
    // Qt maps the window on its own connection: ours must have reached the server first.
    XSync(display, False);
}

void X11PopupWindowHost::orderFront() {
    if (!m_window->isVisible()) {
        if (!m_window->isActive() || m_keyLostOnHide)
            m_window->setFlag(Qt::WindowDoesNotAcceptFocus, true);
        prepareToMap();
        m_window->show();
    }
    m_window->raise();
}

void X11PopupWindowHost::activate() {
    m_window->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    if (!m_window->isVisible()) {
        prepareToMap();
        m_window->show();
    }
    m_activateOnExpose = !m_window->isExposed();
    m_window->raise();
    m_window->requestActivate();
    if (m_x.isOpen())
        m_x.requestActivation(static_cast<X11Connection::XWindow>(m_window->winId()));
}

void X11PopupWindowHost::orderOut() {
    m_activateOnExpose = false;
    if (m_window->isVisible() && m_window->isActive())
        m_keyLostOnHide = true;
    m_window->hide();
    // Qt's software renderer keeps a hidden window's nodes, with a picture of every painted item
    // and rounded rectangle it showed; the next showing makes those it needs again.
    if (const auto* renderer = m_window->rendererInterface();
        renderer && renderer->graphicsApi() == QSGRendererInterface::Software)
        QQuickWindowPrivate::get(m_window.get())->cleanupNodesOnShutdown();
    m_window->releaseResources();
}

bool X11PopupWindowHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window.get())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Q_EMIT pointerInteraction();
        if (!isKey() && shouldActivateOnMouseDown())
            activate();
        break;
    case QEvent::Enter:
    case QEvent::MouseMove:
        Q_EMIT pointerInteraction();
        break;
    case QEvent::Expose:
        if (m_activateOnExpose && m_window->isExposed() && m_x.isOpen()) {
            m_activateOnExpose = false;
            m_x.requestActivation(static_cast<X11Connection::XWindow>(m_window->winId()));
        }
        break;
    default:
        break;
    }
    return false; // the content gets the event in every case
}

bool X11PopupWindowHost::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // The keyboard came back to the window after it was hidden: Qt may not say so, as it never
    // told that the window lost it.
    if (!m_keyLostOnHide || eventType != QByteArrayLiteral("xcb_generic_event_t") || !m_window->handle())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_FOCUS_IN)
        return false;
    const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
    if (focus->event == xcb_window_t(m_window->winId()) && focus->detail != XCB_NOTIFY_DETAIL_POINTER)
        m_keyLostOnHide = false;
    return false;
}

} // namespace zelko
