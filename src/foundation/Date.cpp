#include "foundation/Date.h"

#include <cmath>

namespace zelko {

Date Date::fromQDateTime(const QDateTime& dateTime) {
    return fromUnixTime(static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000.0);
}

std::optional<Date> Date::fromJson(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double seconds = value.toDouble();
    if (!std::isfinite(seconds))
        return std::nullopt;
    return Date(seconds);
}

QDateTime Date::toQDateTime() const {
    const double milliseconds = std::round(unixTime() * 1000.0);
    // Beyond what milliseconds in 64 bits can hold there is no date to give.
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) >= 9.2e18)
        return {};
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds), Qt::UTC);
}

} // namespace zelko
