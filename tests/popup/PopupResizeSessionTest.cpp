// The resize arithmetic: fixed top edge and opposite side, minimums, the 0.5-point threshold and
// the redraw interval.
#include "popup/PopupResizeSession.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using Corner = HistoryPopupResizeCorner;

// A 420 x 468 popup whose frame is its content, bottom-left at (100, 200) (y up).
PopupResizeSession session(Corner corner) {
    PopupResizeSession s;
    s.corner = corner;
    // With y pointing up, the rectangle's y is the bottom edge, so the top edge lies at 200 + 468
    // = 668 and the right edge at 100 + 420 = 520. The expected frames below are worked out from
    // these two.
    s.startFrame = QRectF(100, 200, 420, 468);
    s.startContentSize = QSizeF(420, 468);
    // The drag starts exactly on the dragged corner, so a pointer at (560, 170) means 40 to the
    // right and 30 down.
    s.startMouseLocation = corner == Corner::bottomRight ? QPointF(520, 200) : QPointF(100, 200);
    s.lastDisplayedAt = 0;
    return s;
}

const QSizeF standardMinimum(360, 280);

// Dragging the bottom-right corner to (560, 170) gives 420 + 40 = 460 by 468 + 30 = 498, and y =
// 668 - 498 = 170 keeps the top in place. From the left corner x moves instead: 520 - 460 = 60.
TEST(PopupResizeArithmetic, DragsKeepTheTopEdgeAndTheFarSide) {
    const struct {
        const char* name;
        Corner corner;
        QPointF pointer;
        QSizeF minimum;
        QRectF frame;
    } cases[] = {
        {"bottom-right 40 right, 30 down",
         Corner::bottomRight,
         {560, 170},
         standardMinimum,
         {100, 170, 460, 498}},
        {"bottom-left 40 left", Corner::bottomLeft, {60, 200}, standardMinimum, {60, 200, 460, 468}},
        {"far inwards stops at the minimum",
         Corner::bottomRight,
         {0, 2000},
         standardMinimum,
         {100, 668 - 280, 360, 280}},
        {"bottom-left far inwards keeps the right edge",
         Corner::bottomLeft,
         {900, 2000},
         standardMinimum,
         {520 - 360, 668 - 280, 360, 280}},
        {"Floating Paste minimum",
         Corner::bottomRight,
         {0, 2000},
         QSizeF(320, 116),
         {100, 668 - 116, 320, 116}},
    };
    for (const auto& c : cases) {
        PopupResizeSession s = session(c.corner);
        const auto step = s.update(c.pointer, c.minimum, 60, 1);
        EXPECT_EQ(step.frame, c.frame) << c.name;
        EXPECT_EQ(step.contentSize, c.frame.size()) << c.name;
        EXPECT_TRUE(s.didChangeSize) << c.name;
    }
}

TEST(PopupResizeArithmetic, TheFrameKeepsItsChromeAroundTheContent) {
    PopupResizeSession s = session(Corner::bottomRight);
    // The content grows to 498, the 28 points are added back for a height of 526, and the top
    // stays at 200 + 496 = 696, so y becomes 170.
    s.startFrame = QRectF(100, 200, 420, 496); // a 28-point title bar
    const auto step = s.update({560, 170}, standardMinimum, 60, 1);
    EXPECT_EQ(step.contentSize, QSizeF(460, 498));
    EXPECT_EQ(step.frame, QRectF(100, 200 + 496 - 526, 460, 526));
}

TEST(PopupResizeArithmetic, ChangesBelowHalfAPointDoNotCountAndACountedChangeStays) {
    PopupResizeSession s = session(Corner::bottomRight);
    // Both sides change by 0.4 here, which is under the threshold. The next update changes the
    // height by exactly 0.5, which counts.
    s.update({520.4, 199.6}, standardMinimum, 60, 1);
    EXPECT_FALSE(s.didChangeSize);
    s.update({520, 199.5}, standardMinimum, 60, 2);
    EXPECT_TRUE(s.didChangeSize);
    // Back at the starting size, the flag must stay set: it records that a change happened, not
    // that the size differs now.
    s.update({520, 200}, standardMinimum, 60, 3);
    EXPECT_TRUE(s.didChangeSize);
}

TEST(PopupResizeArithmetic, RedrawsFollowTheScreensRefreshRate) {
    // Rates of 0 and 0.5 fall back to 60 per second, so neither a division by zero nor a
    // two-second wait can result.
    for (const auto& [rate, interval] :
         {std::pair{120.0, 1.0 / 120}, {60.0, 1.0 / 60}, {0.0, 1.0 / 60}, {0.5, 1.0 / 60}}) {
        PopupResizeSession s = session(Corner::bottomRight);
        // An update that is not due must leave lastDisplayedAt at 0. If it stored 0.9 of the
        // interval, the next one would come only 0.1 later and not be due.
        EXPECT_FALSE(s.update({530, 200}, standardMinimum, rate, interval * 0.9).redrawDue) << rate;
        EXPECT_TRUE(s.update({540, 200}, standardMinimum, rate, interval).redrawDue) << rate;
        EXPECT_EQ(s.lastDisplayedAt, interval);
        // Measured from the redraw at one interval, only half an interval has passed.
        EXPECT_FALSE(s.update({550, 200}, standardMinimum, rate, interval * 1.5).redrawDue) << rate;
    }
}

} // namespace
} // namespace zelko
