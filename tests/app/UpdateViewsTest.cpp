/*
 * Loads the update panel and the "what's new" window from QML, drives them through their steps,
 * and checks item visibility, window flags and saved screenshots. Each test builds a manager with
 * a fake launch window, so the real window is the one that show() creates and binds to the manager
 * or its model. State then changes through the manager, its view or the update bridge, and the
 * open window is expected to follow. Time in the managers is manual and moves when a test advances
 * the scheduler.
 */
#include "app/AppViews.h"
#include "app/FakeLaunchPanelWindow.h"
#include "app/FeaturedUpdatePanelManager.h"
#include "foundation/Scheduler.h"
#include "foundation/ZelkoBrandPalette.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "ui/ZelkoSettingsSurfaceTokens.h"
#include "updates/UpdateCustomUIBridge.h"
#include "updates/UpdatePanelManager.h"

#include "common/QmlViewHarness.h"
#include "common/WaitUntil.h"
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// The update panel in each of its steps and the "what's new" panel, light and dark, checked by
// their items and saved under <build>/screenshots to be looked at.
class UpdateViewsTest : public ::testing::TestWithParam<bool> {
protected:
    // The test parameter: true for the dark appearance, false for the light one.
    bool dark() const { return GetParam(); }
    QQuickWindow* show(const QString& file, QVariantMap properties) {
        // Both are children of owner, so they live until the fixture goes, along with the window's
        // bindings to them.
        auto* palette = new ZelkoBrandPalette(dark(), &owner);
        auto* tokens = new ZelkoSettingsSurfaceTokens(dark(), &owner);
        properties.insert(QStringLiteral("brand"), QVariant::fromValue<QObject*>(palette));
        properties.insert(QStringLiteral("settingsTokens"), QVariant::fromValue<QObject*>(tokens));
        QQuickWindow* window = views.createWindow(file, properties);
        if (window) {
            window->show();
            // The window has to be on screen before its content is grabbed. The result isn't
            // checked here, and a null window is passed on for the caller to assert.
            test::waitUntil([&] { return window->isExposed(); });
        }
        return window;
    }
    void save(QQuickWindow* window, const QString& name) {
        // Lets real time pass so that rendering and transitions can settle; the manual scheduler
        // has no say over QML's own animations.
        test::runEventLoopFor(700);
        const QString folder = QStringLiteral(ZELKO_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        // For example, "update-panel-ready" in the light run becomes update-panel-ready-light.png,
        // so the two appearances don't overwrite each other.
        const QString path =
            folder +
            QStringLiteral("/%1-%2.png").arg(name, dark() ? QStringLiteral("dark") : QStringLiteral("light"));
        EXPECT_TRUE(window->grabWindow().save(path)) << path.toStdString();
    }
    static QQuickItem* item(QQuickWindow* window, const QString& name) {
        QQuickItem* found = QmlViewHarness::findItemUnder(window->contentItem(), name);
        // ADD_FAILURE records the missing name without ending the test, and the null pointer still
        // goes back to the caller.
        if (!found)
            ADD_FAILURE() << "no item named " << name.toStdString();
        return found;
    }

    // Declared before views and so destroyed after it: the palette and tokens outlast the views
    // that use them.
    QObject owner;
    AppViews views;
    ManualScheduler scheduler;
};

TEST_P(UpdateViewsTest, UpdatePanelInEachStep) {
    test::LaunchPanelLog log;
    UpdatePanelManager panel(
        {scheduler, test::FakeLaunchPanelWindow::factory<UpdatePanelManager>(log), [] { return true; }});
    UpdateCustomUIBridge bridge(panel);
    const UpdateReleaseInfo release{
        QStringLiteral("3.0"), QStringLiteral("3.1"),
        UpdateReleaseNotes::make(QStringLiteral("<h3>New Features</h3><ul><li>Pinned items sync to every "
                                                "device.</li><li>Faster search in large histories.</li></ul>"
                                                "<h3>Bug Fixes</h3><ul><li>The popup keeps its size after a "
                                                "restart.</li></ul>"),
                                 QUrl(QStringLiteral("https://zelko.app/changelogs")))};
    // The panel is shown directly below and not through the bridge, so the bridge is given its
    // release by hand.
    bridge.activeRelease = release;
    panel.showAvailable(
        release, [] {}, [] {});
    QQuickWindow* window =
        show(QStringLiteral("UpdatePanelWindow.qml"),
             {{QStringLiteral("updatePanel"), QVariant::fromValue<QObject*>(&panel.model())}});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 760);
    EXPECT_EQ(window->height(), 620);
    EXPECT_TRUE(window->flags() & Qt::WindowStaysOnTopHint) << "the update panel floats";
    save(window, QStringLiteral("update-panel-available"));
    EXPECT_TRUE(item(window, QStringLiteral("secondaryButton"))->isVisible());
    // These notes have headed lists that the panel can show as sections. The last step of this
    // test repeats the check with no notes, where the row must appear.
    EXPECT_FALSE(item(window, QStringLiteral("fallbackRow"))->isVisible()) << "sections replace the summary";

    // The expected length comes first, as progress needs a total: 500 of 1000 bytes is half, which
    // calls for the determinate bar.
    bridge.showDownloadDidReceiveExpectedContentLength(1000);
    bridge.showDownloadDidReceiveData(500);
    save(window, QStringLiteral("update-panel-downloading"));
    QQuickItem* bar = item(window, QStringLiteral("determinateBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(item(window, QStringLiteral("indeterminateBar"))->isVisible());

    // Extraction reports no amount here, so the indeterminate bar takes over.
    bridge.showDownloadDidStartExtractingUpdate();
    save(window, QStringLiteral("update-panel-extracting"));
    EXPECT_TRUE(item(window, QStringLiteral("indeterminateBar"))->isVisible());
    bridge.showInstallingUpdate(true, {});
    save(window, QStringLiteral("update-panel-installing"));
    bridge.showReadyToInstallAndRelaunch([](UpdateUserDriver::Choice) {});
    save(window, QStringLiteral("update-panel-ready"));
    // The same window goes from ready to error, which shows that an error replaces the earlier
    // step's content and its secondary button.
    panel.showError(QStringLiteral("x"), {});
    save(window, QStringLiteral("update-panel-error"));
    EXPECT_TRUE(item(window, QStringLiteral("errorContent"))->isVisible());
    EXPECT_FALSE(item(window, QStringLiteral("secondaryButton"))->isVisible());

    // A release without notes, shown in the window that just held an error, so this also covers
    // leaving the error step.
    panel.showAvailable(
        UpdateReleaseInfo{QStringLiteral("3.0"), QStringLiteral("3.1"), std::nullopt}, [] {}, [] {});
    save(window, QStringLiteral("update-panel-no-notes"));
    EXPECT_TRUE(item(window, QStringLiteral("fallbackRow"))->isVisible());
    // Deleted while panel is still alive, because the window's bindings read the panel's model.
    delete window;
}

TEST_P(UpdateViewsTest, FeaturedUpdatePanelStepsAndDismissal) {
    MemoryUserDefaults defaults;
    test::LaunchPanelLog log;
    FeaturedUpdatePanelManager manager(FeaturedUpdatePanelManager::Dependencies{
        scheduler, defaults, test::FakeLaunchPanelWindow::factory<FeaturedUpdatePanelManager>(log),
        [] { return true; }});
    bool opened = false;
    manager.show(
        FeaturedUpdate::current(), [&] { opened = true; }, [] {});
    ASSERT_NE(manager.view(), nullptr);
    QQuickWindow* window =
        show(QStringLiteral("FeaturedUpdateWindow.qml"),
             {{QStringLiteral("featuredUpdate"), QVariant::fromValue<QObject*>(&manager)}});
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->flags() & Qt::WindowStaysOnTopHint) << "a window the user can put others over";
    EXPECT_TRUE(manager.view()->appeared());
    // Moves the manager's clock on before the first picture, so that timed steps due by then have
    // run.
    scheduler.advance(2);
    save(window, QStringLiteral("featured-update-step1"));
    // Steps count from zero, so index 1 is the picture named step2.
    manager.view()->selectStep(1);
    save(window, QStringLiteral("featured-update-step2"));
    EXPECT_EQ(manager.view()->selectedStep(), 1);
    QmlViewHarness::findItemUnder(window->contentItem(), QStringLiteral("primaryButton"));
    manager.view()->takePrimaryAction();
    manager.view()->dismiss();
    // The outcome is read after manual time has moved by 0.18 and then 0.2, which is 0.38 past the
    // dismissal.
    scheduler.advance(0.18);
    scheduler.advance(0.2);
    EXPECT_TRUE(opened);
    // The panel also leaves a mark in the defaults that this update was seen, under the update's
    // own identifier.
    EXPECT_EQ(defaults.stringValue(FeaturedUpdatePanelManager::lastSeenKey),
              QStringLiteral("zelko-cloud-3.0"));
    delete window;
}

// The lambda names the runs, giving Appearance/UpdateViewsTest.UpdatePanelInEachStep/Light for
// false and the same with Dark for true.
INSTANTIATE_TEST_SUITE_P(Appearance, UpdateViewsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

} // namespace
} // namespace zelko
