#pragma once

#include <QtGlobal>

namespace zelko {

class KeyboardLayout;
class SyntheticKeyPoster;

// The strokes the paste features post into another application. Each is recorded in the
// own-event ledger by the poster, so the program's own key watchers let it pass.
class MarkedKeyStrokes {
public:
    MarkedKeyStrokes(SyntheticKeyPoster& poster, const KeyboardLayout& layout)
        : m_poster(poster), m_layout(layout) {}

    // Ctrl+V with the key that types "v" in the current layout (Ctrl+Shift+V in a terminal).
    bool postPasteShortcut();
    // Ctrl+Z with the key that types "z" in the current layout.
    bool postUndoShortcut();
    // Return without modifiers.
    bool postReturnKey();

    quint32 pasteKeyCode() const;

private:
    SyntheticKeyPoster& m_poster;
    const KeyboardLayout& m_layout;
};

} // namespace zelko
