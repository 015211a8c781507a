#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace zelko {

// X key codes of physical keys (evdev code + 8), the same on every layout. The top-row digits
// are read by their physical keys, so Ctrl+1 works on layouts where that key types "&".
namespace KeyCodes {
inline constexpr quint32 escape = 9;
inline constexpr quint32 digit1 = 10; // digits 1 ... 9 are 10 ... 18
inline constexpr quint32 digit9 = 18;
inline constexpr quint32 backspace = 22;
inline constexpr quint32 tab = 23;
inline constexpr quint32 returnKey = 36;
inline constexpr quint32 keypadEnter = 104;
inline constexpr quint32 up = 111;
inline constexpr quint32 left = 113;
inline constexpr quint32 right = 114;
inline constexpr quint32 down = 116;
inline constexpr quint32 insertKey = 118;
inline constexpr quint32 deleteKey = 119;
// Where "v" and "z" are on a US layout: the callers' fallbacks when the layout gives none.
inline constexpr quint32 fallbackV = 55;
inline constexpr quint32 fallbackZ = 52;
} // namespace KeyCodes

// The current keyboard layout: which key types which character at level 0 (no modifiers) of
// the active group. Follows changes of the keymap and of the group. Main thread only.
class KeyboardLayout {
public:
    virtual ~KeyboardLayout() = default;

    // The key that types `character` without modifiers; case is ignored and texts compare by
    // canonical equivalence. The lowest key code wins. None when no key types it or the layout
    // cannot be read.
    virtual std::optional<quint32> keyCodeForCharacter(const QString& character) const = 0;
    // What the key types without modifiers; empty for keys that type nothing (modifiers, dead
    // keys) and unknown keys.
    virtual QString characterForKeyCode(quint32 keyCode) const = 0;
};

// The lookup rule over a layout's level-0 characters by key code.
std::optional<quint32> keyCodeForCharacterInLayout(const QMap<quint32, QString>& levelZero,
                                                   const QString& character);

} // namespace zelko
