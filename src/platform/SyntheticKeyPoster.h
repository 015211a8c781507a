#pragma once

#include "platform/KeyboardLayout.h"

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

    // Sets the PRIMARY selection to what the clipboard holds now (the entry being pasted); false
    // when it cannot.
    virtual bool copyClipboardToPrimarySelection() = 0;

    // How a window pastes the clipboard from the keyboard.
    struct PasteKey {
        enum class Key { V, Insert };
        Key key = Key::V;
        Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
        // The window pastes only the PRIMARY selection from the keyboard: it is set first.
        bool fromPrimarySelection = false;

        friend bool operator==(const PasteKey&, const PasteKey&) = default;
    };

    // The paste shortcut for the focused window: Ctrl+V, Ctrl+Shift+V in most terminals, and
    // Shift+Insert over the PRIMARY selection in xterm and urxvt, which bind no clipboard key.
    // `vKeyCode` is the key that types "v" in the current layout.
    bool postPaste(quint32 vKeyCode) {
        const PasteKey paste = pasteKeyForWindowClass(focusedWindowClass());
        if (paste.fromPrimarySelection && !copyClipboardToPrimarySelection())
            return false;
        return postKeyStroke(paste.key == PasteKey::Key::Insert ? KeyCodes::insertKey : vKeyCode,
                             paste.modifiers);
    }

    // Terminal emulators take Ctrl+V as a control character ("insert the next key literally")
    // and Ctrl+Z as "suspend the program". A window is a terminal when either part of its
    // WM_CLASS names one, compared without case.
    static bool isTerminalWindowClass(const QStringList& windowClass);
    static PasteKey pasteKeyForWindowClass(const QStringList& windowClass);
};

} // namespace zelko
