/*
 * Drives the account settings pane over a coordinator, a fake account server, a fake web sign-in
 * and a scheduler whose time the tests move by hand. A call on the pane posts work to the
 * scheduler, runPending starts it, and settle waits for the requests that follow, so checks on
 * server routes come after both. The pane and the toast centre share one scheduler, so a single
 * advance moves cooldowns, the steps of the devices section and the life of a toast. Results are
 * read from the pane's getters, from the routes the server saw and from a log of toasts.
 */
#include "AccountPaneTestSupport.h"

#include "common/SignalCounter.h"
#include "settings/SettingsToastCenter.h"
#include "settings/ZelkoAccountSettingsView.h"

#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::test;

namespace {

// Every toast the centre shows, in order.
struct ToastLog {
    explicit ToastLog(SettingsToastCenter& center) {
        // The signal also reports a toast going away. Those changes leave no message and are
        // skipped, so the size of the list is the number of toasts shown, not the number of
        // changes.
        QObject::connect(&center, &SettingsToastCenter::messageChanged, [this, &center] {
            if (center.message())
                shown.append(*center.message());
        });
    }
    QList<SettingsToastMessage> shown;
};

class ZelkoAccountSettingsViewTest : public AccountPaneFixture {
protected:
    // The last argument is this computer's device ID. ReopenedDevicesSectionStartsAFreshList gives
    // one server device the same ID and expects the list to mark it as this Mac.
    std::unique_ptr<ZelkoAccountSettingsView> makePane() {
        return std::make_unique<ZelkoAccountSettingsView>(*coordinator, toastCenter, scheduler,
                                                          QStringLiteral("this-mac"));
    }

    // Starts what the pane posted and waits for the coordinator's requests to end.
    void runPosted() {
        // The order matters: before runPending the posted work has not started, so settle would
        // find nothing to wait for. A failed ASSERT leaves only this helper, and the test that
        // called it goes on.
        scheduler.runPending();
        ASSERT_TRUE(settle());
    }

    // A pane that appeared once and finished its refresh.
    std::unique_ptr<ZelkoAccountSettingsView> appearedPane() {
        auto pane = makePane();
        pane->handleAppear();
        runPosted();
        return pane;
    }

    // Keeps the order in which the server saw the two refresh routes and drops all others, so
    // sign-in or logout traffic cannot disturb a comparison.
    QStringList loads() const {
        QStringList routes;
        for (const QString& route : server.routes()) {
            if (route == meRoute || route == devicesRoute)
                routes.append(route);
        }
        return routes;
    }

    // Must stay above the log, because members are built in order and the log connects to the
    // centre in its constructor.
    SettingsToastCenter toastCenter{scheduler};
    ToastLog toasts{toastCenter};
};

} // namespace

// The cooldown belongs to the coordinator, not to the pane: it still holds after the first pane is
// destroyed and a second one is opened.
TEST_F(ZelkoAccountSettingsViewTest, OpeningRefreshesOnceAndThe30SecondCooldownHoldsEveryStart) {
    seedSignedIn();
    auto pane = appearedPane();
    EXPECT_EQ(loads(), (QStringList{meRoute, devicesRoute}));
    EXPECT_TRUE(coordinator->isAccountSettingsRefreshCoolingDown());

    // Reopening and Refresh within 30 s do nothing at all.
    pane.reset();
    pane = appearedPane();
    pane->refreshPressed();
    runPosted();
    // 29.9 s and the 0.1 s further down add up to exactly 30 s, the moment at which the cooldown
    // must already be over.
    scheduler.advance(29.9);
    pane->refreshPressed();
    runPosted();
    EXPECT_EQ(loads().size(), 2);

    // Later, Refresh reloads the account and then the devices, both forced.
    scheduler.advance(0.1);
    EXPECT_FALSE(coordinator->isAccountSettingsRefreshCoolingDown());
    pane->refreshPressed();
    runPosted();
    EXPECT_EQ(loads(), (QStringList{meRoute, devicesRoute, meRoute, devicesRoute}));

    // Reopening 30 s later refreshes again, within the coordinator's own age limits.
    scheduler.advance(30);
    // This opening is 60 s after the first and 30 s after the forced refresh. It starts a new
    // cooldown but adds no request, so the count stays at 4: unlike a press, an opening accepts
    // data that the coordinator still counts as fresh.
    pane = appearedPane();
    EXPECT_TRUE(coordinator->isAccountSettingsRefreshCoolingDown());
    EXPECT_EQ(loads().size(), 4);
}

TEST_F(ZelkoAccountSettingsViewTest, LeavingThePaneStopsItsRefreshButNotARefreshPress) {
    seedSignedIn();
    server.hold(meRoute);
    auto pane = makePane();
    pane->handleAppear();
    scheduler.runPending();
    // The pane may go away only once the account request is really at the server. Without this
    // wait the refresh could be dropped before it sent anything, and the route check below would
    // test another case.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    pane.reset();
    server.release(meRoute);
    ASSERT_TRUE(settle());
    // The request that was already out ends normally, but the devices request that would follow it
    // is never sent.
    EXPECT_EQ(loads(), QStringList{meRoute});

    // A pressed Refresh runs to its end even when the pane goes away.
    scheduler.advance(30);
    pane = makePane();
    pane->refreshPressed();
    // The pane is destroyed while the press is only posted and has not started. Both requests must
    // still be sent, so the posted work cannot depend on the pane being alive.
    pane.reset();
    runPosted();
    EXPECT_EQ(loads(), (QStringList{meRoute, meRoute, devicesRoute}));
}

TEST_F(ZelkoAccountSettingsViewTest, SignedOutItStartsNothingAndASignInRefreshesAtOnce) {
    auto pane = makePane();
    pane->handleAppear();
    runPosted();
    EXPECT_FALSE(pane->isSignedIn());
    // An opening while signed out must not start the cooldown. If it did, the refresh after the
    // sign-in below would be held back for 30 s.
    EXPECT_FALSE(coordinator->isAccountSettingsRefreshCoolingDown());
    EXPECT_TRUE(server.requests.isEmpty());

    pane->continueWithApple();
    EXPECT_TRUE(pane->isLoading());
    pane->continueWithApple(); // a second press while the first attempt runs
    EXPECT_EQ(web.startedURLs.size(), 1);
    answerSignIn();
    EXPECT_TRUE(pane->isSignedIn());
    EXPECT_FALSE(pane->isLoading());
    runPosted();
    EXPECT_TRUE(coordinator->isAccountSettingsRefreshCoolingDown());
    // One devices request and a running cooldown show that the sign-in itself caused the refresh,
    // since handleAppear is not called a second time.
    EXPECT_EQ(server.count(devicesRoute), 1);
    EXPECT_TRUE(toasts.shown.isEmpty());

    // Sign Out shows the sign-in card again; it starts nothing.
    pane->signOutPressed();
    scheduler.runPending();
    ASSERT_TRUE(waitUntil([&] { return !pane->isSignedIn(); }));
    EXPECT_EQ(server.count(logoutRoute), 1);
    EXPECT_EQ(server.count(devicesRoute), 1);
}

TEST_F(ZelkoAccountSettingsViewTest, CancelledSignInShowsNothingAndFailedOnesToastEachAttempt) {
    auto pane = makePane();
    pane->continueWithApple();
    // A cancel by the user and a failure both end the attempt, but only the failure leaves a text
    // to toast.
    ASSERT_TRUE(web.cancelByUser());
    EXPECT_FALSE(pane->isLoading());
    EXPECT_TRUE(toasts.shown.isEmpty());

    // The same failure text twice in a row: each new attempt clears the text first.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        pane->continueWithApple();
        ASSERT_TRUE(web.fail());
        ASSERT_TRUE(waitUntil([&] { return !pane->isLoading(); }));
        ASSERT_EQ(toasts.shown.size(), attempt);
    }
    // The reason, not a sentence that hides it.
    EXPECT_EQ(toasts.shown.last().text,
              QStringLiteral("Zelko could not complete the Apple sign-in. Please try again."));
    EXPECT_EQ(toasts.shown.last().style, SettingsToastStyle::Error);
    // Shown for 7 s.
    scheduler.advance(6.9);
    EXPECT_TRUE(toastCenter.message());
    scheduler.advance(0.2);
    EXPECT_FALSE(toastCenter.message());
}

TEST_F(ZelkoAccountSettingsViewTest, ToastsFollowChangesOfEitherStatusText) {
    seedSignedIn();
    auto pane = makePane();
    // One queued answer for each of the two refreshes below. Both give the same text, and a
    // refresh does not clear the old text first as a sign-in does, so the second failure is no
    // change and the log stays at one toast.
    server.enqueueError(meRoute, 500, QStringLiteral("server_error"));
    server.enqueueError(meRoute, 500, QStringLiteral("server_error"));
    run(coordinator->refreshAccount(AccountRefresh::now));
    run(coordinator->refreshAccount(AccountRefresh::now));
    ASSERT_EQ(toasts.shown.size(), 1);
    EXPECT_EQ(toasts.shown.at(0).text, QStringLiteral("Zelko Account returned 500."));

    // The account text and the devices text are followed separately. The same words toast again
    // here because the devices text was empty until now.
    server.enqueueError(devicesRoute, 500, QStringLiteral("server_error"));
    run(coordinator->refreshDevices(AccountRefresh::now));
    ASSERT_EQ(toasts.shown.size(), 2);
    EXPECT_EQ(toasts.shown.at(1).text, QStringLiteral("Zelko Account returned 500."));

    // A success clears the text: that is no toast.
    run(coordinator->refreshDevices(AccountRefresh::now));
    EXPECT_FALSE(coordinator->devicesStatusMessage());
    EXPECT_EQ(toasts.shown.size(), 2);
}

// An absent name and an empty name are different cases: the first falls back to a fixed title,
// even when an email is known, while the second stays empty. Markup in a name is passed on
// unchanged.
TEST_F(ZelkoAccountSettingsViewTest, TitleIsTheDisplayNameEvenWhenEmpty) {
    seedSignedIn();
    auto pane = makePane();
    struct Case {
        std::optional<QString> name, email;
        QString title;
    };
    const Case cases[] = {
        {QStringLiteral("Ada"), QStringLiteral("ada@example.com"), QStringLiteral("Ada")},
        {std::nullopt, QStringLiteral("ada@example.com"), QStringLiteral("Connected with Apple")},
        {QString(), std::nullopt, QString()},
        {QStringLiteral("<i>Ada</i>"), std::nullopt, QStringLiteral("<i>Ada</i>")},
    };
    for (const Case& c : cases) {
        // The user is replaced under a living pane, so the getters must read the coordinator each
        // time and not a copy taken when the pane was made.
        coordinator->setUser(ZelkoAccountUser{QStringLiteral("user-1"), c.name, c.email});
        EXPECT_EQ(pane->titleText(), c.title);
        EXPECT_EQ(pane->hasEmail(), c.email.has_value());
        EXPECT_EQ(pane->emailText(), c.email.value_or(QString()));
    }
}

TEST_F(ZelkoAccountSettingsViewTest, DevicesCardWaitsForTheFirstLoadAndCountsEveryDevice) {
    seedSignedIn();
    auto pane = makePane();
    EXPECT_TRUE(pane->showsDevicesLoadingRow());
    EXPECT_EQ(pane->deviceCountText(), "0 Devices");

    // A failed load also ends the waiting. The loading row stands for "no answer yet", not for "no
    // devices", so an error must not leave it there for good.
    server.enqueueError(devicesRoute, 500, QStringLiteral("server_error"));
    run(coordinator->refreshDevices(AccountRefresh::now));
    EXPECT_FALSE(pane->showsDevicesLoadingRow());

    for (int i = 1; i <= 3; ++i)
        server.devices.append(deviceJson(QString::number(i), QString::number(i), QStringLiteral("Mac")));
    // The server now sends four entries, but the count below is 3: the one sent with active false
    // is left out.
    server.devices.append(QJsonObject{{"id", "old"}, {"deviceId", "old"}, {"active", false}});
    run(coordinator->refreshDevices(AccountRefresh::now));
    EXPECT_FALSE(pane->showsDevicesLoadingRow());
    EXPECT_EQ(pane->deviceCount(), 3);
    EXPECT_EQ(pane->deviceCountText(), "3 Devices");
}

// The section has two flags, changed at different times. Opening makes room at once and shows the
// list about 0.32 s later; closing hides the list at once and gives up the room about 0.14 s
// later. The list is never expected visible without room.
TEST_F(ZelkoAccountSettingsViewTest, DevicesSectionOpensAndClosesInTwoSteps) {
    seedSignedIn();
    auto pane = makePane();
    struct State {
        bool expanded, visible;
    };
    const auto expect = [&](State expected, const char* where) {
        EXPECT_EQ(pane->isDevicesExpanded(), expected.expanded) << where;
        EXPECT_EQ(pane->isDevicesContentVisible(), expected.visible) << where;
    };
    // Opening and closing look alike: room made, list transparent.
    const State closed{false, false}, roomOnly{true, false}, open{true, true};

    // Steps are checked 10 ms either side of their time.
    pane->toggleDevices();
    expect(roomOnly, "tapped");
    scheduler.advance(0.31);
    expect(roomOnly, "before the fade-in");
    scheduler.advance(0.02);
    expect(open, "open");

    pane->toggleDevices();
    expect(roomOnly, "closing");
    scheduler.advance(0.13);
    expect(roomOnly, "before the collapse");
    scheduler.advance(0.02);
    expect(closed, "closed");

    // A quick double tap from closed ends closed; the pending fade-in never runs.
    pane->toggleDevices();
    pane->toggleDevices();
    scheduler.advance(0.15);
    expect(closed, "double tap from closed");
    scheduler.advance(1);
    expect(closed, "later");

    // From open, a second tap while closing moves the collapse to 0.14 s after it.
    pane->toggleDevices();
    scheduler.advance(0.33);
    expect(open, "open again");
    pane->toggleDevices();
    // The second tap comes 0.1 s after the first, so the first collapse would be due at 0.14 s and
    // the new one at 0.24 s. At 0.2 s the room must still be there, at 0.25 s it must be gone.
    scheduler.advance(0.1);
    pane->toggleDevices();
    scheduler.advance(0.1);
    expect(roomOnly, "first collapse overtaken");
    scheduler.advance(0.05);
    expect(closed, "double tap from open");
    // Each tap counts once, also one that overtakes another: one opening, one closing, two for the
    // double tap from closed, and three in the last part.
    EXPECT_EQ(pane->devicesToggleRevision(), 7);
}

TEST_F(ZelkoAccountSettingsViewTest, ReopenedDevicesSectionStartsAFreshList) {
    seedSignedIn();
    server.devices = {deviceJson(QStringLiteral("a"), QStringLiteral("this-mac"), QStringLiteral("Studio"))};
    run(coordinator->refreshDevices(AccountRefresh::now));
    auto pane = makePane();
    pane->toggleDevices();
    DevicesSettingsView* list = pane->devicesList();
    ASSERT_TRUE(list);
    list->handleAppear();
    EXPECT_EQ(list->data(list->index(0), DevicesSettingsView::IsThisMacRole), true);
    // Leaves a trace in the old list. The empty expandedIds at the end then proves that the
    // reopened section did not take over its state.
    list->toggleDetails(QStringLiteral("a"));
    pane->toggleDevices();
    scheduler.advance(0.15);
    EXPECT_EQ(pane->devicesList(), list); // still there while the views leave

    // The new list is made by the opening tap, not by the collapse, so until now the old pointer
    // is still the pane's list.
    pane->toggleDevices();
    ASSERT_TRUE(pane->devicesList());
    EXPECT_NE(pane->devicesList(), list);
    EXPECT_TRUE(pane->devicesList()->expandedIds().isEmpty());
}

TEST_F(ZelkoAccountSettingsViewTest, WhileTheBrowserIsOpenThePaneWaitsAndCancelEndsTheAttempt) {
    auto pane = makePane();
    SignalCounter waiting(pane.get(), &ZelkoAccountSettingsView::isWaitingForBrowserChanged);
    EXPECT_FALSE(pane->isWaitingForBrowser());
    pane->continueWithApple();
    EXPECT_TRUE(pane->isWaitingForBrowser());
    // A pane made again (the window closed and opened) shows the same wait.
    EXPECT_TRUE(makePane()->isWaitingForBrowser());

    pane->cancelSignIn();
    EXPECT_FALSE(pane->isWaitingForBrowser());
    EXPECT_FALSE(pane->isLoading());
    EXPECT_FALSE(web.isRunning());
    // One change when the browser opened and one when the attempt was cancelled. The check on the
    // second pane adds none, because the counter listens to the first pane only.
    EXPECT_EQ(waiting.count(), 2);
    EXPECT_TRUE(toasts.shown.isEmpty());

    // No browser: the attempt ends at once, and the toast says why.
    web.startSucceeds = false;
    pane->continueWithApple();
    EXPECT_FALSE(pane->isWaitingForBrowser());
    EXPECT_FALSE(pane->isLoading());
    ASSERT_EQ(toasts.shown.size(), 1);
    EXPECT_TRUE(toasts.shown[0].text.contains(QLatin1String("web browser")))
        << toasts.shown[0].text.toStdString();
}

TEST_F(ZelkoAccountSettingsViewTest, WithTheNetworkDownTheToastSaysSo) {
    // Comes before the coordinator is replaced. The new one is built over the same items and
    // defaults as the old one.
    seedSignedIn();
    // A closed port: no answer at all, as when the network is down.
    coordinator = std::make_unique<ZelkoAccountCoordinator>(
        ZelkoAccountCoordinator::Dependencies{http,
                                              items,
                                              defaults,
                                              scheduler,
                                              web,
                                              nullptr,
                                              testEnvironment(),
                                              QUrl(QStringLiteral("http://127.0.0.1:9")),
                                              QUrl(QStringLiteral("https://zelko.example/api/apple-signin")),
                                              {}});
    // Made only now, since a pane binds to the coordinator that exists at that moment.
    auto pane = makePane();
    run(coordinator->refreshAccount(AccountRefresh::now));
    ASSERT_EQ(toasts.shown.size(), 1);
    EXPECT_EQ(toasts.shown[0].text, QStringLiteral("Zelko couldn't reach the server. Check your internet "
                                                   "connection and try again."));
}
