#pragma once

#include "platform/CloudDatabase.h"

#include <QString>
#include <memory>

namespace zelko::test {

// One store under test: every `open` gives another instance on the same data (another computer
// of the same account).
class CloudDatabaseBackend {
public:
    virtual ~CloudDatabaseBackend() = default;
    // Empty when the store can be used here; otherwise why not.
    virtual QString unavailableReason() const { return {}; }
    virtual std::unique_ptr<CloudDatabase> open() = 0;
};

std::unique_ptr<CloudDatabaseBackend> makeMemoryBackend();
std::unique_ptr<CloudDatabaseBackend> makePostgresBackend();

} // namespace zelko::test
