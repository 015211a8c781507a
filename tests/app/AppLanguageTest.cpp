/*
 * Checks the mapping between the language cases, their stored raw values and the locale
 * identifiers a system may report. The first test fixes the order of the cases and the exact
 * spelling of the values, and the second covers the looser matching of foreign identifiers.
 */
#include "app/AppLanguage.h"
#include "foundation/AppLocaleState.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(AppLanguage, RawValuesAndLocaleIdentifiers) {
    const QList<AppLanguage> expectedOrder{AppLanguage::System,           AppLanguage::English,
                                           AppLanguage::PortugueseBrazil, AppLanguage::Spanish,
                                           AppLanguage::French,           AppLanguage::Russian};
    EXPECT_EQ(allAppLanguages(), expectedOrder);
    // Stands in the same order as expectedOrder, because the loop pairs the two lists by index.
    const QStringList rawValues{QStringLiteral("system"), QStringLiteral("en"), QStringLiteral("pt-BR"),
                                QStringLiteral("es"),     QStringLiteral("fr"), QStringLiteral("ru")};
    for (int i = 0; i < expectedOrder.size(); ++i) {
        EXPECT_EQ(appLanguageRawValue(expectedOrder[i]), rawValues[i]);
        EXPECT_EQ(appLanguageFromRawValue(rawValues[i]), expectedOrder[i]);
    }
    // System has no locale of its own; its language depends on the machine.
    EXPECT_FALSE(appLanguageLocaleIdentifier(AppLanguage::System).has_value());
    EXPECT_EQ(appLanguageLocaleIdentifier(AppLanguage::PortugueseBrazil), QStringLiteral("pt-BR"));
    // Dropping the first raw value, system, leaves exactly the localizations.
    EXPECT_EQ(supportedLocalizations(), rawValues.mid(1));

    // Only the exact raw value names a case.
    for (const char* text : {"FR", "pt_BR", "pt", "System", "", "de"})
        EXPECT_FALSE(appLanguageFromRawValue(QLatin1String(text)).has_value()) << text;
}

TEST(AppLanguage, MatchingPicksTheBestOfTheFive) {
    struct Case {
        std::optional<QString> identifier;
        AppLanguage expected;
    };
    // Matching goes by the language and puts up with other regions, underscores and an encoding
    // suffix: pt_BR.UTF-8 and pt-PT both give PortugueseBrazil. No identifier, an empty one or an
    // unsupported language gives System and not English.
    const Case cases[] = {
        {std::nullopt, AppLanguage::System},
        {QStringLiteral("fr"), AppLanguage::French},
        {QStringLiteral("fr_CA"), AppLanguage::French},
        {QStringLiteral("pt"), AppLanguage::PortugueseBrazil},
        {QStringLiteral("pt-PT"), AppLanguage::PortugueseBrazil},
        {QStringLiteral("pt_BR.UTF-8"), AppLanguage::PortugueseBrazil},
        {QStringLiteral("en-GB"), AppLanguage::English},
        {QStringLiteral("es-419"), AppLanguage::Spanish},
        {QStringLiteral("ru_RU"), AppLanguage::Russian},
        {QStringLiteral("de"), AppLanguage::System},
        {QStringLiteral("C"), AppLanguage::System},
        {QStringLiteral(""), AppLanguage::System},
    };
    for (const auto& c : cases)
        EXPECT_EQ(appLanguageMatching(c.identifier), c.expected) << qPrintable(c.identifier.value_or("none"));
}

} // namespace
} // namespace zelko
