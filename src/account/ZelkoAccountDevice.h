#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

namespace zelko {

// One device linked to the account, as the account's device list returns it. Lists are keyed
// by `id`.
struct ZelkoAccountDevice {
    QString id;
    QString deviceId;
    std::optional<QString> deviceName;
    std::optional<QString> distribution;
    std::optional<QString> appVersion;
    std::optional<QString> appBuild;
    std::optional<QString> latestVersion;
    std::optional<bool> updateAvailable;
    std::optional<bool> legacyBridgeRequired;
    std::optional<QString> updateURL;
    bool active = false;
    std::optional<QString> createdAt;  // ISO 8601 text, parsed only for display
    std::optional<QString> lastSeenAt; // ISO 8601 text

    bool operator==(const ZelkoAccountDevice&) const = default;

    // Throws JsonError for a missing "id", "deviceId" or "active", or a key of the wrong type.
    static ZelkoAccountDevice fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

} // namespace zelko

Q_DECLARE_METATYPE(zelko::ZelkoAccountDevice)
