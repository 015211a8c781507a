#include "app/AppLanguageController.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <QFile>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace zelko {
namespace {

const QString preferences = QStringLiteral("Preferences");

AppLanguageEnvironment environmentFor(const char* locale, QStringList preferredLanguages,
                                      const UserDefaults* defaults = nullptr) {
    AppLanguageEnvironment environment;
    environment.currentLocale = AppLocale::fromIdentifier(QLatin1String(locale));
    environment.preferredLanguages = preferredLanguages;
    environment.launchLocalization =
        AppLanguageEnvironment::launchLocalizationFor(preferredLanguages, defaults);
    return environment;
}

TEST(AppLanguageLaunch, LocaleKeepsTheUsersRegion) {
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

TEST(AppLanguageLaunch, ResolvesTheLaunchLocale) {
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

TEST(AppLanguageLaunch, LaunchLocalizationPrefersTheStoredChoice) {
    MemoryUserDefaults defaults;
    const QStringList system{QStringLiteral("ru_RU"), QStringLiteral("en")};
    EXPECT_EQ(AppLanguageEnvironment::launchLocalizationFor(system, &defaults), QStringLiteral("ru"));
    EXPECT_EQ(AppLanguageEnvironment::launchLocalizationFor({QStringLiteral("de")}, &defaults),
              QStringLiteral("en"));

    defaults.setStringArray(appleLanguagesKey(), {QStringLiteral("es")});
    EXPECT_EQ(AppLanguageEnvironment::launchLocalizationFor(system, &defaults), QStringLiteral("es"));

    // A stored value of the wrong type does not count.
    defaults.plant(appleLanguagesKey(), DefaultsValue(QStringLiteral("es")));
    EXPECT_EQ(AppLanguageEnvironment::launchLocalizationFor(system, &defaults), QStringLiteral("ru"));
}

TEST(AppTranslations, EveryLanguageIsCompiledIn) {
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
    EXPECT_EQ(translatedText(QStringLiteral("de"), preferences), preferences);
}

TEST(AppTranslations, LocaleChoosesTheTranslation) {
    struct Case {
        const char* locale;
        const char* localization;
    };
    const Case cases[] = {{"fr_BR", "fr"}, {"pt_BR", "pt-BR"}, {"pt_PT", "pt-BR"},
                          {"en_DE", "en"}, {"de_DE", ""},      {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(localizationForLocale(AppLocale::fromIdentifier(QLatin1String(c.locale))),
                  QLatin1String(c.localization))
            << c.locale;
}

// A controller on a Mac-like set-up: a Brazilian user whose program started in Brazilian
// Portuguese, with its own locale state and notifier.
class AppLanguageControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&notifier, &AppLanguageNotifier::appLanguageDidChange, [this] { ++posts; });
        QObject::connect(&defaults, &UserDefaults::changed, [this] { ++writes; });
    }
    std::unique_ptr<AppLanguageController> makeController() {
        return std::make_unique<AppLanguageController>(defaults, environment, state, notifier);
    }

    MemoryUserDefaults defaults;
    AppLanguageEnvironment environment =
        environmentFor("pt_BR", {QStringLiteral("pt-BR"), QStringLiteral("en")});
    AppLocaleState state{resolveLaunchLocale(environment)};
    AppLanguageNotifier notifier;
    int posts = 0;
    int writes = 0;
};

TEST_F(AppLanguageControllerTest, StartsFromTheStoredChoiceWithoutPosting) {
    auto controller = makeController();
    EXPECT_EQ(controller->selection(), AppLanguage::System);
    EXPECT_EQ(controller->launchLocalization(), QStringLiteral("pt-BR"));
    EXPECT_EQ(controller->locale().identifier(), QStringLiteral("pt_BR"));
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(state.localizedString(preferences), QStringLiteral("Preferências"));
    EXPECT_EQ(state.languageCode(), QStringLiteral("pt"));
}

TEST_F(AppLanguageControllerTest, ChoosingFrenchKeepsTheUsersRegionAndSwitchesTextsAtOnce) {
    auto controller = makeController();
    int localeChanges = 0;
    QObject::connect(controller.get(), &AppLanguageController::localeChanged, [&] { ++localeChanges; });

    controller->setSelection(AppLanguage::French);
    EXPECT_EQ(controller->selection(), AppLanguage::French);
    EXPECT_EQ(defaults.stringArrayValue(appleLanguagesKey()), QStringList{QStringLiteral("fr")});
    EXPECT_EQ(state.localeOverride(), AppLocale::fromIdentifier(QStringLiteral("fr_BR")));
    EXPECT_EQ(controller->localeIdentifier(), QStringLiteral("fr_BR"));
    EXPECT_EQ(state.localizedString(preferences), QStringLiteral("Préférences"));
    EXPECT_EQ(controller->localizedString(preferences), QStringLiteral("Préférences"));
    EXPECT_EQ(state.languageCode(), QStringLiteral("fr"));
    EXPECT_EQ(localeChanges, 1);
    EXPECT_EQ(posts, 1);
}

TEST_F(AppLanguageControllerTest, ChoosingTheSelectedLanguageDoesNothing) {
    auto controller = makeController();
    controller->setSelection(AppLanguage::Spanish);
    const int writesBefore = writes;
    controller->setSelection(AppLanguage::Spanish);
    controller->setSelectionRawValue(QStringLiteral("es"));
    controller->setSelectionRawValue(QStringLiteral("klingon"));
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(posts, 1);
}

TEST_F(AppLanguageControllerTest, ChoosingTheLaunchLanguageClearsTheOverride) {
    auto controller = makeController();
    controller->setSelection(AppLanguage::Russian);
    ASSERT_TRUE(state.localeOverride().has_value());

    controller->setSelection(AppLanguage::PortugueseBrazil);
    EXPECT_FALSE(state.localeOverride().has_value());
    EXPECT_EQ(controller->localeIdentifier(), QStringLiteral("pt_BR"));
    EXPECT_EQ(state.localizedString(preferences), QStringLiteral("Preferências"));
    EXPECT_EQ(defaults.stringArrayValue(appleLanguagesKey()), QStringList{QStringLiteral("pt-BR")});
    EXPECT_EQ(posts, 2);
}

TEST_F(AppLanguageControllerTest, PostsEvenWhenTheLocaleStaysTheSame) {
    auto controller = makeController();
    int localeChanges = 0;
    QObject::connect(controller.get(), &AppLanguageController::localeChanged, [&] { ++localeChanges; });
    // The system's language is the launch language: the locale does not move.
    controller->setSelection(AppLanguage::PortugueseBrazil);
    controller->setSelection(AppLanguage::System);
    EXPECT_EQ(localeChanges, 0);
    EXPECT_EQ(posts, 2);
}

TEST_F(AppLanguageControllerTest, ChoosingSystemRemovesTheStoredChoiceAndFollowsTheSystem) {
    struct Case {
        QStringList systemLanguages;
        const char* localization;
    };
    const Case cases[] = {
        {{QStringLiteral("ru_RU"), QStringLiteral("en")}, "ru"},
        {{QStringLiteral("de_DE"), QStringLiteral("es")}, "es"},
        {{QStringLiteral("de_DE"), QStringLiteral("ja")}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        environment.preferredLanguages = c.systemLanguages;
        defaults.setStringArray(appleLanguagesKey(), {QStringLiteral("fr")});
        auto controller = makeController();
        ASSERT_EQ(controller->selection(), AppLanguage::French);

        controller->setSelection(AppLanguage::System);
        EXPECT_FALSE(defaults.contains(appleLanguagesKey()));
        EXPECT_EQ(controller->effectiveLocalization(AppLanguage::System), QLatin1String(c.localization));
        EXPECT_EQ(localizationForLocale(state.effectiveLocale()), QLatin1String(c.localization));
    }
}

TEST_F(AppLanguageControllerTest, NextLaunchStartsInTheChosenLanguage) {
    makeController()->setSelection(AppLanguage::French);

    const auto relaunched = environmentFor("pt_BR", {QStringLiteral("pt-BR")}, &defaults);
    EXPECT_EQ(relaunched.launchLocalization, QStringLiteral("fr"));
    AppLocaleState relaunchedState(resolveLaunchLocale(relaunched));
    AppLanguageController controller(defaults, relaunched, relaunchedState, notifier);
    EXPECT_EQ(controller.selection(), AppLanguage::French);
    EXPECT_EQ(controller.localeIdentifier(), QStringLiteral("fr_BR"));
    EXPECT_FALSE(relaunchedState.localeOverride().has_value());
    EXPECT_EQ(relaunchedState.localizedString(preferences), QStringLiteral("Préférences"));
}

TEST_F(AppLanguageControllerTest, SystemLanguagesAloneLeaveTheSelectionAtSystem) {
    environment = environmentFor("fr_FR", {QStringLiteral("fr")});
    EXPECT_EQ(makeController()->selection(), AppLanguage::System);

    defaults.plant(appleLanguagesKey(), DefaultsValue(QStringLiteral("fr"))); // not a list
    EXPECT_EQ(makeController()->selection(), AppLanguage::System);
    defaults.setStringArray(appleLanguagesKey(), {});
    EXPECT_EQ(makeController()->selection(), AppLanguage::System);
    defaults.setStringArray(appleLanguagesKey(), {QStringLiteral("ru")});
    EXPECT_EQ(makeController()->selection(), AppLanguage::Russian);
}

TEST(AppLocaleState, LanguageCodeIsEnglishWithoutALanguage) {
    EXPECT_EQ(AppLocaleState(AppLocale{}).languageCode(), QStringLiteral("en"));
    EXPECT_EQ(AppLocaleState(AppLocale{"pt", "", "BR"}).languageCode(), QStringLiteral("pt"));
    AppLocaleState state(AppLocale{"pt", "", "BR"});
    state.setLocaleOverride(AppLocale{"ru", "", "BR"});
    EXPECT_EQ(state.languageCode(), QStringLiteral("ru"));
    EXPECT_EQ(state.effectiveLocale().identifier(), QStringLiteral("ru_BR"));
}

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
    done = true;
    reader.join();
    EXPECT_EQ(unexpected.load(), 0);
}

// The process-wide lookup, as the rest of the program uses it.
class SharedAppLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // English with a US region in every test of this process.
        AppLocaleState::setUpShared(AppLocale{"en", "", "US"});
        ASSERT_EQ(AppLocaleState::shared().launchLocale(), (AppLocale{"en", "", "US"}));
    }
    void TearDown() override {
        AppLocaleState::shared().setLocaleOverride(std::nullopt);
        AppLanguageController::setShared(nullptr);
        for (auto effect :
             {AppLanguageChangeEffect::SettingsPanelTitle, AppLanguageChangeEffect::HistoryPreviews,
              AppLanguageChangeEffect::NotificationCategories, AppLanguageChangeEffect::PushSubscription})
            setAppLanguageChangeEffect(effect, {});
    }

    MemoryUserDefaults defaults;
    AppLanguageEnvironment environment = environmentFor("en_US", {QStringLiteral("en-US")});
};

TEST_F(SharedAppLanguageTest, SwitchingToFrenchChangesTextsWithoutARestart) {
    AppLanguageController controller(defaults, environment);
    AppLanguageController::setShared(&controller);
    EXPECT_EQ(appLocalizedString(preferences), preferences);
    EXPECT_EQ(currentAppLanguageCode(), QStringLiteral("en"));

    AppLanguageController::shared().setSelection(AppLanguage::French);
    EXPECT_EQ(appLocalizedString(preferences), QStringLiteral("Préférences"));
    EXPECT_EQ(currentAppLanguageCode(), QStringLiteral("fr"));
    EXPECT_EQ(currentAppLocale().identifier(), QStringLiteral("fr_US"));
    // Placeholders are filled after the lookup.
    EXPECT_EQ(appLocalizedString(QStringLiteral("%1 items")).arg(3), QStringLiteral("3 items"));

    controller.setSelection(AppLanguage::English);
    EXPECT_FALSE(AppLocaleState::shared().localeOverride().has_value());
    EXPECT_EQ(appLocalizedString(preferences), preferences);
}

TEST_F(SharedAppLanguageTest, ObserverRunsEachEffectOnceInOrder) {
    QStringList ran;
    setAppLanguageChangeEffect(AppLanguageChangeEffect::PushSubscription,
                               [&] { ran.append(QStringLiteral("push")); });
    setAppLanguageChangeEffect(AppLanguageChangeEffect::SettingsPanelTitle, [&] {
        ran.append(QStringLiteral("title:") + appLocalizedString(preferences));
    });
    setAppLanguageChangeEffect(AppLanguageChangeEffect::HistoryPreviews,
                               [&] { ran.append(QStringLiteral("previews")); });
    installAppLanguageObserver();
    installAppLanguageObserver();

    AppLanguageController controller(defaults, environment);
    controller.setSelection(AppLanguage::Russian);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("title:Настройки"), QStringLiteral("previews"),
                                QStringLiteral("push")}));
}

} // namespace
} // namespace zelko
