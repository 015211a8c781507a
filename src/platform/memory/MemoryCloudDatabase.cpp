/*
 * Plays a cloud record store in memory: a shared server object holds zones, records and scripted
 * failures, and each database instance acts as one device talking to it. A request first passes
 * the server's `begin`, which logs it and may hold it, run an action or throw; after that the data
 * is touched. A change gets a sequence number within its zone, which drives change fetches, and a
 * saved record gets a new tag, which drives conflict checks. Records go out as copies with their
 * assets in the instance's own cache folder. Changes in a subscribed zone are signalled to the
 * instances that did not make them.
 */
#include "platform/memory/MemoryCloudDatabase.h"

#include "foundation/LocalPath.h"

#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace zelko {

MemoryCloudServer::MemoryCloudServer() = default;
MemoryCloudServer::~MemoryCloudServer() = default;

// Failures queue up per operation and are used in order. With a count of 2 the next two calls fail
// before the following entry has its turn; a count of 0 still fails one call, since `begin` counts
// down before it compares.
void MemoryCloudServer::failNext(CloudOperation operation, const CloudError& error, int count) {
    m_failures[operation].append({error, count});
}

// Unlike `failNext`, this fails one record and lets the rest of a batch go on.
void MemoryCloudServer::failRecord(CloudOperation operation, const CloudRecordID& recordID,
                                   const CloudError& error, int count) {
    m_recordFaults[operation].append({recordID, error, count});
}

// One action is used per call. It runs before the request reads any data, so it can change the
// server underneath a request that is already on its way.
void MemoryCloudServer::beforeNext(CloudOperation operation, std::function<void()> action) {
    m_actions[operation].append(std::move(action));
}

void MemoryCloudServer::hold(CloudOperation operation) {
    m_held.append(operation);
}

// Undoes every hold on the operation at once, however often `hold` was called, and wakes all
// waiting calls.
void MemoryCloudServer::release(CloudOperation operation) {
    m_held.removeAll(operation);
    Q_EMIT released();
}

// The order is fixed: log, hold, action, scripted failure, account check. A held call is therefore
// already in the log, and an action can still queue a failure for the very call it runs in.
QCoro::Task<void> MemoryCloudServer::begin(const CloudRequest& request) {
    const CloudOperation operation = request.operation;
    m_log.append(request); // copied before any suspension: the caller's request may go
    // The signal does not say which operation was released, so a call woken by another one's
    // release has to check again and go back to waiting.
    while (m_held.contains(operation))
        co_await qCoro(this, &MemoryCloudServer::released);
    auto actions = m_actions.find(operation);
    if (actions != m_actions.end() && !actions->isEmpty())
        actions->takeFirst()();
    auto failures = m_failures.find(operation);
    if (failures != m_failures.end() && !failures->isEmpty()) {
        // Copied first, because the entry it comes from may be removed before the throw.
        const CloudError error = failures->first().first;
        if (--failures->first().second <= 0)
            failures->removeFirst();
        throw error;
    }
    // Asking for the account status is the one request that has to work without an account.
    if (operation != CloudOperation::accountStatus)
        requireAccount();
}

std::optional<CloudError> MemoryCloudServer::recordFault(CloudOperation operation,
                                                         const CloudRecordID& recordID) {
    auto faults = m_recordFaults.find(operation);
    if (faults == m_recordFaults.end())
        return std::nullopt;
    // The first fault for this record is used and counted down; faults for other records keep
    // their place and count.
    for (qsizetype i = 0; i < faults->size(); ++i) {
        RecordFault& fault = (*faults)[i];
        if (!(fault.recordID == recordID))
            continue;
        const CloudError error = fault.error;
        if (--fault.remaining <= 0)
            faults->removeAt(i);
        return error;
    }
    return std::nullopt;
}

void MemoryCloudServer::requireAccount() const {
    if (m_accountStatus != CloudAccountStatus::available)
        throw CloudError(CloudErrorCode::notAuthenticated);
}

// Throws for an unknown zone and never creates one. The reference points into `m_zones`, so it
// must not be kept across a suspension or the removal of a zone.
MemoryCloudServer::Zone& MemoryCloudServer::zone(const CloudZoneID& zoneID) {
    auto found = m_zones.find(zoneID);
    if (found == m_zones.end())
        throw CloudError(CloudErrorCode::zoneNotFound);
    return *found;
}

// Records, tombstones, subscription and incarnation go together. A zone saved again under the same
// id gets a new incarnation, so tokens from before no longer match.
void MemoryCloudServer::deleteZone(const CloudZoneID& zoneID) {
    m_zones.remove(zoneID);
}

// Tokens carry the incarnation they were made for, so a new one outdates them all while the
// records stay as they are.
void MemoryCloudServer::expireChangeTokens(const CloudZoneID& zoneID) {
    zone(zoneID).incarnation = QUuid::createUuid();
}

// The server keeps its own copy, so the caller's file may change or disappear after the save. The
// counter gives each copy a new name, asset-1, asset-2 and so on, and the caches of the instances
// rely on a name never meaning two contents.
QString MemoryCloudServer::copyAsset(const QString& sourcePath) {
    const QString target = m_assets.filePath(QStringLiteral("asset-%1").arg(++m_lastAsset));
    if (!localpath::copy(sourcePath, target))
        throw CloudError(CloudErrorCode::invalidArguments,
                         QStringLiteral("An asset file could not be read."));
    return target;
}

void MemoryCloudServer::recordChange(const CloudZoneID& zoneID, Zone& zone, const QString& recordName,
                                     StoredRecord stored) {
    // A record keeps just its latest number. If a changes at 1, b at 2 and a again at 3, the zone
    // holds b with 2 and a with 3, and a full change fetch lists each once.
    stored.sequence = ++zone.lastSequence;
    zone.records.insert(recordName, std::move(stored));
    // Signalled after the record is stored, so a listener that reads at once sees the new state.
    if (zone.subscribed)
        Q_EMIT zoneChanged(zoneID);
}

// Writes directly, past the log, the scripted failures and the conflict check. No instance is
// marked as the author, so with a subscription every connected one is told. Asset paths are stored
// as given, without a copy.
CloudRecord MemoryCloudServer::putRecord(const CloudRecord& record) {
    const CloudZoneID& zoneID = record.recordID().zoneID;
    Zone& target = zone(zoneID);
    StoredRecord stored{record, 0, false};
    stored.record.clearChangedKeys();
    stored.record.setChangeTag(QString::number(++m_lastTag));
    recordChange(zoneID, target, record.recordID().recordName, stored);
    return stored.record;
}

std::optional<CloudRecord> MemoryCloudServer::storedRecord(const CloudRecordID& recordID) const {
    const auto zone = m_zones.constFind(recordID.zoneID);
    if (zone == m_zones.constEnd())
        return std::nullopt;
    const auto stored = zone->records.constFind(recordID.recordName);
    // A tombstone stays in the table for change fetches but reads as no record here.
    if (stored == zone->records.constEnd() || stored->deleted)
        return std::nullopt;
    return stored->record;
}

namespace {

// Applies the keys the caller changed (or all of them) to the server's fields.
void applyFields(CloudRecordFields& target, const CloudRecordFields& sent, bool allKeys,
                 const std::function<CloudFieldValue(const CloudFieldValue&)>& store) {
    // The server's fields are emptied first, so a field that was not sent is gone afterwards.
    if (allKeys) {
        target = CloudRecordFields();
        for (auto it = sent.values().cbegin(); it != sent.values().cend(); ++it)
            target.set(it.key(), store(it.value()));
        return;
    }
    // A changed key without a value is a removal, and keys that were not changed stay. With a=1
    // and b=2 on the server, sending a=5 and b removed leaves a=5 alone.
    for (const QString& key : sent.changedKeys()) {
        if (const auto value = sent.value(key))
            target.set(key, store(*value));
        else
            target.remove(key);
    }
}

bool holdsAsset(const CloudRecordFields& fields) {
    return std::any_of(fields.values().cbegin(), fields.values().cend(), [](const CloudFieldValue& value) {
        return std::holds_alternative<CloudAsset>(value);
    });
}

} // namespace

// Failures come back as values and are not thrown, so a batch can carry on with its next record.
std::variant<CloudRecord, CloudError> MemoryCloudServer::save(const CloudRecord& record,
                                                              CloudSavePolicy policy) {
    const CloudRecordID& id = record.recordID();
    auto zoneFound = m_zones.find(id.zoneID);
    if (zoneFound == m_zones.end())
        return CloudError(CloudErrorCode::zoneNotFound);
    if (holdsAsset(record.encryptedValues()))
        return CloudError(CloudErrorCode::invalidArguments,
                          QStringLiteral("Encrypted values cannot hold assets."));
    Zone& zone = *zoneFound;
    const auto existing = zone.records.constFind(id.recordName);
    const bool exists = existing != zone.records.constEnd() && !existing->deleted;
    if (policy == CloudSavePolicy::ifServerRecordUnchanged) {
        const bool fresh = record.changeTag().isEmpty();
        // With the server's tag at 7, a record sent with 7 passes, while 6 or no tag is a
        // conflict. Where no live record exists it is the reverse: no tag passes, and any tag is a
        // conflict because the record it came from is gone.
        if ((exists && (fresh || record.changeTag() != existing->record.changeTag())) || (!exists && !fresh))
            return CloudError(CloudErrorCode::serverRecordChanged);
    }
    StoredRecord stored;
    // Starting from the server's copy keeps the fields the caller did not send. Over a tombstone
    // the record starts empty.
    stored.record = exists ? existing->record : CloudRecord(record.recordType(), id);
    const auto store = [this](const CloudFieldValue& value) -> CloudFieldValue {
        if (const auto* asset = std::get_if<CloudAsset>(&value))
            return CloudAsset{copyAsset(asset->filePath)};
        return value;
    };
    // Copying an asset can throw halfway through. The work is done on a local copy, so the stored
    // record, its tag and its sequence are then unchanged.
    try {
        applyFields(stored.record.fields(), record.fields(), policy == CloudSavePolicy::allKeys, store);
        applyFields(stored.record.encryptedValues(), record.encryptedValues(),
                    policy == CloudSavePolicy::allKeys, store);
    } catch (const CloudError& error) {
        return error;
    }
    stored.record.clearChangedKeys();
    // The counter is shared by all zones, so no two writes carry the same tag.
    stored.record.setChangeTag(QString::number(++m_lastTag));
    recordChange(id.zoneID, zone, id.recordName, stored);
    return stored.record;
}

void MemoryCloudServer::remove(const CloudRecordID& recordID) {
    Zone& target = zone(recordID.zoneID);
    const auto existing = target.records.constFind(recordID.recordName);
    // Deleting what is already gone succeeds without a new sequence number or a signal. An unknown
    // zone has thrown before this.
    if (existing == target.records.constEnd() || existing->deleted)
        return;
    // The record leaves a marker with its type, without fields, from which change fetches report
    // the deletion.
    StoredRecord tombstone{CloudRecord(existing->record.recordType(), recordID), 0, true};
    recordChange(recordID.zoneID, target, recordID.recordName, tombstone);
}

// Marks the calls of one instance while they change records.
struct MemoryCloudDatabase::ChangingInstance {
    // The server has one slot for the mark, so it is set after the last suspension of a call;
    // otherwise two overlapping calls would overwrite each other's. The destructor clears it on a
    // throw as well.
    ChangingInstance(MemoryCloudServer& server, const void* instance) : server(server) {
        server.m_changingInstance = instance;
    }
    ~ChangingInstance() { server.m_changingInstance = nullptr; }
    MemoryCloudServer& server;
};

MemoryCloudDatabase::MemoryCloudDatabase(std::shared_ptr<MemoryCloudServer> server)
    : m_server(std::move(server)), m_worker(std::make_unique<CloudWorker>()) {
    // Of two databases on one server, a save by the first raises the signal on the second alone.
    connect(m_server.get(), &MemoryCloudServer::zoneChanged, this, [this](const CloudZoneID& zoneID) {
        if (m_server->m_changingInstance != this)
            Q_EMIT zoneChanged(zoneID);
    });
}

MemoryCloudDatabase::~MemoryCloudDatabase() = default;

CloudRecord MemoryCloudDatabase::delivered(const CloudRecord& stored,
                                           const CloudDesiredKeys& desiredKeys) const {
    CloudRecord record(stored.recordType(), stored.recordID());
    record.setChangeTag(stored.changeTag());
    const auto copy = [&](const CloudRecordFields& from, CloudRecordFields& to) {
        for (auto it = from.values().cbegin(); it != from.values().cend(); ++it) {
            // No list of keys means all fields, while an empty list means none, which leaves the
            // id, type and tag.
            if (desiredKeys && !desiredKeys->contains(it.key()))
                continue;
            CloudFieldValue value = it.value();
            if (const auto* asset = std::get_if<CloudAsset>(&value)) {
                // The cache keeps one copy per stored asset; stored assets never change.
                const QString cached = QDir(m_cache.path()).filePath(QFileInfo(asset->filePath).fileName());
                if (!QFile::exists(cached))
                    QFile::copy(asset->filePath, cached);
                value = CloudAsset{cached};
            }
            to.set(it.key(), std::move(value));
        }
    };
    copy(stored.fields(), record.fields());
    copy(stored.encryptedValues(), record.encryptedValues());
    // Setting the fields above marked them as changed. Cleared, the record lists just the caller's
    // own edits when it is saved again.
    record.clearChangedKeys();
    return record;
}

QCoro::Task<CloudAccountStatus> MemoryCloudDatabase::accountStatus() {
    const CloudRequest request{CloudOperation::accountStatus, {}, {}, {}, 0, {}};
    co_await m_server->begin(request);
    co_return m_server->accountStatus();
}

QCoro::Task<void> MemoryCloudDatabase::saveZone(CloudZoneID zoneID) {
    const CloudRequest request{CloudOperation::saveZone, zoneID, {}, {}, 0, {}};
    co_await m_server->begin(request);
    // Saving an existing zone leaves its records and incarnation alone, so change tokens in use
    // stay valid.
    if (!m_server->m_zones.contains(zoneID))
        m_server->m_zones.insert(zoneID,
                                 MemoryCloudServer::Zone{.incarnation = QUuid::createUuid(), .records = {}});
}

QCoro::Task<void> MemoryCloudDatabase::deleteZone(CloudZoneID zoneID) {
    const CloudRequest request{CloudOperation::deleteZone, zoneID, {}, {}, 0, {}};
    co_await m_server->begin(request);
    // Called for its throw: removing an unknown zone would otherwise pass without an error.
    m_server->zone(zoneID);
    m_server->deleteZone(zoneID);
}

QCoro::Task<void> MemoryCloudDatabase::saveSubscription(CloudZoneSubscription subscription) {
    const CloudRequest request{CloudOperation::saveSubscription, subscription.zoneID, {}, {}, 0, {}};
    co_await m_server->begin(request);
    if (m_server->m_rejectSubscriptions)
        throw CloudError(CloudErrorCode::serverRejectedRequest);
    // The flag belongs to the zone and not to the instance, so one subscription makes the zone
    // signal to all connected databases.
    m_server->zone(subscription.zoneID).subscribed = true;
}

// The error is put into the result, so one bad id does not end a batch. A scripted fault comes
// before the checks for the zone and the record.
CloudRecordResult MemoryCloudDatabase::readRecord(const CloudRecordID& recordID,
                                                  const CloudDesiredKeys& desiredKeys,
                                                  CloudOperation operation) {
    if (auto fault = m_server->recordFault(operation, recordID))
        return {recordID, std::nullopt, *fault};
    if (!m_server->hasZone(recordID.zoneID))
        return {recordID, std::nullopt, CloudError(CloudErrorCode::zoneNotFound)};
    const auto stored = m_server->storedRecord(recordID);
    if (!stored)
        return {recordID, std::nullopt, CloudError(CloudErrorCode::unknownItem)};
    return {recordID, delivered(*stored, desiredKeys), std::nullopt};
}

QCoro::Task<CloudRecord> MemoryCloudDatabase::fetchRecord(CloudRecordID recordID) {
    const CloudRequest request{CloudOperation::fetchRecord, recordID.zoneID, {recordID}, {}, 0, {}};
    co_await m_server->begin(request);
    CloudRecordResult result = readRecord(recordID, std::nullopt, CloudOperation::fetchRecord);
    // With a single record there is no list to carry the error, so it is thrown.
    if (result.error)
        throw *result.error;
    co_return std::move(*result.record);
}

QCoro::Task<CloudRecord> MemoryCloudDatabase::saveRecord(CloudRecord record) {
    const CloudRequest request{CloudOperation::saveRecord,
                               record.recordID().zoneID,
                               {record.recordID()},
                               {},
                               0,
                               CloudSavePolicy::ifServerRecordUnchanged};
    co_await m_server->begin(request);
    if (auto fault = m_server->recordFault(CloudOperation::saveRecord, record.recordID()))
        throw *fault;
    const ChangingInstance changing(*m_server, this);
    auto outcome = m_server->save(record, CloudSavePolicy::ifServerRecordUnchanged);
    if (auto* error = std::get_if<CloudError>(&outcome))
        throw *error;
    co_return delivered(std::get<CloudRecord>(outcome), std::nullopt);
}

QCoro::Task<void> MemoryCloudDatabase::deleteRecord(CloudRecordID recordID) {
    const CloudRequest request{CloudOperation::deleteRecord, recordID.zoneID, {recordID}, {}, 0, {}};
    co_await m_server->begin(request);
    const ChangingInstance changing(*m_server, this);
    m_server->remove(recordID);
}

QCoro::Task<QList<CloudRecordResult>> MemoryCloudDatabase::fetchRecords(QList<CloudRecordID> recordIDs,
                                                                        CloudDesiredKeys desiredKeys) {
    const CloudRequest request{CloudOperation::fetchRecords, std::nullopt, recordIDs, desiredKeys, 0, {}};
    co_await m_server->begin(request);
    // One result per requested id, in the order asked; an id given twice is answered twice.
    QList<CloudRecordResult> results;
    for (const CloudRecordID& id : recordIDs)
        results.append(readRecord(id, desiredKeys, CloudOperation::fetchRecords));
    co_return results;
}

// Not a transaction: each record succeeds or fails on its own, and what was already written stays.
// Saves run before deletions, so an id in both lists ends up deleted.
QCoro::Task<CloudModifyResult> MemoryCloudDatabase::modifyRecords(QList<CloudRecord> saving,
                                                                  QList<CloudRecordID> deleting,
                                                                  CloudSavePolicy policy) {
    QList<CloudRecordID> ids;
    for (const CloudRecord& record : saving)
        ids.append(record.recordID());
    ids.append(deleting);
    const CloudRequest request{CloudOperation::modifyRecords, std::nullopt, ids, {}, 0, policy};
    co_await m_server->begin(request);
    const ChangingInstance changing(*m_server, this);
    CloudModifyResult result;
    for (const CloudRecord& record : saving) {
        if (auto fault = m_server->recordFault(CloudOperation::modifyRecords, record.recordID())) {
            result.saved.append({record.recordID(), std::nullopt, *fault});
            continue;
        }
        auto outcome = m_server->save(record, policy);
        if (auto* error = std::get_if<CloudError>(&outcome))
            result.saved.append({record.recordID(), std::nullopt, *error});
        else
            result.saved.append(
                {record.recordID(), delivered(std::get<CloudRecord>(outcome), std::nullopt), {}});
    }
    for (const CloudRecordID& id : deleting) {
        if (auto fault = m_server->recordFault(CloudOperation::modifyRecords, id)) {
            result.deleted.append({id, *fault});
            continue;
        }
        // `remove` reports an unknown zone by throwing, where `save` returns its error. Caught
        // here, it concerns this id alone.
        try {
            m_server->remove(id);
            result.deleted.append({id, std::nullopt});
        } catch (const CloudError& error) {
            result.deleted.append({id, error});
        }
    }
    co_return result;
}

QCoro::Task<CloudQueryPage> MemoryCloudDatabase::queryRecords(CloudZoneID zoneID, QString recordType,
                                                              CloudDesiredKeys desiredKeys,
                                                              int resultsLimit) {
    // The first page is a query from a cursor that has no last name yet, so both forms share one
    // path.
    return queryRecords(CloudQueryCursor{std::move(zoneID), std::move(recordType), {}},
                        std::move(desiredKeys), resultsLimit);
}

QCoro::Task<CloudQueryPage>
MemoryCloudDatabase::queryRecords(CloudQueryCursor cursor, CloudDesiredKeys desiredKeys, int resultsLimit) {
    const CloudRequest request{
        CloudOperation::queryRecords, cursor.zoneID, {}, desiredKeys, resultsLimit, {}};
    co_await m_server->begin(request);
    // Zero or a negative limit asks for the maximum, and a larger one is cut down to it.
    const int limit = resultsLimit <= 0 ? cloudMaximumResults : std::min(resultsLimit, cloudMaximumResults);
    const auto& records = m_server->zone(cursor.zoneID).records;
    CloudQueryPage page;
    // Starts strictly after the last name handed out, so records added or deleted between two
    // pages cause no repeats.
    for (auto it = records.upperBound(cursor.afterRecordName); it != records.cend(); ++it) {
        if (it->deleted || it->record.recordType() != cursor.recordType)
            continue;
        // Checked after the filter, so a cursor is set only if another matching record exists.
        // With a limit of 2 and matches a, b and c, the first page holds a and b with a cursor at
        // b, and the second holds c with none.
        if (page.records.size() == limit) {
            page.cursor =
                CloudQueryCursor{cursor.zoneID, cursor.recordType, page.records.last().recordID().recordName};
            break;
        }
        page.records.append(delivered(it->record, desiredKeys));
    }
    co_return page;
}

QCoro::Task<CloudZoneChanges> MemoryCloudDatabase::fetchZoneChanges(CloudZoneID zoneID,
                                                                    std::optional<CloudChangeToken> since,
                                                                    CloudDesiredKeys desiredKeys,
                                                                    int resultsLimit) {
    const CloudRequest request{CloudOperation::fetchZoneChanges, zoneID, {}, desiredKeys, resultsLimit, {}};
    co_await m_server->begin(request);
    const auto& zone = m_server->zone(zoneID);
    // A token from another incarnation, or one ahead of the zone, cannot be continued; the caller
    // has to start again without a token.
    if (since && (since->zoneIncarnation != zone.incarnation || since->sequence > zone.lastSequence))
        throw CloudError(CloudErrorCode::changeTokenExpired);
    // Sequence numbers begin at 1, so 0 takes in everything, tombstones included.
    const qint64 after = since ? since->sequence : 0;
    const int limit = resultsLimit <= 0 ? cloudMaximumResults : std::min(resultsLimit, cloudMaximumResults);
    QList<const MemoryCloudServer::StoredRecord*> entries;
    for (const auto& stored : zone.records)
        if (stored.sequence > after)
            entries.append(&stored);
    // The table is not in order of change. Cutting a page before sorting could drop an older
    // change that the token then skips.
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->sequence < b->sequence; });
    CloudZoneChanges changes;
    changes.moreComing = entries.size() > limit;
    if (changes.moreComing)
        entries.resize(limit);
    for (const auto* stored : entries) {
        const CloudRecordID id{stored->record.recordID()};
        if (stored->deleted)
            changes.deleted.append({id, stored->record.recordType()});
        else if (auto fault = m_server->recordFault(CloudOperation::fetchZoneChanges, id))
            changes.changed.append({id, std::nullopt, *fault});
        else
            changes.changed.append({id, delivered(stored->record, desiredKeys), std::nullopt});
    }
    // With changes at 3, 5 and 8 and a limit of 2, this page ends at 5 and the token says 5; the
    // next fetch returns 8 and a token at the zone's last number. A record delivered as an error
    // counts as delivered too.
    changes.token = {zone.incarnation, changes.moreComing ? entries.last()->sequence : zone.lastSequence};
    co_return changes;
}

QCoro::Task<void> MemoryCloudDatabase::fetchRecordsWithProgress(QList<CloudRecordID> recordIDs,
                                                                CloudDesiredKeys desiredKeys,
                                                                CloudProgressHandler progress,
                                                                CloudRecordResultHandler recordResult) {
    const CloudRequest request{
        CloudOperation::fetchRecordsWithProgress, std::nullopt, recordIDs, desiredKeys, 0, {}};
    co_await m_server->begin(request);
    QList<CloudRecordResult> results;
    // All reading of the server happens here, before the worker starts; the job gets finished
    // copies and never touches the server's tables.
    for (const CloudRecordID& id : recordIDs)
        results.append(readRecord(id, desiredKeys, CloudOperation::fetchRecordsWithProgress));
    // Like a download, the results arrive on a worker thread.
    // A named job: temporaries inside a co_await expression are not safe with every compiler.
    std::function<void()> deliver = [results, progress, recordResult] {
        // Both handlers run on the worker thread, and either may be empty. A found record reports
        // 0.5 and 1.0 before its result, while a failed one brings its result alone.
        for (const CloudRecordResult& result : results) {
            if (result.record && progress) {
                progress(result.recordID, 0.5);
                progress(result.recordID, 1.0);
            }
            if (recordResult)
                recordResult(result);
        }
    };
    // The call completes after the last handler has returned.
    co_await m_worker->run<void>(deliver);
}

} // namespace zelko
