#include "app/AppLanguage.h"
#include "app/AppLocale.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(AppLanguage, RawValuesAndLocaleIdentifiers) {
    const QList<AppLanguage> expectedOrder{AppLanguage::System,           AppLanguage::English,
                                           AppLanguage::PortugueseBrazil, AppLanguage::Spanish,
                                           AppLanguage::French,           AppLanguage::Russian};
    EXPECT_EQ(allAppLanguages(), expectedOrder);
    const QStringList rawValues{QStringLiteral("system"), QStringLiteral("en"), QStringLiteral("pt-BR"),
                                QStringLiteral("es"),     QStringLiteral("fr"), QStringLiteral("ru")};
    for (int i = 0; i < expectedOrder.size(); ++i) {
        EXPECT_EQ(appLanguageRawValue(expectedOrder[i]), rawValues[i]);
        EXPECT_EQ(appLanguageFromRawValue(rawValues[i]), expectedOrder[i]);
    }
    EXPECT_FALSE(appLanguageLocaleIdentifier(AppLanguage::System).has_value());
    EXPECT_EQ(appLanguageLocaleIdentifier(AppLanguage::PortugueseBrazil), QStringLiteral("pt-BR"));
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

TEST(AppLanguage, PreferredLocalizationsFollowThePreferenceOrder) {
    EXPECT_EQ(preferredLocalizations({QStringLiteral("de"), QStringLiteral("ru-RU"), QStringLiteral("fr")}),
              QStringList{QStringLiteral("ru")});
    EXPECT_TRUE(preferredLocalizations({QStringLiteral("de"), QStringLiteral("ja")}).isEmpty());
    EXPECT_TRUE(preferredLocalizations({}).isEmpty());
    // An exact match beats a same-language one.
    EXPECT_EQ(
        preferredLocalizations({QStringLiteral("pt-PT")}, {QStringLiteral("pt-BR"), QStringLiteral("pt-PT")}),
        (QStringList{QStringLiteral("pt-PT"), QStringLiteral("pt-BR")}));
}

TEST(AppLocale, ParsesTheCommonIdentifierForms) {
    struct Case {
        const char* identifier;
        AppLocale expected;
        const char* written;
    };
    const Case cases[] = {
        {"fr", {"fr", "", ""}, "fr"},
        {"pt-BR", {"pt", "", "BR"}, "pt_BR"},
        {"pt_br", {"pt", "", "BR"}, "pt_BR"},
        {"zh-Hant-TW", {"zh", "Hant", "TW"}, "zh_Hant_TW"},
        {"en_US.UTF-8", {"en", "", "US"}, "en_US"},
        {"de_DE@euro", {"de", "", "DE"}, "de_DE"},
        {"es-419", {"es", "", "419"}, "es_419"},
        {"C", {"", "", ""}, ""},
        {"C.UTF-8", {"", "", ""}, ""},
        {"POSIX", {"", "", ""}, ""},
        {"", {"", "", ""}, ""},
    };
    for (const auto& c : cases) {
        const AppLocale parsed = AppLocale::fromIdentifier(QLatin1String(c.identifier));
        EXPECT_EQ(parsed, c.expected) << c.identifier;
        EXPECT_EQ(parsed.identifier(), QLatin1String(c.written)) << c.identifier;
    }
    EXPECT_EQ(AppLocale::fromQLocale(QLocale(QLocale::French, QLocale::Canada)), (AppLocale{"fr", "", "CA"}));
    EXPECT_EQ(AppLocale::fromQLocale(QLocale::c()), AppLocale{});
}

} // namespace
} // namespace zelko
