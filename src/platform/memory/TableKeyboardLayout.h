#pragma once

#include "platform/KeyboardLayout.h"

namespace zelko {

// A layout given as a table of level-0 characters by key code.
class TableKeyboardLayout final : public KeyboardLayout {
public:
    TableKeyboardLayout() = default;
    explicit TableKeyboardLayout(QMap<quint32, QString> levelZero) : levelZero(std::move(levelZero)) {}

    std::optional<quint32> keyCodeForCharacter(const QString& character) const override {
        return keyCodeForCharacterInLayout(levelZero, character);
    }
    QString characterForKeyCode(quint32 keyCode) const override { return levelZero.value(keyCode); }

    // The US layout's digit and letter keys.
    static TableKeyboardLayout usQwerty();

    QMap<quint32, QString> levelZero;
};

} // namespace zelko
