/*
 * Turns the stored retention limits into numbers and sentences for the interface and writes edits
 * back. Nothing is cached: each getter reads the defaults again. The setters do not emit anything
 * themselves; a write comes back through UserDefaults::changed, and the constructor's handler
 * turns it into the one changed() signal that the changeable properties share.
 */
#include "settings/FlushDataSettingsView.h"

#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocaleState.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsDurationText.h"

namespace zelko {

namespace {

QString key(const char* name) {
    return QString::fromLatin1(name);
}

// The comparison is exact, and a retention key left out of this list would change without the pane
// noticing.
bool isRetentionKey(const QString& changedKey) {
    for (const char* name :
         {retention::maxItemsKey, retention::maxAgeValueKey, retention::maxAgeUnitKey,
          retention::unlimitedItemsKey, retention::keepForeverKey, retention::deletesFromCloudKey})
        if (changedKey == QLatin1String(name))
            return true;
    return false;
}

} // namespace

FlushDataSettingsView::FlushDataSettingsView(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults) {
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& changedKey) {
        if (isRetentionKey(changedKey))
            Q_EMIT changed();
    });
    // The sentences are translated when they are read, so a new language only needs the bindings
    // to read them again.
    connect(&AppLanguageNotifier::shared(), &AppLanguageNotifier::appLanguageDidChange, this,
            &FlushDataSettingsView::changed);
}

int FlushDataSettingsView::maxItems() const {
    return int(retention::effectiveMaxItems(m_defaults));
}

FlushAgeUnit FlushDataSettingsView::ageUnit() const {
    return retention::effectiveMaxAgeUnit(m_defaults);
}

// The same index that setAgeUnit() takes, so both must go through allUnits().
int FlushDataSettingsView::ageUnitIndex() const {
    return int(retention::allUnits().indexOf(ageUnit()));
}

int FlushDataSettingsView::maxAgeValue() const {
    return int(retention::effectiveMaxAgeValue(m_defaults));
}

// The limit follows the unit, so it can change although the age value was not touched.
int FlushDataSettingsView::maxAgeValueLimit() const {
    return int(retention::largestCount(ageUnit()));
}

// A missing key counts as off, so the item limit applies until the user lifts it.
bool FlushDataSettingsView::unlimitedItems() const {
    return m_defaults.boolValue(key(retention::unlimitedItemsKey)).value_or(false);
}

bool FlushDataSettingsView::keepForever() const {
    return m_defaults.boolValue(key(retention::keepForeverKey)).value_or(false);
}

bool FlushDataSettingsView::deletesFromCloud() const {
    return flushDataDeletesFromCloud(m_defaults);
}

// Both factors are widened first, so the product is computed in 64 bits. A value of 2 in hours
// gives 2 * 3600 = 7200 seconds.
QString FlushDataSettingsView::durationText() const {
    return retentionDurationText(qint64(maxAgeValue()) * qint64(retention::secondsPerUnit(ageUnit())));
}

// The case with both switches on must come first, because either single test would match it too.
// With only keepForever() on and a limit of 500 the text is "Keep up to 500 items forever." The
// plural call fills in %n, then arg() fills in %1.
QString FlushDataSettingsView::summary() const {
    if (unlimitedItems() && keepForever())
        return appLocalizedString(QStringLiteral("Keep every item forever."));
    if (unlimitedItems())
        return appLocalizedString(QStringLiteral("Keep every item for %1.")).arg(durationText());
    if (keepForever())
        return appLocalizedPlural(QStringLiteral("Keep up to %n items forever."), maxItems());
    return appLocalizedPlural(QStringLiteral("Keep up to %n items for %1."), maxItems()).arg(durationText());
}

// The upper end is maxItemsLimit(), which is the default item count: the default is also the
// maximum.
QString FlushDataSettingsView::allowedRangeText() const {
    if (unlimitedItems())
        return appLocalizedString(QStringLiteral("No limit"));
    return appLocalizedPlural(QStringLiteral("1 to %n items"), maxItemsLimit());
}

QString FlushDataSettingsView::itemsCaption() const {
    return unlimitedItems()
               ? appLocalizedString(
                     QStringLiteral("Zelko keeps every item. Large histories use more disk space."))
               : appLocalizedString(QStringLiteral(
                     "When the history reaches this limit, Zelko removes the oldest items first."));
}

QString FlushDataSettingsView::ageCaption() const {
    return keepForever() ? appLocalizedString(QStringLiteral("Items are never removed because of their age."))
                         : appLocalizedString(QStringLiteral("Maximum retention is 15 days total."));
}

// The order must stay that of allUnits(), since the position of a title is the index given to
// setAgeUnit().
QStringList FlushDataSettingsView::unitTitles() const {
    return {appLocalizedString(QStringLiteral("Minutes")), appLocalizedString(QStringLiteral("Hours")),
            appLocalizedString(QStringLiteral("Days"))};
}

// The unit is written before the age value is read again, so that the value is clamped against the
// unit now in the store.
void FlushDataSettingsView::normalizeStoredLimits() {
    const qint64 items = retention::effectiveMaxItems(m_defaults);
    const FlushAgeUnit unit = retention::effectiveMaxAgeUnit(m_defaults);
    m_defaults.setInteger(key(retention::maxItemsKey), items);
    m_defaults.setString(key(retention::maxAgeUnitKey), retention::rawValue(unit));
    m_defaults.setInteger(key(retention::maxAgeValueKey), retention::effectiveMaxAgeValue(m_defaults));
}

void FlushDataSettingsView::setMaxItems(qint64 count) {
    m_defaults.setInteger(key(retention::maxItemsKey), retention::clampedMaxItems(count));
}

// The clamp uses the unit stored at this moment; to change both, set the unit first.
void FlushDataSettingsView::setMaxAgeValue(qint64 count) {
    m_defaults.setInteger(key(retention::maxAgeValueKey), retention::clampedMaxAgeValue(count, ageUnit()));
}

void FlushDataSettingsView::setAgeUnit(int index) {
    const QList<FlushAgeUnit>& units = retention::allUnits();
    // An index outside the list leaves both the unit and the value as they were.
    if (index < 0 || index >= units.size())
        return;
    const FlushAgeUnit unit = units.at(index);
    m_defaults.setString(key(retention::maxAgeUnitKey), retention::rawValue(unit));
    // The number is kept when it fits the new unit and is not converted: 10 hours become 10 days.
    // 20 hours would become 20 days, so this second write brings the value down to the limit for
    // days.
    m_defaults.setInteger(key(retention::maxAgeValueKey), retention::effectiveMaxAgeValue(m_defaults));
}

// Only the switch is written. The stored item count stays and applies again when the switch goes
// off.
void FlushDataSettingsView::setUnlimitedItems(bool on) {
    m_defaults.setBool(key(retention::unlimitedItemsKey), on);
}

void FlushDataSettingsView::setKeepForever(bool on) {
    m_defaults.setBool(key(retention::keepForeverKey), on);
}

void FlushDataSettingsView::setDeletesFromCloud(bool on) {
    m_defaults.setBool(key(retention::deletesFromCloudKey), on);
}

} // namespace zelko
