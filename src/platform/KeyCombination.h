#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zelko {

// A global key combination: modifiers and one key named as X names its key symbols ("V", "F12",
// "space"). Stored as text in the Linux form, "Super+Shift+V".
struct KeyCombination {
    enum Modifier : unsigned { Shift = 1, Control = 2, Alt = 4, Super = 8 };

    unsigned modifiers = 0;
    QString key;

    // Reads "Super+Shift+V", "ctrl+alt+F12", "Control+Shift+space"; none for text without a key,
    // with an unknown modifier or with the same part twice.
    static std::optional<KeyCombination> fromText(const QString& text);
    // "Super+Shift+V": modifiers in the order Super, Ctrl, Alt, Shift; letters in capitals.
    QString toText() const;
    // The key caps as the user reads them, in the interface language ("Super", "Maj", "V").
    QStringList capLabels() const;
    // The caps joined with "+", for sentences such as "Press Super+Shift+V to open".
    QString displayText() const;

    bool operator==(const KeyCombination&) const = default;
};

} // namespace zelko
