#include "platform/KeyboardLayout.h"

#include "foundation/Text.h"

namespace zelko {

namespace {

QString folded(const QString& value) {
    return text::canonical(value.toCaseFolded());
}

} // namespace

std::optional<quint32> keyCodeForCharacterInLayout(const QMap<quint32, QString>& levelZero,
                                                   const QString& character) {
    if (character.isEmpty())
        return std::nullopt;
    const QString wanted = folded(character);
    // QMap iterates in ascending key order, so the lowest code wins.
    for (auto it = levelZero.constBegin(); it != levelZero.constEnd(); ++it) {
        if (!it.value().isEmpty() && folded(it.value()) == wanted)
            return it.key();
    }
    return std::nullopt;
}

} // namespace zelko
