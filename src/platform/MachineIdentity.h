#pragma once

#include <QString>
#include <optional>

namespace zelko {

// A stable identifier of this machine, standing in for a hardware UUID. It is private to the
// machine: the program only ever uses a hash of it.
class MachineIdentity {
public:
    virtual ~MachineIdentity() = default;
    // Trimmed; absent when the system reports none or only white space.
    virtual std::optional<QString> platformUUID() const = 0;
};

} // namespace zelko
