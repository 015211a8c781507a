#pragma once

#include "cloud/ZelkoCloudKitEncryptionState.h"
#include "cloud/ZelkoCloudKitRecordCodec.h"
#include "foundation/Clock.h"
#include "platform/CloudDatabase.h"

#include <QCoroTask>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zelko {

class UserDefaults;

// The one way into the signed-in user's cloud zone: zone and subscription, device records,
// migration markers, item records, change reads, file downloads and the background upgrade of
// records still in the plain form. Main thread. Operations run as tasks that may interleave at
// every database call; each keeps the transport alive (shared ownership) while it runs, and only
// touches its state between awaits.
class ZelkoCloudKitTransport : public std::enable_shared_from_this<ZelkoCloudKitTransport> {
public:
    // What the transport needs of its surroundings; all of it outlives the transport.
    struct Environment {
        CloudDatabase& database;
        const Clock& clock;
        UserDefaults& defaults;     // scan token and scan-completed flag per zone
        QString temporaryDirectory; // private; encrypted and plaintext copies live only here
    };

    struct EncryptionStateCache {
        ZelkoCloudKitEncryptionState state;
        Date checkedAt;
    };

    struct Changes {
        QList<ZelkoCloudKitItem> items; // oldest `updatedAt` first
        QByteArray token;               // the archived token to read on from
        bool moreComing = false;
    };

    static constexpr int saveBatchSize = 100;
    static constexpr int scanPageSize = 200;
    static constexpr int scanQueueLimit = 100;
    static constexpr int maintenanceRecordLimit = 10;
    static constexpr double maintenanceSpacingSeconds = 30;
    static constexpr double encryptionStateLifeSeconds = 300;
    // Reads and writes of this computer's device record when another save came in between.
    static constexpr int deviceSaveAttempts = 3;

    static inline const QString migrationRecordType = QStringLiteral("ZelkoMigration");
    static inline const QString legacyImportMarkerName = QStringLiteral("api-v1-import");
    static inline const QString encryptionMarkerName = QStringLiteral("e2ee-v2-enabled");
    static inline const QString scanTokenKeyPrefix = QStringLiteral("zelko.cloudkit.e2ee-scan-token.");
    static inline const QString scanCompletedKeyPrefix =
        QStringLiteral("zelko.cloudkit.e2ee-scan-completed.");

    ZelkoCloudKitTransport(Environment environment, QString userID, QString deviceID, QString deviceName,
                           QString platform);

    static QString zoneName(const QString& userID);
    static QString subscriptionID(const QString& userID);
    static QString deviceRecordName(const QString& deviceID);
    // The nine keys an item save pre-reads and a change read asks for; no file fields.
    static const QStringList& itemKeys();

    const QString& userID() const { return m_userID; }
    const QString& deviceID() const { return m_deviceID; }
    const QString& deviceName() const { return m_deviceName; }
    const QString& platform() const { return m_platform; }
    const CloudZoneID& zoneID() const { return m_zoneID; }
    const CloudRecordID& deviceRecordID() const { return m_deviceRecordID; }
    bool isPrepared() const { return m_prepared; }
    const QSet<QString>& legacyRecordNames() const { return m_legacyRecordNames; }
    bool isEncryptingLegacyRecords() const { return m_isEncryptingLegacyRecords; }
    const std::optional<Date>& lastLegacyEncryptionAttempt() const { return m_lastLegacyEncryptionAttempt; }
    const std::optional<EncryptionStateCache>& encryptionStateCache() const { return m_encryptionStateCache; }

    // --- Core ---
    // Once per transport (and after a lost zone): account check, zone, subscription.
    QCoro::Task<> prepareZone();
    QCoro::Task<> ensureSubscription();
    QCoro::Task<CloudAccountStatus> accountStatus();
    // Absent when the record does not exist; a lost zone is made again and reads as absent.
    QCoro::Task<std::optional<CloudRecord>> record(CloudRecordID recordID);
    // Every record of a type in the zone, in the store's order; one failed entry fails all.
    QCoro::Task<QList<CloudRecord>> queryRecords(QString recordType);

    // --- Migration markers and the encryption summary ---
    QCoro::Task<> markLegacyImport();
    QCoro::Task<ZelkoCloudKitEncryptionState> encryptionState();
    QCoro::Task<> markE2EEMigration(CloudRecordID markerID);

    // --- Device records ---
    QCoro::Task<ZelkoCloudKitDevice> saveDeviceRecord();
    QCoro::Task<std::optional<ZelkoCloudKitDevice>> currentDeviceRecord(bool createIfMissing);
    QCoro::Task<QList<ZelkoCloudKitDevice>> listDevices();
    // This computer's own record is deleted; another device's is marked revoked. The device as
    // it was, or absent when there is no such record.
    QCoro::Task<std::optional<ZelkoCloudKitDevice>> revokeDevice(QString recordName);
    QCoro::Task<> heartbeat();
    // The plain name a device record shows while the account is end-to-end encrypted.
    static QString genericDeviceLabel(const QString& platform);

    // --- Item records ---
    // Whether an item replaces a server copy of the same date. The import from the sync server
    // does not: its copy of an item is never newer than what is already here.
    enum class EqualDates { replace, keep };
    // Batches of 100: the server copies that are newer (or, with `keep`, as new) come back
    // decoded and stay unwritten, then the items as saved. Deletions are saved as tombstones.
    QCoro::Task<QList<ZelkoCloudKitItem>> saveItems(QList<ZelkoCloudKitItem> items,
                                                    EqualDates equalDates = EqualDates::replace);
    // One page of up to `pageSize` changes since `token` (absent or damaged: from the beginning),
    // read from the store in as many reads as its result limit needs.
    QCoro::Task<Changes> fetchChanges(std::optional<QByteArray> token, int pageSize);
    // Downloads the record's file and puts it, decrypted, at `destination` with one rename.
    // `progress` may be called on any thread; it ends with exactly 1.0 on success.
    QCoro::Task<> fetchAsset(QString recordName, QString destination, std::function<void(double)> progress);

    // --- Records still in the plain form ---
    QCoro::Task<> encryptLegacyRecords();
    // One page of the scan; absent when the token has expired.
    QCoro::Task<std::optional<CloudZoneChanges>> fetchLegacyScanPage(std::optional<CloudChangeToken> token);
    QCoro::Task<> uploadPendingAssets(int limit);
    // Never fails; runs at most once per 30 s and only while the account is encrypted.
    QCoro::Task<> runEncryptionMaintenance();

private:
    Date now() const { return m_environment.clock.now(); }
    bool cachedStateIsEncrypted() const {
        return m_encryptionStateCache && m_encryptionStateCache->state.isEndToEndEncrypted;
    }
    void noteLegacyRecord(const CloudRecord& record);
    // This computer's device record, seen now; without `registering` a revoked record is left as
    // it is and absent is answered.
    QCoro::Task<std::optional<ZelkoCloudKitDevice>> writeDeviceRecord(bool registering);
    QList<ZelkoCloudKitItem> readChanges(const CloudZoneChanges& changes);
    QCoro::Task<QList<ZelkoCloudKitItem>> saveBatch(QList<ZelkoCloudKitItem> batch, bool encrypted,
                                                    EqualDates equalDates);
    QString scanTokenKey() const { return scanTokenKeyPrefix + m_zoneID.zoneName; }
    QString scanCompletedKey() const { return scanCompletedKeyPrefix + m_zoneID.zoneName; }

    Environment m_environment;
    const QString m_userID;
    const QString m_deviceID;
    const QString m_deviceName;
    const QString m_platform;
    const CloudZoneID m_zoneID;
    const CloudRecordID m_deviceRecordID;

    bool m_prepared = false;
    QSet<QString> m_legacyRecordNames;
    bool m_isEncryptingLegacyRecords = false;
    std::optional<Date> m_lastLegacyEncryptionAttempt;
    std::optional<EncryptionStateCache> m_encryptionStateCache;
};

} // namespace zelko
