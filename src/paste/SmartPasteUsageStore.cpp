#include "paste/SmartPasteUsageStore.h"

#include "foundation/Hashing.h"
#include "foundation/Json.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "platform/UserDefaults.h"

#include <QJsonDocument>

namespace zelko {

SmartPasteAppProfile SmartPasteAppProfile::fromJson(const QJsonObject& object) {
    SmartPasteAppProfile profile;
    profile.lastUsedFingerprint = json::optionalString(object, QStringLiteral("lastUsedFingerprint"));
    const QJsonObject counts = json::requireObject(object, QStringLiteral("usageCounts"));
    for (auto it = counts.begin(); it != counts.end(); ++it)
        profile.usageCounts.insert(it.key(), json::requireInt64(counts, it.key()));
    return profile;
}

QJsonObject SmartPasteAppProfile::toJson() const {
    QJsonObject object;
    json::insertOptional(object, QStringLiteral("lastUsedFingerprint"), lastUsedFingerprint);
    QJsonObject counts;
    for (auto it = usageCounts.cbegin(); it != usageCounts.cend(); ++it)
        counts.insert(it.key(), it.value());
    object.insert(QStringLiteral("usageCounts"), counts);
    return object;
}

SmartPasteUsageStore SmartPasteUsageStore::fromJson(const QJsonObject& object) {
    SmartPasteUsageStore store;
    const QJsonObject profiles = json::requireObject(object, QStringLiteral("appProfiles"));
    for (auto it = profiles.begin(); it != profiles.end(); ++it)
        store.appProfiles.insert(it.key(),
                                 SmartPasteAppProfile::fromJson(json::requireObject(profiles, it.key())));
    return store;
}

QJsonObject SmartPasteUsageStore::toJson() const {
    QJsonObject profiles;
    for (auto it = appProfiles.cbegin(); it != appProfiles.cend(); ++it)
        profiles.insert(it.key(), it.value().toJson());
    QJsonObject object;
    object.insert(QStringLiteral("appProfiles"), profiles);
    return object;
}

SmartPasteUsageStore SmartPasteUsageStore::loadSmartPasteUsage(const UserDefaults& defaults) {
    const auto value = defaults.value(defaultsKey);
    const QString* stored = value ? std::get_if<QString>(&*value) : nullptr;
    if (!stored)
        return {};
    try {
        return fromJson(json::parseObject(stored->toUtf8()));
    } catch (const JsonError& error) {
        qCWarning(lcCapture) << "Smart Paste usage is unreadable; starting empty:" << error.key();
        return {};
    }
}

void SmartPasteUsageStore::saveSmartPasteUsage(UserDefaults& defaults) const {
    const QByteArray bytes = QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
    defaults.setString(defaultsKey, QString::fromUtf8(bytes));
}

void SmartPasteUsageStore::recordSmartPasteUsage(const QList<ClipboardEntry>& entries,
                                                 const std::optional<QString>& bundleIdentifier,
                                                 UserDefaults& defaults) {
    if (!bundleIdentifier)
        return;
    const QString app = text::trimmedWhitespaceAndNewlines(*bundleIdentifier);
    if (app.isEmpty() || entries.isEmpty())
        return;
    const QString key = smartPasteFingerprint(entries.first());
    QMap<QString, qint64> counts = appProfiles.value(app).usageCounts;
    counts[key] = counts.value(key, 0) + 1;
    appProfiles.insert(app, SmartPasteAppProfile{key, counts});
    saveSmartPasteUsage(defaults);
}

QString SmartPasteUsageStore::smartPasteFingerprint(const ClipboardEntry& entry) {
    if (const auto& metadata = entry.fileMetadata()) {
        if (metadata->contentFingerprint)
            return fnv1a64HexString(QStringLiteral("file-content:") + *metadata->contentFingerprint);
        return fnv1a64HexString(QStringLiteral("file:") + metadata->originalPath);
    }
    // Canonically equal texts are one entry, so they share a key.
    return fnv1a64HexString(QStringLiteral("text:") + text::canonical(entry.content()));
}

} // namespace zelko
