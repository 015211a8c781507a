#pragma once

#include "platform/postgres/PostgresConnection.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace zelko::test {

// The private PostgreSQL server that scripts/test starts: ZELKO_TEST_PGHOST is its socket folder,
// ZELKO_TEST_PGPASSFILE the password file, "zelko_test" the database.
struct PostgresCloudTestServer {
    static QString socketDirectory() { return qEnvironmentVariable("ZELKO_TEST_PGHOST"); }
    static bool isAvailable() {
        return !socketDirectory().isEmpty() && !qEnvironmentVariable("ZELKO_TEST_PGPASSFILE").isEmpty();
    }
    static QString connectionInfo() {
        return QStringLiteral("host='%1' dbname=zelko_test user=zelko passfile='%2'")
            .arg(socketDirectory(), qEnvironmentVariable("ZELKO_TEST_PGPASSFILE"));
    }
    // Every row of the tables named in `tables` (one name a row), and every large object, as the
    // database holds them: what a check for clear text searches.
    static QByteArray dump(PgConnection& db, const PgResult& tables) {
        QByteArray dump;
        for (int t = 0; t < tables.rows(); ++t) {
            const QByteArray sql = "select t::text from " + tables.text(t, 0).toUtf8() + " t";
            const PgResult rows = db.exec(sql.constData());
            for (int r = 0; r < rows.rows(); ++r)
                dump += rows.bytes(r, 0) + '\n';
        }
        const PgResult objects = db.exec("select data from pg_largeobject");
        for (int r = 0; r < objects.rows(); ++r)
            dump += objects.bytes(r, 0) + '\n';
        return dump;
    }
    static constexpr const char* missing = "no PostgreSQL test server (scripts/test sets ZELKO_TEST_PGHOST)";
};

} // namespace zelko::test
