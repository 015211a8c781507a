// The transport's core (zone, subscription, single reads, queries), the migration markers with
// the encryption summary, and the device records.
#include "cloud/ZelkoCloudKitTransport.h"

#include "cloud/ZelkoCloudKitNames.h"
#include "cloud/ZelkoCloudKitTransportError.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"

#include <algorithm>

namespace zelko {

namespace {

namespace key {
const QString completedAt = QStringLiteral("completedAt");
const QString source = QStringLiteral("source");
const QString deviceID = QStringLiteral("deviceID");
const QString deviceName = QStringLiteral("deviceName");
// The plain `deviceName` can be a generic label; the computer's own name goes under this key, and
// only into the record's encrypted values.
const QString e2eeDeviceName = QStringLiteral("e2eeDeviceName");
const QString platform = QStringLiteral("platform");
const QString joinedAt = QStringLiteral("joinedAt");
const QString lastSeenAt = QStringLiteral("lastSeenAt");
const QString revokedAt = QStringLiteral("revokedAt");
} // namespace key

// The presence of the date alone marks a revoked device; its value is not compared with the clock,
// so a date in the future counts too.
bool isRevoked(const CloudRecord& record) {
    return record.fields().date(key::revokedAt).has_value();
}

bool hasCode(const CloudError& error, CloudErrorCode code) {
    return error.code() == code;
}

} // namespace

// The zone and device record IDs are computed from the members, not from the parameters, which
// have been moved from by then. This works because the header declares `m_userID` and `m_deviceID`
// before `m_zoneID`, and that before `m_deviceRecordID`; another order would read members not yet
// constructed.
ZelkoCloudKitTransport::ZelkoCloudKitTransport(Environment environment, QString userID, QString deviceID,
                                               QString deviceName, QString platform)
    : m_environment(std::move(environment)), m_userID(std::move(userID)), m_deviceID(std::move(deviceID)),
      m_deviceName(std::move(deviceName)), m_platform(std::move(platform)), m_zoneID{zoneName(m_userID)},
      m_deviceRecordID{deviceRecordName(m_deviceID), m_zoneID} {}

// The name depends on the user ID alone, so the computers of one user arrive at the same zone.
// Another prefix or hash would lead to a different zone and leave the stored records behind.
QString ZelkoCloudKitTransport::zoneName(const QString& userID) {
    return QStringLiteral("zelko-cloud-v1-") + shortHash(userID);
}

QString ZelkoCloudKitTransport::subscriptionID(const QString& userID) {
    return QStringLiteral("zelko-zone-") + shortHash(userID);
}

QString ZelkoCloudKitTransport::deviceRecordName(const QString& deviceID) {
    return QStringLiteral("device-") + shortHash(deviceID);
}

const QStringList& ZelkoCloudKitTransport::itemKeys() {
    static const QStringList keys{
        QStringLiteral("clientItemID"),     QStringLiteral("itemType"),    QStringLiteral("formatVersion"),
        QStringLiteral("encryptedPayload"), QStringLiteral("updatedAt"),   QStringLiteral("deletedAt"),
        QStringLiteral("sourceDeviceID"),   QStringLiteral("e2eePayload"), QStringLiteral("e2eeItemType")};
    return keys;
}

// --- Core ---------------------------------------------------------------------------------------

QCoro::Task<> ZelkoCloudKitTransport::prepareZone() {
    auto self = shared_from_this();
    if (m_prepared)
        co_return;
    const CloudAccountStatus status = co_await accountStatus();
    if (status != CloudAccountStatus::available) {
        qCWarning(lcCloud, "Zelko Cloud: cloud account status %d", static_cast<int>(status));
        throw ZelkoCloudKitTransportError::accountUnavailable(status);
    }
    co_await m_environment.database.saveZone(m_zoneID);
    co_await ensureSubscription();
    // Set only after all three steps have succeeded: a failure in any of them leaves it false, and
    // the next operation starts the preparation over.
    m_prepared = true;
}

QCoro::Task<> ZelkoCloudKitTransport::ensureSubscription() {
    auto self = shared_from_this();
    // Named: GCC destroys a braced temporary inside an await expression twice.
    const CloudZoneSubscription subscription{subscriptionID(m_userID), m_zoneID};
    try {
        co_await m_environment.database.saveSubscription(subscription);
    } catch (const CloudError& error) {
        // Another computer of the same account made it already.
        if (!hasCode(error, CloudErrorCode::serverRejectedRequest))
            throw;
    }
}

QCoro::Task<CloudAccountStatus> ZelkoCloudKitTransport::accountStatus() {
    auto self = shared_from_this();
    co_return co_await m_environment.database.accountStatus();
}

QCoro::Task<std::optional<CloudRecord>> ZelkoCloudKitTransport::record(CloudRecordID recordID) {
    auto self = shared_from_this();
    // C++ allows no `co_await` inside a catch handler, so the handler only notes the lost zone and
    // the repair happens after it.
    bool zoneLost = false;
    try {
        co_return co_await m_environment.database.fetchRecord(recordID);
    } catch (const CloudError& error) {
        if (hasCode(error, CloudErrorCode::unknownItem))
            co_return std::nullopt;
        if (!hasCode(error, CloudErrorCode::zoneNotFound))
            throw;
        zoneLost = true;
    }
    if (zoneLost) {
        // Without this reset `prepareZone` would return at once and the zone would stay missing.
        // The new zone starts empty, so the record is reported absent without a second fetch.
        m_prepared = false;
        co_await prepareZone();
    }
    co_return std::nullopt;
}

QCoro::Task<QList<CloudRecord>> ZelkoCloudKitTransport::queryRecords(QString recordType) {
    auto self = shared_from_this();
    QList<CloudRecord> records;
    CloudQueryPage page =
        co_await m_environment.database.queryRecords(m_zoneID, recordType, std::nullopt, cloudMaximumResults);
    records.append(page.records);
    while (page.cursor) {
        // Each page carries the cursor for the next one, and a page without a cursor is the last.
        // Continuation reads pass the cursor in place of the zone and type of the first query.
        const CloudQueryCursor cursor = *page.cursor;
        page = co_await m_environment.database.queryRecords(cursor, std::nullopt, cloudMaximumResults);
        records.append(page.records);
    }
    co_return records;
}

// --- Migration markers and the encryption summary -----------------------------------------------

QCoro::Task<> ZelkoCloudKitTransport::markLegacyImport() {
    auto self = shared_from_this();
    co_await prepareZone();
    CloudRecord marker(migrationRecordType, CloudRecordID{legacyImportMarkerName, m_zoneID});
    marker.fields().set(key::completedAt, now());
    marker.fields().set(key::source, QStringLiteral("zelko-api-v1"));
    co_await m_environment.database.saveRecord(marker);
}

QCoro::Task<ZelkoCloudKitEncryptionState> ZelkoCloudKitTransport::encryptionState() {
    auto self = shared_from_this();
    // An encrypted answer is kept for the life of the transport, while a negative one is reused
    // for under 300 seconds: checked at 12:00:00, it is still returned at 12:04:59 and worked out
    // again at 12:05:00.
    if (m_encryptionStateCache) {
        if (m_encryptionStateCache->state.isEndToEndEncrypted)
            co_return m_encryptionStateCache->state;
        if (now() - m_encryptionStateCache->checkedAt < encryptionStateLifeSeconds)
            co_return m_encryptionStateCache->state;
    }
    co_await prepareZone();
    const CloudRecordID markerID{encryptionMarkerName, m_zoneID};
    // The marker settles the question for the whole account: once it exists, the device records
    // are not looked at any more, so an old device joining later does not turn encryption off.
    const auto marker = co_await record(markerID);
    if (marker) {
        m_encryptionStateCache = EncryptionStateCache{ZelkoCloudKitEncryptionState::encrypted(), now()};
        co_return m_encryptionStateCache->state;
    }
    const QList<CloudRecord> devices = co_await queryRecords(ZelkoCloudKitRecordCodec::deviceRecordType);
    const QStringList outdated =
        ZelkoCloudKitEncryptionState::findOutdatedDevices(devices, m_deviceRecordID, now());
    if (!outdated.isEmpty()) {
        m_encryptionStateCache = EncryptionStateCache{ZelkoCloudKitEncryptionState{false, outdated}, now()};
        co_return m_encryptionStateCache->state;
    }
    // The marker is stored before the cache says encrypted. If the save throws, the cache holds no
    // encrypted answer and a later call repeats the check.
    co_await markE2EEMigration(markerID);
    m_encryptionStateCache = EncryptionStateCache{ZelkoCloudKitEncryptionState::encrypted(), now()};
    co_return m_encryptionStateCache->state;
}

QCoro::Task<> ZelkoCloudKitTransport::markE2EEMigration(CloudRecordID markerID) {
    auto self = shared_from_this();
    CloudRecord marker(migrationRecordType, markerID);
    marker.fields().set(key::completedAt, now());
    marker.fields().set(key::source, QStringLiteral("e2ee-v2"));
    try {
        co_await m_environment.database.saveRecord(marker);
    } catch (const CloudError& error) {
        // Another computer wrote it first.
        if (!hasCode(error, CloudErrorCode::serverRecordChanged))
            throw;
    }
}

// --- Device records ---------------------------------------------------------------------------

QString ZelkoCloudKitTransport::genericDeviceLabel(const QString& platform) {
    if (platform == QLatin1String("ios"))
        return appLocalizedString(QStringLiteral("iPhone or iPad"));
    // Stored for every reader of the account, so not translated.
    return QStringLiteral("Computer");
}

QCoro::Task<ZelkoCloudKitDevice> ZelkoCloudKitTransport::saveDeviceRecord() {
    auto self = shared_from_this();
    const std::optional<ZelkoCloudKitDevice> device = co_await writeDeviceRecord(true);
    // Registering never yields an empty result: the early exit in `writeDeviceRecord` applies to
    // heartbeats only, and its loop otherwise ends with a decoded record or an exception.
    co_return *device;
}

QCoro::Task<std::optional<ZelkoCloudKitDevice>> ZelkoCloudKitTransport::writeDeviceRecord(bool registering) {
    auto self = shared_from_this();
    co_await prepareZone();
    // Another save of this record between the read and the write refuses the write: a
    // heartbeat of a run stopped a moment before a join, say. The join failing there would
    // turn Cloud off, so the record is read and written again.
    bool sawRecord = false;
    // With `deviceSaveAttempts` at 3, a write refused with `serverRecordChanged` on attempt 1 or 2
    // leads to a fresh read, and on attempt 3 the error is thrown. Any other error of the save is
    // thrown at once.
    for (int attempt = 1;; ++attempt) {
        const Date savedAt = now();
        std::optional<CloudRecord> existing = co_await record(m_deviceRecordID);
        // Only a registration brings back a revoked computer. A record missing at the first
        // read (this computer removed itself) is made anew with a fresh join date, but one that
        // vanished between a heartbeat's read and its write was a leave racing it: it stays gone.
        if (!registering && ((existing && isRevoked(*existing)) || (!existing && sawRecord)))
            co_return std::nullopt;
        sawRecord = sawRecord || existing.has_value();
        // Starting from the stored record keeps the fields that are not set below.
        CloudRecord device = existing
                                 ? std::move(*existing)
                                 : CloudRecord(ZelkoCloudKitRecordCodec::deviceRecordType, m_deviceRecordID);
        // The first join date survives heartbeats and repeated registrations; only a record
        // without one takes the time of this save.
        const Date joinedAt = device.fields().date(key::joinedAt).value_or(savedAt);
        device.fields().set(key::deviceID, m_deviceID);

        QString plainName = m_deviceName;
        try {
            const ZelkoCloudKitEncryptionState state = co_await encryptionState();
            if (state.isEndToEndEncrypted)
                plainName = genericDeviceLabel(m_platform);
        } catch (const std::exception& error) {
            // Without the summary the record shows the device's own name, as before encryption.
            qCInfo(lcCloud, "Zelko Cloud: encryption summary unavailable: %s", error.what());
        }
        device.fields().set(key::deviceName, plainName);
        device.encryptedValues().set(key::e2eeDeviceName, m_deviceName);
        device.fields().set(key::platform, m_platform);
        device.fields().set(key::lastSeenAt, savedAt);
        device.fields().set(key::joinedAt, joinedAt);
        // Reached with a revoked record only when registering, so this is the step that brings the
        // computer back.
        device.fields().remove(key::revokedAt);
        // Left empty by a refused write, which sends the loop round again; the handler itself
        // cannot await the next read.
        std::optional<CloudRecord> saved;
        try {
            saved = co_await m_environment.database.saveRecord(device);
        } catch (const CloudError& error) {
            if (!hasCode(error, CloudErrorCode::serverRecordChanged) || attempt >= deviceSaveAttempts)
                throw;
        }
        if (saved)
            co_return ZelkoCloudKitRecordCodec::decodeDevice(*saved);
    }
}

QCoro::Task<std::optional<ZelkoCloudKitDevice>>
ZelkoCloudKitTransport::currentDeviceRecord(bool createIfMissing) {
    auto self = shared_from_this();
    co_await prepareZone();
    const auto existing = co_await record(m_deviceRecordID);
    if (existing) {
        // A revoked computer gets an empty answer even with `createIfMissing`; calling
        // `saveDeviceRecord` directly is what lifts the revocation.
        if (isRevoked(*existing))
            co_return std::nullopt;
        co_return ZelkoCloudKitRecordCodec::decodeDevice(*existing);
    }
    if (!createIfMissing)
        co_return std::nullopt;
    co_return co_await saveDeviceRecord();
}

QCoro::Task<QList<ZelkoCloudKitDevice>> ZelkoCloudKitTransport::listDevices() {
    auto self = shared_from_this();
    co_await prepareZone();
    const QList<CloudRecord> records = co_await queryRecords(ZelkoCloudKitRecordCodec::deviceRecordType);
    QList<ZelkoCloudKitDevice> devices;
    for (const CloudRecord& record : records) {
        // Revoked records are dropped before decoding, so a damaged one among them does not
        // matter; a damaged record of a current device makes the whole listing throw.
        if (!isRevoked(record))
            devices.append(ZelkoCloudKitRecordCodec::decodeDevice(record));
    }
    // Undated devices count as seen at the earliest time, so they come last.
    std::stable_sort(devices.begin(), devices.end(), [](const auto& a, const auto& b) {
        // Devices seen at 10:00, never and 11:00 come out as 11:00, 10:00, never. Two undated
        // devices compare as equal, which the sort requires, and keep the store's order.
        if (!b.lastSeenAt)
            return a.lastSeenAt.has_value();
        return a.lastSeenAt && *a.lastSeenAt > *b.lastSeenAt;
    });
    co_return devices;
}

QCoro::Task<std::optional<ZelkoCloudKitDevice>> ZelkoCloudKitTransport::revokeDevice(QString recordName) {
    auto self = shared_from_this();
    co_await prepareZone();
    const CloudRecordID recordID{recordName, m_zoneID};
    std::optional<CloudRecord> existing = co_await record(recordID);
    if (!existing)
        co_return std::nullopt;
    // Decoded before any change, so the answer shows the device as it was, and an unreadable
    // record throws while nothing has been written yet.
    const ZelkoCloudKitDevice device = ZelkoCloudKitRecordCodec::decodeDevice(*existing);
    if (recordID == m_deviceRecordID) {
        try {
            co_await m_environment.database.deleteRecord(recordID);
        } catch (const CloudError& error) {
            // Already gone is what the call wanted, so a deletion from elsewhere in between counts
            // as success.
            if (!hasCode(error, CloudErrorCode::unknownItem))
                throw;
        }
    } else {
        // Another device's record is marked instead of deleted, because that device's `heartbeat`
        // would create a missing record anew, whereas it stops at one with this date.
        existing->fields().set(key::revokedAt, now());
        co_await m_environment.database.saveRecord(*existing);
    }
    co_return device;
}

QCoro::Task<> ZelkoCloudKitTransport::heartbeat() {
    auto self = shared_from_this();
    co_await writeDeviceRecord(false);
}

} // namespace zelko
