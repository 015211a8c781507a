#pragma once

#include "settings/AppFilterSettingsPane.h"
#include "settings/IntegerSettingRange.h"

#include <QString>

namespace zelko {

// The Smart Paste pane: on/off, holding the original paste, skipping pinned entries, the
// auto-dismiss time and the programs where Smart Paste may act. It only writes the settings;
// the Smart Paste coordinator follows every change by itself. Main thread only.
class SmartPasteSettingsView final : public AppFilterSettingsPane {
    Q_OBJECT
    Q_PROPERTY(
        bool smartPasteEnabled READ smartPasteEnabled WRITE setSmartPasteEnabled NOTIFY settingsChanged)
    Q_PROPERTY(
        bool holdOriginalPaste READ holdOriginalPaste WRITE setHoldOriginalPaste NOTIFY settingsChanged)
    Q_PROPERTY(bool skipPinnedItems READ skipPinnedItems WRITE setSkipPinnedItems NOTIFY settingsChanged)
    Q_PROPERTY(int autoDismissSeconds READ autoDismissSeconds NOTIFY settingsChanged)
public:
    static const IntegerSettingRange autoDismiss;

    // `isTrusted` tells whether Smart Paste can work (synthetic input).
    SmartPasteSettingsView(UserDefaults& defaults, AccessibilityTrustTest isTrusted,
                           QObject* parent = nullptr);

    bool smartPasteEnabled() const { return isFeatureEnabled(); }
    void setSmartPasteEnabled(bool enabled) { setFeatureEnabled(enabled); }
    bool holdOriginalPaste() const;
    void setHoldOriginalPaste(bool value);
    bool skipPinnedItems() const;
    void setSkipPinnedItems(bool value);
    // Stored, not clamped: the appear step clamped it.
    int autoDismissSeconds() const;
    // The mode's sentence, in the interface language.
    Q_INVOKABLE QString modeDescription(int revision = 0) const;
    // The note under the auto-dismiss slider; it follows the hold setting only.
    Q_INVOKABLE QString pasteNote(int revision = 0) const;

    Q_INVOKABLE void handleAppear();
    Q_INVOKABLE void setAutoDismissSliderValue(double value);

private:
    AppRuleFilterEditor::Texts appFilterTexts() const override;
    // The trigger apps are chosen only while Smart Paste is on.
    bool editsWhileOff() const override { return false; }
};

} // namespace zelko
