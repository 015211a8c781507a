// Rounded frameless windows on a desktop without a compositing manager.
#include "common/DesktopRequirement.h"
#include "common/WaitUntil.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowCornerMasks.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <gtest/gtest.h>
#include <memory>

#include <X11/Xlib.h>
#undef Status

namespace zelko {
namespace {

using test::waitUntil;

TEST(WindowCornerMasks, TheRegionHoldsThePixelsWhoseCentresLieInsideTheCorners) {
    // The corner circle is centred at (10, 10) and a pixel counts by its centre. For (7, 0) that
    // is (7.5, 0.5): 2.5² + 9.5² = 96.5, within 10² = 100. For (6, 0) it is 3.5² + 9.5² = 102.5,
    // outside. On the diagonal (2, 2) gives 112.5 and (3, 3) gives 84.5. The other corners mirror
    // this, so x = 92 matches x = 7 in a width of 100.
    const QRegion rounded = X11WindowCornerMasks::roundedRegion(QSize(100, 50), 10);
    // Top row of a corner of radius 10: centres from x = 7 on are inside the circle.
    for (const auto& [point, inside] : std::initializer_list<std::pair<QPoint, bool>>{{{0, 0}, false},
                                                                                      {{6, 0}, false},
                                                                                      {{7, 0}, true},
                                                                                      {{92, 0}, true},
                                                                                      {{93, 0}, false},
                                                                                      {{0, 10}, true},
                                                                                      {{99, 25}, true},
                                                                                      {{0, 49}, false},
                                                                                      {{7, 49}, true},
                                                                                      {{99, 49}, false},
                                                                                      {{2, 2}, false},
                                                                                      {{3, 3}, true},
                                                                                      {{50, 25}, true},
                                                                                      {{100, 25}, false},
                                                                                      {{50, 50}, false}})
        EXPECT_EQ(rounded.contains(point), inside) << point.x() << "," << point.y();
    // No radius: the whole window; a radius over half the shorter side: a capsule.
    EXPECT_EQ(X11WindowCornerMasks::roundedRegion(QSize(40, 30), 0), QRegion(0, 0, 40, 30));
    // The radius 99 is limited to 15, half the height. Pixel (0, 15) gives 14.5² + 0.5² = 210.5,
    // within 15² = 225, while (0, 5) gives 14.5² + 9.5² = 300.5 and falls outside. Pixel (20, 0)
    // lies on the short straight piece of the top edge.
    const QRegion capsule = X11WindowCornerMasks::roundedRegion(QSize(40, 30), 99);
    EXPECT_TRUE(capsule.contains(QPoint(0, 15)));
    EXPECT_FALSE(capsule.contains(QPoint(0, 5)));
    EXPECT_TRUE(capsule.contains(QPoint(20, 0)));
}

// Lays a rounded blue window over a red one and reads colours from the screen: red at a blue
// corner means that the corner is really cut away. The tests need an X11 display on which no
// compositing manager runs.
class WindowCornerMasksX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        ASSERT_TRUE(x.isOpen());
        ASSERT_FALSE(masks.compositingManagerRuns()) << "the test display has no compositing manager";
        // An opaque red window beneath, and a rounded blue one over it.
        below = makeWindow(QStringLiteral("Window { flags: Qt.FramelessWindowHint; color: 'red' }"));
        ASSERT_TRUE(below);
        // Reaches 20 pixels past the blue window to the left and top, and 100 to the right, so red
        // still lies behind the right corners after a test widens the blue window to 360.
        below->setGeometry(QRect(origin - QPoint(20, 20), QSize(420, 260)));
        below->show();
        // The cornerRadius property is the radius the mask is expected to use, and must equal the
        // Rectangle's radius for the cut to follow the painted edge.
        rounded =
            makeWindow(QStringLiteral("Window { flags: Qt.Tool | Qt.FramelessWindowHint | "
                                      "Qt.WindowStaysOnTopHint; color: 'transparent';"
                                      " readonly property real cornerRadius: 24;"
                                      " Rectangle { anchors.fill: parent; radius: 24; color: 'blue' } }"));
        ASSERT_TRUE(rounded);
        rounded->setGeometry(QRect(origin, QSize(300, 200)));
        rounded->show();
        // Waits for blue in the middle, so the tests start with both windows drawn.
        ASSERT_TRUE(waitUntil([&] { return pixel(QPoint(150, 100)) == QColor(Qt::blue); }));
    }
    // Destroying the owner window also ends its hold on the selection, so the next test again
    // finds no compositing manager.
    void TearDown() override {
        if (owner)
            XDestroyWindow(x.display(), owner);
        x.syncAndTakeErrors();
    }

    // Gives null when the QML does not compile or its root is not a window; SetUp asserts on the
    // result.
    std::unique_ptr<QQuickWindow> makeWindow(const QString& body) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick; import QtQuick.Window; " + body.toUtf8(), QUrl());
        return std::unique_ptr<QQuickWindow>(qobject_cast<QQuickWindow*>(component.create()));
    }
    // What the screen shows at a point of the rounded window.
    QColor pixel(QPoint inWindow) {
        const QPoint at = origin + inWindow;
        // Window 0 means the whole screen, so the result includes whatever shows through from
        // beneath. Grabbing the rounded window itself would not test that.
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), 1, 1)
            .toImage()
            .pixelColor(0, 0);
    }
    // Stands in for a compositing manager starting or ending.
    void setCompositingManager(bool runs) {
        // A selection needs a window as its owner. This one is never mapped, and is kept for later
        // calls.
        if (!owner)
            owner = XCreateSimpleWindow(x.display(), x.root(), 0, 0, 1, 1, 0, 0, 0);
        // A compositing manager announces itself by owning this selection, whose last digit is the
        // screen number. Setting the owner to None gives it up. XSync then waits until the server
        // has handled the request, so that a query made right afterwards sees the change, even
        // over another connection.
        XSetSelectionOwner(x.display(), x.atom("_NET_WM_CM_S0"), runs ? owner : None, CurrentTime);
        XSync(x.display(), False);
    }

    const QPoint origin{300, 300};
    X11Connection x;
    X11WindowCornerMasks masks;
    // Declared before the windows, so that it outlives the QML objects created with it.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> below;
    std::unique_ptr<QQuickWindow> rounded;
    unsigned long owner = 0;
};

TEST_F(WindowCornerMasksX11Test, WithoutACompositingManagerTheCornersShowWhatLiesBeneath) {
    // Pixel (1, 1) lies outside the circle of radius 24: 22.5² + 22.5² = 1012.5, more than 24² =
    // 576. Pixel (298, 198) is its mirror image in the 300 by 200 window. The two blue checks are
    // on straight edges, which must stay uncut.
    EXPECT_TRUE(waitUntil([&] { return pixel(QPoint(1, 1)) == QColor(Qt::red); }))
        << pixel(QPoint(1, 1)).name().toStdString();
    EXPECT_EQ(pixel(QPoint(298, 198)), QColor(Qt::red));
    EXPECT_EQ(pixel(QPoint(0, 100)), QColor(Qt::blue));
    EXPECT_EQ(pixel(QPoint(150, 0)), QColor(Qt::blue));

    // A larger window is cut anew.
    rounded->resize(360, 200);
    // At the new width, x = 358 is in the bottom right corner and x = 320 is on the straight
    // bottom edge. The second point lies beyond the old width of 300, so a mask left from before
    // would hide it.
    EXPECT_TRUE(waitUntil([&] {
        return pixel(QPoint(358, 198)) == QColor(Qt::red) && pixel(QPoint(320, 198)) == QColor(Qt::blue);
    }));
}

TEST_F(WindowCornerMasksX11Test, AWindowWithoutARadiusAndACompositedWindowAreNotCut) {
    // The mask must have been there first, or finding it empty later would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return !rounded->mask().isEmpty(); }));
    // The red window's QML declares no cornerRadius, so this adds one with the value 0. Growing by
    // one pixel then causes a real resize, the event after which the rounded window is cut anew.
    below->setProperty("cornerRadius", 0);
    below->resize(421, 260);
    EXPECT_TRUE(waitUntil([&] { return below->size() == QSize(421, 260); }));
    EXPECT_TRUE(below->mask().isEmpty());

    // A compositing manager blends the corners itself: the next showing drops the mask.
    setCompositingManager(true);
    ASSERT_TRUE(masks.compositingManagerRuns());
    rounded->hide();
    rounded->show();
    // Checked without waiting: the mask has to be settled by the time show() returns.
    EXPECT_TRUE(rounded->mask().isEmpty());
    // And takes it again once the compositing manager has gone.
    setCompositingManager(false);
    rounded->hide();
    rounded->show();
    EXPECT_EQ(rounded->mask(), X11WindowCornerMasks::roundedRegion(rounded->size(), 24));
}

} // namespace
} // namespace zelko
