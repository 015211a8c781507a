/*
 * Tests the update panel from the manager, which shows states and fades the window, up to the
 * bridge, which turns updater driver calls into those states. The model holds the current state
 * and its button closures, and a test presses the buttons through it. Fake windows log being
 * built, presented and faded, while the manual scheduler controls the 0.2-second fade. Replies to
 * the updater either come inside the call or wait for a button, and the restart reply also waits
 * for the fade.
 */
#include "app/FakeLaunchPanelWindow.h"
#include "foundation/Scheduler.h"
#include "platform/AppIdentity.h"
#include "updates/FakeUpdater.h"
#include "updates/UpdateCustomUIBridge.h"
#include "updates/UpdatePanelManager.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using Phase = UpdatePanelModel::Phase;
using Choice = UpdateUserDriver::Choice;

struct PanelFixture : ::testing::Test {
    ManualScheduler scheduler;
    test::LaunchPanelLog windows;
    // Read through the closure when the manager asks, so a test can take the screen away and bring
    // it back.
    bool screen = true;
    UpdatePanelManager panel{{scheduler, test::FakeLaunchPanelWindow::factory<UpdatePanelManager>(windows),
                              [this] { return screen; }}};
    UpdateCustomUIBridge bridge{panel};

    const UpdatePanelModel::State& state() { return panel.model().state(); }
    // Made once: every build of notes gives its sections fresh ids.
    const UpdateReleaseInfo offered{
        QStringLiteral("3.0"), QStringLiteral("3.1"),
        UpdateReleaseNotes::make(QStringLiteral("<p>Faster search.</p>"), std::nullopt)};
    const UpdateReleaseInfo& release() const { return offered; }
};

TEST_F(PanelFixture, OfferedErrorAndRestartStates) {
    QStringList ran;
    panel.showAvailable(
        release(), [&] { ran << "install"; }, [&] { ran << "later"; });
    EXPECT_EQ(state().phase, Phase::available);
    EXPECT_EQ(state().primaryButtonTitle, QStringLiteral("Install"));
    EXPECT_EQ(state().secondaryButtonTitle, QStringLiteral("Remind Later..."));
    EXPECT_EQ(state().message, std::nullopt);
    EXPECT_EQ(windows.events, QStringList{"present"});
    // The manager runs the closures but does not close an offer by itself; the owner decides. That
    // is why the error below finds the same window still open.
    panel.model().pressPrimary();
    panel.model().pressSecondary();
    EXPECT_EQ(ran, (QStringList{"install", "later"}));

    // An error keeps the offered release, shows the fixed sentence, and "OK" acknowledges
    // before it dismisses; the same panel shows it without a new fade-in.
    panel.showError(QStringLiteral("HTTP 500 from the mirror"), [&] {
        ran << "ack";
        EXPECT_TRUE(panel.hasPanel()) << "the acknowledgement runs before the fade-out";
    });
    EXPECT_EQ(state().phase, Phase::error);
    EXPECT_EQ(state().release, release());
    EXPECT_EQ(state().message, QStringLiteral("Zelko couldn't complete the update. Please try again later."));
    EXPECT_EQ(state().primaryButtonTitle, QStringLiteral("OK"));
    EXPECT_EQ(state().secondaryButtonTitle, std::nullopt);
    EXPECT_EQ(windows.events, (QStringList{"present", "front"}));
    panel.model().pressPrimary();
    EXPECT_EQ(ran.last(), QStringLiteral("ack"));
    EXPECT_EQ(windows.events.last(), QStringLiteral("fadeOut"));
    // At 0.19 seconds the window is still fading, and at 0.2 it is ordered out and released.
    scheduler.advance(0.19);
    EXPECT_EQ(windows.events.last(), QStringLiteral("fadeOut"));
    scheduler.advance(0.01);
    EXPECT_EQ(windows.events.last(), QStringLiteral("orderOut"));
    EXPECT_FALSE(panel.hasPanel());

    // A loader error shows its own text.
    panel.showError(
        UpdateAppcastPreviewLoader::LoaderError(UpdateAppcastPreviewLoader::LoaderError::missingRelease), {});
    EXPECT_EQ(state().message, QStringLiteral("The appcast doesn't contain a release to preview."));

    // Without a release the model has no version to show and falls back to the application's own,
    // with no separate line for the current version.
    panel.showReadyToRestart(
        std::nullopt, [] {}, [] {});
    EXPECT_EQ(state().phase, Phase::readyToRestart);
    EXPECT_EQ(state().progress, 1.0);
    EXPECT_EQ(state().primaryButtonTitle, QStringLiteral("Restart Zelko..."));
    EXPECT_EQ(panel.model().latestVersion(), AppIdentity::current().version) << "the program's own version";
    EXPECT_FALSE(panel.model().showsCurrentVersion());
}

TEST_F(PanelFixture, DismissWithoutPanelCompletesAtOnceAndWithoutScreenNothingShows) {
    bool done = false;
    // The completion runs within the call, as there is no window to fade; a caller waiting for it
    // would otherwise hang.
    panel.dismiss([&] { done = true; });
    EXPECT_TRUE(done);
    screen = false;
    panel.showAvailable(release(), {}, {});
    EXPECT_EQ(windows.built, 0);
    EXPECT_EQ(state().phase, Phase::available) << "the model still holds the state";
    screen = true;
    // Presenting builds the window from the state that the model kept, so the offer need not be
    // made again.
    panel.present();
    EXPECT_EQ(windows.built, 1);
}

TEST_F(PanelFixture, AStateShownDuringTheFadeGetsAPanelOfItsOwn) {
    panel.showAvailable(release(), {}, {});
    panel.dismiss();
    panel.showAvailable(release(), {}, {});
    // The first window's fade ends here. It must remove that window alone and not the panel that
    // was shown meanwhile.
    scheduler.advance(0.2);
    EXPECT_TRUE(panel.hasPanel());
    EXPECT_EQ(windows.built, 2);
}

TEST_F(PanelFixture, ModelViewRules) {
    auto& model = panel.model();
    // Before a state with a release is set there is no current version to compare with.
    EXPECT_FALSE(model.showsCurrentVersion());
    EXPECT_EQ(model.fallbackText(), QStringLiteral("This update is ready to install."));
    UpdateReleaseInfo noNotes{QStringLiteral("3.0"), QStringLiteral("3.1"), std::nullopt};
    panel.showAvailable(noNotes, {}, {});
    EXPECT_TRUE(model.showsCurrentVersion());
    EXPECT_EQ(model.fallbackText(), QStringLiteral("This update is ready to install."));
    UpdateReleaseInfo linkOnly{
        QStringLiteral("3.0"), QStringLiteral("3.1"),
        UpdateReleaseNotes::make(std::nullopt, QUrl(QStringLiteral("https://zelko.app/n")))};
    // Notes made from a link alone have no sections, so the text points to the link instead of
    // saying that the update is ready.
    panel.showAvailable(linkOnly, {}, {});
    EXPECT_EQ(model.fallbackText(), QStringLiteral("See what's new in this version."));
    EXPECT_TRUE(model.sections().isEmpty());
    panel.showAvailable(release(), {}, {});
    ASSERT_EQ(model.sections().size(), 1);
    // A lone paragraph without a heading is filed under new features.
    EXPECT_EQ(model.sections().first().toMap().value(QStringLiteral("kind")), QStringLiteral("newFeatures"));
    // A disabled button does nothing when pressed.
    bool pressed = false;
    UpdatePanelModel::State disabled;
    disabled.primaryButtonTitle = QStringLiteral("x");
    disabled.primaryButtonEnabled = false;
    disabled.primaryAction = [&] { pressed = true; };
    // Sets the state straight on the model, past the manager, to show that the model itself guards
    // its buttons.
    model.setState(disabled);
    model.pressPrimary();
    EXPECT_FALSE(pressed);
}

TEST_F(PanelFixture, BridgeDownloadAndExtractionProgress) {
    // The driver calls carry no release, so the bridge takes it from here for the states it shows.
    bridge.activeRelease = release();
    bool cancelled = false;
    bridge.showUserInitiatedUpdateCheck([&] { cancelled = true; });
    EXPECT_EQ(state().phase, Phase::downloading);
    EXPECT_EQ(state().message, QStringLiteral("Preparing download..."));
    EXPECT_EQ(state().primaryButtonEnabled, false);
    EXPECT_EQ(state().secondaryButtonTitle, QStringLiteral("Cancel"));
    EXPECT_EQ(state().release, release());
    panel.model().pressSecondary();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(state().message, QStringLiteral("Preparing download...")) << "unchanged until the next step";

    bridge.showDownloadInitiated({});
    EXPECT_EQ(state().secondaryButtonTitle, QStringLiteral("Remind Later..."));
    EXPECT_FALSE(state().secondaryButtonEnabled);
    // The total is still unknown, so the bytes are counted but no fraction can be given.
    bridge.showDownloadDidReceiveData(100);
    EXPECT_EQ(state().message, QStringLiteral("Downloading update..."));
    EXPECT_EQ(state().progress, std::nullopt);
    // The length report shows 0% although 100 bytes are already counted; the next data brings them
    // in.
    bridge.showDownloadDidReceiveExpectedContentLength(1000);
    EXPECT_EQ(state().message, QStringLiteral("Downloading 0%"));
    EXPECT_EQ(state().progress, 0.0);

    // Sizes are increments, not totals. 100 + 233 of 1000 gives 0.333, 667 more gives 1000 and
    // thus 1.0, and the extra 500 is held at 1.0.
    const struct {
        quint64 received;
        const char* message;
        double progress;
    } steps[] = {
        {233, "Downloading 33%", 0.333}, {667, "Downloading 100%", 1.0}, {500, "Downloading 100%", 1.0}};
    for (const auto& step : steps) {
        bridge.showDownloadDidReceiveData(step.received);
        EXPECT_EQ(state().message, QString::fromUtf8(step.message));
        EXPECT_DOUBLE_EQ(*state().progress, step.progress);
    }
    bridge.showDownloadDidReceiveData(0);
    // The count itself is not capped: 100 + 233 + 667 + 500 + 0 is 1500, though the shown fraction
    // stopped at 1.
    EXPECT_EQ(bridge.receivedContentLength(), 1500);
    bridge.showDownloadDidReceiveExpectedContentLength(0);
    EXPECT_EQ(bridge.expectedContentLength(), 0);

    // Percentages are cut off, not rounded, so 0.999 reads 99% and 100% is not shown early. Values
    // outside 0 to 1 are clamped, and a NaN, which compares false with everything, counts as 0.
    const struct {
        double progress;
        const char* message;
        double fraction;
    } extraction[] = {{0.999, "Extracting 99%", 0.999},
                      {-1, "Extracting 0%", 0},
                      {std::nan(""), "Extracting 0%", 0},
                      {7, "Extracting 100%", 1}};
    for (const auto& step : extraction) {
        bridge.showExtractionReceivedProgress(step.progress);
        EXPECT_EQ(state().phase, Phase::extracting);
        EXPECT_EQ(state().message, QString::fromUtf8(step.message));
        EXPECT_DOUBLE_EQ(*state().progress, step.fraction);
    }
    bridge.showDownloadDidStartExtractingUpdate();
    EXPECT_EQ(state().message, QStringLiteral("Extracting files..."));
    EXPECT_EQ(state().progress, std::nullopt);

    bool retried = false;
    // With false as the first argument the user can retry through the passed closure; with true,
    // further down, the button is disabled.
    bridge.showInstallingUpdate(false, [&] { retried = true; });
    EXPECT_EQ(state().phase, Phase::installing);
    EXPECT_EQ(state().message, QStringLiteral("Applying update..."));
    EXPECT_EQ(state().secondaryButtonTitle, QStringLiteral("Retry"));
    panel.model().pressSecondary();
    EXPECT_TRUE(retried);
    bridge.showInstallingUpdate(true, [] {});
    EXPECT_EQ(state().secondaryButtonTitle, QStringLiteral("Remind Later..."));
    EXPECT_FALSE(state().secondaryButtonEnabled);
    EXPECT_EQ(windows.built, 1) << "every step changes the same panel";
}

TEST_F(PanelFixture, BridgeAnswersQuestionsAtOnceButTheRestartAfterTheFade) {
    std::optional<UpdateUserDriver::PermissionAnswer> permission;
    bridge.showUpdatePermissionRequest([&](UpdateUserDriver::PermissionAnswer a) { permission = a; });
    // The reply must have come before the call returned, since no scheduler turn has run.
    ASSERT_TRUE(permission);
    EXPECT_TRUE(permission->automaticChecks);
    std::optional<Choice> found;
    bridge.showUpdateFound(test::foundItem(), [&](Choice c) { found = c; });
    // The bridge accepts the update without asking, so the driver's found step does not show a
    // second offer.
    EXPECT_EQ(found, Choice::install);
    bool acknowledged = false;
    bridge.showUpdateNotFound({}, [&] { acknowledged = true; });
    EXPECT_TRUE(acknowledged);
    EXPECT_EQ(windows.built, 0) << "no panel for a question answered at once";

    // Each pass opens a new panel, since the previous one has faded out by the end of the loop
    // body.
    for (const Choice pressed : {Choice::install, Choice::dismiss}) {
        std::vector<Choice> replies;
        bridge.showReadyToInstallAndRelaunch([&](Choice c) { replies.push_back(c); });
        EXPECT_EQ(state().phase, Phase::readyToRestart);
        if (pressed == Choice::install)
            panel.model().pressPrimary();
        else
            panel.model().pressSecondary();
        // These presses must not add a second reply or change the first, as the list below has to
        // hold exactly one choice.
        panel.model().pressPrimary(); // a second press during the fade does nothing
        panel.model().pressSecondary();
        EXPECT_TRUE(replies.empty()) << "the reply waits for the fade";
        scheduler.advance(0.2);
        EXPECT_EQ(replies, std::vector<Choice>{pressed});
    }

    bool errorAcknowledged = false;
    bridge.showUpdaterError({}, [&] { errorAcknowledged = true; });
    EXPECT_EQ(state().phase, Phase::error);
    // Unlike the questions above, an error is acknowledged when the user presses "OK", and then
    // before the fade.
    EXPECT_FALSE(errorAcknowledged);
    panel.model().pressPrimary();
    EXPECT_TRUE(errorAcknowledged);

    bridge.showApplyingUpdate();
    bool installedAcknowledged = false;
    bridge.showUpdateInstalledAndRelaunched(true, [&] { installedAcknowledged = true; });
    EXPECT_TRUE(installedAcknowledged);
    // Once the installed step is acknowledged, the bridge must not go on holding back windows.
    EXPECT_FALSE(bridge.isSuppressingWindows());
}

} // namespace
} // namespace zelko
