#include "app/AppLanguageController.h"

#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QMutexLocker>
#include <QTranslator>
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace zelko {

namespace {

// Every text of the program lives in this one translation context.
constexpr const char* translationContext = "Zelko";
const QString englishLocalization = QStringLiteral("en");

// Compiled translations, one set of QTranslators per localisation, loaded on first use. Every
// area of the program ships its own "<area>_<lang>.qm"; all of them count.
class TranslationCatalog {
public:
    QString translate(const QString& localization, const QString& englishKey) {
        const auto translators = translatorsFor(localization);
        const QByteArray key = englishKey.toUtf8();
        for (const auto& translator : *translators) {
            const QString text = translator->translate(translationContext, key.constData());
            if (!text.isEmpty())
                return text;
        }
        return englishKey;
    }

private:
    using Translators = std::vector<std::unique_ptr<QTranslator>>;

    std::shared_ptr<const Translators> translatorsFor(const QString& localization) {
        QMutexLocker lock(&m_mutex);
        auto& entry = m_loaded[localization];
        if (!entry) {
            auto translators = std::make_shared<Translators>();
            const QString tag = QString(localization).replace(QLatin1Char('-'), QLatin1Char('_'));
            const QDir folder(QStringLiteral(":/i18n"));
            for (const QString& name :
                 folder.entryList({QStringLiteral("*_%1.qm").arg(tag)}, QDir::Files, QDir::Name)) {
                auto translator = std::make_unique<QTranslator>();
                if (translator->load(folder.filePath(name)))
                    translators->push_back(std::move(translator));
                else
                    qCWarning(lcApp, "Cannot load the translations %s", qPrintable(name));
            }
            entry = std::move(translators);
        }
        return entry;
    }

    QMutex m_mutex;
    std::map<QString, std::shared_ptr<const Translators>> m_loaded;
};

TranslationCatalog& catalog() {
    // Never destroyed: lookups may still run while the process exits.
    static auto* instance = new TranslationCatalog;
    return *instance;
}

std::atomic<AppLocaleState*> sharedState{nullptr};
QMutex sharedStateMutex;

AppLanguageController* sharedController = nullptr;

std::array<std::function<void()>, 4> languageChangeEffects;
std::optional<QMetaObject::Connection> appLanguageObserverToken;

} // namespace

// --- Lookups ---------------------------------------------------------------------------------

QString localizationForLocale(const AppLocale& locale) {
    if (locale.languageCode.isEmpty())
        return {};
    return preferredLocalizations({locale.identifier()}).value(0);
}

QString translatedText(const QString& localization, const QString& englishKey) {
    if (localization.isEmpty() || localization == englishLocalization)
        return englishKey;
    return catalog().translate(localization, englishKey);
}

QString appLocalizedString(const QString& englishKey) {
    return AppLocaleState::shared().localizedString(englishKey);
}

QString currentAppLanguageCode() {
    return AppLocaleState::shared().languageCode();
}

AppLocale currentAppLocale() {
    return AppLocaleState::shared().effectiveLocale();
}

// --- Launch language ---------------------------------------------------------------------------

std::optional<QString> AppLanguageEnvironment::launchLocalizationFor(const QStringList& preferredLanguages,
                                                                     const UserDefaults* defaults) {
    QStringList preferences = preferredLanguages;
    if (defaults) {
        const auto stored = defaults->stringArrayValue(appleLanguagesKey());
        if (stored && !stored->isEmpty())
            preferences = *stored;
    }
    const QStringList served = preferredLocalizations(preferences);
    return served.isEmpty() ? englishLocalization : served.first();
}

AppLanguageEnvironment AppLanguageEnvironment::system(const UserDefaults* defaults) {
    const QLocale systemLocale = QLocale::system();
    AppLanguageEnvironment environment;
    environment.currentLocale = AppLocale::fromQLocale(systemLocale);
    environment.preferredLanguages = systemLocale.uiLanguages();
    environment.launchLocalization = launchLocalizationFor(environment.preferredLanguages, defaults);
    return environment;
}

AppLocale localeKeepingCurrentRegion(const QString& identifier, const AppLocale& currentLocale) {
    const AppLocale parsed = AppLocale::fromIdentifier(identifier);
    if (!parsed.regionCode.isEmpty() || currentLocale.regionCode.isEmpty())
        return parsed;
    return AppLocale{parsed.languageCode, QString(), currentLocale.regionCode};
}

AppLocale resolveLaunchLocale(const AppLanguageEnvironment& environment) {
    if (!environment.launchLocalization)
        return environment.currentLocale;
    const AppLocale launch = AppLocale::fromIdentifier(*environment.launchLocalization);
    if (launch.languageCode == environment.currentLocale.languageCode)
        return environment.currentLocale;
    return localeKeepingCurrentRegion(*environment.launchLocalization, environment.currentLocale);
}

// --- Locale state ------------------------------------------------------------------------------

std::optional<AppLocale> AppLocaleState::localeOverride() const {
    QMutexLocker lock(&m_overrideLock);
    return m_override;
}

void AppLocaleState::setLocaleOverride(std::optional<AppLocale> locale) {
    QMutexLocker lock(&m_overrideLock);
    m_override = std::move(locale);
}

AppLocale AppLocaleState::effectiveLocale() const {
    return localeOverride().value_or(m_launchLocale);
}

QString AppLocaleState::localizedString(const QString& englishKey) const {
    return translatedText(localizationForLocale(effectiveLocale()), englishKey);
}

QString AppLocaleState::languageCode() const {
    const AppLocale locale = effectiveLocale();
    return locale.languageCode.isEmpty() ? englishLocalization : locale.languageCode;
}

AppLocaleState& AppLocaleState::shared() {
    if (AppLocaleState* state = sharedState.load(std::memory_order_acquire))
        return *state;
    QMutexLocker lock(&sharedStateMutex);
    if (!sharedState.load(std::memory_order_relaxed))
        sharedState.store(new AppLocaleState(resolveLaunchLocale(AppLanguageEnvironment::system(nullptr))),
                          std::memory_order_release);
    return *sharedState.load(std::memory_order_relaxed);
}

bool AppLocaleState::setUpShared(const AppLocale& launchLocale) {
    QMutexLocker lock(&sharedStateMutex);
    if (sharedState.load(std::memory_order_relaxed))
        return false;
    sharedState.store(new AppLocaleState(launchLocale), std::memory_order_release);
    return true;
}

// --- Notification --------------------------------------------------------------------------------

AppLanguageNotifier& AppLanguageNotifier::shared() {
    static auto* notifier = new AppLanguageNotifier;
    return *notifier;
}

// --- Controller ----------------------------------------------------------------------------------

AppLanguageController::AppLanguageController(UserDefaults& defaults, AppLanguageEnvironment environment,
                                             AppLocaleState& state, AppLanguageNotifier& notifier,
                                             QObject* parent)
    : QObject(parent), m_defaults(defaults), m_environment(std::move(environment)), m_state(state),
      m_notifier(notifier), m_launchLocalization(m_environment.launchLocalization) {
    const auto stored = storedAppleLanguages();
    m_selection = appLanguageMatching(stored && !stored->isEmpty() ? std::optional<QString>(stored->first())
                                                                   : std::nullopt);
    m_locale = m_state.effectiveLocale();
}

AppLanguageController::~AppLanguageController() {
    if (sharedController == this)
        sharedController = nullptr;
}

AppLanguageController& AppLanguageController::shared() {
    Q_ASSERT_X(sharedController, "AppLanguageController::shared", "no language controller was set up");
    return *sharedController;
}

bool AppLanguageController::hasShared() {
    return sharedController != nullptr;
}

void AppLanguageController::setShared(AppLanguageController* controller) {
    sharedController = controller;
}

void AppLanguageController::setSelection(AppLanguage language) {
    if (language == m_selection)
        return;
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
    return preferredLocalizations(preferences).value(0, englishLocalization);
}

void AppLanguageController::applyLocalization(const QString& localization) {
    std::optional<AppLocale> newOverride;
    if (!(m_launchLocalization && *m_launchLocalization == localization))
        newOverride = localeKeepingCurrentRegion(localization, m_environment.currentLocale);
    m_state.setLocaleOverride(newOverride);

    const AppLocale effective = m_state.effectiveLocale();
    if (m_locale != effective) {
        m_locale = effective;
        Q_EMIT localeChanged();
    }
    qCInfo(lcApp, "Interface language is now %s", qPrintable(effective.identifier()));
    m_notifier.post();
}

// --- Observer ------------------------------------------------------------------------------------

void setAppLanguageChangeEffect(AppLanguageChangeEffect effect, std::function<void()> work) {
    languageChangeEffects.at(static_cast<size_t>(effect)) = std::move(work);
}

void applyAppLanguageChange() {
    assertMainThread();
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
