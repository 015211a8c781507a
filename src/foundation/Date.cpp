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
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(unixTime() * 1000.0)), Qt::UTC);
}

} // namespace zelko
