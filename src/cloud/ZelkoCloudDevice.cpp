/*
 * Compares devices and snapshots by value, sending texts through text::canonicallyEqual instead of
 * QString's own operator. Absent optional values equal each other but no present value, so an
 * unknown encryptionReady differs from false.
 */
#include "cloud/ZelkoCloudDevice.h"

#include "foundation/Text.h"

namespace zelko {

bool ZelkoCloudDevice::operator==(const ZelkoCloudDevice& other) const {
    using text::canonicallyEqual;
    return canonicallyEqual(id, other.id) && canonicallyEqual(deviceID, other.deviceID) &&
           canonicallyEqual(deviceName, other.deviceName) && encryptionReady == other.encryptionReady &&
           lastSeenAt == other.lastSeenAt && lastSyncAt == other.lastSyncAt && joinedAt == other.joinedAt;
}

bool ZelkoCloudSnapshot::operator==(const ZelkoCloudSnapshot& other) const {
    // Settles the list sizes first, so the loop can index both lists with one counter. Order
    // counts: the same names in another order are unequal.
    if (currentDevice != other.currentDevice || participates != other.participates ||
        deviceCount != other.deviceCount || encryptionReady != other.encryptionReady ||
        outdatedEncryptionDeviceNames.size() != other.outdatedEncryptionDeviceNames.size())
        return false;
    for (qsizetype i = 0; i < outdatedEncryptionDeviceNames.size(); ++i) {
        if (!text::canonicallyEqual(outdatedEncryptionDeviceNames[i], other.outdatedEncryptionDeviceNames[i]))
            return false;
    }
    return true;
}

} // namespace zelko
