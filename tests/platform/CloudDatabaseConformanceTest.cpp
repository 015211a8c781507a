/*
 * Runs one set of cases against the in-memory store and the Postgres store, so that code written
 * against CloudDatabase meets the same behaviour in both. The test parameter is a factory that
 * builds a backend; the backend opens database instances on shared data, and the fixture keeps one
 * instance and a zone made for the test. Cases write through that instance and read back through
 * it, or through a second one that plays another computer. Requests are awaited with run, which
 * returns the result or lets a CloudError out, and codeOf turns that error into a code to compare.
 */
#include "account/AccountTestSupport.h"
#include "common/DesktopRequirement.h"
#include "common/WaitUntil.h"
#include "platform/CloudDatabase.h"
#include "platform/CloudDatabaseBackends.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>

using namespace zelko;
using zelko::test::run;

namespace {

using BackendFactory = std::unique_ptr<test::CloudDatabaseBackend> (*)();

// Two record types are needed to show that a query leaves out the other type and that a deletion
// reports the type of the record that went.
const QString itemType = QStringLiteral("ZelkoClipboardItem");
const QString deviceType = QStringLiteral("ZelkoDevice");

// The same cases against every store: what the sync code relies on must hold for each.
class CloudDatabaseConformance : public ::testing::TestWithParam<BackendFactory> {
protected:
    // The order matters: the backend must exist before it can be asked whether it is usable, and
    // it is asked before a database is opened, so an unusable store is never connected to from
    // here.
    void SetUp() override {
        backend = GetParam()();
        if (const QString reason = backend->unavailableReason(); !reason.isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP(reason.toStdString());
        db = backend->open();
        // Every test has a zone of its own, so tests may share one database.
        zone = CloudZoneID{QStringLiteral("zone-") + QUuid::createUuid().toString(QUuid::WithoutBraces)};
        // The zone has to be in the store before a test saves a record, since a write into a zone
        // that does not exist is expected to fail with zoneNotFound.
        run(db->saveZone(zone));
    }

    // Ties a bare name to this test's zone. The same name, such as item-a, can therefore be used
    // in many tests without the records meeting in a shared database.
    CloudRecordID id(const QString& name) const { return {name, zone}; }

    // The record carries no change tag, so under ifServerRecordUnchanged it counts as new and is
    // refused if its name is taken. Several tests rely on the starting values, title "first" and
    // count 1, to tell whether a later write replaced, removed or kept them.
    CloudRecord newRecord(const QString& name, const QString& type = itemType) const {
        CloudRecord record(type, id(name));
        record.fields().set(QStringLiteral("title"), QStringLiteral("first"));
        record.fields().set(QStringLiteral("count"), qint64(1));
        return record;
    }

    // Saves the records in requests of at most 100, so 450 items go out as four full batches and
    // one of 50. Names are padded to four digits, which is why tests can address item-0007
    // directly. A count of zero sends nothing.
    void saveItems(int count, const QString& prefix = QStringLiteral("item-")) {
        QList<CloudRecord> batch;
        for (int i = 0; i < count; ++i) {
            batch.append(newRecord(prefix + QString::number(i).rightJustified(4, QLatin1Char('0'))));
            // The second condition sends the last, partly filled batch; without it 25 items would
            // never reach the store.
            if (batch.size() == 100 || i == count - 1) {
                const CloudModifyResult result =
                    run(db->modifyRecords(batch, {}, CloudSavePolicy::ifServerRecordUnchanged));
                // A batch reports refusals per record instead of throwing, so each entry has to be
                // looked at to notice a record that was not stored.
                for (const auto& saved : result.saved)
                    ASSERT_FALSE(saved.error) << saved.error->what();
                batch.clear();
            }
        }
    }

    // Runs the call and returns the code of the CloudError it throws. Another kind of exception is
    // not caught here and ends the test as a failure of its own.
    static CloudErrorCode codeOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const CloudError& error) {
            return error.code();
        }
        // Reached when the call succeeds. The failure is recorded here because the returned
        // internalError is just a filler that lets the comparison in the caller go on.
        ADD_FAILURE() << "no CloudError";
        return CloudErrorCode::internalError;
    }

    // Members are destroyed in reverse order, so db goes before the backend that opened it. Keep
    // this order: a backend may own things its databases use, as the Postgres one owns their cache
    // folders.
    std::unique_ptr<test::CloudDatabaseBackend> backend;
    std::unique_ptr<CloudDatabase> db;
    CloudZoneID zone;
};

// Writes each kind of value through one instance and reads it through another, so nothing can pass
// merely because the writer still holds it in memory.
TEST_P(CloudDatabaseConformance, FieldsOfEveryKindRoundTripAndMissingRecordsAreUnknown) {
    QTemporaryDir files;
    const QString source = files.filePath(QStringLiteral("upload.bin"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The explicit length of 21 keeps the zero byte and the text after it; a QByteArray built
        // from the bare literal would stop after "file body". A store that treats content as a C
        // string fails the comparison at the end.
        file.write(QByteArray("file body\0with a zero", 21));
    }
    CloudRecord record(itemType, id(QStringLiteral("item-a")));
    record.fields().set(QStringLiteral("text"), QStringLiteral("grüße"));
    record.fields().set(QStringLiteral("date"), Date(123.25));
    // The value lies outside the 32-bit range, so a store that narrows integers on the way returns
    // a different number.
    record.fields().set(QStringLiteral("number"), qint64(-9'000'000'000));
    record.fields().set(QStringLiteral("bytes"), QByteArray("\x00\x01\xff", 3));
    record.fields().set(QStringLiteral("file"), CloudAsset{source});
    // A field of another kind than readers expect must be storable, so readers can be tested.
    record.fields().set(QStringLiteral("formatVersion"), QStringLiteral("2"));
    record.encryptedValues().set(QStringLiteral("secret"), QByteArray("sealed"));
    record.encryptedValues().set(QStringLiteral("name"), QStringLiteral("Kitchen"));
    const CloudRecord saved = run(db->saveRecord(record));
    QFile::remove(source); // the caller deletes its file right after the save

    // Another computer reads it, with an asset cache of its own.
    const std::unique_ptr<CloudDatabase> reader = backend->open();
    const CloudRecord fetched = run(reader->fetchRecord(record.recordID()));
    EXPECT_FALSE(fetched.changeTag().isEmpty());
    // The tag handed back by the save must be the one a reader sees; otherwise the saver's next
    // guarded save would be refused as stale.
    EXPECT_EQ(fetched.changeTag(), saved.changeTag());
    EXPECT_EQ(fetched.recordType(), itemType);
    EXPECT_FALSE(fetched.hasChanges());
    EXPECT_EQ(fetched.fields().text(QStringLiteral("text")), QStringLiteral("grüße"));
    EXPECT_EQ(fetched.fields().date(QStringLiteral("date")), Date(123.25));
    EXPECT_EQ(fetched.fields().integer(QStringLiteral("number")), -9'000'000'000);
    EXPECT_EQ(fetched.fields().bytes(QStringLiteral("bytes")), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(fetched.fields().text(QStringLiteral("formatVersion")), QStringLiteral("2"));
    // Reading a text field as an integer must give no value, not a converted 2, so that readers
    // notice a field of the wrong kind.
    EXPECT_FALSE(fetched.fields().integer(QStringLiteral("formatVersion")));
    EXPECT_EQ(fetched.encryptedValues().bytes(QStringLiteral("secret")), QByteArray("sealed"));
    EXPECT_EQ(fetched.encryptedValues().text(QStringLiteral("name")), QStringLiteral("Kitchen"));
    // Encrypted values are a separate set of keys and must not show up among the plain fields.
    EXPECT_FALSE(fetched.fields().contains(QStringLiteral("secret")));
    const auto asset = fetched.fields().asset(QStringLiteral("file"));
    ASSERT_TRUE(asset);
    QFile cached(asset->filePath);
    ASSERT_TRUE(cached.open(QIODevice::ReadOnly));
    EXPECT_EQ(cached.readAll(), QByteArray("file body\0with a zero", 21));

    EXPECT_EQ(codeOf([&] { run(db->fetchRecord(id(QStringLiteral("item-missing")))); }),
              CloudErrorCode::unknownItem);
}

// Covers the guarded save policy: a record without a tag must not overwrite an existing one, and a
// record with an outdated tag must not undo a newer save.
TEST_P(CloudDatabaseConformance, NewRecordOnAnExistingIdAndStaleTagAreRefused) {
    const CloudRecord first = run(db->saveRecord(newRecord(QStringLiteral("item-a"))));

    EXPECT_EQ(codeOf([&] { run(db->saveRecord(newRecord(QStringLiteral("item-a")))); }),
              CloudErrorCode::serverRecordChanged);

    CloudRecord stale = run(db->fetchRecord(first.recordID()));
    // Both copies start with the same tag. Saving current moves the server's tag on, which is what
    // makes the other copy stale without any further step.
    CloudRecord current = stale;
    current.fields().set(QStringLiteral("title"), QStringLiteral("second"));
    run(db->saveRecord(current));
    stale.fields().set(QStringLiteral("title"), QStringLiteral("lost"));
    EXPECT_EQ(codeOf([&] { run(db->saveRecord(stale)); }), CloudErrorCode::serverRecordChanged);
    // An error code alone would not show that nothing was written, so the title is read again: it
    // must be "second", not "lost".
    EXPECT_EQ(run(db->fetchRecord(first.recordID())).fields().text(QStringLiteral("title")),
              QStringLiteral("second"));

    // The same refusals arrive per record in a batch, and the other records are saved.
    const CloudModifyResult batch = run(db->modifyRecords({stale, newRecord(QStringLiteral("item-b"))}, {},
                                                          CloudSavePolicy::ifServerRecordUnchanged));
    // One result is expected per record sent, in the order sent, so index 0 is the stale record
    // and index 1 the new one.
    ASSERT_EQ(batch.saved.size(), 2);
    ASSERT_TRUE(batch.saved[0].error);
    EXPECT_EQ(batch.saved[0].error->code(), CloudErrorCode::serverRecordChanged);
    EXPECT_FALSE(batch.saved[1].error);
    ASSERT_TRUE(batch.saved[1].record);
}

// Under changedKeys no tag is compared, and the store merges the keys touched on the sent record
// into what it holds. Keys that were not touched must survive, among them the encrypted ones.
TEST_P(CloudDatabaseConformance, ChangedKeysWritesOnlyTheSentKeys) {
    CloudRecord original = newRecord(QStringLiteral("item-a"));
    original.fields().set(QStringLiteral("fileAsset"), QStringLiteral("kept"));
    original.encryptedValues().set(QStringLiteral("e2eeFileKey"), QByteArray(32, 'k'));
    run(db->saveRecord(original));

    // A record made afresh, without the server's tag, as a save after a failed pre-read does.
    CloudRecord update(itemType, id(QStringLiteral("item-a")));
    update.fields().set(QStringLiteral("title"), QStringLiteral("second"));
    // The new record never held count, yet the removal must still be remembered as a change and
    // sent; otherwise the stored count of 1 would remain.
    update.fields().remove(QStringLiteral("count"));
    update.encryptedValues().set(QStringLiteral("e2eePayload"), QByteArray("payload"));
    const CloudModifyResult result = run(db->modifyRecords({update}, {}, CloudSavePolicy::changedKeys));
    ASSERT_EQ(result.saved.size(), 1);
    ASSERT_FALSE(result.saved[0].error);

    const CloudRecord fetched = run(db->fetchRecord(update.recordID()));
    EXPECT_EQ(fetched.fields().text(QStringLiteral("title")), QStringLiteral("second"));
    EXPECT_FALSE(fetched.fields().contains(QStringLiteral("count")));
    EXPECT_EQ(fetched.fields().text(QStringLiteral("fileAsset")), QStringLiteral("kept"));
    EXPECT_EQ(fetched.encryptedValues().bytes(QStringLiteral("e2eeFileKey")), QByteArray(32, 'k'));
    EXPECT_EQ(fetched.encryptedValues().bytes(QStringLiteral("e2eePayload")), QByteArray("payload"));
    // The record in the save result must be the merged one, not an echo of what was sent:
    // fileAsset was never part of the update.
    EXPECT_EQ(result.saved[0].record->fields().text(QStringLiteral("fileAsset")), QStringLiteral("kept"));
}

// Mixes updates, new records, a revived record and a repeated record in single requests, because a
// store that handles a batch in bulk could easily get their rules or their order wrong.
TEST_P(CloudDatabaseConformance, ABatchKeepsEachRecordsRulesAndItsOrderInTheChanges) {
    CloudRecord original = newRecord(QStringLiteral("item-a"));
    original.encryptedValues().set(QStringLiteral("e2eeFileKey"), QByteArray(32, 'k'));
    const CloudRecord storedA = run(db->saveRecord(original));
    const CloudRecord storedB = run(db->saveRecord(newRecord(QStringLiteral("item-b"))));
    run(db->saveRecord(newRecord(QStringLiteral("item-c"))));
    run(db->deleteRecord(id(QStringLiteral("item-c"))));
    // Taken after the setup and the deletion of item-c, so the later read from this token lists
    // just what the mixed batch did.
    const CloudChangeToken before = run(db->fetchZoneChanges(zone, std::nullopt, std::nullopt, 0)).token;

    // Changed keys: an update, a new record, one saved again after its deletion, and a second
    // save of the first record, which comes after the others.
    CloudRecord update(itemType, id(QStringLiteral("item-a")));
    update.fields().set(QStringLiteral("title"), QStringLiteral("second"));
    update.fields().remove(QStringLiteral("count"));
    update.encryptedValues().set(QStringLiteral("e2eePayload"), QByteArray("payload"));
    CloudRecord revived(itemType, id(QStringLiteral("item-c")));
    revived.fields().set(QStringLiteral("title"), QStringLiteral("revived"));
    CloudRecord again(itemType, id(QStringLiteral("item-a")));
    again.fields().set(QStringLiteral("title"), QStringLiteral("third"));
    const CloudModifyResult changed = run(db->modifyRecords(
        {update, newRecord(QStringLiteral("item-d")), revived, again}, {}, CloudSavePolicy::changedKeys));
    // Four records were sent and four results are expected, although two of them concern item-a.
    ASSERT_EQ(changed.saved.size(), 4);
    for (const auto& saved : changed.saved) {
        EXPECT_FALSE(saved.error);
        ASSERT_TRUE(saved.record);
    }
    const CloudRecord a = run(db->fetchRecord(id(QStringLiteral("item-a"))));
    // The two saves of item-a must add up in order: "third" from the later one replaces "second",
    // while the removal of count and the payload from the earlier one stay in force.
    EXPECT_EQ(a.fields().text(QStringLiteral("title")), QStringLiteral("third"));
    EXPECT_FALSE(a.fields().contains(QStringLiteral("count")));
    EXPECT_EQ(a.encryptedValues().bytes(QStringLiteral("e2eeFileKey")), QByteArray(32, 'k'));
    EXPECT_EQ(a.encryptedValues().bytes(QStringLiteral("e2eePayload")), QByteArray("payload"));
    const CloudRecord c = run(db->fetchRecord(id(QStringLiteral("item-c"))));
    EXPECT_EQ(c.fields().text(QStringLiteral("title")), QStringLiteral("revived"));
    // A record saved again after its deletion starts empty. The deleted item-c had a count, and it
    // must not come back through the merge.
    EXPECT_FALSE(c.fields().contains(QStringLiteral("count")));
    QStringList order;
    for (const auto& entry : run(db->fetchZoneChanges(zone, before, std::nullopt, 0)).changed)
        order.append(entry.recordID.recordName);
    // A record appears once, at the place of its latest change. The batch was a, d, c, a, so the
    // first place of item-a drops out and d, c, a is left.
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("item-d"), QStringLiteral("item-c"), QStringLiteral("item-a")}));

    // Unchanged server records only: the current tag passes, a stale tag and a new record on a
    // taken name are refused, each on its own, and a refused record keeps what it held.
    CloudRecord current = storedB;
    current.fields().set(QStringLiteral("title"), QStringLiteral("checked"));
    CloudRecord stale = storedA;
    stale.fields().set(QStringLiteral("title"), QStringLiteral("lost"));
    const CloudModifyResult checked = run(db->modifyRecords(
        {current, stale, newRecord(QStringLiteral("item-d")), newRecord(QStringLiteral("item-e"))}, {},
        CloudSavePolicy::ifServerRecordUnchanged));
    // Collected into one list, with an empty optional for success, so that a mismatch shows the
    // outcome of the whole batch and not just of its first wrong entry.
    QList<std::optional<CloudErrorCode>> codes;
    for (const auto& saved : checked.saved)
        codes.append(saved.error ? std::optional(saved.error->code()) : std::nullopt);
    EXPECT_EQ(codes,
              (QList<std::optional<CloudErrorCode>>{std::nullopt, CloudErrorCode::serverRecordChanged,
                                                    CloudErrorCode::serverRecordChanged, std::nullopt}));
    EXPECT_EQ(run(db->fetchRecord(id(QStringLiteral("item-b")))).fields().text(QStringLiteral("title")),
              QStringLiteral("checked"));
    EXPECT_EQ(run(db->fetchRecord(id(QStringLiteral("item-a")))).fields().text(QStringLiteral("title")),
              QStringLiteral("third"));
    EXPECT_EQ(run(db->fetchRecord(id(QStringLiteral("item-e")))).fields().text(QStringLiteral("title")),
              QStringLiteral("first"));
}

// One list of desired keys filters both the plain fields and the encrypted values, in direct
// fetches as well as in zone changes.
TEST_P(CloudDatabaseConformance, DesiredKeysLimitTheReturnedFields) {
    CloudRecord record = newRecord(QStringLiteral("item-a"));
    record.encryptedValues().set(QStringLiteral("e2eePayload"), QByteArray("payload"));
    record.encryptedValues().set(QStringLiteral("e2eeFileKey"), QByteArray(32, 'k'));
    run(db->saveRecord(record));

    const QStringList keys{QStringLiteral("title"), QStringLiteral("e2eePayload")};
    const auto results =
        run(db->fetchRecords({id(QStringLiteral("item-a")), id(QStringLiteral("item-none"))}, keys));
    // A missing record takes up its own place in the results with an error, so the caller can
    // match answers to the ids it asked for and still gets the record that exists.
    ASSERT_EQ(results.size(), 2);
    ASSERT_TRUE(results[0].record);
    EXPECT_EQ(results[0].record->fields().keys(), QStringList{QStringLiteral("title")});
    EXPECT_EQ(results[0].record->encryptedValues().keys(), QStringList{QStringLiteral("e2eePayload")});
    ASSERT_TRUE(results[1].error);
    EXPECT_EQ(results[1].error->code(), CloudErrorCode::unknownItem);

    const CloudZoneChanges changes = run(db->fetchZoneChanges(zone, std::nullopt, keys, 10));
    ASSERT_EQ(changes.changed.size(), 1);
    EXPECT_EQ(changes.changed[0].record->fields().keys(), QStringList{QStringLiteral("title")});
}

// With 25 items and a limit of 10, the pages hold 10, 10 and 5 records. The last page must come
// without a cursor, or the count of three pages is exceeded.
TEST_P(CloudDatabaseConformance, QueryPagesConcatenateToEveryRecordOfTheType) {
    saveItems(25);
    run(db->saveRecord(newRecord(QStringLiteral("device-a"), deviceType)));

    QStringList names;
    CloudQueryPage page = run(db->queryRecords(zone, itemType, std::nullopt, 10));
    int pages = 1;
    for (const auto& record : page.records)
        names.append(record.recordID().recordName);
    while (page.cursor) {
        page = run(db->queryRecords(*page.cursor, std::nullopt, 10));
        ++pages;
        for (const auto& record : page.records)
            names.append(record.recordID().recordName);
    }
    EXPECT_EQ(pages, 3);
    ASSERT_EQ(names.size(), 25);
    // The list has to hold 25 names and the set made from it 25 too; a record repeated on two
    // pages in place of another would pass the first check but not this one.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 25);
    EXPECT_FALSE(names.contains(QStringLiteral("device-a")));
}

// Reads a zone the way a sync does, passing the token of each answer to the next request, and then
// checks what the last token leaves to be read.
TEST_P(CloudDatabaseConformance, ZoneChangesComeInPagesWithDeletionsAndTheirTypes) {
    saveItems(450);
    std::optional<CloudChangeToken> token;
    QList<int> pageSizes;
    QList<bool> moreComing;
    QSet<QString> seen;
    // The bound keeps a store that reports moreComing without end from hanging the test; three
    // rounds are expected, for 200, 200 and 50 records.
    for (int guard = 0; guard < 10; ++guard) {
        const CloudZoneChanges changes = run(db->fetchZoneChanges(zone, token, std::nullopt, 200));
        pageSizes.append(changes.changed.size());
        moreComing.append(changes.moreComing);
        for (const auto& change : changes.changed)
            seen.insert(change.recordID.recordName);
        token = changes.token;
        if (!changes.moreComing)
            break;
    }
    EXPECT_EQ(pageSizes, (QList<int>{200, 200, 50}));
    EXPECT_EQ(moreComing, (QList<bool>{true, true, false}));
    EXPECT_EQ(seen.size(), 450);

    // From the last token on, only what happened since: a deletion with its type and an update.
    run(db->saveRecord(newRecord(QStringLiteral("device-a"), deviceType)));
    const CloudZoneChanges devices = run(db->fetchZoneChanges(zone, token, std::nullopt, 200));
    // Moving the token past the creation of device-a makes its deletion the only thing left to
    // report about it.
    token = devices.token;
    run(db->deleteRecord(id(QStringLiteral("item-0007"))));
    run(db->deleteRecord(id(QStringLiteral("device-a"))));
    run(db->deleteRecord(id(QStringLiteral("item-absent")))); // counts as deleted
    CloudRecord changed = run(db->fetchRecord(id(QStringLiteral("item-0008"))));
    changed.fields().set(QStringLiteral("title"), QStringLiteral("changed"));
    run(db->saveRecord(changed));

    const CloudZoneChanges after = run(db->fetchZoneChanges(zone, token, std::nullopt, 200));
    EXPECT_FALSE(after.moreComing);
    ASSERT_EQ(after.changed.size(), 1);
    EXPECT_EQ(after.changed[0].record->fields().text(QStringLiteral("title")), QStringLiteral("changed"));
    // Three deletions were requested but two are reported: deleting item-absent succeeds without
    // leaving an entry. The two come in the order in which they were made.
    ASSERT_EQ(after.deleted.size(), 2);
    EXPECT_EQ(after.deleted[0].recordID, id(QStringLiteral("item-0007")));
    EXPECT_EQ(after.deleted[0].recordType, itemType);
    EXPECT_EQ(after.deleted[1].recordID, id(QStringLiteral("device-a")));
    EXPECT_EQ(after.deleted[1].recordType, deviceType);

    // Tokens survive their byte form.
    EXPECT_EQ(CloudChangeToken::fromBytes(after.token.toBytes()), after.token);
    // Reading from the newest token must give an empty answer, not repeat the last change.
    const CloudZoneChanges none = run(db->fetchZoneChanges(zone, after.token, std::nullopt, 200));
    EXPECT_TRUE(none.changed.isEmpty());
    EXPECT_TRUE(none.deleted.isEmpty());
}

// Follows a zone through deletion and a second life under the same name. A client that holds a
// token from the first life must be told to start over instead of being given changes that do not
// continue what it knows.
TEST_P(CloudDatabaseConformance, DeletedZoneFailsUntilRecreatedAndOldTokensExpire) {
    saveItems(3);
    const CloudZoneChanges before = run(db->fetchZoneChanges(zone, std::nullopt, std::nullopt, 0));
    ASSERT_EQ(before.changed.size(), 3);

    run(db->deleteZone(zone));
    EXPECT_EQ(codeOf([&] { run(db->fetchRecord(id(QStringLiteral("item-0000")))); }),
              CloudErrorCode::zoneNotFound);
    // While the zone is gone its absence is reported, even for a token that was good before;
    // changeTokenExpired is expected once the zone exists again.
    EXPECT_EQ(codeOf([&] { run(db->fetchZoneChanges(zone, before.token, std::nullopt, 0)); }),
              CloudErrorCode::zoneNotFound);
    EXPECT_EQ(codeOf([&] { run(db->saveRecord(newRecord(QStringLiteral("item-x")))); }),
              CloudErrorCode::zoneNotFound);

    run(db->saveZone(zone));
    run(db->saveZone(zone)); // saving an existing zone succeeds
    EXPECT_EQ(codeOf([&] { run(db->fetchZoneChanges(zone, before.token, std::nullopt, 0)); }),
              CloudErrorCode::changeTokenExpired);
    EXPECT_EQ(codeOf([&] { run(db->fetchRecord(id(QStringLiteral("item-0000")))); }),
              CloudErrorCode::unknownItem);
    run(db->saveRecord(newRecord(QStringLiteral("item-new"))));
    const CloudZoneChanges fresh = run(db->fetchZoneChanges(zone, std::nullopt, std::nullopt, 0));
    ASSERT_EQ(fresh.changed.size(), 1);
    EXPECT_EQ(fresh.changed[0].recordID.recordName, QStringLiteral("item-new"));
    // The three old items must not be listed as deletions either, as the recreated zone has no
    // history from before.
    EXPECT_TRUE(fresh.deleted.isEmpty());
}

// Checks the callbacks of a fetch with progress: they must run on another thread than the
// caller's, and each result must arrive before the fetch counts as finished.
TEST_P(CloudDatabaseConformance, AssetFetchReportsOffTheMainThreadAndEachResultBeforeCompletion) {
    QTemporaryDir files;
    const QString source = files.filePath(QStringLiteral("photo.png"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(300'000, 'p'));
    }
    CloudRecord record = newRecord(QStringLiteral("item-a"));
    record.fields().set(QStringLiteral("fileAsset"), CloudAsset{source});
    record.encryptedValues().set(QStringLiteral("e2eeFileKey"), QByteArray(32, 'k'));
    run(db->saveRecord(record));
    QFile::remove(source);

    QThread* const mainThread = QThread::currentThread();
    std::atomic<bool> completed = false;
    // The callbacks run on a thread other than the test's, so they take this lock before they
    // touch the lists and flags below.
    std::mutex lock;
    QList<double> fractions;
    bool progressOnMain = false;
    bool resultOnMain = false;
    bool resultAfterCompletion = false;
    QList<CloudRecordResult> results;
    // A new instance starts with its own asset cache where the store keeps one, so the file has to
    // be fetched and not found from the upload.
    const std::unique_ptr<CloudDatabase> reader = backend->open();
    run(reader->fetchRecordsWithProgress(
        {record.recordID(), id(QStringLiteral("item-none"))},
        QStringList{QStringLiteral("fileAsset"), QStringLiteral("e2eeFileKey")},
        [&](const CloudRecordID&, double fraction) {
            std::lock_guard guard(lock);
            progressOnMain |= QThread::currentThread() == mainThread;
            fractions.append(fraction);
        },
        [&](const CloudRecordResult& result) {
            std::lock_guard guard(lock);
            resultOnMain |= QThread::currentThread() == mainThread;
            resultAfterCompletion |= completed.load();
            results.append(result);
        }));
    // Set once run has returned. A result callback that came later would read true and set
    // resultAfterCompletion.
    completed = true;

    EXPECT_FALSE(progressOnMain);
    EXPECT_FALSE(resultOnMain);
    EXPECT_FALSE(resultAfterCompletion);
    ASSERT_FALSE(fractions.isEmpty());
    EXPECT_EQ(fractions.last(), 1.0);
    ASSERT_EQ(results.size(), 2);
    ASSERT_TRUE(results[0].record);
    EXPECT_EQ(results[0].record->encryptedValues().bytes(QStringLiteral("e2eeFileKey")), QByteArray(32, 'k'));
    // The title was stored but not asked for, so the key list must hold here as it does in the
    // plain fetch.
    EXPECT_FALSE(results[0].record->fields().contains(QStringLiteral("title")));
    const auto asset = results[0].record->fields().asset(QStringLiteral("fileAsset"));
    ASSERT_TRUE(asset);
    QFile cached(asset->filePath);
    ASSERT_TRUE(cached.open(QIODevice::ReadOnly));
    EXPECT_EQ(cached.readAll(), QByteArray(300'000, 'p'));
    ASSERT_TRUE(results[1].error);
    EXPECT_EQ(results[1].error->code(), CloudErrorCode::unknownItem);
}

// One instance subscribes and the other saves; the change has to travel through the store to reach
// the subscriber as a signal.
TEST_P(CloudDatabaseConformance, SaveThroughOneInstanceReachesAnotherInstancesZoneSignal) {
    const std::unique_ptr<CloudDatabase> second = backend->open();
    run(second->saveSubscription({QStringLiteral("zelko-zone-test"), zone}));
    QList<CloudZoneID> signalled;
    QObject::connect(second.get(), &CloudDatabase::zoneChanged, second.get(),
                     [&](const CloudZoneID& changed) { signalled.append(changed); });

    int ownSignals = 0;
    QObject::connect(db.get(), &CloudDatabase::zoneChanged, db.get(), [&] { ++ownSignals; });

    run(db->saveRecord(newRecord(QStringLiteral("item-a"))));
    // Asks whether the zone was signalled, not how often, so a store may send more than one signal
    // for a save.
    EXPECT_TRUE(test::waitUntil([&] { return signalled.contains(zone); }, 10000));
    // The instance that saved needs no word of its own change.
    test::runEventLoopFor(100);
    EXPECT_EQ(ownSignals, 0);
}

// A token ahead of the zone's last change must be refused as expired and not answered with an
// empty list, which a client would take to mean that it is up to date.
TEST_P(CloudDatabaseConformance, ATokenFromBeyondTheZonesLastChangeHasExpired) {
    saveItems(3);
    const CloudZoneChanges changes = run(db->fetchZoneChanges(zone, std::nullopt, std::nullopt, 0));
    ASSERT_EQ(changes.changed.size(), 3);
    // As after the store was restored from an older backup: reading on from there would skip
    // what is written after the restore.
    CloudChangeToken ahead = changes.token;
    ahead.sequence += 5;
    EXPECT_EQ(codeOf([&] { run(db->fetchZoneChanges(zone, ahead, std::nullopt, 0)); }),
              CloudErrorCode::changeTokenExpired);
    // The token the store gave stays good.
    EXPECT_TRUE(run(db->fetchZoneChanges(zone, changes.token, std::nullopt, 0)).changed.isEmpty());
}

// Two computers upload the same 60 records at the same moment. With changedKeys neither may be
// refused because the other came first, nor fail because both touch the same rows or entries.
TEST_P(CloudDatabaseConformance, TwoInstancesSavingTheSameNewRecordsAtOnceBothSucceed) {
    const std::unique_ptr<CloudDatabase> second = backend->open();
    QList<CloudRecord> batch;
    for (int i = 0; i < 60; ++i)
        batch.append(newRecord(QStringLiteral("item-%1").arg(i)));
    // Both requests are under way before either is awaited.
    auto first = db->modifyRecords(batch, {}, CloudSavePolicy::changedKeys);
    auto other = second->modifyRecords(batch, {}, CloudSavePolicy::changedKeys);
    // The braces await the first request and then the other, but both were started above, so their
    // work can overlap.
    for (const CloudModifyResult& result : {run(std::move(first)), run(std::move(other))}) {
        ASSERT_EQ(result.saved.size(), batch.size());
        for (const auto& saved : result.saved)
            EXPECT_FALSE(saved.error)
                << saved.recordID.recordName.toStdString() << ": " << saved.error->what();
    }
    const QList<CloudRecordResult> read = run(db->fetchRecords({id(QStringLiteral("item-7"))}, std::nullopt));
    ASSERT_EQ(read.size(), 1);
    ASSERT_TRUE(read[0].record);
    // Both batches carry equal values, so the outcome is the same whichever instance wrote last.
    EXPECT_EQ(read[0].record->fields().text(QStringLiteral("title")), QStringLiteral("first"));
}

// Each store gets a suite name of its own, so the results tell them apart and a test filter can
// pick one. A further store needs a factory and one more line like these.
INSTANTIATE_TEST_SUITE_P(Memory, CloudDatabaseConformance, ::testing::Values(&test::makeMemoryBackend));
INSTANTIATE_TEST_SUITE_P(Postgres, CloudDatabaseConformance, ::testing::Values(&test::makePostgresBackend));

} // namespace
