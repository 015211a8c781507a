/*
 * Maps the interface languages to their stored names and back, with one table as the source for
 * both directions and for the list of choices. Matching a locale identifier goes through the
 * localization lookup first and then through the same table.
 */
#include "app/AppLanguage.h"

#include "foundation/AppLocale.h"
#include "foundation/AppLocaleState.h"

namespace zelko {

namespace {

struct LanguageInfo {
    AppLanguage language;
    const char* rawValue;
};

// The row order is the order of `allAppLanguages`. The names double as locale identifiers, and a
// language without a row would get an empty name.
constexpr LanguageInfo languageTable[] = {
    {AppLanguage::System, "system"}, {AppLanguage::English, "en"}, {AppLanguage::PortugueseBrazil, "pt-BR"},
    {AppLanguage::Spanish, "es"},    {AppLanguage::French, "fr"},  {AppLanguage::Russian, "ru"},
};

} // namespace

const QList<AppLanguage>& allAppLanguages() {
    static const QList<AppLanguage> all = [] {
        QList<AppLanguage> list;
        for (const auto& info : languageTable)
            list.append(info.language);
        return list;
    }();
    return all;
}

QString appLanguageRawValue(AppLanguage language) {
    for (const auto& info : languageTable)
        if (info.language == language)
            return QLatin1String(info.rawValue);
    return {};
}

std::optional<AppLanguage> appLanguageFromRawValue(const QString& rawValue) {
    for (const auto& info : languageTable)
        if (rawValue == QLatin1String(info.rawValue))
            return info.language;
    return std::nullopt;
}

std::optional<QString> appLanguageLocaleIdentifier(AppLanguage language) {
    // "system" is a stored name but not a locale, so it must not be handed out as one.
    if (language == AppLanguage::System)
        return std::nullopt;
    return appLanguageRawValue(language);
}

AppLanguage appLanguageMatching(const std::optional<QString>& identifier) {
    if (!identifier)
        return AppLanguage::System;
    const QStringList preferred = preferredLocalizations({*identifier});
    if (preferred.isEmpty())
        return AppLanguage::System;
    // A localization name that has no row in the table also ends as `System`.
    return appLanguageFromRawValue(preferred.first()).value_or(AppLanguage::System);
}

} // namespace zelko
