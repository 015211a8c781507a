/*
 * Checks how locale identifiers are parsed, how a launch language is combined with the user's
 * region, and how the result selects a translation. Most tests are tables of input and expected
 * identifier, run row by row with the input in the failure message. The translation tests read the
 * catalogues compiled into the test binary, and one test changes the language while another thread
 * looks up text.
 */
#include "foundation/AppLocaleState.h"

#include <QFile>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace zelko {
namespace {

// Serves both as the lookup key and as the expected English text, because an English lookup
// returns the key itself.
const QString preferences = QStringLiteral("Preferences");

// The language comes from the identifier and the region from the current locale, unless the
// identifier names its own. With no current locale, "en" stays "en" and no region is made up.
TEST(AppLocaleLaunch, LocaleKeepsTheUsersRegion) {
    struct Case {
        const char* identifier;
        const char* current;
        const char* expected;
    };
    const Case cases[] = {
        {"fr", "pt_BR", "fr_BR"},
        {"fr", "en", "fr"},          // the user's locale has no region
        {"pt-BR", "fr_CA", "pt_BR"}, // a region of its own stays
        {"en", "", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(localeKeepingCurrentRegion(QLatin1String(c.identifier),
                                             AppLocale::fromIdentifier(QLatin1String(c.current)))
                      .identifier(),
                  QLatin1String(c.expected))
            << c.identifier << " in " << c.current;
}

// Only the languages are compared. Launching in pt-BR under pt_PT leaves pt_PT alone, while
// launching in en under de_DE gives en_DE: the new language with the old region. Without a launch
// localization the current locale passes through, even when it is empty.
TEST(AppLocaleLaunch, ResolvesTheLaunchLocale) {
    struct Case {
        const char* current;
        std::optional<QString> launch;
        const char* expected;
    };
    const Case cases[] = {
        {"pt_PT", QStringLiteral("pt-BR"), "pt_PT"}, // same language: the user's own locale
        {"de_DE", QStringLiteral("en"), "en_DE"},
        {"pt_BR", QStringLiteral("fr"), "fr_BR"},
        {"", QStringLiteral("en"), "en"},
        {"", std::nullopt, ""},
        {"ru_RU", std::nullopt, "ru_RU"},
    };
    for (const auto& c : cases) {
        AppLanguageEnvironment environment;
        environment.currentLocale = AppLocale::fromIdentifier(QLatin1String(c.current));
        environment.launchLocalization = c.launch;
        EXPECT_EQ(resolveLaunchLocale(environment).identifier(), QLatin1String(c.expected)) << c.current;
    }
}

TEST(AppTranslations, EveryLanguageIsCompiledIn) {
    // Resource names are written with an underscore (pt_BR), while translatedText() below is given
    // the hyphen form (pt-BR). Testing for the files first tells a catalogue left out of the build
    // from one with a wrong text.
    for (const char* name : {"zelko_pt_BR", "zelko_es", "zelko_fr", "zelko_ru"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/%1.qm").arg(QLatin1String(name)))) << name;

    EXPECT_EQ(translatedText(QStringLiteral("fr"), preferences), QStringLiteral("Préférences"));
    EXPECT_EQ(translatedText(QStringLiteral("pt-BR"), preferences), QStringLiteral("Preferências"));
    EXPECT_EQ(translatedText(QStringLiteral("es"), preferences), QStringLiteral("Preferencias"));
    EXPECT_EQ(translatedText(QStringLiteral("ru"), preferences), QStringLiteral("Настройки"));
    EXPECT_EQ(translatedText(QStringLiteral("en"), preferences), preferences);
    // No translation: the English key.
    EXPECT_EQ(translatedText(QStringLiteral("fr"), QStringLiteral("No such text %1")),
              QStringLiteral("No such text %1"));
    // German has no catalogue here, so the lookup falls back to the key, just as for an unknown
    // text.
    EXPECT_EQ(translatedText(QStringLiteral("de"), preferences), preferences);
}

TEST(AppTranslations, LocaleChoosesTheTranslation) {
    struct Case {
        const char* locale;
        const char* localization;
    };
    // A region without its own catalogue uses the one for its language, so pt_PT maps to pt-BR. A
    // language with none, or an empty locale, gives an empty string and not "en".
    const Case cases[] = {{"fr_BR", "fr"}, {"pt_BR", "pt-BR"}, {"pt_PT", "pt-BR"},
                          {"en_DE", "en"}, {"de_DE", ""},      {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(localizationForLocale(AppLocale::fromIdentifier(QLatin1String(c.locale))),
                  QLatin1String(c.localization))
            << c.locale;
}

TEST(AppLocaleState, LanguageCodeIsEnglishWithoutALanguage) {
    EXPECT_EQ(AppLocaleState(AppLocale{}).languageCode(), QStringLiteral("en"));
    EXPECT_EQ(AppLocaleState(AppLocale{"pt", "", "BR"}).languageCode(), QStringLiteral("pt"));
    AppLocaleState state(AppLocale{"pt", "", "BR"});
    // The override replaces the whole locale the state was built with, so language code and
    // effective locale must both follow it.
    state.setLocaleOverride(AppLocale{"ru", "", "BR"});
    EXPECT_EQ(state.languageCode(), QStringLiteral("ru"));
    EXPECT_EQ(state.effectiveLocale().identifier(), QStringLiteral("ru_BR"));
}

// The reader may see the old or the new language at any moment, but never a blank or mixed text.
// Failures are counted in an atomic and checked after the join, which keeps the assertion on the
// main thread.
TEST(AppLocaleState, LookupsFromOtherThreadsSeeOneLanguageOrTheOther) {
    AppLocaleState state(AppLocale{"en", "", "US"});
    std::atomic<bool> done{false};
    std::atomic<int> unexpected{0};
    std::thread reader([&] {
        while (!done.load()) {
            const QString text = state.localizedString(preferences);
            if (text != preferences && text != QStringLiteral("Préférences"))
                ++unexpected;
        }
    });
    for (int i = 0; i < 2000; ++i)
        state.setLocaleOverride(i % 2 ? std::optional<AppLocale>() : AppLocale{"fr", "", "US"});
    // Must be set before the join, since the reader loops until it sees the flag.
    done = true;
    reader.join();
    EXPECT_EQ(unexpected.load(), 0);
}

TEST(AppLocalizations, PreferredLocalizationsFollowThePreferenceOrder) {
    // German is passed over as unavailable, and ru-RU matches the available "ru". French is
    // available too but comes later in the order, so it is not in the result.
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
        // Fields in order: language, script, region.
        AppLocale expected;
        // What identifier() gives back: the parts joined by underscores, with the region in
        // capitals and any encoding or modifier suffix dropped.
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
    // Qt's C locale names no language, so it must equal an empty AppLocale, like the "C" and
    // "POSIX" rows above.
    EXPECT_EQ(AppLocale::fromQLocale(QLocale::c()), AppLocale{});
}

} // namespace
} // namespace zelko
