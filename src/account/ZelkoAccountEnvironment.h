#pragma once

#include <QString>
#include <functional>

namespace zelko {

// What the account code reads about this computer and the running program. Each value is read
// afresh on every use.
struct ZelkoAccountEnvironment {
    std::function<QString()> deviceId;     // stable per-computer identifier
    std::function<QString()> deviceName;   // this computer's display name
    std::function<QString()> osVersion;    // human-readable system version
    std::function<QString()> appVersion;   // "unknown" when not known
    std::function<QString()> appBuild;     // "unknown" when not known
    std::function<QString()> bundleId;     // the program's identifier; empty when none
    std::function<QString()> languageCode; // interface language, "en" when none

    // Values for this process; `deviceId` must be supplied by the caller.
    static ZelkoAccountEnvironment system(std::function<QString()> deviceId,
                                          std::function<QString()> languageCode);
};

} // namespace zelko
