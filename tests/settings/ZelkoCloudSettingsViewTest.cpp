// The Cloud pane's rules as tables, and the pane over the real coordinator on its fakes.
#include "cloudsync/CoordinatorTestSupport.h"
#include "common/DesktopRequirement.h"

#include "settings/SettingsErrorText.h"
#include "settings/SettingsToastCenter.h"
#include "settings/ZelkoCloudPhoneAppCard.h"
#include "settings/ZelkoCloudRecoveryKeySheet.h"
#include "settings/ZelkoCloudResetEncryptionSheet.h"
#include "settings/ZelkoCloudSettingsView.h"
#include "settings/ZelkoCloudUnlockSheet.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::test;
using Case = ZelkoCloudStatus::Case;

namespace {

const QList<Case> allCases{Case::failed,
                           Case::disabled,
                           Case::accountRequired,
                           Case::iCloudRequired,
                           Case::checking,
                           Case::ready,
                           Case::syncing,
                           Case::temporarilyUnavailable,
                           Case::deviceInactive,
                           Case::rateLimited,
                           Case::encryptionKeyUnavailable};

// A pending choice wins over what the coordinator says, in both directions. Only without one does
// the real participation show, so {true, false} displays on and {nullopt, false} displays off.
TEST(CloudPaneRules, DisplayedParticipationPrefersTheChosenPosition) {
    struct Row {
        std::optional<bool> pending;
        bool participating;
        bool shown;
    };
    for (const Row& row :
         {Row{std::nullopt, false, false}, Row{std::nullopt, true, true}, Row{true, false, true},
          Row{false, true, false}, Row{true, true, true}, Row{false, false, false}}) {
        EXPECT_EQ(cloudDisplayedParticipation(row.pending, row.participating), row.shown);
    }
}

// An update under way is enough by itself, even with an encryption change running. A check counts
// only while this computer takes part and no encryption change runs, and syncing never shows this
// progress.
TEST(CloudPaneRules, ProgressShowsWhileUpdatingOrCheckingWithoutAnEncryptionChange) {
    struct Row {
        bool updating;
        bool participating;
        Case status;
        bool encryptionBusy;
        bool shows;
    };
    for (const Row& row : {
             Row{true, false, Case::disabled, false, true},
             Row{true, true, Case::ready, true, true},
             Row{false, true, Case::checking, false, true},
             Row{false, true, Case::checking, true, false},
             Row{false, false, Case::checking, false, false},
             Row{false, true, Case::syncing, false, false},
             Row{false, true, Case::ready, false, false},
         }) {
        SCOPED_TRACE(int(row.status));
        EXPECT_EQ(
            cloudShowsParticipationProgress(row.updating, row.participating, row.status, row.encryptionBusy),
            row.shows);
    }
}

TEST(CloudPaneRules, SyncNowNeedsEveryCondition) {
    EXPECT_TRUE(cloudCanSyncNow(true, true, true, true));
    // Takes away one condition at a time while the other three hold, so a condition that was
    // forgotten or joined with "or" fails with its index in the message.
    for (int missing = 0; missing < 4; ++missing) {
        bool flags[4] = {true, true, true, true};
        flags[missing] = false;
        EXPECT_FALSE(cloudCanSyncNow(flags[0], flags[1], flags[2], flags[3])) << missing;
    }
}

// The match is exact, including case and spaces. Anything else, an absent or empty value included,
// reads as additionsOnly, so a damaged setting never turns on full or receiveOnly.
TEST(CloudPaneRules, OnlyTheThreeStoredTextsAreModes) {
    const std::pair<std::optional<QString>, ZelkoCloudSyncMode> rows[] = {
        {std::nullopt, ZelkoCloudSyncMode::additionsOnly},
        {QStringLiteral("additionsOnly"), ZelkoCloudSyncMode::additionsOnly},
        {QStringLiteral("full"), ZelkoCloudSyncMode::full},
        {QStringLiteral("receiveOnly"), ZelkoCloudSyncMode::receiveOnly},
        {QStringLiteral("Full"), ZelkoCloudSyncMode::additionsOnly},
        {QStringLiteral(" full"), ZelkoCloudSyncMode::additionsOnly},
        {QString(), ZelkoCloudSyncMode::additionsOnly},
        {QStringLiteral("everything"), ZelkoCloudSyncMode::additionsOnly},
    };
    for (const auto& [stored, mode] : rows)
        EXPECT_EQ(cloudSyncModeFromStored(stored), mode)
            << stored.value_or(QStringLiteral("<absent>")).toStdString();
}

TEST(CloudPaneRules, StatusSymbolAndTint) {
    struct Row {
        Case status;
        const char* symbol;
        CloudStatusTint tint;
    };
    const QString warning = QStringLiteral("exclamationmark.triangle.fill");
    // Checking and syncing look the same. The missing database has a symbol of its own but shares
    // the orange tint with the six states that use the warning triangle.
    for (const Row& row : {
             Row{Case::disabled, "pause.circle", CloudStatusTint::Secondary},
             Row{Case::iCloudRequired, "icloud.slash", CloudStatusTint::Orange},
             Row{Case::checking, "arrow.triangle.2.circlepath", CloudStatusTint::Accent},
             Row{Case::syncing, "arrow.triangle.2.circlepath", CloudStatusTint::Accent},
             Row{Case::ready, "checkmark.circle.fill", CloudStatusTint::Green},
             Row{Case::failed, "exclamationmark.triangle.fill", CloudStatusTint::Orange},
             Row{Case::accountRequired, "exclamationmark.triangle.fill", CloudStatusTint::Orange},
             Row{Case::temporarilyUnavailable, "exclamationmark.triangle.fill", CloudStatusTint::Orange},
             Row{Case::deviceInactive, "exclamationmark.triangle.fill", CloudStatusTint::Orange},
             Row{Case::rateLimited, "exclamationmark.triangle.fill", CloudStatusTint::Orange},
             Row{Case::encryptionKeyUnavailable, "exclamationmark.triangle.fill", CloudStatusTint::Orange},
         }) {
        // Adds the number of the status to a failure message, as the rows otherwise fail on the
        // same line and cannot be told apart.
        SCOPED_TRACE(int(row.status));
        EXPECT_EQ(cloudStatusSymbol(row.status), QString::fromUtf8(row.symbol));
        EXPECT_EQ(cloudStatusTint(row.status), row.tint);
    }
}

// A failure brings its own text and stays for 7 s; the fixed sentences of the other states stay
// for 5 s. States that are normal or shown elsewhere in the pane give no toast.
TEST(CloudPaneRules, StatusToasts) {
    struct Row {
        ZelkoCloudStatus status;
        bool participating;
        std::optional<CloudStatusToast> toast;
    };
    const auto error = [](const char* text, double duration) {
        return CloudStatusToast{QString::fromUtf8(text), SettingsToastStyle::Error, duration};
    };
    const QList<Row> rows{
        {ZelkoCloudStatus::failed(QStringLiteral("The cloud database refused the record.")), true,
         error("The cloud database refused the record.", 7)},
        // A bare code gets the Cloud sentence for it.
        {ZelkoCloudStatus::failed(QStringLiteral("rate_limited")), true,
         CloudStatusToast{settingsErrorText(QStringLiteral("rate_limited"), SettingsErrorContext::Cloud),
                          SettingsToastStyle::Error, 7}},
        {ZelkoCloudStatus::failed(QString()), true, std::nullopt},
        {Case::iCloudRequired, false,
         error("Set up the cloud database in ~/.pg_service.conf and ~/.pgpass to use Zelko Cloud.", 5)},
        {Case::temporarilyUnavailable, true,
         error("Zelko Cloud can't connect right now. We'll retry automatically.", 5)},
        {Case::rateLimited, true, error("Zelko Cloud is busy. We'll try the sync again in a moment.", 5)},
        {Case::encryptionKeyUnavailable, true,
         error("Enter your Recovery Key to continue syncing this computer.", 5)},
        {Case::encryptionKeyUnavailable, false, std::nullopt},
        {Case::disabled, true, std::nullopt},
        {Case::accountRequired, true, std::nullopt},
        {Case::checking, true, std::nullopt},
        {Case::ready, true, std::nullopt},
        {Case::syncing, true, std::nullopt},
        {Case::deviceInactive, true, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.status.statusCase()));
        EXPECT_EQ(cloudStatusToast(row.status, row.participating), row.toast);
    }
}

// The choice goes down a fixed order: the database, then the key, then the sync. A required key
// therefore wins even over a ready status that could sync.
TEST(CloudPaneRules, TheStatusRowsButton) {
    using B = CloudStatusButton;
    struct Row {
        Case status;
        bool requiresKey;
        bool participating;
        bool canSync;
        bool updating;
        CloudStatusButtonState button;
    };
    // The second value of each expected button is whether it can be pressed, and an update under
    // way turns it off. TryAgain does not need canSync: it works for temporarilyUnavailable
    // without it, but not while a check is running.
    for (const Row& row : {
             // The database first, whatever else holds.
             Row{Case::iCloudRequired, true, true, false, false, {B::CheckDatabase, true, true}},
             Row{Case::iCloudRequired, false, false, false, true, {B::CheckDatabase, false, true}},
             Row{Case::encryptionKeyUnavailable, true, true, false, false, {B::EnterKey, true, true}},
             Row{Case::ready, true, true, true, false, {B::EnterKey, true, true}},
             Row{Case::ready, false, true, true, false, {B::SyncNow, true, false}},
             Row{Case::disabled, false, false, false, false, {B::SyncNow, false, false}},
             Row{Case::temporarilyUnavailable, false, true, false, false, {B::TryAgain, true, false}},
             Row{Case::checking, false, true, false, false, {B::TryAgain, false, false}},
             Row{Case::failed, false, true, false, true, {B::TryAgain, false, false}},
         }) {
        SCOPED_TRACE(int(row.status));
        EXPECT_EQ(
            cloudStatusButton(row.status, row.requiresKey, row.participating, row.canSync, row.updating),
            row.button);
    }
}

TEST(CloudPaneRules, LastSyncShowsOnlyTheTime) {
    // Locale and time zone are passed in, so the result does not depend on the settings of the
    // machine that runs the test.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QTimeZone utc = QTimeZone::utc();
    EXPECT_EQ(cloudLastSyncText(std::nullopt, english, utc), QStringLiteral("Not yet"));
    // A day ago is still only its time.
    const Date yesterday = Date::fromQDateTime(QDateTime(QDate(2026, 3, 4), QTime(14, 5), utc));
    // The expected English text comes from Qt, so the test does not rely on the exact characters
    // its locale data puts between the time and PM.
    EXPECT_EQ(cloudLastSyncText(yesterday, english, utc),
              english.toString(QTime(14, 5), QLocale::ShortFormat));
    EXPECT_EQ(cloudLastSyncText(yesterday, QLocale(QLocale::French), utc), QStringLiteral("14:05"));
}

// Signed out, switching on sets no pending position, so the switch does not move, yet the
// coordinator is still asked: its refusal is what brings the sign-in toast. Switching off is the
// same whether signed in or not.
TEST(CloudPaneRules, TheSwitchChoice) {
    struct Row {
        bool value;
        bool signedIn;
        std::optional<bool> pending;
        bool asked;
    };
    for (const Row& row : {Row{true, false, std::nullopt, true}, Row{true, true, true, true},
                           Row{false, true, false, false}, Row{false, false, false, false}}) {
        const auto choice = cloudParticipationChoice(row.value, row.signedIn);
        EXPECT_EQ(choice.pendingParticipation, row.pending);
        EXPECT_EQ(choice.participation, row.asked);
    }
}

// --- The pane over the coordinator ---------------------------------------------------------------

class CloudPane : public ServerKeysFixture {
protected:
    // Built at the first call and kept for the rest of the test. The coordinator and the view
    // model must exist by then, so a test calls make or joinedAt first.
    ZelkoCloudSettingsView& pane() {
        if (!m_pane)
            m_pane = std::make_unique<ZelkoCloudSettingsView>(ZelkoCloudSettingsView::Dependencies{
                account.coordinator,
                *coordinator,
                toasts,
                defaults(),
                scheduler(),
                pasteboard,
                viewModel.get(),
                [this](const QUrl& url) {
                    // Both openers only record what they were given and report success, so no
                    // browser or settings program starts during a test.
                    openedLinks.append(url);
                    return true;
                },
                [this](const QString& program, const QStringList& arguments) {
                    started.append({program, arguments});
                    return true;
                },
                {QStringLiteral("GNOME")},
                [this] { ++raises; }});
        return *m_pane;
    }
    // An empty result means that no toast is showing.
    QString toastText() const { return toasts.message() ? toasts.message()->text : QString(); }

    SettingsToastCenter toasts{scheduler()};
    QList<QUrl> openedLinks;
    QList<ProgramCommand> started;
    int raises = 0;

private:
    // Declared last so that it is destroyed first: the pane holds on to the toast centre, and its
    // callbacks write to the lists and the counter above.
    std::unique_ptr<ZelkoCloudSettingsView> m_pane;
};

TEST_F(CloudPane, JoiningShowsTheChosenPositionUntilTheCoordinatorIsDone) {
    make(false);
    settle();
    ASSERT_FALSE(coordinator->isParticipating());
    // Stops the join halfway, so the time between the press and the answer can be looked at.
    // Without the hold, settle would run straight through to the end.
    provider.hold(FakeSyncProvider::Op::registerDevice);
    pane().setParticipationSwitch(true);
    // The coordinator does not take part yet. The switch shows on only because of the pending
    // position.
    EXPECT_EQ(pane().pendingParticipation(), true);
    EXPECT_TRUE(pane().displayedParticipation());
    EXPECT_TRUE(pane().isUpdatingParticipation());
    EXPECT_TRUE(pane().showsProgressCard());
    // A second move while it runs does nothing.
    pane().setParticipationSwitch(false);
    EXPECT_EQ(pane().pendingParticipation(), true);
    provider.release(FakeSyncProvider::Op::registerDevice);
    settle();
    // The pending position is dropped once the coordinator is done. The switch stays on because
    // the coordinator now says the same.
    EXPECT_EQ(pane().pendingParticipation(), std::nullopt);
    EXPECT_TRUE(coordinator->isParticipating());
    EXPECT_TRUE(pane().displayedParticipation());
}

TEST_F(CloudPane, AFailedJoinFollowsTheCoordinatorAndToastsItsText) {
    make(false);
    settle();
    provider.failNext(FakeSyncProvider::Op::registerDevice);
    pane().setParticipationSwitch(true);
    settle();
    // With the pending position gone, the switch falls back to the coordinator, which never
    // joined. Keeping it would leave the switch on for a computer that does not sync.
    EXPECT_EQ(pane().pendingParticipation(), std::nullopt);
    EXPECT_FALSE(pane().displayedParticipation());
    EXPECT_EQ(
        toastText(),
        QStringLiteral("Zelko Cloud couldn't connect this computer. Check your connection and try again."));
}

TEST_F(CloudPane, ADatabaseThisComputerCannotOpenSaysSoAndShowsTheSetUp) {
    make(false);
    settle();
    // The same failed registration as in the test before. The account status set on the next line
    // makes the difference: the failure now ends in iCloudRequired and the set-up help instead of
    // the general connection text.
    provider.failNext(FakeSyncProvider::Op::registerDevice);
    cloudAccount = CloudAccountStatus::noAccount;
    pane().setParticipationSwitch(true);
    settle();
    EXPECT_FALSE(coordinator->isParticipating());
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::iCloudRequired));
    EXPECT_TRUE(pane().showsDatabaseSetup());
    EXPECT_TRUE(toastText().contains(QStringLiteral("cloud database")));
    EXPECT_EQ(pane().statusButton().button, CloudStatusButton::CheckDatabase);
    // Once the files are right, the check joins.
    cloudAccount = CloudAccountStatus::available;
    // CheckDatabase does more than look again: it takes up the join that failed, so the user need
    // not move the switch a second time.
    pane().pressStatusButton();
    settle();
    EXPECT_TRUE(coordinator->isParticipating());
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
    EXPECT_FALSE(pane().showsDatabaseSetup());
}

TEST_F(CloudPane, SwitchingOnSignedOutLeavesTheSwitchOffWithTheSignInToast) {
    make(false);
    settle();
    // The coordinator is made first and the user taken away afterwards, so the sign-out reaches a
    // running coordinator.
    account.coordinator.setUser(std::nullopt);
    settle();
    pane().setParticipationSwitch(true);
    settle();
    EXPECT_EQ(pane().pendingParticipation(), std::nullopt);
    EXPECT_FALSE(pane().displayedParticipation());
    // Nothing was started, so no progress may flash up beside the toast.
    EXPECT_FALSE(pane().showsProgressCard());
    EXPECT_EQ(toastText(), QStringLiteral("Sign in to your Zelko Account before turning on Zelko Cloud."));
}

TEST_F(CloudPane, LeavingHidesTheCardsAtOnceAndEndsOff) {
    // Puts this computer in the server's device list, with its entry ID and its device ID. The
    // check at the end shows that the removal is sent with the entry ID.
    provider.devices = {ZelkoCloudDevice{provider.deviceEntryID, provider.deviceID,
                                         QStringLiteral("Test Laptop"), true, std::nullopt, std::nullopt,
                                         std::nullopt}};
    joinedAt(1);
    provider.hold(FakeSyncProvider::Op::removeDevice);
    pane().setParticipationSwitch(false);
    // The removal is still held here. The switch already shows off because the pending position
    // wins, although the server has not answered.
    EXPECT_FALSE(pane().displayedParticipation());
    provider.release(FakeSyncProvider::Op::removeDevice);
    settle();
    EXPECT_EQ(pane().pendingParticipation(), std::nullopt);
    EXPECT_FALSE(coordinator->isParticipating());
    EXPECT_EQ(provider.removedDeviceIDs, QStringList{provider.deviceEntryID});
}

TEST_F(CloudPane, SyncNowAndTheSyncModeCallTheCoordinator) {
    joinedAt(1);
    ASSERT_TRUE(pane().canSyncNow());
    // Joining has already fetched, so the test compares with this count and not with zero.
    const int fetches = provider.count(FakeSyncProvider::Op::fetchChanges);
    pane().pressStatusButton();
    settle();
    EXPECT_GT(provider.count(FakeSyncProvider::Op::fetchChanges), fetches);

    // Receive only empties the queue at once.
    provider.hold(FakeSyncProvider::Op::uploadItems);
    addText(QStringLiteral("queued"));
    settle();
    ASSERT_GT(coordinator->pendingCount(), 0);
    pane().selectSyncMode(QStringLiteral("receiveOnly"));
    EXPECT_EQ(pane().selectedSyncMode(), QStringLiteral("receiveOnly"));
    // Checked without a settle in between: the queue is emptied within the call itself, not by
    // later work.
    EXPECT_EQ(coordinator->pendingCount(), 0);
    // Another text than the three reads as additions only.
    defaults().setString(ZelkoCloudCoordinator::syncModeDefaultsKey, QStringLiteral("bogus"));
    EXPECT_EQ(pane().selectedSyncMode(), QStringLiteral("additionsOnly"));
    // Lets the held upload end before the fixture is taken down.
    provider.release(FakeSyncProvider::Op::uploadItems);
    settle();
}

TEST_F(CloudPane, TheModeChooserIsOffWhileThisComputerDoesNotTakePart) {
    make(false);
    settle();
    pane().selectSyncMode(QStringLiteral("full"));
    // The key is absent, not merely unchanged: the refused choice wrote nothing at all.
    EXPECT_FALSE(defaults().contains(ZelkoCloudCoordinator::syncModeDefaultsKey));
}

TEST_F(CloudPane, StatusChangesToastOnlyOnChange) {
    joinedAt(1);
    // Called only to build the pane. It has to exist before the status changes, or nothing would
    // follow the change and show the toast.
    pane();
    coordinator->applyErrorStatus(Case::rateLimited);
    EXPECT_EQ(toastText(), QStringLiteral("Zelko Cloud is busy. We'll try the sync again in a moment."));
    // Takes the first toast away, so a second one from the same status could not hide behind it.
    toasts.dismiss();
    coordinator->applyErrorStatus(Case::rateLimited);
    EXPECT_FALSE(toasts.hasMessage());
}

TEST_F(CloudPane, ALockedComputerOffersEnterKeyAndTheSheetUnlocks) {
    // The server already has encryption at epoch 2 before this computer first connects, so it
    // starts without the key and asks for it.
    provider.initializeServer(2, envelope(2));
    make();
    settle();
    ASSERT_TRUE(coordinator->requiresRecoveryKey());
    ASSERT_EQ(pane().statusButton().button, CloudStatusButton::EnterKey);
    EXPECT_EQ(pane().unlockSheet(), nullptr);
    pane().pressStatusButton();
    ZelkoCloudUnlockSheet* sheet = pane().unlockSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->subtitle(), QStringLiteral("Encryption epoch 2"));
    EXPECT_FALSE(sheet->unlockEnabled());
    // White space alone does not enable the button, though the field is not empty.
    sheet->setRecoveryKey(QStringLiteral(" \n\t "));
    EXPECT_FALSE(sheet->unlockEnabled());

    // A wrong key keeps the sheet and the text.
    sheet->setRecoveryKey(recoveryText(3));
    sheet->unlock();
    settle();
    ASSERT_EQ(pane().unlockSheet(), sheet);
    EXPECT_EQ(sheet->recoveryKey(), recoveryText(3));
    EXPECT_TRUE(toastText().contains(QStringLiteral("doesn't match")));

    // Lower case and spaces around are passed as typed; the coordinator reads them.
    const QString typed = QStringLiteral("  ") + recoveryText(2).toLower() + QStringLiteral(" ");
    sheet->setRecoveryKey(typed);
    EXPECT_TRUE(sheet->unlockEnabled());
    // A successful unlock closes the sheet, which may be deleted during settle. The QPointer then
    // turns null, where the plain pointer would dangle. If the object still lives, it must have
    // let go of the key text.
    QPointer<ZelkoCloudUnlockSheet> held(sheet);
    sheet->unlock();
    settle();
    EXPECT_FALSE(coordinator->requiresRecoveryKey());
    EXPECT_EQ(pane().unlockSheet(), nullptr);
    if (held) {
        EXPECT_EQ(held->recoveryKey(), QString());
    }
}

TEST_F(CloudPane, OnlyDoneOrASavedFileConfirmTheNewKey) {
    joinedAt(3);
    // Only makes the new key. It waits in the coordinator until the next line presents it, and
    // that is what gives the pane a sheet.
    ASSERT_TRUE(finish(coordinator->replaceRecoveryKey()));
    coordinator->presentPendingRecoveryKey();
    ZelkoCloudRecoveryKeySheet* sheet = pane().recoveryKeySheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->requiresConfirmation());
    EXPECT_FALSE(sheet->closesOnEscape());

    // The window closes: the key is not taken as kept and shows again with the next pane.
    pane().recoveryKeySheetDismissed();
    // Dismissing is not confirming. The presentation stays in the coordinator, so a new key is not
    // lost because a window was closed.
    ASSERT_TRUE(coordinator->recoveryKeyPresentation());
    EXPECT_EQ(pane().recoveryKeySheet(), sheet);

    EXPECT_FALSE(sheet->doneEnabled());
    // A call while the box is not ticked must have no effect, even if it does not come from the
    // button. Only the tick followed by done ends the presentation and the sheet.
    sheet->done();
    EXPECT_TRUE(coordinator->recoveryKeyPresentation());
    sheet->setConfirmsSaved(true);
    sheet->done();
    EXPECT_FALSE(coordinator->recoveryKeyPresentation());
    EXPECT_EQ(pane().recoveryKeySheet(), nullptr);
}

TEST_F(CloudPane, TheRemovalToastsOnlyWhenTheKeyWasRemoved) {
    joinedAt(1);
    pane().presentRecoveryKeyRemoval();
    EXPECT_TRUE(pane().showsRecoveryKeyRemoval());
    // The user backs out of the owner check. The dialog closes all the same, but the key is still
    // there and no toast may claim otherwise.
    ownerAnswer = OwnerAuthenticationResult::cancelled;
    pane().confirmRecoveryKeyRemoval();
    settle();
    EXPECT_FALSE(pane().showsRecoveryKeyRemoval());
    EXPECT_FALSE(toasts.hasMessage());
    ownerAnswer = OwnerAuthenticationResult::authenticated;
    // Goes on without presenting the dialog again. Confirming does not need it to be open.
    pane().confirmRecoveryKeyRemoval();
    settle();
    EXPECT_EQ(toastText(),
              QStringLiteral(
                  "The Recovery Key was removed. Enter it again to resume Cloud sync on this computer."));
}

TEST_F(CloudPane, TheNotificationSwitchesWriteTheSettingsAndThePaneReacts) {
    joinedAt(1);
    ZelkoCloudPhoneAppCard& card = *pane().phoneCard();
    EXPECT_TRUE(card.notificationsEnabled());
    EXPECT_TRUE(card.previewEnabled());
    // Stands for a change made in the system settings while Zelko was in the background. The pane
    // learns of it only when the application becomes active and the settings are read again.
    notificationCenter.settings.authorizationStatus = NotificationAuthorizationStatus::denied;
    pane().applicationDidBecomeActive();
    settle();
    EXPECT_TRUE(card.showsBanner());
    card.setNotificationsEnabled(false);
    settle();
    EXPECT_EQ(defaults().boolValue(ZelkoCloudCoordinator::itemNotificationsDefaultsKey), false);
    // Switching notifications off clears the delivery issue as well, and with it the banner: a
    // blocked delivery does not matter to someone who wants none.
    EXPECT_EQ(coordinator->notificationDeliveryIssue(), std::nullopt);
    EXPECT_FALSE(card.showsBanner());
    // Off limits while notifications are off, and its stored value stays.
    card.setPreviewEnabled(false);
    EXPECT_TRUE(card.previewEnabled());
    card.openNotificationSettings();
    // The pane was given GNOME as its desktop, which selects this one command.
    EXPECT_EQ(started, (QList<ProgramCommand>{
                           {QStringLiteral("gnome-control-center"), {QStringLiteral("notifications")}}}));
    card.openStorePage();
    EXPECT_EQ(openedLinks, QList<QUrl>{phoneAppStoreURL()});
}

} // namespace

// --- The Recovery Key sheet on its own ------------------------------------------------------------

namespace {

// Tests the sheet without a pane or a coordinator. Two counters stand in for what the pane would
// do: dones for closing the sheet as confirmed, raises for bringing the window forward.
class RecoveryKeySheetTest : public ::testing::Test {
protected:
    std::unique_ptr<ZelkoCloudRecoveryKeySheet> make(bool requiresConfirmation) {
        return std::make_unique<ZelkoCloudRecoveryKeySheet>(ZelkoCloudRecoveryKeySheet::Dependencies{
            ZelkoCloudRecoveryKeyPresentation::make(key, 7, requiresConfirmation), pasteboard, nullptr,
            toasts, scheduler, [this] { ++dones; }, [this] { ++raises; }});
    }
    QString toastText() const { return toasts.message() ? toasts.message()->text : QString(); }

    const QString key = QStringLiteral("ABCD-EFGH-JKMN-PQRS-TVWX-YZ01-2345-6789");
    // Comes before the toast centre, which is built with it.
    ManualScheduler scheduler;
    MemoryPasteboard pasteboard;
    SettingsToastCenter toasts{scheduler};
    int dones = 0;
    int raises = 0;
};

// A new key must be confirmed: Escape is off and done has no effect until the box is ticked. A key
// that is only shown again can be closed at once.
TEST_F(RecoveryKeySheetTest, TheTwoForms) {
    struct Row {
        bool requiresConfirmation;
        const char* title;
        bool closesOnEscape;
        bool doneAtFirst;
    };
    for (const Row& row :
         {Row{true, "Save your Recovery Key", false, false}, Row{false, "Your Recovery Key", true, true}}) {
        auto sheet = make(row.requiresConfirmation);
        EXPECT_EQ(sheet->title(), QString::fromUtf8(row.title));
        EXPECT_EQ(sheet->subtitle(), QStringLiteral("Encryption epoch 7"));
        EXPECT_EQ(sheet->closesOnEscape(), row.closesOnEscape);
        EXPECT_EQ(sheet->doneEnabled(), row.doneAtFirst);
        // Called in both forms. In the first the counter stays at 0, which proves that done checks
        // for itself and does not rely on a disabled button.
        sheet->done();
        EXPECT_EQ(dones, row.doneAtFirst ? 1 : 0);
        sheet->setConfirmsSaved(true);
        EXPECT_TRUE(sheet->doneEnabled());
        // The counter belongs to the fixture, so it is set back before the next row.
        dones = 0;
    }
}

TEST_F(RecoveryKeySheetTest, CopyMarksTheKeySecretAndClearsOnlyTheKeyAfterNinetySeconds) {
    auto sheet = make(true);
    sheet->copy();
    EXPECT_TRUE(sheet->copied());
    EXPECT_EQ(pasteboard.string(), key);
    // A hint for clipboard managers to keep the text out of their history. It goes on the
    // clipboard together with the key.
    EXPECT_EQ(pasteboard.data(PasteboardType::passwordManagerHint), QByteArrayLiteral("secret"));
    scheduler.advance(89);
    EXPECT_EQ(pasteboard.string(), key);
    scheduler.advance(1);
    EXPECT_EQ(pasteboard.string(), std::nullopt);

    // A newer copy of the user's survives; pressed twice, each press clears only the key.
    sheet->copy();
    scheduler.advance(30);
    sheet->copy();
    scheduler.advance(60);
    EXPECT_EQ(pasteboard.string(), std::nullopt);
    pasteboard.clearContents();
    pasteboard.setString(QStringLiteral("the user's own copy"));
    // Reaches 120 s, when the second clearing runs. It finds a text other than the key and leaves
    // it alone.
    scheduler.advance(30);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("the user's own copy"));
    EXPECT_TRUE(sheet->copied());
}

TEST_F(RecoveryKeySheetTest, TheClearingOutlivesTheSheet) {
    // The sheet is a temporary and is gone at the end of this line. The clearing must therefore
    // hold what it needs by itself, or the key would stay on the clipboard.
    make(false)->copy();
    scheduler.advance(90);
    EXPECT_EQ(pasteboard.string(), std::nullopt);
}

TEST_F(RecoveryKeySheetTest, TheExportedFile) {
    const QString text = recoveryKeyExportText(key, 7);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Nine parts mean eight line breaks, and the text does not end with one. The key stands alone
    // on its line, so it can be copied without picking it out of a sentence.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], QStringLiteral("Zelko Cloud Recovery Key"));
    EXPECT_EQ(lines[2], key);
    EXPECT_EQ(lines[4], QStringLiteral("Encryption epoch: 7"));
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zelko-Recovery-Key.txt"));
    // A file that was there with wider rights keeps none of them.
    {
        // The old file can be read by the group and by everyone else. Simply writing into it would
        // keep those rights for the key.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                           QFileDevice::ReadGroup);
    }
    auto sheet = make(true);
    // Only one export can run at a time. The second call is refused until finishExport ends the
    // first.
    EXPECT_TRUE(sheet->beginExport());
    EXPECT_FALSE(sheet->beginExport()); // the panel is open
    sheet->finishExport(QUrl::fromLocalFile(path));
    EXPECT_FALSE(sheet->isExporting());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), text.toUtf8());
    // Qt reports the rights of the current user as separate flags beside those of the owner. They
    // are masked out, so the comparison sees the owner, group and other rights alone.
    EXPECT_EQ(saved.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(toastText(), QStringLiteral("Recovery Key saved as a TXT file."));
    // A saved file counts as kept, ticked or not.
    EXPECT_EQ(dones, 1);
    // The window is raised by posted work, after the save itself, so it has to be run before the
    // counter can be checked.
    scheduler.runPending();
    EXPECT_GE(raises, 1);
}

TEST_F(RecoveryKeySheetTest, ACancelledOrFailedExportKeepsTheSheet) {
    auto sheet = make(true);
    sheet->beginExport();
    // An empty address means that the file panel was cancelled. That is no error and no
    // confirmation, and it ends the export, so the next beginExport can start a new one.
    sheet->finishExport(QUrl());
    EXPECT_FALSE(toasts.hasMessage());
    EXPECT_EQ(dones, 0);
    sheet->beginExport();
    // The folder does not exist, so the write fails. The key is not taken as kept, and the sheet
    // stays open for another try.
    sheet->finishExport(QUrl::fromLocalFile(QStringLiteral("/nonexistent-folder/Zelko-Recovery-Key.txt")));
    EXPECT_EQ(toastText(), QStringLiteral("The Recovery Key file could not be saved."));
    EXPECT_EQ(dones, 0);
}

// The word must match to the letter, with no trimming and no change of case, unlike the Recovery
// Key, which may be typed in lower case. With true as the second argument even the right word does
// not enable the reset.
TEST(CloudSheetRules, ResetNeedsExactlyRESET) {
    for (const char* typed : {"reset", "Reset", " RESET", "RESET ", "", "RESETS"})
        EXPECT_FALSE(encryptionResetEnabled(QString::fromUtf8(typed), false)) << typed;
    EXPECT_TRUE(encryptionResetEnabled(QStringLiteral("RESET"), false));
    EXPECT_FALSE(encryptionResetEnabled(QStringLiteral("RESET"), true));
}

TEST(CloudSheetRules, ResetStatusArea) {
    using A = EncryptionResetStatusArea;
    // The first two arguments decide before the others: both true give Verification, the first
    // alone gives Progress. An error shows only when neither holds and the last two are both true,
    // as the two None rows prove.
    EXPECT_EQ(encryptionResetStatusArea(true, true, true, true), A::Verification);
    EXPECT_EQ(encryptionResetStatusArea(true, false, false, false), A::Progress);
    EXPECT_EQ(encryptionResetStatusArea(false, false, true, true), A::Error);
    EXPECT_EQ(encryptionResetStatusArea(false, false, false, true), A::None);
    EXPECT_EQ(encryptionResetStatusArea(false, false, true, false), A::None);
}

TEST(CloudSheetRules, UnlockNeedsSomeText) {
    // The last entry is the Unicode line separator, which must count as white space like the
    // others.
    for (const char* typed : {"", " ", "\n\t ", "\u2028"})
        EXPECT_FALSE(recoveryKeyUnlockEnabled(QString::fromUtf8(typed), false));
    // One character is enough. Whether the text is a real key is decided by the unlock itself,
    // which can then say what is wrong.
    for (const char* typed : {" abcd-efgh ", "ABCDEFGH", "x"})
        EXPECT_TRUE(recoveryKeyUnlockEnabled(QString::fromUtf8(typed), false));
    EXPECT_FALSE(recoveryKeyUnlockEnabled(QStringLiteral("ABCD"), true));
}

// --- The phone card's rules ---------------------------------------------------------------------

TEST(PhoneCardRules, TheBanner) {
    const std::optional<QString> delivery = QStringLiteral("delivery");
    const std::optional<QString> push = QStringLiteral("push");
    // With notifications off neither text shows. With both present the delivery issue wins, and
    // the push text shows only when it stands alone.
    EXPECT_EQ(cloudNotificationBanner(false, delivery, push), std::nullopt);
    EXPECT_EQ(cloudNotificationBanner(true, delivery, push), delivery);
    EXPECT_EQ(cloudNotificationBanner(true, std::nullopt, push), push);
    EXPECT_EQ(cloudNotificationBanner(true, std::nullopt, std::nullopt), std::nullopt);
}

TEST(PhoneCardRules, TheNotificationSettingsOfEachDesktop) {
    struct Row {
        QStringList desktops;
        QList<ProgramCommand> commands;
    };
    const ProgramCommand gnome{QStringLiteral("gnome-control-center"), {QStringLiteral("notifications")}};
    const ProgramCommand plasma{QStringLiteral("systemsettings"), {QStringLiteral("kcm_notifications")}};
    const ProgramCommand plasma5{QStringLiteral("systemsettings5"), {QStringLiteral("kcm_notifications")}};
    // The desktop may be any entry of the list, as in ubuntu and GNOME. KDE has two commands,
    // tried in this order, because the name of the program differs between Plasma versions. An
    // unknown desktop has none.
    for (const Row& row : {
             Row{{QStringLiteral("GNOME")}, {gnome}},
             Row{{QStringLiteral("ubuntu"), QStringLiteral("GNOME")}, {gnome}},
             Row{{QStringLiteral("KDE")}, {plasma, plasma5}},
             Row{{QStringLiteral("XFCE")}, {{QStringLiteral("xfce4-notifyd-config"), {}}}},
             Row{{QStringLiteral("openbox")}, {}},
             Row{{}, {}},
         }) {
        EXPECT_EQ(notificationSettingsCommands(row.desktops), row.commands)
            << row.desktops.join(':').toStdString();
    }
    // The first that starts wins; none that starts is nothing, silently.
    QList<QString> tried;
    // Refuses the first program since the list was last cleared and accepts every later one.
    const auto refuseFirst = [&](const QString& program, const QStringList&) {
        tried.append(program);
        return tried.size() > 1;
    };
    // systemsettings is refused and systemsettings5 accepted, so the call succeeds after exactly
    // two tries.
    EXPECT_TRUE(openNotificationSettings({QStringLiteral("KDE")}, refuseFirst));
    EXPECT_EQ(tried, (QList<QString>{QStringLiteral("systemsettings"), QStringLiteral("systemsettings5")}));
    tried.clear();
    // GNOME has a single command, and as the list was just cleared it is the one refused. The
    // openbox call below fails for another reason: it has no command to try.
    EXPECT_FALSE(openNotificationSettings({QStringLiteral("GNOME")}, refuseFirst));
    EXPECT_FALSE(openNotificationSettings({QStringLiteral("openbox")}, refuseFirst));
}

TEST(PhoneCardRules, TheStoreAddress) {
    EXPECT_TRUE(phoneAppStoreURL().isValid());
    EXPECT_EQ(QUrlQuery(phoneAppStoreURL()).queryItemValue(QStringLiteral("platform")),
              QStringLiteral("iphone"));
}

// The code reads back as the store address with a QR reader.
TEST(PhoneCardRules, TheQRCodeDecodesToTheStoreAddress) {
    // The reader is a separate program that may not be installed, so its absence is handled before
    // anything else is built.
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (reader.isEmpty())
        ZELKO_SKIP_WITHOUT_DESKTOP("needs zbarimg (zbar-tools)");
    const auto& code = phoneAppQRCode();
    ASSERT_TRUE(code.has_value());
    // The smallest QR code is 21 modules wide, so anything less could not be a real code.
    EXPECT_GT(code->width, 20);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("code.png"));
    ASSERT_TRUE(qrCodeImage(*code, 4, 4).save(path));
    QProcess zbar;
    zbar.start(reader, {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
    ASSERT_TRUE(zbar.waitForFinished(20000));
    // The reader ends its output with a line break, which trimmed takes off before the comparison.
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), phoneAppStoreURL().toString());
    // Empty input gives no code at all, not an empty one, so callers have to check the result
    // before drawing it.
    EXPECT_EQ(qrCodeModules(QByteArray()), std::nullopt);
}

} // namespace
