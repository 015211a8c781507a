/*
 * Provides the Postgres store for the conformance cases. Instances share data by connecting to the
 * same test server, while each gets a temporary folder for its assets; if the server is not
 * available, the backend gives the reason.
 */
#include "platform/CloudDatabaseBackends.h"
#include "platform/PostgresCloudTestServer.h"
#include "platform/postgres/PostgresCloudDatabase.h"

#include <QTemporaryDir>

namespace zelko::test {

namespace {
class PostgresBackend final : public CloudDatabaseBackend {
public:
    QString unavailableReason() const override {
        return PostgresCloudTestServer::isAvailable() ? QString()
                                                      : QString::fromLatin1(PostgresCloudTestServer::missing);
    }
    std::unique_ptr<CloudDatabase> open() override {
        // Each instance is a computer of its own, with its own asset cache.
        auto& cache = m_caches.emplace_back(std::make_unique<QTemporaryDir>());
        return std::make_unique<PostgresCloudDatabase>(
            PostgresCloudOptions{PostgresCloudTestServer::connectionInfo(), cache->path()});
    }

private:
    // The folders are deleted with the backend, so databases it opened should be gone before it.
    std::vector<std::unique_ptr<QTemporaryDir>> m_caches;
};
} // namespace

std::unique_ptr<CloudDatabaseBackend> makePostgresBackend() {
    return std::make_unique<PostgresBackend>();
}

} // namespace zelko::test
