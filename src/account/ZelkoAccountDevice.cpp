#include "account/ZelkoAccountDevice.h"

#include "account/AccountJson.h"

namespace zelko {

using namespace accountjson;

ZelkoAccountDevice ZelkoAccountDevice::fromJson(const QJsonObject& object) {
    ZelkoAccountDevice device;
    device.id = requireString(object, QStringLiteral("id"));
    device.deviceId = requireString(object, QStringLiteral("deviceId"));
    device.deviceName = optionalString(object, QStringLiteral("deviceName"));
    device.distribution = optionalString(object, QStringLiteral("distribution"));
    device.appVersion = optionalString(object, QStringLiteral("appVersion"));
    device.appBuild = optionalString(object, QStringLiteral("appBuild"));
    device.latestVersion = optionalString(object, QStringLiteral("latestVersion"));
    device.updateAvailable = optionalBool(object, QStringLiteral("updateAvailable"));
    device.legacyBridgeRequired = optionalBool(object, QStringLiteral("legacyBridgeRequired"));
    device.updateURL = optionalString(object, QStringLiteral("updateURL"));
    device.active = requireBool(object, QStringLiteral("active"));
    device.createdAt = optionalString(object, QStringLiteral("createdAt"));
    device.lastSeenAt = optionalString(object, QStringLiteral("lastSeenAt"));
    return device;
}

QJsonObject ZelkoAccountDevice::toJson() const {
    QJsonObject object{{QStringLiteral("id"), id}, {QStringLiteral("deviceId"), deviceId}};
    insertOptional(object, QStringLiteral("deviceName"), deviceName);
    insertOptional(object, QStringLiteral("distribution"), distribution);
    insertOptional(object, QStringLiteral("appVersion"), appVersion);
    insertOptional(object, QStringLiteral("appBuild"), appBuild);
    insertOptional(object, QStringLiteral("latestVersion"), latestVersion);
    insertOptional(object, QStringLiteral("updateAvailable"), updateAvailable);
    insertOptional(object, QStringLiteral("legacyBridgeRequired"), legacyBridgeRequired);
    insertOptional(object, QStringLiteral("updateURL"), updateURL);
    object.insert(QStringLiteral("active"), active);
    insertOptional(object, QStringLiteral("createdAt"), createdAt);
    insertOptional(object, QStringLiteral("lastSeenAt"), lastSeenAt);
    return object;
}

} // namespace zelko
