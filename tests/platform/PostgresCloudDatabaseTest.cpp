#include "platform/linux/PostgresCloudDatabase.h"
#include "account/AccountTestSupport.h"
#include "common/DesktopRequirement.h"
#include "foundation/Crypto.h"
#include "platform/PostgresCloudTestServer.h"
#include "platform/linux/PostgresConnection.h"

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
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        PostgresCloudDatabase db(PostgresCloudOptions{testCase.connection, cache.path()});
        EXPECT_EQ(run(db.accountStatus()), testCase.status);
    }
    qunsetenv("PGSERVICEFILE");
}

} // namespace
