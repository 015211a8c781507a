/*
 * Loads the settings QML components in a QmlViewHarness and checks their sizes, colours, texts and
 * reactions to the pointer. Each test makes its own harness, loads a component by name or from
 * inline source, finds items by objectName, and usually renders before measuring, so that layouts
 * have settled. Appearance and language are changed while a view is loaded, to prove that its
 * bindings follow. The last test checks nothing and saves pictures instead.
 */
#include "SettingsTestSupport.h"
#include "common/QmlViewHarness.h"
#include "foundation/AppLanguageNotifier.h"
#include "ui/ZelkoSettingsSurfaceTokens.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using SettingsKitViewTest = SettingsLocaleTest;

// A null item gives an invalid QColor, which equals no valid colour, so a failed lookup appears as
// a failed expectation and not as a crash.
QColor colorOf(QQuickItem* item, const char* property = "color") {
    return item ? item->property(property).value<QColor>() : QColor();
}

TEST_F(SettingsKitViewTest, EveryComponentLoadsWithoutWarnings) {
    const QStringList components{"ZelkoSymbol",
                                 "ZelkoSettingsCard",
                                 "ZelkoSettingsIconTile",
                                 "ZelkoSettingsCardHeader",
                                 "ZelkoSettingsActionButton",
                                 "ZelkoSettingsIconButton",
                                 "SettingsToastView",
                                 "SettingsToastOverlay"};
    for (const QString& name : components) {
        SCOPED_TRACE(name.toStdString());
        // Each component gets a new harness, and the trace above names it if something fails.
        QmlViewHarness harness;
        EXPECT_NE(harness.load(name, {}, QSize(200, 120)), nullptr);
        harness.render();
    }
}

TEST_F(SettingsKitViewTest, HarnessCollectsQmlWarnings) {
    QmlViewHarness harness;
    // Raises two kinds of message: a binding that reads an undefined name, which the QML engine
    // reports itself, and an explicit console.warn.
    harness.loadSource("import QtQuick\nItem { width: missingName; Component.onCompleted: "
                       "console.warn(\"careful\") }",
                       QSize(100, 100));
    harness.render();
    // Joined into one text because only the fragments matter. The engine adds its own wording and
    // location around them.
    const QString warnings = harness.takeWarnings().join("\n");
    EXPECT_TRUE(warnings.contains("missingName")) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains("careful")) << warnings.toStdString();
}

TEST_F(SettingsKitViewTest, TextsFollowTheInterfaceLanguage) {
    QmlViewHarness harness;
    // The binding reads appText.revision as an argument, so QML evaluates it again when the
    // revision changes. Without that read the label would keep its first language, as a changed
    // locale is not itself a property change.
    harness.loadSource("import QtQuick\nText { objectName: \"label\"; "
                       "text: appText.tr(\"Needs attention\", appText.revision) }",
                       QSize(200, 40));
    EXPECT_EQ(harness.property("label", "text").toString(), "Needs attention");
    const int before = harness.appText().revision();
    useLocale("fr_FR");
    AppLanguageNotifier::shared().post();
    // The locale change and its post together must raise the revision exactly once.
    EXPECT_EQ(harness.appText().revision(), before + 1);
    EXPECT_EQ(harness.property("label", "text").toString(), "Action requise");
}

// The card is loaded light and the tokens are switched afterwards without a reload, so this passes
// only if its colour is bound to the tokens and not copied at load.
TEST_F(SettingsKitViewTest, ViewsFollowTheAppearance) {
    QmlViewHarness harness(false);
    QQuickItem* card = harness.load("ZelkoSettingsCard", {}, QSize(200, 80));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(colorOf(card), ZelkoSettingsSurfaceTokens(false).surface());
    harness.tokens().setDark(true);
    EXPECT_EQ(colorOf(card), ZelkoSettingsSurfaceTokens(true).surface());
}

TEST_F(SettingsKitViewTest, ActionButtonSizes) {
    QmlViewHarness harness;
    // Each button shows one width rule: its content with a symbol, its content without one, a
    // minimum that is wider than "OK" needs, and filling a row in which it is the only item.
    harness.loadSource(R"(
import QtQuick
import QtQuick.Layouts
Column {
    spacing: 8
    ZelkoSettingsActionButton { objectName: "natural"; text: "Refresh"; symbol: "arrow.clockwise" }
    ZelkoSettingsActionButton { objectName: "plain"; text: "Refresh" }
    ZelkoSettingsActionButton { objectName: "minimum"; text: "OK"; kind: "primary"; minimumWidth: 120 }
    RowLayout {
        width: 400
        ZelkoSettingsActionButton { objectName: "filling"; text: "Continue"; fillsWidth: true }
    }
}
)",
                       QSize(420, 200));
    // Layouts hand out sizes in a polish pass before drawing, so widths are read only after a
    // render.
    harness.render();
    QQuickItem* natural = harness.item("natural");
    QQuickItem* plain = harness.item("plain");
    ASSERT_TRUE(natural && plain);
    // Both buttons say "Refresh", so this one title gives the text width for the plain button too.
    QQuickItem* title = natural->findChild<QQuickItem*>("buttonTitle");
    ASSERT_NE(title, nullptr);
    // Label plus 12 each side; the symbol column is 13 wide with 6 before the title.
    EXPECT_NEAR(natural->width(), title->implicitWidth() + 13 + 6 + 24, 0.5);
    EXPECT_NEAR(plain->width(), title->implicitWidth() + 24, 0.5);
    EXPECT_EQ(natural->height(), 32);
    EXPECT_EQ(harness.item("minimum")->width(), 120);
    EXPECT_EQ(harness.item("filling")->width(), 400);
    EXPECT_EQ(harness.item("filling")->height(), 32);
}

TEST_F(SettingsKitViewTest, ActionButtonStatesAndClicks) {
    QmlViewHarness harness;
    QQuickItem* button = harness.load(
        "ZelkoSettingsActionButton",
        {{"text", "Sign Out"}, {"symbol", "rectangle.portrait.and.arrow.right"}, {"kind", "destructive"}},
        QSize(200, 60));
    ASSERT_NE(button, nullptr);
    // Gives the button its natural width and the usual height of 32, whatever size loading gave
    // it.
    button->setWidth(button->implicitWidth());
    button->setHeight(32);
    SignalCounter clicks(button, SIGNAL(clicked()));
    harness.render();

    const QColor red = harness.tokens().red();
    QQuickItem* background = harness.item("buttonBackground");
    // The destructive fill is the red token at a tenth of its opacity; the tolerance covers
    // rounding in the colour channels. The checks below use rgb(), which ignores alpha, so the
    // faint fill and the title can both be compared with the same red.
    EXPECT_NEAR(colorOf(background).alphaF(), 0.10, 0.01);
    EXPECT_EQ(colorOf(background).rgb(), red.rgb());
    EXPECT_EQ(colorOf(harness.item("buttonTitle")).rgb(), red.rgb());

    // Press and release are sent apart so that the pressed look can be read in between. The
    // opacity must be back at 1.0 right after the release.
    harness.press(button);
    EXPECT_TRUE(button->property("pressed").toBool());
    EXPECT_EQ(button->property("stateOpacity").toReal(), 0.76);
    EXPECT_EQ(button->property("stateScale").toReal(), 0.985);
    harness.release(button);
    EXPECT_EQ(button->property("stateOpacity").toReal(), 1.0);
    // Lets a click that is still queued arrive before it is counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.count(), 1);

    // A disabled button takes its own opacity, and the click on it must leave the count at one.
    button->setEnabled(false);
    harness.click(button);
    EXPECT_EQ(button->property("stateOpacity").toReal(), 0.46);
    EXPECT_EQ(clicks.count(), 1);
}

// The help text is the tooltip if there is one and the accessible name otherwise, which is why the
// first two buttons share a name but differ in tooltip.
TEST_F(SettingsKitViewTest, IconButtonHoverHelpAndDisabledLook) {
    QmlViewHarness harness;
    QQuickItem* root = harness.loadSource(R"(
import QtQuick
Row {
    spacing: 20
    padding: 20
    ZelkoSettingsIconButton { objectName: "plain"; symbol: "xmark"; accessibleName: "Dismiss message" }
    ZelkoSettingsIconButton { objectName: "tipped"; symbol: "xmark"; accessibleName: "Dismiss message"; tooltip: "Dismiss" }
    ZelkoSettingsIconButton { objectName: "off"; symbol: "trash"; kind: "destructive"; enabled: false }
}
)",
                                          QSize(200, 80));
    ASSERT_NE(root, nullptr);
    harness.render();
    QQuickItem* plain = harness.item("plain");
    EXPECT_EQ(plain->width(), 30);
    EXPECT_EQ(plain->property("helpText").toString(), "Dismiss message");
    EXPECT_EQ(harness.item("tipped")->property("helpText").toString(), "Dismiss");

    QQuickItem* fill = plain->findChild<QQuickItem*>("iconButtonBackground");
    ASSERT_NE(fill, nullptr);
    // Checked before the pointer moves, so that the hovered state below is known to come from the
    // hover.
    EXPECT_FALSE(plain->property("hovered").toBool());
    harness.hover(plain);
    harness.render();
    EXPECT_TRUE(plain->property("hovered").toBool());
    EXPECT_EQ(plain->property("stateScale").toReal(), 1.025);

    QQuickItem* off = harness.item("off");
    EXPECT_EQ(off->opacity(), 0.45);
    // The pointer is over the disabled button, yet it must not grow as the enabled one did.
    harness.hover(off);
    EXPECT_EQ(off->property("stateScale").toReal(), 1.0);
}

TEST_F(SettingsKitViewTest, PaddedAndPlainCards) {
    QmlViewHarness harness;
    harness.loadSource(R"(
import QtQuick
Column {
    width: 300
    spacing: 10
    ZelkoSettingsCard { objectName: "padded"; width: parent.width; title: "Devices"
        Rectangle { objectName: "paddedContent"; width: parent.width; height: 20 } }
    ZelkoSettingsCard { objectName: "plain"; width: parent.width; padded: false
        Rectangle { objectName: "plainContent"; width: parent.width; height: 20 } }
}
)",
                       QSize(320, 200));
    harness.render();
    QQuickItem* padded = harness.item("padded");
    QQuickItem* paddedContent = harness.item("paddedContent");
    // Measured in the card's coordinates, so the result does not depend on how many items lie
    // between the card and its content.
    const QRectF inner =
        paddedContent->mapRectToItem(padded, QRectF(0, 0, paddedContent->width(), paddedContent->height()));
    EXPECT_EQ(inner.left(), 12);
    // The card is 300 wide with 12 of padding on each side, which leaves 276 for the content. The
    // height follows from the content: its bottom edge plus 12.
    EXPECT_EQ(inner.width(), 300 - 24);
    EXPECT_GT(inner.top(), 12); // under the title
    EXPECT_EQ(padded->height(), inner.bottom() + 12);
    EXPECT_EQ(colorOf(padded), harness.tokens().surface());
    EXPECT_EQ(padded->property("radius").toReal(), 12);

    QQuickItem* plain = harness.item("plain");
    QQuickItem* plainContent = harness.item("plainContent");
    // Without padding or title the content starts at the card's corner, and the card is exactly as
    // high as its 20.
    EXPECT_EQ(plainContent->mapToItem(plain, QPointF(0, 0)), QPointF(0, 0));
    EXPECT_EQ(plain->height(), 20);
}

// At a width of 320 the subtitle cannot fit on one line, so it has to wrap and the header must
// grow at least to its height. The icon button, declared as a child of the header, has to end at
// the right edge all the same.
TEST_F(SettingsKitViewTest, CardHeaderWrapsItsSubtitleAndKeepsTrailingViewsAtTheEnd) {
    QmlViewHarness harness;
    harness.loadSource(R"(
import QtQuick
Item {
    ZelkoSettingsCardHeader {
        objectName: "header"
        width: 320
        title: "Devices"
        subtitle: "Macs and iPhones signed in to this account. Remove a device you no longer use to stop it from syncing."
        symbol: "desktopcomputer"
        ZelkoSettingsIconButton { objectName: "trailingButton"; symbol: "arrow.clockwise"; accessibleName: "Refresh" }
    }
}
)",
                       QSize(340, 160));
    harness.render();
    QQuickItem* header = harness.item("header");
    QQuickItem* subtitle = harness.item("headerSubtitle");
    EXPECT_GT(subtitle->property("lineCount").toInt(), 1);
    EXPECT_GE(header->height(), subtitle->height());
    QQuickItem* trailing = harness.item("trailingButton");
    // Compared in scene coordinates because the button need not be a direct child of the header.
    EXPECT_NEAR(harness.sceneRect(trailing).right(), harness.sceneRect(header).right(), 0.5);
    EXPECT_EQ(harness.item("headerTile")->width(), 28);
}

// The kit put together as a pane would use it, in both appearances, for looking at.
TEST_F(SettingsKitViewTest, GalleryPictures) {
    // Nothing is expected of the result. The appearance is set when the harness is built, and the
    // backdrop in the source follows it through settingsTokens.dark.
    for (bool dark : {false, true}) {
        QmlViewHarness harness(dark);
        harness.loadSource(R"(
import QtQuick
import QtQuick.Layouts
Rectangle {
    color: settingsTokens.dark ? "#17191e" : "#f6f8fb"
    ColumnLayout {
        x: 20; y: 20; width: parent.width - 40
        spacing: 14
        ZelkoSettingsCard {
            ColumnLayout {
                width: parent.width
                spacing: 12
                ZelkoSettingsCardHeader {
                    title: "Zelko Account"
                    subtitle: "Signed in as someone@example.com"
                    symbol: "person.crop.circle.fill.badge.checkmark"
                    ZelkoSettingsIconButton { symbol: "arrow.clockwise"; accessibleName: "Refresh" }
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: settingsTokens.divider }
                RowLayout {
                    spacing: 10
                    ZelkoSettingsActionButton { text: "Refresh"; symbol: "arrow.clockwise" }
                    ZelkoSettingsActionButton { text: "Sign Out"; symbol: "rectangle.portrait.and.arrow.right"; kind: "destructive" }
                }
            }
        }
        ZelkoSettingsCard {
            title: "Buttons"
            Flow {
                width: parent.width
                spacing: 10
                ZelkoSettingsActionButton { text: "Continue with Apple"; symbol: "apple.logo"; kind: "primary"; minimumWidth: 190 }
                ZelkoSettingsActionButton { text: "Done"; symbol: "checkmark"; kind: "success" }
                ZelkoSettingsActionButton { text: "Check Again"; kind: "warning" }
                ZelkoSettingsActionButton { text: "Disabled"; kind: "primary"; enabled: false }
                ZelkoSettingsIconButton { symbol: "plus"; kind: "primary"; accessibleName: "Add" }
                ZelkoSettingsIconButton { symbol: "trash"; kind: "destructive"; accessibleName: "Remove" }
                ZelkoSettingsIconButton { symbol: "xmark"; accessibleName: "Close" }
            }
        }
        ZelkoSettingsCard {
            padded: false
            Row {
                padding: 12
                spacing: 10
                ZelkoSettingsIconTile { symbol: "desktopcomputer" }
                ZelkoSettingsIconTile { symbol: "iphone"; tint: settingsTokens.secondary }
                ZelkoSettingsIconTile { symbol: "cloud"; tint: settingsTokens.green }
                ZelkoSettingsIconTile { symbol: "exclamationmark.triangle.fill"; tint: settingsTokens.orange }
            }
        }
    }
}
)",
                           QSize(560, 400));
        // Each pass has its own name, so the dark picture does not replace the light one.
        harness.saveScreenshot(dark ? "kit-dark" : "kit-light");
    }
}

} // namespace
} // namespace zelko
