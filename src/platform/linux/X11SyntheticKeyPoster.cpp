#include "platform/linux/X11SyntheticKeyPoster.h"

#include "foundation/Log.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QList>
#include <QMimeData>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zelko {

namespace {

// The modifier keys that are down now (Shift, Control, Alt, Super and the like; never the
// lock keys, whose state is a latch, not a held key).
QList<KeyCode> heldModifierKeys(Display* display) {
    char keys[32] = {};
    XQueryKeymap(display, keys);
    XModifierKeymap* map = XGetModifierMapping(display);
    QList<KeyCode> held;
    if (!map)
        return held;
    for (int modifier = 0; modifier < 8; ++modifier) {
        if (modifier == LockMapIndex || modifier == Mod2MapIndex) // Caps Lock, Num Lock
            continue;
        for (int i = 0; i < map->max_keypermod; ++i) {
            const KeyCode code = map->modifiermap[modifier * map->max_keypermod + i];
            if (code != 0 && (keys[code / 8] & (1 << (code % 8))) && !held.contains(code))
                held.append(code);
        }
    }
    XFreeModifiermap(map);
    return held;
}

} // namespace

X11SyntheticKeyPoster::X11SyntheticKeyPoster(OwnEventLedger& ledger, const QByteArray& displayName)
    : m_ledger(ledger), m_x(displayName) {
    if (!m_x.isOpen())
        return;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    m_hasXTest = XTestQueryExtension(m_x.display(), &eventBase, &errorBase, &major, &minor);
    if (!m_hasXTest)
        qCWarning(lcPaste, "The X server has no XTEST extension: pasting into other applications is off");
    else
        XTestGrabControl(m_x.display(), True); // post even while another client grabs the server
}

bool X11SyntheticKeyPoster::postKeyStroke(quint32 keyCode, Qt::KeyboardModifiers modifiers) {
    if (!m_hasXTest) {
        qCWarning(lcPaste, "A key stroke could not be posted: no XTEST");
        return false;
    }
    Display* display = m_x.display();
    QList<KeyCode> ours;
    const auto add = [&](Qt::KeyboardModifier modifier, KeySym sym) {
        if (modifiers.testFlag(modifier))
            ours.append(XKeysymToKeycode(display, sym));
    };
    add(Qt::ControlModifier, XK_Control_L);
    add(Qt::ShiftModifier, XK_Shift_L);
    add(Qt::AltModifier, XK_Alt_L);
    add(Qt::MetaModifier, XK_Super_L);
    if (keyCode < 8 || keyCode > 255 || ours.contains(KeyCode(0))) {
        qCWarning(lcPaste, "A key stroke could not be posted: the keyboard has no such key");
        return false;
    }
    m_x.syncAndTakeErrors();
    // The user may still hold the shortcut's Shift or Super: the stroke must carry exactly its own.
    const QList<KeyCode> held = heldModifierKeys(display);
    for (const KeyCode code : held)
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    for (const KeyCode code : ours)
        XTestFakeKeyEvent(display, code, True, CurrentTime);
    m_ledger.record(keyCode, modifiers);
    XTestFakeKeyEvent(display, keyCode, True, CurrentTime);
    XTestFakeKeyEvent(display, keyCode, False, CurrentTime);
    for (auto it = ours.crbegin(); it != ours.crend(); ++it)
        XTestFakeKeyEvent(display, *it, False, CurrentTime);
    for (const KeyCode code : held)
        XTestFakeKeyEvent(display, code, True, CurrentTime);
    if (m_x.syncAndTakeErrors() != 0) {
        qCWarning(lcPaste, "The X server refused a posted key stroke");
        return false;
    }
    return true;
}

QStringList X11SyntheticKeyPoster::focusedWindowClass() const {
    if (!m_x.isOpen())
        return {};
    Display* display = m_x.display();
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // The focus may sit on a child of the client window: walk up to the one with a class.
    for (Window window = focus; window != 0 && window != PointerRoot && window != m_x.root();) {
        const QStringList windowClass = m_x.windowClass(window);
        if (!windowClass.isEmpty())
            return windowClass;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        window = parent;
    }
    if (const auto active = m_x.activeWindow())
        return m_x.windowClass(*active);
    return {};
}

bool X11SyntheticKeyPoster::copyClipboardToPrimarySelection() {
    QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
    const QMimeData* source = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!source || !clipboard->supportsSelection() || source->formats().isEmpty()) {
        qCWarning(lcPaste, "The PRIMARY selection cannot be set: the paste into this terminal is off");
        return false;
    }
    auto* copy = new QMimeData;
    for (const QString& format : source->formats())
        copy->setData(format, source->data(format));
    clipboard->setMimeData(copy, QClipboard::Selection);
    // The new owner must be in effect before the terminal sees the key, which is posted on
    // another connection: one round trip on Qt's.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* qt = x11->connection();
        free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    }
    return true;
}

} // namespace zelko
