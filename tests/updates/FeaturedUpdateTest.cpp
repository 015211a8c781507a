/*
 * Pins down how version strings are split and compared, and from which running version the
 * featured update applies. The tables go from the pieces of one string, to the order of two
 * strings, to the minimum-version check that gates the announcement.
 */
#include "updates/FeaturedUpdate.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

// Empty pieces between dots vanish, while a piece without a usable number counts as 0. For
// example, "1-beta" gives 1 from its leading digits, but "v3" gives 0, and so does a number too
// large for qint64.
TEST(FeaturedUpdate, VersionComponents) {
    const struct {
        const char* version;
        QList<qint64> components;
    } cases[] = {
        {"3.0.1", {3, 0, 1}},
        {"007.1", {7, 1}},
        {"3..1", {3, 1}},
        {"", {}},
        {".", {}},
        {"3.0b2", {3, 0}},
        {"3.1-beta", {3, 1}},
        {"v3.0", {0, 0}},
        {" 3.0", {0, 0}},
        {"3.99999999999999999999", {3, 0}},
        {"\xEF\xBC\x93.0", {0, 0}}, // a full-width 3
        {"\xD9\xA3.1", {0, 1}},     // an Arabic-Indic 3
        {"3\xC2\xBD.1", {0, 1}},    // a digit run with a fraction sign
        {"-3.1", {0, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versionNumberComponents(QString::fromUtf8(c.version)), c.components) << c.version;
}

// A missing trailing component compares as 0, which makes "3.0" equal to "3". Components compare
// as numbers, so 3.10 is above 3.9.
TEST(FeaturedUpdate, VersionComparison) {
    const struct {
        const char* left;
        const char* right;
        int result;
    } cases[] = {
        {"3.0", "3", 0},
        {"3.0", "3.0.0", 0},
        {"3.0.1", "3.0", 1},
        {"2.9.9", "3.0", -1},
        {"10.0", "9.9", 1},
        {"3.0b2", "3.0", 0},
        {"3.1-beta", "3.1", 0},
        {"v3.0", "3.0", -1},
        {" 3.0", "3.0", -1},
        {"3..1", "3.1", 0},
        {"", "0", 0},
        {".", "0", 0},
        {"3.99999999999999999999", "3.0", 0},
        {"3.10", "3.9", 1},
        {"1.2.3", "1.2.4", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareVersionStrings(QString::fromUtf8(c.left), QString::fromUtf8(c.right)), c.result)
            << c.left << " vs " << c.right;
        // The swapped pair must give the negated result, so each row also checks the opposite
        // order.
        EXPECT_EQ(compareVersionStrings(QString::fromUtf8(c.right), QString::fromUtf8(c.left)), -c.result)
            << c.right << " vs " << c.left;
    }
}

TEST(FeaturedUpdate, ShownFromItsMinimumVersionOn) {
    const struct {
        const char* running;
        // An empty running version has no components, compares as 0 and so stays below 3.0.
        bool atLeast;
    } cases[] = {{"3.0", true}, {"2.9", false}, {"3.0.1", true}, {"", false}, {"10", true}};
    const FeaturedUpdate update = FeaturedUpdate::current();
    EXPECT_EQ(update.id, QStringLiteral("zelko-cloud-3.0"));
    EXPECT_EQ(update.minVersion, QStringLiteral("3.0"));
    EXPECT_EQ(update.bullets.size(), 3);
    EXPECT_EQ(update.changelogURL.scheme(), QStringLiteral("https"));
    EXPECT_EQ(update.changelogURL.path(), QStringLiteral("/changelogs"));
    for (const auto& c : cases)
        EXPECT_EQ(isAppVersionAtLeast(QString::fromUtf8(c.running), update.minVersion), c.atLeast)
            << c.running;
}

} // namespace
} // namespace zelko
