#include "updates/FeaturedUpdate.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(FeaturedUpdate, VersionsCompareByTheirNumbers) {
    struct Case {
        const char* running;
        const char* wanted;
        bool atLeast;
    };
    const Case cases[] = {
        {"3.0", "3.0", true},  {"3", "3.0", true},        {"3.0.1", "3.0", true},
        {"3.10", "3.9", true}, {"2.99", "3.0", false},    {"", "3.0", false},
        {"", "0", true},       {"3.0-beta", "3.0", true}, {"10.0", "9.5.5", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAppVersionAtLeast(QLatin1String(c.running), QLatin1String(c.wanted)), c.atLeast)
            << c.running << " >= " << c.wanted;
    EXPECT_EQ(FeaturedUpdate::current().id, QStringLiteral("zelko-cloud-3.0"));
}

} // namespace
} // namespace zelko
