/*
 * Converts key combinations between stored text, modifier bits and the labels shown to the user.
 * One table drives both directions, so its order fixes the order of written and shown modifiers.
 * Reading accepts modifiers in any order, and writing brings them back to one form: "shift + meta
 * + v" becomes "Super+Shift+V".
 */
#include "platform/KeyCombination.h"

#include "foundation/AppLocaleState.h"

#include <array>

namespace zelko {

namespace {

struct ModifierName {
    KeyCombination::Modifier modifier;
    const char* text;    // as stored
    const char* altText; // also read
    const char* shown;   // the English key of the cap label
};

// In the order they are written and shown.
constexpr std::array<ModifierName, 4> modifierNames{{
    {KeyCombination::Super, "Super", "Meta", "Super"},
    {KeyCombination::Control, "Ctrl", "Control", "Ctrl"},
    {KeyCombination::Alt, "Alt", "Mod1", "Alt"},
    {KeyCombination::Shift, "Shift", "Shift", "Shift"},
}};

QString normalizedKey(const QString& key) {
    // One letter is written in capitals; X reads either case of a letter as the same key.
    if (key.size() == 1 && key.at(0).isLetter())
        return key.toUpper();
    return key;
}

} // namespace

std::optional<KeyCombination> KeyCombination::fromText(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('+'));
    if (parts.isEmpty())
        return std::nullopt;
    KeyCombination combination;
    // The last part is the key, so the loop stops before it. "Super+Shift+V" sets 8 and then 1,
    // giving 9.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        const ModifierName* found = nullptr;
        for (const auto& name : modifierNames)
            if (part.compare(QLatin1String(name.text), Qt::CaseInsensitive) == 0 ||
                part.compare(QLatin1String(name.altText), Qt::CaseInsensitive) == 0)
                found = &name;
        // The test is on the bit and not the spelling, so "Super+Meta+V" is refused as a repeat.
        if (!found || (combination.modifiers & found->modifier))
            return std::nullopt;
        combination.modifiers |= found->modifier;
    }
    // The key name isn't checked against a list: "Ctrl+Shift" reads as Control with a key called
    // "Shift". Empty text and "Super+" both end in an empty part and are refused below.
    combination.key = normalizedKey(parts.last().trimmed());
    if (combination.key.isEmpty())
        return std::nullopt;
    return combination;
}

QString KeyCombination::toText() const {
    QStringList parts;
    for (const auto& name : modifierNames)
        if (modifiers & name.modifier)
            parts.append(QLatin1String(name.text));
    parts.append(normalizedKey(key));
    return parts.join(QLatin1Char('+'));
}

QStringList KeyCombination::capLabels() const {
    QStringList labels;
    for (const auto& name : modifierNames)
        if (modifiers & name.modifier)
            labels.append(appLocalizedString(QLatin1String(name.shown)));
    // Only this key has a translated label; others appear as stored, with single letters in
    // capitals.
    if (key.compare(QLatin1String("space"), Qt::CaseInsensitive) == 0)
        labels.append(appLocalizedString(QStringLiteral("Space")));
    else
        labels.append(normalizedKey(key));
    return labels;
}

QString KeyCombination::displayText() const {
    return capLabels().join(QLatin1Char('+'));
}

} // namespace zelko
