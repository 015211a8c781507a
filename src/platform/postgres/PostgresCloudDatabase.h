#pragma once

#include "platform/CloudDatabase.h"
#include "platform/CloudWorker.h"

#include <QSocketNotifier>
#include <memory>

namespace zelko {

class PgConnection;
class Scheduler;

struct PostgresCloudOptions {
    // libpq's own conventions: the service "zelko-cloud" in ~/.pg_service.conf, the password in
    // ~/.pgpass. Nothing of the connection is kept in our settings.
    QString connectionInfo = QStringLiteral("service=zelko-cloud");
    // Fetched assets land here; only this user can read it.
    QString cacheDirectory;
    // Times the listening connection's return after it was lost; without one it comes back with
    // the next call that connects again.
    Scheduler* scheduler = nullptr;
};

// The cloud database on PostgreSQL: a row version is a record's change tag, a per-zone sequence
// its change history, LISTEN/NOTIFY carries zone changes to every instance, and large objects hold
// assets. Encrypted values are sealed with AES-256-GCM before they leave the program, under a key
// derived from the account's database password and a salt kept in the database; the database never
// holds the key. All database work runs on one worker thread; the listening connection is read on
// the thread that made the object.
class PostgresCloudDatabase final : public CloudDatabase {
    Q_OBJECT
public:
    static constexpr int schemaVersion = 1;
    static constexpr const char* notifyChannel = "zelko_cloud_zone_changed";
    // Back-off of the listening connection's return: doubles from the first to the last.
    static constexpr double firstListenRetrySeconds = 1;
    static constexpr double lastListenRetrySeconds = 60;

    explicit PostgresCloudDatabase(PostgresCloudOptions options = {}, QObject* parent = nullptr);
    ~PostgresCloudDatabase() override;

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

    // The server process that listens for other computers' changes; 0 while none does. For tests.
    int listenerBackendPid() const;

    class Session;

private:
    template <typename T> QCoro::Task<T> run(std::function<T(Session&)> job);
    void listen(std::shared_ptr<PgConnection> connection);
    void readNotifications();
    void listenerLost();
    QCoro::Task<void> listenAgain();

    std::shared_ptr<Session> m_session;
    std::unique_ptr<CloudWorker> m_worker;
    std::shared_ptr<PgConnection> m_listener;
    std::unique_ptr<QSocketNotifier> m_notifier;
    Scheduler* m_scheduler = nullptr;
    quint64 m_listenRetry = 0; // the scheduler's timer
    double m_listenRetryDelay = firstListenRetrySeconds;
    bool m_listenerWasLost = false;
    // Set by the destructor for tasks still under way.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
