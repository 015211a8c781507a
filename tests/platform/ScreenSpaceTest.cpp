#include "platform/ScreenSpace.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(ScreenSpaceTest, FlipsAroundThePrimaryScreensBottomEdge) {
    // Primary 1600x1000 at the top left; a second screen 1280x1024 to its right, top aligned.
    const ScreenSpace space(QRectF(0, 0, 1600, 1000));
    EXPECT_EQ(space.fromQt(QPointF(0, 1000)), QPointF(0, 0));
    EXPECT_EQ(space.fromQt(QPointF(10, 0)), QPointF(10, 1000));
    EXPECT_EQ(space.fromQt(QRectF(0, 0, 1600, 1000)), QRectF(0, 0, 1600, 1000));
    // The taller second screen reaches below the primary one: negative y in layout space.
    EXPECT_EQ(space.fromQt(QRectF(1600, 0, 1280, 1024)), QRectF(1600, -24, 1280, 1024));
    // A window 420x468 whose top left is at (100, 50).
    EXPECT_EQ(space.fromQt(QRectF(100, 50, 420, 468)), QRectF(100, 482, 420, 468));
}

TEST(ScreenSpaceTest, ConvertingTwiceGivesTheOriginal) {
    const ScreenSpace space(QRectF(1280, 200, 1920, 1080)); // primary not at the origin
    const QRectF rect(-300, 17.5, 420, 468);
    EXPECT_EQ(space.toQt(space.fromQt(rect)), rect);
    EXPECT_EQ(space.fromQt(space.toQt(QPointF(3, 4))), QPointF(3, 4));
    EXPECT_EQ(space.fromQt(QPointF(1280, 1280)), QPointF(1280, 0));
}

} // namespace
} // namespace zelko
