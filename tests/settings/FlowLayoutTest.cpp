#include "settings/FlowLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zelko {
namespace {

QList<QSizeF> widths(std::initializer_list<double> ws, double height = 20) {
    QList<QSizeF> sizes;
    for (const double w : ws)
        sizes.append(QSizeF(w, height));
    return sizes;
}

TEST(FlowLayout, MeasuresRowsLikeWordsOfAParagraph) {
    struct Case {
        const char* name;
        QList<QSizeF> sizes;
        double width;
        QSizeF expected;
    };
    const QList<QSizeF> mixedHeights{QSizeF(40, 20), QSizeF(40, 30), QSizeF(40, 10)};
    const Case cases[] = {
        {"no children", {}, 100, QSizeF(0, 0)},
        {"unbounded: one row", widths({40, 40, 40}), INFINITY, QSizeF(132, 20)},
        {"unspecified width reads as unbounded", widths({40, 40}), NAN, QSizeF(86, 20)},
        {"zero width: a row each", widths({40, 40, 40}), 0, QSizeF(0, 72)},
        {"third child wraps", widths({40, 40, 40}), 90, QSizeF(86, 46)},
        {"exact fit shares the row", widths({40, 40, 40}), 86, QSizeF(86, 46)},
        {"rows are as high as their tallest", mixedHeights, 86, QSizeF(86, 46)},
        {"a child wider than the width stands alone", widths({200, 40}), 100, QSizeF(100, 46)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flowLayoutMeasure(c.sizes, c.width, 6, 6), c.expected) << c.name;
}

TEST(FlowLayout, PlacesEachRowFromTheLeftEdgeTopAligned) {
    const QList<QSizeF> sizes{QSizeF(40, 20), QSizeF(40, 30), QSizeF(40, 10), QSizeF(200, 10)};
    const auto positions = flowLayoutPlace(sizes, 86, 6, 6);
    ASSERT_EQ(positions.size(), 4);
    EXPECT_EQ(positions[0], QPointF(0, 0));
    EXPECT_EQ(positions[1], QPointF(46, 0));
    EXPECT_EQ(positions[2], QPointF(0, 36));
    // Too wide for any row: it starts its own and reaches beyond the edge.
    EXPECT_EQ(positions[3], QPointF(0, 52));
    EXPECT_TRUE(flowLayoutPlace({}, 86, 6, 6).isEmpty());
}

} // namespace
} // namespace zelko
