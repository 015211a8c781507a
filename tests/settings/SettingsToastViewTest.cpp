#include "SettingsTestSupport.h"
#include "common/QmlViewHarness.h"
#include "common/WaitUntil.h"
#include "settings/SettingsToastCenter.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using SettingsToastViewTest = SettingsLocaleTest;

// A host view with a button under the toast's corner, and the overlay over it.
const QByteArray hostScene = R"(
import QtQuick
Rectangle {
    color: settingsTokens.surface
    property int hostClicks: 0
    MouseArea { objectName: "host"; anchors.fill: parent; onClicked: parent.hostClicks++ }
    SettingsToastOverlay { objectName: "overlay"; toastCenter: center; topPadding: 50 }
}
)";

TEST_F(SettingsToastViewTest, ShowsTheCentresMessageAndClosesWithItsButton) {
    ManualScheduler scheduler;
    SettingsToastCenter center(scheduler);
    QmlViewHarness harness;
    harness.rootContext().setContextProperty("center", &center);
    QQuickItem* root = harness.loadSource(hostScene, QSize(600, 300));
    ASSERT_NE(root, nullptr);
    harness.render();
    QQuickItem* overlay = harness.item("overlay");
    EXPECT_FALSE(overlay->property("showing").toBool());

    center.show("Signed out of Zelko Account.", SettingsToastStyle::Success, 5);
    harness.render();
    EXPECT_TRUE(overlay->property("showing").toBool());
    EXPECT_EQ(harness.property("toastTitle", "text").toString(), "Done");
    EXPECT_EQ(harness.property("toastText", "text").toString(), "Signed out of Zelko Account.");
    EXPECT_EQ(harness.property("toastSymbol", "name").toString(), "checkmark.circle.fill");
    QQuickItem* toast = harness.item("toast");
    EXPECT_EQ(toast->width(), 360);
    EXPECT_EQ(toast->x() + toast->width(), 600 - 16);

    center.show("Zelko couldn't connect.", SettingsToastStyle::Error, 7);
    harness.render();
    EXPECT_EQ(harness.property("toastTitle", "text").toString(), "Needs attention");
    EXPECT_EQ(harness.property("toastText", "text").toString(), "Zelko couldn't connect.");
    EXPECT_EQ(harness.property("toastTitle", "color").value<QColor>(), harness.tokens().orange());

    // The toast fades in; until it shows, a click goes through it. Later on a loaded machine.
    ASSERT_TRUE(test::waitUntil([&] {
        harness.render();
        return toast->opacity() >= 1.0;
    }));
    harness.click(harness.item("toastCloseButton"));
    EXPECT_FALSE(center.hasMessage());
    EXPECT_FALSE(center.hasDismissalTimer());
    EXPECT_FALSE(overlay->property("showing").toBool());
    EXPECT_EQ(root->property("hostClicks").toInt(), 0);
}

TEST_F(SettingsToastViewTest, WithoutAToastClicksReachTheHost) {
    ManualScheduler scheduler;
    SettingsToastCenter center(scheduler);
    QmlViewHarness harness;
    harness.rootContext().setContextProperty("center", &center);
    QQuickItem* root = harness.loadSource(hostScene, QSize(600, 300));
    ASSERT_NE(root, nullptr);
    harness.render();
    harness.click(QPointF(600 - 40, 70)); // where the close button would be
    EXPECT_EQ(root->property("hostClicks").toInt(), 1);
}

TEST_F(SettingsToastViewTest, LongMessagesWrapInTheTextColumn) {
    ManualScheduler scheduler;
    SettingsToastCenter center(scheduler);
    QmlViewHarness harness;
    harness.rootContext().setContextProperty("center", &center);
    ASSERT_NE(harness.loadSource(hostScene, QSize(600, 320)), nullptr);
    center.show("Short.", SettingsToastStyle::Info, 5);
    harness.render();
    const qreal shortHeight = harness.item("toast")->height();

    QString longText;
    for (int i = 0; i < 12; ++i)
        longText += "This Recovery Key couldn't unlock your Cloud history. ";
    center.show(longText, SettingsToastStyle::Info, 5);
    harness.render();
    QQuickItem* toast = harness.item("toast");
    EXPECT_EQ(toast->width(), 360);
    EXPECT_GT(toast->height(), shortHeight * 3);
    EXPECT_NEAR(harness.item("toastTextColumn")->width(), 246, 0.5);
    EXPECT_GT(harness.property("toastText", "lineCount").toInt(), 5);
}

TEST_F(SettingsToastViewTest, Pictures) {
    for (bool dark : {false, true}) {
        ManualScheduler scheduler;
        SettingsToastCenter center(scheduler);
        QmlViewHarness harness(dark);
        harness.rootContext().setContextProperty("center", &center);
        ASSERT_NE(harness.loadSource(hostScene, QSize(460, 200)), nullptr);
        center.show("We couldn't load your devices. Please try again.", SettingsToastStyle::Error, 5);
        harness.render();
        // Let the entrance finish before taking the picture.
        QQuickItem* toast = harness.item("toast");
        for (int frame = 0; frame < 200 && (toast->y() != 50 || toast->opacity() < 1); ++frame)
            harness.render();
        harness.saveScreenshot(dark ? "toast-dark" : "toast-light");
    }
}

} // namespace
} // namespace zelko
