/*
 * Decodes the encryption state and compatibility answers from JSON, creates Recovery Key
 * presentations, and converts between server date text and Date. Fields read with the require
 * functions must be present, while the optional ones may stay empty. A reset date that is present
 * but unreadable fails the whole decoding. Date conversion works in UTC in both directions.
 */
#include "cloud/ZelkoCloudEncryptionState.h"

#include "foundation/Json.h"
#include "foundation/Text.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace zelko {

// Sets just these three members; the epoch, envelope and reset date keep their defaults.
ZelkoCloudEncryptionState ZelkoCloudEncryptionState::cloudKitFixedState() {
    ZelkoCloudEncryptionState state;
    state.initialized = false;
    state.proofReady = true;
    state.canReinitialize = false;
    return state;
}

ZelkoCloudEncryptionState ZelkoCloudEncryptionState::fromJson(const QJsonObject& object) {
    ZelkoCloudEncryptionState state;
    state.initialized = json::requireBool(object, QStringLiteral("initialized"));
    state.activeEpoch = json::optionalInt64(object, QStringLiteral("activeEpoch"));
    if (const auto envelope = json::optionalObject(object, QStringLiteral("envelope")))
        state.envelope = ZelkoCloudKeyEnvelope::fromJson(*envelope);
    state.proofReady = json::optionalBool(object, QStringLiteral("proofReady"));
    state.canReinitialize = json::optionalBool(object, QStringLiteral("canReinitialize"));
    if (const auto text = json::optionalString(object, QStringLiteral("resetAt"))) {
        // An absent date leaves resetAt empty, so unreadable text must throw or it would look the
        // same as no date at all.
        state.resetAt = cloudServerDate::parse(*text);
        if (!state.resetAt)
            throw JsonError(JsonError::Kind::Malformed, QStringLiteral("resetAt"),
                            QStringLiteral("Invalid date"));
    }
    return state;
}

ZelkoCloudCompatibility ZelkoCloudCompatibility::fromJson(const QJsonObject& object) {
    ZelkoCloudCompatibility compatibility;
    compatibility.minimumCloudKitVersion =
        json::requireString(object, QStringLiteral("minimumCloudKitVersion"));
    compatibility.legacyBridgeRequired = json::requireBool(object, QStringLiteral("legacyBridgeRequired"));
    compatibility.outdatedDeviceCount = json::requireInt64(object, QStringLiteral("outdatedDeviceCount"));
    return compatibility;
}

bool ZelkoCloudCompatibility::operator==(const ZelkoCloudCompatibility& other) const {
    return text::canonicallyEqual(minimumCloudKitVersion, other.minimumCloudKitVersion) &&
           legacyBridgeRequired == other.legacyBridgeRequired &&
           outdatedDeviceCount == other.outdatedDeviceCount;
}

ZelkoCloudRecoveryKeyPresentation ZelkoCloudRecoveryKeyPresentation::make(QString recoveryKey,
                                                                          qint64 encryptionEpoch,
                                                                          bool requiresSaveConfirmation) {
    // Each call draws a new id, and the comparison below includes it, so two presentations of the
    // same key are unequal while a copy equals its source.
    return {QUuid::createUuid(), std::move(recoveryKey), encryptionEpoch, requiresSaveConfirmation};
}

bool ZelkoCloudRecoveryKeyPresentation::operator==(const ZelkoCloudRecoveryKeyPresentation& other) const {
    return id == other.id && text::canonicallyEqual(recoveryKey, other.recoveryKey) &&
           encryptionEpoch == other.encryptionEpoch &&
           requiresSaveConfirmation == other.requiresSaveConfirmation;
}

namespace cloudServerDate {

// Returns nothing for text of another shape or with impossible values. A time of 10:00:00 with the
// zone +02:00 becomes 08:00:00 UTC.
std::optional<Date> parse(const QString& text) {
    // Groups 1 to 6 are the date and time numbers, 7 is the optional fraction with its leading
    // dot, and 8 is the required zone.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(\.\d+)?(Z|[+-]\d{2}:\d{2})$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    // The pattern checks only the number of digits; this refuses values such as 30 February, hour
    // 24 or second 60.
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    int offsetSeconds = 0;
    const QString zone = match.captured(8);
    if (zone != QLatin1String("Z")) {
        // In "+05:30" the hours start at index 1 and the minutes at index 4, which gives 5 * 3600
        // + 30 * 60 = 19800 seconds.
        const int hours = zone.mid(1, 2).toInt();
        const int minutes = zone.mid(4, 2).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds = (hours * 3600 + minutes * 60) * (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    const QDateTime utc(day, time, Qt::UTC);
    // The clock time was read as if it were UTC, so a zone ahead of UTC is subtracted and one
    // behind it, being negative, is added.
    double seconds = double(utc.toSecsSinceEpoch()) - offsetSeconds;
    // The fraction is added separately because the QTime above holds whole seconds; ".25" becomes
    // "0.25".
    if (const QString fraction = match.captured(7); !fraction.isEmpty())
        seconds += (QStringLiteral("0") + fraction).toDouble();
    return Date::fromUnixTime(seconds);
}

QString format(Date date) {
    // Rounds down, where a plain cast would round towards zero: half a second before the Unix
    // epoch gives -1, which is 23:59:59 of the previous day. The fraction is lost, so parsing the
    // result gives back whole seconds.
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(qint64(std::floor(date.unixTime())), Qt::UTC);
    return utc.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

} // namespace cloudServerDate
} // namespace zelko
