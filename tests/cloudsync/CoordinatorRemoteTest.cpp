/*
 * Feeds records and change notices from other computers to the coordinator and checks what reaches
 * the history, the counters and the notifications. Most tests put records into the fake provider
 * before make, because the launch fetch is what brings them in; others call decodeRemoteRecord,
 * isNewPhoneItem or remoteFetchLimit directly. A record is decoded, filtered by age and applied,
 * and the cursor is stored only when the fetch itself succeeded. The history outlives a
 * coordinator, so tests that build several in a row use fresh item ids or clear the entries.
 */
#include "cloudsync/CoordinatorTestSupport.h"
#include "common/LogCapture.h"

using namespace zelko;
using namespace zelko::test;
using Case = ZelkoCloudStatus::Case;
using Op = FakeSyncProvider::Op;
using cloudtest::uuid;

namespace {

class CoordinatorRemote : public CoordinatorFixture {
protected:
    // True for a deleted entry as well, since tombstones stay among the entries. A caller that
    // cares has to look at isDeleted too.
    bool historyHas(const QUuid& id) const {
        for (const auto& entry : viewModel->entries()) {
            if (entry.id() == id)
                return true;
        }
        return false;
    }
};

// In seconds, the unit of the dates and of the age limit.
constexpr double day = 86400;

TEST_F(CoordinatorRemote, TheAgeLimitFiltersBothWays) {
    struct Row {
        const char* name;
        std::optional<double> maxAge;
        double ageDays;
        bool applied;
    };
    // With a limit set, a date far ahead is refused just like one too old; without a limit both
    // are taken. The rows at 14 and 16 days lie on either side of the 15-day limit.
    const Row rows[] = {
        {"16 days, 15-day limit", 15 * day, 16, false},
        {"14 days, 15-day limit", 15 * day, 14, true},
        {"a year ahead, 15-day limit", 15 * day, -365, false},
        {"16 days, kept forever", std::nullopt, 16, true},
        {"a year ahead, kept forever", std::nullopt, -365, true},
    };
    // A new id for each row: the history keeps entries from earlier rows, and a repeated id would
    // be found there whatever the current row did.
    int n = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        coordinator.reset();
        // Set before make, because the launch fetch already applies the limit.
        limits.maxAge = row.maxAge;
        ZelkoCloudPayload payload = remotePayload(n++, QStringLiteral("remote"));
        // For 16 days this gives now minus 1,382,400 s, beyond the limit of 1,296,000 s. An age of
        // -365 puts the date a year into the future.
        payload.date = now() - row.ageDays * day;
        payload.createdAt = payload.date;
        provider.records = {plainRecord(payload)};
        make();
        settle();
        EXPECT_EQ(historyHas(payload.id), row.applied);
    }
}

TEST_F(CoordinatorRemote, ADeletionOfAnUnknownItemReachesTheHistoryAsAnEmptyTombstone) {
    // Carries only an id, a format version and two times. There is no content to decrypt, so the
    // payload has to be made up from these.
    SyncProviderRecord record;
    record.id = uuid(9);
    record.formatVersion = 1;
    record.updatedAt = now() - 5;
    record.deletedAt = now() - 10;
    make(false);
    const auto payload = coordinator->decodeRemoteRecord(record);
    ASSERT_TRUE(payload);
    EXPECT_TRUE(payload->content.isEmpty());
    EXPECT_FALSE(payload->isPinned);
    EXPECT_EQ(payload->sourceDeviceName, QStringLiteral("Remote computer"));
    // The tombstone takes its date from deletedAt, 10 s ago, and its update time from the record's
    // updatedAt, 5 s ago; the different offsets would reveal a mix-up.
    EXPECT_EQ(payload->date, now() - 10);
    EXPECT_EQ(payload->updatedAt, now() - 5);
    EXPECT_EQ(payload->sourceDeviceID, QString());

    coordinator.reset();
    // The same record now takes the whole way through the launch fetch into a history that has no
    // such item.
    provider.records = {record};
    make();
    settle();
    ASSERT_TRUE(historyHas(uuid(9)));
    EXPECT_TRUE(viewModel->entries().first().isDeleted());
}

TEST_F(CoordinatorRemote, RecordsThatCannotBeReadAreSkippedAndLogged) {
    const QString user = QStringLiteral("user-1");
    ZelkoCloudPayload sealedHere = remotePayload(1, QStringLiteral("sealed under 3"));
    // The active context is shared by all sealing and opening. The payload for epoch 4 is
    // therefore sealed first, and the context is then set back to epoch 3, which is the one in
    // force when the records are decoded.
    ZelkoCloudCrypto::setActiveContext(user, 4, QByteArray(32, 'b'));
    const ZelkoCloudEncryptedPayload otherEpoch =
        ZelkoCloudCrypto::sealPayload(remotePayload(2, QStringLiteral("sealed under 4")), user);
    ZelkoCloudCrypto::setActiveContext(user, 3, QByteArray(32, 'a'));
    const ZelkoCloudEncryptedPayload sealed = ZelkoCloudCrypto::sealPayload(sealedHere, user);
    // Takes the id apart from the sealed data, so that data sealed for one item can be offered
    // under the id of another.
    const auto recordOf = [](const QUuid& id, const ZelkoCloudEncryptedPayload& s) {
        SyncProviderRecord record;
        record.id = id;
        record.formatVersion = s.formatVersion;
        record.encryptionEpoch = s.encryptionEpoch;
        record.encryptedPayload = s.encryptedPayload;
        record.nonce = s.nonce;
        record.authTag = s.authTag;
        return record;
    };
    make(false);
    // The readable case comes first: it shows that the key and the record builder are right, so
    // the refusals after it come from the one thing changed in each.
    EXPECT_EQ(coordinator->decodeRemoteRecord(recordOf(uuid(1), sealed)), sealedHere);
    EXPECT_EQ(coordinator->decodeRemoteRecord(recordOf(uuid(2), otherEpoch)), std::nullopt);
    // Sealed for another item: the associated data does not match.
    EXPECT_EQ(coordinator->decodeRemoteRecord(recordOf(uuid(3), sealed)), std::nullopt);
    SyncProviderRecord unknownFormat = recordOf(uuid(4), sealed);
    unknownFormat.formatVersion = 2;
    EXPECT_EQ(coordinator->decodeRemoteRecord(unknownFormat), std::nullopt);
    SyncProviderRecord damaged = plainRecord(remotePayload(5, QStringLiteral("x")));
    // This record comes from plainRecord, so the JSON parser is what fails here, not the
    // decryption.
    damaged.encryptedPayload = "{not json";
    EXPECT_EQ(coordinator->decodeRemoteRecord(damaged), std::nullopt);
    account.coordinator.setUser(std::nullopt);
    // The very record that could be read at the start: without a signed-in user it cannot be
    // opened.
    EXPECT_EQ(coordinator->decodeRemoteRecord(recordOf(uuid(1), sealed)), std::nullopt);

    // A fetch of unreadable records only: logged, the cursor moves on, nothing is counted.
    coordinator.reset();
    account.signIn(testUser());
    // Created before make, so that messages from the launch fetch are caught.
    zelko::testing::LogCapture log;
    provider.records = {recordOf(uuid(2), otherEpoch), unknownFormat};
    provider.nextCursor = QByteArrayLiteral("next");
    make();
    settle();
    EXPECT_EQ(log.count(QStringLiteral(
                  "Zelko Cloud skipped an unreadable item 00000000-0000-4000-8000-000000000002")),
              1);
    // Skipped records must not hold the cursor back, or every fetch would bring the same
    // unreadable items again.
    EXPECT_EQ(cursorStore().load(), QByteArrayLiteral("next"));
    EXPECT_EQ(coordinator->importedCount(), 0);
    // The next fetch continues from the stored cursor.
    scheduler().advance(3);
    EXPECT_EQ(provider.fetchCursors.last(), QByteArrayLiteral("next"));
}

TEST_F(CoordinatorRemote, AFailedFetchKeepsTheCursorAndShowsTheProvidersStatus) {
    cursorStore().save(QByteArrayLiteral("kept"));
    provider.failAlways(Op::fetchChanges, providerFailure(Case::rateLimited));
    // Would end up in the store if a failed fetch saved its cursor, which makes a wrong save easy
    // to tell from the kept value.
    provider.nextCursor = QByteArrayLiteral("never");
    make();
    settle();
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::rateLimited));
    EXPECT_EQ(cursorStore().load(), QByteArrayLiteral("kept"));
    EXPECT_EQ(provider.fetchCursors.first(), QByteArrayLiteral("kept"));
}

TEST_F(CoordinatorRemote, PhoneItemsAreCountedAndAnnouncedWithinTheirWindow) {
    make(false);
    // One fixed time for all rows, so that the ages are exact and do not depend on when a row
    // runs.
    const Date reference = now();
    struct Row {
        const char* name;
        std::optional<QString> platform;
        double createdSecondsAgo;
        bool deleted;
        bool expected;
    };
    // The platform is compared without regard to case. An item 60 s old still counts and one 120 s
    // old no longer does; the rows do not say where between them the window ends.
    const Row rows[] = {
        {"phone, 60 s ago", QStringLiteral("ios"), 60, false, true},
        {"phone in capitals", QStringLiteral("IOS"), 10, false, true},
        {"phone, 120 s ago", QStringLiteral("ios"), 120, false, false},
        {"computer", QStringLiteral("macos"), 10, false, false},
        {"no platform, unknown device", std::nullopt, 10, false, false},
        {"phone deletion", QStringLiteral("ios"), 10, true, false},
    };
    for (const Row& row : rows) {
        ZelkoCloudPayload payload = remotePayload(1, QStringLiteral("hi"));
        payload.sourcePlatform = row.platform;
        payload.createdAt = reference - row.createdSecondsAgo;
        SyncProviderRecord record = plainRecord(payload);
        record.updatedAt = reference;
        // Set on the payload only and after the record was built, so the payload's own deletion
        // time is what rules the item out.
        if (row.deleted)
            payload.deletedAt = reference;
        EXPECT_EQ(coordinator->isNewPhoneItem(payload, record, reference), row.expected) << row.name;
    }
}

TEST_F(CoordinatorRemote, WithoutPreviewsPhoneItemsAreCountedButNotAnnounced) {
    for (bool previews : {true, false}) {
        SCOPED_TRACE(previews);
        coordinator.reset();
        // The history and the notification centre outlive the coordinator; the entry of the first
        // pass is cleared here, and posted below is the count to compare with.
        viewModel->setEntries({});
        defaults().setBool(ZelkoCloudCoordinator::itemPreviewDefaultsKey, previews);
        const qsizetype posted = notificationCenter.addedRequests().size();
        ZelkoCloudPayload payload = remotePayload(previews ? 1 : 2, QStringLiteral("from the phone"));
        payload.sourcePlatform = QStringLiteral("ios");
        provider.records = {plainRecord(payload)};
        make();
        settle();
        // One in both passes: the setting affects the notification and not the count, and a new
        // coordinator starts counting afresh.
        EXPECT_EQ(coordinator->unseenIOSItemCount(), 1);
        EXPECT_EQ(coordinator->importedCount(), 1);
        EXPECT_EQ(notificationCenter.addedRequests().size() > posted, previews);
    }
}

TEST_F(CoordinatorRemote, TheFetchAsksForTwiceTheItemLimitAndAtLeastFifty) {
    make(false);
    // A limit of 10 would give 20 and is raised to 50, while 40 gives 80. No limit gives 1000, the
    // same as a limit of 500.
    const std::pair<std::optional<qint64>, int> rows[] = {
        {std::nullopt, 1000}, {500, 1000}, {10, 50}, {40, 80}};
    for (const auto& [items, expected] : rows) {
        // Changed without building a new coordinator, so the limit has to be read on each call.
        limits.maxItems = items;
        EXPECT_EQ(coordinator->remoteFetchLimit(), expected);
    }
}

TEST_F(CoordinatorRemote, AppliedItemsAreNotSentBack) {
    provider.records = {plainRecord(remotePayload(1, QStringLiteral("from elsewhere")))};
    make();
    settle();
    ASSERT_TRUE(historyHas(uuid(1)));
    EXPECT_EQ(coordinator->importedCount(), 1);
    // Applying an item changes the history too, and that change must not be taken for a local one,
    // or computers would send the same items back and forth.
    EXPECT_TRUE(provider.uploads.isEmpty());
    EXPECT_EQ(coordinator->pendingCount(), 0);
}

TEST_F(CoordinatorRemote, ALocalChangeAfterAppliedItemsSeesThemAsKnown) {
    // In full mode a deletion travels only for an entry that was known before it was deleted.
    defaults().setString(ZelkoCloudCoordinator::syncModeDefaultsKey, QStringLiteral("full"));
    provider.records = {plainRecord(remotePayload(1, QStringLiteral("first"))),
                        plainRecord(remotePayload(2, QStringLiteral("second")))};
    make();
    settle();
    ASSERT_TRUE(historyHas(uuid(1)) && historyHas(uuid(2)));
    // Emptied so that later fetches do not deliver the two items again while the deletion is
    // examined.
    provider.records.clear();
    scheduler().advance(1);
    deleteEntry(uuid(1));
    // One entry, although two items were applied: the second one must not be queued just because
    // the history changed.
    ASSERT_EQ(coordinator->pendingEntries().size(), 1);
    EXPECT_EQ(coordinator->pendingEntries()[0].payload.id, uuid(1));
    EXPECT_TRUE(coordinator->pendingEntries()[0].payload.deletedAt.has_value());
}

} // namespace

namespace {

TEST_F(CoordinatorRemote, NoticesOfAnotherComputersChangesFetchAtOnceAndABurstFetchesOnce) {
    make();
    settle();
    // Taken after the launch, so the checks below count only fetches caused by notices.
    const int before = provider.count(Op::fetchChanges);
    for (int n = 0; n < 1000; ++n)
        coordinator->remoteChangesNotified();
    settle();
    EXPECT_EQ(provider.count(Op::fetchChanges), before + 1);

    // Notices during a fetch: that fetch may have read before the change, so one more follows.
    provider.hold(Op::fetchChanges);
    coordinator->remoteChangesNotified();
    settle();
    // This fetch is now waiting inside the provider and stays there while the second burst
    // arrives.
    ASSERT_EQ(provider.count(Op::fetchChanges), before + 2);
    for (int n = 0; n < 1000; ++n)
        coordinator->remoteChangesNotified();
    settle();
    // Notices during a fetch are only remembered; none of them starts a fetch beside the one that
    // is waiting.
    EXPECT_EQ(provider.count(Op::fetchChanges), before + 2);
    provider.release(Op::fetchChanges);
    settle();
    // One follow-up for the whole burst of 1000, started once the held fetch has ended.
    EXPECT_EQ(provider.count(Op::fetchChanges), before + 3);
    // Settling again shows that the follow-up does not ask for another one in turn.
    settle();
    EXPECT_EQ(provider.count(Op::fetchChanges), before + 3);
}

TEST_F(CoordinatorRemote, NoticesWhileCloudIsOffFetchNothing) {
    make(false);
    settle();
    coordinator->remoteChangesNotified();
    settle();
    EXPECT_EQ(provider.count(Op::fetchChanges), 0);
}

} // namespace
