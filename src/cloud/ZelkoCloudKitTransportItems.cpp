// Item records: saves in batches, change reads, file downloads, and the upgrade of records that
// are still in the plain form.
#include "cloud/ZelkoCloudKitFileCipher.h"
#include "cloud/ZelkoCloudKitNames.h"
#include "cloud/ZelkoCloudKitTransport.h"
#include "cloud/ZelkoCloudKitTransportError.h"
#include "foundation/Crypto.h"
#include "foundation/Log.h"
#include "foundation/Uuid.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <utility>
#include <variant>

namespace zelko {

namespace {

const QString updatedAtKey = QStringLiteral("updatedAt");
// Marks a record whose content is encrypted while its file asset is still plain. `saveBatch` sets
// it, and the scan asks for it to find such records again.
const QString assetPendingKey = QStringLiteral("e2eeAssetPending");
const QString fileAssetKey = QStringLiteral("fileAsset");
const QString fileKeyKey = QStringLiteral("e2eeFileKey");
const QString itemPrefix = QStringLiteral("item-");

// Temporary copies of one batch or download, removed when it ends, however it ends.
class TemporaryFiles {
public:
    TemporaryFiles() = default;
    TemporaryFiles(const TemporaryFiles&) = delete;
    TemporaryFiles& operator=(const TemporaryFiles&) = delete;
    ~TemporaryFiles() { ZelkoCloudKitRecordCodec::removeTemporaryFiles(m_paths); }
    void add(const QString& path) { m_paths.append(path); }

private:
    QList<QString> m_paths;
};

QByteArray name(const QString& text) {
    return text.toUtf8();
}

// Accepts `item-` followed by a UUID as well as a bare UUID; other names, such as `device-` ones,
// give nothing.
std::optional<QUuid> itemIDOfRecordName(const QString& recordName) {
    return parseUuid(recordName.startsWith(itemPrefix) ? recordName.mid(itemPrefix.size()) : recordName);
}

// A downloaded asset copied out of the store's cache, with the record's file key if it has one.
struct FetchedAsset {
    QString url;
    std::optional<QByteArray> fileKey;
};
using AssetOutcome = std::variant<FetchedAsset, std::exception_ptr>;

// Filled on the store's worker thread, read on the main thread once the fetch has ended.
struct AssetFetchState {
    QMutex lock;
    std::optional<AssetOutcome> result;

    void store(AssetOutcome outcome) {
        QMutexLocker locker(&lock);
        result = std::move(outcome);
    }
    std::optional<AssetOutcome> take() {
        QMutexLocker locker(&lock);
        return std::exchange(result, std::nullopt);
    }
};

CloudRecordResultHandler assetResultHandler(std::shared_ptr<AssetFetchState> state,
                                            QString temporaryDirectory) {
    // Runs off the main thread, so it captures the shared state and a copy of the path, never the
    // transport. Failures are stored as exception pointers, because a throw here would not reach
    // the task waiting in `fetchAsset`.
    return [state, temporaryDirectory](const CloudRecordResult& result) {
        if (result.error || !result.record) {
            state->store(std::make_exception_ptr(result.error ? *result.error
                                                              : CloudError(CloudErrorCode::unknownItem)));
            return;
        }
        const auto asset = result.record->fields().asset(fileAssetKey);
        if (!asset || asset->filePath.isEmpty()) {
            state->store(std::make_exception_ptr(ZelkoCloudKitTransportError::invalidRecord()));
            return;
        }
        // `QFile::copy` refuses to overwrite, so each copy gets a new UUID as its name. Copying
        // inside the handler means that the later steps on the main thread do not depend on the
        // store's cached file.
        const QString copy = QDir(temporaryDirectory).filePath(uuidUpperString(QUuid::createUuid()));
        if (!QFile::copy(asset->filePath, copy)) {
            state->store(std::make_exception_ptr(
                ZelkoCloudFileSystemError(ZelkoCloudFileSystemError::Kind::fileReadFailed)));
            return;
        }
        state->store(FetchedAsset{copy, result.record->encryptedValues().bytes(fileKeyKey)});
    };
}

} // namespace

void ZelkoCloudKitTransport::noteLegacyRecord(const CloudRecord& record) {
    // Queues nothing while the cached state is absent or not encrypted, since plain records are
    // still the normal form then. The queue is a set, so noting one record repeatedly has no
    // further effect.
    if (cachedStateIsEncrypted() && ZelkoCloudKitRecordCodec::needsEncryption(record))
        m_legacyRecordNames.insert(record.recordID().recordName);
}

// --- Saves ----------------------------------------------------------------------------------------

QCoro::Task<QList<ZelkoCloudKitItem>> ZelkoCloudKitTransport::saveItems(QList<ZelkoCloudKitItem> items,
                                                                        EqualDates equalDates) {
    auto self = shared_from_this();
    if (items.isEmpty())
        co_return {};
    co_await prepareZone();
    // Asked once for the whole call, so all batches are written in the same form even if the state
    // changes between them.
    const ZelkoCloudKitEncryptionState state = co_await encryptionState();
    QList<ZelkoCloudKitItem> result;
    // 250 items give starts 0, 100 and 200 and so batches of 100, 100 and 50, as `mid` stops at
    // the end. An exception from one batch ends the call, while earlier batches stay saved.
    for (qsizetype start = 0; start < items.size(); start += saveBatchSize) {
        const QList<ZelkoCloudKitItem> batch = items.mid(start, saveBatchSize);
        result.append(co_await saveBatch(batch, state.isEndToEndEncrypted, equalDates));
    }
    co_return result;
}

QCoro::Task<QList<ZelkoCloudKitItem>>
ZelkoCloudKitTransport::saveBatch(QList<ZelkoCloudKitItem> batch, bool encrypted, EqualDates equalDates) {
    QList<CloudRecordID> ids;
    for (const ZelkoCloudKitItem& item : batch)
        ids.append(CloudRecordID{item.recordName, m_zoneID});
    const QList<CloudRecordResult> preRead = co_await m_environment.database.fetchRecords(ids, itemKeys());
    QHash<QString, CloudRecord> existing;
    for (const CloudRecordResult& read : preRead) {
        if (read.record && !read.error)
            existing.insert(read.recordID.recordName, *read.record);
    }

    // Declared outside the loop because the encrypted copies have to exist until `modifyRecords`
    // below has uploaded them; they go when this function is left.
    TemporaryFiles copies;
    QList<ZelkoCloudKitItem> newerOnServer;
    QList<CloudRecord> saving;
    for (const ZelkoCloudKitItem& item : batch) {
        const auto found = existing.constFind(item.recordName);
        CloudRecord record = found != existing.constEnd()
                                 ? *found
                                 : CloudRecord(ZelkoCloudKitRecordCodec::itemRecordType,
                                               CloudRecordID{item.recordName, m_zoneID});
        if (found != existing.constEnd()) {
            const auto serverDate = record.fields().date(updatedAtKey);
            // With the server at 10:05 and the item at 10:00 the server's copy wins. With both at
            // 10:00 `replace` writes the item and `keep` returns the server's copy. A server
            // record without a date never wins.
            const bool serverWins =
                serverDate && (*serverDate > item.updatedAt ||
                               (equalDates == EqualDates::keep && *serverDate == item.updatedAt));
            if (serverWins) {
                noteLegacyRecord(record);
                try {
                    newerOnServer.append(ZelkoCloudKitRecordCodec::decodeItem(record));
                } catch (const std::exception&) {
                    qCWarning(lcCloud, "Zelko Cloud skipped an unreadable record: %s",
                              name(item.recordName).constData());
                }
                continue;
            }
        }
        if (!encrypted) {
            ZelkoCloudKitRecordCodec::writePlainItem(item, record);
        } else if (!item.deletedAt && item.fileUploadURL) {
            // Every file gets its own random key, which is stored with the record's encrypted
            // values; without it the uploaded copy cannot be read.
            const QByteArray fileKey = crypto::randomBytes(crypto::aesKeySize);
            const QString copy = ZelkoCloudKitRecordCodec::encryptFile(*item.fileUploadURL, fileKey,
                                                                       m_environment.temporaryDirectory);
            copies.add(copy);
            ZelkoCloudKitRecordCodec::writeEncryptedItem(
                item, record, ZelkoCloudKitRecordCodec::EncryptedFile{copy, fileKey});
        } else {
            // Has to be asked before `writeEncryptedItem`, which changes the record being tested.
            const bool plainFileRecord = ZelkoCloudKitRecordCodec::isPlainFileRecord(record);
            ZelkoCloudKitRecordCodec::writeEncryptedItem(item, record);
            if (plainFileRecord && !item.deletedAt) {
                // The plain file stays until the background upgrade replaces it.
                record.fields().set(assetPendingKey, qint64(1));
                m_legacyRecordNames.insert(item.recordName);
            }
        }
        saving.append(record);
    }

    QList<ZelkoCloudKitItem> saved;
    if (!saving.isEmpty()) {
        // `itemKeys` left the file fields out of the pre-read. Saving just the changed keys keeps
        // those fields on the server as they were unless this save touches them.
        const CloudModifyResult outcome =
            co_await m_environment.database.modifyRecords(saving, {}, CloudSavePolicy::changedKeys);
        QHash<QString, CloudRecordResult> results;
        for (const CloudRecordResult& result : outcome.saved)
            results.insert(result.recordID.recordName, result);
        QList<CloudError> failures;
        for (const CloudRecord& sent : saving) {
            const QString& recordName = sent.recordID().recordName;
            const auto result = results.constFind(recordName);
            if (result != results.constEnd() && result->error) {
                qCWarning(lcCloud, "Zelko Cloud could not save %s: %s", name(recordName).constData(),
                          result->error->what());
                failures.append(*result->error);
                continue;
            }
            // A record missing from the results, or reported without content, counts as saved in
            // the form it was sent.
            const CloudRecord stored =
                result != results.constEnd() && result->record ? *result->record : sent;
            noteLegacyRecord(stored);
            try {
                saved.append(ZelkoCloudKitRecordCodec::decodeItem(stored));
            } catch (const std::exception&) {
                qCWarning(lcCloud, "Zelko Cloud skipped an unreadable record: %s",
                          name(recordName).constData());
            }
        }
        // A partial failure is only logged: of three records with two errors, the third is
        // returned. If all three fail, the first error is thrown, so the caller does not take the
        // batch for saved.
        if (!failures.isEmpty() && failures.size() == saving.size())
            throw failures.first();
    }
    co_return newerOnServer + saved;
}

// --- Change reads ---------------------------------------------------------------------------------

QList<ZelkoCloudKitItem> ZelkoCloudKitTransport::readChanges(const CloudZoneChanges& changes) {
    QList<ZelkoCloudKitItem> items;
    for (const CloudRecordResult& changed : changes.changed) {
        const QByteArray recordName = name(changed.recordID.recordName);
        if (changed.error || !changed.record) {
            qCWarning(lcCloud, "Zelko Cloud skipped a record it could not read: %s (%s)",
                      recordName.constData(), changed.error ? changed.error->what() : "no record");
            continue;
        }
        // The zone also holds device records and migration markers, and the change feed reports
        // those too.
        if (changed.record->recordType() != ZelkoCloudKitRecordCodec::itemRecordType)
            continue;
        noteLegacyRecord(*changed.record);
        try {
            items.append(ZelkoCloudKitRecordCodec::decodeItem(*changed.record));
        } catch (const std::exception&) {
            qCWarning(lcCloud, "Zelko Cloud skipped an unreadable record: %s", recordName.constData());
        }
    }
    // Deletions are given the time of this read, one shared value for the whole page, as no
    // deletion date is read from the store.
    const Date deletedAt = now();
    for (const CloudDeletedRecord& deleted : changes.deleted) {
        if (deleted.recordType != ZelkoCloudKitRecordCodec::itemRecordType)
            continue;
        const QString& recordName = deleted.recordID.recordName;
        const auto itemID = itemIDOfRecordName(recordName);
        if (!itemID) {
            qCWarning(lcCloud, "Zelko Cloud skipped the deletion of a record it does not know: %s",
                      name(recordName).constData());
            continue;
        }
        ZelkoCloudKitItem tombstone;
        tombstone.recordName = recordName;
        tombstone.clientItemID = *itemID;
        // The content of a deleted item is gone, so the type is a fixed value; format version 1
        // with `deletedAt` set makes it a tombstone.
        tombstone.itemType = QStringLiteral("text");
        tombstone.formatVersion = 1;
        tombstone.updatedAt = deletedAt;
        tombstone.deletedAt = deletedAt;
        items.append(tombstone);
    }
    // Tombstones come after items last changed before this read. The stable sort leaves entries
    // with the same date in the order they were collected, changes before deletions.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.updatedAt < b.updatedAt; });
    return items;
}

QCoro::Task<ZelkoCloudKitTransport::Changes>
ZelkoCloudKitTransport::fetchChanges(std::optional<QByteArray> token, int pageSize) {
    auto self = shared_from_this();
    co_await prepareZone();
    std::optional<CloudChangeToken> since;
    if (token) {
        try {
            since = unarchiveChangeToken(*token);
        } catch (const CloudError&) {
            // Kept, it would fail every later read the same way.
            qCWarning(lcCloud, "Zelko Cloud dropped a damaged change token and reads from the beginning");
        }
    }
    // A page size of 0 or below becomes 1, so the store is never asked for an empty page.
    const int limit = std::max(1, pageSize);
    CloudZoneChanges changes;
    bool restart = false;
    bool zoneLost = false;
    try {
        changes = co_await m_environment.database.fetchZoneChanges(m_zoneID, since, itemKeys(), limit);
    } catch (const CloudError& error) {
        // Both an expired token and a lost zone lead to a restart; other errors go to the caller.
        // The restart waits until after the handler, where awaiting is allowed.
        zoneLost = error.code() == CloudErrorCode::zoneNotFound;
        if (!zoneLost && error.code() != CloudErrorCode::changeTokenExpired)
            throw;
        restart = true;
    }
    if (restart) {
        qCInfo(lcCloud, zoneLost ? "Zelko Cloud found its zone gone; reading from the beginning"
                                 : "Zelko Cloud's change token expired; reading from the beginning");
        if (zoneLost) {
            m_prepared = false;
            co_await prepareZone();
        }
        // The old token is of no use in either case, hence the empty one. This read is tried once;
        // a second failure goes to the caller.
        changes = co_await m_environment.database.fetchZoneChanges(m_zoneID, std::nullopt, itemKeys(), limit);
    }
    // The store hands out at most cloudMaximumResults changes per read: read on from its token
    // until the page holds what was asked for, or nothing more waits.
    qsizetype count = changes.changed.size() + changes.deleted.size();
    // If 500 are wanted and the first read brings 200, the next one asks for 300. The request
    // shrinks by what is already held, so that the page does not pass the limit.
    while (changes.moreComing && count < limit) {
        const CloudZoneChanges next = co_await m_environment.database.fetchZoneChanges(
            m_zoneID, changes.token, itemKeys(), int(limit - count));
        const qsizetype read = next.changed.size() + next.deleted.size();
        changes.changed.append(next.changed);
        changes.deleted.append(next.deleted);
        changes.token = next.token;
        changes.moreComing = next.moreComing;
        // An empty read that still announces more would otherwise keep the loop running. The new
        // token and `moreComing` are already taken over, so the caller can go on from there later.
        if (read == 0)
            break;
        count += read;
    }
    Changes result;
    result.items = readChanges(changes);
    result.token = archiveChangeToken(changes.token);
    result.moreComing = changes.moreComing;
    co_return result;
}

// --- File downloads -----------------------------------------------------------------------------

QCoro::Task<> ZelkoCloudKitTransport::fetchAsset(QString recordName, QString destination,
                                                 std::function<void(double)> progress) {
    auto self = shared_from_this();
    co_await prepareZone();

    auto state = std::make_shared<AssetFetchState>();
    const QString temporaryDirectory = m_environment.temporaryDirectory;
    CloudProgressHandler onProgress = [progress](const CloudRecordID&, double fraction) {
        if (progress)
            progress(fraction);
    };
    CloudRecordResultHandler onResult = assetResultHandler(state, temporaryDirectory);

    // Named: GCC mishandles a braced temporary inside an await expression.
    const QList<CloudRecordID> ids{CloudRecordID{recordName, m_zoneID}};
    const QStringList keys{fileAssetKey, fileKeyKey};
    TemporaryFiles copies;
    std::exception_ptr failure;
    try {
        co_await m_environment.database.fetchRecordsWithProgress(ids, keys, onProgress, onResult);
    } catch (...) {
        // Kept, not thrown yet: the handler may already have made a copy, and that must be
        // registered for removal first.
        failure = std::current_exception();
    }
    const std::optional<AssetOutcome> outcome = state->take();
    if (outcome && std::holds_alternative<FetchedAsset>(*outcome))
        copies.add(std::get<FetchedAsset>(*outcome).url);
    if (failure)
        std::rethrow_exception(failure);
    if (!outcome)
        throw ZelkoCloudKitTransportError::invalidRecord();
    if (const auto* error = std::get_if<std::exception_ptr>(&*outcome))
        std::rethrow_exception(*error);
    const FetchedAsset& fetched = std::get<FetchedAsset>(*outcome);

    if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
        throw ZelkoCloudFileSystemError(ZelkoCloudFileSystemError::Kind::fileWriteFailed);
    // The file key decides the form: with one, the copy is encrypted and gets decrypted on the way
    // to the destination; without one, it is already the plain file.
    if (fetched.fileKey)
        ZelkoCloudKitRecordCodec::decryptFile(fetched.url, destination, *fetched.fileKey, temporaryDirectory);
    else
        ZelkoCloudKitFileCipher::replaceFile(fetched.url, destination);
    // Reported after the file is in place, even if the download itself already reached 1.0.
    if (progress)
        progress(1.0);
}

// --- Records still in the plain form ------------------------------------------------------------

QCoro::Task<> ZelkoCloudKitTransport::encryptLegacyRecords() {
    auto self = shared_from_this();
    UserDefaults& defaults = m_environment.defaults;
    // The flag lives in the user defaults, so a zone scanned to its end is not scanned again in
    // later runs either.
    if (defaults.boolValue(scanCompletedKey()).value_or(false))
        co_return;
    // A soft limit: no page is read with 100 names waiting, but with 99 waiting one page can add
    // up to 200 and bring the queue to 299.
    if (m_legacyRecordNames.size() >= scanQueueLimit)
        co_return;
    std::optional<CloudChangeToken> token;
    if (const auto data = defaults.dataValue(scanTokenKey())) {
        try {
            token = unarchiveChangeToken(*data);
        } catch (const CloudError&) {
            // Kept, it would stop every later scan of this zone.
            qCWarning(lcCloud, "Zelko Cloud dropped a damaged scan token and scans from the beginning");
            defaults.remove(scanTokenKey());
        }
    }
    const std::optional<CloudZoneChanges> page = co_await fetchLegacyScanPage(token);
    if (!page) {
        // The next run then begins at the start of the zone; this one scans nothing.
        defaults.remove(scanTokenKey());
        co_return;
    }
    for (const CloudRecordResult& changed : page->changed) {
        if (changed.error || !changed.record ||
            changed.record->recordType() != ZelkoCloudKitRecordCodec::itemRecordType)
            continue;
        if (ZelkoCloudKitRecordCodec::needsEncryption(*changed.record))
            m_legacyRecordNames.insert(changed.recordID.recordName);
    }
    // Each run reads one page and leaves its position here, so the next run goes on from there.
    // The scan counts as complete when the store reports nothing more.
    defaults.setData(scanTokenKey(), archiveChangeToken(page->token));
    if (!page->moreComing)
        defaults.setBool(scanCompletedKey(), true);
}

QCoro::Task<std::optional<CloudZoneChanges>>
ZelkoCloudKitTransport::fetchLegacyScanPage(std::optional<CloudChangeToken> token) {
    auto self = shared_from_this();
    static const QStringList keys{QStringLiteral("formatVersion"), QStringLiteral("encryptedPayload"),
                                  assetPendingKey};
    try {
        co_return co_await m_environment.database.fetchZoneChanges(m_zoneID, token, keys, scanPageSize);
    } catch (const CloudError& error) {
        if (error.code() != CloudErrorCode::changeTokenExpired)
            throw;
    }
    co_return std::nullopt;
}

QCoro::Task<> ZelkoCloudKitTransport::uploadPendingAssets(int limit) {
    auto self = shared_from_this();
    QStringList names;
    // The names are copied out because the set changes during the loop below and, through other
    // tasks, during the awaits. A hash set has no fixed order, so which names come first is
    // arbitrary.
    for (const QString& recordName : std::as_const(m_legacyRecordNames)) {
        if (names.size() >= limit)
            break;
        names.append(recordName);
    }
    if (names.isEmpty())
        co_return;
    QList<CloudRecordID> ids;
    for (const QString& recordName : names)
        ids.append(CloudRecordID{recordName, m_zoneID});
    // No key list this time: the plain asset itself is needed to encrypt it.
    const QList<CloudRecordResult> read = co_await m_environment.database.fetchRecords(ids, std::nullopt);
    QHash<QString, CloudRecordResult> results;
    for (const CloudRecordResult& result : read)
        results.insert(result.recordID.recordName, result);

    TemporaryFiles copies;
    QList<CloudRecord> saving;
    for (const QString& recordName : names) {
        const auto result = results.constFind(recordName);
        if (result == results.constEnd() || result->error || !result->record ||
            !ZelkoCloudKitRecordCodec::needsEncryption(*result->record)) {
            m_legacyRecordNames.remove(recordName);
            continue;
        }
        CloudRecord record = *result->record;
        try {
            const ZelkoCloudKitItem item = ZelkoCloudKitRecordCodec::decodeItem(record);
            const auto file =
                ZelkoCloudKitRecordCodec::encryptPlainAsset(record, item, m_environment.temporaryDirectory);
            if (file)
                copies.add(file->url);
            ZelkoCloudKitRecordCodec::writeEncryptedItem(item, record, file);
        } catch (const std::exception& error) {
            // Passed over once: kept queued, it would stop every later upgrade run here.
            qCWarning(lcCloud, "Zelko Cloud passed over a record it could not encrypt: %s (%s)",
                      name(recordName).constData(), error.what());
            m_legacyRecordNames.remove(recordName);
            continue;
        }
        saving.append(record);
    }
    if (saving.isEmpty())
        co_return;
    // Unlike `saveBatch`, this write gives way to changes made since the read, because it holds an
    // older copy and brings no new content of its own.
    const CloudModifyResult outcome =
        co_await m_environment.database.modifyRecords(saving, {}, CloudSavePolicy::ifServerRecordUnchanged);
    // Other errors leave the name queued, so a later run tries it again; the same goes for the
    // names being saved if the call itself throws.
    for (const CloudRecordResult& result : outcome.saved) {
        // A record another writer changed meanwhile is left as that writer saved it.
        if (!result.error || result.error->code() == CloudErrorCode::serverRecordChanged)
            m_legacyRecordNames.remove(result.recordID.recordName);
    }
}

QCoro::Task<> ZelkoCloudKitTransport::runEncryptionMaintenance() {
    auto self = shared_from_this();
    // Tasks interleave at the awaits, so a second call can arrive while the first is suspended;
    // the flag turns it away.
    if (m_isEncryptingLegacyRecords)
        co_return;
    if (m_lastLegacyEncryptionAttempt && now() - *m_lastLegacyEncryptionAttempt < maintenanceSpacingSeconds)
        co_return;
    m_isEncryptingLegacyRecords = true;
    // Set before the first await and not undone on failure, so a failed run counts too: after one
    // at 12:00:00 a call at 12:00:20 does nothing and one at 12:00:30 goes ahead.
    m_lastLegacyEncryptionAttempt = now();
    try {
        co_await prepareZone();
        const ZelkoCloudKitEncryptionState state = co_await encryptionState();
        if (state.isEndToEndEncrypted) {
            co_await encryptLegacyRecords();
            // The scan goes first, so names it finds can be upgraded in the same run. With 10
            // records per run and 30 seconds between runs, 100 queued records take ten runs, at
            // least 270 seconds from the first to the last.
            co_await uploadPendingAssets(maintenanceRecordLimit);
        }
    } catch (const std::exception& error) {
        // Swallowing the error lets control reach the reset below; with the flag left set, every
        // later run would return at once.
        qCWarning(lcCloud, "Zelko Cloud encryption upgrade deferred: %s", error.what());
    }
    m_isEncryptingLegacyRecords = false;
}

} // namespace zelko
