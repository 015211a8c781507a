#pragma once

#include "app/AppLanguage.h"
#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocale.h"
#include "foundation/AppLocaleState.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zelko {

class UserDefaults;

// The settings key that holds the chosen language for the next launch, as a one-element list.
inline QString appleLanguagesKey() {
    return QStringLiteral("AppleLanguages");
}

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
