/*
 * Checks how stored settings turn into the limits on the number and age of history items. Each
 * case fills an in-memory settings store, leaves out the keys it wants unset, and compares the
 * computed limit, where an empty optional means no limit. The tables cover values that are absent,
 * of the wrong type or out of range, which have to end in a default or the nearest bound.
 */
#include "history/RetentionSettings.h"
#include "history/HistoryTestDefaults.h"

#include <gtest/gtest.h>

using namespace zelko;
using zelko::testing::HistoryTestDefaults;

namespace {

const QString kUnlimited = QString::fromLatin1(retention::unlimitedItemsKey);
const QString kMaxItems = QString::fromLatin1(retention::maxItemsKey);
const QString kForever = QString::fromLatin1(retention::keepForeverKey);
const QString kUnit = QString::fromLatin1(retention::maxAgeUnitKey);
const QString kValue = QString::fromLatin1(retention::maxAgeValueKey);

} // namespace

TEST(RetentionUnits, RawValuesAndRanges) {
    // Unit names have to match exactly: neither case nor surrounding spaces are forgiven.
    EXPECT_EQ(retention::unitFromRawValue(QStringLiteral("hours")), FlushAgeUnit::hours);
    EXPECT_FALSE(retention::unitFromRawValue(QStringLiteral("Hours")));
    EXPECT_FALSE(retention::unitFromRawValue(QStringLiteral(" days")));
    for (const auto unit : retention::allUnits()) {
        EXPECT_EQ(retention::unitFromRawValue(retention::rawValue(unit)), unit);
        // Every unit reaches the same longest age of 15 days: 21600 minutes of 60 seconds and 360
        // hours of 3600 seconds both give 1296000. The products are whole numbers, so comparing
        // doubles exactly works.
        EXPECT_EQ(retention::secondsPerUnit(unit) * static_cast<double>(retention::largestCount(unit)),
                  1296000.0);
    }
}

TEST(RetentionItems, NothingStoredGivesTheDefaults) {
    HistoryTestDefaults defaults;
    EXPECT_EQ(flushDataMaxItemsLimit(defaults), 500);
    EXPECT_EQ(flushDataMaxAgeLimit(defaults), 1296000.0);
    EXPECT_FALSE(flushDataDeletesFromCloud(defaults));
}

TEST(RetentionItems, StoredValues) {
    struct Case {
        const char* name;
        std::optional<DefaultsValue> unlimited;
        std::optional<DefaultsValue> maxItems;
        std::optional<qint64> expected;
    };
    // Only a real Boolean true lifts the limit; the text "true" is ignored and the 20 applies.
    // Whole numbers are held between 1 and 500, so -7 gives 1 and 501 gives 500. Text is not
    // parsed and 300.5 is not rounded: both fall back to the default of 500, while 300.0 counts as
    // 300.
    const Case cases[] = {
        {"unlimited wins", DefaultsValue(true), DefaultsValue(qint64(20)), std::nullopt},
        {"unlimited false", DefaultsValue(false), DefaultsValue(qint64(20)), 20},
        {"unlimited not a Boolean", DefaultsValue(QStringLiteral("true")), DefaultsValue(qint64(20)), 20},
        {"zero", std::nullopt, DefaultsValue(qint64(0)), 1},
        {"negative", std::nullopt, DefaultsValue(qint64(-7)), 1},
        {"one", std::nullopt, DefaultsValue(qint64(1)), 1},
        {"two", std::nullopt, DefaultsValue(qint64(2)), 2},
        {"500", std::nullopt, DefaultsValue(qint64(500)), 500},
        {"501", std::nullopt, DefaultsValue(qint64(501)), 500},
        {"huge", std::nullopt, DefaultsValue(std::numeric_limits<qint64>::max()), 500},
        {"text", std::nullopt, DefaultsValue(QStringLiteral("300")), 500},
        {"fraction", std::nullopt, DefaultsValue(300.5), 500},
        {"whole double", std::nullopt, DefaultsValue(300.0), 300},
    };
    for (const auto& c : cases) {
        // A new store for each case keeps keys set by an earlier one from leaking in.
        HistoryTestDefaults defaults;
        if (c.unlimited)
            defaults.setValue(kUnlimited, *c.unlimited);
        if (c.maxItems)
            defaults.setValue(kMaxItems, *c.maxItems);
        EXPECT_EQ(flushDataMaxItemsLimit(defaults), c.expected) << c.name;
    }
}

TEST(RetentionAge, StoredValues) {
    struct Case {
        const char* name;
        bool keepForever;
        std::optional<DefaultsValue> unit;
        std::optional<DefaultsValue> value;
        std::optional<double> expected;
    };
    // An unknown or missing unit counts as days, so 3 weeks gives 3 × 86400 = 259200. The count is
    // held between 1 and the unit's largest: 400 hours becomes 360 × 3600 = 1296000, and -4
    // minutes becomes 60 seconds. Without a usable count 15 is taken in the chosen unit, hence 15
    // × 60 = 900 for minutes.
    const Case cases[] = {
        {"forever", true, DefaultsValue(QStringLiteral("minutes")), DefaultsValue(qint64(5)), std::nullopt},
        {"hours over the range", false, DefaultsValue(QStringLiteral("hours")), DefaultsValue(qint64(400)),
         1296000},
        {"ninety minutes", false, DefaultsValue(QStringLiteral("minutes")), DefaultsValue(qint64(90)), 5400},
        {"plural unknown", false, DefaultsValue(QStringLiteral("weeks")), DefaultsValue(qint64(3)), 259200},
        {"capitalised", false, DefaultsValue(QStringLiteral("Hours")), DefaultsValue(qint64(3)), 259200},
        {"empty unit", false, DefaultsValue(QString()), DefaultsValue(qint64(3)), 259200},
        {"unit not text", false, DefaultsValue(qint64(2)), DefaultsValue(qint64(3)), 259200},
        {"zero days", false, DefaultsValue(QStringLiteral("days")), DefaultsValue(qint64(0)), 86400},
        {"negative minutes", false, DefaultsValue(QStringLiteral("minutes")), DefaultsValue(qint64(-4)), 60},
        {"value not a number", false, DefaultsValue(QStringLiteral("minutes")),
         DefaultsValue(QStringLiteral("x")), 900},
        {"no value, minutes", false, DefaultsValue(QStringLiteral("minutes")), std::nullopt, 900},
        {"largest minutes", false, DefaultsValue(QStringLiteral("minutes")), DefaultsValue(qint64(21600)),
         1296000},
        {"no unit, two", false, std::nullopt, DefaultsValue(qint64(2)), 172800},
    };
    for (const auto& c : cases) {
        HistoryTestDefaults defaults;
        defaults.setBool(kForever, c.keepForever);
        if (c.unit)
            defaults.setValue(kUnit, *c.unit);
        if (c.value)
            defaults.setValue(kValue, *c.value);
        EXPECT_EQ(flushDataMaxAgeLimit(defaults), c.expected) << c.name;
    }
}
