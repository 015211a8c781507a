#pragma once

#include "platform/AccessibilityProbe.h"
#include "settings/AppRuleFilterEditor.h"
#include "settings/AppRuleFilterSettings.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

namespace zelko {

class InstalledApplications;
class SettingsToastCenter;
class UserDefaults;

// The trust test of a paste feature: whether it can work now; a prompting check also shows the
// program's explanation of what is missing.
using AccessibilityTrustTest = std::function<bool(AccessibilityCheck check)>;

// A paste feature was switched: on, a silent test first, and the prompting one only when that
// fails; off, nothing. True when the feature can work (or was switched off).
bool promptForAccessibilityOnEnable(bool enabled, const AccessibilityTrustTest& isTrusted);

// What the panes of the paste features that have an app filter share: the feature's on/off key
// (switching it on asks for what the feature needs), the filter, and the entrance state. Main thread only.
class AppFilterSettingsPane : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString filterMode READ filterMode WRITE setFilterMode NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList appRules READ appRulesList NOTIFY appRulesChanged)
    Q_PROPERTY(bool appeared READ appeared NOTIFY appearedChanged)
    Q_PROPERTY(QObject* appFilter READ appFilterObject CONSTANT)
public:
    // The card's editor over this pane's filter, with the desktop's applications and the
    // window's toasts. The window's pane factory makes it once, before the view is loaded.
    void makeAppFilterEditor(const InstalledApplications& applications, SettingsToastCenter& toasts);
    AppRuleFilterEditor* appFilterEditor() const { return m_editor; }
    QObject* appFilterObject() const { return m_editor; }

    QString filterMode() const { return m_filter.modeRawValue(); }
    // A text that names no mode changes nothing.
    void setFilterMode(const QString& rawValue) { m_filter.setModeRawValue(rawValue); }
    const QList<FieldSenseAppRule>& appRules() const { return m_filter.rules(); }
    QVariantList appRulesList() const { return AppRuleFilterSettings::toVariantList(m_filter.rules()); }
    // The editor's list: shown as given, stored in that order, then shown sorted.
    void setAppRules(const QList<FieldSenseAppRule>& rules);
    Q_INVOKABLE void setAppRules(const QVariantList& rules);

    bool appeared() const { return m_appeared; }

Q_SIGNALS:
    void settingsChanged();
    void appRulesChanged();
    void appearedChanged();

protected:
    AppFilterSettingsPane(UserDefaults& defaults, QString enabledKey, AccessibilityTrustTest isTrusted,
                          QString modeKey, QString rulesKey, QObject* parent);

    bool isFeatureEnabled() const;
    void setFeatureEnabled(bool enabled);
    // Writes a switch's key only when the value differs from the one shown.
    void setBoolSetting(const QString& key, bool value, bool defaultValue);
    // The shared part of the appear step: the rules read afresh, the cards shown.
    void appear();
    // The feature was switched on (here or elsewhere) and asked for what it needs: `canWork` is
    // the answer. Not called for switching off.
    virtual void featureEnabledChanged(bool enabled, bool canWork);
    // The editor's texts, English keys; the mode sentence follows the stored mode.
    virtual AppRuleFilterEditor::Texts appFilterTexts() const = 0;
    // Whether the editor takes input while the feature is off.
    virtual bool editsWhileOff() const { return true; }

    UserDefaults& m_defaults;
    const AccessibilityTrustTest m_isTrusted;
    AppRuleFilterSettings m_filter;

private:
    void handleDefaultsChange(const QString& key);

    void updateEditorEnabled();

    const QString m_enabledKey;
    AppRuleFilterEditor* m_editor = nullptr;
    bool m_shownEnabled = false;
    bool m_appeared = false;
};

} // namespace zelko
