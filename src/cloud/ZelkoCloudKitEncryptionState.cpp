/*
 * Works out from the account's device records which active devices still hold it back from the
 * encrypted form. A first pass notes, per platform and name, when a device that adopted the
 * encrypted name was last seen; a second goes through the records without one and drops those that
 * an adopted record has replaced. Both passes skip revoked records.
 */
#include "cloud/ZelkoCloudKitEncryptionState.h"

#include "foundation/AppLocaleState.h"

#include <algorithm>

namespace zelko {

namespace {

const QString revokedAtKey = QStringLiteral("revokedAt");
const QString adoptedNameKey = QStringLiteral("e2eeDeviceName");
const QString lastSeenKey = QStringLiteral("lastSeenAt");
const QString platformKey = QStringLiteral("platform");
const QString deviceNameKey = QStringLiteral("deviceName");

// Devices not seen for longer than this no longer hold the account back.
constexpr double recentSeconds = 2'592'000;
// The earliest date a device can have been seen.
constexpr Date distantPast(-63'114'076'800.0);

bool isRevoked(const CloudRecord& record) {
    return record.fields().date(revokedAtKey).has_value();
}

} // namespace

const ZelkoCloudKitEncryptionState& ZelkoCloudKitEncryptionState::encrypted() {
    static const ZelkoCloudKitEncryptionState state{true, {}};
    return state;
}

QString ZelkoCloudKitEncryptionState::nameKey(const QString& platform, const QString& displayName) {
    // Platform "Mac" with the name " Studio " gives "Mac|studio"; the platform itself is not
    // normalised.
    return platform + QLatin1Char('|') + displayName.trimmed().toLower();
}

QHash<QString, Date>
ZelkoCloudKitEncryptionState::adoptedDeviceLastSeen(const QList<CloudRecord>& deviceRecords) {
    QHash<QString, Date> adopted;
    for (const CloudRecord& record : deviceRecords) {
        if (isRevoked(record))
            continue;
        const auto name = record.encryptedValues().text(adoptedNameKey);
        if (!name || name->trimmed().isEmpty())
            continue;
        // A record without a date still proves adoption, but distantPast keeps it from outranking
        // a record with a later date.
        const Date seen = record.fields().date(lastSeenKey).value_or(distantPast);
        const QString key = nameKey(record.fields().text(platformKey).value_or(QString()), *name);
        // Several records may share a key; the latest date wins, whatever their order.
        adopted.insert(key, std::max(seen, adopted.value(key, distantPast)));
    }
    return adopted;
}

QStringList ZelkoCloudKitEncryptionState::findOutdatedDevices(const QList<CloudRecord>& deviceRecords,
                                                              const CloudRecordID& ownRecordID, Date now) {
    const QHash<QString, Date> adopted = adoptedDeviceLastSeen(deviceRecords);
    QStringList names;
    for (const CloudRecord& record : deviceRecords) {
        if (record.recordID() == ownRecordID || isRevoked(record))
            continue;
        if (record.encryptedValues().text(adoptedNameKey))
            continue;
        const auto seen = record.fields().date(lastSeenKey);
        // A device seen exactly 2,592,000 seconds ago still counts; a longer gap or a missing date
        // drops it.
        if (!seen || now - *seen > recentSeconds)
            continue;
        const auto name = record.fields().text(deviceNameKey);
        if (name && !name->trimmed().isEmpty()) {
            const auto found =
                adopted.constFind(nameKey(record.fields().text(platformKey).value_or(QString()), *name));
            // With an adopted record seen at 100, an old one seen at 100 is skipped and one seen
            // at 101 is listed.
            if (found != adopted.constEnd() && *found >= *seen)
                continue;
        }
        names.append(name ? *name : appLocalizedString(QStringLiteral("Unknown device")));
    }
    // Plain scalar order of the composed forms: the same on every device, whatever its language.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // UTF-16 units would order differently: U+1F600 starts with the unit D83D and would sort
        // before U+FF21.
        const auto left = a.normalized(QString::NormalizationForm_C).toUcs4();
        const auto right = b.normalized(QString::NormalizationForm_C).toUcs4();
        return std::lexicographical_compare(left.cbegin(), left.cend(), right.cbegin(), right.cend());
    });
    return names;
}

} // namespace zelko
