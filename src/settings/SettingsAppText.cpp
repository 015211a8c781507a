/*
 * Looks up view texts on request and keeps none of them; each language change from the notifier
 * raises a counter, and its signal makes bindings that read the counter evaluate again.
 */
#include "settings/SettingsAppText.h"

#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocaleState.h"
#include "settings/SettingsDurationText.h"

namespace zelko {

SettingsAppText::SettingsAppText(QObject* parent) : SettingsAppText(AppLanguageNotifier::shared(), parent) {}

SettingsAppText::SettingsAppText(AppLanguageNotifier& notifier, QObject* parent) : QObject(parent) {
    connect(&notifier, &AppLanguageNotifier::appLanguageDidChange, this, &SettingsAppText::languageChanged);
}

QString SettingsAppText::tr(const QString& englishKey, int) const {
    return appLocalizedString(englishKey);
}

QString SettingsAppText::duration(int seconds, int) const {
    return settingsDurationText(seconds);
}

void SettingsAppText::languageChanged() {
    // Raised before the signal, so a binding evaluated during the emit reads the new number.
    ++m_revision;
    Q_EMIT revisionChanged();
}

} // namespace zelko
