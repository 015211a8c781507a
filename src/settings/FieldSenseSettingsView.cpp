/*
 * Connects the Field Sense settings to a shared app-filter pane, which supplies the on/off switch
 * and the filter, and adds four bounded numbers, a typing option and an accessibility notice. Each
 * number has one range object that its getter, its slider setter and the appear step all go
 * through, so key and bounds are given once. handleAppear() corrects the stored numbers and works
 * out the notice; after that the base class reports switch changes through
 * featureEnabledChanged().
 */
#include "settings/FieldSenseSettingsView.h"

#include "foundation/AppLocaleState.h"
#include "paste/FieldSenseAdaptiveQuieting.h"
#include "paste/FieldSenseCoordinator.h"
#include "platform/UserDefaults.h"

namespace zelko {

const IntegerSettingRange FieldSenseSettingsView::autoDismiss{FieldSenseCoordinator::autoDismissSecondsKey, 5,
                                                              1, 10};
const IntegerSettingRange FieldSenseSettingsView::ignoredOpenLimitRange{
    FieldSenseAdaptiveQuieting::ignoredOpenLimitKey, 3, 1, 10};
const IntegerSettingRange FieldSenseSettingsView::learningWindow{
    FieldSenseAdaptiveQuieting::learningWindowKey, 60, 5, 300};
const IntegerSettingRange FieldSenseSettingsView::recovery{FieldSenseAdaptiveQuieting::recoveryKey, 120, 5,
                                                           300};

// The base class gets the Field Sense keys for the switch, the filter mode and the rules, so its
// general code works on this feature's entries.
FieldSenseSettingsView::FieldSenseSettingsView(UserDefaults& defaults, AccessibilityTrustTest isTrusted,
                                               QObject* parent)
    : AppFilterSettingsPane(defaults, FieldSenseCoordinator::enabledKey, std::move(isTrusted),
                            QString::fromLatin1(app_filter::fieldSenseModeKey),
                            QString::fromLatin1(app_filter::fieldSenseRulesKey), parent) {}

int FieldSenseSettingsView::autoDismissSeconds() const {
    return autoDismiss.stored(m_defaults);
}

bool FieldSenseSettingsView::dismissOnTyping() const {
    return m_defaults.boolValue(FieldSenseCoordinator::dismissOnTypingKey).value_or(true);
}

void FieldSenseSettingsView::setDismissOnTyping(bool value) {
    // Passes the same true that dismissOnTyping() falls back to for a missing entry; keep the two
    // alike.
    setBoolSetting(FieldSenseCoordinator::dismissOnTypingKey, value, true);
}

int FieldSenseSettingsView::ignoredOpenLimit() const {
    // Clamped on reading, so a number out of range in the store is never shown, even if it was
    // written after the pane appeared.
    return ignoredOpenLimitRange.clamped(m_defaults);
}

QString FieldSenseSettingsView::ignoredOpenLimitText() const {
    return QString::number(ignoredOpenLimit()) + QLatin1Char('x');
}

int FieldSenseSettingsView::learningWindowSeconds() const {
    return learningWindow.clamped(m_defaults);
}

int FieldSenseSettingsView::recoverySeconds() const {
    return recovery.clamped(m_defaults);
}

namespace {

// Returns the untranslated sentence, because the filter editor takes this function itself while
// modeDescription() translates its result.
QString modeDescriptionKey(FieldSenseAppFilterMode mode) {
    switch (mode) {
    case FieldSenseAppFilterMode::whitelist:
        return QStringLiteral("Field Sense only works in the apps enabled below.");
    case FieldSenseAppFilterMode::blacklist:
        return QStringLiteral("Field Sense stays off in the apps enabled below.");
    case FieldSenseAppFilterMode::off:
        // Leaves the switch for the shared return below. There is no default label, so a compiler
        // can warn when a new mode is not handled.
        break;
    }
    return QStringLiteral("Field Sense works in every supported app.");
}

} // namespace

// The argument's value is ignored. A QML binding that passes a changing number is evaluated again,
// which fetches the sentence for the current mode and language.
QString FieldSenseSettingsView::modeDescription(int) const {
    return appLocalizedString(modeDescriptionKey(m_filter.mode()));
}

AppRuleFilterEditor::Texts FieldSenseSettingsView::appFilterTexts() const {
    return AppRuleFilterEditor::Texts{
        QStringLiteral("App Filter"),        modeDescriptionKey,
        QStringLiteral("No apps added yet"), QStringLiteral("Add apps to build your whitelist or blacklist."),
        QStringLiteral("Add App"),           QStringLiteral("Choose an app for the Field Sense filter."),
    };
}

void FieldSenseSettingsView::handleAppear() {
    // Must run on appearing because autoDismissSeconds() returns the stored number without
    // clamping it.
    for (const auto* range : {&autoDismiss, &ignoredOpenLimitRange, &learningWindow, &recovery})
        range->writeClamped(m_defaults);
    // The test runs only when the feature is on. Without a test to call, the pane does not claim
    // to be waiting.
    setWaitsForAccessibility(fieldSenseEnabled() && m_isTrusted && !m_isTrusted(AccessibilityCheck::silent));
    appear();
}

void FieldSenseSettingsView::setAutoDismissSliderValue(double value) {
    // The slider's value goes through the same range object as the getter, and so to the same key
    // and bounds.
    autoDismiss.storeSliderValue(m_defaults, value);
}

void FieldSenseSettingsView::setIgnoredOpenLimitSliderValue(double value) {
    ignoredOpenLimitRange.storeSliderValue(m_defaults, value);
}

void FieldSenseSettingsView::setLearningWindowSliderValue(double value) {
    learningWindow.storeSliderValue(m_defaults, value);
}

void FieldSenseSettingsView::setRecoverySliderValue(double value) {
    recovery.storeSliderValue(m_defaults, value);
}

void FieldSenseSettingsView::featureEnabledChanged(bool enabled, bool canWork) {
    // Only on and unable to work counts as waiting; switching the feature off clears the notice
    // whatever canWork says.
    setWaitsForAccessibility(enabled && !canWork);
}

void FieldSenseSettingsView::setWaitsForAccessibility(bool waits) {
    // Both the appear step and the switch hook come here, so an unchanged result must not signal
    // again.
    if (waits == m_waitsForAccessibility)
        return;
    m_waitsForAccessibility = waits;
    Q_EMIT waitsForAccessibilityChanged();
}

} // namespace zelko
