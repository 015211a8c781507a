#pragma once

#include "platform/WindowList.h"

#include <QList>
#include <QString>
#include <optional>

namespace zelko {

struct FieldSenseAppRule;

// Trimmed of white space and line breaks and lower-cased; absent when nothing is left.
std::optional<QString> normalizedBundleIdentifier(const std::optional<QString>& identifier);

// One application involved in a filter decision.
struct AppTargetIdentity {
    std::optional<QString> bundleIdentifier{}; // normalised
    std::optional<QString> localizedName{};    // untrimmed
    std::optional<QString> bundlePath{};
    std::optional<QString> executablePath{};

    static AppTargetIdentity fromApplication(const RunningApplication& application);

    // The applications a decision is about, without repeats, in the order met: the key event's
    // target process, the given application, then (with includeWindowOwners) the owners of the
    // frontmost visible windows.
    static QList<AppTargetIdentity> targets(std::optional<qint64> eventTargetProcessId,
                                            const std::optional<RunningApplication>& application,
                                            bool includeWindowOwners, const WindowList& windows,
                                            qint64 ownProcessId);

    // Whether any identity matches any rule (by identifier, path or name). Callers pass the
    // enabled rules only.
    static bool matchesAny(const QList<AppTargetIdentity>& identities, const QList<FieldSenseAppRule>& rules);

    // The frontmost application's identifier when it is among the identities, else the first
    // identity's identifier that exists.
    static std::optional<QString>
    preferredBundleIdentifier(const QList<AppTargetIdentity>& identities,
                              const std::optional<QString>& frontmostBundleIdentifier);

    bool operator==(const AppTargetIdentity&) const = default;
};

// At most 8 identities of the owners of visible windows, front to back, each process once, this
// program's own process left out.
QList<AppTargetIdentity> onScreenWindowOwnerTargets(const WindowList& windows, qint64 ownProcessId);
inline constexpr int maximumWindowOwnerTargets = 8;

// A window counts unless it is fully transparent or smaller than 24 by 24.
bool isVisibleWindowCandidate(const WindowDescription& window);

} // namespace zelko
