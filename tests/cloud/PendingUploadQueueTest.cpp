/*
 * Checks the pending upload queue: when entries come due for another try, how changes reach the
 * stored file in sealed form, and how they are read back. Changes go into the queue's list in
 * memory and are saved from there, while loading opens the stored elements and merging joins them
 * to the list by id and date. A restart is played by building a second queue on the same storage
 * and scheduler, so whatever the second one knows must have come through the file. Many tests note
 * the storage's write count before a step and compare it afterwards. The last test repeats the
 * main path with a real folder and an in-memory keychain.
 */
#include "CloudTestSupport.h"

#include "cloud/SecureItemPendingQueueStorage.h"
#include "cloud/ZelkoCloudPendingQueue.h"
#include "foundation/Crypto.h"
#include "foundation/Scheduler.h"
#include "history/SecureItemStore.h"
#include "platform/memory/MemoryKeychain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::cloudtest;

namespace {

// GoogleTest builds a new fixture for each test, so the files, keychain items, write counter and
// clock start afresh. Within one test they are shared by all queues that makeQueue builds.
class PendingUploadQueueTest : public ::testing::Test {
protected:
    // The queue is returned as a temporary, so it is built directly in the caller's variable and
    // needs no copy or move.
    ZelkoCloudPendingQueue makeQueue(ZelkoCloudPendingQueue::LegacyOpener opener = {}) {
        return ZelkoCloudPendingQueue(storage, scheduler, std::move(opener));
    }
    // Bytes that do not parse as a JSON array give an empty array instead of an error, so callers
    // have to check a size or an element to notice a bad file.
    QJsonArray storedArray() const { return QJsonDocument::fromJson(storage.storedQueueBytes()).array(); }
    // Keeps order and duplicates, so comparing the result also checks the queue's order.
    QList<QUuid> ids(const QList<PendingZelkoCloudEntry>& entries) const {
        QList<QUuid> result;
        for (const auto& e : entries)
            result.append(e.payload.id);
        return result;
    }

    MemoryQueueStorage storage;
    ManualScheduler scheduler;
};

// The count and the last attempt are set independently, which allows odd pairs such as seven
// attempts without a time. A negative secondsAgo puts the last attempt after now: with now at
// 10000, -1 gives 10001.
PendingZelkoCloudEntry entryAttempted(qint64 count, std::optional<double> secondsAgo, Date now) {
    PendingZelkoCloudEntry entry{samplePayload(), Date(0), std::nullopt, count, std::nullopt};
    if (secondsAgo)
        entry.lastAttemptAt = now - *secondsAgo;
    return entry;
}

} // namespace

// The cases fix the waits at 60, 300 and 900 seconds after one, two and three attempts, and 3600
// from the fourth on. The limit itself counts as due: 59.9 seconds after one attempt is too early,
// 60 is enough. An entry without an attempt time is due whatever its count, and a negative count
// gets the longest wait. With count 0 the wait is zero, yet an attempt one second in the future is
// still not due.
TEST_F(PendingUploadQueueTest, DueTestFollowsTheBackOffTable) {
    const Date now(10000);
    const struct {
        qint64 count;
        std::optional<double> secondsAgo;
        bool due;
    } cases[] = {
        {0, std::nullopt, true}, {7, std::nullopt, true}, {1, 59.9, false}, {1, 60, true},    {2, 299, false},
        {2, 300, true},          {3, 899, false},         {3, 900, true},   {4, 3599, false}, {4, 3600, true},
        {10, 3600, true},        {-1, 3599, false},       {-1, 3600, true}, {0, -1, false},   {0, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZelkoCloudPendingQueue::isDue(entryAttempted(c.count, c.secondsAgo, now), now), c.due)
            << c.count << " " << c.secondsAgo.value_or(-99);
}

TEST_F(PendingUploadQueueTest, EntriesComeDueByTheirBackOffOnTheClock) {
    auto queue = makeQueue();
    queue.enqueue(samplePayload(1), false);
    queue.enqueue(samplePayload(2), false);
    // Entry 1 now has one attempt at the current time, so it waits 60 seconds. Entry 2 stays
    // untried and therefore due throughout the test.
    queue.markAttempted({uuid(1)});
    EXPECT_EQ(ids(queue.eligibleEntries(false)), QList<QUuid>{uuid(2)});
    // Passing true ignores the back-off and returns waiting entries as well, in queue order.
    EXPECT_EQ(ids(queue.eligibleEntries(true)), (QList<QUuid>{uuid(1), uuid(2)}));
    scheduler.advance(59);
    EXPECT_EQ(queue.eligibleEntries(false).size(), 1);
    scheduler.advance(1);
    EXPECT_EQ(queue.eligibleEntries(false).size(), 2);
    // The second attempt restarts the wait from this moment and lengthens it. It happens 60
    // seconds into the test, so entry 1 comes due again at 360, not at 300.
    queue.markAttempted({uuid(1)});
    EXPECT_EQ(queue.entries().first().attemptCount, 2);
    scheduler.advance(299);
    EXPECT_EQ(queue.eligibleEntries(false).size(), 1);
    scheduler.advance(1);
    EXPECT_EQ(queue.eligibleEntries(false).size(), 2);
}

// For an id already queued, the payload dates decide. An older one (99 against 100) is ignored
// without a write and leaves the attempt count alone. An equal or later one takes the entry's
// place in the list and starts its attempts over.
TEST_F(PendingUploadQueueTest, EnqueueReplacesOnlyWithAnEquallyNewOrNewerPayload) {
    auto queue = makeQueue();
    queue.enqueue(samplePayload(1, 100), true);
    queue.enqueue(samplePayload(2, 100), false);
    queue.markAttempted({uuid(1)});
    const int writes = storage.writes;

    queue.enqueue(samplePayload(1, 99), false);
    EXPECT_EQ(storage.writes, writes);
    EXPECT_EQ(queue.entries().first().attemptCount, 1);

    // Moving the clock makes the new enqueue time differ from the first one, so the check on
    // enqueuedAt below can tell a replaced entry from an edited one.
    scheduler.advance(5);
    ZelkoCloudPayload same = samplePayload(1, 100);
    same.content = QStringLiteral("edited");
    queue.enqueue(same, false);
    EXPECT_EQ(storage.writes, writes + 1);
    const auto& entry = queue.entries().first();
    EXPECT_EQ(entry.payload.content, "edited");
    EXPECT_EQ(entry.attemptCount, 0);
    EXPECT_FALSE(entry.lastAttemptAt);
    EXPECT_EQ(entry.enqueuedAt, scheduler.now());
    EXPECT_EQ(entry.shouldNotifyLiveActivity, true); // kept from the replaced entry
    EXPECT_EQ(queue.entries()[1].shouldNotifyLiveActivity, false);
    EXPECT_EQ(ids(queue.entries()), (QList<QUuid>{uuid(1), uuid(2)}));
}

TEST_F(PendingUploadQueueTest, QueueSurvivesARestart) {
    {
        auto queue = makeQueue();
        queue.enqueue(samplePayload(1), true);
        queue.enqueue(samplePayload(2), false);
        queue.markAttempted({uuid(2)});
    }
    // The first save created the 32-byte queue key and stored it as a secure item, apart from the
    // file it seals.
    EXPECT_EQ(storage.secureItems.value(ZelkoCloudPendingQueue::queueKeyItemName).size(), 32);
    // Payloads never reach the file in the clear.
    EXPECT_FALSE(storage.storedQueueBytes().contains("entry 1"));

    auto restarted = makeQueue();
    // Building a queue reads nothing into the list; stored entries arrive with a merge or with the
    // first change.
    EXPECT_TRUE(restarted.entries().isEmpty());
    const int writes = storage.writes;
    restarted.mergeStoredEntries();
    // Taking entries into an empty list counts as a change, so this merge writes the file once.
    EXPECT_EQ(storage.writes, writes + 1);
    ASSERT_EQ(restarted.entries().size(), 2);
    EXPECT_EQ(restarted.entries()[0].payload, samplePayload(1));
    EXPECT_EQ(restarted.entries()[0].shouldNotifyLiveActivity, true);
    EXPECT_EQ(restarted.entries()[1].attemptCount, 1);
    EXPECT_EQ(restarted.entries()[1].lastAttemptAt, scheduler.now());
}

TEST_F(PendingUploadQueueTest, EachWriteSealsOnlyTheEntriesThatChangedAndStaysReadable) {
    // The sealed payload stored for an entry; elements are in queue order, read by a fresh load.
    const auto sealedOf = [&](int n) {
        // A sealed element does not show its id, so a temporary queue opens the file to find which
        // position belongs to n. The position holds for the raw array too as long as no element is
        // dropped or held back, since either would shorten the loaded list and shift the indexes.
        const auto loaded =
            ZelkoCloudPendingQueue(storage, scheduler).loadEntries(ZelkoCloudPendingQueue::defaultStoreKey);
        for (qsizetype i = 0; i < loaded.entries.size(); ++i)
            if (loaded.entries[i].payload.id == uuid(n))
                return storedArray()[i].toObject().value(QStringLiteral("encryptedPayload")).toString();
        return QString();
    };
    auto queue = makeQueue();
    queue.enqueue(samplePayload(1), false);
    queue.enqueue(samplePayload(2), false);
    queue.enqueue(samplePayload(3), false);
    const QString first = sealedOf(1);
    const QString second = sealedOf(2);
    const QString third = sealedOf(3);

    // Another entry's attempt, a removal and a newer payload: only the changed entry is sealed
    // again (a new seal has a new nonce), and every write reads back as the queue in memory.
    queue.markAttempted({uuid(2)});
    EXPECT_EQ(sealedOf(1), first);
    // Attempt count and time are stored beside the sealed payload, not inside it. Even the entry
    // that was just attempted therefore keeps its sealed text.
    EXPECT_EQ(sealedOf(2), second);
    queue.remove({uuid(1)});
    EXPECT_EQ(sealedOf(3), third);
    ZelkoCloudPayload edited = samplePayload(3, 200);
    edited.content = QStringLiteral("edited");
    queue.enqueue(edited, false);
    EXPECT_NE(sealedOf(3), third);
    EXPECT_EQ(sealedOf(2), second);

    auto restarted = makeQueue();
    restarted.mergeStoredEntries();
    EXPECT_EQ(restarted.entries(), queue.entries());
    EXPECT_EQ(restarted.entries().last().payload.content, QStringLiteral("edited"));
    EXPECT_EQ(restarted.entries().first().attemptCount, 1);
}

// For an id found on both sides the later date wins, and memory wins a tie. Ids found only in the
// file go to the end.
TEST_F(PendingUploadQueueTest, MergeKeepsNewerInMemoryEntriesAndAppendsNewIds) {
    {
        auto writer = makeQueue();
        writer.enqueue(samplePayload(1, 100), false);
        writer.enqueue(samplePayload(2, 200), false);
        writer.enqueue(samplePayload(3, 100), false);
    }
    auto queue = makeQueue();
    ZelkoCloudPayload local1 = samplePayload(1, 100);
    local1.content = QStringLiteral("local one");
    // A new queue's first change already takes in the stored entries, so entry 2 dated 200 is in
    // the list before the next line offers one dated 150, which is then ignored as older. The
    // explicit merge must leave that result standing.
    queue.enqueue(local1, false);
    queue.enqueue(samplePayload(2, 150), false);
    queue.mergeStoredEntries();
    ASSERT_EQ(ids(queue.entries()), (QList<QUuid>{uuid(1), uuid(2), uuid(3)}));
    EXPECT_EQ(queue.entries()[0].payload.content, "local one"); // equal date: memory wins
    EXPECT_EQ(queue.entries()[1].payload.updatedAt, Date(200)); // stored one is later
    const int writes = storage.writes;
    queue.mergeStoredEntries(); // nothing changes now
    EXPECT_EQ(storage.writes, writes);
}

// An empty removal writes nothing, but removing an unknown id or marking an empty set as attempted
// still writes once each. The running counter pins these differences.
TEST_F(PendingUploadQueueTest, RemovalsWriteAsTheirRulesSay) {
    auto queue = makeQueue();
    for (int i = 1; i <= 4; ++i)
        queue.enqueue(samplePayload(i), false);
    int writes = storage.writes;
    queue.remove({});
    EXPECT_EQ(storage.writes, writes);
    queue.remove({uuid(99)});
    EXPECT_EQ(storage.writes, ++writes);
    queue.markAttempted({});
    EXPECT_EQ(storage.writes, ++writes);

    PendingZelkoCloudEntry retained3 = queue.entries()[2];
    // The count is changed only in this copy, so finding 5 in the queue afterwards proves that the
    // entry passed in replaced the queued one.
    retained3.attemptCount = 5;
    const PendingZelkoCloudEntry retained4 = queue.entries()[3];
    // Uploaded ids leave the queue, and the retained entries move to the front in the order given,
    // ahead of those that took no part. The list 1, 2, 3, 4 loses 1, gets 3 and 4 in front and
    // keeps 2 behind them.
    queue.removeUploaded({uuid(1)}, {retained3, retained4});
    EXPECT_EQ(ids(queue.entries()), (QList<QUuid>{uuid(3), uuid(4), uuid(2)}));
    EXPECT_EQ(queue.entries()[0].attemptCount, 5);

    writes = storage.writes;
    queue.removeDeletions();
    EXPECT_EQ(storage.writes, writes);
    ZelkoCloudPayload deletion = samplePayload(5);
    // A set deletedAt is what makes a payload count as a deletion. Without such an entry, the call
    // above had nothing to remove and did not write.
    deletion.deletedAt = Date(300);
    queue.enqueue(deletion, false);
    queue.removeDeletions();
    EXPECT_EQ(ids(queue.entries()), (QList<QUuid>{uuid(3), uuid(4), uuid(2)}));
}

TEST_F(PendingUploadQueueTest, EmptyQueueSavesAnEmptyArrayAndClearingRemovesBothFiles) {
    auto queue = makeQueue();
    queue.enqueue(samplePayload(1), false);
    queue.remove({uuid(1)});
    // Removing the last entry keeps the file and saves an empty list, unlike clear, which deletes
    // the current and the legacy file without a write.
    EXPECT_EQ(storage.storedQueueBytes(), "[]");

    storage.files.insert(ZelkoCloudPendingQueue::defaultLegacyStoreKey, "old");
    const int writes = storage.writes;
    queue.clear();
    EXPECT_EQ(storage.writes, writes);
    EXPECT_TRUE(queue.entries().isEmpty());
    EXPECT_TRUE(storage.files.isEmpty());
    // The names are spelled out instead of taken from the constants, so a changed constant fails
    // here. The current file has to go first, then the legacy one.
    EXPECT_EQ(storage.removed, (QStringList{"zelko.cloud.pendingUploads", "zelkoCloudPendingEntries"}));
}

TEST_F(PendingUploadQueueTest, DamagedElementCostsOnlyThatElement) {
    {
        auto writer = makeQueue();
        for (int i = 1; i <= 3; ++i)
            writer.enqueue(samplePayload(i), false);
    }
    QJsonArray array = storedArray();
    QJsonObject tampered = array[1].toObject();
    QByteArray sealed = QByteArray::fromBase64(tampered.value("encryptedPayload").toString().toLatin1());
    // One flipped bit makes entry 2 fail to open, while the Base64 and the JSON around it stay
    // well formed. The damage is thus found when opening, not when parsing.
    sealed[15] = char(sealed[15] ^ 0x01);
    tampered.insert("encryptedPayload", QString::fromLatin1(sealed.toBase64()));
    array[1] = tampered;
    array.append(QJsonValue(42));
    // This object has neither a sealed nor a plain payload. Together with the number and the
    // altered entry it makes up the three dropped elements.
    array.append(QJsonObject{{"attemptCount", 0}});
    storage.writeMirror(QJsonDocument(array).toJson(), ZelkoCloudPendingQueue::defaultStoreKey);

    auto queue = makeQueue();
    const auto loaded = queue.loadEntries(queue.storeKey());
    EXPECT_EQ(loaded.dropped, 3);
    queue.mergeStoredEntries();
    EXPECT_EQ(ids(queue.entries()), (QList<QUuid>{uuid(1), uuid(3)}));
}

TEST_F(PendingUploadQueueTest, OlderFormsLoad) {
    PendingZelkoCloudEntry plain{samplePayload(1), Date(3), Date(4), 2, std::nullopt};
    // An older element carries its payload as plain JSON. It has no key for the optional last
    // field, which must therefore load as unset.
    QJsonObject plainObject{
        {"payload", plain.payload.toJson()}, {"enqueuedAt", 3}, {"lastAttemptAt", 4}, {"attemptCount", 2}};
    const QByteArray bare = QJsonDocument(QJsonArray{plainObject}).toJson();

    // The bare array, without a mirror record.
    storage.files.insert(ZelkoCloudPendingQueue::defaultStoreKey, bare);
    auto queue = makeQueue();
    EXPECT_EQ(queue.loadEntries(queue.storeKey()).entries, QList<PendingZelkoCloudEntry>{plain});

    // The older mirror record with a fingerprint.
    QJsonObject legacyRecord{{"dataBase64", QString::fromLatin1(bare.toBase64())}, {"fingerprint", "abc"}};
    storage.files.insert(ZelkoCloudPendingQueue::defaultStoreKey, QJsonDocument(legacyRecord).toJson());
    EXPECT_EQ(queue.loadEntries(queue.storeKey()).entries, QList<PendingZelkoCloudEntry>{plain});

    // The next save writes the current sealed form.
    queue.mergeStoredEntries();
    // The queue was empty, so merging the loaded entry counted as a change and triggered the save.
    EXPECT_TRUE(storedArray().first().toObject().contains("encryptedPayload"));
}

TEST_F(PendingUploadQueueTest, EntriesSealedWithTheSyncKeyOpenThroughTheLegacyOpener) {
    const QByteArray syncKey(32, 'k');
    const QByteArray payloadJson = samplePayload(7).encodedJson();
    const QByteArray sealed = crypto::aesGcmSeal(syncKey, payloadJson, "legacy").combined();
    storage.writeMirror(
        QJsonDocument(QJsonArray{QJsonObject{{"encryptedPayload", QString::fromLatin1(sealed.toBase64())},
                                             {"enqueuedAt", 1},
                                             {"attemptCount", 0}}})
            .toJson(),
        ZelkoCloudPendingQueue::defaultStoreKey);
    // The opener receives the decoded sealed bytes and returns the payload's JSON. Its key and
    // label must match those used for sealing. It captures syncKey by reference, which works
    // because syncKey is declared before the queue and so outlives it.
    auto queue = makeQueue([&](const QByteArray& bytes) {
        return crypto::aesGcmOpen(syncKey, crypto::SealedBox::fromCombined(bytes), "legacy");
    });
    queue.mergeStoredEntries();
    ASSERT_EQ(queue.entries().size(), 1);
    EXPECT_EQ(queue.entries().first().payload, samplePayload(7));
}

TEST_F(PendingUploadQueueTest, LockedKeychainLeavesTheFileAsItWas) {
    auto queue = makeQueue();
    queue.enqueue(samplePayload(1), false);
    const QByteArray before = storage.files.value(ZelkoCloudPendingQueue::defaultStoreKey);

    auto restarted = makeQueue();
    // The lock comes after a key and a sealed entry exist. The new entry cannot be sealed now, and
    // making another key would leave entry 1 unreadable, so the file has to stay byte for byte the
    // same and the change lives in memory alone.
    storage.keychainUnavailable = true;
    restarted.enqueue(samplePayload(2), false);
    EXPECT_EQ(storage.files.value(ZelkoCloudPendingQueue::defaultStoreKey), before);
    EXPECT_EQ(restarted.entries().size(), 1); // memory stays complete
    EXPECT_TRUE(storage.secureItems.contains(ZelkoCloudPendingQueue::queueKeyItemName)); // never replaced
}

TEST_F(PendingUploadQueueTest, EntriesUnreadableWhileTheKeychainIsLockedAreKeptInTheFile) {
    {
        auto writer = makeQueue();
        writer.enqueue(samplePayload(1), false);
        writer.enqueue(samplePayload(2), false);
    }
    auto queue = makeQueue();
    storage.keychainUnavailable = true;
    // A locked keychain is a passing state, so the two elements that cannot be opened are held as
    // stored rather than counted as lost.
    queue.mergeStoredEntries();
    EXPECT_TRUE(queue.entries().isEmpty());
    EXPECT_EQ(queue.heldStoredEntryCount(), 2);

    // The keychain comes back and a new change is saved: the held entries are written back.
    storage.keychainUnavailable = false;
    queue.enqueue(samplePayload(3), false);
    // One new entry plus the two held ones. Had the save written just the list in memory, entries
    // 1 and 2 would be gone.
    EXPECT_EQ(storedArray().size(), 3);

    auto restarted = makeQueue();
    restarted.mergeStoredEntries();
    // Entries from memory are written first and held ones after them, which is why 3 leads here.
    EXPECT_EQ(ids(restarted.entries()), (QList<QUuid>{uuid(3), uuid(1), uuid(2)}));
    EXPECT_EQ(restarted.heldStoredEntryCount(), 0);
}

TEST_F(PendingUploadQueueTest, QueueKeyIsCreatedOnlyWhenMissing) {
    auto queue = makeQueue();
    // With false the call just looks the key up; with true it creates a missing one.
    EXPECT_FALSE(queue.queueKey(false));
    EXPECT_TRUE(storage.secureItems.isEmpty());

    storage.refusesWrites = true;
    // A key that cannot be stored is not handed out, because entries sealed with it could not be
    // opened after a restart. For the same reason the enqueue below leaves no file.
    EXPECT_FALSE(queue.queueKey(true));
    queue.enqueue(samplePayload(1), false);
    EXPECT_FALSE(storage.files.contains(ZelkoCloudPendingQueue::defaultStoreKey));

    storage.refusesWrites = false;
    const auto key = queue.queueKey(true);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 32);
    EXPECT_EQ(storage.secureItems.value(ZelkoCloudPendingQueue::queueKeyItemName), *key);
    EXPECT_EQ(ZelkoCloudPendingQueue::queueLabel.size(), 22);
}

TEST_F(PendingUploadQueueTest, AMissingKeyDropsSealedEntriesButKeepsNothingHeld) {
    {
        auto writer = makeQueue();
        writer.enqueue(samplePayload(1), false);
    }
    // Here the keychain answers but has no such item. Waiting cannot bring the key back, so the
    // entry is dropped, in contrast to the locked case, where it is held.
    storage.secureItems.clear(); // the key is gone for good
    auto queue = makeQueue();
    const auto loaded = queue.loadEntries(queue.storeKey());
    EXPECT_TRUE(loaded.entries.isEmpty());
    EXPECT_TRUE(loaded.held.isEmpty());
    EXPECT_EQ(loaded.dropped, 1);
}

TEST_F(PendingUploadQueueTest, AChangeBeforeTheMergeKeepsTheStoredEntries) {
    {
        auto writer = makeQueue();
        writer.enqueue(samplePayload(1), false);
    }
    auto queue = makeQueue();
    // No merge has run yet, so saving this change alone would overwrite entry 1. The queue takes
    // in the stored entries as part of the change and puts them behind the new one.
    queue.enqueue(samplePayload(2), false);
    EXPECT_EQ(ids(queue.entries()), (QList<QUuid>{uuid(2), uuid(1)}));
    EXPECT_EQ(storedArray().size(), 2);
}

// While a batch object lives, changes stay in memory; the end of the outermost batch writes their
// final state once. The inner batch ending early must not write, so the counter is still 0 just
// before the outer block closes.
TEST_F(PendingUploadQueueTest, AWriteBatchWritesOnceWhatItsChangesLeave) {
    auto queue = makeQueue();
    {
        const ZelkoCloudPendingQueue::WriteBatch outer(queue);
        for (int i = 1; i <= 3; ++i)
            queue.enqueue(samplePayload(i), i == 1);
        {
            const ZelkoCloudPendingQueue::WriteBatch inner(queue);
            queue.markAttempted({uuid(2)});
        }
        queue.remove({uuid(3)});
        EXPECT_EQ(storage.writes, 0);
    }
    EXPECT_EQ(storage.writes, 1);

    auto restarted = makeQueue();
    restarted.mergeStoredEntries();
    ASSERT_EQ(ids(restarted.entries()), (QList<QUuid>{uuid(1), uuid(2)}));
    EXPECT_EQ(restarted.entries()[0].shouldNotifyLiveActivity, true);
    EXPECT_EQ(restarted.entries()[1].attemptCount, 1);

    // Nothing changed, or everything ended in clearing: nothing to write.
    const int writes = storage.writes;
    {
        const ZelkoCloudPendingQueue::WriteBatch batch(queue);
        // Neither step in this batch changes anything: the removal is empty and the payload is
        // older than the queued one. The batch then ends without a write.
        queue.remove({});
        queue.enqueue(samplePayload(1, -1000), false); // older than the queued one
    }
    EXPECT_EQ(storage.writes, writes);
    {
        const ZelkoCloudPendingQueue::WriteBatch batch(queue);
        queue.enqueue(samplePayload(4), false);
        // Clearing cancels the write that the enqueue had made due. If it did not, the end of the
        // batch would bring back the file just removed.
        queue.clear();
    }
    EXPECT_EQ(storage.writes, writes);
    EXPECT_TRUE(storage.files.isEmpty());
}

// Removals and reordering shift positions, and a later enqueue must still find each id at its new
// place; otherwise it would add a duplicate or replace the wrong entry.
TEST_F(PendingUploadQueueTest, EnqueueFindsItsEntryAfterEveryKindOfChange) {
    auto queue = makeQueue();
    for (int i = 1; i <= 6; ++i)
        queue.enqueue(samplePayload(i, 100), false);
    // The changes build on one another: 1 to 6 becomes 2 to 6, then 6, 3, 4, 5, then the same
    // again after deletion 9 comes and goes, and finally 7, 8. The lambdas run later, so back()
    // gives the last entry at that time.
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"remove", [&] { queue.remove({uuid(1)}); }},
        {"removeUploaded", [&] { queue.removeUploaded({uuid(2)}, {queue.entries().back()}); }},
        {"removeDeletions",
         [&] {
             ZelkoCloudPayload deletion = samplePayload(9, 100);
             deletion.deletedAt = Date(100);
             queue.enqueue(deletion, false);
             queue.removeDeletions();
         }},
        {"clear",
         [&] {
             queue.clear();
             queue.enqueue(samplePayload(7, 100), false);
             queue.enqueue(samplePayload(8, 100), false);
         }},
    };
    for (const auto& c : changes) {
        c.change();
        // A copy is needed, since the loop below changes the queue while walking the list and the
        // old dates are compared afterwards.
        const QList<PendingZelkoCloudEntry> before = queue.entries();
        // A newer version of every entry replaces it in place.
        for (const auto& entry : before) {
            ZelkoCloudPayload newer = entry.payload;
            newer.updatedAt = entry.payload.updatedAt + 1;
            queue.enqueue(newer, false);
        }
        // Stops the test if an id is missing, doubled or moved, so the index loop that follows
        // stays in range and compares matching entries.
        ASSERT_EQ(ids(queue.entries()), ids(before)) << c.name;
        for (qsizetype i = 0; i < before.size(); ++i)
            EXPECT_EQ(queue.entries()[i].payload.updatedAt, before[i].payload.updatedAt + 1) << c.name;
    }
}

TEST_F(PendingUploadQueueTest, AMergeReadsWhatAnotherWriterLeftInTheFile) {
    auto queue = makeQueue();
    queue.mergeStoredEntries();
    queue.enqueue(samplePayload(1, 100), false);
    queue.mergeStoredEntries(); // its own file: nothing to take
    EXPECT_EQ(ids(queue.entries()), (QList<QUuid>{uuid(1)}));
    {
        auto other = makeQueue();
        other.mergeStoredEntries();
        other.enqueue(samplePayload(1, 300), false);
        other.enqueue(samplePayload(2, 100), false);
    }
    // An earlier merge does not stop the queue from reading the file again. It takes the other
    // writer's entry 1, as 300 is later than 100, and appends entry 2.
    queue.mergeStoredEntries();
    ASSERT_EQ(ids(queue.entries()), (QList<QUuid>{uuid(1), uuid(2)}));
    EXPECT_EQ(queue.entries()[0].payload.updatedAt, Date(300));
}

TEST(PendingUploadQueueOnSecureItemsTest, SurvivesARestartOnDiskAndKeepsItsKeyInTheKeychain) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MemoryKeychain keychain;
    // The store joins the keychain, which holds the key, with a mirror folder on disk, which holds
    // the sealed queue.
    const SecureItemStore store(keychain, LocalMirrorStore(folder.path()));
    SecureItemPendingQueueStorage storage(store);
    ManualScheduler scheduler;
    {
        ZelkoCloudPendingQueue queue(storage, scheduler);
        queue.enqueue(samplePayload(1), false);
        queue.enqueue(samplePayload(2), true);
    }
    EXPECT_TRUE(store.read(ZelkoCloudPendingQueue::queueKeyItemName).isFound());
    EXPECT_FALSE(
        store.mirror().read(ZelkoCloudPendingQueue::queueKeyItemName)); // the key stays in the keychain
    const auto file = store.mirror().fileURL(ZelkoCloudPendingQueue::defaultStoreKey);
    ASSERT_TRUE(file);
    QFile stored(*file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray content = stored.readAll();
    EXPECT_TRUE(content.startsWith("{\"dataBase64\""));
    // The Base64 has to be decoded before searching: in the raw file the text would be hidden by
    // the encoding even if the payload were not sealed.
    EXPECT_FALSE(QByteArray::fromBase64(
                     QJsonDocument::fromJson(content).object().value("dataBase64").toString().toLatin1())
                     .contains("entry 1"));

    ZelkoCloudPendingQueue restarted(storage, scheduler);
    restarted.mergeStoredEntries();
    ASSERT_EQ(restarted.entries().size(), 2);
    EXPECT_EQ(restarted.entries()[1].payload, samplePayload(2));

    // A locked keychain: nothing is opened, nothing is lost, no new key is made.
    keychain.scriptAll(MemoryKeychain::Operation::Copy, keychain_status::interactionNotAllowed);
    ZelkoCloudPendingQueue locked(storage, scheduler);
    locked.mergeStoredEntries();
    EXPECT_TRUE(locked.entries().isEmpty());
    EXPECT_EQ(locked.heldStoredEntryCount(), 2);
    locked.enqueue(samplePayload(3), false);
    keychain.clearScripts();
    ZelkoCloudPendingQueue unlocked(storage, scheduler);
    unlocked.mergeStoredEntries();
    // Entry 3 was added while the key could not be read, so it stayed in the locked queue's
    // memory. The file still holds the first two entries, and both open again.
    EXPECT_EQ(unlocked.entries().size(), 2);
}
