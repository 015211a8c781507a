/*
 * Sends items and files from one ZelkoCloudKitProvider to another through a PostgreSQL store and
 * checks that they arrive unchanged. Each simulated computer has its own folders, database
 * connection object and provider, so the two share nothing on disk and meet in the store and the
 * signed-in account. The first uploads; the second fetches changes with a cursor, saves the new
 * cursor, then downloads the files. The test is skipped when no PostgreSQL test server is
 * available.
 */
#include "cloud/CloudKitTestSupport.h"
#include "cloud/SyncServerTestSupport.h"
#include "cloud/ZelkoCloudKitProvider.h"
#include "common/DesktopRequirement.h"
#include "platform/PostgresCloudTestServer.h"
#include "platform/postgres/PostgresCloudDatabase.h"

#include <QRandomGenerator>

using namespace zelko;
using namespace zelko::cloudtest;

namespace {

using test::run;

// Two computers of one account on the PostgreSQL store of scripts/test, each with its own asset
// cache, temporary folder and cursor files.
class CloudKitProviderPostgresTest : public test::SyncServerFixture {
protected:
    // Member order matters: the provider refers to the database, and both use the folders, so
    // destruction from the bottom up removes each before what it depends on.
    struct Computer {
        QTemporaryDir cache, temporary, mirror;
        std::unique_ptr<PostgresCloudDatabase> database;
        std::unique_ptr<ZelkoCloudKitProvider> provider;
        ZelkoCloudCursorStore cursor() const {
            return ZelkoCloudCursorStore::syncCursor(LocalMirrorStore(mirror.path()));
        }
    };

    void SetUp() override {
        if (!test::PostgresCloudTestServer::isAvailable())
            ZELKO_SKIP_WITHOUT_DESKTOP(test::PostgresCloudTestServer::missing);
        // A user of its own, so runs on one database never meet.
        user = QStringLiteral("user-") + uuidLowerString(QUuid::createUuid());
        account->setUser(ZelkoAccountUser{user, QStringLiteral("Ada"), std::nullopt});
        // The context is static state, not part of the fixture, so TearDown clears it for this
        // user and later tests do not inherit the key.
        ZelkoCloudCrypto::setActiveContext(user, 3, syncKey);
    }
    void TearDown() override { ZelkoCloudCrypto::clearActiveContext(user); }

    void start(Computer& computer) {
        // The database has to exist before the provider, whose dependencies take it by
        // dereferencing the pointer.
        computer.database = std::make_unique<PostgresCloudDatabase>(
            PostgresCloudOptions{test::PostgresCloudTestServer::connectionInfo(), computer.cache.path()});
        computer.provider = std::make_unique<ZelkoCloudKitProvider>(ZelkoCloudKitProvider::Dependencies{
            *account, http, server.baseURL(), *computer.database, scheduler, defaults,
            LocalMirrorStore(computer.mirror.path()), computer.temporary.path(), nullptr, nullptr});
    }

    QString user;
    QTemporaryDir files;
};

TEST_F(CloudKitProviderPostgresTest, ItemsAndFilesFromOneComputerArriveWholeOnAnother) {
    Computer first, second;
    start(first);
    start(second);

    QByteArray large(3 * 1024 * 1024 + 4099, Qt::Uninitialized);
    // Random content makes a lost, repeated or misplaced part of the file show up in the
    // comparison after the download, which a constant fill could hide.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(large.data()), large.size() / 4);
    const QHash<QUuid, QString> uploads{
        {uuid(4), writeFile(files.filePath(QStringLiteral("large.bin")), large)},
        {uuid(5), writeFile(files.filePath(QStringLiteral("small.png")), "png")}};
    QList<ZelkoCloudPayload> payloads;
    for (int n = 1; n <= 5; ++n) {
        ZelkoCloudPayload payload = samplePayload(n, 100 + n);
        if (uploads.contains(uuid(n))) {
            payload.contentKind = n == 5 ? QStringLiteral("image") : QStringLiteral("file");
            payload.file = sampleFile();
        }
        payloads.append(payload);
    }
    // Added last but dated earliest: 90 and 95, against 101 to 105 for the other five.
    ZelkoCloudPayload deleted = samplePayload(6, 90);
    deleted.deletedAt = Date(95);
    payloads.append(deleted);
    ASSERT_EQ(run(first.provider->uploadItems(payloads, uploads, std::nullopt)).size(), 6);

    const ZelkoCloudCursorStore cursor = second.cursor();
    const SyncProviderChanges changes = run(second.provider->fetchChanges(cursor.load(), 100));
    ASSERT_TRUE(changes.nextCursor);
    cursor.save(*changes.nextCursor);
    ASSERT_EQ(changes.records.size(), 6);
    // Changes arrive by date and not in the order of upload, so the deletion comes first. That is
    // why record n below pairs with payload n - 1.
    EXPECT_TRUE(changes.records[0].deletedAt);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(ZelkoCloudPayload::fromEncodedJson(changes.records[n].encryptedPayload), payloads[n - 1]);

    for (auto it = uploads.cbegin(); it != uploads.cend(); ++it) {
        // The received folder does not exist yet, so the download has to create it.
        const QString destination =
            files.filePath(QStringLiteral("received/") + QFileInfo(it.value()).fileName());
        double last = 0;
        run(second.provider->downloadFile(QStringLiteral("item-") + uuidLowerString(it.key()), destination,
                                          [&last](double fraction) { last = fraction; }));
        EXPECT_EQ(fileBytes(destination), fileBytes(it.value()));
        EXPECT_EQ(last, 1.0);
    }
    // Loading the saved cursor again gives an empty answer, which shows that it covers the whole
    // first fetch. The temporary folders must also be empty once uploads and downloads have
    // finished.
    EXPECT_TRUE(run(second.provider->fetchChanges(cursor.load(), 100)).records.isEmpty());
    EXPECT_TRUE(filesIn(first.temporary.path()).isEmpty());
    EXPECT_TRUE(filesIn(second.temporary.path()).isEmpty());
}

} // namespace
