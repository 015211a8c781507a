#pragma once

#include "foundation/AppLocale.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelko {

// The user-visible text for an English key in the interface language: the run-time override
// when one is set, else the language resolved at launch. A key without a translation gives its
// English text. Keys take Qt-style placeholders ("%1") filled with QString::arg afterwards.
// Safe from any thread.
QString appLocalizedString(const QString& englishKey);
// The text for a key with a count ("%n items") in the plural form that the interface language
// uses for `count`, with "%n" replaced by it. Safe from any thread.
QString appLocalizedPlural(const QString& englishKey, int count);
// The language code of the interface locale ("pt" for Brazilian Portuguese); "en" when the
// locale has none. Safe from any thread.
QString currentAppLanguageCode();
// The locale the interface is shown in now (for formatting dates and numbers the same way).
AppLocale currentAppLocale();

// The localisations the program ships, in case order: "en", "pt-BR", "es", "fr", "ru".
const QStringList& supportedLocalizations();

// The entries of `available` that best serve the preference list, best first: for the first
// preference that any of them serves, an exact match, else one of the same language with no
// region, else one of the same language. Empty when no preference is served.
QStringList preferredLocalizations(const QStringList& preferences,
                                   const QStringList& available = supportedLocalizations());

// What the system tells about the user's languages, read once at launch.
struct AppLanguageEnvironment {
    // The user's locale, with region (LC_ALL, LC_MESSAGES, LANG).
    AppLocale currentLocale;
    // The user's languages, most wanted first (LANGUAGE, else the locale's).
    QStringList preferredLanguages;
    // The supported localisation the process starts in: the best one for the languages an earlier
    // run stored, else for the user's languages; "en" when none fits.
    std::optional<QString> launchLocalization;

    // `storedLanguages`: the language list an earlier run chose, when there is one.
    static AppLanguageEnvironment system(const std::optional<QStringList>& storedLanguages);
    static std::optional<QString> launchLocalizationFor(const QStringList& preferredLanguages,
                                                        const std::optional<QStringList>& storedLanguages);
};

// `identifier` as a locale; without a region of its own it takes the user's region (French for a
// user in Brazil is "fr_BR").
AppLocale localeKeepingCurrentRegion(const QString& identifier, const AppLocale& currentLocale);
// The locale of the launch language: the user's own locale when it already speaks that language,
// else the launch language with the user's region.
AppLocale resolveLaunchLocale(const AppLanguageEnvironment& environment);

// The locale that every text lookup reads: the launch locale, and a run-time override guarded by
// its own lock so that lookups may run on any thread.
class AppLocaleState {
public:
    explicit AppLocaleState(AppLocale launchLocale) : m_launchLocale(std::move(launchLocale)) {}

    const AppLocale& launchLocale() const { return m_launchLocale; }
    std::optional<AppLocale> localeOverride() const;
    void setLocaleOverride(std::optional<AppLocale> locale);
    // The override when set, else the launch locale.
    AppLocale effectiveLocale() const;

    QString localizedString(const QString& englishKey) const;
    QString languageCode() const;

    // The process-wide state read by `appLocalizedString`. Its launch locale comes from the
    // first `setUpShared`, or, when something looks up a text before that, from the system alone.
    static AppLocaleState& shared();
    // False when the shared state already existed (its launch locale never changes).
    static bool setUpShared(const AppLocale& launchLocale);

private:
    const AppLocale m_launchLocale;
    mutable QMutex m_overrideLock;
    std::optional<AppLocale> m_override;
};

// The localised text for `englishKey` in a supported localisation ("fr", "pt-BR"); the key
// itself for English or when there is no translation. Safe from any thread.
QString translatedText(const QString& localization, const QString& englishKey);
// The plural form of `englishKey` for `count` in a supported localisation ("en" when empty).
QString translatedPlural(const QString& localization, const QString& englishKey, int count);
// The supported localisation whose translations serve `locale`; empty for none.
QString localizationForLocale(const AppLocale& locale);

} // namespace zelko
