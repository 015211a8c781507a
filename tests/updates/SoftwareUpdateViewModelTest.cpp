/*
 * Runs the update view model against a fake updater, a real panel manager and bridge, and a manual
 * scheduler. A check sends a probe to the updater, the test answers through the delegate, and the
 * model takes the answer in on a later scheduler turn. A found update opens the panel, whose
 * primary button starts the interactive install. Tests therefore run the scheduler between a
 * callback and the expectations about it.
 */
#include "updates/SoftwareUpdateViewModel.h"
#include "app/FakeLaunchPanelWindow.h"
#include "foundation/Scheduler.h"
#include "updates/FakeUpdater.h"
#include "updates/UpdateCustomUIBridge.h"
#include "updates/UpdatePanelManager.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using Phase = UpdatePanelModel::Phase;

struct ViewModelFixture : ::testing::Test {
    ManualScheduler scheduler;
    test::LaunchPanelLog windows;
    UpdatePanelManager panel{
        {scheduler, test::FakeLaunchPanelWindow::factory<UpdatePanelManager>(windows), [] { return true; }}};
    UpdateCustomUIBridge bridge{panel};
    // Declared before the model because the updater factory keeps a reference to this log, and
    // members are destroyed in reverse order.
    test::FakeUpdater::Log updater;
    int activations = 0;
    SoftwareUpdateViewModel model{{scheduler, panel, bridge, test::FakeUpdater::factory(updater), QString(),
                                   [this] { ++activations; }}};

    UpdaterDelegate& delegate() { return *updater.delegate; }
    // Reports an update and then runs the queued turn, without which the model would still show
    // its old state.
    void found(const UpdateFeedItem& item = test::foundItem()) {
        delegate().didFindValidUpdate(item);
        scheduler.runPending();
    }
};

TEST_F(ViewModelFixture, StatesOfAnInformationCheck) {
    EXPECT_EQ(model.statusMessage(),
              QStringLiteral("Check for updates to see if a new version is available."));
    EXPECT_EQ(model.currentVersion(), QStringLiteral("1.0")) << "no version: 1.0";
    EXPECT_EQ(updater.made, 0) << "the updater is made on first use";

    model.checkForUpdates();
    model.checkForUpdates();
    // The updater is started once, before its first probe.
    EXPECT_EQ(updater.calls, (QStringList{"start", "probe"})) << "a running check starts no second one";
    EXPECT_TRUE(model.isChecking());
    EXPECT_EQ(model.statusMessage(), QStringLiteral("Checking for updates..."));

    delegate().didFindValidUpdate(test::foundItem());
    EXPECT_TRUE(model.isChecking()) << "callbacks are answered on a later turn";
    scheduler.runPending();
    EXPECT_FALSE(model.isChecking());
    EXPECT_TRUE(model.updateAvailable());
    EXPECT_EQ(model.latestVersion(), QStringLiteral("3.1"));
    EXPECT_EQ(model.releaseNotes()->externalURL, QUrl(QStringLiteral("https://zelko.app/changelogs#full")));
    EXPECT_EQ(model.statusMessage(), QStringLiteral("A new version is available."));
    EXPECT_EQ(panel.model().state().phase, Phase::available);
    // The bridge needs the release as well, because it supplies the release details for the panel
    // states of later install steps.
    EXPECT_EQ(bridge.activeRelease, model.currentReleaseInfo());

    // A check that finds nothing must also wipe the version and notes left by the earlier find.
    model.checkForUpdates();
    delegate().didNotFindUpdate();
    scheduler.runPending();
    EXPECT_FALSE(model.updateAvailable());
    EXPECT_EQ(model.latestVersion(), std::nullopt);
    EXPECT_EQ(model.releaseNotes(), std::nullopt);
    EXPECT_EQ(model.statusMessage(), QStringLiteral("You're up to date."));

    // The no-update error is never a failure.
    model.checkForUpdates();
    delegate().didAbortWithError(
        {UpdateError::updaterDomain, UpdateError::noUpdateCode, QStringLiteral("none")});
    scheduler.runPending();
    // The abort with the no-update code is passed over, so the check stays open until another
    // callback ends it.
    EXPECT_TRUE(model.isChecking());
    EXPECT_EQ(model.errorMessage(), std::nullopt);

    delegate().didAbortWithError({UpdateError::updaterDomain, 2, QStringLiteral("feed unavailable")});
    scheduler.runPending();
    EXPECT_FALSE(model.isChecking());
    EXPECT_EQ(model.statusMessage(), QStringLiteral("The update couldn't be completed."));
    EXPECT_EQ(model.errorMessage(), QStringLiteral("feed unavailable"));
    model.checkForUpdates();
    // The error goes as soon as the check is requested, with no scheduler turn in between.
    EXPECT_EQ(model.errorMessage(), std::nullopt) << "each check clears the last error";
}

TEST_F(ViewModelFixture, InstallingRunsTheBackgroundCheckAfterAMoment) {
    model.showUpdatePanel();
    EXPECT_EQ(windows.built, 0) << "nothing to show without a latest version";
    model.checkForUpdates();
    // This request is dropped, not queued: the update found next is offered and does not install
    // by itself.
    model.installUpdate();
    EXPECT_FALSE(model.isRunningInteractiveUpdate()) << "no install while checking";
    found();
    // The button runs the model's own install path, which brings the application forward through
    // the activation callback.
    panel.model().pressPrimary();
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(model.isRunningInteractiveUpdate());
    EXPECT_EQ(model.statusMessage(), QStringLiteral("Preparing update..."));
    EXPECT_TRUE(model.updateAvailable()) << "left as it was";
    EXPECT_EQ(panel.model().state().message, QStringLiteral("Preparing download..."));
    EXPECT_FALSE(panel.model().state().secondaryButtonEnabled);
    // The background check starts 0.1 seconds after the press, so it must be absent at 0.099 and
    // present one millisecond later.
    scheduler.advance(0.099);
    EXPECT_FALSE(updater.calls.contains(QStringLiteral("background")));
    scheduler.advance(0.001);
    EXPECT_TRUE(updater.calls.contains(QStringLiteral("background")));

    // The background check's found update refreshes the fields, not the panel.
    found(test::foundItem(QStringLiteral("3.2"), QString()));
    EXPECT_EQ(model.latestVersion(), QStringLiteral("3.2"));
    // Had the second find been treated as a new offer, the phase would have gone back to available
    // and the running install would have lost its panel state.
    EXPECT_EQ(panel.model().state().phase, Phase::downloading);

    // A failed download still counts as installing until the abort arrives.
    delegate().failedToDownloadUpdate(test::foundItem(),
                                      {UpdateError::updaterDomain, 6, QStringLiteral("stalled")});
    scheduler.runPending();
    EXPECT_EQ(model.statusMessage(), QStringLiteral("The update couldn't be downloaded."));
    EXPECT_EQ(model.errorMessage(), QStringLiteral("stalled"));
    // Two callbacks end a failed download: the first sets the message and error text, and the
    // second clears the installing flag.
    EXPECT_TRUE(model.isRunningInteractiveUpdate());
    delegate().didAbortWithError({UpdateError::updaterDomain, 6, QStringLiteral("stalled")});
    scheduler.runPending();
    EXPECT_FALSE(model.isRunningInteractiveUpdate());
}

TEST_F(ViewModelFixture, ProgressCallbacksDriveThePanelAndTheRelaunchClosesIt) {
    model.checkForUpdates();
    found();
    panel.model().pressPrimary();
    // Neighbouring callbacks share a phase: the end of the download already moves the panel to
    // extracting, and the end of the extraction to installing. The later "will" callbacks must
    // leave the phase where it is.
    const struct {
        std::function<void()> callback;
        Phase phase;
    } steps[] = {
        {[&] { delegate().willDownloadUpdate(test::foundItem()); }, Phase::downloading},
        {[&] { delegate().didDownloadUpdate(test::foundItem()); }, Phase::extracting},
        {[&] { delegate().willExtractUpdate(test::foundItem()); }, Phase::extracting},
        {[&] { delegate().didExtractUpdate(test::foundItem()); }, Phase::installing},
        {[&] { delegate().willInstallUpdate(test::foundItem()); }, Phase::installing},
    };
    for (const auto& step : steps) {
        step.callback();
        scheduler.runPending();
        EXPECT_EQ(panel.model().state().phase, step.phase);
        // The release has to survive each phase change, or the panel would lose the version it
        // shows.
        EXPECT_EQ(panel.model().state().release->latestVersion, QStringLiteral("3.1"));
    }
    delegate().willRelaunchApplication();
    scheduler.runPending();
    EXPECT_FALSE(model.isRunningInteractiveUpdate());
    // The panel goes away only after its 0.2-second fade, while the installing flag is cleared on
    // the turn before.
    scheduler.advance(0.2);
    EXPECT_FALSE(panel.hasPanel());
}

// With neither description nor link the notes are absent, not an empty object, and the panel falls
// back to its general sentence.
TEST_F(ViewModelFixture, AFoundUpdateWithoutNotesOrLinkHasNoNotes) {
    UpdateFeedItem bare;
    bare.version = QStringLiteral("3.1");
    model.checkForUpdates();
    found(bare);
    EXPECT_EQ(model.releaseNotes(), std::nullopt);
    EXPECT_EQ(panel.model().fallbackText(), QStringLiteral("This update is ready to install."));
}

} // namespace
} // namespace zelko

namespace zelko {
namespace {

// An abort with the cancelled code ends the install like other aborts but leaves no error text,
// and the status returns to the sentence shown before the first check.
TEST_F(ViewModelFixture, ACancelledUpdateIsNoFailure) {
    model.checkForUpdates();
    found();
    panel.model().pressPrimary();
    delegate().didAbortWithError(
        {UpdateError::updaterDomain, UpdateError::cancelledCode, QStringLiteral("cancelled")});
    scheduler.runPending();
    EXPECT_FALSE(model.isRunningInteractiveUpdate());
    EXPECT_EQ(model.errorMessage(), std::nullopt);
    EXPECT_EQ(model.statusMessage(),
              QStringLiteral("Check for updates to see if a new version is available."));
}

} // namespace
} // namespace zelko
