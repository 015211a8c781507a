#include "common/QmlViewHarness.h"
#include "settings/ZelkoSettingsSurfaceTokens.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(SettingsKitViewTest, ActionButtonHasItsHeightAndLabel) {
    QmlViewHarness harness;
    QQuickItem* root = harness.load(
        "ZelkoSettingsActionButton",
        {{"text", "Sign in with Apple"}, {"symbol", "apple.logo"}, {"kind", "primary"}}, QSize(300, 80));
    ASSERT_NE(root, nullptr);
    root->setWidth(root->implicitWidth());
    harness.render();
    EXPECT_EQ(root->height(), 32);
    EXPECT_EQ(harness.property("buttonTitle", "text").toString(), "Sign in with Apple");
    harness.saveScreenshot("action-button-primary");
}

TEST(SettingsKitViewTest, EveryComponentLoadsWithoutWarnings) {
    const QStringList components{"ZelkoSymbol", "ZelkoSettingsCard", "ZelkoSettingsIconTile",
                                 "ZelkoSettingsActionButton", "SettingsToastOverlay"};
    for (const QString& name : components) {
        SCOPED_TRACE(name.toStdString());
        QmlViewHarness harness;
        EXPECT_NE(harness.load(name, {}, QSize(200, 120)), nullptr);
        harness.render();
    }
}

TEST(SettingsKitViewTest, HarnessCollectsQmlWarnings) {
    QmlViewHarness harness;
    harness.loadSource("import QtQuick\nItem { width: missingName; Component.onCompleted: "
                       "console.warn(\"careful\") }",
                       QSize(100, 100));
    harness.render();
    const QStringList warnings = harness.takeWarnings();
    EXPECT_TRUE(warnings.join("\n").contains("missingName")) << warnings.join("\n").toStdString();
    EXPECT_TRUE(warnings.join("\n").contains("careful")) << warnings.join("\n").toStdString();
}

} // namespace
} // namespace zelko
