/*
 * Feeds storedWholeNumber a table of stored values, one fresh defaults store per row, and compares
 * the optional 64-bit result. Integers pass unchanged, doubles pass when they are whole and in
 * range, and the rest, text and Booleans included, gives nullopt instead of a rounded or converted
 * number.
 */
#include "history/StoredWholeNumber.h"
#include "history/HistoryTestDefaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zelko;
using zelko::testing::HistoryTestDefaults;

TEST(StoredWholeNumber, TakesIntegersAndWholeDoublesThatFit) {
    const QString key = QStringLiteral("count");
    struct Case {
        const char* name;
        std::optional<DefaultsValue> stored;
        std::optional<qint64> expected;
    };
    // The signed 64-bit limit is 2^63, about 9.22e18, so 8.9e18 converts and 9.5e18 must be
    // refused before a cast, which would be undefined behaviour in C++.
    const Case cases[] = {
        {"nothing stored", std::nullopt, std::nullopt},
        {"integer", DefaultsValue(qint64(42)), 42},
        {"largest integer", DefaultsValue(std::numeric_limits<qint64>::max()),
         std::numeric_limits<qint64>::max()},
        {"whole double", DefaultsValue(7.0), 7},
        {"negative whole double", DefaultsValue(-3.0), -3},
        // Past 2^53 a double still names one whole number, as the same stored integer would.
        {"whole double past exact integers", DefaultsValue(1.0e16), qint64(10'000'000'000'000'000)},
        {"just under the cut", DefaultsValue(8.9e18), qint64(8'900'000'000'000'000'000)},
        {"beyond a 64-bit integer", DefaultsValue(9.5e18), std::nullopt},
        {"far below a 64-bit integer", DefaultsValue(-1.0e19), std::nullopt},
        {"fraction", DefaultsValue(2.5), std::nullopt},
        {"negative fraction", DefaultsValue(-0.5), std::nullopt},
        {"not a number", DefaultsValue(std::nan("")), std::nullopt},
        {"infinite", DefaultsValue(std::numeric_limits<double>::infinity()), std::nullopt},
        {"text of a number", DefaultsValue(QStringLiteral("12")), std::nullopt},
        {"Boolean", DefaultsValue(true), std::nullopt},
    };
    for (const Case& c : cases) {
        HistoryTestDefaults defaults;
        // A row without a value leaves the key unset, which tests absence rather than an empty
        // value.
        if (c.stored)
            defaults.setValue(key, *c.stored);
        EXPECT_EQ(storedWholeNumber(defaults, key), c.expected) << c.name;
    }
}
