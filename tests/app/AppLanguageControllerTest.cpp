/*
 * Checks how the language choice is stored, applied to the running program and picked up at the
 * next launch. An environment describes the system's languages and the launch localization, a
 * controller writes the choice to the defaults and sets or clears an override in the locale state,
 * and a notifier announces the change. The first fixture gives each test its own state and
 * notifier. The second works on the process-wide state, which it must put back afterwards, and
 * covers the free lookup functions and the change effects.
 */
#include "app/AppLanguageController.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

// Serves both as the lookup key and as the English text, so the English checks below compare the
// result with the key itself.
const QString preferences = QStringLiteral("Preferences");

// Builds an environment the way a launch would see it. Without defaults no stored choice exists,
// and the launch localization follows from the preferred languages alone.
AppLanguageEnvironment environmentFor(const char* locale, QStringList preferredLanguages,
                                      const UserDefaults* defaults = nullptr) {
    AppLanguageEnvironment environment;
    environment.currentLocale = AppLocale::fromIdentifier(QLatin1String(locale));
    environment.preferredLanguages = preferredLanguages;
    environment.launchLocalization = AppLanguageEnvironment::launchLocalizationFor(
        preferredLanguages, defaults ? defaults->stringArrayValue(appleLanguagesKey()) : std::nullopt);
    return environment;
}

TEST(AppLanguageLaunch, LaunchLocalizationPrefersTheStoredChoice) {
    MemoryUserDefaults defaults;
    const QStringList system{QStringLiteral("ru_RU"), QStringLiteral("en")};
    // Reads the defaults anew at each call, so every change to the stored list below shows in the
    // next result.
    const auto launchLocalization = [&](const QStringList& languages) {
        return AppLanguageEnvironment::launchLocalizationFor(languages,
                                                             defaults.stringArrayValue(appleLanguagesKey()));
    };
    // The region is dropped for the match: ru_RU finds the localization ru.
    EXPECT_EQ(launchLocalization(system), QStringLiteral("ru"));
    // German has no localization here and nothing else is preferred, so English is the fallback.
    EXPECT_EQ(launchLocalization({QStringLiteral("de")}), QStringLiteral("en"));

    defaults.setStringArray(appleLanguagesKey(), {QStringLiteral("es")});
    EXPECT_EQ(launchLocalization(system), QStringLiteral("es"));

    // A stored value of the wrong type does not count, nor does an empty list.
    defaults.plant(appleLanguagesKey(), DefaultsValue(QStringLiteral("es")));
    EXPECT_EQ(launchLocalization(system), QStringLiteral("ru"));
    // An empty list differs from a missing key in storage, but both fall back to the system's
    // languages.
    defaults.setStringArray(appleLanguagesKey(), {});
    EXPECT_EQ(launchLocalization(system), QStringLiteral("ru"));
}

// A controller on a Mac-like set-up: a Brazilian user whose program started in Brazilian
// Portuguese, with its own locale state and notifier.
class AppLanguageControllerTest : public ::testing::Test {
protected:
    // Counts from before a controller exists, so anything its constructor posts or writes is
    // included.
    void SetUp() override {
        QObject::connect(&notifier, &AppLanguageNotifier::appLanguageDidChange, [this] { ++posts; });
        QObject::connect(&defaults, &UserDefaults::changed, [this] { ++writes; });
    }
    // Made on demand, so a test can change the defaults or the environment first; the controller
    // reads its selection from them when it is built.
    std::unique_ptr<AppLanguageController> makeController() {
        return std::make_unique<AppLanguageController>(defaults, environment, state, notifier);
    }

    MemoryUserDefaults defaults;
    AppLanguageEnvironment environment =
        environmentFor("pt_BR", {QStringLiteral("pt-BR"), QStringLiteral("en")});
    // Initialized from the environment, which therefore has to be declared above it. The launch
    // locale here is pt_BR.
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
    // Starting must not store anything: a written choice would pin the language and stop the
    // program from following the system at the next launch.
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
    // The choice is stored as a list with one language and no region; the region is added only in
    // the locale override checked next.
    EXPECT_EQ(defaults.stringArrayValue(appleLanguagesKey()), QStringList{QStringLiteral("fr")});
    // The language comes from the choice and the region from the user's own locale: fr with the BR
    // of pt_BR gives fr_BR.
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
    // Taken after the first choice, which does write, so only the three repeated or unknown
    // choices are measured.
    const int writesBefore = writes;
    controller->setSelection(AppLanguage::Spanish);
    controller->setSelectionRawValue(QStringLiteral("es"));
    // A raw value that names no language is ignored and leaves Spanish selected.
    controller->setSelectionRawValue(QStringLiteral("klingon"));
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(posts, 1);
}

TEST_F(AppLanguageControllerTest, ChoosingTheLaunchLanguageClearsTheOverride) {
    auto controller = makeController();
    controller->setSelection(AppLanguage::Russian);
    // Without an override in place first, the check after the next choice would prove nothing.
    ASSERT_TRUE(state.localeOverride().has_value());

    // The program already started in this language, so the launch locale serves and no override is
    // needed. The choice itself is still stored, for the next launch.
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
    // Both choices resolve to pt_BR, yet each one changes the selection, hence no locale change
    // and two posts.
    EXPECT_EQ(localeChanges, 0);
    EXPECT_EQ(posts, 2);
}

TEST_F(AppLanguageControllerTest, ChoosingSystemRemovesTheStoredChoiceAndFollowsTheSystem) {
    struct Case {
        QStringList systemLanguages;
        const char* localization;
    };
    // The first supported language in the system's order wins: de_DE is passed over and es taken.
    // With none supported, or no languages at all, the result is en.
    const Case cases[] = {
        {{QStringLiteral("ru_RU"), QStringLiteral("en")}, "ru"},
        {{QStringLiteral("de_DE"), QStringLiteral("es")}, "es"},
        {{QStringLiteral("de_DE"), QStringLiteral("ja")}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        environment.preferredLanguages = c.systemLanguages;
        // Stored again in each round, since choosing System at the end of the previous round
        // removed the key.
        defaults.setStringArray(appleLanguagesKey(), {QStringLiteral("fr")});
        auto controller = makeController();
        ASSERT_EQ(controller->selection(), AppLanguage::French);

        controller->setSelection(AppLanguage::System);
        // The key has to be gone altogether; a stored list would be read as a choice at the next
        // launch.
        EXPECT_FALSE(defaults.contains(appleLanguagesKey()));
        EXPECT_EQ(controller->effectiveLocalization(AppLanguage::System), QLatin1String(c.localization));
        // Checks the state as well as the controller's answer, so that the language in use and the
        // reported one cannot drift apart.
        EXPECT_EQ(localizationForLocale(state.effectiveLocale()), QLatin1String(c.localization));
    }
}

TEST_F(AppLanguageControllerTest, NextLaunchStartsInTheChosenLanguage) {
    // The controller is a temporary and is gone after this statement, so only the defaults carry
    // the choice over to the relaunch.
    makeController()->setSelection(AppLanguage::French);

    // Passes the defaults this time: the stored fr wins over the preferred pt-BR, while the region
    // still comes from pt_BR.
    const auto relaunched = environmentFor("pt_BR", {QStringLiteral("pt-BR")}, &defaults);
    EXPECT_EQ(relaunched.launchLocalization, QStringLiteral("fr"));
    AppLocaleState relaunchedState(resolveLaunchLocale(relaunched));
    AppLanguageController controller(defaults, relaunched, relaunchedState, notifier);
    EXPECT_EQ(controller.selection(), AppLanguage::French);
    EXPECT_EQ(controller.localeIdentifier(), QStringLiteral("fr_BR"));
    // French is the launch locale now, so texts are French without any override.
    EXPECT_FALSE(relaunchedState.localeOverride().has_value());
    EXPECT_EQ(relaunchedState.localizedString(preferences), QStringLiteral("Préférences"));
}

TEST_F(AppLanguageControllerTest, SystemLanguagesAloneLeaveTheSelectionAtSystem) {
    // A French system is no choice by the user: only a stored, non-empty list of languages counts
    // as one.
    environment = environmentFor("fr_FR", {QStringLiteral("fr")});
    EXPECT_EQ(makeController()->selection(), AppLanguage::System);

    defaults.plant(appleLanguagesKey(), DefaultsValue(QStringLiteral("fr"))); // not a list
    EXPECT_EQ(makeController()->selection(), AppLanguage::System);
    defaults.setStringArray(appleLanguagesKey(), {});
    EXPECT_EQ(makeController()->selection(), AppLanguage::System);
    defaults.setStringArray(appleLanguagesKey(), {QStringLiteral("ru")});
    EXPECT_EQ(makeController()->selection(), AppLanguage::Russian);
}

// The process-wide lookup, as the rest of the program uses it.
class SharedAppLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // English with a US region in every test of this process.
        AppLocaleState::setUpShared(AppLocale{"en", "", "US"});
        // Stops the test if the shared state was set up earlier with another launch locale, as the
        // expected texts and the US region depend on it.
        ASSERT_EQ(AppLocaleState::shared().launchLocale(), (AppLocale{"en", "", "US"}));
    }
    // The shared state and the effects live as long as the process. An override or a closure left
    // behind would reach later tests, and the closures refer to locals of a finished test.
    void TearDown() override {
        AppLocaleState::shared().setLocaleOverride(std::nullopt);
        for (auto effect :
             {AppLanguageChangeEffect::SettingsPanelTitle, AppLanguageChangeEffect::HistoryPreviews,
              AppLanguageChangeEffect::NotificationCategories, AppLanguageChangeEffect::PushSubscription})
            setAppLanguageChangeEffect(effect, {});
    }

    MemoryUserDefaults defaults;
    AppLanguageEnvironment environment = environmentFor("en_US", {QStringLiteral("en-US")});
};

TEST_F(SharedAppLanguageTest, SwitchingToFrenchChangesTextsWithoutARestart) {
    // Given neither state nor notifier, the controller works on the shared ones, which the free
    // functions below read.
    AppLanguageController controller(defaults, environment);
    EXPECT_EQ(appLocalizedString(preferences), preferences);
    EXPECT_EQ(currentAppLanguageCode(), QStringLiteral("en"));

    controller.setSelection(AppLanguage::French);
    EXPECT_EQ(appLocalizedString(preferences), QStringLiteral("Préférences"));
    EXPECT_EQ(currentAppLanguageCode(), QStringLiteral("fr"));
    EXPECT_EQ(currentAppLocale().identifier(), QStringLiteral("fr_US"));
    // Placeholders are filled after the lookup.
    EXPECT_EQ(appLocalizedString(QStringLiteral("%1 copies grouped")).arg(3),
              QStringLiteral("3 copies groupées"));

    controller.setSelection(AppLanguage::English);
    // English is the launch language, so going back to it clears the override instead of setting
    // en_US.
    EXPECT_FALSE(AppLocaleState::shared().localeOverride().has_value());
    EXPECT_EQ(appLocalizedString(preferences), preferences);
}

TEST_F(SharedAppLanguageTest, ObserverRunsEachEffectOnceInOrder) {
    QStringList ran;
    // Set in another order than the one expected below, which shows that the effects do not run in
    // the order of registration.
    setAppLanguageChangeEffect(AppLanguageChangeEffect::PushSubscription,
                               [&] { ran.append(QStringLiteral("push")); });
    setAppLanguageChangeEffect(AppLanguageChangeEffect::SettingsPanelTitle, [&] {
        // Looks up a text inside the effect: a Russian title proves that the new language is in
        // force before the effects run.
        ran.append(QStringLiteral("title:") + appLocalizedString(preferences));
    });
    setAppLanguageChangeEffect(AppLanguageChangeEffect::HistoryPreviews,
                               [&] { ran.append(QStringLiteral("previews")); });
    installAppLanguageObserver();
    // Installing twice must not connect twice, or each effect would appear two times in the list.
    installAppLanguageObserver();

    AppLanguageController controller(defaults, environment);
    controller.setSelection(AppLanguage::Russian);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("title:Настройки"), QStringLiteral("previews"),
                                QStringLiteral("push")}));
}

} // namespace
} // namespace zelko
