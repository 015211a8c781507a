/*
 * Drives the About view without any QML and checks the texts, flags and toasts it offers to the
 * screen. Actions on the view go to a fake updater, URL opener and pasteboard, which record them.
 * The tests then play the updater's answers through its delegate and run the scheduler, so that
 * the view has settled before it is checked.
 */
#include "updates/AboutSettingsView.h"
#include "app/FakeLaunchPanelWindow.h"
#include "foundation/Scheduler.h"
#include "platform/memory/MemoryPasteboard.h"
#include "platform/memory/MemoryUrlOpener.h"
#include "settings/SettingsToastCenter.h"
#include "updates/FakeUpdater.h"
#include "updates/UpdateCustomUIBridge.h"
#include "updates/UpdatePanelManager.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

struct AboutFixture : ::testing::Test {
    ManualScheduler scheduler;
    test::LaunchPanelLog windows;
    UpdatePanelManager panel{
        {scheduler, test::FakeLaunchPanelWindow::factory<UpdatePanelManager>(windows), [] { return true; }}};
    UpdateCustomUIBridge bridge{panel};
    test::FakeUpdater::Log updater;
    SettingsToastCenter toasts{scheduler};
    MemoryUrlOpener opener;
    MemoryPasteboard pasteboard;
    // The initializer calls make(), which uses the members above, so this one has to stay last. It
    // is also destroyed first, while what it refers to still exists.
    std::unique_ptr<AboutSettingsView> about = make(UpdateInstallation::Kind::UserTree);

    std::unique_ptr<AboutSettingsView> make(UpdateInstallation::Kind installation) {
        auto model = std::make_unique<SoftwareUpdateViewModel>(SoftwareUpdateViewModel::Dependencies{
            scheduler, panel, bridge, test::FakeUpdater::factory(updater), QStringLiteral("3.0"), {}});
        return std::make_unique<AboutSettingsView>(
            AboutSettingsView::Dependencies{std::move(model), toasts, opener, pasteboard, installation});
    }
    // The tests that use this call handleAppear() first, so that a check has been started.
    UpdaterDelegate& delegate() { return *updater.delegate; }
    // Reports an update and runs the pending work, so a caller can check the view right
    // afterwards.
    void found(UpdateFeedItem item = test::foundItem()) {
        delegate().didFindValidUpdate(item);
        scheduler.runPending();
    }
};

TEST_F(AboutFixture, TintBadgeAndButtonsFollowTheCheck) {
    struct Expected {
        const char* tint;
        const char* badge;
        bool checkButton;
        const char* checkTitle;
        bool updateNow;
        bool enabled;
        bool availableRow;
        bool changelog;
    };
    // The steps share these checks; the text in "when" tells which step failed.
    const auto expect = [&](const Expected& e, const char* when) {
        EXPECT_EQ(about->statusTint(), QString::fromUtf8(e.tint)) << when;
        EXPECT_EQ(about->badgeText(), QString::fromUtf8(e.badge)) << when;
        EXPECT_EQ(about->showsCheckButton(), e.checkButton) << when;
        EXPECT_EQ(about->checkButtonTitle(), QString::fromUtf8(e.checkTitle)) << when;
        EXPECT_EQ(about->showsUpdateNowButton(), e.updateNow) << when;
        EXPECT_EQ(about->buttonsEnabled(), e.enabled) << when;
        EXPECT_EQ(about->showsAvailableRow(), e.availableRow) << when;
        EXPECT_EQ(about->showsChangelog(), e.changelog) << when;
    };
    expect({"green", "LATEST", true, "Check for Updates", false, true, false, false}, "initially");
    about->handleAppear();
    // The repeated appearance is deliberate: it must not start another probe.
    about->handleAppear();
    EXPECT_EQ(updater.calls.count(QStringLiteral("probe")), 1) << "one check at the first appearance";
    expect({"blue", "CHECKING", true, "Checking...", false, false, false, false}, "checking");
    found();
    expect({"orange", "UPDATE", false, "Check for Updates", true, true, true, true}, "update found");
    about->checkForUpdates();
    // A new check keeps the known update on screen: the row, the changelog and the update button
    // stay, but the buttons are disabled. The check button, hidden a step earlier, returns with
    // its busy title.
    expect({"blue", "CHECKING", true, "Checking...", true, false, true, true},
           "checking again with an update known");
    // This answer discards the update known so far, and the view is back in its initial state.
    delegate().didNotFindUpdate();
    scheduler.runPending();
    expect({"green", "LATEST", true, "Check for Updates", false, true, false, false}, "up to date");
}

TEST_F(AboutFixture, ChangelogBodyLinkAndCollapse) {
    about->handleAppear();
    found(test::foundItem(QStringLiteral("3.1"),
                          QStringLiteral("<p>What's new in 3.1</p><p>Faster search</p>")));
    // The notes are split: the first paragraph becomes the summary and the rest the body, so the
    // title is not shown twice.
    EXPECT_EQ(about->changelogSummary(), QStringLiteral("What's new in 3.1"));
    EXPECT_EQ(about->changelogBody(), QStringLiteral("Faster search"));
    EXPECT_TRUE(about->hasChangelogLink());
    about->toggleChangelog();
    EXPECT_TRUE(about->isChangelogExpanded());
    about->checkForUpdates();
    // The notes now consist of a single line. Taking the title out would leave the body empty, so
    // the line is kept.
    found(test::foundItem(QStringLiteral("3.2"), QStringLiteral("What's new")));
    EXPECT_FALSE(about->isChangelogExpanded()) << "a new latest version closes the changelog";
    EXPECT_EQ(about->changelogBody(), QStringLiteral("What's new")) << "a lone title line stays";

    about->openFullChangelog();
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://zelko.app/changelogs#full"))});
    // The opener accepted the link above; this plays a failure that comes in later, which must
    // still reach the user.
    opener.reportFailure();
    EXPECT_EQ(toasts.text(), QStringLiteral("We couldn't open the changelog. Please try again."));

    // A link of another scheme from the feed is never opened.
    about->checkForUpdates();
    UpdateFeedItem item = test::foundItem(QStringLiteral("3.3"));
    item.fullReleaseNotesLink = QUrl(QStringLiteral("file:///etc/passwd"));
    found(item);
    // The log still holds the link opened above; emptied, it shows whether the file link gets
    // through.
    opener.opened.clear();
    about->openFullChangelog();
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_EQ(toasts.styleName(), QStringLiteral("error"));
}

TEST_F(AboutFixture, FailuresBecomeErrorToasts) {
    about->handleAppear();
    delegate().didAbortWithError({UpdateError::updaterDomain, 2, QStringLiteral("feed unavailable")});
    scheduler.runPending();
    EXPECT_EQ(toasts.styleName(), QStringLiteral("error"));
    // The user sees a fixed sentence, not the updater's own "feed unavailable".
    EXPECT_EQ(toasts.text(), QStringLiteral("We couldn't check for updates. Please try again later."));
}

TEST_F(AboutFixture, SupportMailAndCopy) {
    about->copyAddress();
    EXPECT_EQ(pasteboard.string(), QStringLiteral("support@zelko.app"));
    EXPECT_EQ(about->supportStatusMessage(), QStringLiteral("Email copied."));
    about->sendFeedback();
    ASSERT_EQ(opener.opened.size(), 1);
    // toString() gives the readable form of the URL, which is why the subject has a plain space
    // and not %20.
    EXPECT_EQ(opener.opened.first().toString(),
              QStringLiteral("mailto:support@zelko.app?subject=Zelko Feedback"));
    EXPECT_EQ(about->supportStatusMessage(), QString()) << "a sent mail removes the confirmation";

    // copyAddress() has already put the address here. Without clearing, the check after the failed
    // mail would pass even if nothing were copied again.
    pasteboard.clearContents();
    // Now the opener fails at the call itself, so the view falls back to copying the address and
    // says so in an informative toast, not an error.
    opener.succeeds = false;
    about->sendFeedback();
    EXPECT_EQ(pasteboard.string(), QStringLiteral("support@zelko.app"));
    EXPECT_EQ(toasts.text(),
              QStringLiteral("No email app is available. We copied the support address for you."));
    EXPECT_EQ(toasts.styleName(), QStringLiteral("info"));
}

TEST_F(AboutFixture, ASystemInstallationSaysWhereItsUpdatesComeFrom) {
    EXPECT_EQ(about->distribution(), QStringLiteral("DIRECT"));
    EXPECT_TRUE(about->packageManagerNote().isEmpty());
    // A second view beside the fixture's own, differing in the installation kind. Neither has run
    // a check, so the distribution and the note come from the kind alone.
    const auto system = make(UpdateInstallation::Kind::System);
    EXPECT_EQ(system->distribution(), QStringLiteral("PACKAGE"));
    EXPECT_FALSE(system->packageManagerNote().isEmpty());
}

} // namespace
} // namespace zelko
