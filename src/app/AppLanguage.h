#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelko {

// The interface language the user chose: one of the five the program is translated into, or
// whatever the system prefers.
enum class AppLanguage { System, English, PortugueseBrazil, Spanish, French, Russian };

// Every case, in the order the language picker lists them.
const QList<AppLanguage>& allAppLanguages();

// "system", "en", "pt-BR", "es", "fr", "ru".
QString appLanguageRawValue(AppLanguage language);
// The case whose raw value is exactly `rawValue`.
std::optional<AppLanguage> appLanguageFromRawValue(const QString& rawValue);
// The locale identifier of a concrete language; none for `System`.
std::optional<QString> appLanguageLocaleIdentifier(AppLanguage language);
// The best language for a locale identifier ("fr_CA" gives French, "pt" Brazilian Portuguese);
// `System` for none or for a language the program is not translated into.
AppLanguage appLanguageMatching(const std::optional<QString>& identifier);

} // namespace zelko
