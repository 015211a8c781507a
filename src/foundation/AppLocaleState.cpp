/*
 * Decides the language of the interface and looks up its texts. At launch the stored or system
 * preferences are matched with the available localisations to give a launch locale, which
 * AppLocaleState holds beside an optional override. A lookup maps the effective locale to a
 * localisation and asks the catalogue, falling back to the English key. The shared state is
 * created once, by setUpShared or by the first use of shared(), so setUpShared must come first for
 * its locale to count.
 */
#include "foundation/AppLocaleState.h"

#include "foundation/Log.h"

#include <QDir>
#include <QMutexLocker>
#include <QTranslator>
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
    // `count` picks the plural form of a key with "%n"; -1 for a key without one.
    QString translate(const QString& localization, const QString& englishKey, int count = -1) {
        // The shared pointer keeps the set alive, so the translators are read here after the
        // catalogue's mutex has been released.
        const auto translators = translatorsFor(localization);
        const QByteArray key = englishKey.toUtf8();
        for (const auto& translator : *translators) {
            const QString text = translator->translate(translationContext, key.constData(), nullptr, count);
            // An empty text means that this file lacks the key and the next one is asked. If
            // several have it, the first by file name wins.
            if (!text.isEmpty())
                return text;
        }
        return englishKey;
    }

private:
    using Translators = std::vector<std::unique_ptr<QTranslator>>;

    std::shared_ptr<const Translators> translatorsFor(const QString& localization) {
        QMutexLocker lock(&m_mutex);
        // A new localisation gets a null pointer here, which stands for not loaded yet. A set
        // without any translators is stored as well, so the folder is not searched again for it.
        auto& entry = m_loaded[localization];
        if (!entry) {
            auto translators = std::make_shared<Translators>();
            // The files are named with an underscore: "pt-BR" looks for "*_pt_BR.qm".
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

// Read without the mutex on the quick path of shared(), but written just while sharedStateMutex is
// held.
std::atomic<AppLocaleState*> sharedState{nullptr};
QMutex sharedStateMutex;

} // namespace

const QStringList& supportedLocalizations() {
    static const QStringList supported{QStringLiteral("en"), QStringLiteral("pt-BR"), QStringLiteral("es"),
                                       QStringLiteral("fr"), QStringLiteral("ru")};
    return supported;
}

// Serves the first preference whose language is available and ignores those after it. Exact
// matches come first, then entries without a region, then others of the same language. With en,
// pt-BR and fr available, "pt-PT" gives pt-BR, and "de" followed by "fr" gives fr.
QStringList preferredLocalizations(const QStringList& preferences, const QStringList& available) {
    for (const QString& preference : preferences) {
        const AppLocale wanted = AppLocale::fromIdentifier(preference);
        if (wanted.languageCode.isEmpty())
            continue;
        QStringList exact, languageOnly, sameLanguage;
        for (const QString& candidate : available) {
            const AppLocale offered = AppLocale::fromIdentifier(candidate);
            if (offered.languageCode != wanted.languageCode)
                continue;
            if (offered == wanted)
                exact.append(candidate);
            else if (offered.regionCode.isEmpty() &&
                     (offered.scriptCode.isEmpty() || offered.scriptCode == wanted.scriptCode))
                languageOnly.append(candidate);
            else
                sameLanguage.append(candidate);
        }
        const QStringList served = exact + languageOnly + sameLanguage;
        if (!served.isEmpty())
            return served;
    }
    return {};
}

// --- Lookups ---------------------------------------------------------------------------------

QString localizationForLocale(const AppLocale& locale) {
    if (locale.languageCode.isEmpty())
        return {};
    // Every text shown asks, and the answer depends on the identifier alone: the last one is kept.
    thread_local QString lastIdentifier;
    // Both are per thread, so no lock is needed. They start empty, and the identifier is not empty
    // at this point, so a thread's first call does the full match.
    thread_local QString lastLocalization;
    const QString identifier = locale.identifier();
    if (identifier != lastIdentifier) {
        // No match gives an empty string, which translatedText answers with the English key.
        lastLocalization = preferredLocalizations({identifier}).value(0);
        lastIdentifier = identifier;
    }
    return lastLocalization;
}

QString translatedText(const QString& localization, const QString& englishKey) {
    // The keys are the English texts themselves, so nothing has to be loaded for them.
    if (localization.isEmpty() || localization == englishLocalization)
        return englishKey;
    return catalog().translate(localization, englishKey);
}

QString translatedPlural(const QString& localization, const QString& englishKey, int count) {
    // English has plural forms too ("1 item"), so it reads its own translations here.
    QString text =
        catalog().translate(localization.isEmpty() ? englishLocalization : localization, englishKey, count);
    // QTranslator picks the plural form but leaves "%n" in the text. With a count of 3, "%n items"
    // becomes "3 items"; this also covers a key returned untranslated.
    return text.replace(QLatin1String("%n"), QString::number(count));
}

QString appLocalizedString(const QString& englishKey) {
    return AppLocaleState::shared().localizedString(englishKey);
}

QString appLocalizedPlural(const QString& englishKey, int count) {
    return translatedPlural(localizationForLocale(AppLocaleState::shared().effectiveLocale()), englishKey,
                            count);
}

QString currentAppLanguageCode() {
    return AppLocaleState::shared().languageCode();
}

AppLocale currentAppLocale() {
    return AppLocaleState::shared().effectiveLocale();
}

// --- Launch language ---------------------------------------------------------------------------

std::optional<QString>
AppLanguageEnvironment::launchLocalizationFor(const QStringList& preferredLanguages,
                                              const std::optional<QStringList>& storedLanguages) {
    QStringList preferences = preferredLanguages;
    // A stored choice replaces the system's list as a whole, so system languages are not tried
    // after it. An empty stored list counts as no choice.
    if (storedLanguages && !storedLanguages->isEmpty())
        preferences = *storedLanguages;
    const QStringList served = preferredLocalizations(preferences);
    return served.isEmpty() ? englishLocalization : served.first();
}

AppLanguageEnvironment AppLanguageEnvironment::system(const std::optional<QStringList>& storedLanguages) {
    const QLocale systemLocale = QLocale::system();
    AppLanguageEnvironment environment;
    environment.currentLocale = AppLocale::fromQLocale(systemLocale);
    environment.preferredLanguages = systemLocale.uiLanguages();
    environment.launchLocalization = launchLocalizationFor(environment.preferredLanguages, storedLanguages);
    return environment;
}

// An identifier with its own region is kept as parsed; one without takes the current region, so
// "fr" under en_BR becomes fr_BR.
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
    // With the same language the system's locale is kept whole, region included: pt-BR launched
    // under pt_PT stays pt_PT, while the texts still come from pt-BR.
    if (launch.languageCode == environment.currentLocale.languageCode)
        return environment.currentLocale;
    return localeKeepingCurrentRegion(*environment.launchLocalization, environment.currentLocale);
}

// --- Locale state ------------------------------------------------------------------------------

std::optional<AppLocale> AppLocaleState::localeOverride() const {
    // The copy is made under the lock, so a concurrent setLocaleOverride cannot change the strings
    // while they are read.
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
    // A locale without a language, such as "C", reports English, in line with translatedText
    // showing the English keys for it.
    return locale.languageCode.isEmpty() ? englishLocalization : locale.languageCode;
}

AppLocaleState& AppLocaleState::shared() {
    // The acquire pairs with the release in both stores: a thread that sees the pointer also sees
    // the finished object.
    if (AppLocaleState* state = sharedState.load(std::memory_order_acquire))
        return *state;
    QMutexLocker lock(&sharedStateMutex);
    // Tested again under the mutex, because another thread may have created the state since the
    // first load. The mutex gives the ordering here, so a relaxed load is enough. Stored languages
    // are not passed in, so the system's preferences decide.
    if (!sharedState.load(std::memory_order_relaxed))
        sharedState.store(
            new AppLocaleState(resolveLaunchLocale(AppLanguageEnvironment::system(std::nullopt))),
            std::memory_order_release);
    return *sharedState.load(std::memory_order_relaxed);
}

bool AppLocaleState::setUpShared(const AppLocale& launchLocale) {
    QMutexLocker lock(&sharedStateMutex);
    // An existing state is not replaced, since callers may hold references from shared(). False
    // tells the caller that its locale was not used, for example because a text was looked up
    // earlier.
    if (sharedState.load(std::memory_order_relaxed))
        return false;
    sharedState.store(new AppLocaleState(launchLocale), std::memory_order_release);
    return true;
}

} // namespace zelko
