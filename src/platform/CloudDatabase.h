#pragma once

#include "platform/CloudChangeToken.h"
#include "platform/CloudError.h"
#include "platform/CloudRecord.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

namespace zelko {

// CloudKit's account states, with its numbers, and two of a database the user runs: set up by a
// newer version of the program, or sealed under another password than this computer's.
enum class CloudAccountStatus : int {
    couldNotDetermine = 0,
    available = 1,
    restricted = 2,
    noAccount = 3,
    temporarilyUnavailable = 4,
    setUpByNewerVersion = 5,
    sealedWithOtherPassword = 6,
};

enum class CloudSavePolicy {
    // Refuses (14) a record made by the caller when one exists, and a record whose change tag is
    // not the server's; writes only the changed keys.
    ifServerRecordUnchanged,
    // Writes the changed keys over whatever the server holds; other keys stay as they are there.
    changedKeys,
    // Replaces every key without comparing tags.
    allKeys,
};

// Absent: every key. Applies to plain fields and encrypted values alike.
using CloudDesiredKeys = std::optional<QStringList>;

// The outcome for one record of a batch call: the record, or its error.
struct CloudRecordResult {
    CloudRecordID recordID;
    std::optional<CloudRecord> record;
    std::optional<CloudError> error;
};

struct CloudDeleteResult {
    CloudRecordID recordID;
    std::optional<CloudError> error;
};

struct CloudModifyResult {
    QList<CloudRecordResult> saved;   // in the order sent
    QList<CloudDeleteResult> deleted; // in the order sent
};

struct CloudQueryCursor {
    CloudZoneID zoneID;
    QString recordType;
    QString afterRecordName;
};

struct CloudQueryPage {
    QList<CloudRecord> records;
    std::optional<CloudQueryCursor> cursor; // set while more records wait
};

struct CloudDeletedRecord {
    CloudRecordID recordID;
    QString recordType;
};

struct CloudZoneChanges {
    QList<CloudRecordResult> changed; // the records as they are now, oldest change first
    QList<CloudDeletedRecord> deleted;
    CloudChangeToken token; // pass it to read on from here
    bool moreComing = false;
};

struct CloudZoneSubscription {
    QString subscriptionID;
    CloudZoneID zoneID;
};

// Called from a worker thread, never the main thread.
using CloudProgressHandler = std::function<void(const CloudRecordID&, double fraction)>;
using CloudRecordResultHandler = std::function<void(const CloudRecordResult&)>;

// Page size of a query or change read when none is asked for, and the most the store gives.
constexpr int cloudMaximumResults = 400;

// A user's private cloud database with CloudKit's semantics: zones with a change history,
// records with typed plain fields and encrypted values, assets, subscriptions that push a zone
// change to every instance. Calls resume on the caller's (main) thread and throw CloudError.
class CloudDatabase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CloudDatabase() override = default;

    virtual QCoro::Task<CloudAccountStatus> accountStatus() = 0;

    // Saving a zone that exists succeeds; a new zone starts a new history.
    virtual QCoro::Task<void> saveZone(CloudZoneID zoneID) = 0;
    virtual QCoro::Task<void> deleteZone(CloudZoneID zoneID) = 0;
    virtual QCoro::Task<void> saveSubscription(CloudZoneSubscription subscription) = 0;

    // unknownItem (11) when absent, zoneNotFound (26) without the zone.
    virtual QCoro::Task<CloudRecord> fetchRecord(CloudRecordID recordID) = 0;
    // Under ifServerRecordUnchanged; returns the record as the server now holds it.
    virtual QCoro::Task<CloudRecord> saveRecord(CloudRecord record) = 0;
    // A record that does not exist counts as deleted. The deletion enters the change history.
    virtual QCoro::Task<void> deleteRecord(CloudRecordID recordID) = 0;

    // One result per ID, in the order asked.
    virtual QCoro::Task<QList<CloudRecordResult>> fetchRecords(QList<CloudRecordID> recordIDs,
                                                               CloudDesiredKeys desiredKeys) = 0;
    // Not atomic: each record succeeds or fails on its own.
    virtual QCoro::Task<CloudModifyResult>
    modifyRecords(QList<CloudRecord> saving, QList<CloudRecordID> deleting, CloudSavePolicy policy) = 0;
    // Every record of a type in a zone, a page at a time (resultsLimit <= 0: the maximum).
    virtual QCoro::Task<CloudQueryPage> queryRecords(CloudZoneID zoneID, QString recordType,
                                                     CloudDesiredKeys desiredKeys, int resultsLimit) = 0;
    virtual QCoro::Task<CloudQueryPage> queryRecords(CloudQueryCursor cursor, CloudDesiredKeys desiredKeys,
                                                     int resultsLimit) = 0;
    // Changes after `since` (absent: from the start). changeTokenExpired (21) for a token of an
    // earlier incarnation of the zone.
    virtual QCoro::Task<CloudZoneChanges> fetchZoneChanges(CloudZoneID zoneID,
                                                           std::optional<CloudChangeToken> since,
                                                           CloudDesiredKeys desiredKeys,
                                                           int resultsLimit) = 0;
    // Fetches records with their assets into the private cache, reporting download progress and
    // each record's result on a worker thread; the task ends after the last result.
    virtual QCoro::Task<void> fetchRecordsWithProgress(QList<CloudRecordID> recordIDs,
                                                       CloudDesiredKeys desiredKeys,
                                                       CloudProgressHandler progress,
                                                       CloudRecordResultHandler recordResult) = 0;

Q_SIGNALS:
    // A record of a subscribed zone changed, through any instance of the same database.
    void zoneChanged(const zelko::CloudZoneID& zoneID);
};

} // namespace zelko
