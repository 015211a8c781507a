/*
 * Checks that describeLength reveals a text's length without its content, and that each listed
 * logging category has its expected name.
 */
#include "foundation/Log.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(Log, DescribesOnlyTheLength) {
    // The count is of characters and not of UTF-16 units: the last example holds seven units (one
    // letter, CR, LF and two surrogate pairs) but counts as three.
    EXPECT_EQ(describeLength(QString()), QStringLiteral("<0 characters>"));
    EXPECT_EQ(describeLength(QStringLiteral("secret")), QStringLiteral("<6 characters>"));
    // User-perceived characters: CR LF and a flag are one each.
    EXPECT_EQ(describeLength(QString::fromUtf16(u"a\r\n\U0001F1E7\U0001F1F7")),
              QStringLiteral("<3 characters>"));
}

TEST(Log, CategoriesAreNamedByArea) {
    // Qt's logging rules select categories by these strings, so renaming one stops existing rules
    // from matching it.
    EXPECT_STREQ(lcFoundation().categoryName(), "zelko.foundation");
    EXPECT_STREQ(lcPlatform().categoryName(), "zelko.platform");
    EXPECT_STREQ(lcHistory().categoryName(), "zelko.history");
    EXPECT_STREQ(lcCapture().categoryName(), "zelko.capture");
    EXPECT_STREQ(lcPopup().categoryName(), "zelko.popup");
    EXPECT_STREQ(lcApp().categoryName(), "zelko.app");
    EXPECT_STREQ(lcPaste().categoryName(), "zelko.paste");
    EXPECT_STREQ(lcAccount().categoryName(), "zelko.account");
    EXPECT_STREQ(lcCloud().categoryName(), "zelko.cloud");
    EXPECT_STREQ(lcSettings().categoryName(), "zelko.settings");
    EXPECT_STREQ(lcUpdates().categoryName(), "zelko.updates");
}

} // namespace
} // namespace zelko
