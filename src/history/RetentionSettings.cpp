/*
 * Reads the limits on the history's size and age from the user defaults and turns them into
 * numbers that are in range. The two limit functions first look at the switch that turns the limit
 * off, then take the stored count, or the default, through a clamp. Nothing is cached or written
 * back here, so each call works from the defaults as they are.
 */
#include "history/RetentionSettings.h"

#include "history/StoredWholeNumber.h"
#include "platform/UserDefaults.h"

#include <algorithm>

namespace zelko {

namespace {

// A missing value or one of another type, such as the text "true", counts as off.
bool storedBool(const UserDefaults& defaults, const char* key) {
    const auto value = defaults.value(QString::fromLatin1(key));
    if (!value)
        return false;
    if (const auto* flag = std::get_if<bool>(&*value))
        return *flag;
    return false;
}

} // namespace

namespace retention {

const QList<FlushAgeUnit>& allUnits() {
    static const QList<FlushAgeUnit> units{FlushAgeUnit::minutes, FlushAgeUnit::hours, FlushAgeUnit::days};
    return units;
}

QString rawValue(FlushAgeUnit unit) {
    switch (unit) {
    case FlushAgeUnit::minutes:
        return QStringLiteral("minutes");
    case FlushAgeUnit::hours:
        return QStringLiteral("hours");
    case FlushAgeUnit::days:
        return QStringLiteral("days");
    }
    return QString();
}

std::optional<FlushAgeUnit> unitFromRawValue(const QString& value) {
    for (const auto unit : allUnits())
        if (rawValue(unit) == value)
            return unit;
    return std::nullopt;
}

double secondsPerUnit(FlushAgeUnit unit) {
    switch (unit) {
    case FlushAgeUnit::minutes:
        return 60;
    case FlushAgeUnit::hours:
        return 3600;
    case FlushAgeUnit::days:
        return 86400;
    }
    return 86400;
}

// The three counts are one length: 21600 * 60 = 360 * 3600 = 15 * 86400 = 1,296,000 seconds, so a
// change to one needs the others changed along.
qint64 largestCount(FlushAgeUnit unit) {
    switch (unit) {
    case FlushAgeUnit::minutes:
        return 21600;
    case FlushAgeUnit::hours:
        return 360;
    case FlushAgeUnit::days:
        return 15;
    }
    return 15;
}

// The default is also the upper bound: 0 becomes 1 and 2000 becomes 500.
qint64 clampedMaxItems(qint64 count) {
    return std::clamp<qint64>(count, 1, defaultMaxItems);
}

qint64 clampedMaxAgeValue(qint64 count, FlushAgeUnit unit) {
    return std::clamp<qint64>(count, 1, largestCount(unit));
}

qint64 effectiveMaxItems(const UserDefaults& defaults) {
    return clampedMaxItems(
        storedWholeNumber(defaults, QString::fromLatin1(maxItemsKey)).value_or(defaultMaxItems));
}

FlushAgeUnit effectiveMaxAgeUnit(const UserDefaults& defaults) {
    const auto unitText = defaults.value(QString::fromLatin1(maxAgeUnitKey));
    if (unitText)
        if (const auto* text = std::get_if<QString>(&*unitText))
            return unitFromRawValue(*text).value_or(defaultMaxAgeUnit);
    return defaultMaxAgeUnit;
}

// The count is clamped for the unit in force, so a stored 48 means 48 hours with "hours" but 15
// days with "days"; a missing count with "minutes" is 15 minutes.
qint64 effectiveMaxAgeValue(const UserDefaults& defaults) {
    return clampedMaxAgeValue(
        storedWholeNumber(defaults, QString::fromLatin1(maxAgeValueKey)).value_or(defaultMaxAgeValue),
        effectiveMaxAgeUnit(defaults));
}

} // namespace retention

std::optional<qint64> flushDataMaxItemsLimit(const UserDefaults& defaults) {
    if (storedBool(defaults, retention::unlimitedItemsKey))
        return std::nullopt;
    return retention::effectiveMaxItems(defaults);
}

std::optional<double> flushDataMaxAgeLimit(const UserDefaults& defaults) {
    if (storedBool(defaults, retention::keepForeverKey))
        return std::nullopt;
    // For example 90 with "hours" gives 324,000 seconds.
    return static_cast<double>(retention::effectiveMaxAgeValue(defaults)) *
           retention::secondsPerUnit(retention::effectiveMaxAgeUnit(defaults));
}

bool flushDataDeletesFromCloud(const UserDefaults& defaults) {
    return storedBool(defaults, retention::deletesFromCloudKey);
}

} // namespace zelko
