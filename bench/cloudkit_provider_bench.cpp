// Uploads 1,000 items, fetches 10,000 changes and downloads a 100 MiB file through the cloud
// database provider on PostgreSQL; the provider's server calls go to the tests' fake Zelko server.
// Connects to ZELKO_BENCH_PG (a libpq connection string), else to the test server of scripts/test
// (ZELKO_TEST_PGHOST), else to the "zelko-cloud" service.
#include "CloudBenchSupport.h"
#include "account/AccountTestSupport.h"
#include "account/SessionStore.h"
#include "account/ZelkoAccountCoordinator.h"
#include "cloud/ZelkoCloudKitProvider.h"
#include "common/FakeZelkoServer.h"
#include "foundation/Crypto.h"
#include "foundation/Scheduler.h"
#include "foundation/Uuid.h"
#include "platform/linux/NetworkHttpClient.h"
#include "platform/memory/MemoryWebAuthenticationSession.h"
#include "platform/postgres/PostgresCloudDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

using namespace zelko;

namespace {

using Stopwatch = std::chrono::steady_clock;

// The id is new on each call and the text carries n, so no two payloads stand for the same item.
ZelkoCloudPayload payload(int n, double updatedAt) {
    ZelkoCloudPayload item;
    item.id = QUuid::createUuid();
    item.content = QStringLiteral("Meeting notes %1: move the launch review to Thursday at 10:30 and "
                                  "confirm the room.")
                       .arg(n);
    item.contentKind = QStringLiteral("text");
    item.date = item.createdAt = item.updatedAt = Date(updatedAt);
    item.sourceDeviceID = QStringLiteral("4f1c2a9e-55b0-4c1e-9d7a-0b3e2c1d9f00");
    item.sourceDeviceName = QStringLiteral("Desk");
    return item;
}

// Reads through the device, so a 100 MiB file is not loaded whole. A path that cannot be opened
// gives the hash of no input, not an error, so a destination that was never written compares
// unequal to a source with content.
QByteArray fileHash(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return hash.result();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    test::FakeZelkoServer server;
    // The same two tokens go into the session store below: the client has to present the ones the
    // server was seeded with.
    server.seedSession(QStringLiteral("a1"), QStringLiteral("r1"));
    NetworkHttpClient http;
    test::MemoryAccountSecureItems items;
    test::TestUserDefaults defaults;
    QtScheduler scheduler;
    MemoryWebAuthenticationSession web;
    SessionStore store(items);
    store.writeString(QStringLiteral("a1"), store.accessTokenKey);
    store.writeExpiry(scheduler.now() + 3600);
    store.writeString(QStringLiteral("r1"), store.refreshTokenKey);
    // A random user for each run keeps its account apart from those of earlier runs on the same
    // PostgreSQL server.
    const QString user = QStringLiteral("bench-") + uuidLowerString(QUuid::createUuid());
    store.saveUser({user, QStringLiteral("Ada"), std::nullopt});
    ZelkoAccountCoordinator account({http,
                                     items,
                                     defaults,
                                     scheduler,
                                     web,
                                     nullptr,
                                     test::testEnvironment(),
                                     server.baseURL(),
                                     QUrl(QStringLiteral("https://zelko.example/sign-in")),
                                     {}});

    // Declared before the databases and providers, so the folders are removed only after the
    // objects that use them are gone.
    QTemporaryDir work;
    const auto folder = [&](const char* name) {
        const QString path = work.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        return path;
    };
    // Both databases reach the same server but have a folder each, so the reader cannot find in
    // its own folder what the uploader kept on disk.
    PostgresCloudDatabase uploaderDatabase(
        PostgresCloudOptions{bench::cloudDatabaseConnectionInfo(), folder("cache-a")});
    PostgresCloudDatabase readerDatabase(
        PostgresCloudOptions{bench::cloudDatabaseConnectionInfo(), folder("cache-b")});
    const auto makeProvider = [&](CloudDatabase& database, const char* name) {
        return std::make_unique<ZelkoCloudKitProvider>(ZelkoCloudKitProvider::Dependencies{
            account, http, server.baseURL(), database, scheduler, defaults, LocalMirrorStore(folder(name)),
            folder(name), nullptr, nullptr});
    };
    auto uploader = makeProvider(uploaderDatabase, "uploader");
    auto reader = makeProvider(readerDatabase, "reader");

    try {
        auto start = Stopwatch::now();
        // Runs the event loop until the coroutine ends and rethrows what it threw, for the catch
        // below to report. Registering first keeps the one-time setup out of the upload figure.
        QCoro::waitFor(uploader->registerDevice());
        std::printf("first operation (zone, subscription, device record): %.2f s\n",
                    bench::secondsSince(start));

        constexpr int uploadCount = 1000;
        // Must be a multiple of uploadCount, since the untimed loop below adds whole batches:
        // 1,000 items from the timed upload and nine batches starting at 1000, 2000 and on to 9000
        // make 10,000.
        constexpr int changeCount = 10000;
        QList<ZelkoCloudPayload> payloads;
        for (int n = 0; n < uploadCount; ++n)
            payloads.append(payload(n, 786000000.0 + n));
        start = Stopwatch::now();
        // The empty map means that no item brings a file. The size of the result is printed beside
        // the number sent, so a shortfall shows.
        const auto acknowledged = QCoro::waitFor(uploader->uploadItems(payloads, {}, std::nullopt));
        const double uploadSeconds = bench::secondsSince(start);
        std::printf("upload %d items in one call: %.2f s (%.0f items/s), %lld acknowledged\n", uploadCount,
                    uploadSeconds, uploadCount / uploadSeconds, static_cast<long long>(acknowledged.size()));

        for (int first = uploadCount; first < changeCount; first += uploadCount) {
            payloads.clear();
            for (int n = first; n < first + uploadCount; ++n)
                payloads.append(payload(n, 786000000.0 + n));
            QCoro::waitFor(uploader->uploadItems(payloads, {}, std::nullopt));
        }
        // The reader has made no call until now, so the first page also includes whatever it sets
        // up on first use.
        start = Stopwatch::now();
        std::optional<QByteArray> cursor;
        int fetched = 0;
        int pages = 0;
        while (true) {
            const SyncProviderChanges page =
                QCoro::waitFor(reader->fetchChanges(cursor, cloudMaximumResults));
            // Only an empty page ends the loop. That last call is within the measured time but not
            // in the page count: 10 pages mean 11 calls.
            if (page.records.isEmpty())
                break;
            fetched += int(page.records.size());
            ++pages;
            cursor = page.nextCursor;
        }
        const double fetchSeconds = bench::secondsSince(start);
        std::printf("fetch %d changes in %d pages of up to %d: %.2f s (%.0f changes/s)\n", fetched, pages,
                    cloudMaximumResults, fetchSeconds, fetched / fetchSeconds);

        constexpr qint64 fileSize = 100LL * 1024 * 1024;
        const QString source = work.filePath(QStringLiteral("large.bin"));
        {
            // The enclosing block closes the file, which writes out its buffer before the upload
            // reads it by path.
            QFile file(source);
            file.open(QIODevice::WriteOnly);
            // Left uninitialized because each pass overwrites it whole, with 1048576 / 4 = 262144
            // random values of four bytes. A hundred passes make the 104857600 bytes.
            QByteArray block(1024 * 1024, Qt::Uninitialized);
            for (qint64 written = 0; written < fileSize; written += block.size()) {
                QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()),
                                                      block.size() / 4);
                file.write(block);
            }
        }
        ZelkoCloudPayload filePayload = payload(-1, 786100000.0);
        filePayload.contentKind = QStringLiteral("file");
        start = Stopwatch::now();
        QCoro::waitFor(uploader->uploadItems({filePayload}, {{filePayload.id, source}}, std::nullopt));
        std::printf("upload a 100 MiB file (encrypt + store): %.2f s\n", bench::secondsSince(start));
        const QString destination = work.filePath(QStringLiteral("received/large.bin"));
        start = Stopwatch::now();
        // The record name is item- followed by the id in lower case, and has to match the name the
        // upload stored it under.
        QCoro::waitFor(
            reader->downloadFile(QStringLiteral("item-") + uuidLowerString(filePayload.id), destination, {}));
        // Taken before the two files are hashed, so the comparison does not add to the download
        // time.
        const double downloadSeconds = bench::secondsSince(start);
        std::printf("download a 100 MiB file (fetch + decrypt + place): %.2f s (%.1f MiB/s), %s\n",
                    downloadSeconds, 100 / downloadSeconds,
                    fileHash(destination) == fileHash(source) ? "identical" : "DIFFERENT");
        // Stands inside the try, so a deletion that throws also ends the run with status 1.
        QCoro::waitFor(uploaderDatabase.deleteZone(uploader->transport()->zoneID()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
