#pragma once

#include "foundation/Date.h"
#include "platform/CloudRecord.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace zelko {

// Whether every active device of the account reads the encrypted record form; a device shows it
// does by writing its name into the encrypted `e2eeDeviceName` of its device record.
struct ZelkoCloudKitEncryptionState {
    bool isEndToEndEncrypted = false;
    QStringList outdatedDeviceNames; // empty when encrypted

    bool operator==(const ZelkoCloudKitEncryptionState&) const = default;

    static const ZelkoCloudKitEncryptionState& encrypted();

    // "<platform>|<trimmed, lower-cased name>": records with the same key are the same device.
    static QString nameKey(const QString& platform, const QString& displayName);
    // Name key → latest `lastSeenAt` of the active records that adopted the encrypted name.
    static QHash<QString, Date> adoptedDeviceLastSeen(const QList<CloudRecord>& deviceRecords);
    // Names of the active devices seen within 30 days that hold the account back, sorted by
    // Unicode scalar values of their composed forms.
    static QStringList findOutdatedDevices(const QList<CloudRecord>& deviceRecords,
                                           const CloudRecordID& ownRecordID, Date now);
};

} // namespace zelko
