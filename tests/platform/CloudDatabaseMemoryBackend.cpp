/*
 * Provides the in-memory store for the conformance cases: the backend holds one server object and
 * passes it to each database it opens, so that all of them work on the same records.
 */
#include "platform/CloudDatabaseBackends.h"
#include "platform/memory/MemoryCloudDatabase.h"

namespace zelko::test {

namespace {
class MemoryBackend final : public CloudDatabaseBackend {
public:
    std::unique_ptr<CloudDatabase> open() override { return std::make_unique<MemoryCloudDatabase>(m_server); }

private:
    std::shared_ptr<MemoryCloudServer> m_server = std::make_shared<MemoryCloudServer>();
};
} // namespace

std::unique_ptr<CloudDatabaseBackend> makeMemoryBackend() {
    return std::make_unique<MemoryBackend>();
}

} // namespace zelko::test
