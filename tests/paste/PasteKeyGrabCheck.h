#pragma once

#include <QtGlobal>

namespace zelko::test {

// Whether another X client could grab Ctrl+`keyCode` on the root window now: false while some
// client holds the key.
bool anotherClientCanGrabPasteKey(quint32 keyCode);
// Whether another X client could take the whole keyboard now: false while it is grabbed or
// frozen.
bool anotherClientCanGrabKeyboard();

} // namespace zelko::test
