/*
 * Checks that the in-memory cloud database produces the failures and conflicts that code relying
 * on it has to handle. Calls go through the database, while faults, outside changes and pauses are
 * set up on the server object behind it. A failure of a whole call arrives as an exception, a
 * failure of a single record as an error within the result.
 */
#include "platform/memory/MemoryCloudDatabase.h"
#include "account/AccountTestSupport.h"

#include <gtest/gtest.h>

using namespace zelko;
using zelko::test::run;

namespace {

class MemoryCloudDatabaseTest : public ::testing::Test {
protected:
    // Records can be saved only into a zone that exists, so it is created before each test.
    void SetUp() override { run(db.saveZone(zone)); }

    CloudRecord record(const QString& name) const {
        CloudRecord r(QStringLiteral("ZelkoClipboardItem"), {name, zone});
        r.fields().set(QStringLiteral("title"), name);
        return r;
    }

    // Gives the code of the cloud error, or nothing if the call succeeded. Other exceptions pass
    // through and fail the test.
    static std::optional<CloudErrorCode> failure(const std::function<void()>& call) {
        try {
            call();
        } catch (const CloudError& error) {
            return error.code();
        }
        return std::nullopt;
    }

    const CloudZoneID zone{QStringLiteral("zone")};
    MemoryCloudDatabase db;
    // Refers to the server that db gives access to, so it must be declared after db: members are
    // initialised in the order of their declaration.
    MemoryCloudServer& server = *db.server();
};

TEST_F(MemoryCloudDatabaseTest, InjectedFailuresHitTheNextCallsOnly) {
    // With a count of 2, the two calls in the loop fail and the third one succeeds without any
    // reset.
    server.failNext(CloudOperation::fetchZoneChanges, CloudError(CloudErrorCode::networkFailure), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(failure([&] { run(db.fetchZoneChanges(zone, std::nullopt, std::nullopt, 0)); }),
                  CloudErrorCode::networkFailure);
    EXPECT_EQ(failure([&] { run(db.fetchZoneChanges(zone, std::nullopt, std::nullopt, 0)); }), std::nullopt);

    // A partial failure carries the error of each record.
    const CloudRecordID a{QStringLiteral("item-a"), zone};
    server.failNext(CloudOperation::modifyRecords,
                    CloudError::partialFailure({{a, CloudError(CloudErrorCode::quotaExceeded)}}));
    try {
        run(db.modifyRecords({record(QStringLiteral("item-a"))}, {}, CloudSavePolicy::changedKeys));
        ADD_FAILURE() << "no partial failure";
    } catch (const CloudError& error) {
        EXPECT_EQ(error.code(), CloudErrorCode::partialFailure);
        ASSERT_EQ(error.partialErrors().size(), 1u);
        EXPECT_EQ(error.partialErrors()[0].first, a);
        EXPECT_EQ(error.partialErrors()[0].second.code(), CloudErrorCode::quotaExceeded);
    }
    // The call failed as a whole, so the record must not have been stored.
    EXPECT_FALSE(server.storedRecord(a));

    // A per-record failure leaves the rest of the batch alone.
    server.failRecord(CloudOperation::modifyRecords, a, CloudError(CloudErrorCode::zoneBusy));
    const CloudModifyResult result =
        run(db.modifyRecords({record(QStringLiteral("item-a")), record(QStringLiteral("item-b"))}, {},
                             CloudSavePolicy::changedKeys));
    ASSERT_TRUE(result.saved[0].error);
    EXPECT_EQ(result.saved[0].error->code(), CloudErrorCode::zoneBusy);
    EXPECT_FALSE(result.saved[1].error);
}

TEST_F(MemoryCloudDatabaseTest, AccountZoneTokenAndSubscriptionFaults) {
    server.setAccountStatus(CloudAccountStatus::noAccount);
    // The status query itself still answers without an account; it is the saving that fails.
    EXPECT_EQ(run(db.accountStatus()), CloudAccountStatus::noAccount);
    EXPECT_EQ(failure([&] { run(db.saveZone(zone)); }), CloudErrorCode::notAuthenticated);
    server.setAccountStatus(CloudAccountStatus::available);

    // This stays switched on for the rest of the test and must not disturb the record calls that
    // follow.
    server.setRejectSubscriptions(true);
    EXPECT_EQ(failure([&] {
                  run(db.saveSubscription({QStringLiteral("sub"), zone}));
              }),
              CloudErrorCode::serverRejectedRequest);

    run(db.saveRecord(record(QStringLiteral("item-a"))));
    const CloudZoneChanges first = run(db.fetchZoneChanges(zone, std::nullopt, std::nullopt, 0));
    // Makes the token from the first fetch useless. The caller recovers by fetching without a
    // token, which starts from the beginning and returns the one record again.
    server.expireChangeTokens(zone);
    EXPECT_EQ(failure([&] { run(db.fetchZoneChanges(zone, first.token, std::nullopt, 0)); }),
              CloudErrorCode::changeTokenExpired);
    EXPECT_EQ(run(db.fetchZoneChanges(zone, std::nullopt, std::nullopt, 0)).changed.size(), 1);

    server.deleteZone(zone);
    // Once the zone is gone, the error names the zone and not the record, so a caller can tell the
    // two apart.
    EXPECT_EQ(failure([&] {
                  run(db.fetchRecord({QStringLiteral("item-a"), zone}));
              }),
              CloudErrorCode::zoneNotFound);
}

TEST_F(MemoryCloudDatabaseTest, ARecordChangedBetweenReadAndSaveIsRefused) {
    const CloudRecord saved = run(db.saveRecord(record(QStringLiteral("item-a"))));
    CloudRecord read = run(db.fetchRecord(saved.recordID()));
    // The hook runs inside the next modifyRecords call, after the record was read but before the
    // save is decided. The server's copy is then newer than the one being sent.
    server.beforeNext(CloudOperation::modifyRecords, [&] {
        CloudRecord other = *server.storedRecord(saved.recordID());
        other.fields().set(QStringLiteral("title"), QStringLiteral("from another computer"));
        server.putRecord(other);
    });
    read.fields().set(QStringLiteral("title"), QStringLiteral("mine"));
    const CloudModifyResult result =
        run(db.modifyRecords({read}, {}, CloudSavePolicy::ifServerRecordUnchanged));
    ASSERT_TRUE(result.saved[0].error);
    EXPECT_EQ(result.saved[0].error->code(), CloudErrorCode::serverRecordChanged);
    // The refused save must leave the other computer's title in place.
    EXPECT_EQ(server.storedRecord(saved.recordID())->fields().text(QStringLiteral("title")),
              QStringLiteral("from another computer"));
}

TEST_F(MemoryCloudDatabaseTest, HeldCallsWaitForTheirReleaseAndEveryCallIsLogged) {
    // Drops the zone creation done in SetUp(), so that the count below covers this test's fetch
    // alone.
    server.clearRequestLog();
    server.hold(CloudOperation::fetchRecords);
    bool done = false;
    const QList<CloudRecordID> ids{{QStringLiteral("item-a"), zone}};
    const QStringList keys{QStringLiteral("title")};
    // The coroutine uses the lambda's captures after it has been suspended, so the lambda is kept
    // in a named variable that outlives the task.
    const auto fetch = [&]() -> QCoro::Task<> {
        co_await db.fetchRecords(ids, keys);
        done = true;
    };
    auto task = fetch();
    // Gives the call a chance to finish, so that the check below proves it is really held.
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
    server.release(CloudOperation::fetchRecords);
    EXPECT_TRUE(test::waitUntil([&] { return done; }));

    // The fetch was held and asked for a record that was never saved, yet it completes and is
    // logged once with its arguments.
    ASSERT_EQ(server.requestLog().size(), 1);
    const CloudRequest& logged = server.requestLog().first();
    EXPECT_EQ(logged.operation, CloudOperation::fetchRecords);
    EXPECT_EQ(logged.recordIDs, (QList<CloudRecordID>{{QStringLiteral("item-a"), zone}}));
    EXPECT_EQ(logged.desiredKeys, QStringList{QStringLiteral("title")});
}

} // namespace
