#pragma once

#include "platform/CloudDatabase.h"
#include "platform/CloudWorker.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>

namespace zelko {

// The operations of a cloud database, for fault injection and the request log.
enum class CloudOperation {
    accountStatus,
    saveZone,
    deleteZone,
    saveSubscription,
    fetchRecord,
    saveRecord,
    deleteRecord,
    fetchRecords,
    modifyRecords,
    queryRecords,
    fetchZoneChanges,
    fetchRecordsWithProgress,
};

struct CloudRequest {
    CloudOperation operation;
    std::optional<CloudZoneID> zoneID;
    QList<CloudRecordID> recordIDs; // saved, deleted or fetched, in order
    CloudDesiredKeys desiredKeys;
    int resultsLimit = 0;
    std::optional<CloudSavePolicy> policy;
};

// The server side of the memory store, shared by every instance that should see the same data
// (two instances stand for two computers of one account). Tests reach the data and the faults here.
class MemoryCloudServer : public QObject {
    Q_OBJECT
public:
    MemoryCloudServer();
    ~MemoryCloudServer() override;

    // Faults and answers.
    void setAccountStatus(CloudAccountStatus status) { m_accountStatus = status; }
    CloudAccountStatus accountStatus() const { return m_accountStatus; }
    // The next `count` calls of `operation` fail as a whole with `error` (a partial failure included).
    void failNext(CloudOperation operation, const CloudError& error, int count = 1);
    // The next `count` calls of a batch `operation` report `error` for this record only.
    void failRecord(CloudOperation operation, const CloudRecordID& recordID, const CloudError& error,
                    int count = 1);
    // Subscription saves are answered with serverRejectedRequest (15).
    void setRejectSubscriptions(bool reject) { m_rejectSubscriptions = reject; }
    // Runs once, when the next call of `operation` has been logged and before it does its work:
    // the way to change a record between a caller's read and its save.
    void beforeNext(CloudOperation operation, std::function<void()> action);
    // Calls of `operation` wait until it is released.
    void hold(CloudOperation operation);
    void release(CloudOperation operation);

    // The data, changed directly as another writer would.
    void deleteZone(const CloudZoneID& zoneID);
    // Old tokens of the zone expire (21); a read from the start sees every record.
    void expireChangeTokens(const CloudZoneID& zoneID);
    // Writes the record as it is (all keys, wrong kinds included), with a new change tag.
    CloudRecord putRecord(const CloudRecord& record);
    // Deletes the record, leaving a tombstone.
    void remove(const CloudRecordID& recordID);
    std::optional<CloudRecord> storedRecord(const CloudRecordID& recordID) const;
    bool hasZone(const CloudZoneID& zoneID) const { return m_zones.contains(zoneID); }

    const QList<CloudRequest>& requestLog() const { return m_log; }
    void clearRequestLog() { m_log.clear(); }

Q_SIGNALS:
    void zoneChanged(const zelko::CloudZoneID& zoneID);
    void released();

private:
    friend class MemoryCloudDatabase;

    struct StoredRecord {
        CloudRecord record;
        qint64 sequence = 0;
        bool deleted = false;
    };
    struct Zone {
        QUuid incarnation;
        qint64 lastSequence = 0;
        bool subscribed = false;
        QMap<QString, StoredRecord> records;
    };
    struct RecordFault {
        CloudRecordID recordID;
        CloudError error;
        int remaining;
    };

    // Logs the call, waits while held, runs a queued action and throws an injected failure.
    QCoro::Task<void> begin(const CloudRequest& request);
    std::optional<CloudError> recordFault(CloudOperation operation, const CloudRecordID& recordID);
    void requireAccount() const;
    Zone& zone(const CloudZoneID& zoneID);
    std::variant<CloudRecord, CloudError> save(const CloudRecord& record, CloudSavePolicy policy);
    void recordChange(const CloudZoneID& zoneID, Zone& zone, const QString& recordName, StoredRecord stored);
    QString copyAsset(const QString& sourcePath);

    // The database instance whose call is changing records: its own changes are not announced to it.
    const void* m_changingInstance = nullptr;

    CloudAccountStatus m_accountStatus = CloudAccountStatus::available;
    bool m_rejectSubscriptions = false;
    QHash<CloudZoneID, Zone> m_zones;
    qint64 m_lastTag = 0;
    QTemporaryDir m_assets;
    qint64 m_lastAsset = 0;
    QList<CloudRequest> m_log;
    QMap<CloudOperation, QList<std::pair<CloudError, int>>> m_failures;
    QMap<CloudOperation, QList<RecordFault>> m_recordFaults;
    QMap<CloudOperation, QList<std::function<void()>>> m_actions;
    QList<CloudOperation> m_held;
};

// An instance of the memory store with its own asset cache.
class MemoryCloudDatabase final : public CloudDatabase {
    Q_OBJECT
public:
    explicit MemoryCloudDatabase(
        std::shared_ptr<MemoryCloudServer> server = std::make_shared<MemoryCloudServer>());
    ~MemoryCloudDatabase() override;

    const std::shared_ptr<MemoryCloudServer>& server() const { return m_server; }
    QString cacheDirectory() const { return m_cache.path(); }

    QCoro::Task<CloudAccountStatus> accountStatus() override;
    QCoro::Task<void> saveZone(CloudZoneID zoneID) override;
    QCoro::Task<void> deleteZone(CloudZoneID zoneID) override;
    QCoro::Task<void> saveSubscription(CloudZoneSubscription subscription) override;
    QCoro::Task<CloudRecord> fetchRecord(CloudRecordID recordID) override;
    QCoro::Task<CloudRecord> saveRecord(CloudRecord record) override;
    QCoro::Task<void> deleteRecord(CloudRecordID recordID) override;
    QCoro::Task<QList<CloudRecordResult>> fetchRecords(QList<CloudRecordID> recordIDs,
                                                       CloudDesiredKeys desiredKeys) override;
    QCoro::Task<CloudModifyResult> modifyRecords(QList<CloudRecord> saving, QList<CloudRecordID> deleting,
                                                 CloudSavePolicy policy) override;
    QCoro::Task<CloudQueryPage> queryRecords(CloudZoneID zoneID, QString recordType,
                                             CloudDesiredKeys desiredKeys, int resultsLimit) override;
    QCoro::Task<CloudQueryPage> queryRecords(CloudQueryCursor cursor, CloudDesiredKeys desiredKeys,
                                             int resultsLimit) override;
    QCoro::Task<CloudZoneChanges> fetchZoneChanges(CloudZoneID zoneID, std::optional<CloudChangeToken> since,
                                                   CloudDesiredKeys desiredKeys, int resultsLimit) override;
    QCoro::Task<void> fetchRecordsWithProgress(QList<CloudRecordID> recordIDs, CloudDesiredKeys desiredKeys,
                                               CloudProgressHandler progress,
                                               CloudRecordResultHandler recordResult) override;

private:
    struct ChangingInstance;
    CloudRecordResult readRecord(const CloudRecordID& recordID, const CloudDesiredKeys& desiredKeys,
                                 CloudOperation operation);
    CloudRecord delivered(const CloudRecord& stored, const CloudDesiredKeys& desiredKeys) const;

    std::shared_ptr<MemoryCloudServer> m_server;
    QTemporaryDir m_cache;
    std::unique_ptr<CloudWorker> m_worker;
};

} // namespace zelko
