/*
 * Exercises the account service through a real HTTP client against a fake server, with secure
 * items in memory and a clock that moves by hand. A typical test seeds a session, scripts the
 * server's answers, runs a task to its end and then checks both the requests that arrived and the
 * items left in the store. Service and test share the same items and clock, so a change made by
 * the test is seen by the next call.
 */
#include "AccountTestSupport.h"
#include "common/FakeZelkoServer.h"

#include "account/ZelkoAccountAPIError.h"
#include "account/ZelkoAccountAPIService.h"
#include "foundation/Scheduler.h"
#include "platform/linux/NetworkHttpClient.h"

#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::test;

namespace {

// Routes are keyed by method and path. The /v1 part comes from the base URL that the fixture gives
// the service, so the two must stay in step.
const QString refreshRoute = QStringLiteral("POST /v1/auth/refresh");
const QString meRoute = QStringLiteral("GET /v1/me");
const QString devicesRoute = QStringLiteral("GET /v1/licenses/devices");

class AccountAPIServiceTest : public ::testing::Test {
protected:
    AccountAPIServiceTest()
        : api(QUrl(server.baseURL().toString() + QStringLiteral("/v1")), http, items, clock,
              testEnvironment()) {}

    // A stored session whose access token has `secondsLeft` to live.
    void seed(const QString& access, const QString& refresh, double secondsLeft) {
        // The server and the client's store get the same pair, so both agree before a test
        // disturbs one side. The expiry is stored as a point in time: a `secondsLeft` of 0 or less
        // seeds a token that has already run out.
        server.seedSession(access, refresh);
        api.store().writeString(access, api.store().accessTokenKey);
        api.store().writeExpiry(clock.now() + secondsLeft);
        api.store().writeString(refresh, api.store().refreshTokenKey);
    }
    QString stored(const QString& name) { return items.text(name); }
    QString storedAccess() { return stored(api.store().accessTokenKey); }
    QString storedRefresh() { return stored(api.store().refreshTokenKey); }

    // Runs the task and hands back the account error it throws. If none is thrown, the failure is
    // recorded without stopping the test, and a placeholder error is returned so that the caller's
    // checks can go on. Exceptions of other types pass through.
    template <typename T> ZelkoAccountAPIError apiError(QCoro::Task<T> task) {
        try {
            run(std::move(task));
        } catch (const ZelkoAccountAPIError& error) {
            return error;
        }
        ADD_FAILURE() << "expected an account error";
        return ZelkoAccountAPIError::invalidResponse();
    }

    // The order of these members matters: they are built from top to bottom, and the service,
    // built last, needs the server's address and the three objects before it. It is also destroyed
    // first, while they still exist.
    FakeZelkoServer server;
    NetworkHttpClient http;
    MemoryAccountSecureItems items;
    ManualScheduler clock;
    ZelkoAccountAPIService api;
};

} // namespace

TEST_F(AccountAPIServiceTest, TokenWithMoreThanThirtySecondsLeftIsUsedAsIs) {
    // One second above the limit; the next test covers exactly 30 seconds, where the token no
    // longer counts as fresh.
    seed(QStringLiteral("a1"), QStringLiteral("r1"), 31);
    EXPECT_EQ(run(api.accessToken()), "a1");
    EXPECT_EQ(server.count(refreshRoute), 0);
}

TEST_F(AccountAPIServiceTest, TokenNearItsEndOrWithoutReadableExpiryIsRefreshed) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    // Each entry damages one stored item after seeding. The byte 0xff never occurs in UTF-8, so
    // that token cannot be read as text.
    const QList<Case> cases{
        {"exactly 30 s", [] {}},
        {"no expiry", [this] { items.items.remove(api.store().expiresAtKey); }},
        {"expiry not a number", [this] { items.items[api.store().expiresAtKey] = "soon"; }},
        {"token not UTF-8", [this] { items.items[api.store().accessTokenKey] = QByteArray("\xff", 1); }},
    };
    for (const auto& c : cases) {
        seed(QStringLiteral("old"), QStringLiteral("r1"), 30);
        c.prepare();
        // The server lives through all cases and keeps counting, so each case compares with the
        // count just before its own call.
        const int before = server.count(refreshRoute);
        const auto token = run(api.accessToken());
        EXPECT_EQ(server.count(refreshRoute), before + 1) << c.name;
        EXPECT_EQ(token, server.lastIssuedAccessToken) << c.name;
        EXPECT_EQ(storedAccess(), token) << c.name;
        EXPECT_EQ(storedRefresh(), server.lastIssuedRefreshToken) << c.name;
        // Exact equality works because the clock stands still unless a test advances it.
        EXPECT_EQ(api.store().accessTokenExpiry(), clock.now() + 3600) << c.name;
    }
}

TEST_F(AccountAPIServiceTest, ThreeConcurrentCallersShareOneRefresh) {
    seed(QStringLiteral("old"), QStringLiteral("r1"), 5);
    // Holding the answer keeps the first refresh open while the other two callers arrive;
    // otherwise it could finish early and the calls would not overlap. Waiting for the held
    // request makes sure that it has reached the server before the release.
    server.hold(refreshRoute);
    auto first = api.accessToken();
    auto second = api.accessToken();
    auto third = api.accessToken();
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    server.release(refreshRoute);
    const auto token = run(std::move(first));
    EXPECT_EQ(run(std::move(second)), token);
    EXPECT_EQ(run(std::move(third)), token);
    EXPECT_EQ(server.count(refreshRoute), 1);
    // The next caller after the shared refresh starts no new one.
    EXPECT_EQ(run(api.accessToken()), token);
    EXPECT_EQ(server.count(refreshRoute), 1);
}

TEST_F(AccountAPIServiceTest, ConcurrentCallersShareTheRefreshFailure) {
    seed(QStringLiteral("old"), QStringLiteral("r1"), 5);
    server.enqueueError(refreshRoute, 401, QStringLiteral("refresh_token_reused"));
    server.hold(refreshRoute);
    auto first = api.accessToken();
    auto second = api.accessToken();
    auto third = api.accessToken();
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    server.release(refreshRoute);
    // Tasks can be moved but not copied, hence the pointers. All three callers must see the same
    // server message although just one request was sent.
    for (auto* task : {&first, &second, &third}) {
        const auto error = apiError(std::move(*task));
        EXPECT_EQ(error.serverMessage(), "refresh_token_reused");
    }
    EXPECT_EQ(server.count(refreshRoute), 1);
    EXPECT_EQ(storedRefresh(), "r1"); // the client never clears the session itself
}

TEST_F(AccountAPIServiceTest, RejectedTokenWithANewerStoredOneNeedsNoRefresh) {
    // The stored token ran out 100 seconds ago and is still returned. What counts here is that it
    // differs from the rejected one, not what the clock says.
    seed(QStringLiteral("newer"), QStringLiteral("r1"), -100);
    EXPECT_EQ(run(api.refreshAccessToken(QStringLiteral("older"))), "newer");
    EXPECT_EQ(server.count(refreshRoute), 0);
}

TEST_F(AccountAPIServiceTest, RefreshWithoutNewRefreshTokenKeepsTheOldOne) {
    server.rotateRefreshTokens = false;
    seed(QStringLiteral("old"), QStringLiteral("r1"), 0);
    run(api.accessToken());
    EXPECT_EQ(storedRefresh(), "r1");
    // Moves past the 3600 seconds of the token just issued, which forces a second refresh. That
    // one succeeds only if r1 was kept, since the server issued no replacement.
    clock.advance(7200);
    EXPECT_EQ(run(api.accessToken()), server.lastIssuedAccessToken);
    EXPECT_EQ(server.count(refreshRoute), 2);
}

TEST_F(AccountAPIServiceTest, NoRefreshTokenOrALockedKeychainSendsNothing) {
    // Nothing is seeded yet, so there is no refresh token at all. The next lines store one that is
    // not UTF-8, which must count the same.
    EXPECT_EQ(apiError(api.accessToken()).kind(), ZelkoAccountAPIError::Kind::NotSignedIn);
    items.items[api.store().refreshTokenKey] = QByteArray("\xff\xfe", 2);
    EXPECT_EQ(apiError(api.accessToken()).kind(), ZelkoAccountAPIError::Kind::NotSignedIn);

    seed(QStringLiteral("old"), QStringLiteral("r1"), 0);
    // A locked store has to be told apart from a missing session: the tokens are still there, as
    // the check after unlocking shows.
    items.locked = true;
    EXPECT_EQ(apiError(api.accessToken()).kind(), ZelkoAccountAPIError::Kind::SessionTemporarilyUnavailable);
    // Covers all three calls above, since the server has been recording from the start of the
    // test.
    EXPECT_TRUE(server.requests.isEmpty());
    items.locked = false;
    EXPECT_EQ(storedRefresh(), "r1"); // nothing was removed
}

TEST_F(AccountAPIServiceTest, RejectedRequestIsRefreshedOnceAndResentOnce) {
    seed(QStringLiteral("a1"), QStringLiteral("r1"), 600);
    // Two refusals are queued, one for the first attempt and one for the resend. Their different
    // spelling shows which answer reaches the caller: the second, after which there is no further
    // refresh.
    server.enqueueError(devicesRoute, 401, QStringLiteral("token_expired"));
    server.enqueueError(devicesRoute, 401, QStringLiteral("Token_Expired"));
    const auto error = apiError(api.fetchDevices());
    EXPECT_EQ(error.serverMessage(), "Token_Expired");
    EXPECT_EQ(server.count(devicesRoute), 2);
    EXPECT_EQ(server.count(refreshRoute), 1);
    EXPECT_EQ(server.requests.last().bearer(), server.lastIssuedAccessToken);
}

TEST_F(AccountAPIServiceTest, RejectedRequestSucceedsAfterTheRefresh) {
    seed(QStringLiteral("a1"), QStringLiteral("r1"), 600);
    // By the client's clock the token has 600 seconds left, so it is not refreshed ahead of time.
    // The refusal alone sets off the refresh and the resend, in the order checked below.
    server.expireAccessTokens(); // a1 is refused with token_expired
    server.devices = QJsonArray{QJsonObject{{"id", "1"}, {"deviceId", "d"}, {"active", true}}};
    const auto response = run(api.fetchDevices());
    EXPECT_EQ(response.devices.size(), 1);
    EXPECT_EQ(server.routes(), (QStringList{devicesRoute, refreshRoute, devicesRoute}));
}

TEST_F(AccountAPIServiceTest, SessionEndingAnswerIsNotRefreshed) {
    seed(QStringLiteral("a1"), QStringLiteral("r1"), 600);
    // The status is 401, as for an expired token, but the message differs, and the message decides
    // whether a refresh is tried.
    server.enqueueError(meRoute, 401, QStringLiteral("session_expired"));
    EXPECT_EQ(apiError(api.restoreSession()).serverMessage(), "session_expired");
    EXPECT_EQ(server.count(refreshRoute), 0);
}

TEST_F(AccountAPIServiceTest, StatusAloneNeverSelectsTheCase) {
    struct Case {
        int status;
        QByteArray body;
        ZelkoAccountAPIError::Kind kind;
        QString message;
        QString userText;
    };
    using K = ZelkoAccountAPIError::Kind;
    // The message in the body matters more than the status. An unreadable body or one without a
    // message gives a text built from the status, a sentence from the server is shown as it is,
    // and a code such as invalid_request is not shown. A success status with an unusable body is
    // an invalid response.
    const QList<Case> cases{
        {500, R"({"message":"token_expired"})", K::Server, "token_expired",
         "Sign in with Apple to continue."},
        {503, "<html>down</html>", K::Server, "", "Zelko Account returned 503."},
        {404, R"({"detail":"x"})", K::Server, "", "Zelko Account returned 404."},
        {400, R"({"message":"Your request was weird"})", K::Server, "Your request was weird",
         "Your request was weird"},
        {400, R"({"message":"invalid_request"})", K::Server, "invalid_request",
         "Zelko Account returned 400."},
        {200, R"({"devices":"none"})", K::InvalidResponse, "", "Zelko returned an invalid account response."},
        {204, "", K::InvalidResponse, "", "Zelko returned an invalid account response."},
    };
    seed(QStringLiteral("a1"), QStringLiteral("r1"), 600);
    for (const auto& c : cases) {
        server.enqueue(devicesRoute, {c.status, c.body, {}});
        // This message leads to a refresh and a resend even with status 500. With one queued
        // answer the resend would get the server's normal reply and no error would reach the
        // check.
        if (c.message == QLatin1String("token_expired")) // the resend gets the same answer
            server.enqueue(devicesRoute, {c.status, c.body, {}});
        const auto error = apiError(api.fetchDevices());
        EXPECT_EQ(error.kind(), c.kind) << c.status;
        EXPECT_EQ(error.serverMessage(), c.message) << c.status;
        EXPECT_EQ(error.userMessage(), c.userText) << c.status;
    }
}

TEST_F(AccountAPIServiceTest, RotatedTokenHeadersAreStoredOnlyWhenValid) {
    struct Case {
        QList<QPair<QByteArray, QByteArray>> headers;
        bool stored;
    };
    // Both headers are needed, in upper or lower case, and the lifetime must be a number above
    // zero; fractions are accepted.
    const QList<Case> cases{
        {{{"X-Zelko-Access-Token", "rot"}, {"X-Zelko-Access-Token-Expires-In", "3600"}}, true},
        {{{"x-zelko-access-token", "rot"}, {"x-zelko-access-token-expires-in", "90.5"}}, true},
        {{{"X-Zelko-Access-Token", "rot"}, {"X-Zelko-Access-Token-Expires-In", "0"}}, false},
        {{{"X-Zelko-Access-Token", "rot"}, {"X-Zelko-Access-Token-Expires-In", "-5"}}, false},
        {{{"X-Zelko-Access-Token", "rot"}, {"X-Zelko-Access-Token-Expires-In", "soon"}}, false},
        {{{"X-Zelko-Access-Token", "rot"}}, false},
        {{{"X-Zelko-Access-Token-Expires-In", "3600"}}, false},
    };
    for (const auto& c : cases) {
        seed(QStringLiteral("a1"), QStringLiteral("r1"), 600);
        // The status is 500 on purpose: whether the token is stored depends on the headers alone.
        api.storeRotatedAccessToken(HttpResponse{500, c.headers, {}});
        EXPECT_EQ(storedAccess(), c.stored ? "rot" : "a1");
        if (c.stored) {
            // Reads the second header, so entries that expect storing must list the lifetime after
            // the token. For "90.5" the expiry is the current time plus 90.5 seconds.
            const double lifetime = c.headers[1].second.toDouble();
            EXPECT_EQ(api.store().accessTokenExpiry(), clock.now() + lifetime);
        }
        EXPECT_EQ(storedRefresh(), "r1");
    }
}

TEST_F(AccountAPIServiceTest, RotatedTokenOnAnErrorResponseIsStoredAndTheErrorKept) {
    seed(QStringLiteral("a1"), QStringLiteral("r1"), 600);
    // Rotation and error are set up for the same response, so the 500 itself carries the new
    // token. The token must be kept although the request fails.
    server.rotateOnNextResponse(QStringLiteral("rotated"), "3600");
    server.enqueueError(devicesRoute, 500, QStringLiteral("boom"));
    EXPECT_EQ(apiError(api.fetchDevices()).httpStatus(), 500);
    EXPECT_EQ(storedAccess(), "rotated");
}

TEST_F(AccountAPIServiceTest, RejectionThatCarriesARotatedTokenIsResentWithIt) {
    seed(QStringLiteral("a1"), QStringLiteral("r1"), 600);
    // The refusal brings its own replacement token, so the resend can use it at once and the
    // refresh route is never called.
    server.rotateOnNextResponse(QStringLiteral("rotated"), "3600");
    server.enqueueError(devicesRoute, 401, QStringLiteral("token_expired"));
    run(api.fetchDevices());
    EXPECT_EQ(server.count(refreshRoute), 0);
    EXPECT_EQ(server.requests.last().bearer(), "rotated");
}

TEST_F(AccountAPIServiceTest, RequestsCarryOnlyTheirOwnHeadersAndBodies) {
    seed(QStringLiteral("a1"), QStringLiteral("r1"), 600);
    run(api.fetchDevices());
    // This reference points into the server's list of requests, so it is used only before the next
    // request adds to that list.
    const auto& get = server.requests.last();
    EXPECT_EQ(get.headers.value("accept"), "application/json");
    EXPECT_EQ(get.headers.value("content-type"), "application/json");
    EXPECT_EQ(get.headers.value("authorization"), "Bearer a1");
    EXPECT_TRUE(get.body.isEmpty());
    EXPECT_FALSE(get.headers.contains("x-device-id"));
    EXPECT_FALSE(get.headers.contains("idempotency-key"));

    // The last argument is the absent display name, which must leave the field out of the body. A
    // session is stored at this point, yet signing in must not send its token.
    const auto user = run(api.signInWithApple(QStringLiteral("it"), QStringLiteral("code"),
                                              QStringLiteral("nonce"), std::nullopt));
    EXPECT_EQ(user.id, "user-1");
    const auto& post = server.requests.last();
    EXPECT_FALSE(post.headers.contains("authorization"));
    const auto body = post.json();
    EXPECT_FALSE(body.contains(QStringLiteral("displayName")));
    EXPECT_EQ(body.value("device").toObject().value("deviceName").toString(), "Test Laptop");
    EXPECT_EQ(body.value("device").toObject().value("distribution").toString(), "direct");
    EXPECT_EQ(storedAccess(), server.lastIssuedAccessToken);
    EXPECT_EQ(storedRefresh(), server.lastIssuedRefreshToken);
    EXPECT_EQ(api.store().loadUser(), user);
}

TEST_F(AccountAPIServiceTest, RestoreSessionIgnoresTheDeviceAnnouncement) {
    seed(QStringLiteral("a1"), QStringLiteral("r1"), 600);
    // The announcement fails with a 500 and the profile is still fetched. The list of routes also
    // shows that the announcement is not repeated.
    server.enqueueError(QStringLiteral("POST /v1/auth/device"), 500, QStringLiteral("nope"));
    server.wrapProfile = false;
    const auto user = run(api.restoreSession());
    EXPECT_EQ(user.id, "user-1");
    EXPECT_EQ(server.routes(), (QStringList{"POST /v1/auth/device", meRoute}));
    EXPECT_EQ(api.store().loadUser(), user);
}

TEST_F(AccountAPIServiceTest, LogoutWithoutAnyTokenSendsNothingAndClears) {
    // Leaves an access token and an expiry but no refresh token. Logout then has to clear the
    // store without contacting the server.
    items.items[api.store().accessTokenKey] = "stale";
    items.items[api.store().expiresAtKey] = "1.0";
    run(api.logout());
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(items.items.isEmpty());
}

TEST_F(AccountAPIServiceTest, LateRefreshAfterClearingWritesNothingBack) {
    seed(QStringLiteral("old"), QStringLiteral("r1"), 0);
    server.hold(refreshRoute);
    auto pending = api.accessToken();
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    api.clearStoredSession();
    // Set before the release so that the late answer can bring a token in its headers as well as
    // its body. Neither may reach the store, or clearing the session would be undone.
    server.rotateOnNextResponse(QStringLiteral("rotated-late"), "3600");
    server.release(refreshRoute);
    EXPECT_THROW(run(std::move(pending)), AccountOperationCancelled);
    EXPECT_TRUE(items.items.isEmpty());
}

TEST_F(AccountAPIServiceTest, LateProfileAfterClearingIsNotStored) {
    seed(QStringLiteral("a1"), QStringLiteral("r1"), 600);
    server.hold(meRoute);
    // The session is cleared while the profile request is open. Unlike the late refresh above,
    // this task ends normally and only the storing is left out; an exception from it would fail
    // the test.
    auto pending = api.restoreSession();
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    api.clearStoredSession();
    server.release(meRoute);
    run(std::move(pending));
    EXPECT_TRUE(items.items.isEmpty());
}

TEST_F(AccountAPIServiceTest, TransportFailurePassesThrough) {
    seed(QStringLiteral("a1"), QStringLiteral("r1"), 600);
    // The second service shares the seeded items, so it has a token and gets as far as connecting.
    // Nothing is expected to listen on port 1 of the local machine, and the transport error must
    // come out as it is, not turned into an account error.
    ZelkoAccountAPIService offline(QUrl(QStringLiteral("http://127.0.0.1:1/v1")), http, items, clock,
                                   testEnvironment());
    EXPECT_THROW(run(offline.fetchDevices()), HttpTransportError);
}
