#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zelko {

class UserDefaults;

// The unit of the maximum age; persisted as its raw value (the case name).
enum class FlushAgeUnit { minutes, hours, days };

namespace retention {

inline constexpr const char* unlimitedItemsKey = "flushDataUnlimitedItems";
inline constexpr const char* maxItemsKey = "flushDataMaxItems";
inline constexpr const char* keepForeverKey = "flushDataKeepForever";
inline constexpr const char* maxAgeUnitKey = "flushDataMaxAgeUnit";
inline constexpr const char* maxAgeValueKey = "flushDataMaxAgeValue";
inline constexpr const char* deletesFromCloudKey = "flushDataDeletesFromCloud";

inline constexpr qint64 defaultMaxItems = 500;
inline constexpr qint64 defaultMaxAgeValue = 15;
inline constexpr FlushAgeUnit defaultMaxAgeUnit = FlushAgeUnit::days;

const QList<FlushAgeUnit>& allUnits();
QString rawValue(FlushAgeUnit unit);
// Exact, case-sensitive.
std::optional<FlushAgeUnit> unitFromRawValue(const QString& rawValue);
double secondsPerUnit(FlushAgeUnit unit);
// Every unit's largest count is 15 days.
qint64 largestCount(FlushAgeUnit unit);

// A count raised to 1 and lowered to 500, or to the unit's largest count.
qint64 clampedMaxItems(qint64 count);
qint64 clampedMaxAgeValue(qint64 count, FlushAgeUnit unit);
// The stored limits as every reader takes them, whether or not the limit is switched off: a
// missing value or one that is no whole number is the default, and each is clamped; a unit
// text other than "minutes" or "hours" is days.
qint64 effectiveMaxItems(const UserDefaults& defaults);
FlushAgeUnit effectiveMaxAgeUnit(const UserDefaults& defaults);
qint64 effectiveMaxAgeValue(const UserDefaults& defaults);

} // namespace retention

// The item cap (1 to 500); absent when the user keeps any number of entries.
std::optional<qint64> flushDataMaxItemsLimit(const UserDefaults& defaults);
// The age cap in seconds (60 to 1,296,000); absent when the user keeps entries forever.
std::optional<double> flushDataMaxAgeLimit(const UserDefaults& defaults);
// Whether entries the limits remove are also deleted from the Cloud.
bool flushDataDeletesFromCloud(const UserDefaults& defaults);

} // namespace zelko
