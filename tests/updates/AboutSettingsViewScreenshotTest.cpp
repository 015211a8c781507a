/*
 * Takes the About view through its states and saves a picture of each, once in light and once in
 * dark, with a few visibility checks along the way. The updater is a fake: the test reads its
 * recorded calls and plays its answers through the delegate. Work those answers put off is run by
 * hand on the scheduler before a picture is taken.
 */
#include "app/FakeLaunchPanelWindow.h"
#include "common/QmlViewHarness.h"
#include "foundation/Scheduler.h"
#include "platform/memory/MemoryPasteboard.h"
#include "platform/memory/MemoryUrlOpener.h"
#include "settings/SettingsToastCenter.h"
#include "updates/AboutSettingsView.h"
#include "updates/FakeUpdater.h"
#include "updates/UpdateCustomUIBridge.h"
#include "updates/UpdatePanelManager.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// The About section up to date, with an update, and for a system installation, light and dark;
// saved under <build>/screenshots to be looked at.
class AboutScreenshots : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<AboutSettingsView> make(UpdateInstallation::Kind installation) {
        auto model = std::make_unique<SoftwareUpdateViewModel>(SoftwareUpdateViewModel::Dependencies{
            scheduler, panel, bridge, test::FakeUpdater::factory(updater), QStringLiteral("3.0"), {}});
        return std::make_unique<AboutSettingsView>(
            AboutSettingsView::Dependencies{std::move(model), toasts, opener, pasteboard, installation});
    }
    // For example "about-checking-dark" for the state "checking" when the parameter is true.
    QString name(const char* state) const {
        return QStringLiteral("about-%1-%2").arg(QLatin1String(state), GetParam() ? "dark" : "light");
    }

    // The order of these members matters: the panel refers to the scheduler and the window log,
    // and the bridge to the panel. They are built from top to bottom and destroyed in reverse.
    ManualScheduler scheduler;
    test::LaunchPanelLog windows;
    UpdatePanelManager panel{
        {scheduler, test::FakeLaunchPanelWindow::factory<UpdatePanelManager>(windows), [] { return true; }}};
    UpdateCustomUIBridge bridge{panel};
    test::FakeUpdater::Log updater;
    SettingsToastCenter toasts{scheduler};
    MemoryUrlOpener opener;
    MemoryPasteboard pasteboard;
};

TEST_P(AboutScreenshots, UpToDateUpdateAvailableAndSystemInstallation) {
    auto about = make(UpdateInstallation::Kind::UserTree);
    {
        // The harness lives in an inner block and the view outside it, so the window is gone
        // before the object it shows.
        QmlViewHarness harness(GetParam());
        harness.load(QStringLiteral("AboutSettingsView"),
                     {{QStringLiteral("pane"), QVariant::fromValue<QObject*>(about.get())}}, QSize(560, 720));
        // Nothing here asks for a check; loading the view has to start it. The answers played
        // below belong to that check.
        ASSERT_EQ(updater.calls.count(QStringLiteral("probe")), 1) << "the first appearance checks";
        harness.saveScreenshot(name("checking"));
        EXPECT_FALSE(harness.item(QStringLiteral("updateNowButton"))->isVisible());
        updater.delegate->didNotFindUpdate();
        scheduler.runPending();
        harness.saveScreenshot(name("up-to-date"));
        EXPECT_FALSE(harness.item(QStringLiteral("availableRow"))->isVisible());

        // The first check ended without an update, so a second one is started before an update is
        // reported.
        about->checkForUpdates();
        UpdateFeedItem item =
            test::foundItem(QStringLiteral("3.1"),
                            QStringLiteral("<h3>What's new in 3.1</h3><ul><li>Pinned items sync to every "
                                           "device.</li><li>Faster search.</li></ul>"));
        updater.delegate->didFindValidUpdate(item);
        scheduler.runPending();
        // Opens the changelog so that the release notes are in the picture.
        about->toggleChangelog();
        harness.saveScreenshot(name("update-available"));
        EXPECT_TRUE(harness.item(QStringLiteral("availableRow"))->isVisible());
        EXPECT_TRUE(harness.item(QStringLiteral("updateNowButton"))->isVisible());
        // With an update known, the update button takes the place of the check button.
        EXPECT_FALSE(harness.item(QStringLiteral("checkButton"))->isVisible());
    }
    auto system = make(UpdateInstallation::Kind::System);
    // Declared after the view it shows, so it is destroyed first.
    QmlViewHarness harness(GetParam());
    harness.load(QStringLiteral("AboutSettingsView"),
                 {{QStringLiteral("pane"), QVariant::fromValue<QObject*>(system.get())}}, QSize(560, 720));
    updater.delegate->didNotFindUpdate();
    scheduler.runPending();
    harness.saveScreenshot(name("system-installation"));
    EXPECT_TRUE(harness.item(QStringLiteral("packageManagerNote"))->isVisible());
}

// The parameter is the dark flag; the names make a failure read Light or Dark instead of 0 or 1.
INSTANTIATE_TEST_SUITE_P(Appearance, AboutScreenshots, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

} // namespace
} // namespace zelko
