#include "history/AppTargetIdentity.h"

#include "foundation/Text.h"
#include "history/FieldSenseAppRule.h"

#include <QSet>

namespace zelko {

namespace {

QString normalizedText(const std::optional<QString>& text) {
    return text ? text::trimmedWhitespaceAndNewlines(*text).toLower() : QString();
}

QString normalizedPath(const std::optional<QString>& path) {
    if (!path)
        return QString();
    const QString trimmed = text::trimmedWhitespaceAndNewlines(*path);
    if (trimmed.isEmpty())
        return QString();
    return text::standardizingPath(trimmed).toLower();
}

// `inner` is `outer` or begins with it followed by one of the separators.
bool equalsOrExtends(const QString& inner, const QString& outer, QStringView separators) {
    if (inner == outer)
        return true;
    return inner.size() > outer.size() && inner.startsWith(outer) &&
           separators.contains(inner.at(outer.size()));
}

bool pathMatches(const QString& path, const QString& rulePath) {
    return !path.isEmpty() && !rulePath.isEmpty() && equalsOrExtends(path, rulePath, u"/");
}

bool matches(const AppTargetIdentity& identity, const FieldSenseAppRule& rule) {
    const QString identifier = normalizedText(identity.bundleIdentifier);
    const QString ruleIdentifier = normalizedText(rule.bundleIdentifier);
    if (!identifier.isEmpty() && !ruleIdentifier.isEmpty() &&
        (equalsOrExtends(identifier, ruleIdentifier, u".-") ||
         equalsOrExtends(ruleIdentifier, identifier, u".-")))
        return true;

    const QString rulePath = normalizedPath(rule.appPath);
    if (pathMatches(normalizedPath(identity.bundlePath), rulePath))
        return true;
    if (pathMatches(normalizedPath(identity.executablePath), rulePath))
        return true;

    const QString name = normalizedText(identity.localizedName);
    const QString ruleName = normalizedText(rule.displayName);
    return !name.isEmpty() && !ruleName.isEmpty() && name == ruleName;
}

void insertUnique(QList<AppTargetIdentity>& list, AppTargetIdentity identity) {
    if (!list.contains(identity))
        list.append(std::move(identity));
}

} // namespace

std::optional<QString> normalizedBundleIdentifier(const std::optional<QString>& identifier) {
    if (!identifier)
        return std::nullopt;
    const QString trimmed = text::trimmedWhitespaceAndNewlines(*identifier);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed.toLower();
}

AppTargetIdentity AppTargetIdentity::fromApplication(const RunningApplication& application) {
    return AppTargetIdentity{normalizedBundleIdentifier(application.bundleIdentifier),
                             application.localizedName, application.bundlePath, application.executablePath};
}

QList<AppTargetIdentity> AppTargetIdentity::targets(std::optional<qint64> eventTargetProcessId,
                                                    const std::optional<RunningApplication>& application,
                                                    bool includeWindowOwners, const WindowList& windows,
                                                    qint64 ownProcessId) {
    QList<AppTargetIdentity> result;
    if (eventTargetProcessId && *eventTargetProcessId > 0) {
        if (const auto target = windows.applicationForProcess(*eventTargetProcessId))
            insertUnique(result, fromApplication(*target));
    }
    if (application)
        insertUnique(result, fromApplication(*application));
    if (includeWindowOwners) {
        for (auto& owner : onScreenWindowOwnerTargets(windows, ownProcessId))
            insertUnique(result, std::move(owner));
    }
    return result;
}

bool AppTargetIdentity::matchesAny(const QList<AppTargetIdentity>& identities,
                                   const QList<FieldSenseAppRule>& rules) {
    for (const auto& identity : identities)
        for (const auto& rule : rules)
            if (matches(identity, rule))
                return true;
    return false;
}

std::optional<QString>
AppTargetIdentity::preferredBundleIdentifier(const QList<AppTargetIdentity>& identities,
                                             const std::optional<QString>& frontmostBundleIdentifier) {
    if (const auto frontmost = normalizedBundleIdentifier(frontmostBundleIdentifier)) {
        for (const auto& identity : identities)
            if (identity.bundleIdentifier == frontmost)
                return frontmost;
    }
    for (const auto& identity : identities)
        if (identity.bundleIdentifier)
            return identity.bundleIdentifier;
    return std::nullopt;
}

QList<AppTargetIdentity> onScreenWindowOwnerTargets(const WindowList& windows, qint64 ownProcessId) {
    QList<AppTargetIdentity> result;
    QSet<qint64> seen;
    for (const auto& window : windows.onScreenWindows()) {
        if (result.size() >= maximumWindowOwnerTargets)
            break;
        if (!window.ownerProcessId)
            continue;
        const qint64 pid = *window.ownerProcessId;
        if (pid < 1 || pid == ownProcessId || seen.contains(pid))
            continue;
        // Only the frontmost listed window of a process is considered.
        seen.insert(pid);
        if (!isVisibleWindowCandidate(window))
            continue;
        if (const auto application = windows.applicationForProcess(pid)) {
            auto identity = AppTargetIdentity::fromApplication(*application);
            if (!identity.localizedName)
                identity.localizedName = window.ownerName;
            result.append(std::move(identity));
        } else {
            AppTargetIdentity identity;
            identity.localizedName = window.ownerName;
            result.append(std::move(identity));
        }
    }
    return result;
}

bool isVisibleWindowCandidate(const WindowDescription& window) {
    if (window.alpha && *window.alpha <= 0)
        return false;
    switch (window.boundsState) {
    case WindowDescription::Bounds::absent:
        return true;
    case WindowDescription::Bounds::unreadable:
        return false;
    case WindowDescription::Bounds::rect:
        return window.bounds.width() >= 24 && window.bounds.height() >= 24;
    }
    return false;
}

} // namespace zelko
