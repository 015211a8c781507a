#pragma once

#include "settings/AppFilterSettingsPane.h"
#include "settings/IntegerSettingRange.h"

#include <QString>

namespace zelko {

// The Field Sense pane: on/off, the auto-dismiss time, whether typing closes the popup, the
// three numbers of the adaptive quieting and the app filter. It only writes the settings; the
// Field Sense coordinator follows every change by itself. Main thread only.
class FieldSenseSettingsView final : public AppFilterSettingsPane {
    Q_OBJECT
    Q_PROPERTY(
        bool fieldSenseEnabled READ fieldSenseEnabled WRITE setFieldSenseEnabled NOTIFY settingsChanged)
    Q_PROPERTY(int autoDismissSeconds READ autoDismissSeconds NOTIFY settingsChanged)
    Q_PROPERTY(bool dismissOnTyping READ dismissOnTyping WRITE setDismissOnTyping NOTIFY settingsChanged)
    Q_PROPERTY(int ignoredOpenLimit READ ignoredOpenLimit NOTIFY settingsChanged)
    Q_PROPERTY(QString ignoredOpenLimitText READ ignoredOpenLimitText NOTIFY settingsChanged)
    Q_PROPERTY(int learningWindowSeconds READ learningWindowSeconds NOTIFY settingsChanged)
    Q_PROPERTY(int recoverySeconds READ recoverySeconds NOTIFY settingsChanged)
    Q_PROPERTY(bool waitsForAccessibility READ waitsForAccessibility NOTIFY waitsForAccessibilityChanged)
public:
    static const IntegerSettingRange autoDismiss;
    static const IntegerSettingRange ignoredOpenLimitRange;
    static const IntegerSettingRange learningWindow;
    static const IntegerSettingRange recovery;

    // `isTrusted` tells whether Field Sense can work: synthetic input and an enabled
    // accessibility bus.
    FieldSenseSettingsView(UserDefaults& defaults, AccessibilityTrustTest isTrusted,
                           QObject* parent = nullptr);

    bool fieldSenseEnabled() const { return isFeatureEnabled(); }
    void setFieldSenseEnabled(bool enabled) { setFeatureEnabled(enabled); }
    // Stored, not clamped: the appear step clamped it.
    int autoDismissSeconds() const;
    bool dismissOnTyping() const;
    void setDismissOnTyping(bool value);
    int ignoredOpenLimit() const;
    // "3x": digits, not a translated text.
    QString ignoredOpenLimitText() const;
    int learningWindowSeconds() const;
    int recoverySeconds() const;
    // The mode's sentence, in the interface language.
    Q_INVOKABLE QString modeDescription(int revision = 0) const;
    // Switched on but unable to work yet (the accessibility bus is off, say).
    bool waitsForAccessibility() const { return m_waitsForAccessibility; }

    Q_INVOKABLE void handleAppear();
    Q_INVOKABLE void setAutoDismissSliderValue(double value);
    Q_INVOKABLE void setIgnoredOpenLimitSliderValue(double value);
    Q_INVOKABLE void setLearningWindowSliderValue(double value);
    Q_INVOKABLE void setRecoverySliderValue(double value);

Q_SIGNALS:
    void waitsForAccessibilityChanged();

private:
    void featureEnabledChanged(bool enabled, bool canWork) override;
    AppRuleFilterEditor::Texts appFilterTexts() const override;
    void setWaitsForAccessibility(bool waits);

    bool m_waitsForAccessibility = false;
};

} // namespace zelko
