#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zelko {

// Posts key strokes as if typed, into whatever window has the keyboard. Main thread only.
class SyntheticKeyPoster {
public:
    virtual ~SyntheticKeyPoster() = default;

    // Posts a key down and key up of `keyCode` with exactly `modifiers` held: modifier keys the
    // user still holds are released first and pressed again afterwards. The stroke is recorded
    // in the own-event ledger. False when it could not be posted (no XTEST, no display).
    virtual bool postKeyStroke(quint32 keyCode, Qt::KeyboardModifiers modifiers) = 0;

    // Both parts of WM_CLASS (instance, class) of the window that has the keyboard; empty when
    // it cannot be told.
    virtual QStringList focusedWindowClass() const = 0;

    // The paste shortcut for the focused window: Ctrl+V, Ctrl+Shift+V in a terminal.
    // `vKeyCode` is the key that types "v" in the current layout.
    bool postPaste(quint32 vKeyCode) {
        return postKeyStroke(vKeyCode, pasteModifiersForWindowClass(focusedWindowClass()));
    }

    // Terminal emulators take Ctrl+V as a control character and paste with Ctrl+Shift+V.
    static bool isTerminalWindowClass(const QString& windowClass);
    // A window is a terminal when either part of its WM_CLASS is one.
    static Qt::KeyboardModifiers pasteModifiersForWindowClass(const QStringList& windowClass);
};

} // namespace zelko
