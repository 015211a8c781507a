/*
 * Exposes the floating paste settings and tracks which of the pane's "new" dots have been seen.
 * Settings are read from UserDefaults at each call, and its change notification triggers
 * settingsChanged(). For the dots, dotShown() starts one timer per feature; the timer running out,
 * the dot being hidden or the pane being destroyed leads to markRead(), which clears the timer and
 * tells the shared new-feature state.
 */
#include "settings/FloatingPasteSettingsView.h"

#include "platform/UserDefaults.h"

namespace zelko {

const IntegerSettingRange FloatingPasteSettingsView::visibleTime{
    QStringLiteral("floatingPasteVisibleSeconds"), 5, 1, 60};

FloatingPasteSettingsView::FloatingPasteSettingsView(UserDefaults& defaults,
                                                     SettingsNewFeatureState& newFeatures,
                                                     Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_newFeatures(&newFeatures), m_scheduler(scheduler) {
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == enabledKey || key == visibleTime.key || key == dismissesWithEscapeKey)
            Q_EMIT settingsChanged();
    });
    connect(&newFeatures, &SettingsNewFeatureState::readIDsChanged, this, [this] {
        // isNew() is a plain call that QML cannot observe, so this counter gives bindings
        // something that changes.
        ++m_newFeatureRevision;
        Q_EMIT newFeatureRevisionChanged();
    });
}

FloatingPasteSettingsView::~FloatingPasteSettingsView() {
    // Dots still waiting for their timer count as seen when the pane goes away. The keys are
    // copied first because markRead() removes entries from the map during the loop.
    const auto pending = m_markReadTimers.keys();
    for (const auto feature : pending)
        markRead(feature);
}

bool FloatingPasteSettingsView::floatingPasteEnabled() const {
    return m_defaults.boolValue(enabledKey).value_or(true);
}

void FloatingPasteSettingsView::setFloatingPasteEnabled(bool enabled) {
    // Compared with the effective value, so switching on what is on by default writes nothing and
    // the entry stays absent.
    if (enabled != floatingPasteEnabled())
        m_defaults.setBool(enabledKey, enabled);
}

int FloatingPasteSettingsView::visibleSeconds() const {
    return visibleTime.clamped(m_defaults);
}

bool FloatingPasteSettingsView::dismissesWithEscape() const {
    return m_defaults.boolValue(dismissesWithEscapeKey).value_or(false);
}

void FloatingPasteSettingsView::setDismissesWithEscape(bool value) {
    if (value != dismissesWithEscape())
        m_defaults.setBool(dismissesWithEscapeKey, value);
}

std::optional<SettingsNewFeature> FloatingPasteSettingsView::rowFeature(const QString& rawValue) {
    const auto feature = settingsNewFeatureFromRawValue(rawValue);
    // An unknown raw value is replaced by the section feature, which is not a row and so ends in
    // the default branch. The row cases are therefore reached only when feature holds a value.
    switch (feature.value_or(SettingsNewFeature::floatingPasteSection)) {
    case SettingsNewFeature::floatingPasteEnabled:
    case SettingsNewFeature::floatingPasteVisibleTime:
    case SettingsNewFeature::floatingPasteDismissWithEscape:
        return feature;
    default:
        return std::nullopt;
    }
}

bool FloatingPasteSettingsView::isNew(const QString& rawValue, int) const {
    const auto feature = rowFeature(rawValue);
    return feature && m_newFeatures && m_newFeatures->isNew(*feature);
}

void FloatingPasteSettingsView::dotShown(const QString& rawValue) {
    const auto feature = rowFeature(rawValue);
    // A dot reported again while its timer runs keeps the first timer, so repeated reports do not
    // postpone the marking.
    if (!feature || !isNew(rawValue) || m_markReadTimers.contains(*feature))
        return;
    const SettingsNewFeature shown = *feature;
    // The callback holds a guarded pointer, so it does nothing if it runs after the pane is gone.
    QPointer<FloatingPasteSettingsView> self(this);
    m_markReadTimers.insert(shown, m_scheduler.schedule(markReadDelay, [self, shown] {
        if (self)
            self->markRead(shown);
    }));
}

void FloatingPasteSettingsView::dotHidden(const QString& rawValue) {
    // Hiding a dot early marks it read at once. With no timer pending there is nothing left to do.
    if (const auto feature = rowFeature(rawValue); feature && m_markReadTimers.contains(*feature))
        markRead(*feature);
}

void FloatingPasteSettingsView::markRead(SettingsNewFeature feature) {
    // The entry leaves the map before the shared state is told, so whatever reacts to that finds
    // no timer pending for this feature.
    if (const TimerId timer = m_markReadTimers.take(feature))
        m_scheduler.cancel(timer);
    if (m_newFeatures)
        m_newFeatures->markRead({feature});
}

void FloatingPasteSettingsView::handleAppear() {
    // The number is corrected on each appearance, while appearedChanged() is emitted only for the
    // first.
    visibleTime.writeClamped(m_defaults);
    if (!m_appeared) {
        m_appeared = true;
        Q_EMIT appearedChanged();
    }
}

void FloatingPasteSettingsView::setVisibleSecondsSliderValue(double value) {
    visibleTime.storeSliderValue(m_defaults, value);
}

} // namespace zelko
