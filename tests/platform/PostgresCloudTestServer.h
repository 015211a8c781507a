#pragma once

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
    static constexpr const char* missing = "no PostgreSQL test server (scripts/test sets ZELKO_TEST_PGHOST)";
};

} // namespace zelko::test
