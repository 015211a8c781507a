#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zelko {

class UserDefaults;
struct AppTargetIdentity;

// One application in an app filter. Lists are stored as JSON text.
struct FieldSenseAppRule {
    QString bundleIdentifier{};
    QString displayName{};
    QString appPath{};
    bool isEnabled = true;

    static QList<FieldSenseAppRule> enabledRules(const QList<FieldSenseAppRule>& rules);
    // Any failure (not JSON, a rule missing a key or holding a wrong type) gives an empty list,
    // never a partial one.
    static QList<FieldSenseAppRule> decodeList(const QString& text);
    static QString encodeList(const QList<FieldSenseAppRule>& rules);

    bool operator==(const FieldSenseAppRule&) const = default;
};

enum class FieldSenseAppFilterMode { off, whitelist, blacklist };

namespace app_filter {

inline constexpr const char* captureModeKey = "clipboardCaptureAppFilterMode";
inline constexpr const char* captureRulesKey = "clipboardCaptureAppRules";
inline constexpr const char* fieldSenseModeKey = "fieldSenseAppFilterMode";
inline constexpr const char* fieldSenseRulesKey = "fieldSenseAppRules";
inline constexpr const char* smartPasteModeKey = "smartPasteAppFilterMode";
inline constexpr const char* smartPasteRulesKey = "smartPasteAppRules";

const QList<FieldSenseAppFilterMode>& allModes();
QString rawValue(FieldSenseAppFilterMode mode);
// Exact, case-sensitive.
std::optional<FieldSenseAppFilterMode> modeFromRawValue(const QString& rawValue);

// The stored mode (`off` when missing or unknown) and rules (empty when missing or unreadable).
FieldSenseAppFilterMode storedMode(const UserDefaults& defaults, const QString& key);
QList<FieldSenseAppRule> storedRules(const UserDefaults& defaults, const QString& key);

// The decision of an app filter: off passes; whitelist passes a match; blacklist passes the rest.
bool passes(FieldSenseAppFilterMode mode, const QList<AppTargetIdentity>& targets,
            const QList<FieldSenseAppRule>& rules);

} // namespace app_filter

} // namespace zelko
