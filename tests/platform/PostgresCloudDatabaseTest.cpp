#include "platform/postgres/PostgresCloudDatabase.h"
#include "account/AccountTestSupport.h"
#include "common/DesktopRequirement.h"
#include "common/WaitUntil.h"
#include "foundation/Crypto.h"
#include "foundation/Scheduler.h"
#include "platform/PostgresCloudTestServer.h"
#include "platform/postgres/PostgresConnection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

using namespace zelko;
using zelko::test::PostgresCloudTestServer;
using zelko::test::run;

namespace {

class PostgresCloudDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PostgresCloudTestServer::isAvailable())
            ZELKO_SKIP_WITHOUT_DESKTOP(PostgresCloudTestServer::missing);
    }

    // Every row of every table of ours, and every large object, as the database holds them.
    static QByteArray tableDump() {
        PgConnection db(PostgresCloudTestServer::connectionInfo());
        const PgResult tables = db.exec("select table_name::text from information_schema.tables "
                                        "where table_schema = 'public' and table_name like 'zelko%'");
        EXPECT_GE(tables.rows(), 4);
        return PostgresCloudTestServer::dump(db, tables);
    }

    QTemporaryDir cache;
};

// A database of its own for one test, dropped at its end: tests that end server processes or
// change tables touch nothing of the others.
class FreshDatabase {
public:
    FreshDatabase() : m_name("zelko_t_" + QUuid::createUuid().toByteArray(QUuid::Id128)) {
        PgConnection(PostgresCloudTestServer::connectionInfo()).execute("create database " + m_name);
    }
    ~FreshDatabase() {
        PgConnection(PostgresCloudTestServer::connectionInfo())
            .execute("drop database " + m_name + " with (force)");
    }
    QString connectionInfo() const {
        return QStringLiteral("host='%1' dbname=%2 user=zelko passfile='%3'")
            .arg(PostgresCloudTestServer::socketDirectory(), QString::fromLatin1(m_name),
                 qEnvironmentVariable("ZELKO_TEST_PGPASSFILE"));
    }
    // The server processes of this database that wait on a lock of `kind` ("advisory", "relation").
    QList<int> waiting(PgConnection& admin, const char* kind) const {
        const PgResult rows =
            admin.exec("select pid from pg_stat_activity where datname = current_database() "
                       "and wait_event_type = 'Lock' and wait_event = $1",
                       PgParams().text(QString::fromLatin1(kind)));
        QList<int> pids;
        for (int i = 0; i < rows.rows(); ++i)
            pids.append(int(rows.integer(i, 0)));
        return pids;
    }

private:
    QByteArray m_name;
};

CloudRecord itemRecord(const CloudZoneID& zone, const QString& name, const QString& asset = {}) {
    CloudRecord record(QStringLiteral("ZelkoClipboardItem"), {name, zone});
    record.fields().set(QStringLiteral("title"), name);
    if (!asset.isEmpty())
        record.fields().set(QStringLiteral("fileAsset"), CloudAsset{asset});
    return record;
}

CloudErrorCode errorCodeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const CloudError& error) {
        return error.code();
    }
    ADD_FAILURE() << "no CloudError";
    return CloudErrorCode::internalError;
}

QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// The asset copies in an instance's cache folder (one folder per database below it).
QStringList cachedAssets(const QString& cache) {
    QStringList names;
    for (const QString& folder : QDir(cache).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        names += QDir(cache + QLatin1Char('/') + folder).entryList({QStringLiteral("asset-*")}, QDir::Files);
    return names;
}

TEST_F(PostgresCloudDatabaseTest, EncryptedValuesNeverReachTheTablesInClear) {
    PostgresCloudDatabase db(PostgresCloudOptions{PostgresCloudTestServer::connectionInfo(), cache.path()});
    const CloudZoneID zone{QStringLiteral("zone-") + QUuid::createUuid().toString(QUuid::WithoutBraces)};
    run(db.saveZone(zone));

    const QByteArray payload =
        R"({"content":"the launch code is )" + QUuid::createUuid().toByteArray() + R"("})";
    const QByteArray fileKey = crypto::randomBytes(32);
    const QString deviceName = QStringLiteral("Workstation ") + QUuid::createUuid().toString();
    const QString marker = QUuid::createUuid().toString(QUuid::WithoutBraces);
    CloudRecord record(QStringLiteral("ZelkoClipboardItem"), {QStringLiteral("item-a"), zone});
    record.fields().set(QStringLiteral("clientItemID"), marker);
    record.encryptedValues().set(QStringLiteral("e2eePayload"), payload);
    record.encryptedValues().set(QStringLiteral("e2eeFileKey"), fileKey);
    record.encryptedValues().set(QStringLiteral("e2eeDeviceName"), deviceName);
    run(db.saveRecord(record));

    const QByteArray dump = tableDump();
    EXPECT_TRUE(dump.contains(marker.toUtf8())); // plain fields are there as they are
    for (const QByteArray& secret : {payload, fileKey, deviceName.toUtf8()}) {
        EXPECT_FALSE(dump.contains(secret));
        EXPECT_FALSE(dump.contains(secret.toHex()));
        EXPECT_FALSE(dump.contains(secret.left(16).toHex()));
    }
    // And they come back for an instance with the same password.
    PostgresCloudDatabase other(
        PostgresCloudOptions{PostgresCloudTestServer::connectionInfo(), cache.path()});
    const CloudRecord fetched = run(other.fetchRecord(record.recordID()));
    EXPECT_EQ(fetched.encryptedValues().bytes(QStringLiteral("e2eePayload")), payload);
    EXPECT_EQ(fetched.encryptedValues().bytes(QStringLiteral("e2eeFileKey")), fileKey);
    EXPECT_EQ(fetched.encryptedValues().text(QStringLiteral("e2eeDeviceName")), deviceName);
    run(db.deleteZone(zone));
}

TEST_F(PostgresCloudDatabaseTest, AccountStatusFollowsTheConnection) {
    QTemporaryDir files;
    const QString wrongPassword = files.filePath(QStringLiteral("pgpass"));
    {
        QFile file(wrongPassword);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("*:*:*:zelko:not-the-password\n");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QString serviceFile = files.filePath(QStringLiteral("services.conf"));
    QFile(serviceFile).open(QIODevice::WriteOnly);
    const struct {
        const char* name;
        QString connection;
        CloudAccountStatus status;
    } cases[] = {
        {"configured", PostgresCloudTestServer::connectionInfo(), CloudAccountStatus::available},
        {"no service", QStringLiteral("service=zelko-cloud-none"), CloudAccountStatus::noAccount},
        {"no server", QStringLiteral("host='%1' dbname=zelko_test user=zelko").arg(files.path()),
         CloudAccountStatus::temporarilyUnavailable},
        {"wrong password",
         QStringLiteral("host='%1' dbname=zelko_test user=zelko passfile='%2'")
             .arg(PostgresCloudTestServer::socketDirectory(), wrongPassword),
         CloudAccountStatus::restricted},
    };
    qputenv("PGSERVICEFILE", serviceFile.toUtf8());
    // libpq's messages follow the language: what they mean must not.
    for (const char* language : {"en", "fr"}) {
        qputenv("LANGUAGE", language);
        for (const auto& testCase : cases) {
            SCOPED_TRACE(std::string(language) + ": " + testCase.name);
            PostgresCloudDatabase db(PostgresCloudOptions{testCase.connection, cache.path()});
            EXPECT_EQ(run(db.accountStatus()), testCase.status);
        }
    }
    qunsetenv("LANGUAGE");
    qunsetenv("PGSERVICEFILE");
}

TEST(PostgresConnectionTest, OverTheNetworkThePasswordGoesOnlyToScram) {
    QTemporaryDir files;
    const QString services = writeFile(files.filePath(QStringLiteral("services.conf")),
                                       "[remote]\nhost=db.example.net\n[local]\nhost=/run/postgresql\n");
    qputenv("PGSERVICEFILE", services.toUtf8());
    qunsetenv("PGHOST");
    qunsetenv("PGHOSTADDR");
    const struct {
        const char* connection;
        const char* beforeLibpq16; // the parameter added, or "" for none
        const char* fromLibpq16;
    } cases[] = {
        {"service=remote", "channel_binding", "require_auth"},
        {"service=local", "", ""},
        {"host=/tmp dbname=zelko", "", ""},
        {"dbname=zelko", "", ""}, // libpq's default is the local socket
        {"host=10.0.0.5 dbname=zelko", "channel_binding", "require_auth"},
        {"hostaddr=10.0.0.5 dbname=zelko", "channel_binding", "require_auth"},
        {"postgresql://db.example.net/zelko", "channel_binding", "require_auth"},
        {"service=local host=db.example.net", "channel_binding", "require_auth"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.connection);
        for (const auto& [version, expected] :
             {std::pair{150000, testCase.beforeLibpq16}, std::pair{160000, testCase.fromLibpq16}}) {
            const auto parameters = pgConnectionParameters(QString::fromLatin1(testCase.connection), version);
            ASSERT_FALSE(parameters.isEmpty());
            // The string itself comes first, so that every setting of ours wins over it.
            EXPECT_EQ(parameters.first(), std::pair(QByteArray("dbname"), QByteArray(testCase.connection)));
            QByteArrayList security;
            for (const auto& [keyword, value] : parameters) {
                if (keyword == "channel_binding" || keyword == "require_auth")
                    security.append(keyword);
                if (keyword == "connect_timeout") {
                    EXPECT_EQ(value.toInt(), PgConnection::connectTimeoutSeconds);
                }
            }
            EXPECT_EQ(security, *expected ? QByteArrayList{expected} : QByteArrayList{}) << version;
        }
    }
    qunsetenv("PGSERVICEFILE");
}

TEST(PostgresConnectionTest, AFailedConnectionIsReadFromLibpqsStateNotItsMessage) {
    using Reason = PgConnectError::Reason;
    const struct {
        PgConnectFailure failure;
        Reason reason;
    } cases[] = {
        {{false, false, false}, Reason::notConfigured},
        {{true, false, false}, Reason::unreachable},
        {{true, true, false}, Reason::refused},
        {{true, false, true}, Reason::refused},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(PgConnectError::reasonFor(testCase.failure), testCase.reason);
}

TEST_F(PostgresCloudDatabaseTest, AStatementThatHangsEndsAfterTheTimeOut) {
    PgConnection db(PostgresCloudTestServer::connectionInfo());
    EXPECT_EQ(db.exec("show statement_timeout").text(0, 0), QStringLiteral("1min"));
}

TEST_F(PostgresCloudDatabaseTest, AConnectionLostDuringABatchSaveFailsItAndTheNextSaveSucceeds) {
    FreshDatabase fresh;
    PostgresCloudDatabase db(PostgresCloudOptions{fresh.connectionInfo(), cache.path()});
    const CloudZoneID zone{QStringLiteral("zone-a")};
    run(db.saveZone(zone));
    PgConnection admin(fresh.connectionInfo());
    const qint64 zoneId = admin.exec("select id from zelko_zones").integer(0, 0);
    // The save waits for a record's lock, and its server process ends meanwhile.
    admin.exec("select pg_advisory_lock(hashtextextended('item-1', $1))", PgParams().integer(zoneId));
    const QList<CloudRecord> batch{itemRecord(zone, QStringLiteral("item-1")),
                                   itemRecord(zone, QStringLiteral("item-2"))};
    auto saving = db.modifyRecords(batch, {}, CloudSavePolicy::changedKeys);
    ASSERT_TRUE(test::waitUntil([&] { return !fresh.waiting(admin, "advisory").isEmpty(); }, 30000));
    for (const int pid : fresh.waiting(admin, "advisory"))
        admin.exec("select pg_terminate_backend($1)", PgParams().integer(pid));
    admin.execute("select pg_advisory_unlock_all()");

    EXPECT_EQ(errorCodeOf([&] { run(std::move(saving)); }), CloudErrorCode::networkFailure);
    const CloudModifyResult again = run(db.modifyRecords(batch, {}, CloudSavePolicy::changedKeys));
    for (const auto& saved : again.saved)
        EXPECT_FALSE(saved.error) << saved.error->what();
}

TEST_F(PostgresCloudDatabaseTest, AConnectionLostDuringAFileDownloadFailsItAndTheNextDownloadSucceeds) {
    FreshDatabase fresh;
    QTemporaryDir files, otherCache;
    const QByteArray bytes(600'000, 'f');
    const CloudZoneID zone{QStringLiteral("zone-a")};
    const CloudRecordID id{QStringLiteral("item-1"), zone};
    {
        PostgresCloudDatabase writer(PostgresCloudOptions{fresh.connectionInfo(), cache.path()});
        run(writer.saveZone(zone));
        run(writer.saveRecord(
            itemRecord(zone, id.recordName, writeFile(files.filePath(QStringLiteral("a.bin")), bytes))));
    }
    // Another computer, whose cache lacks the file.
    PostgresCloudDatabase reader(PostgresCloudOptions{fresh.connectionInfo(), otherCache.path()});
    ASSERT_EQ(run(reader.accountStatus()), CloudAccountStatus::available);
    PgConnection admin(fresh.connectionInfo());
    admin.execute("begin");
    admin.execute("lock table pg_largeobject_metadata in access exclusive mode");
    auto fetching = reader.fetchRecords({id}, std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return !fresh.waiting(admin, "relation").isEmpty(); }, 30000));
    for (const int pid : fresh.waiting(admin, "relation"))
        admin.exec("select pg_terminate_backend($1)", PgParams().integer(pid));
    admin.execute("rollback");

    EXPECT_EQ(errorCodeOf([&] { run(std::move(fetching)); }), CloudErrorCode::networkFailure);
    const QList<CloudRecordResult> again = run(reader.fetchRecords({id}, std::nullopt));
    ASSERT_EQ(again.size(), 1);
    ASSERT_TRUE(again[0].record);
    const auto asset = again[0].record->fields().asset(QStringLiteral("fileAsset"));
    ASSERT_TRUE(asset);
    QFile cached(asset->filePath);
    ASSERT_TRUE(cached.open(QIODevice::ReadOnly));
    EXPECT_EQ(cached.readAll(), bytes);
}

TEST_F(PostgresCloudDatabaseTest, TheAssetCacheKeepsOnlyFilesThatARecordStillNames) {
    FreshDatabase fresh;
    QTemporaryDir files;
    const CloudZoneID zone{QStringLiteral("zone-a")};
    PostgresCloudDatabase db(PostgresCloudOptions{fresh.connectionInfo(), cache.path()});
    run(db.saveZone(zone));
    const auto file = [&](const char* name) {
        return writeFile(files.filePath(QString::fromLatin1(name)), QByteArray(1000, name[0]));
    };
    CloudRecord first = run(db.saveRecord(itemRecord(zone, QStringLiteral("item-1"), file("a"))));
    run(db.saveRecord(itemRecord(zone, QStringLiteral("item-2"), file("b"))));
    const QStringList before = cachedAssets(cache.path());
    ASSERT_EQ(before.size(), 2);

    // Replaced: the old copy goes.
    first.fields().set(QStringLiteral("fileAsset"), CloudAsset{file("c")});
    first = run(db.saveRecord(first));
    QStringList now = cachedAssets(cache.path());
    EXPECT_EQ(now.size(), 2);
    // Deleted: its copy goes.
    run(db.deleteRecord({QStringLiteral("item-2"), zone}));
    now = cachedAssets(cache.path());
    ASSERT_EQ(now.size(), 1);
    EXPECT_FALSE(before.contains(now.first()));

    // Copies no record names (another computer deleted the record) go at the next start.
    const QStringList folders = QDir(cache.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(folders.size(), 1);
    writeFile(cache.filePath(folders.first() + QStringLiteral("/asset-999999")), "stale");
    PostgresCloudDatabase again(PostgresCloudOptions{fresh.connectionInfo(), cache.path()});
    ASSERT_EQ(run(again.accountStatus()), CloudAccountStatus::available);
    EXPECT_EQ(cachedAssets(cache.path()), now);
}

TEST_F(PostgresCloudDatabaseTest, TheListeningConnectionComesBackAndReportsWhatItMayHaveMissed) {
    FreshDatabase fresh;
    QTemporaryDir otherCache;
    ManualScheduler scheduler;
    const CloudZoneID zone{QStringLiteral("zone-a")};
    PostgresCloudDatabase db(PostgresCloudOptions{fresh.connectionInfo(), cache.path(), &scheduler});
    PostgresCloudDatabase other(PostgresCloudOptions{fresh.connectionInfo(), otherCache.path()});
    run(db.saveZone(zone));
    run(db.saveSubscription({QStringLiteral("zelko-zone"), zone}));
    QList<CloudZoneID> signalled;
    QObject::connect(&db, &CloudDatabase::zoneChanged, &db,
                     [&](const CloudZoneID& changed) { signalled.append(changed); });
    ASSERT_TRUE(test::waitUntil([&] { return db.listenerBackendPid() != 0; }, 10000));

    // The server ends the listening connection (a restart, a dropped network).
    PgConnection admin(fresh.connectionInfo());
    admin.exec("select pg_terminate_backend($1)", PgParams().integer(db.listenerBackendPid()));
    ASSERT_TRUE(test::waitUntil([&] { return db.listenerBackendPid() == 0; }, 10000));
    // It comes back after its back-off, and asks for a fetch for what changed meanwhile.
    ASSERT_TRUE(test::waitUntil(
        [&] {
            scheduler.advance(PostgresCloudDatabase::firstListenRetrySeconds);
            return signalled.contains(zone);
        },
        10000));
    // And it hears other computers' saves again.
    signalled.clear();
    run(other.saveRecord(itemRecord(zone, QStringLiteral("item-1"))));
    EXPECT_TRUE(test::waitUntil([&] { return signalled.contains(zone); }, 10000));
}

TEST_F(PostgresCloudDatabaseTest, ADatabaseItCannotUseIsRefusedWithItsOwnReasonAndLeftAsItIs) {
    const struct {
        const char* name;
        const char* setUp; // statements run in a new database before the first connection
        CloudAccountStatus status;
    } cases[] = {
        {"set up by a newer version",
         "create table zelko_schema (version integer not null); insert into zelko_schema values (2)",
         CloudAccountStatus::setUpByNewerVersion},
        {"tables of the same names",
         "create table zelko_meta (name text, note text); insert into zelko_meta "
         "values ('mine', 'kept')",
         CloudAccountStatus::restricted},
        {"a table of the schema's name",
         "create table zelko_schema (release text); insert into zelko_schema "
         "values ('mine')",
         CloudAccountStatus::restricted},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        FreshDatabase fresh;
        PgConnection admin(fresh.connectionInfo());
        for (const QString& statement : QString::fromLatin1(testCase.setUp).split(QLatin1Char(';')))
            admin.execute(statement.toUtf8().constData());
        const auto tables = [&] {
            return admin.exec("select table_name::text from information_schema.tables "
                              "where table_schema = 'public' order by 1");
        };
        const QByteArray before = PostgresCloudTestServer::dump(admin, tables());
        PostgresCloudDatabase db(PostgresCloudOptions{fresh.connectionInfo(), cache.path()});
        EXPECT_EQ(run(db.accountStatus()), testCase.status);
        EXPECT_EQ(PostgresCloudTestServer::dump(admin, tables()), before);
    }
}

TEST_F(PostgresCloudDatabaseTest, APasswordThatDoesNotOpenTheStoredValuesIsSaidAsSuch) {
    FreshDatabase fresh;
    {
        PostgresCloudDatabase first(PostgresCloudOptions{fresh.connectionInfo(), cache.path()});
        ASSERT_EQ(run(first.accountStatus()), CloudAccountStatus::available);
    }
    // The other computers sealed their values with a key of another password.
    PgConnection(fresh.connectionInfo())
        .exec("update zelko_meta set value = $1 where name = 'value-key-check'",
              PgParams().bytes(crypto::randomBytes(32)));
    PostgresCloudDatabase second(PostgresCloudOptions{fresh.connectionInfo(), cache.path()});
    EXPECT_EQ(run(second.accountStatus()), CloudAccountStatus::sealedWithOtherPassword);
}

} // namespace
