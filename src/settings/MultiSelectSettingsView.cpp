/*
 * Presents two boolean settings as properties without keeping copies of them. Getters read
 * UserDefaults and setters write to it, and the notification comes back through its changed
 * signal, so a change made elsewhere refreshes the pane too.
 */
#include "settings/MultiSelectSettingsView.h"

#include "paste/MultiPasteCoordinator.h"
#include "platform/UserDefaults.h"
#include "popup/HistoryPopupViewModel.h"

namespace zelko {

namespace {
const QString& firstItemKey = MultiPasteCoordinator::pastesFirstItemAutomaticallyKey;
const QString& addsToHistoryKey = HistoryPopupViewModel::multiSelectAddsPastedItemsToHistoryKey;
} // namespace

MultiSelectSettingsView::MultiSelectSettingsView(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults) {
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == firstItemKey || key == addsToHistoryKey)
            Q_EMIT settingsChanged();
    });
}

bool MultiSelectSettingsView::pasteStackPastesFirstItemAutomatically() const {
    return m_defaults.boolValue(firstItemKey).value_or(false);
}

void MultiSelectSettingsView::setPasteStackPastesFirstItemAutomatically(bool value) {
    // Compared with the effective value, default included: setting false while the key is missing
    // writes nothing.
    if (value != pasteStackPastesFirstItemAutomatically())
        m_defaults.setBool(firstItemKey, value);
}

bool MultiSelectSettingsView::multiSelectAddsPastedItemsToHistory() const {
    // A missing key counts as on here, while the first-item setting counts as off.
    return m_defaults.boolValue(addsToHistoryKey).value_or(true);
}

void MultiSelectSettingsView::setMultiSelectAddsPastedItemsToHistory(bool value) {
    if (value != multiSelectAddsPastedItemsToHistory())
        m_defaults.setBool(addsToHistoryKey, value);
}

// A key that is neither of the two is ignored.
void MultiSelectSettingsView::toggleSetting(const QString& key) {
    if (key == firstItemKey)
        setPasteStackPastesFirstItemAutomatically(!pasteStackPastesFirstItemAutomatically());
    else if (key == addsToHistoryKey)
        setMultiSelectAddsPastedItemsToHistory(!multiSelectAddsPastedItemsToHistory());
}

void MultiSelectSettingsView::handleAppear() {
    // One-way: later calls emit nothing, and the flag is not reset.
    if (m_appeared)
        return;
    m_appeared = true;
    Q_EMIT appearedChanged();
}

} // namespace zelko
