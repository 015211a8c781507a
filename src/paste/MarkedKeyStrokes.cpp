#include "paste/MarkedKeyStrokes.h"

#include "platform/KeyboardLayout.h"
#include "platform/SyntheticKeyPoster.h"
#include "popup/PasteTargetStroke.h"

namespace zelko {

quint32 MarkedKeyStrokes::pasteKeyCode() const {
    return zelko::pasteKeyCode(m_layout);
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
