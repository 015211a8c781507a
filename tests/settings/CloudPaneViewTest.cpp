// The Cloud section as drawn: each state of the pane and each sheet, in both appearances and in
// English and Russian, with the controls wired to the pane over the real coordinator on its fakes.
#include "cloudsync/CoordinatorTestSupport.h"
#include "common/QmlViewHarness.h"
#include "common/WaitUntil.h"

#include "foundation/AppLocaleState.h"
#include "settings/SettingsToastCenter.h"
#include "settings/ZelkoCloudRecoveryKeySheet.h"
#include "settings/ZelkoCloudResetEncryptionSheet.h"
#include "settings/ZelkoCloudSettingsView.h"
#include "settings/ZelkoCloudUnlockSheet.h"
#include "ui/ZelkoSymbolItem.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::test;
using Case = ZelkoCloudStatus::Case;

namespace {

// The pane's width in the settings window.
const QSize paneSize(582, 1100);

// Puts the pane over the coordinator that the base fixture builds. A test first brings server and
// coordinator into a state, then loads a harness, which creates the pane on first use. The pane
// outlives single harnesses, so a loop over the looks draws the same pane again each time, and
// whatever one round changes is still there in the next.
class CloudPaneView : public ServerKeysFixture {
protected:
    ~CloudPaneView() override {
        // The pane goes before the locale changes back, and before the toasts and the coordinator
        // that it was given.
        m_pane.reset();
        // The override sits in a shared object and would otherwise carry over into later tests of
        // the same program.
        AppLocaleState::shared().setLocaleOverride(std::nullopt);
    }

    // Created at the first call, since the coordinator is dereferenced here and has to exist by
    // then. Later calls return the same pane, so a coordinator made after the first call would not
    // be the one the pane was given.
    ZelkoCloudSettingsView& pane() {
        if (!m_pane)
            m_pane = std::make_unique<ZelkoCloudSettingsView>(
                ZelkoCloudSettingsView::Dependencies{account.coordinator,
                                                     *coordinator,
                                                     toasts,
                                                     defaults(),
                                                     scheduler(),
                                                     pasteboard,
                                                     viewModel.get(),
                                                     [this](const QUrl& url) {
                                                         // Links are noted and reported as opened, so a test
                                                         // can check the address without starting a browser.
                                                         openedLinks.append(url);
                                                         return true;
                                                     },
                                                     [](const QString&, const QStringList&) { return true; },
                                                     {QStringLiteral("GNOME")},
                                                     {}});
        return *m_pane;
    }

    // Set before a view is loaded, so the texts are in the wanted language from the first frame.
    static void useLocale(const QString& identifier) {
        AppLocaleState::shared().setLocaleOverride(AppLocale::fromIdentifier(identifier));
    }

    // Each call gives the one shared pane to a new view. The default size is tall enough to hold
    // the cards below each other; tests of the sheets pass a smaller one.
    QQuickItem* load(QmlViewHarness& harness, QSize size = paneSize) {
        QQuickItem* root =
            harness.load(QStringLiteral("ZelkoCloudSettingsView"),
                         {{QStringLiteral("pane"), QVariant::fromValue<QObject*>(&pane())}}, size);
        show(harness);
        return root;
    }

    // Lets the coordinator's work and the view's short animations end, then draws.
    void show(QmlViewHarness& harness) {
        // Work that ends can start an animation, and a finished animation can change the layout,
        // so the steps are repeated. The event loop has to run between the draws because nothing
        // moves these animations by hand.
        for (int round = 0; round < 4; ++round) {
            settle();
            harness.render();
            test::runEventLoopFor(60);
        }
        // The last wait and draw take in whatever the final turn of the event loop brought.
        settle();
        harness.render();
    }

    // Items by name anywhere in the window, the sheets over the pane included.
    static QQuickItem* find(QmlViewHarness& harness, const char* name) {
        // Starts at the window's content item, because a search from the loaded view would miss
        // the sheets. Without a window the result is null.
        return harness.window()
                   ? QmlViewHarness::findItemUnder(harness.window()->contentItem(), QString::fromLatin1(name))
                   : nullptr;
    }
    // For items that a test needs: a missing one is recorded as a failure, but the test goes on.
    // Use find() where the absence itself is the expected result.
    static QQuickItem* item(QmlViewHarness& harness, const char* name) {
        QQuickItem* found = find(harness, name);
        if (!found)
            ADD_FAILURE() << "no item named " << name;
        // A stand-in, so that a missing item fails the test instead of crashing it.
        static QQuickItem* const nothing = new QQuickItem;
        return found ? found : nothing;
    }
    // False for a missing item as well as for a hidden one, and without recording a failure.
    static bool shows(QmlViewHarness& harness, const char* name) {
        QQuickItem* found = find(harness, name);
        return found && found->isVisible();
    }
    static QString text(QmlViewHarness& harness, const char* name) {
        return item(harness, name)->property("text").toString();
    }
    // What a screen reader hears of a text: its name, then its description; empty when it is
    // not offered as text at all.
    static QString spoken(QmlViewHarness& harness, const char* name) {
        // The role is checked first, so an item that has a name but is offered as something other
        // than static text gives an empty result.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item(harness, name));
        if (!accessible || accessible->role() != QAccessible::StaticText)
            return {};
        const QString description = accessible->text(QAccessible::Description);
        // With a description the two are joined, as in "Ready / " and the detail; without one the
        // name stands alone, with no separator.
        return accessible->text(QAccessible::Name) +
               (description.isEmpty() ? QString() : QStringLiteral(" / ") + description);
    }
    // The name is built from state, look and language, so "ready", dark and ru_RU give
    // cloud-ready-dark-ru, and the pictures of one loop do not overwrite each other.
    void screenshot(QmlViewHarness& harness, const QString& name, bool dark, const QString& locale) {
        harness.saveScreenshot(
            QStringLiteral("cloud-%1-%2-%3")
                .arg(name, dark ? QStringLiteral("dark") : QStringLiteral("light"), locale.left(2)));
    }

    // The three states a new user meets, as the coordinator leaves them.
    void signedOut() {
        // The coordinator is made first and only then loses its user, so it learns of the sign-out
        // as a change.
        make(false);
        account.coordinator.setUser(std::nullopt);
        settle();
    }
    void withoutDatabase() {
        make(false);
        settle();
        // Set after the coordinator has come to rest, so the failure meets what the test does next
        // and not the start.
        provider.failAlways(FakeSyncProvider::Op::registerDevice);
        cloudAccount = CloudAccountStatus::noAccount;
    }
    void readyWithTwoComputers() {
        // The first entry uses the provider's own ids and so stands for this computer; the second
        // has ids of its own.
        provider.devices = {
            ZelkoCloudDevice{provider.deviceEntryID, provider.deviceID, QStringLiteral("Work Laptop"), true,
                             std::nullopt, std::nullopt, std::nullopt},
            ZelkoCloudDevice{QStringLiteral("entry-2"), QStringLiteral("other-device"),
                             QStringLiteral("Home Desktop"), true, std::nullopt, std::nullopt, std::nullopt}};
        // The count is kept apart from the list of devices, so both have to say two.
        provider.snapshot.deviceCount = 2;
        // Joining comes last, so that it already finds both devices on the server.
        joinedAt(1);
    }

    SettingsToastCenter toasts{scheduler()};
    QList<QUrl> openedLinks;

private:
    // Private, so that tests go through pane() and cannot meet a null pointer.
    std::unique_ptr<ZelkoCloudSettingsView> m_pane;
};

// Whether the look is dark, and the locale. The four pairs cover both appearances in both
// languages.
const QList<std::pair<bool, QString>> looks{{false, QStringLiteral("en_US")},
                                            {true, QStringLiteral("en_US")},
                                            {false, QStringLiteral("ru_RU")},
                                            {true, QStringLiteral("ru_RU")}};

TEST_F(CloudPaneView, SignedOutShowsOnlyTheSwitch) {
    signedOut();
    for (const auto& [dark, locale] : looks) {
        useLocale(locale);
        QmlViewHarness harness(dark);
        load(harness);
        EXPECT_TRUE(shows(harness, "participationCard"));
        // The name is printed on a failure, because the loop would not show which card was
        // visible.
        for (const char* hidden : {"statusPanel", "progressCard", "databaseSetupCard", "syncBehaviorCard",
                                   "fileLimitsLoader", "phoneAppCard"})
            EXPECT_FALSE(shows(harness, hidden)) << hidden;
        // Read through item(), so a missing switch fails here and does not pass for one that is
        // off.
        EXPECT_FALSE(item(harness, "participationSwitch")->property("checked").toBool());
        screenshot(harness, QStringLiteral("signed-out"), dark, locale);
    }
    // Switching on signed out leaves it off and says why.
    useLocale(QStringLiteral("en_US"));
    QmlViewHarness harness;
    load(harness);
    harness.click(item(harness, "participationSwitch"));
    show(harness);
    EXPECT_FALSE(item(harness, "participationSwitch")->property("checked").toBool());
    EXPECT_EQ(toasts.text(), QStringLiteral("Sign in to your Zelko Account before turning on Zelko Cloud."));
}

TEST_F(CloudPaneView, JoiningShowsProgressThenReadyWithTheStatistics) {
    provider.devices = {ZelkoCloudDevice{provider.deviceEntryID, provider.deviceID,
                                         QStringLiteral("Work Laptop"), true, std::nullopt, std::nullopt,
                                         std::nullopt}};
    // The server's envelope and the key held here have the same number, so joining can go straight
    // through to Ready with no recovery key asked for.
    provider.initializeServer(1, envelope(1));
    holdKey(1);
    make(false);
    settle();
    QmlViewHarness harness;
    load(harness);
    // Stops the join at registering the device, so the state in between can be looked at for as
    // long as needed.
    provider.hold(FakeSyncProvider::Op::registerDevice);
    harness.click(item(harness, "participationSwitch"));
    show(harness);
    // The switch already shows on while the join runs, but it is disabled until the outcome is
    // known.
    EXPECT_TRUE(item(harness, "participationSwitch")->property("checked").toBool());
    EXPECT_FALSE(item(harness, "participationSwitch")->isEnabled());
    EXPECT_TRUE(shows(harness, "progressCard"));
    EXPECT_TRUE(shows(harness, "statusPanel"));
    EXPECT_FALSE(shows(harness, "statisticsRow"));
    EXPECT_EQ(text(harness, "statusTitle"), QStringLiteral("Checking Zelko Cloud"));
    EXPECT_EQ(spoken(harness, "statusTexts"),
              QStringLiteral("Checking Zelko Cloud / ") + pane().statusDetail());
    harness.saveScreenshot(QStringLiteral("cloud-joining-light-en"));

    provider.release(FakeSyncProvider::Op::registerDevice);
    show(harness);
    // The checks below describe a joined computer, so there is no point in going on without one.
    ASSERT_TRUE(coordinator->isParticipating());
    EXPECT_TRUE(item(harness, "participationSwitch")->isEnabled());
    EXPECT_FALSE(shows(harness, "progressCard"));
    EXPECT_EQ(text(harness, "statusTitle"), QStringLiteral("Ready"));
    EXPECT_TRUE(spoken(harness, "statusTexts").startsWith(QStringLiteral("Ready")))
        << spoken(harness, "statusTexts").toStdString();
    EXPECT_TRUE(shows(harness, "statisticsRow"));
    EXPECT_EQ(text(harness, "statValue_devices"), QStringLiteral("1"));
    EXPECT_EQ(text(harness, "statValue_pending"), QStringLiteral("0"));
    EXPECT_NE(text(harness, "statValue_lastSync"), QStringLiteral("Not yet"));
    EXPECT_EQ(item(harness, "statusButton")->property("text").toString(), QStringLiteral("Sync Now"));

    // Sync Now fetches.
    const int fetches = provider.count(FakeSyncProvider::Op::fetchChanges);
    harness.click(item(harness, "statusButton"));
    settle();
    EXPECT_GT(provider.count(FakeSyncProvider::Op::fetchChanges), fetches);
}

TEST_F(CloudPaneView, EachStateInBothAppearancesAndLanguages) {
    // Done once for all four looks; each round has to leave the coordinator ready for the next.
    readyWithTwoComputers();
    for (const auto& [dark, locale] : looks) {
        useLocale(locale);
        QmlViewHarness harness(dark);
        load(harness);
        // The pane's own refresh on appearing has ended: ready again, not "Checking".
        EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
        EXPECT_EQ(text(harness, "statusTitle"), coordinator->status().title());
        EXPECT_FALSE(shows(harness, "progressCard"));
        EXPECT_EQ(text(harness, "statValue_devices"), QStringLiteral("2"));
        for (const char* card : {"syncBehaviorCard", "fileLimitsCard", "phoneAppCard"})
            EXPECT_TRUE(shows(harness, card)) << card;
        screenshot(harness, QStringLiteral("ready"), dark, locale);

        // The database went away: the status says so in orange; Sync Now stays to try at once.
        coordinator->applyErrorStatus(Case::temporarilyUnavailable);
        show(harness);
        EXPECT_EQ(text(harness, "statusTitle"), ZelkoCloudStatus(Case::temporarilyUnavailable).title());
        EXPECT_EQ(spoken(harness, "statusTexts"),
                  ZelkoCloudStatus(Case::temporarilyUnavailable).title() + QStringLiteral(" / ") +
                      ZelkoCloudStatus(Case::temporarilyUnavailable).detail());
        // Compared as colour names without alpha, which means the red, green and blue parts must
        // match.
        EXPECT_EQ(item(harness, "statusSymbol")->property("color").value<QColor>().name(),
                  harness.tokens().orange().name());
        EXPECT_EQ(item(harness, "statusButton")->property("text").toString(),
                  cloudStatusButtonTitle(CloudStatusButton::SyncNow));
        screenshot(harness, QStringLiteral("error"), dark, locale);
        // The coordinator and the toasts outlast the harness, so both are put back before the next
        // look is drawn.
        coordinator->applyErrorStatus(Case::ready);
        toasts.dismiss();
    }
}

TEST_F(CloudPaneView, ADatabaseThisComputerCannotOpenShowsTheSetUpAndChecksAgain) {
    withoutDatabase();
    for (const auto& [dark, locale] : looks) {
        useLocale(locale);
        QmlViewHarness harness(dark);
        load(harness);
        // Showing the pane checks again; a join finds the database missing.
        harness.click(item(harness, "participationSwitch"));
        show(harness);
        ASSERT_TRUE(pane().showsDatabaseSetup());
        EXPECT_TRUE(shows(harness, "databaseSetupCard"));
        EXPECT_FALSE(item(harness, "participationSwitch")->property("checked").toBool());
        EXPECT_TRUE(shows(harness, "setupCheckAgainButton"));
        EXPECT_EQ(text(harness, "setupExplanation"), pane().databaseProblemText());
        EXPECT_EQ(spoken(harness, "setupExplanation"), pane().databaseProblemText());
        // The wording is checked in English only; for Russian the comparison with the pane's own
        // text has to do.
        if (locale.startsWith(QStringLiteral("en"))) {
            EXPECT_TRUE(pane().databaseProblemText().contains(QStringLiteral("no \"zelko-cloud\" service")));
        }
        QQuickItem* service = item(harness, "serviceFileExample");
        // Looked up inside the example's own box, so a text of the same name elsewhere in the pane
        // cannot be taken for it.
        EXPECT_TRUE(service->findChild<QQuickItem*>(QStringLiteral("codeText"))
                        ->property("text")
                        .toString()
                        .startsWith(QStringLiteral("[zelko-cloud]\nhost=")));
        screenshot(harness, QStringLiteral("no-database"), dark, locale);
        // The failed attempt may have left a toast, which should not show up in the next picture.
        toasts.dismiss();
    }
    // The files are right now: Check Again joins.
    QmlViewHarness harness;
    load(harness);
    harness.click(item(harness, "participationSwitch"));
    show(harness);
    // Both causes have to be lifted: the account status that reports no account, and the
    // registration that was told to fail.
    cloudAccount = CloudAccountStatus::available;
    provider.stopFailing(FakeSyncProvider::Op::registerDevice);
    harness.click(item(harness, "setupCheckAgainButton"));
    show(harness);
    EXPECT_TRUE(coordinator->isParticipating());
    EXPECT_FALSE(shows(harness, "databaseSetupCard"));
}

TEST_F(CloudPaneView, TheModeTitlesAreWholeAndAnOptionPressedStoresItsMode) {
    joinedAt(1);
    for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU")}) {
        useLocale(locale);
        // Titles can be cut off at one width and fit at another, so each language is tried from
        // narrow to wide.
        for (const int width : {520, 582, 600, 760, 900}) {
            // Adds language and width to failures inside this block, as in "ru_RU at 520".
            SCOPED_TRACE((locale + QStringLiteral(" at %1").arg(width)).toStdString());
            QmlViewHarness harness;
            load(harness, QSize(width, 1100));
            QQuickItem* chooser = item(harness, "modeChooser");
            for (const QString& mode :
                 {QStringLiteral("additionsOnly"), QStringLiteral("full"), QStringLiteral("receiveOnly")}) {
                QQuickItem* option =
                    QmlViewHarness::findItemUnder(harness.rootItem(), QStringLiteral("syncMode_") + mode);
                ASSERT_NE(option, nullptr);
                auto* title = option->findChild<QQuickItem*>(QStringLiteral("syncModeTitle"));
                auto* subtitle = option->findChild<QQuickItem*>(QStringLiteral("syncModeSubtitle"));
                // A text that had to be shortened reports itself as truncated, which finds cut
                // titles without comparing pictures.
                EXPECT_FALSE(title->property("truncated").toBool()) << mode.toStdString();
                EXPECT_FALSE(subtitle->property("truncated").toBool()) << mode.toStdString();
                // The option's right edge has to lie within the chooser; half a unit is allowed
                // for fractional sizes in the layout.
                EXPECT_LE(option->x() + option->width(), chooser->width() + 0.5);
            }
            if (width == 600 || width == 760)
                harness.saveScreenshot(QStringLiteral("cloud-modes-%1-%2").arg(width).arg(locale.left(2)));
        }
    }
    QmlViewHarness harness;
    load(harness);
    harness.click(item(harness, "syncMode_full"));
    // The stored value is the mode's name, the same one that ends the item's name.
    EXPECT_EQ(defaults().stringValue(ZelkoCloudCoordinator::syncModeDefaultsKey), QStringLiteral("full"));
    show(harness);
    EXPECT_EQ(item(harness, "syncMode_full")->property("selected").toBool(), true);
}

TEST_F(CloudPaneView, TheFileLimitsStoreWhatIsTypedAndWarnOfAnEmptyRange) {
    joinedAt(1);
    QmlViewHarness harness;
    load(harness);
    QQuickItem* min = item(harness, "minField_upload");
    QQuickItem* max = item(harness, "maxField_upload");
    // Checked first, so the warning seen later is known to come from the numbers typed here.
    EXPECT_FALSE(shows(harness, "rangeWarning_upload"));
    harness.click(min);
    harness.type(QStringLiteral("20"));
    harness.click(max);
    harness.type(QStringLiteral("10"));
    show(harness);
    // A lower limit of 20 above an upper one of 10 lets no size through. Both are stored as typed,
    // neither swapped nor corrected, and only the warning tells the user.
    EXPECT_EQ(pane().fileLimits()->limits().uploadMinMegabytes, 20);
    EXPECT_EQ(pane().fileLimits()->limits().uploadMaxMegabytes, 10);
    EXPECT_TRUE(shows(harness, "rangeWarning_upload"));
    // The warning belongs to one range, so the untouched one stays without it.
    EXPECT_FALSE(shows(harness, "rangeWarning_autoDownload"));
    harness.saveScreenshot(QStringLiteral("cloud-file-limits-warning"));
}

TEST_F(CloudPaneView, ThePhoneCardShowsTheCodeAndTheBanner) {
    joinedAt(1);
    QmlViewHarness harness(true);
    load(harness);
    EXPECT_TRUE(item(harness, "qrCode")->property("hasCode").toBool());
    EXPECT_FALSE(shows(harness, "notificationBanner"));
    // The permission changes outside the pane, so the pane is then told that the application
    // became active, as after a visit to the settings.
    notificationCenter.settings.authorizationStatus = NotificationAuthorizationStatus::denied;
    pane().applicationDidBecomeActive();
    show(harness);
    EXPECT_TRUE(shows(harness, "notificationBanner"));
    harness.click(item(harness, "viewAppButton"));
    EXPECT_EQ(openedLinks, QList<QUrl>{phoneAppStoreURL()});
    harness.click(item(harness, "notifyRowSwitch"));
    show(harness);
    // Without notifications the missing permission no longer matters: the banner goes although it
    // is still denied, and the switch for the preview is disabled.
    EXPECT_FALSE(coordinator->iOSItemNotificationsEnabled());
    EXPECT_FALSE(shows(harness, "notificationBanner"));
    EXPECT_FALSE(item(harness, "previewRowSwitch")->isEnabled());
    harness.saveScreenshot(QStringLiteral("cloud-phone-card-dark"));
}

// Every symbol the section draws has an icon.
TEST_F(CloudPaneView, EverySymbolIsKnown) {
    // The list is kept by hand, so a symbol newly used in the section has to be added here to be
    // covered. A failure prints the name that has no icon.
    for (const char* symbol : {"icloud",
                               "icloud.fill",
                               "icloud.slash",
                               "pause.circle",
                               "arrow.triangle.2.circlepath",
                               "checkmark.circle.fill",
                               "exclamationmark.triangle.fill",
                               "plus.circle",
                               "arrow.down.circle",
                               "circle",
                               "doc.badge.arrow.up",
                               "iphone.gen3",
                               "iphone",
                               "arrow.up.right",
                               "gearshape",
                               "key.fill",
                               "doc.on.doc",
                               "checkmark",
                               "arrow.down.doc",
                               "lock.open.fill",
                               "arrow.triangle.2.circlepath.circle.fill",
                               "checkmark.circle",
                               "person.badge.key.fill"})
        EXPECT_TRUE(ZelkoSymbolItem::isKnownSymbol(QString::fromLatin1(symbol))) << symbol;
}

// --- The sheets ----------------------------------------------------------------------------------

TEST_F(CloudPaneView, TheUnlockSheetReadsInDarkAndShowsItsMessageBelowTheTitle) {
    // The server has an envelope but no key is held on this computer, so the status button offers
    // to enter one.
    provider.initializeServer(2, envelope(2));
    make();
    settle();
    for (const auto& [dark, locale] : looks) {
        useLocale(locale);
        QmlViewHarness harness(dark);
        load(harness, QSize(582, 550));
        // If the button offered something else, the click below would start another action, so the
        // test stops here.
        ASSERT_EQ(item(harness, "statusButton")->property("text").toString(),
                  cloudStatusButtonTitle(CloudStatusButton::EnterKey));
        harness.click(item(harness, "statusButton"));
        show(harness);
        QQuickItem* sheet = find(harness, "sheetTitle");
        ASSERT_NE(sheet, nullptr);
        QQuickItem* label = item(harness, "checkBoxLabel");
        // Compared with alpha included, so a label in the right colour but partly transparent
        // would fail too.
        EXPECT_EQ(label->property("color").value<QColor>().name(QColor::HexArgb),
                  harness.tokens().primary().name(QColor::HexArgb));
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(item(harness, "recoveryKeyField")->property("echoMode").toInt(), 2); // password

        // A wrong key: the message shows in the sheet, under the title, and the key stays.
        harness.click(item(harness, "recoveryKeyField"));
        // The server was set up with number 2, so the key made from 3 has the right form but does
        // not open it.
        harness.type(recoveryText(3));
        EXPECT_EQ(pane().unlockSheet()->recoveryKey(), recoveryText(3));
        harness.click(item(harness, "unlockButton"));
        show(harness);
        // The sheet has to be open still, and the next line goes through this pointer.
        ASSERT_NE(pane().unlockSheet(), nullptr);
        EXPECT_EQ(pane().unlockSheet()->recoveryKey(), recoveryText(3));
        QQuickItem* toast = item(harness, "sheetToast");
        ASSERT_TRUE(toast->isVisible());
        const QRectF titleRect = harness.sceneRect(item(harness, "sheetTitle"));
        const QRectF toastRect = harness.sceneRect(toast);
        const QRectF fieldRect = harness.sceneRect(item(harness, "recoveryKeyField"));
        // The toast starts at or below the title's lower edge and must not cover the field. Both
        // are measured in scene coordinates, since the items have different parents.
        EXPECT_GE(toastRect.top(), titleRect.bottom());
        EXPECT_FALSE(toastRect.intersects(fieldRect));
        harness.click(item(harness, "showKeyCheckBox"));
        show(harness);
        // 0 is the normal echo mode, in which the typed key can be read.
        EXPECT_EQ(item(harness, "recoveryKeyField")->property("echoMode").toInt(), 0);
        screenshot(harness, QStringLiteral("unlock-sheet"), dark, locale);

        harness.click(item(harness, "cancelUnlockButton"));
        show(harness);
        // Cancelling drops the sheet's model along with its view, so the next look opens a new
        // sheet instead of the one with the wrong key.
        EXPECT_EQ(pane().unlockSheet(), nullptr);
        EXPECT_EQ(find(harness, "recoveryKeyField"), nullptr);
        toasts.dismiss();
    }
}

// A sheet takes the keyboard as it opens, with no click first: typing reaches its field, Tab
// stays in the sheet and Escape closes it.
TEST_F(CloudPaneView, TheUnlockAndResetSheetsTakeTheKeyboardAsTheyOpen) {
    provider.initializeServer(2, envelope(2));
    make();
    settle();
    QmlViewHarness harness;
    load(harness, QSize(582, 550));
    // The pane is the loaded view; a sheet lives in the window's overlay, outside it.
    const auto keyboardIsInASheet = [&] {
        QQuickItem* focused = harness.window()->activeFocusItem();
        return focused && !harness.rootItem()->isAncestorOf(focused);
    };

    harness.click(item(harness, "statusButton"));
    ASSERT_NE(pane().unlockSheet(), nullptr);
    // Typed right after the click, with no show() or click on the field in between, since the
    // focus must already be there.
    harness.type(recoveryText(3));
    EXPECT_EQ(pane().unlockSheet()->recoveryKey(), recoveryText(3));
    // Tab must move the focus within the sheet and not on to the pane behind it.
    harness.key(Qt::Key_Tab);
    EXPECT_TRUE(keyboardIsInASheet());
    harness.key(Qt::Key_Escape);
    show(harness);
    EXPECT_EQ(pane().unlockSheet(), nullptr);

    // Opened from the pane with no click at all, so the focus cannot come from the mouse.
    pane().presentEncryptionReset();
    ASSERT_NE(pane().resetSheet(), nullptr);
    harness.type(QStringLiteral("RESET"));
    // An enabled button shows that the typed word reached the confirmation field.
    EXPECT_TRUE(item(harness, "resetButton")->isEnabled());
    harness.key(Qt::Key_Tab);
    EXPECT_TRUE(keyboardIsInASheet());
    harness.key(Qt::Key_Escape);
    show(harness);
    EXPECT_EQ(pane().resetSheet(), nullptr);
}

TEST_F(CloudPaneView, TheRecoveryKeySheetClosesOnlyThroughDone) {
    joinedAt(3);
    // The new key has to be finished before it can be presented; the next call then makes the
    // coordinator offer it.
    ASSERT_TRUE(finish(coordinator->replaceRecoveryKey()));
    coordinator->presentPendingRecoveryKey();
    // The presentation belongs to the coordinator and survives each harness, so every round opens
    // with the sheet showing, without asking for it again.
    for (const auto& [dark, locale] : looks) {
        useLocale(locale);
        QmlViewHarness harness(dark);
        load(harness, QSize(582, 550));
        ASSERT_NE(find(harness, "recoveryKeyText"), nullptr);
        EXPECT_EQ(text(harness, "recoveryKeyText"), coordinator->recoveryKeyPresentation()->recoveryKey);
        // Done stays disabled until the user confirms having saved the key, which happens only
        // after this loop.
        EXPECT_FALSE(item(harness, "doneButton")->isEnabled());
        EXPECT_EQ(item(harness, "checkBoxLabel")->property("color").value<QColor>().name(QColor::HexArgb),
                  harness.tokens().primary().name(QColor::HexArgb));
        // Escape neither closes the sheet nor confirms the key.
        harness.key(Qt::Key_Escape);
        show(harness);
        EXPECT_NE(find(harness, "recoveryKeyText"), nullptr);
        EXPECT_TRUE(coordinator->recoveryKeyPresentation());
        harness.click(item(harness, "copyKeyButton"));
        show(harness);
        // The copy must be the whole key as the coordinator holds it, whatever the view does to
        // display it.
        EXPECT_EQ(pasteboard.string(), coordinator->recoveryKeyPresentation()->recoveryKey);
        screenshot(harness, QStringLiteral("recovery-key-sheet"), dark, locale);
    }
    // Confirming ends the presentation for good, so this part comes after the loop and uses a view
    // of its own.
    QmlViewHarness harness;
    load(harness, QSize(582, 550));
    harness.click(item(harness, "confirmSavedCheckBox"));
    show(harness);
    ASSERT_TRUE(item(harness, "doneButton")->isEnabled());
    harness.click(item(harness, "doneButton"));
    show(harness);
    // Done clears the key from the coordinator as well as closing the sheet, so it cannot be shown
    // again from there.
    EXPECT_FALSE(coordinator->recoveryKeyPresentation());
    EXPECT_EQ(find(harness, "recoveryKeyText"), nullptr);
}

TEST_F(CloudPaneView, TheResetSheetNeedsRESETAndTheRemovalAsks) {
    joinedAt(1);
    for (const auto& [dark, locale] : looks) {
        useLocale(locale);
        QmlViewHarness harness(dark);
        load(harness, QSize(582, 550));
        // The sheet starts empty in each round, as the one before was closed with Escape; the
        // disabled button below depends on that.
        pane().presentEncryptionReset();
        show(harness);
        QQuickItem* reset = item(harness, "resetButton");
        EXPECT_FALSE(reset->isEnabled());
        harness.click(item(harness, "resetConfirmationField"));
        harness.type(QStringLiteral("RESET"));
        show(harness);
        EXPECT_TRUE(reset->isEnabled());
        screenshot(harness, QStringLiteral("reset-sheet"), dark, locale);
        // Unlike the sheet with the recovery key, this one may be left with Escape, even after the
        // word was typed.
        harness.key(Qt::Key_Escape);
        show(harness);
        EXPECT_EQ(pane().resetSheet(), nullptr);

        // The reset sheet is gone by now, so only the removal's question lies over the pane.
        pane().presentRecoveryKeyRemoval();
        show(harness);
        ASSERT_NE(find(harness, "confirmRemovalButton"), nullptr);
        screenshot(harness, QStringLiteral("removal-sheet"), dark, locale);
        // Cancelling leaves the recovery key in place, so the next round can ask the same question
        // again.
        harness.click(item(harness, "cancelRemovalButton"));
        show(harness);
        EXPECT_FALSE(pane().showsRecoveryKeyRemoval());
    }
}

} // namespace
