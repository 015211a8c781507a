#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <compare>
#include <optional>

namespace zelko {

// A point in time: seconds since 2001-01-01T00:00:00Z, compared exactly.
class Date {
public:
    // Seconds between the Unix epoch and 2001-01-01T00:00:00Z.
    static constexpr double unixEpochOffset = 978307200.0;

    constexpr Date() = default;
    constexpr explicit Date(double secondsSinceReferenceDate) : m_seconds(secondsSinceReferenceDate) {}

    static Date fromUnixTime(double seconds) { return Date(seconds - unixEpochOffset); }
    static Date fromQDateTime(const QDateTime& dateTime);
    // Reads a JSON number; nullopt for any other JSON type or a non-finite value.
    static std::optional<Date> fromJson(const QJsonValue& value);

    constexpr double secondsSinceReferenceDate() const { return m_seconds; }
    constexpr double unixTime() const { return m_seconds + unixEpochOffset; }
    // UTC, to the nearest millisecond; invalid for values no QDateTime can hold.
    QDateTime toQDateTime() const;
    QJsonValue toJson() const { return QJsonValue(m_seconds); }

    constexpr Date addingSeconds(double seconds) const { return Date(m_seconds + seconds); }
    constexpr double secondsSince(Date other) const { return m_seconds - other.m_seconds; }

    constexpr auto operator<=>(const Date&) const = default;
    constexpr bool operator==(const Date&) const = default;

private:
    double m_seconds = 0;
};

constexpr Date operator+(Date date, double seconds) {
    return date.addingSeconds(seconds);
}
constexpr Date operator-(Date date, double seconds) {
    return date.addingSeconds(-seconds);
}
constexpr double operator-(Date a, Date b) {
    return a.secondsSince(b);
}

} // namespace zelko
