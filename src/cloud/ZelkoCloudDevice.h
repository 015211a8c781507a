#pragma once

#include "foundation/Date.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zelko {

// One device of the account as a back end reports it; `id` is its identity in lists.
struct ZelkoCloudDevice {
    QString id;
    QString deviceID;
    QString deviceName;
    std::optional<bool> encryptionReady;
    std::optional<Date> lastSeenAt;
    std::optional<Date> lastSyncAt;
    std::optional<Date> joinedAt;

    bool operator==(const ZelkoCloudDevice& other) const;
};

// This machine's membership summary.
struct ZelkoCloudSnapshot {
    std::optional<ZelkoCloudDevice> currentDevice;
    bool participates = false;
    qint64 deviceCount = 0;
    bool encryptionReady = false;
    QStringList outdatedEncryptionDeviceNames; // in the back end's order

    bool operator==(const ZelkoCloudSnapshot& other) const;
};

} // namespace zelko
