// Sizes, positions and placement of the popup in its four modes.
#include "platform/memory/MemoryUserDefaults.h"
#include "popup/HistoryPopupPresentationMode.h"
#include "popup/PopupScreenLayout.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using Mode = HistoryPopupPresentationMode;
using Position = HistoryPopupPosition;
namespace prefs = popup_preferences;
namespace place = popup_placement;

// The gaps are fractions such as 6 % of 420, which binary floating point can't hold exactly, so
// the coordinates are compared with a small tolerance.
void expectPoint(const QPointF& actual, double x, double y) {
    EXPECT_NEAR(actual.x(), x, 1e-9);
    EXPECT_NEAR(actual.y(), y, 1e-9);
}

TEST(PopupPreferences, EmptySettingsOpenEveryModeAtItsDefaultSizeFollowingThePointer) {
    MemoryUserDefaults defaults;
    const struct {
        Mode mode;
        QSizeF size;
    } cases[] = {{Mode::standard, {420, 468}},
                 {Mode::fieldSense, {420, 468}},
                 {Mode::smartPaste, {420, 350}},
                 {Mode::floatingPaste, {380, 116}}};
    // The entry count matters for floatingPaste, whose default height depends on it; one entry
    // gives its base height of 116.
    for (const auto& c : cases) {
        EXPECT_EQ(prefs::preferredPanelSize(defaults, c.mode, 1), c.size) << int(c.mode);
        EXPECT_EQ(prefs::effectivePopupPosition(defaults, c.mode), Position::followMouse);
    }
}

TEST(PopupPreferences, StoredValuesAreClampedAndBadOnesReadAsDefaults) {
    MemoryUserDefaults defaults;
    // Below the minimum width of 360, so it is raised to that. The height beside it is stored as
    // an integer and still reads as 500.
    defaults.setDouble(QStringLiteral("historyPopupStandardWidth"), 200);
    defaults.setInteger(QStringLiteral("historyPopupStandardHeight"), 500);
    // Neither a number stored as text nor a NaN counts as a size, so both dimensions fall back to
    // the defaults, 420 by 350.
    defaults.setString(QStringLiteral("historyPopupSmartPasteWidth"), QStringLiteral("500"));
    defaults.setDouble(QStringLiteral("historyPopupSmartPasteHeight"), qQNaN());
    defaults.setString(QStringLiteral("historyPopupFieldSensePosition"), QStringLiteral("middle"));
    defaults.setString(QStringLiteral("historyPopupSmartPastePosition"), QStringLiteral("topRight"));
    EXPECT_EQ(prefs::preferredPanelSize(defaults, Mode::standard, 0), QSizeF(360, 500));
    EXPECT_EQ(prefs::preferredPanelSize(defaults, Mode::smartPaste, 0), QSizeF(420, 350));
    EXPECT_EQ(prefs::storedPosition(defaults, Mode::fieldSense), Position::followMouse);
    EXPECT_EQ(prefs::storedPosition(defaults, Mode::smartPaste), Position::topRight);
    // Raw values match by exact case: "topRight" is a position, "TopRight" is not.
    EXPECT_FALSE(prefs::positionFromRawValue(QStringLiteral("TopRight")));
}

TEST(PopupPreferences, FloatingPasteAtItsDefaultSizeGrowsWithItsEntries) {
    MemoryUserDefaults defaults;
    // Each entry after the first adds 88 points: three entries give 116 + 2 * 88 = 292. Growth
    // stops at five entries with 468, and an empty list is as tall as one entry.
    const std::pair<qsizetype, double> heights[] = {{0, 116}, {1, 116}, {2, 204}, {3, 292},
                                                    {4, 380}, {5, 468}, {9, 468}};
    for (const auto& [count, height] : heights)
        EXPECT_EQ(prefs::preferredPanelSize(defaults, Mode::floatingPaste, count), QSizeF(380, height))
            << count;
    // A stored size within half a point of the default still counts as the default.
    defaults.setDouble(QStringLiteral("historyPopupFloatingPasteWidth"), 380.4);
    EXPECT_EQ(prefs::preferredPanelSize(defaults, Mode::floatingPaste, 2).height(), 204);
    // Ten points off the default width makes this a size of the user's own. It then stays fixed:
    // five entries keep the height of 116 instead of growing to 468.
    defaults.setDouble(QStringLiteral("historyPopupFloatingPasteWidth"), 390);
    defaults.setDouble(QStringLiteral("historyPopupFloatingPasteHeight"), 116);
    EXPECT_EQ(prefs::preferredPanelSize(defaults, Mode::floatingPaste, 5), QSizeF(390, 116));
}

TEST(PopupPreferences, SharedPositionReplacesThePerModePositions) {
    MemoryUserDefaults defaults;
    prefs::saveHistoryPopupPosition(defaults, Position::center, Mode::standard);
    prefs::saveHistoryPopupPosition(defaults, Position::topLeft, Mode::floatingPaste);
    defaults.setBool(QStringLiteral("historyPopupUsesSharedPosition"), true);
    // With sharing on but no shared position stored, the default applies, not the center or
    // topLeft saved for single modes.
    for (Mode mode : prefs::allModes())
        EXPECT_EQ(prefs::effectivePopupPosition(defaults, mode), Position::followMouse);
    prefs::saveSharedPopupPosition(defaults, Position::bottomRight);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("historyPopupSharedPosition")),
              QStringLiteral("bottomRight"));
    EXPECT_EQ(prefs::effectivePopupPosition(defaults, Mode::standard), Position::bottomRight);
    // The per-mode positions survive while sharing is on, so switching it off brings back center
    // for the standard mode.
    defaults.setBool(QStringLiteral("historyPopupUsesSharedPosition"), false);
    EXPECT_EQ(prefs::effectivePopupPosition(defaults, Mode::standard), Position::center);
}

TEST(PopupPreferences, SavingASizeForAllModesRaisesEachToItsMinimum) {
    MemoryUserDefaults defaults;
    defaults.setBool(QStringLiteral("historyPopupResizeAppliesToAll"), true);
    // 300 by 100 is below every minimum, and each mode applies its own: three modes store 360 by
    // 280, floatingPaste stores 320 by 116. The call returns true here, where the size goes to all
    // modes, and false below, where it goes to one.
    EXPECT_TRUE(prefs::savePreferredPanelSize(defaults, Mode::smartPaste, {300, 100}));
    for (Mode mode : {Mode::standard, Mode::fieldSense, Mode::smartPaste}) {
        const auto preference = prefs::sizePreference(mode);
        EXPECT_EQ(defaults.doubleValue(preference.widthKey), 360);
        EXPECT_EQ(defaults.doubleValue(preference.heightKey), 280);
    }
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("historyPopupFloatingPasteWidth")), 320);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("historyPopupFloatingPasteHeight")), 116);

    defaults.setBool(QStringLiteral("historyPopupResizeAppliesToAll"), false);
    EXPECT_FALSE(prefs::savePreferredPanelSize(defaults, Mode::smartPaste, {500, 400}));
    EXPECT_EQ(prefs::preferredPanelSize(defaults, Mode::smartPaste, 0), QSizeF(500, 400));
    // Still the size from the first save: the second one, with the setting off, changed smartPaste
    // alone.
    EXPECT_EQ(prefs::preferredPanelSize(defaults, Mode::standard, 0), QSizeF(360, 280));
}

TEST(PopupPreferences, CopyingSizesAndPositionsBetweenModes) {
    MemoryUserDefaults defaults;
    // Nothing is stored for the source, so its default of 380 by 116 is copied. The width fits the
    // standard mode, while the height is raised to that mode's minimum of 280.
    prefs::copyPreferredPanelSize(defaults, Mode::floatingPaste, Mode::standard);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("historyPopupStandardWidth")), 380);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("historyPopupStandardHeight")), 280);

    prefs::savePreferredPanelSize(defaults, Mode::fieldSense, {600, 500});
    prefs::applyPreferredPanelSizeToOtherModes(defaults, Mode::fieldSense);
    // The count of one also shows that floatingPaste uses the copied size as it is, not its
    // default height for one entry.
    for (Mode mode : prefs::allModes())
        EXPECT_EQ(prefs::preferredPanelSize(defaults, mode, 1), QSizeF(600, 500)) << int(mode);

    // An unreadable source position is copied as what it reads as, followMouse, which replaces
    // even the center saved for the standard mode. The source keeps its own stored text.
    defaults.setString(QStringLiteral("historyPopupSmartPastePosition"), QStringLiteral("nowhere"));
    prefs::saveHistoryPopupPosition(defaults, Position::center, Mode::standard);
    prefs::applyHistoryPopupPositionToOtherModes(defaults, Mode::smartPaste);
    for (Mode mode : {Mode::standard, Mode::fieldSense, Mode::floatingPaste})
        EXPECT_EQ(defaults.stringValue(prefs::positionKey(mode)), QStringLiteral("followMouse"));
    EXPECT_EQ(defaults.stringValue(prefs::positionKey(Mode::smartPaste)), QStringLiteral("nowhere"));
}

// A 1440 x 900 main screen with a 25-point bar at the top, and a 1920 x 1080 screen on its right
// with a 40-point dock at the bottom (y up).
PopupScreenLayout twoScreens(QPointF pointer) {
    // Each screen has its full frame first and then its visible frame, without bar or dock. The
    // full frame decides which screen holds the pointer; the visible one bounds the panel.
    PopupScreenLayout layout;
    layout.screens = {
        ScreenDescription{QStringLiteral("main"), {0, 0, 1440, 900}, {0, 0, 1440, 875}, 60, true},
        ScreenDescription{QStringLiteral("side"), {1440, 0, 1920, 1080}, {1440, 40, 1920, 1040}, 120}};
    layout.primaryIndex = 0;
    layout.pointer = pointer;
    return layout;
}

// The origin of 500, 500 matters only where no placement is possible and the panel has to stay
// put.
const QRectF standardPanel(500, 500, 420, 468);

TEST(PopupPlacement, FollowsThePointerOnTheSideWithMoreRoom) {
    // The gap is 6 % of the panel's shorter side: 25.2 for 420 by 468, but 28.08 for 1500 by 468,
    // where the height is shorter. A tie between left and right goes to the right. Where a panel
    // fits on neither side, centring gives 700 - 750 = -50, and the lower bound of 10 wins
    // although the panel then runs past the far edge.
    const struct {
        const char* name;
        QPointF pointer;
        QRectF panel;
        QPointF origin;
    } cases[] = {
        // One gap (6 % of 420 = 25.2) right of and above the pointer.
        {"left half", {300, 300}, standardPanel, {325.2, 325.2}},
        {"exactly in the middle", {720, 300}, standardPanel, {745.2, 325.2}},
        {"right half", {1000, 300}, standardPanel, {1000 - 420 - 25.2, 325.2}},
        {"near the top edge: below the pointer", {300, 850}, standardPanel, {325.2, 850 - 468 - 25.2}},
        {"bottom-right corner: left of and above", {1430, 20}, standardPanel, {1430 - 420 - 25.2, 45.2}},
        // The gap never goes below 8 points.
        {"small panel", {300, 300}, QRectF(0, 0, 100, 100), {308, 308}},
        // Neither side fits: centred on the pointer, then kept 10 points inside.
        {"wider than the screen", {700, 300}, QRectF(0, 0, 1500, 468), {10, 328.08}},
        {"taller than the screen", {300, 300}, QRectF(0, 0, 420, 1000), {325.2, 10}},
    };
    for (const auto& c : cases)
        expectPoint(place::followMouseOrigin(c.panel, twoScreens(c.pointer)), c.origin.x(), c.origin.y());
}

TEST(PopupPlacement, EveryPositionUsesTheVisibleFrameOfTheScreenUnderThePointer) {
    // The pointer is inside the second screen's frame but below its visible frame, which starts at
    // y = 40. Following it would give y = 10 + 25.2 = 35.2, which is raised to 40 + 10 = 50.
    const auto layout = twoScreens({2000, 10});
    const MemoryUserDefaults noSettings;
    // In the dock area of the second screen: kept 10 points above its dock.
    expectPoint(place::popupOrigin(standardPanel, Position::followMouse, layout), 2025.2, 50);
    // The visible frame runs from 1440 to 3360 and from 40 to 1080, so its centre is 2400, 560;
    // half the panel, 210 by 234, is taken off. The corners keep 10 points from its edges.
    expectPoint(place::popupOrigin(standardPanel, Position::center, layout), 2400 - 210, 560 - 234);
    expectPoint(place::popupOrigin(standardPanel, Position::topLeft, layout), 1450, 1080 - 468 - 10);
    expectPoint(place::popupOrigin(standardPanel, Position::topRight, layout), 3360 - 430, 602);
    expectPoint(place::popupOrigin(standardPanel, Position::bottomLeft, layout), 1450, 50);
    expectPoint(place::popupOrigin(standardPanel, Position::bottomRight, layout), 2930, 50);
    // Off every screen: the main screen.
    expectPoint(place::popupOrigin(standardPanel, Position::bottomLeft, twoScreens({-50, -50})), 10, 10);
    // The vertical centre is half of the visible 875 points, not of the full 900.
    expectPoint(place::popupOrigin(standardPanel, Position::center, twoScreens({-50, -50})), 720 - 210,
                437.5 - 234);
}

TEST(PopupPlacement, WithoutScreensThePanelStaysWhereItIs) {
    PopupScreenLayout none;
    none.pointer = {100, 100};
    // With no screen to measure against, each position gives back the panel's own origin.
    for (Position position : prefs::allPositions())
        expectPoint(place::popupOrigin(standardPanel, position, none), 500, 500);
    // center names no corner, so cornerOrigin leaves the panel where it is even though it has a
    // frame to work with.
    expectPoint(place::cornerOrigin(standardPanel, Position::center, QRectF(0, 0, 1000, 1000)), 500, 500);
}

TEST(PopupPlacement, ThePixelUnderThePointerDecidesTheScreen) {
    const auto layout = twoScreens({0, 0});
    // The shared edge at x = 1440 belongs to the right screen, since a left edge is inside and a
    // right edge outside. 1439.5 still falls in the last pixel column of the main screen.
    EXPECT_EQ(layout.screenContainingPoint({1440, 500})->frame.x(), 1440);
    EXPECT_EQ(layout.screenContainingPoint({1439.5, 500})->frame.x(), 0);
    // The bottom edge is outside, the top edge inside.
    EXPECT_FALSE(layout.screenContainingPoint({100, 0}));
    EXPECT_TRUE(layout.screenContainingPoint({100, 900}));
}

} // namespace
} // namespace zelko
