/*
 * Keeps a settings pane in step with the stored defaults, whoever changes them. Setters write to
 * UserDefaults, and its changed signal comes back through handleDefaultsChange, which updates the
 * filter, the editor and the view. m_shownEnabled remembers the last on/off state handled, so a
 * switch is told apart from other changes. The editor is optional: with one, its refresh also
 * announces the rules; without one, the pane emits the signal itself.
 */
#include "settings/AppFilterSettingsPane.h"

#include "platform/UserDefaults.h"

namespace zelko {

bool promptForAccessibilityOnEnable(bool enabled, const AccessibilityTrustTest& isTrusted) {
    // Switching off needs no permission, and a feature without a trust test counts as able to
    // work.
    if (!enabled || !isTrusted)
        return true;
    return isTrusted(AccessibilityCheck::silent) || isTrusted(AccessibilityCheck::prompting);
}

AppFilterSettingsPane::AppFilterSettingsPane(UserDefaults& defaults, QString enabledKey,
                                             AccessibilityTrustTest isTrusted, QString modeKey,
                                             QString rulesKey, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_isTrusted(std::move(isTrusted)),
      m_filter(defaults, std::move(modeKey), std::move(rulesKey)), m_enabledKey(std::move(enabledKey)) {
    // Recorded before connecting, so that a feature already on at startup is not taken for one
    // just switched on.
    m_shownEnabled = isFeatureEnabled();
    connect(&defaults, &UserDefaults::changed, this, &AppFilterSettingsPane::handleDefaultsChange);
}

bool AppFilterSettingsPane::isFeatureEnabled() const {
    return m_defaults.boolValue(m_enabledKey).value_or(false);
}

void AppFilterSettingsPane::setFeatureEnabled(bool enabled) {
    setBoolSetting(m_enabledKey, enabled, false);
}

void AppFilterSettingsPane::setBoolSetting(const QString& key, bool value, bool defaultValue) {
    // An unset key counts as its default: writing false with default false stores nothing.
    if (value != m_defaults.boolValue(key).value_or(defaultValue))
        m_defaults.setBool(key, value);
}

void AppFilterSettingsPane::makeAppFilterEditor(const InstalledApplications& applications,
                                                SettingsToastCenter& toasts) {
    if (m_editor)
        return;
    m_editor =
        new AppRuleFilterEditor(appFilterTexts(), m_filter.editorBinding(), applications, toasts, this);
    updateEditorEnabled();
    // Each write of the editor reaches the pane's own list too.
    connect(m_editor, &AppRuleFilterEditor::rulesChanged, this, &AppFilterSettingsPane::appRulesChanged);
}

void AppFilterSettingsPane::updateEditorEnabled() {
    if (m_editor)
        m_editor->setEnabled(editsWhileOff() || isFeatureEnabled());
}

void AppFilterSettingsPane::setAppRules(const QList<FieldSenseAppRule>& rules) {
    m_filter.setRules(rules);
    // The editor's refresh emits rulesChanged, which is connected to appRulesChanged, so emitting
    // here as well would notify the view twice.
    if (m_editor)
        m_editor->refresh();
    else
        Q_EMIT appRulesChanged();
}

void AppFilterSettingsPane::setAppRules(const QVariantList& rules) {
    setAppRules(AppRuleFilterSettings::fromVariantList(rules));
}

void AppFilterSettingsPane::appear() {
    m_filter.reload();
    if (m_editor)
        m_editor->refresh();
    else
        Q_EMIT appRulesChanged();
    // Brings the remembered state up to date without calling featureEnabledChanged, so showing the
    // pane does not prompt.
    m_shownEnabled = isFeatureEnabled();
    if (!m_appeared) {
        m_appeared = true;
        Q_EMIT appearedChanged();
    }
}

void AppFilterSettingsPane::featureEnabledChanged(bool, bool) {}

void AppFilterSettingsPane::handleDefaultsChange(const QString& key) {
    if (m_filter.handleDefaultsChange(key)) {
        if (m_editor)
            m_editor->refresh();
        else
            Q_EMIT appRulesChanged();
    }
    if (key == m_filter.rulesKey())
        return;
    if (m_editor && key == m_filter.modeKey())
        m_editor->refresh();
    updateEditorEnabled();
    Q_EMIT settingsChanged();
    if (const bool enabled = isFeatureEnabled(); enabled != m_shownEnabled) {
        // Stored before the hook runs: if the hook writes the key back, the nested change is
        // compared with the new state. The hook runs in both directions, and for switching off the
        // answer is true.
        m_shownEnabled = enabled;
        featureEnabledChanged(enabled, promptForAccessibilityOnEnable(enabled, m_isTrusted));
    }
}

} // namespace zelko
