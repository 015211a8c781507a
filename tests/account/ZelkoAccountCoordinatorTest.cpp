/*
 * Drives the account coordinator through its whole life: restoring a session, throttled loads, web
 * sign-in, reauthentication, push registration and sign-out. Requests go through the real HTTP
 * client to a fake server, while the clock, browser, wake events and stored items are in-memory
 * parts that each test controls. A session is either seeded in the server and the stores or
 * obtained by signing in through the web callback. Time moves when a test advances the scheduler,
 * whereas network answers take real time and are awaited with run or waitUntil.
 */
#include "AccountTestSupport.h"
#include "common/FakeZelkoServer.h"

#include "account/ZelkoAccountAPIError.h"
#include "account/ZelkoAccountCoordinator.h"
#include "common/SignalCounter.h"
#include "foundation/Crypto.h"
#include "foundation/Scheduler.h"
#include "platform/linux/NetworkHttpClient.h"
#include "platform/memory/MemoryWakeMonitor.h"
#include "platform/memory/MemoryWebAuthenticationSession.h"

#include <QRegularExpression>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::test;

namespace {

// The server matches these texts exactly as method, one space and path, so the same constant works
// for counting, holding and queueing answers.
const QString meRoute = QStringLiteral("GET /v1/me");
const QString refreshRoute = QStringLiteral("POST /v1/auth/refresh");
const QString devicesRoute = QStringLiteral("GET /v1/licenses/devices");
const QString pushRoute = QStringLiteral("POST /v1/me/push-subscription");
const QString unpushRoute = QStringLiteral("DELETE /v1/me/push-subscription");
const QString logoutRoute = QStringLiteral("POST /v1/auth/logout");
const QString reauthRoute = QStringLiteral("POST /v1/auth/apple/reauthenticate");

// The device id is derived from the id: device("1", true) has id "1" and deviceId "dev-1".
QJsonObject device(const char* id, bool active) {
    return {{"id", id}, {"deviceId", QStringLiteral("dev-") + id}, {"active", active}};
}

class ZelkoAccountCoordinatorTest : public ::testing::Test {
protected:
    ZelkoAccountCoordinatorTest() { coordinator = make(); }

    // Builds a coordinator over the same server, stores, clock and browser, so calling it again
    // plays a restart: what was stored survives, and what the old coordinator held in memory does
    // not.
    std::unique_ptr<ZelkoAccountCoordinator> make() {
        return std::make_unique<ZelkoAccountCoordinator>(ZelkoAccountCoordinator::Dependencies{
            http, items, defaults, scheduler, web, &wake, testEnvironment(), server.baseURL(),
            QUrl(QStringLiteral("https://zelko.example/api/apple-signin")), randomBytes});
    }

    // A signed-in state as a previous run left it.
    void seedSignedIn(double secondsLeft = 3600) {
        // The server and the local store must know the same two tokens, or the seeded session
        // would be refused.
        server.seedSession(QStringLiteral("a1"), QStringLiteral("r1"));
        SessionStore store(items);
        store.writeString(QStringLiteral("a1"), store.accessTokenKey);
        // The expiry is counted on the manual clock. Tests pass 0 or 10 seconds to force a token
        // refresh before the load, and 600 or more to use a1 as it is.
        store.writeExpiry(scheduler.now() + secondsLeft);
        store.writeString(QStringLiteral("r1"), store.refreshTokenKey);
        store.saveUser(ZelkoAccountUser{QStringLiteral("user-1"), QStringLiteral("Ada"), std::nullopt});
        // The stored user is picked up by a new coordinator. It is built before the assignment
        // destroys the old one, so for a moment both exist over the same parts.
        coordinator = make();
    }

    // Needs an attempt that has already opened a page, because last() must not be called on an
    // empty list.
    QUrlQuery startedQuery() const { return QUrlQuery(web.startedURLs.last()); }

    QString callback(const QString& query) const { return QStringLiteral("zelko://auth/apple?") + query; }
    // Takes the state from the page opened last, so it has to be called after the attempt began
    // and fits that attempt alone. One arg call replaces just the lowest-numbered marker: %1
    // becomes the state, while %20 stays in place as the encoded space of "Ada L".
    QString goodQuery() const {
        return QStringLiteral("state=%1&id_token=it&code=c&display_name=Ada%20L")
            .arg(startedQuery().queryItemValue(QStringLiteral("state")));
    }

    // Delivers the callback and waits until the attempt has ended.
    void answer(const QString& url) {
        // A failing ASSERT leaves this helper but not the test that called it; such a test goes on
        // to its own checks.
        ASSERT_TRUE(web.deliverCallback(url));
        ASSERT_TRUE(waitUntil([&] { return !coordinator->isLoading(); }));
    }

    // Goes the full way through the web callback, so the session holds tokens issued by the server
    // instead of the a1 and r1 of seedSignedIn.
    void signIn() {
        coordinator->beginSignInWithApple();
        answer(callback(goodQuery()));
        ASSERT_TRUE(coordinator->user().has_value());
    }

    FakeZelkoServer server;
    NetworkHttpClient http;
    MemoryAccountSecureItems items;
    TestUserDefaults defaults;
    ManualScheduler scheduler;
    MemoryWebAuthenticationSession web;
    MemoryWakeMonitor wake;
    // No test here sets it. The sign-in test still gets a state and a nonce of 32 characters and
    // not the 36 of the UUID fallback, so an empty function is not treated as a failing one.
    std::function<QByteArray(qsizetype)> randomBytes;
    // Declared last and so destroyed first, while everything it was given still exists.
    std::unique_ptr<ZelkoAccountCoordinator> coordinator;
};

} // namespace

TEST_F(ZelkoAccountCoordinatorTest, StartsWithTheStoredUserAndFallsBackToTheCachedOne) {
    seedSignedIn();
    EXPECT_EQ(coordinator->user()->id, "user-1");
    EXPECT_TRUE(coordinator->isSignedIn());

    // The user is kept under two items. With the API user gone, a new coordinator shows the one
    // from the Apple session store; if that is unreadable too, there is no user and no error.
    items.items.remove(QStringLiteral("zelko.account.apiUser"));
    ZelkoAppleSessionStore(items).save(ZelkoAccountUser{QStringLiteral("cached"), {}, {}});
    EXPECT_EQ(make()->user()->id, "cached");

    items.items[QStringLiteral("zelko.account.user")] = "garbage";
    EXPECT_FALSE(make()->user());
}

TEST_F(ZelkoAccountCoordinatorTest, AccountRefreshIsThrottledOnlyAfterALoadInThisRun) {
    seedSignedIn();
    // A load 5 s ago would be well inside the throttle, but it was made by an earlier run. This
    // coordinator has loaded nothing yet, so the load goes out all the same.
    defaults.setDouble(ZelkoAccountCoordinator::lastRefreshDefaultsKey,
                       (scheduler.now() - 5).secondsSinceReferenceDate());
    run(coordinator->refreshAccount(AccountRefresh::whenDue));
    EXPECT_EQ(server.count(meRoute), 1);
    EXPECT_TRUE(coordinator->hasLoadedRemoteAccount());
    EXPECT_EQ(coordinator->lastAccountRefreshDate(), scheduler.now());

    // One second short of the 1800 s throttle, so nothing is sent. The forced load that follows
    // restarts the window, which is why the next advance has to cover the full 1800 s again.
    scheduler.advance(1799);
    run(coordinator->refreshAccount(AccountRefresh::whenDue));
    EXPECT_EQ(server.count(meRoute), 1);
    run(coordinator->refreshAccount(AccountRefresh::now));
    EXPECT_EQ(server.count(meRoute), 2);
    scheduler.advance(1800);
    run(coordinator->refreshAccount(AccountRefresh::whenDue));
    EXPECT_EQ(server.count(meRoute), 3);

    // A stored date in the future also holds the non-forced load back.
    defaults.setDouble(ZelkoAccountCoordinator::lastRefreshDefaultsKey,
                       (scheduler.now() + 100).secondsSinceReferenceDate());
    run(coordinator->refreshAccount(AccountRefresh::whenDue));
    EXPECT_EQ(server.count(meRoute), 3);
    // A value of another type is no date.
    defaults.setString(ZelkoAccountCoordinator::lastRefreshDefaultsKey, QStringLiteral("yesterday"));
    EXPECT_FALSE(coordinator->lastAccountRefreshDate());
}

TEST_F(ZelkoAccountCoordinatorTest, WithoutARefreshTokenNothingIsSent) {
    seedSignedIn();
    // The access token is still stored and has an hour left, but the refresh token decides whether
    // somebody is signed in.
    items.items.remove(QStringLiteral("zelko.account.refreshToken"));
    EXPECT_FALSE(coordinator->isSignedIn());
    run(coordinator->refreshAccount(AccountRefresh::now));
    wake.simulateWake();
    scheduler.runPending();
    run(coordinator->refreshDevices(AccountRefresh::now));
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(ZelkoAccountCoordinatorTest, WakeRefreshesForcedOnlyWithoutAUser) {
    seedSignedIn();
    run(coordinator->refreshAccount(AccountRefresh::now));
    wake.simulateWake();
    scheduler.runPending();
    ASSERT_TRUE(waitUntil([&] { return !coordinator->isLoading(); }));
    EXPECT_EQ(server.count(meRoute), 1); // within 1800 s of the last load

    // Drops the user but keeps the tokens. The wake then loads despite the throttle, and the user
    // comes back from the server.
    coordinator->setUser(std::nullopt);
    wake.simulateWake();
    scheduler.runPending();
    // The request is counted before its answer has been handled, so the wait also covers the end
    // of loading.
    ASSERT_TRUE(waitUntil([&] { return server.count(meRoute) == 2 && !coordinator->isLoading(); }));
    EXPECT_EQ(coordinator->user()->id, "user-1");
}

TEST_F(ZelkoAccountCoordinatorTest, LockedKeychainIsNotASignOut) {
    seedSignedIn(10); // the token needs a refresh
    // An item that cannot be read is not the same as a missing one: the coordinator stays signed
    // in, reports the trouble and keeps the stored session for a later try.
    items.locked = true;
    EXPECT_TRUE(coordinator->isSignedIn());
    run(coordinator->refreshAccount(AccountRefresh::now));
    EXPECT_EQ(coordinator->statusMessage(),
              QStringLiteral("Zelko couldn't read your session right now. It will try again automatically."));
    items.locked = false;
    EXPECT_TRUE(coordinator->user());
    EXPECT_TRUE(items.items.contains(QStringLiteral("zelko.account.refreshToken")));
    EXPECT_FALSE(coordinator->isLoading());
}

TEST_F(ZelkoAccountCoordinatorTest, SessionEndingCodesClearTheSessionWhateverTheirCase) {
    struct Case {
        QString message;
        bool clears;
    };
    for (const auto& c :
         {Case{QStringLiteral("SESSION_REVOKED"), true}, Case{QStringLiteral("device_inactive"), true},
          Case{QStringLiteral("session revoked"), false}, Case{QStringLiteral("rate_limited"), false}}) {
        // Rounds that keep the session leave their items behind, so each round starts from an
        // empty store.
        items.items.clear();
        seedSignedIn();
        // The status is 403 in every round, so what differs is the message: a session-ending code
        // counts in either case, but the same words with a space are not a code.
        server.enqueueError(meRoute, 403, c.message);
        run(coordinator->refreshAccount(AccountRefresh::now));
        EXPECT_EQ(coordinator->user().has_value(), !c.clears) << c.message.toStdString();
        EXPECT_EQ(items.items.isEmpty(), c.clears) << c.message.toStdString();
        EXPECT_TRUE(coordinator->statusMessage().has_value());
        // Codes are never shown raw; a message of words is shown as it came.
        EXPECT_EQ(coordinator->statusMessage()->contains(c.message), c.message.contains(QLatin1Char(' ')))
            << c.message.toStdString();
    }
}

TEST_F(ZelkoAccountCoordinatorTest, ExpiredSessionAtTheServerSignsOutLocally) {
    // With no time left on the access token, the device load has to refresh first, and it is this
    // refresh that the server refuses.
    seedSignedIn(0);
    server.expireSession();
    run(coordinator->refreshDevices(AccountRefresh::now));
    EXPECT_FALSE(coordinator->user());
    EXPECT_FALSE(coordinator->isSignedIn());
    // The session is cleared first, then the failure is shown.
    EXPECT_EQ(coordinator->devicesStatusMessage(),
              QStringLiteral("Your Zelko Account session has ended. Sign in with Apple to continue."));
}

TEST_F(ZelkoAccountCoordinatorTest, DevicesKeepOnlyActiveOnesAndAreThrottled) {
    seedSignedIn();
    // Two of the three are active and their order is kept, so index 1 holds the device with id
    // "3".
    server.devices = QJsonArray{device("1", true), device("2", false), device("3", true)};
    server.maxDevices = 4;
    run(coordinator->refreshDevices(AccountRefresh::whenDue));
    ASSERT_EQ(coordinator->devices().size(), 2);
    EXPECT_EQ(coordinator->devices()[1].id, "3");
    EXPECT_EQ(coordinator->deviceLimit(), 4);
    EXPECT_TRUE(coordinator->hasLoadedRemoteDevices());

    // A device removed at the server disappears at the next load after the 300 s throttle.
    server.devices = QJsonArray{device("1", true)};
    // 299 s is just inside the throttle and the old list of two stays; one more second makes 300
    // and the shorter list is loaded.
    scheduler.advance(299);
    run(coordinator->refreshDevices(AccountRefresh::whenDue));
    EXPECT_EQ(coordinator->devices().size(), 2);
    scheduler.advance(1);
    run(coordinator->refreshDevices(AccountRefresh::whenDue));
    EXPECT_EQ(coordinator->devices().size(), 1);

    // An answer without active devices is a valid one: it empties the list, unlike a failed load,
    // and the limit is kept.
    server.devices = QJsonArray{device("1", false)};
    run(coordinator->refreshDevices(AccountRefresh::now));
    EXPECT_TRUE(coordinator->devices().isEmpty());
    EXPECT_EQ(coordinator->deviceLimit(), 4);
}

TEST_F(ZelkoAccountCoordinatorTest, FailedDeviceLoadKeepsTheListAndShowsAText) {
    seedSignedIn();
    server.devices = QJsonArray{device("1", true)};
    run(coordinator->refreshDevices(AccountRefresh::now));
    // The device lacks its "active" field, which makes the whole answer invalid, so neither the
    // list nor any part of it is taken over. The queued answer serves once; the next load gets the
    // model's answer and clears the text.
    server.enqueue(devicesRoute, {200, R"({"devices":[{"id":"x","deviceId":"y"}],"maxDevices":2})", {}});
    run(coordinator->refreshDevices(AccountRefresh::now));
    EXPECT_EQ(coordinator->devices().size(), 1);
    EXPECT_EQ(coordinator->devicesStatusMessage(),
              QStringLiteral("Zelko returned an invalid account response."));
    run(coordinator->refreshDevices(AccountRefresh::now));
    EXPECT_EQ(coordinator->devicesStatusMessage(), std::nullopt);
}

TEST_F(ZelkoAccountCoordinatorTest, SettingsCooldownLastsThirtySeconds) {
    EXPECT_TRUE(coordinator->beginAccountSettingsRefreshCooldown());
    EXPECT_FALSE(coordinator->beginAccountSettingsRefreshCooldown());
    // 29.9 s leave the cool-down running, and the remaining 0.1 s complete the 30 and end it.
    scheduler.advance(29.9);
    EXPECT_TRUE(coordinator->isAccountSettingsRefreshCoolingDown());
    scheduler.advance(0.1);
    EXPECT_FALSE(coordinator->isAccountSettingsRefreshCoolingDown());
    EXPECT_TRUE(coordinator->beginAccountSettingsRefreshCooldown());
    // Clearing the session also ends the cool-down begun just before, so the next begin succeeds
    // without any time passing.
    coordinator->clearSession();
    EXPECT_TRUE(coordinator->beginAccountSettingsRefreshCooldown());
    // The cancelled sleep of the first cool-down does not end the new one.
    scheduler.advance(29);
    EXPECT_TRUE(coordinator->isAccountSettingsRefreshCoolingDown());
}

TEST_F(ZelkoAccountCoordinatorTest, SignOutRunsItsStepsInOrder) {
    seedSignedIn();
    server.enqueueError(unpushRoute, 500, QStringLiteral("boom")); // ignored
    run(coordinator->signOut());
    EXPECT_EQ(server.routes(), (QStringList{unpushRoute, logoutRoute}));
    // The logout still carries the access token, so the local session may be cleared only after
    // this request. The failed push removal before it does not stop the sign-out.
    EXPECT_EQ(server.requests[1].bearer(), "a1");
    EXPECT_TRUE(items.items.isEmpty());
    EXPECT_FALSE(coordinator->user());
    EXPECT_FALSE(coordinator->pushRegistrationIssue());
    EXPECT_FALSE(coordinator->isSignedIn());
}

TEST_F(ZelkoAccountCoordinatorTest, LateLoadsAfterSignOutChangeNothing) {
    seedSignedIn(0); // the load needs a refresh first
    // Holding the answer opens a gap between sending the request and receiving its reply, in which
    // the session can be cleared.
    server.hold(refreshRoute);
    auto load = coordinator->refreshAccount(AccountRefresh::now);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    // The held answer now brings new tokens in its headers as well as in its body. The empty store
    // at the end shows that neither is written back after the clear.
    server.rotateOnNextResponse(QStringLiteral("late-rotated"), "3600");
    coordinator->clearSession();
    server.release(refreshRoute);
    run(std::move(load));
    EXPECT_FALSE(coordinator->user());
    EXPECT_TRUE(items.items.isEmpty());
    EXPECT_FALSE(coordinator->isLoading());
    EXPECT_FALSE(coordinator->statusMessage());

    // The same race without a token refresh: here the device list itself arrives late and must not
    // fill the cleared state.
    seedSignedIn();
    server.hold(devicesRoute);
    server.devices = QJsonArray{device("1", true)};
    auto devices = coordinator->refreshDevices(AccountRefresh::now);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    coordinator->clearSession();
    server.release(devicesRoute);
    run(std::move(devices));
    EXPECT_TRUE(coordinator->devices().isEmpty());
    EXPECT_FALSE(coordinator->hasLoadedRemoteDevices());
}

TEST_F(ZelkoAccountCoordinatorTest, ValidAccessTokenClearsTheSessionWhenNotSignedIn) {
    seedSignedIn(0);
    // The access token has run out and nothing is left to renew it with, so the call throws and
    // also removes the user that was still shown.
    items.items.remove(QStringLiteral("zelko.account.refreshToken"));
    EXPECT_THROW(run(coordinator->validAccessToken()), ZelkoAccountAPIError);
    EXPECT_FALSE(coordinator->user());

    // With 600 s left the stored token is returned as it is.
    seedSignedIn(600);
    EXPECT_EQ(run(coordinator->validAccessToken()), "a1");
}

TEST_F(ZelkoAccountCoordinatorTest, NoncesUseTheAlphabetAndFallBackToAUuid) {
    // The alphabet has 10 digits, 25 capitals without W, 26 small letters and 3 signs, 64
    // characters in all, so a byte below 64 picks one directly and each is equally likely.
    const QRegularExpression alphabet(QStringLiteral("^[0-9A-VX-Za-z._-]{32}$"));
    const auto system = [](qsizetype count) { return crypto::randomBytes(count); };
    const auto nonce = ZelkoAccountCoordinator::makeRandomNonce(32, system);
    EXPECT_TRUE(alphabet.match(nonce).hasMatch()) << nonce.toStdString();
    EXPECT_NE(nonce, ZelkoAccountCoordinator::makeRandomNonce(32, system));
    // Bytes of 64 and above are skipped.
    const auto fixed = [](qsizetype) {
        // The length is given because the data starts with a zero byte, where a plain C string
        // would end.
        return QByteArray("\x00\x40\x3f\xff\x01\x21\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16);
    };
    // Of the first six bytes, 0x40 and 0xff are skipped; 0, 63, 1 and 33 remain and pick 0, _, 1
    // and Y.
    EXPECT_EQ(ZelkoAccountCoordinator::makeRandomNonce(4, fixed), QStringLiteral("0_1Y"));
    const auto failing = [](qsizetype) -> QByteArray {
        throw crypto::CryptoError(crypto::CryptoError::Kind::Internal, {});
    };
    const auto fallback = ZelkoAccountCoordinator::makeRandomNonce(32, failing);
    // A UUID has 32 hex digits and 4 hyphens, so the fallback is longer than the 32 characters
    // asked for; code using a nonce must not rely on the length.
    EXPECT_EQ(fallback.size(), 36);
    EXPECT_EQ(fallback, fallback.toUpper());
}

TEST_F(ZelkoAccountCoordinatorTest, SignInThroughTheWebCallback) {
    coordinator->beginSignInWithApple();
    EXPECT_TRUE(coordinator->isLoading());
    const auto query = startedQuery();
    const auto state = query.queryItemValue(QStringLiteral("state"));
    const auto nonce = query.queryItemValue(QStringLiteral("nonce"));
    EXPECT_EQ(query.queryItems().first().first, "state");
    EXPECT_EQ(state.size(), 32);
    EXPECT_EQ(nonce.size(), 32);
    EXPECT_NE(state, nonce);
    EXPECT_EQ(web.lastCallbackScheme, "zelko");

    answer(callback(goodQuery()));
    EXPECT_EQ(coordinator->user()->id, "user-1");
    EXPECT_TRUE(coordinator->hasLoadedRemoteAccount());
    EXPECT_FALSE(coordinator->statusMessage());
    EXPECT_FALSE(coordinator->isSignInAttemptRunning());
    // The sign-in is the last request: its answer already brings the user, so the account counts
    // as loaded without a separate GET.
    const auto body = server.requests.last().json();
    // The server must receive the same nonce that the page was opened with, so it has to be kept
    // for the length of the attempt.
    EXPECT_EQ(body.value("nonce").toString(), nonce);
    EXPECT_EQ(body.value("identityToken").toString(), "it");
    EXPECT_EQ(body.value("displayName").toString(), "Ada L");
    EXPECT_EQ(items.text(QStringLiteral("zelko.account.refreshToken")), server.lastIssuedRefreshToken);
    // The user is saved in the Apple session store too, which is where a restart looks when the
    // API user is missing.
    EXPECT_EQ(ZelkoAppleSessionStore(items).loadUser(), coordinator->user());
    EXPECT_TRUE(coordinator->isSignedIn());
}

TEST_F(ZelkoAccountCoordinatorTest, ForeignOrMalformedCallbacksSignNothingIn) {
    const QString invalid = QStringLiteral("Zelko could not complete the Apple sign-in. Please try again.");
    struct Case {
        const char* name;
        // A function and not a text, because goodQuery needs the state of an attempt that begins
        // only inside the loop.
        std::function<QString()> url;
        QString text;
    };
    // The browser session passes on a host in capitals, so it is the coordinator that refuses it.
    // In the page error the encoded line break %0A is shown as a space.
    const QList<Case> cases{
        {"wrong state", [&] { return callback(QStringLiteral("state=nope&id_token=it&code=c")); }, invalid},
        {"no state", [&] { return callback(QStringLiteral("id_token=it&code=c")); }, invalid},
        {"host in capitals", [&] { return QStringLiteral("zelko://AUTH/apple?") + goodQuery(); }, invalid},
        {"longer path", [&] { return QStringLiteral("zelko://auth/apple/x?") + goodQuery(); }, invalid},
        {"no code", [&] { return callback(goodQuery().replace(QStringLiteral("&code=c"), QString())); },
         invalid},
        {"repeated state", [&] { return callback(goodQuery() + QStringLiteral("&state=other")); }, invalid},
        // After the state matched, the page's text is shown as plain text, never as markup;
        // a bare code gives our own sentence.
        {"page error",
         [&] { return callback(goodQuery() + QStringLiteral("&error=%3Cb%3ENo%3C/b%3E%0Aaccess")); },
         QStringLiteral("<b>No</b> access")},
        {"page error code", [&] { return callback(goodQuery() + QStringLiteral("&error=access_denied")); },
         QStringLiteral("Apple did not return a valid sign-in credential.")},
        {"error with a wrong state",
         [&] { return callback(QStringLiteral("state=nope&error=Click%20here")); }, invalid},
    };
    for (const auto& c : cases) {
        coordinator->beginSignInWithApple();
        answer(c.url());
        EXPECT_EQ(coordinator->statusMessage(), c.text) << c.name;
        EXPECT_FALSE(coordinator->user()) << c.name;
        EXPECT_FALSE(coordinator->isLoading()) << c.name;
    }
    // Not one of these callbacks led to a request or a stored item, so the checks come before any
    // exchange with the server.
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(items.items.isEmpty());

    // An empty error is ignored.
    coordinator->beginSignInWithApple();
    answer(callback(goodQuery() + QStringLiteral("&error=")));
    EXPECT_TRUE(coordinator->user());
}

TEST_F(ZelkoAccountCoordinatorTest, CancelOrAFailedStartEndsTheAttemptWithItsReason) {
    SignalCounter running(coordinator.get(), &ZelkoAccountCoordinator::isSignInAttemptRunningChanged);
    coordinator->beginSignInWithApple();
    coordinator->beginSignInWithApple(); // a second begin while loading does nothing
    EXPECT_EQ(web.startedURLs.size(), 1);
    EXPECT_TRUE(coordinator->isSignInAttemptRunning());
    // One change so far, to running; the ignored second begin adds none. The cancel makes it two,
    // and takes effect at once without the scheduler.
    EXPECT_EQ(running.count(), 1);
    coordinator->cancelSignIn();
    EXPECT_FALSE(coordinator->isLoading());
    EXPECT_FALSE(coordinator->isSignInAttemptRunning());
    EXPECT_EQ(running.count(), 2);
    EXPECT_FALSE(coordinator->statusMessage());
    EXPECT_FALSE(web.isRunning());

    // No browser at all: the attempt ends at once and says why.
    web.startSucceeds = false;
    coordinator->beginSignInWithApple();
    EXPECT_FALSE(coordinator->isLoading());
    EXPECT_FALSE(coordinator->isSignInAttemptRunning());
    EXPECT_EQ(coordinator->statusMessage(),
              QStringLiteral("Zelko couldn't open a web browser for Sign in with "
                             "Apple. Set a default browser and try again."));

    web.startSucceeds = true;
    using Failure = WebAuthenticationResult::Failure;
    const std::pair<Failure, QString> failures[] = {
        {Failure::BrowserUnavailable,
         QStringLiteral("Zelko couldn't open a web browser for Sign in with Apple. "
                        "Set a default browser and try again.")},
        {Failure::Offline,
         QStringLiteral("You're offline. Connect to the internet and try Sign in with Apple again.")},
        {Failure::Other, QStringLiteral("Zelko could not complete the Apple sign-in. Please try again.")},
    };
    // A browser that fails after the start gives the same text as one that could not be started,
    // so the user sees one message for both.
    for (const auto& [failure, text] : failures) {
        coordinator->beginSignInWithApple();
        web.fail(failure);
        EXPECT_FALSE(coordinator->isLoading());
        EXPECT_FALSE(coordinator->isSignInAttemptRunning());
        EXPECT_EQ(coordinator->statusMessage(), text);
    }
}

TEST_F(ZelkoAccountCoordinatorTest, ServerRefusalOfTheSignInShowsItsMessageAsPlainText) {
    server.enqueueError(QStringLiteral("POST /v1/auth/apple"), 400, QStringLiteral("Apple says: <b>no</b>"));
    coordinator->beginSignInWithApple();
    answer(callback(goodQuery()));
    EXPECT_EQ(coordinator->statusMessage(), QStringLiteral("Apple says: <b>no</b>"));
    // Nothing is stored until the server has accepted the credential.
    EXPECT_TRUE(items.items.isEmpty());
}

TEST_F(ZelkoAccountCoordinatorTest, ReauthenticationConfirmsWithoutReplacingTheSession) {
    EXPECT_FALSE(run(coordinator->reauthenticateWithApple())); // not signed in
    signIn();
    const auto refreshToken = items.text(QStringLiteral("zelko.account.refreshToken"));
    // The result is kept unawaited, since it completes only once the callback has been answered.
    auto first = coordinator->reauthenticateWithApple();
    EXPECT_TRUE(coordinator->isLoading());
    // The second call ends with false at once and leaves the first waiting, which still gets its
    // true below.
    EXPECT_FALSE(run(coordinator->reauthenticateWithApple())); // one waiter at a time
    answer(callback(goodQuery()));
    EXPECT_TRUE(run(std::move(first)));
    EXPECT_EQ(server.count(reauthRoute), 1);
    // The callback does carry a display name, but a confirmation does not send it on, and it uses
    // its own route, so the sign-in route is still counted once.
    EXPECT_FALSE(server.requests.last().json().contains(QStringLiteral("displayName")));
    EXPECT_EQ(items.text(QStringLiteral("zelko.account.refreshToken")), refreshToken);
    EXPECT_EQ(server.count(QStringLiteral("POST /v1/auth/apple")), 1);
}

TEST_F(ZelkoAccountCoordinatorTest, ReauthenticationEndsFalseOnCancelOrClear) {
    signIn();
    auto cancelled = coordinator->reauthenticateWithApple();
    // A waiting caller must get its answer when the attempt is cancelled or the session cleared;
    // otherwise it would wait without end.
    coordinator->cancelSignIn();
    EXPECT_FALSE(run(std::move(cancelled)));
    EXPECT_FALSE(coordinator->statusMessage());

    auto cleared = coordinator->reauthenticateWithApple();
    coordinator->clearSession();
    EXPECT_FALSE(run(std::move(cleared)));
}

TEST_F(ZelkoAccountCoordinatorTest, PushSubscriptionIsRegisteredAfterSignIn) {
    // A text is not a valid on/off value; the subscription below is still sent with notifications
    // enabled, so it does not count as off.
    defaults.setString(ZelkoAccountCoordinator::itemNotificationsDefaultsKey, QStringLiteral("yes"));
    // Each byte becomes two lower-case hex digits, so the leading zero byte is kept: 00 0a ff 10
    // is stored as 000aff10.
    run(coordinator->registerDeviceToken(QByteArray("\x00\x0a\xff\x10", 4)));
    EXPECT_EQ(defaults.value(ZelkoAccountCoordinator::deviceTokenDefaultsKey),
              DefaultsValue(QStringLiteral("000aff10")));
    EXPECT_TRUE(server.requests.isEmpty()); // signed out: stored, not sent

    signIn();
    // The registration after a sign-in is queued on the scheduler and does not go out until this
    // runs it.
    scheduler.runPending();
    ASSERT_TRUE(waitUntil([&] { return server.count(pushRoute) == 1; }));
    ASSERT_TRUE(waitUntil([&] { return server.pushSubscription.has_value(); }));
    const auto body = *server.pushSubscription;
    EXPECT_EQ(body.value("deviceToken").toString(), "000aff10");
    EXPECT_EQ(body.value("platform").toString(), "macos");
    EXPECT_EQ(body.value("environment").toString(), "production");
    EXPECT_EQ(body.value("bundleId").toString(), "app.zelko.Zelko");
    EXPECT_EQ(body.value("language").toString(), "fr");
    EXPECT_EQ(body.value("cloudItemNotificationsEnabled").toBool(false), true);
    EXPECT_EQ(body.value("appVersion").toString(), "1.2.3");
    EXPECT_EQ(body.value("appBuild").toString(), "45");

    defaults.setBool(ZelkoAccountCoordinator::itemNotificationsDefaultsKey, true);
    run(coordinator->registerPushSubscription(false));
    // The argument wins over the stored setting of true. The default passed to toBool is the
    // opposite of the expected value, so a missing field would fail the check.
    EXPECT_EQ(server.pushSubscription->value("cloudItemNotificationsEnabled").toBool(true), false);
}

TEST_F(ZelkoAccountCoordinatorTest, PushFailureShowsAsTheRegistrationIssueOnly) {
    signIn();
    scheduler.runPending();
    run(coordinator->registerDeviceToken(QByteArray("\x01", 1)));
    // The text only resembles a session-ending code, so the session stays. As it has no spaces it
    // is not shown either, and the issue names the status instead.
    server.enqueueError(pushRoute, 503, QStringLiteral("session_expired_but_not_really"));
    run(coordinator->registerPushSubscription());
    EXPECT_EQ(coordinator->pushRegistrationIssue(),
              QStringLiteral("Zelko couldn't register this computer for Cloud push notifications: "
                             "Zelko Account returned 503."));
    EXPECT_TRUE(coordinator->isSignedIn());

    // Without a stored token nothing is sent and the issue stays.
    defaults.remove(ZelkoAccountCoordinator::deviceTokenDefaultsKey);
    const int before = server.count(pushRoute);
    run(coordinator->registerPushSubscription());
    EXPECT_EQ(server.count(pushRoute), before);
    EXPECT_TRUE(coordinator->pushRegistrationIssue());

    run(coordinator->signOut());
    EXPECT_FALSE(coordinator->pushRegistrationIssue());
    // Signed out, a new device token causes no request, so the count stays where it was.
    run(coordinator->registerDeviceToken(QByteArray("\x02", 1)));
    EXPECT_EQ(server.count(pushRoute), before);
}

TEST_F(ZelkoAccountCoordinatorTest, SessionSurvivesARestart) {
    signIn();
    coordinator = make();
    EXPECT_EQ(coordinator->user()->id, "user-1");
    // The sign-in counted as a load for the old coordinator, but the new one has not loaded yet,
    // so the request goes out, using the stored access token.
    run(coordinator->refreshAccount(AccountRefresh::whenDue));
    EXPECT_EQ(server.count(meRoute), 1);
    EXPECT_TRUE(coordinator->hasLoadedRemoteAccount());
    EXPECT_EQ(server.requests.last().bearer(), server.lastIssuedAccessToken);
}
