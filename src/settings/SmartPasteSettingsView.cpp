/*
 * Connects the Smart Paste pane to its stored settings. The getters here read the defaults on
 * every call and this class keeps no copy of a value. The base class runs the on/off switch and
 * the app filter, using the keys given in the constructor and the texts from appFilterTexts.
 * handleAppear has to run before the auto-dismiss time is relied on, because reading that time
 * does not clamp it.
 */
#include "settings/SmartPasteSettingsView.h"

#include "foundation/AppLocaleState.h"
#include "paste/SmartPasteCoordinator.h"
#include "platform/UserDefaults.h"

namespace zelko {

// One shared object carries the key and the limits, so reading, clamping and the slider cannot
// drift apart.
const IntegerSettingRange SmartPasteSettingsView::autoDismiss{SmartPasteCoordinator::autoDismissSecondsKey, 5,
                                                              1, 10};

SmartPasteSettingsView::SmartPasteSettingsView(UserDefaults& defaults, AccessibilityTrustTest isTrusted,
                                               QObject* parent)
    : AppFilterSettingsPane(defaults, SmartPasteCoordinator::enabledKey, std::move(isTrusted),
                            QString::fromLatin1(app_filter::smartPasteModeKey),
                            QString::fromLatin1(app_filter::smartPasteRulesKey), parent) {}

bool SmartPasteSettingsView::holdOriginalPaste() const {
    // A setting that was never stored reads as off.
    return m_defaults.boolValue(SmartPasteCoordinator::holdOriginalPasteKey).value_or(false);
}

void SmartPasteSettingsView::setHoldOriginalPaste(bool value) {
    setBoolSetting(SmartPasteCoordinator::holdOriginalPasteKey, value, false);
}

bool SmartPasteSettingsView::skipPinnedItems() const {
    return m_defaults.boolValue(SmartPasteCoordinator::skipPinnedItemsKey).value_or(false);
}

void SmartPasteSettingsView::setSkipPinnedItems(bool value) {
    setBoolSetting(SmartPasteCoordinator::skipPinnedItemsKey, value, false);
}

int SmartPasteSettingsView::autoDismissSeconds() const {
    return autoDismiss.stored(m_defaults);
}

namespace {

// Returns the untranslated key, because the function itself is also handed to the filter editor.
// The off mode leaves the switch and takes the last sentence.
QString modeDescriptionKey(FieldSenseAppFilterMode mode) {
    switch (mode) {
    case FieldSenseAppFilterMode::whitelist:
        return QStringLiteral("Smart Paste only triggers in the apps enabled below.");
    case FieldSenseAppFilterMode::blacklist:
        return QStringLiteral("Smart Paste never triggers in the apps enabled below.");
    case FieldSenseAppFilterMode::off:
        break;
    }
    return QStringLiteral("Smart Paste can trigger in every app.");
}

} // namespace

// The argument is not used. A QML binding can pass a changing value to have the sentence fetched
// again.
QString SmartPasteSettingsView::modeDescription(int) const {
    return appLocalizedString(modeDescriptionKey(m_filter.mode()));
}

AppRuleFilterEditor::Texts SmartPasteSettingsView::appFilterTexts() const {
    // The texts are matched to the fields by position, so their order must follow the struct.
    return AppRuleFilterEditor::Texts{
        QStringLiteral("Trigger Apps"),
        modeDescriptionKey,
        QStringLiteral("No apps added yet"),
        QStringLiteral("Add apps to limit where Smart Paste can intercept Ctrl+V."),
        QStringLiteral("Add App"),
        QStringLiteral("Choose an app for Smart Paste."),
    };
}

QString SmartPasteSettingsView::pasteNote(int) const {
    // Read afresh on each call, so the note matches the hold setting stored at that moment.
    if (holdOriginalPaste())
        return appLocalizedString(QStringLiteral(
            "Safe mode is active. Zelko waits before pasting, so replacing an item does not need Ctrl+Z."));
    return appLocalizedString(
        QStringLiteral("Zelko lets the original paste happen first. If you choose another history item, "
                       "Zelko undoes the original paste and inserts your selection."));
}

void SmartPasteSettingsView::handleAppear() {
    // Comes before the base class's step, so an out-of-range stored time is already corrected when
    // that step runs.
    autoDismiss.writeClamped(m_defaults);
    appear();
}

void SmartPasteSettingsView::setAutoDismissSliderValue(double value) {
    // The slider works in doubles and the setting in whole seconds; the conversion is left to the
    // range object.
    autoDismiss.storeSliderValue(m_defaults, value);
}

} // namespace zelko
