/*
 * Carries a wrapped sync key between JSON and memory without interpreting it. `fromJson` and
 * `toJson` use the same eight key names, so a renamed key must change in both or envelopes already
 * written stop loading.
 */
#include "cloud/ZelkoCloudKeyEnvelope.h"

#include "foundation/Json.h"
#include "foundation/Text.h"

namespace zelko {

ZelkoCloudKeyEnvelope ZelkoCloudKeyEnvelope::fromJson(const QJsonObject& object) {
    ZelkoCloudKeyEnvelope envelope;
    // Presence and type are the sole checks here. A `formatVersion` of 2 or an unfamiliar `cipher`
    // loads without error, so whoever opens the envelope has to judge the values.
    envelope.formatVersion = json::requireInt64(object, QStringLiteral("formatVersion"));
    envelope.kdf = json::requireString(object, QStringLiteral("kdf"));
    envelope.cipher = json::requireString(object, QStringLiteral("cipher"));
    envelope.encryptionEpoch = json::requireInt64(object, QStringLiteral("encryptionEpoch"));
    envelope.salt = json::requireString(object, QStringLiteral("salt"));
    envelope.nonce = json::requireString(object, QStringLiteral("nonce"));
    envelope.wrappedSyncKey = json::requireString(object, QStringLiteral("wrappedSyncKey"));
    envelope.authTag = json::requireString(object, QStringLiteral("authTag"));
    return envelope;
}

QJsonObject ZelkoCloudKeyEnvelope::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("formatVersion"), formatVersion);
    object.insert(QStringLiteral("kdf"), kdf);
    object.insert(QStringLiteral("cipher"), cipher);
    object.insert(QStringLiteral("encryptionEpoch"), encryptionEpoch);
    object.insert(QStringLiteral("salt"), salt);
    object.insert(QStringLiteral("nonce"), nonce);
    object.insert(QStringLiteral("wrappedSyncKey"), wrappedSyncKey);
    object.insert(QStringLiteral("authTag"), authTag);
    return object;
}

// Compares the encoded texts, not the bytes they stand for. For plain ASCII such as Base64,
// canonical equivalence amounts to an exact, case-sensitive match.
bool ZelkoCloudKeyEnvelope::operator==(const ZelkoCloudKeyEnvelope& other) const {
    using text::canonicallyEqual;
    return formatVersion == other.formatVersion && canonicallyEqual(kdf, other.kdf) &&
           canonicallyEqual(cipher, other.cipher) && encryptionEpoch == other.encryptionEpoch &&
           canonicallyEqual(salt, other.salt) && canonicallyEqual(nonce, other.nonce) &&
           canonicallyEqual(wrappedSyncKey, other.wrappedSyncKey) && canonicallyEqual(authTag, other.authTag);
}

} // namespace zelko
