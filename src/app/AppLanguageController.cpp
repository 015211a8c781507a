/*
 * Holds the interface language the user chose and carries a change through the running program. A
 * new choice is stored, then turned into a locale override on the shared state, then announced
 * through the notifier. The observer at the end answers that announcement by running a
 * process-wide table of effects, which other parts fill in and clear.
 */
#include "app/AppLanguageController.h"

#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "platform/UserDefaults.h"

#include <array>

namespace zelko {

namespace {

// Indexed by the value of `AppLanguageChangeEffect`, with one slot for each of its four cases. A
// fifth case needs a larger array, or `at` throws.
std::array<std::function<void()>, 4> languageChangeEffects;
std::optional<QMetaObject::Connection> appLanguageObserverToken;

} // namespace

// --- Controller ----------------------------------------------------------------------------------

AppLanguageController::AppLanguageController(UserDefaults& defaults, AppLanguageEnvironment environment,
                                             AppLocaleState& state, AppLanguageNotifier& notifier,
                                             QObject* parent)
    : QObject(parent), m_defaults(defaults), m_environment(std::move(environment)), m_state(state),
      m_notifier(notifier), m_launchLocalization(m_environment.launchLocalization) {
    // The first entry decides: a stored list of "fr" selects French, while a missing or empty list
    // selects `System`.
    const auto stored = storedAppleLanguages();
    m_selection = appLanguageMatching(stored && !stored->isEmpty() ? std::optional<QString>(stored->first())
                                                                   : std::nullopt);
    m_locale = m_state.effectiveLocale();
}

AppLanguageController::~AppLanguageController() = default;

void AppLanguageController::setSelection(AppLanguage language) {
    if (language == m_selection)
        return;
    // Storing comes first because `effectiveLocalization` reads the same key for `System` and must
    // find our entry already removed. `selectionChanged` goes out before the locale is switched,
    // so its listeners still see the old `locale()`.
    writeAppleLanguages(language);
    m_selection = language;
    Q_EMIT selectionChanged();
    applyLocalization(effectiveLocalization(language));
}

void AppLanguageController::setSelectionRawValue(const QString& rawValue) {
    if (const auto language = appLanguageFromRawValue(rawValue))
        setSelection(*language);
}

std::optional<QStringList> AppLanguageController::storedAppleLanguages() const {
    return m_defaults.stringArrayValue(appleLanguagesKey());
}

void AppLanguageController::writeAppleLanguages(AppLanguage language) {
    if (const auto identifier = appLanguageLocaleIdentifier(language))
        m_defaults.setStringArray(appleLanguagesKey(), {*identifier});
    else
        m_defaults.remove(appleLanguagesKey());
}

QString AppLanguageController::effectiveLocalization(AppLanguage language) const {
    if (const auto identifier = appLanguageLocaleIdentifier(language))
        return *identifier;
    // Our own entry is gone by now; what is left is the system's choice.
    const auto stored = storedAppleLanguages();
    const QStringList preferences = stored ? *stored : m_environment.preferredLanguages;
    // English is the last resort when no preference gives a localization.
    return preferredLocalizations(preferences).value(0, QStringLiteral("en"));
}

void AppLanguageController::applyLocalization(const QString& localization) {
    std::optional<AppLocale> newOverride;
    // Going back to the launch language removes the override instead of setting an equal one.
    // Launched in "fr", a switch to "es" sets an override and a switch back to "fr" clears it.
    if (!(m_launchLocalization && *m_launchLocalization == localization))
        newOverride = localeKeepingCurrentRegion(localization, m_environment.currentLocale);
    m_state.setLocaleOverride(newOverride);

    const AppLocale effective = m_state.effectiveLocale();
    if (m_locale != effective) {
        m_locale = effective;
        Q_EMIT localeChanged();
    }
    qCInfo(lcApp, "Interface language is now %s", qPrintable(effective.identifier()));
    // Posted even when the locale came out the same, unlike `localeChanged`.
    m_notifier.post();
}

// --- Observer ------------------------------------------------------------------------------------

void setAppLanguageChangeEffect(AppLanguageChangeEffect effect, std::function<void()> work) {
    languageChangeEffects.at(static_cast<size_t>(effect)) = std::move(work);
}

void applyAppLanguageChange() {
    assertMainThread();
    // The array order is the enum order, and steps nobody has set are skipped.
    for (const auto& effect : languageChangeEffects)
        if (effect)
            effect();
}

void installAppLanguageObserver() {
    if (appLanguageObserverToken)
        return;
    auto& notifier = AppLanguageNotifier::shared();
    appLanguageObserverToken = QObject::connect(&notifier, &AppLanguageNotifier::appLanguageDidChange,
                                                &notifier, [] { applyAppLanguageChange(); });
}

} // namespace zelko
