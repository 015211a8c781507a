/*
 * Runs the cloud provider against a local test server and checks what goes over the wire and how
 * failures come back. The tests queue answers for a route, make a call, then look at the recorded
 * requests and at the error or status that results. A rejected access token leads through the
 * account's refresh to one resend, so many tests count requests on the status and refresh routes.
 * Queued answers are used up in order, so a test must consume what it queues before its next step.
 */
#include "SyncServerTestSupport.h"

#include "account/ZelkoAccountAPIError.h"
#include "foundation/Uuid.h"

#include <QTcpServer>

using namespace zelko;
using namespace zelko::test;

namespace {

// The routes serve as keys for queueing, holding and counting. The refresh route is spelled out
// because it lies outside the cloud root.
const QString statusRoute = cloudRoute("GET", "status");
const QString refreshRoute = QStringLiteral("POST /v1/auth/refresh");
const QString initializeRoute = cloudRoute("POST", "encryption/initialize");

using SyncServerFrameTest = SyncServerFixture;

} // namespace

TEST_F(SyncServerFrameTest, RequestsCarryTheHeadersInOrderBelowTheCloudRoot) {
    run(provider->fetchStatus());
    const auto& request = server.last(statusRoute);
    EXPECT_EQ(request.target, QStringLiteral("/v1/cloud/status")); // no "?" for an empty query
    EXPECT_EQ(request.header("accept"), "application/json");
    EXPECT_EQ(request.header("content-type"), "application/json");
    EXPECT_EQ(request.header("authorization"), "Bearer a1");
    EXPECT_EQ(request.header("x-device-id"), testDeviceId);
    EXPECT_FALSE(request.headers.contains("idempotency-key"));
    // indexOf gives -1 for a missing name, which would pass as "earlier"; the value checks above
    // have already shown that these headers are there.
    const auto order = request.headerOrder;
    EXPECT_LT(order.indexOf("accept"), order.indexOf("content-type"));
    EXPECT_LT(order.indexOf("content-type"), order.indexOf("authorization"));
    EXPECT_LT(order.indexOf("authorization"), order.indexOf("x-device-id"));
    EXPECT_TRUE(provider->baseURL().toString().endsWith(QStringLiteral("/v1/cloud")));
}

// A rejected token is refreshed once and the request resent once, with the same other headers
// and the same Idempotency-Key; a second rejection ends the call without another refresh.
TEST_F(SyncServerFrameTest, OneRefreshAndOneResendWithTheSameIdempotencyKey) {
    server.expireAccessTokens();
    run(provider->initializeEncryption(envelopeOfEpoch(1), syncKey));
    const auto sent = server.requestsFor(initializeRoute);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(server.count(refreshRoute), 1);
    EXPECT_EQ(sent[0].header("authorization"), "Bearer a1");
    EXPECT_EQ(sent[1].header("authorization"), "Bearer " + server.lastIssuedAccessToken);
    EXPECT_EQ(sent[0].header("idempotency-key"), sent[1].header("idempotency-key"));
    EXPECT_EQ(sent[0].header("x-device-id"), sent[1].header("x-device-id"));
    EXPECT_EQ(sent[0].body, sent[1].body);
    EXPECT_TRUE(parseUuid(sent[0].header("idempotency-key")));
    EXPECT_EQ(sent[0].header("idempotency-key"), sent[0].header("idempotency-key").toUpper());

    // A second set-up call has a key of its own.
    server.encryption = {{QStringLiteral("initialized"), false}};
    run(provider->initializeEncryption(envelopeOfEpoch(1), syncKey));
    // The key stands for one call, not for one kind of request: a resend shares it, a new call
    // must not.
    EXPECT_NE(server.last(initializeRoute).header("idempotency-key"), sent[0].header("idempotency-key"));

    // Rejected again after the refresh: sessionExpired, and no second refresh.
    const int refreshes = server.count(refreshRoute);
    // One rejection is for the first request and one for its resend. The refresh between them
    // succeeds, so only the second rejection can end the call.
    server.enqueueEnvelope(statusRoute, 401, QJsonValue(QStringLiteral("invalid_access_token")));
    server.enqueueEnvelope(statusRoute, 401, QJsonValue(QStringLiteral("invalid_access_token")));
    EXPECT_EQ(cloudError(provider->fetchStatus()).kind(), ZelkoCloudV1Error::Kind::sessionExpired);
    EXPECT_EQ(server.count(refreshRoute), refreshes + 1);
}

TEST_F(SyncServerFrameTest, WhatCountsAsATokenRejectionIsResentOnce) {
    using Kind = ZelkoCloudV1Error::Kind;
    // The field "sent" is the number of requests one call makes: 2 means refreshed and resent, 1
    // means no retry. A 401 without a usable code, be it empty, HTML or just the reason phrase,
    // counts as a token rejection. A 401 with another code does not, and a 403 is not resent even
    // when its code names the token.
    const struct {
        const char* name;
        int status;
        QByteArray body;
        int sent;
        Kind kind;
        QString shown;
    } cases[] = {
        {"empty 401", 401, "", 2, Kind::server, "Zelko Cloud returned 401."},
        {"html 401", 401, "<html>no</html>", 2, Kind::server, "Zelko Cloud returned 401."},
        {"reason phrase as the code", 401, R"({"error":"Unauthorized"})", 2, Kind::server,
         "Zelko Cloud returned 401."},
        {"403 is not resent", 403, R"({"error":"invalid_access_token"})", 1, Kind::sessionExpired, {}},
        {"other 401 code is not resent", 401, R"({"error":"device_revoked"})", 1, Kind::deviceInactive, {}},
    };
    for (const auto& c : cases) {
        // Taken anew for each row, so requests of earlier rows, including the extra call at the
        // end of the loop, do not count.
        const int before = server.count(statusRoute);
        server.enqueue(statusRoute, {c.status, c.body, {}});
        server.enqueue(statusRoute, {c.status, c.body, {}});
        const auto error = cloudError(provider->fetchStatus());
        EXPECT_EQ(server.count(statusRoute) - before, c.sent) << c.name;
        EXPECT_EQ(error.kind(), c.kind) << c.name;
        if (c.kind == Kind::server) {
            EXPECT_EQ(error.userMessage(), c.shown) << c.name;
        }
        // Two answers were queued but only one was used. Left in the queue, the other would answer
        // the first request of the next row.
        if (c.sent == 1)
            failureOf(provider->fetchStatus()); // takes the unused answer
    }
    // Not even the sessionExpired row signs the user out: that error alone does not clear the
    // stored session.
    EXPECT_TRUE(account->isSignedIn());
}

TEST_F(SyncServerFrameTest, ARefreshThatEndsTheSessionClearsItOthersLeaveIt) {
    // The refresh answers with a session-ending code in capitals.
    server.enqueueEnvelope(statusRoute, 401, QJsonValue(QStringLiteral("token_expired")));
    // The status request is rejected first, which starts the refresh; the code in the refresh
    // answer then ends the session. It is matched without regard to case.
    server.enqueueError(refreshRoute, 401, QStringLiteral("SESSION_REVOKED"));
    EXPECT_EQ(cloudError(provider->fetchStatus()).kind(), ZelkoCloudV1Error::Kind::sessionExpired);
    EXPECT_FALSE(account->isSignedIn());
    EXPECT_FALSE(account->user());

    // Without a session nothing is sent at all.
    const int sent = server.requests.size();
    EXPECT_EQ(cloudError(provider->sendHeartbeat()).kind(), ZelkoCloudV1Error::Kind::sessionExpired);
    EXPECT_EQ(server.requests.size(), sent);
}

TEST_F(SyncServerFrameTest, ALockedKeyringDuringTheRefreshKeepsTheSession) {
    // The keyring locks while the request is on its way; the rejection's refresh cannot read.
    server.enqueueEnvelope(statusRoute, 401, QJsonValue(QStringLiteral("token_expired")));
    // Holding the answer opens a gap between sending and rejection. The request must have arrived
    // before the keyring locks, or reading the token for the request itself would already fail.
    server.hold(statusRoute);
    detail::Outcome<ZelkoCloudSnapshot> outcome;
    detail::capture(provider->fetchStatus(), outcome);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    items.locked = true;
    server.release(statusRoute);
    ASSERT_TRUE(waitUntil([&] { return outcome.done; }));
    // Unlocked before the checks, so that they see the stored session and not the lock.
    items.locked = false;
    try {
        std::rethrow_exception(outcome.error);
    } catch (const ZelkoAccountAPIError& error) {
        EXPECT_EQ(error.kind(), ZelkoAccountAPIError::Kind::SessionTemporarilyUnavailable);
    } catch (...) {
        ADD_FAILURE() << "another error";
    }
    EXPECT_TRUE(account->isSignedIn());
    // The refresh stopped at the keyring, before any request. A lock that may open again is no
    // proof of a lost session, so the user stays signed in.
    EXPECT_EQ(server.count(refreshRoute), 0);
}

// Every HTTP answer reaches the rotated-token store: errors, rejections and resends too.
TEST_F(SyncServerFrameTest, EveryAnswerReachesTheRotatedTokenStore) {
    server.rotateOnNextResponse(QStringLiteral("rot-500"), "600");
    server.enqueueEnvelope(statusRoute, 500, QJsonValue(QStringLiteral("boom")));
    cloudError(provider->fetchStatus());
    EXPECT_EQ(storedAccessToken(), "rot-500");

    // The rejected 401 rotates the token; the refresh then hands out the stored, newer one.
    server.rotateOnNextResponse(QStringLiteral("rot-401"), "600");
    // The request goes out with rot-500, and its 401 answer brings rot-401. As the stored token is
    // no longer the rejected one, the resend uses it and no refresh request is needed.
    server.enqueueEnvelope(statusRoute, 401, QJsonValue(QStringLiteral("token_expired")));
    run(provider->fetchStatus());
    EXPECT_EQ(server.count(refreshRoute), 0);
    EXPECT_EQ(server.last(statusRoute).header("authorization"), "Bearer rot-401");

    // A 2xx with an error body rotates too; an expiry of 0 is ignored.
    server.rotateOnNextResponse(QStringLiteral("rot-zero"), "0");
    run(provider->fetchStatus());
    EXPECT_EQ(storedAccessToken(), "rot-401");
    server.rotateOnNextResponse(QStringLiteral("rot-200"), "60");
    // The call ends as rate limited because of the code in the body, despite the status 200, and
    // the new token is kept all the same.
    server.enqueue(statusRoute, {200, R"({"error":"too_many_requests"})", {}});
    EXPECT_EQ(cloudError(provider->fetchStatus()).kind(), ZelkoCloudV1Error::Kind::rateLimited);
    EXPECT_EQ(storedAccessToken(), "rot-200");
}

TEST_F(SyncServerFrameTest, ErrorBodiesOnGoodStatusesFailOnlyWithACodeOrARealMessage) {
    // A message that only repeats an HTTP reason phrase is no error, so the rest of the body is
    // read as a normal status. The same sort of phrase under "error" does fail the call, as does a
    // message with a real sentence.
    server.enqueue(statusRoute, {200, R"({"message":"Forbidden","cloudEnabled":true})", {}});
    EXPECT_TRUE(run(provider->fetchStatus()).participates);
    server.enqueue(statusRoute, {200, R"({"error":"Not Found"})", {}});
    EXPECT_EQ(cloudError(provider->fetchStatus()).text(), "Not Found");
    server.enqueue(statusRoute, {201, R"({"message":"Maintenance tonight"})", {}});
    EXPECT_EQ(cloudError(provider->fetchStatus()).userMessage(), "Maintenance tonight");
    // An "error" that is not a string is ignored.
    server.enqueue(statusRoute, {200, R"({"error":7,"cloudEnabled":true})", {}});
    EXPECT_TRUE(run(provider->fetchStatus()).participates);
    // Here no error is reported, but a count given as text cannot be read, so the body as a whole
    // is invalid.
    server.enqueue(statusRoute, {200, R"({"deviceCount":"two"})", {}});
    const auto invalid = cloudError(provider->fetchStatus());
    EXPECT_EQ(invalid.userMessage(), "Invalid Zelko Cloud response.");
    EXPECT_EQ(provider->statusForError(std::make_exception_ptr(invalid)),
              ZelkoCloudStatus::failed(QStringLiteral("Invalid Zelko Cloud response.")));
}

// Transport failures: unreachable, dropped, timed out → temporarily unavailable; cancelled,
// bad URL and the rest → failed with their own text.
TEST_F(SyncServerFrameTest, UrlErrorTable) {
    using K = HttpTransportError::Kind;
    using Case = ZelkoCloudStatus::Case;
    const struct {
        K kind;
        bool temporarilyUnavailable;
    } table[] = {{K::Connection, true},  {K::TimedOut, true}, {K::Cancelled, false},
                 {K::InvalidUrl, false}, {K::Tls, false},     {K::Other, false}};
    for (const auto& row : table) {
        const auto status = provider->statusForError(
            std::make_exception_ptr(HttpTransportError(row.kind, QStringLiteral("text"))));
        EXPECT_EQ(status, row.temporarilyUnavailable ? ZelkoCloudStatus(Case::temporarilyUnavailable)
                                                     : ZelkoCloudStatus::failed(QStringLiteral("text")))
            << int(row.kind);
    }

    // A dropped connection and a refused one, for real.
    server.dropConnections(statusRoute);
    EXPECT_EQ(provider->statusForError(failureOf(provider->fetchStatus())),
              ZelkoCloudStatus(Case::temporarilyUnavailable));
    // Listening makes the system pick a free port; closing it again leaves a port where nothing
    // answers, so the connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    ZelkoCloudV1APIProvider unreachable(*account, http,
                                        QUrl(QStringLiteral("http://127.0.0.1:%1/v1/cloud").arg(port)),
                                        provider->cursorStore());
    EXPECT_EQ(unreachable.statusForError(failureOf(unreachable.fetchStatus())),
              ZelkoCloudStatus(Case::temporarilyUnavailable));

    // A URL without a host, or plain http to another computer, is never sent.
    for (const char* address : {"http:///v1/cloud", "http://example.com/v1/cloud"}) {
        ZelkoCloudV1APIProvider badURL(*account, http, QUrl(QLatin1String(address)), provider->cursorStore());
        EXPECT_TRUE(badURL.statusForError(failureOf(badURL.fetchStatus())).isFailed()) << address;
    }

    // Requests keep the 60 s time-out.
    EXPECT_EQ(run(provider->makeRequest(QStringLiteral("status"))).timeoutSeconds, 60);
}

TEST_F(SyncServerFrameTest, PathsAndQueriesAreEncodedSafely) {
    // The cursor holds the characters that would break a query: a bare & or = would split the
    // value, and + is often read as a space. So + becomes %2B, & becomes %26 and the space %20,
    // while the slashes of the path stay.
    const auto request =
        run(provider->makeRequest(QStringLiteral("encryption/proof/challenge"),
                                  {{QStringLiteral("cursor"), QStringLiteral("a+b/c=d&e f")}}));
    EXPECT_EQ(request.url.path(), QStringLiteral("/v1/cloud/encryption/proof/challenge"));
    EXPECT_EQ(request.url.query(QUrl::FullyEncoded), QStringLiteral("cursor=a%2Bb%2Fc%3Dd%26e%20f"));
}

TEST_F(SyncServerFrameTest, AnEmptyDeviceIdIsNeverSent) {
    // Two spaces count as empty, so the identifier is judged by its content and not by its length.
    deviceId = QStringLiteral("  ");
    const auto error = cloudError(provider->fetchStatus());
    EXPECT_EQ(error.userMessage(), "Zelko couldn't read this computer's device identifier.");
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(SyncServerFrameTest, StatusForEveryKindOfError) {
    using Kind = ZelkoCloudV1Error::Kind;
    using Case = ZelkoCloudStatus::Case;
    // The parameter is auto because make_exception_ptr stores the static type of its argument;
    // through a common base class the error would lose its own type and its kind.
    const auto statusOf = [&](auto error) {
        return provider->statusForError(std::make_exception_ptr(error));
    };
    EXPECT_EQ(statusOf(ZelkoCloudCryptoError(ZelkoCloudCryptoError::Kind::invalidRecoveryKey)),
              ZelkoCloudStatus(Case::encryptionKeyUnavailable));
    const struct {
        Kind kind;
        ZelkoCloudStatus status;
    } table[] = {
        {Kind::sessionExpired, Case::accountRequired},
        {Kind::deviceInactive, Case::deviceInactive},
        {Kind::rateLimited, Case::rateLimited},
        {Kind::invalidCursor,
         ZelkoCloudStatus::failed(QStringLiteral("Zelko Cloud could not resume the previous sync."))},
        {Kind::encryptionAlreadyInitialized, Case::encryptionKeyUnavailable},
        {Kind::encryptionNotInitialized, Case::encryptionKeyUnavailable},
        {Kind::encryptionEpochMismatch, Case::encryptionKeyUnavailable},
        {Kind::encryptionProofRequired, Case::encryptionKeyUnavailable},
        {Kind::reauthenticationRequired,
         ZelkoCloudStatus::failed(
             QStringLiteral("Sign in with Apple again before changing your Cloud encryption."))},
    };
    for (const auto& row : table) {
        EXPECT_EQ(statusOf(ZelkoCloudV1Error(row.kind)), row.status) << int(row.kind);
        EXPECT_EQ(provider->requiresReauthentication(std::make_exception_ptr(ZelkoCloudV1Error(row.kind))),
                  row.kind == Kind::reauthenticationRequired);
    }
    // The status shows the message, the second argument, and not the code.
    EXPECT_EQ(statusOf(ZelkoCloudV1Error::server(QStringLiteral("item_not_found"), QStringLiteral("Shown"))),
              ZelkoCloudStatus::failed(QStringLiteral("Shown")));
    // An exception of a foreign type and an empty pointer must both give a failed status and not
    // throw.
    EXPECT_TRUE(provider->statusForError(std::make_exception_ptr(std::runtime_error("x"))).isFailed());
    EXPECT_TRUE(provider->statusForError({}).isFailed());
    EXPECT_FALSE(provider->requiresReauthentication(std::make_exception_ptr(ZelkoCloudV1Error::server("m"))));
    EXPECT_FALSE(provider->requiresReauthentication(
        std::make_exception_ptr(HttpTransportError(HttpTransportError::Kind::TimedOut, {}))));
}

// Two requests rejected at once share one refresh, and each is resent once.
TEST_F(SyncServerFrameTest, ConcurrentRejectionsShareOneRefresh) {
    server.expireAccessTokens();
    // Both requests must be out with the old token before either is rejected. Without the hold,
    // the first could finish its refresh before the second is sent, and the second would never be
    // rejected.
    server.hold(statusRoute);
    detail::Outcome<ZelkoCloudSnapshot> first;
    detail::Outcome<ZelkoCloudSnapshot> second;
    detail::capture(provider->fetchStatus(), first);
    detail::capture(provider->fetchStatus(), second);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 2; }));
    server.release(statusRoute);
    ASSERT_TRUE(waitUntil([&] { return first.done && second.done; }));
    EXPECT_FALSE(first.error);
    EXPECT_FALSE(second.error);
    EXPECT_EQ(server.count(refreshRoute), 1);
    // Two first attempts and two resends make four.
    EXPECT_EQ(server.count(statusRoute), 4);
}
