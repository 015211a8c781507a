/*
 * Pins down Date as a count of seconds from midnight UTC on 1 January 2001, negative before it.
 * The tests carry that count through QDateTime, Unix time, arithmetic and JSON, and compare with
 * exact equality, so rounding in a conversion would show.
 */
#include "foundation/Date.h"

#include <QTimeZone>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zelko {
namespace {

TEST(Date, ReferenceDateIsZero) {
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(Date::fromQDateTime(reference), Date(0));
    EXPECT_EQ(Date(0).toQDateTime(), reference);
    EXPECT_EQ(Date(0).unixTime(), 978307200.0);
    EXPECT_EQ(Date::fromUnixTime(0), Date(-978307200.0));
    EXPECT_EQ(Date().secondsSinceReferenceDate(), 0.0);
}

TEST(Date, ConvertsToAndFromQDateTime) {
    struct Case {
        QDateTime dateTime;
        double seconds;
    };
    const Case cases[] = {
        {QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1), Qt::UTC), 1},
        {QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59, 500), Qt::UTC), -0.5},
        {QDateTime(QDate(2026, 12, 16), QTime(6, 0), Qt::UTC), 819093600},
        {QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC), -978307200},
        // The same instant written in another zone.
        {QDateTime(QDate(2001, 1, 1), QTime(2, 0), QTimeZone(7200)), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Date::fromQDateTime(c.dateTime), Date(c.seconds))
            << c.dateTime.toString(Qt::ISODateWithMs).toStdString();
        // QDateTime equality compares instants, so the row written at UTC+2 matches too; the next
        // check is the one that proves the result is in UTC.
        EXPECT_EQ(Date(c.seconds).toQDateTime(), c.dateTime);
        EXPECT_EQ(Date(c.seconds).toQDateTime().timeSpec(), Qt::UTC);
    }
}

TEST(Date, UnrepresentableDatesGiveAnInvalidQDateTime) {
    // None of these has a millisecond count that a QDateTime could hold.
    for (const double seconds :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300})
        EXPECT_FALSE(Date(seconds).toQDateTime().isValid()) << seconds;
    // QDateTime keeps whole milliseconds, so 0.4 ms is lost and the result equals that of zero.
    EXPECT_EQ(Date(0.0004).toQDateTime(), Date(0).toQDateTime());
}

TEST(Date, ComparesExactly) {
    const Date a(100.0);
    // The very next double after 100, so a comparison with a tolerance would fail here.
    const Date b(std::nextafter(100.0, 200.0));
    EXPECT_NE(a, b);
    EXPECT_LT(a, b);
    EXPECT_EQ(a, Date(100.0));
    EXPECT_EQ(a + 5, Date(105.0));
    EXPECT_EQ(a - 5, Date(95.0));
    EXPECT_EQ(Date(105.0) - a, 5.0);
    EXPECT_EQ(a.secondsSince(Date(40)), 60.0);
    // A quarter is exact in binary, so moving it by 978307200 either way loses nothing.
    EXPECT_EQ(Date::fromUnixTime(978307200.25), Date(0.25));
    EXPECT_EQ(Date(0.25).unixTime(), 978307200.25);
}

TEST(Date, JsonIsANumber) {
    EXPECT_EQ(Date(12.5).toJson(), QJsonValue(12.5));
    EXPECT_TRUE(Date(12.5).toJson().isDouble());
    struct Case {
        QJsonValue value;
        std::optional<Date> date;
    };
    // Numeric text is not converted. Infinity is stored in a QJsonValue as a double, so checking
    // the type alone would let it through.
    const Case cases[] = {
        {QJsonValue(0), Date(0)},
        {QJsonValue(-3.25), Date(-3.25)},
        {QJsonValue(788918400.125), Date(788918400.125)},
        {QJsonValue(QStringLiteral("788918400")), std::nullopt},
        {QJsonValue(QStringLiteral("2026-01-01T00:00:00Z")), std::nullopt},
        {QJsonValue(), std::nullopt},
        {QJsonValue(true), std::nullopt},
        {QJsonValue(std::numeric_limits<double>::infinity()), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Date::fromJson(c.value), c.date);
}

} // namespace
} // namespace zelko
