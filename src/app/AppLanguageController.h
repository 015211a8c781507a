#pragma once

#include "app/AppLanguage.h"
#include "app/AppLocale.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zelko {

class UserDefaults;

// The user-visible text for an English key in the interface language: the run-time override
// when one is set, else the language resolved at launch. A key without a translation gives its
// English text. Keys take Qt-style placeholders ("%1") filled with QString::arg afterwards.
// Safe from any thread.
QString appLocalizedString(const QString& englishKey);
// The language code of the interface locale ("pt" for Brazilian Portuguese); "en" when the
// locale has none. Safe from any thread.
QString currentAppLanguageCode();
// The locale the interface is shown in now (for formatting dates and numbers the same way).
AppLocale currentAppLocale();

// The settings key that holds the chosen language for the next launch, as a one-element list.
inline QString appleLanguagesKey() {
    return QStringLiteral("AppleLanguages");
}

// What the system tells about the user's languages, read once at launch.
struct AppLanguageEnvironment {
    // The user's locale, with region (LC_ALL, LC_MESSAGES, LANG).
    AppLocale currentLocale;
    // The user's languages, most wanted first (LANGUAGE, else the locale's).
    QStringList preferredLanguages;
    // The supported localisation the process starts in: the best one for the language stored
    // under "AppleLanguages" by an earlier run, else for the user's languages; "en" when none fits.
    std::optional<QString> launchLocalization;

    // `defaults` may be null: then only the system's languages count.
    static AppLanguageEnvironment system(const UserDefaults* defaults);
    static std::optional<QString> launchLocalizationFor(const QStringList& preferredLanguages,
                                                        const UserDefaults* defaults);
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
// The supported localisation whose translations serve `locale`; empty for none.
QString localizationForLocale(const AppLocale& locale);

// Carries "ZelkoAppLanguageDidChange" through the process.
class AppLanguageNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr const char* notificationName = "ZelkoAppLanguageDidChange";

    using QObject::QObject;
    static AppLanguageNotifier& shared();
    void post() { Q_EMIT appLanguageDidChange(); }

Q_SIGNALS:
    void appLanguageDidChange();
};

// The interface-language choice. Storing a choice also stores it under "AppleLanguages" for the
// next launch and switches every text lookup at once. Main thread only.
class AppLanguageController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString selection READ selectionRawValue WRITE setSelectionRawValue NOTIFY selectionChanged)
    Q_PROPERTY(QString localeIdentifier READ localeIdentifier NOTIFY localeChanged)
public:
    AppLanguageController(UserDefaults& defaults, AppLanguageEnvironment environment,
                          AppLocaleState& state = AppLocaleState::shared(),
                          AppLanguageNotifier& notifier = AppLanguageNotifier::shared(),
                          QObject* parent = nullptr);
    ~AppLanguageController() override;

    // The controller of the running program, registered by the composition root.
    static AppLanguageController& shared();
    static bool hasShared();
    static void setShared(AppLanguageController* controller);

    AppLanguage selection() const { return m_selection; }
    // Nothing happens when `language` is already selected.
    void setSelection(AppLanguage language);
    const AppLocale& locale() const { return m_locale; }
    QString localeIdentifier() const { return m_locale.identifier(); }
    UserDefaults& defaults() const { return m_defaults; }
    const std::optional<QString>& launchLocalization() const { return m_launchLocalization; }

    QString selectionRawValue() const { return appLanguageRawValue(m_selection); }
    // Unknown raw values are ignored.
    void setSelectionRawValue(const QString& rawValue);
    Q_INVOKABLE QString localizedString(const QString& englishKey) const {
        return m_state.localizedString(englishKey);
    }

    std::optional<QStringList> storedAppleLanguages() const;
    void writeAppleLanguages(AppLanguage language);
    QString effectiveLocalization(AppLanguage language) const;
    void applyLocalization(const QString& localization);

Q_SIGNALS:
    void selectionChanged();
    void localeChanged();

private:
    UserDefaults& m_defaults;
    const AppLanguageEnvironment m_environment;
    AppLocaleState& m_state;
    AppLanguageNotifier& m_notifier;
    const std::optional<QString> m_launchLocalization;
    AppLanguage m_selection = AppLanguage::System;
    AppLocale m_locale;
};

// What the program redoes after the interface language changed, in this order.
enum class AppLanguageChangeEffect {
    SettingsPanelTitle,     // retitle the open settings panel
    HistoryPreviews,        // rebuild the history's previews and group titles
    NotificationCategories, // register notification actions with new titles
    PushSubscription,       // send the push subscription with the new language code
};

// Sets (or, with an empty function, clears) what one step of `applyAppLanguageChange` does.
// Main thread only.
void setAppLanguageChangeEffect(AppLanguageChangeEffect effect, std::function<void()> work);
// Runs the registered steps in order.
void applyAppLanguageChange();
// Observes "ZelkoAppLanguageDidChange" on the shared notifier once per process; later calls do
// nothing.
void installAppLanguageObserver();

} // namespace zelko
