#pragma once

// What the benchmarks against the PostgreSQL cloud database share.
#include "platform/PostgresCloudTestServer.h"
#include "platform/postgres/PostgresCloudDatabase.h"

#include <QString>
#include <chrono>

namespace zelko::bench {

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// ZELKO_BENCH_PG, else the private server that scripts/test starts, else the user's service.
inline QString cloudDatabaseConnectionInfo() {
    if (qEnvironmentVariableIsSet("ZELKO_BENCH_PG"))
        return qEnvironmentVariable("ZELKO_BENCH_PG");
    if (qEnvironmentVariableIsSet("ZELKO_TEST_PGHOST"))
        return test::PostgresCloudTestServer::connectionInfo();
    return PostgresCloudOptions().connectionInfo;
}

} // namespace zelko::bench
