#include "paste/MarkedKeyStrokes.h"

#include "platform/KeyboardLayout.h"
#include "platform/SyntheticKeyPoster.h"

namespace zelko {

quint32 MarkedKeyStrokes::pasteKeyCode() const {
    return m_layout.keyCodeForCharacter(QStringLiteral("v")).value_or(KeyCodes::fallbackV);
}

bool MarkedKeyStrokes::postPasteShortcut() {
    return m_poster.postPaste(pasteKeyCode());
}

bool MarkedKeyStrokes::postUndoShortcut() {
    const quint32 key = m_layout.keyCodeForCharacter(QStringLiteral("z")).value_or(KeyCodes::fallbackZ);
    return m_poster.postKeyStroke(key, Qt::ControlModifier);
}

bool MarkedKeyStrokes::postReturnKey() {
    return m_poster.postKeyStroke(KeyCodes::returnKey, Qt::NoModifier);
}

} // namespace zelko
