// Saves and fetches 10,000 item records through the PostgreSQL cloud database in batches of 100,
// then reads the zone's 10,000 changes. Connects to ZELKO_BENCH_PG (a libpq connection string),
// else to the test server of scripts/test (ZELKO_TEST_PGHOST), else to the "zelko-cloud" service.
#include "CloudBenchSupport.h"
#include "cloud/ZelkoCloudKitRecordCodec.h"
#include "platform/postgres/PostgresCloudDatabase.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QTemporaryDir>
#include <QUuid>
#include <chrono>
#include <cstdio>

using namespace zelko;
namespace codec = zelko::ZelkoCloudKitRecordCodec;

namespace {

using Clock = std::chrono::steady_clock;

// A live entry in the encrypted form, with a payload of the usual size.
CloudRecord itemRecord(const CloudZoneID& zone, int n) {
    ZelkoCloudKitItem item;
    // A new id per record, which also forms the record name, so records of one run do not replace
    // each other.
    item.clientItemID = QUuid::createUuid();
    item.recordName = QStringLiteral("item-") + item.clientItemID.toString(QUuid::WithoutBraces);
    item.itemType = QStringLiteral("text");
    // Readable JSON stands in for the encrypted bytes. No item cipher runs here, so its cost is
    // not in the save time.
    item.encryptedPayload =
        QStringLiteral(R"({"id":"%1","content":"Meeting notes %2: move the launch review to )"
                       R"(Thursday at 10:30 and confirm the room.","contentKind":"text",)"
                       R"("date":786000000,"createdAt":786000000,"updatedAt":786000000,)"
                       R"("isPinned":false,"sourceAppName":"Text Editor"})")
            .arg(item.clientItemID.toString(QUuid::WithoutBraces))
            .arg(n)
            .toUtf8();
    item.updatedAt = Date(786000000.0 + n);
    item.sourceDeviceID = QStringLiteral("4f1c2a9e-55b0-4c1e-9d7a-0b3e2c1d9f00");
    // The record is identified by name and zone together; writeEncryptedItem then fills in its
    // fields.
    CloudRecord record(codec::itemRecordType, {item.recordName, zone});
    codec::writeEncryptedItem(item, record);
    return record;
}

} // namespace

// Runs the steps in a fixed order, as each needs the one before: connect, create a zone, save,
// fetch by the ids gathered while saving, read the changes, delete the zone. The database calls
// are coroutines; waitFor runs an event loop until each is done, so the application object must
// exist first and the batches go one after another.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr int count = 10000;
    constexpr int batch = 100;
    // An empty cache folder for each run, declared before the database so that it is removed after
    // it.
    QTemporaryDir cache;
    PostgresCloudDatabase db(PostgresCloudOptions{bench::cloudDatabaseConnectionInfo(), cache.path()});
    // The random name keeps this run apart from others on the same database, so the changes
    // counted below are its own.
    const CloudZoneID zone{QStringLiteral("bench-") + QUuid::createUuid().toString(QUuid::WithoutBraces)};
    try {
        auto start = Clock::now();
        // The first call to the database, so its time is printed as the connection time. A failure
        // returns before any zone is created.
        if (QCoro::waitFor(db.accountStatus()) != CloudAccountStatus::available) {
            std::fprintf(stderr, "cloud database not available\n");
            return 1;
        }
        std::printf("connect (schema check, key derivation): %.2f s\n", bench::secondsSince(start));
        // The zone comes before the records saved into it; the clock restarts afterwards, so
        // creating it is not counted.
        QCoro::waitFor(db.saveZone(zone));

        QList<CloudRecordID> ids;
        start = Clock::now();
        // Makes 100 calls of 100 records. count must be a multiple of batch, since the inner loop
        // always fills a whole batch: a count of 250 would save 300. Building the records is part
        // of the measured time.
        for (int first = 0; first < count; first += batch) {
            QList<CloudRecord> records;
            for (int n = first; n < first + batch; ++n) {
                records.append(itemRecord(zone, n));
                ids.append(records.last().recordID());
            }
            const CloudModifyResult result =
                QCoro::waitFor(db.modifyRecords(records, {}, CloudSavePolicy::changedKeys));
            // Errors of single records come back in the result. The first one is thrown to the
            // handler below, so a save rate is printed only when no record reported an error.
            for (const auto& saved : result.saved)
                if (saved.error)
                    throw *saved.error;
        }
        const double saveSeconds = bench::secondsSince(start);
        std::printf("save %d records in batches of %d: %.2f s (%.0f records/s)\n", count, batch, saveSeconds,
                    count / saveSeconds);

        // Both the fetch and the change pages ask for these fields.
        const QStringList itemKeys{QStringLiteral("clientItemID"),   QStringLiteral("itemType"),
                                   QStringLiteral("formatVersion"),  QStringLiteral("encryptedPayload"),
                                   QStringLiteral("updatedAt"),      QStringLiteral("deletedAt"),
                                   QStringLiteral("sourceDeviceID"), QStringLiteral("e2eePayload"),
                                   QStringLiteral("e2eeItemType")};
        start = Clock::now();
        int fetched = 0;
        for (int first = 0; first < count; first += batch) {
            // The ids keep the order of saving: first = 300 takes those at 300 to 399.
            const auto results = QCoro::waitFor(db.fetchRecords(ids.mid(first, batch), itemKeys));
            // A result without a record is not an error here; it lowers the count, and the rate
            // uses only records found.
            for (const auto& result : results)
                fetched += result.record ? 1 : 0;
        }
        const double fetchSeconds = bench::secondsSince(start);
        std::printf("fetch %d records in batches of %d: %.2f s (%.0f records/s)\n", fetched, batch,
                    fetchSeconds, fetched / fetchSeconds);

        start = Clock::now();
        // Empty for the first request, so reading starts at the beginning of the zone's changes.
        std::optional<CloudChangeToken> token;
        int changes = 0;
        int pages = 0;
        bool more = true;
        while (more) {
            const CloudZoneChanges page = QCoro::waitFor(db.fetchZoneChanges(zone, token, itemKeys, 0));
            changes += int(page.changed.size());
            ++pages;
            // Each request continues from the token of the page before; without it the loop would
            // ask for the first page again.
            token = page.token;
            more = page.moreComing;
        }
        const double changeSeconds = bench::secondsSince(start);
        std::printf("zone changes: %d changes in %d pages of up to %d: %.2f s (%.0f changes/s)\n", changes,
                    pages, cloudMaximumResults, changeSeconds, changes / changeSeconds);
        // Takes the zone of this run out again, after the last measurement.
        QCoro::waitFor(db.deleteZone(zone));
    } catch (const std::exception& error) {
        // waitFor passes on exceptions from the coroutines, so failed calls and the record errors
        // thrown above both end here with exit code 1.
        std::fprintf(stderr, "failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
