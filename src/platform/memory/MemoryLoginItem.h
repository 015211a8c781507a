#pragma once

#include "platform/LoginItem.h"

namespace zelko {

// A login item for tests: `failure` makes every change fail; `statusAfterEnable` is what the
// status reads after a successful enable (a desktop may hold the item back).
class MemoryLoginItem final : public LoginItem {
public:
    Status current = Status::NotRegistered;
    std::optional<QString> failure;
    Status statusAfterEnable = Status::Enabled;
    int changes = 0;

    Status status() const override { return current; }
    std::optional<QString> setEnabled(bool enabled) override {
        ++changes;
        if (failure)
            return failure;
        current = enabled ? statusAfterEnable : Status::NotRegistered;
        return std::nullopt;
    }
};

} // namespace zelko
