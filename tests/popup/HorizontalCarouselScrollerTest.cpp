// The filter bar's sideways scrolling: when the row overflows, which ends can scroll, and where
// an arrow click or a wheel turn takes it.
#include "popup/HorizontalCarouselScroller.h"

#include <gtest/gtest.h>
#include <limits>

namespace zelko {
namespace {

// Filled by position in the tables below. The room to scroll is content less visible, so 600 and
// 362 leave 238.
struct Geometry {
    double offset;
    double content;
    double visible;
    double available;
};

// Both bar widths go in before the content width, so a row that is too wide turns on overflow and
// forward scrolling in the one call to setContentWidth. The offset comes last, when the range it
// belongs to is known.
void apply(HorizontalCarouselScroller& scroller, const Geometry& g) {
    scroller.setAvailableWidth(g.available);
    scroller.setVisibleWidth(g.visible);
    scroller.setContentWidth(g.content);
    scroller.setOffset(g.offset);
}

// A 400-point bar whose row of 600 points leaves 362 between the arrows: 238 to scroll.
constexpr Geometry start{0, 600, 362, 400};

// Half a point of slack counts as nothing, limit included: 400.5 in 400 still fits, an offset of
// 0.5 is still the start, and 237.5 is already the end because only 238 - 237.5 = 0.5 is left.
TEST(HorizontalCarouselScroller, OverflowAndTheEndsThatCanScroll) {
    struct Case {
        const char* name;
        Geometry geometry;
        bool overflows, backward, forward;
    };
    // NaN stands for a width not yet measured. Comparisons with it are false, so it has to be
    // expected explicitly as a row without overflow.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"fits", {0, 300, 400, 400}, false, false, false},
        {"half a point too wide still fits", {0, 400.5, 400, 400}, false, false, false},
        {"overflowing at its start", start, true, false, true},
        {"within half a point of the start", {0.5, 600, 362, 400}, true, false, true},
        {"in the middle", {100, 600, 362, 400}, true, true, true},
        {"within half a point of the end", {237.5, 600, 362, 400}, true, true, false},
        {"at the end", {238, 600, 362, 400}, true, true, false},
        {"an unmeasured row counts as empty", {0, nan, 362, 400}, false, false, false},
    };
    for (const auto& c : cases) {
        // A new scroller for each case keeps the offset and flags of one from reaching the next.
        HorizontalCarouselScroller scroller;
        apply(scroller, c.geometry);
        EXPECT_EQ(scroller.overflows(), c.overflows) << c.name;
        EXPECT_EQ(scroller.canScrollBackward(), c.backward) << c.name;
        EXPECT_EQ(scroller.canScrollForward(), c.forward) << c.name;
    }
}

TEST(HorizontalCarouselScroller, TheFlagsAnnounceOnlyChanges) {
    HorizontalCarouselScroller scroller;
    int changes = 0;
    // Connected before any geometry is set, so that the change caused by the first layout is
    // counted too.
    QObject::connect(&scroller, &HorizontalCarouselScroller::scrollStateChanged, [&changes] { ++changes; });
    apply(scroller, start);
    EXPECT_EQ(changes, 1);
    // An offset of 10 turns backward on; 20 changes no flag, as 218 points still remain ahead.
    scroller.setOffset(10);
    scroller.setOffset(20);
    EXPECT_EQ(changes, 2) << "backward turned on once";
}

// A step is 0.8 × 362 = 289.6 points. With 1000 points of content there are 638 to scroll, so it
// is taken whole; with 600 it is cut to 238, and going back from 100 it would reach -189.6 and is
// cut to 0.
TEST(HorizontalCarouselScroller, ArrowsMoveByMostOfAWidthAndStopAtTheEnds) {
    struct Case {
        const char* name;
        Geometry geometry;
        bool forward;
        QVariant target; // invalid: the row does not move
    };
    const Case cases[] = {
        {"forward by 0.8 of the visible width", {0, 1000, 362, 400}, true, 289.6},
        {"forward, kept inside the row", start, true, 238.0},
        {"backward, kept inside the row", {100, 600, 362, 400}, false, 0.0},
        {"backward at the start does nothing", start, false, QVariant()},
        {"forward at the end does nothing", {238, 600, 362, 400}, true, QVariant()},
        {"half a point from the end is the end", {237.6, 600, 362, 400}, true, QVariant()},
    };
    for (const auto& c : cases) {
        HorizontalCarouselScroller scroller;
        apply(scroller, c.geometry);
        const QVariant target = scroller.arrowTarget(c.forward);
        EXPECT_EQ(target.isValid(), c.target.isValid()) << c.name;
        // An invalid QVariant converts to 0, which is also a real target here, so validity is
        // compared first and the number only where one is expected.
        if (c.target.isValid()) {
            EXPECT_DOUBLE_EQ(target.toDouble(), c.target.toDouble()) << c.name;
        }
    }
}

// The offset moves against the sign of dy: a line is 16 points, so -1 takes 100 to 116, while a
// precise -30 takes it to 130. Three lines from 230 would give 278 and stop at 238. Unlike an
// arrow, a wheel at the end still yields a target, the unchanged offset. The event is left alone
// when dx is at least as large as dy or the row fits.
TEST(HorizontalCarouselScroller, AVerticalWheelScrollsTheRowSideways) {
    struct Case {
        const char* name;
        Geometry geometry;
        double dx, dy;
        bool precise;
        QVariant target; // invalid: the event goes on to the views below
    };
    const Case cases[] = {
        {"a line down moves 16 points on", {100, 600, 362, 400}, 0, -1, false, 116.0},
        {"a line up moves 16 points back", {100, 600, 362, 400}, 0, 1, false, 84.0},
        {"pixels move by themselves", {100, 600, 362, 400}, 0, -30, true, 130.0},
        {"kept inside the row", {230, 600, 362, 400}, 0, -3, false, 238.0},
        {"at the end it is taken without moving", {238, 600, 362, 400}, 0, -1, false, 238.0},
        {"mostly sideways goes on", {100, 600, 362, 400}, 5, 2, true, QVariant()},
        {"as much sideways as up goes on", {100, 600, 362, 400}, 2, 2, true, QVariant()},
        {"a row that fits lets it go on", {0, 300, 400, 400}, 0, -1, false, QVariant()},
    };
    for (const auto& c : cases) {
        HorizontalCarouselScroller scroller;
        apply(scroller, c.geometry);
        const QVariant target = scroller.wheelTarget(c.dx, c.dy, c.precise);
        EXPECT_EQ(target.isValid(), c.target.isValid()) << c.name;
        if (c.target.isValid()) {
            EXPECT_DOUBLE_EQ(target.toDouble(), c.target.toDouble()) << c.name;
        }
    }
}

} // namespace
} // namespace zelko
