/*
 * Reads and writes the card display settings straight through UserDefaults, keeping no copy of
 * them. A setter only stores; the store's change notification comes back to the constructor's
 * handler, which emits the single changed() signal that makes the view read again. The line limit
 * has an extra step: once appear() has run, a change to it is clamped before listeners are told.
 */
#include "settings/CustomizationSettingsView.h"

#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocaleState.h"
#include "platform/UserDefaults.h"
#include "popup/HistoryPopupViewRules.h"
#include "popup/HistoryPopupViewState.h"
#include "settings/PopupConfigurationSettingsView.h"

#include <algorithm>

namespace zelko {

namespace {

// These name the popup's own keys, so a key changed there stays in step here.
const QString& timestampKey = HistoryPopupViewState::showsTimestampKey;
const QString& sourceAppKey = HistoryPopupViewState::showsSourceAppKey;
const QString& categoryIconKey = HistoryPopupViewState::showsCategoryIconKey;
const QString& lineLimitKey = HistoryPopupViewState::lineLimitKey;

} // namespace

CustomizationSettingsView::CustomizationSettingsView(UserDefaults& defaults, Scheduler& scheduler,
                                                     QObject* parent)
    : QObject(parent), m_defaults(defaults),
      m_popupConfiguration(new PopupConfigurationSettingsView(defaults, scheduler, this)) {
    // Clamping comes before changed(), so listeners that read the limit get the corrected value.
    // Until appear() has run, an out-of-range count is left in the store untouched.
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == lineLimitKey && m_appeared)
            clampLineLimit();
        if (key == timestampKey || key == sourceAppKey || key == categoryIconKey || key == lineLimitKey)
            Q_EMIT changed();
    });
    // The caption and the line count are translated when read, so a language change must announce
    // them although no stored value has changed.
    connect(&AppLanguageNotifier::shared(), &AppLanguageNotifier::appLanguageDidChange, this,
            &CustomizationSettingsView::changed);
}

QObject* CustomizationSettingsView::popupConfigurationObject() const {
    return m_popupConfiguration;
}

bool CustomizationSettingsView::showsTimestamp() const {
    // A key that was never stored counts as on; reading does not write that default back.
    return m_defaults.boolValue(timestampKey).value_or(true);
}

bool CustomizationSettingsView::showsSourceApp() const {
    return m_defaults.boolValue(sourceAppKey).value_or(true);
}

bool CustomizationSettingsView::showsCategoryIcon() const {
    return m_defaults.boolValue(categoryIconKey).value_or(true);
}

int CustomizationSettingsView::textLineLimit() const {
    // Saturated, so that a huge stored number is not read as a small or negative one.
    const qint64 stored = m_defaults.integerValue(lineLimitKey).value_or(defaultLineLimit);
    // The bounds lie one step outside the 1-to-5 range, so an out-of-range count still looks out
    // of range to cardLineLimit(): a stored 9 is read as 6 and then clamped to 5.
    return int(std::clamp<qint64>(stored, -1, 6));
}

QString CustomizationSettingsView::lineLimitDescription() const {
    switch (textLineLimit()) {
    case 1:
        return appLocalizedString(QStringLiteral("Compact cards with the shortest text preview."));
    case 2:
        return appLocalizedString(QStringLiteral("Balanced preview for quick scanning."));
    case 3:
        return appLocalizedString(QStringLiteral("More context without making cards too tall."));
    case 4:
        return appLocalizedString(QStringLiteral("Larger previews for longer text snippets."));
    default:
        return appLocalizedString(QStringLiteral("Maximum preview before opening or pasting."));
    }
}

QString CustomizationSettingsView::lineCountText() const {
    return appLocalizedPlural(QStringLiteral("%n lines"), textLineLimit());
}

void CustomizationSettingsView::setShowsTimestamp(bool on) {
    m_defaults.setBool(timestampKey, on);
}

void CustomizationSettingsView::setShowsSourceApp(bool on) {
    m_defaults.setBool(sourceAppKey, on);
}

void CustomizationSettingsView::setShowsCategoryIcon(bool on) {
    m_defaults.setBool(categoryIconKey, on);
}

void CustomizationSettingsView::setTextLineLimit(int lines) {
    // Stored as given. With the pane on screen, 8 is written first and the change handler then
    // replaces it with 5.
    m_defaults.setInteger(lineLimitKey, lines);
}

void CustomizationSettingsView::appear() {
    // Written before m_appeared is set, so the notification of this write does not run
    // clampLineLimit() again.
    m_defaults.setInteger(lineLimitKey, popup_view::cardLineLimit(textLineLimit()));
    m_appeared = true;
}

void CustomizationSettingsView::clampLineLimit() {
    // With 9 stored this writes 5; the notification of that write finds 5 equal to 5 and stops. A
    // missing entry equals no number, so the default 2 is then written out.
    const int clamped = popup_view::cardLineLimit(textLineLimit());
    // Only a different value is written: the write announces a change that comes back here.
    if (m_defaults.integerValue(lineLimitKey) == clamped)
        return;
    m_defaults.setInteger(lineLimitKey, clamped);
}

} // namespace zelko
