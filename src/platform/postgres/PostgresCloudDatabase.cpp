/*
 * Keeps cloud zones, records, encrypted values and files in a PostgreSQL database. Public calls
 * become jobs for a worker, where Session holds the connection and the value key, and results
 * return through the tasks. A save locks its record, raises the zone's sequence and stores that
 * number with the record; zoneChanges later reads what lies above a token's number. Commits notify
 * other instances about subscribed zones over a second, listening connection read on the main
 * thread. The value key must be derived and checked before a value is sealed or opened, so
 * connect() does that before it hands out the connection.
 */
#include "platform/postgres/PostgresCloudDatabase.h"

#include "foundation/Crypto.h"
#include "foundation/LocalPath.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "platform/postgres/PostgresConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QtEndian>
#include <atomic>
#include <cstring>
#include <openssl/evp.h>
#include <postgresql/libpq-fe.h>
#include <postgresql/libpq/libpq-fs.h>

namespace zelko {

namespace {

// scrypt with 64 MiB of memory per derivation: slow to guess passwords with, once per process here.
constexpr uint64_t scryptN = 1 << 16;
// The parameters are part of the key: change one and the same password derives another key, which
// checkValueKey then refuses. Memory is 128 * N * r, here 128 * 65536 * 8 = 67,108,864 bytes.
constexpr uint64_t scryptR = 8;
constexpr uint64_t scryptP = 2;
// OpenSSL refuses a derivation that needs more than this, and its default limit of 32 MiB is below
// what is used here.
constexpr uint64_t scryptMaxMemory = 128ull * 1024 * 1024;
// Both labels shape stored data, one the key check and the other each sealed value, so a changed
// label makes existing data fail to match or open.
const QByteArray keyCheckLabel = "zelko-cloud value key check v1";
const QByteArray valueLabel = "zelko-cloud value v1";
// A file of 1 MiB is read in four chunks, and a fifth read that returns nothing ends the loop.
constexpr qint64 assetChunk = 256 * 1024;

// Each zone counts its own changes in last_sequence, and a record row carries the number of its
// latest change. A deleted record keeps its row, marked deleted, so that readers can learn of the
// deletion. Field rows go with their record by cascade, but the large object named by asset_oid
// does not: it has to be unlinked while its number is still known. Change tags and asset ids come
// from sequences shared by all zones.
const char* const schemaV1 = R"SQL(
create table zelko_meta (name text primary key, value bytea not null);
create table zelko_zones (
    id bigserial primary key,
    zone_name text not null,
    owner_name text not null,
    incarnation uuid not null,
    last_sequence bigint not null default 0,
    subscribed boolean not null default false,
    unique (zone_name, owner_name));
create table zelko_records (
    zone_id bigint not null references zelko_zones (id) on delete cascade,
    record_name text not null,
    record_type text not null,
    change_tag bigint not null,
    sequence bigint not null,
    deleted boolean not null default false,
    primary key (zone_id, record_name));
create index zelko_records_by_sequence on zelko_records (zone_id, sequence);
create index zelko_records_by_type on zelko_records (zone_id, record_type, record_name);
create table zelko_fields (
    zone_id bigint not null,
    record_name text not null,
    encrypted boolean not null,
    field_key text not null,
    kind smallint,
    text_value text,
    integer_value bigint,
    date_value double precision,
    bytes_value bytea,
    asset_id bigint,
    asset_oid oid,
    primary key (zone_id, record_name, encrypted, field_key),
    foreign key (zone_id, record_name) references zelko_records on delete cascade);
create sequence zelko_change_tags;
create sequence zelko_asset_ids;
)SQL";

// Deriving the key is slow on purpose; every instance of one process shares the result.
QByteArray derivedValueKey(const QByteArray& password, const QByteArray& salt) {
    // The lock is held through the derivation, so of two instances that start together one derives
    // the key and the other waits and finds it.
    static QMutex lock;
    static QHash<QByteArray, QByteArray> keys;
    // The table is looked up by a hash, so it does not hold the password itself. Another salt, as
    // in another database, gives another entry.
    const QByteArray cacheKey = crypto::sha256(password + '\0' + salt);
    QMutexLocker locker(&lock);
    if (const auto found = keys.constFind(cacheKey); found != keys.constEnd())
        return *found;
    QByteArray key(crypto::aesKeySize, '\0');
    if (EVP_PBE_scrypt(password.constData(), size_t(password.size()),
                       reinterpret_cast<const unsigned char*>(salt.constData()), size_t(salt.size()), scryptN,
                       scryptR, scryptP, scryptMaxMemory, reinterpret_cast<unsigned char*>(key.data()),
                       size_t(key.size())) != 1)
        throw CloudError(CloudErrorCode::internalError);
    // A failed derivation throws before this point, so it is not remembered and the next call
    // tries again.
    keys.insert(cacheKey, key);
    return key;
}

// A record's field is kept in the clear or sealed under the value key.
enum class Sealing { plain, encrypted };

// A copy of the zone's row at the time of reading: `lastSequence` does not follow saves made later
// in the same transaction.
struct ZoneRow {
    qint64 id = 0;
    QUuid incarnation;
    qint64 lastSequence = 0;
};

// Holds its connection: the session drops a connection that broke, and a transaction still
// under way must end on the one it began on. `open` counts the transactions under way.
class Transaction {
public:
    Transaction(std::shared_ptr<PgConnection> db, int& open, const char* begin = "begin")
        : m_db(std::move(db)), m_open(open) {
        // The count goes up only once the transaction has begun. If this throws, no destructor
        // runs, and a count raised earlier would stay too high and keep db() from ever connecting
        // again.
        m_db->execute(begin);
        ++m_open;
    }
    ~Transaction() {
        // Lowered on every way out, committed or not, so that db() may replace a broken connection
        // for the next operation.
        --m_open;
        if (!m_done && !m_db->isBroken()) {
            try {
                // This may run while another exception is on its way, and a second one leaving the
                // destructor would end the program.
                m_db->execute("rollback");
            } catch (...) {
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
        m_db->execute("commit");
        // Set only after the server accepted the commit, so a failed commit is still followed by a
        // rollback.
        m_done = true;
    }

private:
    std::shared_ptr<PgConnection> m_db;
    int& m_open;
    bool m_done = false;
};

// The fixed byte order makes a value sealed on one machine readable on another: 5 becomes seven
// zero bytes and then 05.
QByteArray bigEndian64(quint64 value) {
    char bytes[8];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 8);
}

// The plaintext of a sealed value: its kind, then its bytes.
QByteArray serializeValue(const CloudFieldValue& value) {
    // The kind's number is stored, here as the first byte and for plain values in the kind column,
    // so existing numbers of CloudFieldKind must not change. An integer takes nine bytes: one for
    // the kind and eight for the value.
    QByteArray out(1, char(cloudFieldKind(value)));
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, QString>) {
                out += held.toUtf8();
            } else if constexpr (std::is_same_v<T, Date>) {
                // A date is kept as the bits of its double, so it comes back exactly. An asset
                // matches none of these branches and would leave the kind byte alone;
                // addFieldParams refuses assets before they get here.
                const double seconds = held.secondsSinceReferenceDate();
                quint64 bits;
                std::memcpy(&bits, &seconds, 8);
                out += bigEndian64(bits);
            } else if constexpr (std::is_same_v<T, qint64>) {
                out += bigEndian64(quint64(held));
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                out += held;
            }
        },
        value);
    return out;
}

// Reverses serializeValue. Empty input, a date or integer whose body is not eight bytes, an asset
// and an unknown kind all give no value, and readRecords then leaves the field out.
std::optional<CloudFieldValue> deserializeValue(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return std::nullopt;
    const QByteArray body = bytes.mid(1);
    switch (CloudFieldKind(bytes.at(0))) {
    case CloudFieldKind::text:
        return QString::fromUtf8(body);
    case CloudFieldKind::date: {
        if (body.size() != 8)
            return std::nullopt;
        const quint64 bits = qFromBigEndian<quint64>(body.constData());
        double seconds;
        std::memcpy(&seconds, &bits, 8);
        return Date(seconds);
    }
    case CloudFieldKind::integer:
        if (body.size() != 8)
            return std::nullopt;
        return qint64(qFromBigEndian<quint64>(body.constData()));
    case CloudFieldKind::bytes:
        return body;
    case CloudFieldKind::asset:
        break;
    }
    return std::nullopt;
}

// Binds a sealed value to its place, so a value moved to another record or key fails to open.
QByteArray valueAssociatedData(const CloudRecordID& id, const QString& key) {
    // Sealing and opening must build the same bytes, so the label, the order and the separators
    // are part of the stored format. A value that moves to a record or zone of another name has to
    // be opened and sealed again.
    return valueLabel + '|' + id.zoneID.ownerName.toUtf8() + '|' + id.zoneID.zoneName.toUtf8() + '|' +
           id.recordName.toUtf8() + '|' + key.toUtf8();
}

int resultsLimitOf(int requested) {
    // Zero or less asks for as many as allowed. With a maximum of 100, say, 0 and 500 both give
    // 100, and 20 stays 20.
    return requested <= 0 ? cloudMaximumResults : std::min(requested, cloudMaximumResults);
}

// A save that asks for an unchanged server record is refused when the stored record moved on
// since the caller's tag, or when a record the caller never saw took the name.
bool changeTagRefused(const CloudRecord& record, bool exists, qint64 storedTag) {
    // A record without a change tag counts as never fetched. No tag passes only when nothing is
    // stored under the name. Tag 7 passes when 7 is stored, and is refused when 9 is stored or
    // when the record is gone.
    const bool fresh = record.changeTag().isEmpty();
    return (exists && (fresh || record.changeTag() != QString::number(storedTag))) || (!exists && !fresh);
}

// Every key of a new record or of an all-keys save; only the changed ones otherwise.
QStringList keysToWrite(const CloudRecordFields& fields, bool allKeys) {
    // A listed key may have no value. The savers delete its old row and insert none, which is how
    // a removed field reaches the database.
    return allKeys ? fields.keys() : QStringList(fields.changedKeys().cbegin(), fields.changedKeys().cend());
}

} // namespace

// Lives on the worker thread: the connection, the value key and every statement.
class PostgresCloudDatabase::Session {
public:
    explicit Session(PostgresCloudOptions options) : m_options(std::move(options)) {}

    // Hands the main thread a new listening connection, with the subscribed zones whose changes
    // it may have missed while there was none.
    std::function<void(std::shared_ptr<PgConnection>, QList<CloudZoneID>)> startListening;

    // Ask for the connection here for each statement instead of keeping the reference, since a
    // later call may have replaced it. The steps inside connect() take the new connection as an
    // argument, because m_db is still empty then and calling this would connect once more.
    PgConnection& db() {
        if (!m_db || m_db->isBroken()) {
            // The statements of a transaction all go to its one connection: one that broke under
            // it fails the operation, and the next operation connects again.
            if (m_openTransactions > 0)
                throw CloudError(CloudErrorCode::networkFailure);
            connect();
        }
        return *m_db;
    }

    Transaction begin(const char* statement = "begin") {
        // Makes sure m_db is set and working before the transaction takes its share of it.
        db();
        return Transaction(m_db, m_openTransactions, statement);
    }

    // The server process of the working connection: notifications it sent are this instance's own.
    int ownBackendPid() const { return m_ownBackendPid.load(); }

    // A new listening connection, for the main thread to read.
    std::pair<std::shared_ptr<PgConnection>, QList<CloudZoneID>> openListener() {
        // A connection of its own, since libpq does not allow two threads to use one at the same
        // time: the main thread reads this one while the worker runs statements on the other.
        auto listener = std::make_shared<PgConnection>(m_options.connectionInfo);
        // Listening starts before the zones are read. A change committed in between is then either
        // notified or covered by the fetch that follows; the other order would leave a gap.
        listener->execute((QByteArray("listen ") + notifyChannel).constData());
        QList<CloudZoneID> zones;
        const PgResult subscribed =
            listener->exec("select zone_name, owner_name from zelko_zones where subscribed");
        for (int i = 0; i < subscribed.rows(); ++i)
            zones.append(CloudZoneID{subscribed.text(i, 0), subscribed.text(i, 1)});
        return {std::move(listener), std::move(zones)};
    }

    // --- zones ---------------------------------------------------------------------------------

    std::optional<ZoneRow> findZone(const CloudZoneID& zone) {
        const PgResult rows = db().exec(
            "select id, incarnation, last_sequence from zelko_zones where zone_name = $1 and owner_name = $2",
            PgParams().text(zone.zoneName).text(zone.ownerName));
        if (rows.rows() == 0)
            return std::nullopt;
        return ZoneRow{rows.integer(0, 0), QUuid::fromRfc4122(rows.bytes(0, 1)), rows.integer(0, 2)};
    }

    ZoneRow zone(const CloudZoneID& zone) {
        // Turns a missing zone into an error. Thrown inside a transaction, it also rolls that
        // transaction back as the stack unwinds.
        auto found = findZone(zone);
        if (!found)
            throw CloudError(CloudErrorCode::zoneNotFound);
        return *found;
    }

    void saveZone(const CloudZoneID& zone) {
        // Saving a zone that exists changes nothing, and it keeps its incarnation, so tokens given
        // out for it stay valid. A zone that was deleted and saved again gets a new incarnation,
        // and zoneChanges refuses the old tokens.
        db().exec(
            "insert into zelko_zones (zone_name, owner_name, incarnation) values ($1, $2, gen_random_uuid()) "
            "on conflict (zone_name, owner_name) do nothing",
            PgParams().text(zone.zoneName).text(zone.ownerName));
    }

    void deleteZone(const CloudZoneID& zoneID) {
        Transaction transaction = begin();
        const ZoneRow row = zone(zoneID);
        // The large objects go first: the delete below cascades to the field rows, and with them
        // the only record of which objects belonged to the zone would be lost.
        forgetAssets(db().exec("select lo_unlink(asset_oid), asset_id from zelko_fields "
                               "where zone_id = $1 and asset_oid is not null",
                               PgParams().integer(row.id)));
        db().exec("delete from zelko_zones where id = $1", PgParams().integer(row.id));
        transaction.commit();
    }

    void saveSubscription(const CloudZoneSubscription& subscription) {
        Transaction transaction = begin();
        const ZoneRow row = zone(subscription.zoneID);
        // zone() has already thrown for a missing zone, where this update alone would match no row
        // and seem to succeed. The mark sits in the shared zone row, so it holds for every
        // computer that uses the database.
        db().exec("update zelko_zones set subscribed = true where id = $1", PgParams().integer(row.id));
        transaction.commit();
    }

    // --- reading -------------------------------------------------------------------------------

    using Progress = std::function<void(const CloudRecordID&, double)>;

    // The named live records of a zone, with the desired keys; assets are fetched into the cache.
    QHash<QString, CloudRecord> readRecords(const ZoneRow& row, const CloudZoneID& zoneID,
                                            const QStringList& names, const CloudDesiredKeys& desiredKeys,
                                            const Progress& progress = {}) {
        // Live records are read first, then the fields of all of them in one statement, joined
        // here by name. Callers need an open transaction around this, because a large object can
        // be read only inside one. A name with no live record is missing from the result, and
        // callers decide what that means.
        QHash<QString, CloudRecord> records;
        if (names.isEmpty())
            return records;
        const PgResult rows =
            db().exec("select record_name, record_type, change_tag from zelko_records "
                      "where zone_id = $1 and record_name = any($2::text[]) and not deleted",
                      PgParams().integer(row.id).textArray(names));
        for (int i = 0; i < rows.rows(); ++i) {
            CloudRecord record(rows.text(i, 1), CloudRecordID{rows.text(i, 0), zoneID});
            // The tag leaves as decimal text, the form in which changeTagRefused compares it on
            // the next save.
            record.setChangeTag(QString::number(rows.integer(i, 2)));
            records.insert(rows.text(i, 0), std::move(record));
        }
        PgParams params;
        params.integer(row.id).textArray(names);
        const char* sql =
            "select record_name, encrypted, field_key, kind, text_value, integer_value, date_value, "
            "bytes_value, asset_id, asset_oid from zelko_fields "
            "where zone_id = $1 and record_name = any($2::text[])";
        const char* keyedSql =
            "select record_name, encrypted, field_key, kind, text_value, integer_value, "
            "date_value, bytes_value, asset_id, asset_oid from zelko_fields "
            "where zone_id = $1 and record_name = any($2::text[]) and field_key = any($3::text[])";
        // No list means every key, while an empty list matches no field and gives bare records.
        // Filtering in the statement also spares the download of files under keys nobody asked
        // for.
        if (desiredKeys)
            params.textArray(*desiredKeys);
        const PgResult fields = db().exec(desiredKeys ? keyedSql : sql, params);
        for (int i = 0; i < fields.rows(); ++i) {
            auto record = records.find(fields.text(i, 0));
            // Names without a live record were left out above, so their fields have nowhere to go.
            if (record == records.end())
                continue;
            const QString key = fields.text(i, 2);
            // This comes before the switch because a sealed row has null in its kind column; its
            // kind is inside the sealed bytes. The column numbers here and below follow the order
            // of both select lists.
            if (fields.boolean(i, 1)) {
                if (auto value = openValue(record->recordID(), key, fields.bytes(i, 7)))
                    record->encryptedValues().set(key, std::move(*value));
                continue;
            }
            switch (CloudFieldKind(fields.integer(i, 3))) {
            case CloudFieldKind::text:
                record->fields().set(key, fields.text(i, 4));
                break;
            case CloudFieldKind::integer:
                record->fields().set(key, fields.integer(i, 5));
                break;
            case CloudFieldKind::date:
                record->fields().set(key, Date(fields.real(i, 6)));
                break;
            case CloudFieldKind::bytes:
                record->fields().set(key, fields.bytes(i, 7));
                break;
            case CloudFieldKind::asset: {
                const CloudRecordID id = record->recordID();
                // A file that is not in the cache is downloaded at this point, so the whole read
                // waits for it.
                record->fields().set(
                    key, CloudAsset{cachedAsset(fields.integer(i, 8), fields.oid(i, 9), [&](double f) {
                        if (progress)
                            progress(id, f);
                    })});
                break;
            }
            }
        }
        // Leaves no key marked as changed, so a later save of changed keys sends only what the
        // caller sets from here on.
        for (CloudRecord& record : records)
            record.clearChangedKeys();
        return records;
    }

    QList<CloudRecordResult> fetchRecords(const QList<CloudRecordID>& ids,
                                          const CloudDesiredKeys& desiredKeys,
                                          const Progress& progress = {}) {
        // Repeatable read gives every statement in the transaction the same snapshot. Otherwise a
        // save between the two queries of readRecords could pair an old change tag with new
        // fields, and the next save would then be refused.
        Transaction transaction = begin("begin isolation level repeatable read");
        QHash<CloudZoneID, QStringList> namesByZone;
        // Grouping costs a fixed number of statements per zone, not per record. A name that is
        // asked for twice stands twice in the array, which `any` matches as one.
        for (const CloudRecordID& id : ids)
            namesByZone[id.zoneID].append(id.recordName);
        QHash<CloudZoneID, std::optional<QHash<QString, CloudRecord>>> found;
        for (auto it = namesByZone.cbegin(); it != namesByZone.cend(); ++it) {
            const auto row = findZone(it.key());
            if (row)
                found.insert(it.key(), readRecords(*row, it.key(), it.value(), desiredKeys, progress));
            else
                found[it.key()]; // no such zone (inserting a nullopt trips GCC's -O3 uninitialised warning)
        }
        transaction.commit();
        QList<CloudRecordResult> results;
        // One result per requested id, in the order asked and with repeats kept. A missing zone or
        // record is that entry's error and leaves the others untouched.
        for (const CloudRecordID& id : ids) {
            const auto& zoneRecords = found[id.zoneID];
            if (!zoneRecords)
                results.append({id, std::nullopt, CloudError(CloudErrorCode::zoneNotFound)});
            else if (const auto record = zoneRecords->constFind(id.recordName);
                     record != zoneRecords->constEnd())
                results.append({id, *record, std::nullopt});
            else
                results.append({id, std::nullopt, CloudError(CloudErrorCode::unknownItem)});
        }
        return results;
    }

    CloudQueryPage query(const CloudQueryCursor& cursor, const CloudDesiredKeys& desiredKeys,
                         int resultsLimit) {
        const int limit = resultsLimitOf(resultsLimit);
        Transaction transaction = begin("begin isolation level repeatable read");
        const ZoneRow row = zone(cursor.zoneID);
        // One row more than the limit is asked for, only to learn whether another page follows.
        // With a limit of 2 and the names a, b, c, the page holds a and b, and its cursor points
        // after b.
        const PgResult names = db().exec("select record_name from zelko_records where zone_id = $1 and "
                                         "record_type = $2 and not deleted and record_name > $3 "
                                         "order by record_name limit $4",
                                         PgParams()
                                             .integer(row.id)
                                             .text(cursor.recordType)
                                             .text(cursor.afterRecordName)
                                             .integer(limit + 1));
        QStringList ordered;
        for (int i = 0; i < std::min(names.rows(), limit); ++i)
            ordered.append(names.text(i, 0));
        auto records = readRecords(row, cursor.zoneID, ordered, desiredKeys);
        transaction.commit();
        CloudQueryPage page;
        // The lookup finds each name: both queries see the same snapshot, so a record listed above
        // cannot have been deleted since.
        for (const QString& name : ordered)
            page.records.append(records.value(name));
        // The cursor remembers a name and not a count, so records added or deleted between two
        // pages do not shift the next one.
        if (names.rows() > limit)
            page.cursor = CloudQueryCursor{cursor.zoneID, cursor.recordType, ordered.last()};
        return page;
    }

    CloudZoneChanges zoneChanges(const CloudZoneID& zoneID, const std::optional<CloudChangeToken>& since,
                                 const CloudDesiredKeys& desiredKeys, int resultsLimit) {
        const int limit = resultsLimitOf(resultsLimit);
        Transaction transaction = begin("begin isolation level repeatable read");
        const ZoneRow row = zone(zoneID);
        // A token from a later point than the zone has reached (the database was restored from
        // an older backup) would skip, for good, what is written after the restore.
        if (since && (since->zoneIncarnation != row.incarnation || since->sequence > row.lastSequence))
            throw CloudError(CloudErrorCode::changeTokenExpired);
        // A record has a single row, so several changes since the token show up once, at the
        // latest number. As in query(), the extra row only tells whether more follow.
        const PgResult entries =
            db().exec("select record_name, record_type, deleted, sequence from zelko_records "
                      "where zone_id = $1 and sequence > $2 order by sequence limit $3",
                      PgParams().integer(row.id).integer(since ? since->sequence : 0).integer(limit + 1));
        const int count = std::min(entries.rows(), limit);
        QStringList live;
        // Only live records need their fields read; a deleted one is reported by its name and type
        // alone.
        for (int i = 0; i < count; ++i)
            if (!entries.boolean(i, 2))
                live.append(entries.text(i, 0));
        const auto records = readRecords(row, zoneID, live, desiredKeys);
        transaction.commit();
        CloudZoneChanges changes;
        changes.moreComing = entries.rows() > limit;
        for (int i = 0; i < count; ++i) {
            const CloudRecordID id{entries.text(i, 0), zoneID};
            // The row of a deleted record still has its type, which the caller gets along with the
            // id.
            if (entries.boolean(i, 2))
                changes.deleted.append({id, entries.text(i, 1)});
            else if (const auto record = records.constFind(id.recordName); record != records.constEnd())
                changes.changed.append({id, *record, std::nullopt});
        }
        // With a limit of 2 and changes 5, 8 and 9 after token 4, the first call returns 5 and 8
        // with token 8, and the second returns 9. On the last page the token takes the zone's own
        // number from the same snapshot, so nothing written later is skipped.
        changes.token = {row.incarnation, changes.moreComing ? entries.integer(count - 1, 3)
                                                             : std::max(row.lastSequence, qint64(0))};
        return changes;
    }

    // --- writing -------------------------------------------------------------------------------

    CloudModifyResult modify(const QList<CloudRecord>& saving, const QList<CloudRecordID>& deleting,
                             CloudSavePolicy policy) {
        // The whole call is one transaction. A save that is refused or fails becomes an entry in
        // the result, while a broken connection or a failing deletion throws and undoes
        // everything.
        CloudModifyResult result;
        QSet<qint64> changedZones;
        QHash<CloudZoneID, std::optional<ZoneRow>> zones;
        const auto zoneOf = [&](const CloudZoneID& id) -> std::optional<ZoneRow> {
            // Each zone is looked up once per call, and a missing zone is remembered as missing
            // too.
            if (!zones.contains(id))
                zones.insert(id, findZone(id));
            return zones.value(id);
        };
        Transaction transaction = begin();
        QList<std::optional<CloudError>> outcomes(saving.size());
        const auto saveSingle = [&](qsizetype index, const ZoneRow& row) {
            // After a failed statement PostgreSQL rejects all others until a rollback. The
            // savepoint limits that rollback to this one record and keeps those saved before it.
            db().execute("savepoint record");
            try {
                saveOne(row, saving[index], policy);
                db().execute("release savepoint record");
            } catch (const CloudError& error) {
                // On a broken connection there is no savepoint to return to and the server drops
                // the transaction, so the whole call has to fail.
                if (db().isBroken())
                    throw;
                db().execute("rollback to savepoint record");
                outcomes[index] = error;
            }
        };
        // Records of a zone go in one set of statements; one with a file, or a second save of a
        // record in this call, goes on its own, in the order sent.
        QHash<CloudZoneID, QList<qsizetype>> batches;
        QList<qsizetype> singles;
        QSet<CloudRecordID> batchedIDs;
        for (qsizetype i = 0; i < saving.size(); ++i) {
            const CloudRecordID& id = saving[i].recordID();
            if (!zoneOf(id.zoneID)) {
                outcomes[i] = CloudError(CloudErrorCode::zoneNotFound);
            } else if (holdsAsset(saving[i]) || batchedIDs.contains(id)) {
                singles.append(i);
            } else {
                // A batch must name each record once: an insert with `on conflict do update` fails
                // if it would touch the same row twice.
                batchedIDs.insert(id);
                batches[id.zoneID].append(i);
            }
        }
        for (auto batch = batches.cbegin(); batch != batches.cend(); ++batch) {
            const ZoneRow row = *zoneOf(batch.key());
            db().execute("savepoint records");
            try {
                // Refused records come back in `errors` without an exception. An exception means
                // that a statement failed for the batch as a whole, without saying which record
                // caused it.
                const auto errors = saveMany(row, saving, batch.value(), policy);
                db().execute("release savepoint records");
                // errors[n] belongs to the n-th entry of the batch, whose value is the position in
                // `saving`: in a batch of positions 0 and 3, errors[1] goes to outcomes[3].
                for (qsizetype n = 0; n < batch.value().size(); ++n)
                    outcomes[batch.value()[n]] = errors[n];
            } catch (const CloudError&) {
                if (db().isBroken())
                    throw;
                // Record by record instead, so that one record's failure costs only that record.
                db().execute("rollback to savepoint records");
                for (const qsizetype index : batch.value())
                    saveSingle(index, row);
            }
        }
        for (const qsizetype index : singles)
            saveSingle(index, *zoneOf(saving[index].recordID().zoneID));
        QList<std::pair<CloudRecordID, ZoneRow>> saved;
        // Results follow the order of `saving`, whatever order the batches ran in. Only zones with
        // a successful save count as changed.
        for (qsizetype i = 0; i < saving.size(); ++i) {
            const CloudRecordID& id = saving[i].recordID();
            result.saved.append({id, std::nullopt, outcomes[i]});
            if (!outcomes[i]) {
                const ZoneRow row = *zoneOf(id.zoneID);
                changedZones.insert(row.id);
                saved.append({id, row});
            }
        }
        // Deletions run after all saves, and no savepoint guards them.
        for (const CloudRecordID& id : deleting) {
            const auto row = zoneOf(id.zoneID);
            if (!row) {
                result.deleted.append({id, CloudError(CloudErrorCode::zoneNotFound)});
                continue;
            }
            // Deleting a record that is not there succeeds as well, but then nothing changed and
            // the zone sends no notification for it.
            if (deleteOne(*row, id))
                changedZones.insert(row->id);
            result.deleted.append({id, std::nullopt});
        }
        // PostgreSQL delivers the notification only when the transaction commits, so a listener
        // that fetches at once finds the new data. The payload is zone name, character 31 and
        // owner name, the form readNotifications splits. A zone without a subscription gives no
        // row and so no notification.
        for (const qint64 zoneId : changedZones)
            db().exec("select pg_notify($1, zone_name || chr(31) || owner_name) from zelko_zones "
                      "where id = $2 and subscribed",
                      PgParams().text(QString::fromLatin1(notifyChannel)).integer(zoneId));
        // The records as the server now holds them, read once per zone.
        QHash<CloudZoneID, QStringList> savedNames;
        for (const auto& [id, row] : saved)
            savedNames[id.zoneID].append(id.recordName);
        QHash<CloudZoneID, QHash<QString, CloudRecord>> savedRecords;
        // Reading back gives the caller the new change tags and the fields it did not send, such
        // as those another computer wrote before a save of changed keys.
        for (auto it = savedNames.cbegin(); it != savedNames.cend(); ++it)
            savedRecords.insert(it.key(),
                                readRecords(*zones.value(it.key()), it.key(), it.value(), std::nullopt));
        for (CloudRecordResult& entry : result.saved)
            if (!entry.error)
                entry.record = savedRecords.value(entry.recordID.zoneID).value(entry.recordID.recordName);
        // The commit waits for the read above, which may need large objects and should see this
        // call's state before another writer changes it.
        transaction.commit();
        return result;
    }

private:
    // Holds saves and deletions of one record back until the other's transaction ends: a record
    // that is not there yet has no row to lock, and two first saves would both write its fields.
    void lockRecord(const ZoneRow& row, const CloudRecordID& id) {
        // The key is a hash of the name seeded with the zone's id, and saveMany computes the same
        // one, so single and batched saves hold each other back. Two names with the same hash
        // merely wait for each other without need. The lock ends with the transaction.
        db().exec("select pg_advisory_xact_lock(hashtextextended($2, $1))",
                  PgParams().integer(row.id).text(id.recordName));
    }

    static bool holdsAsset(const CloudRecord& record) {
        // Encrypted values are searched too, although they may not hold assets: such a record then
        // goes on its own, and the refusal in addFieldParams costs only that record.
        for (const CloudRecordFields* fields : {&record.fields(), &record.encryptedValues()}) {
            for (const QString& key : fields->keys()) {
                const auto value = fields->value(key);
                if (value && std::holds_alternative<CloudAsset>(*value))
                    return true;
            }
        }
        return false;
    }

    // The nine columns of a field row after its zone and record: encrypted, key, kind, and the
    // value in the column of its kind.
    void addFieldParams(PgParams& params, const CloudRecordID& id, Sealing sealing, const QString& key,
                        const CloudFieldValue& value) {
        const bool encrypted = sealing == Sealing::encrypted;
        // Every path below must add exactly nine parameters in the column order of the insert. The
        // callers number the placeholders by that count, so one too many or too few would shift
        // all later rows.
        params.boolean(encrypted).text(key);
        if (encrypted) {
            if (std::holds_alternative<CloudAsset>(value))
                throw CloudError(CloudErrorCode::invalidArguments,
                                 QStringLiteral("Encrypted values cannot hold assets."));
            // The kind is sealed together with the value and the kind column stays null, so the
            // table shows that a sealed field exists and its key, but not what it holds.
            const QByteArray sealed =
                crypto::aesGcmSeal(m_valueKey, serializeValue(value), valueAssociatedData(id, key))
                    .combined();
            params.null().null().null().null().bytes(sealed).null().null();
            return;
        }
        // The plain kind tells readRecords which of the value columns to read; the others are
        // null.
        params.integer(int(cloudFieldKind(value)));
        std::visit(
            [&](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, QString>)
                    params.text(held).null().null().null().null().null();
                else if constexpr (std::is_same_v<T, qint64>)
                    params.null().integer(held).null().null().null().null();
                else if constexpr (std::is_same_v<T, Date>)
                    params.null().null().real(held.secondsSinceReferenceDate()).null().null().null();
                else if constexpr (std::is_same_v<T, QByteArray>)
                    params.null().null().null().bytes(held).null().null();
                else
                    importAsset(held, params);
            },
            value);
    }

    // Saves records of one zone, none holding a file and each named once, with a fixed number
    // of statements however many they are; the same rules per record as saveOne. The error of
    // each record that was refused, in the order given.
    QList<std::optional<CloudError>> saveMany(const ZoneRow& row, const QList<CloudRecord>& saving,
                                              const QList<qsizetype>& indices, CloudSavePolicy policy) {
        QStringList names;
        for (const qsizetype index : indices)
            names.append(saving[index].recordID().recordName);
        // The same locks as saveOne takes, in one order for every writer.
        db().exec("select pg_advisory_xact_lock(lock_key) from (select distinct hashtextextended(name, $1) "
                  "as lock_key from unnest($2::text[]) as name order by 1) as keys",
                  PgParams().integer(row.id).textArray(names));
        // Read only after the locks are held. Read earlier, a tag could pass the check below and
        // still be replaced by another save before this one writes.
        const PgResult existing = db().exec("select record_name, change_tag, deleted from zelko_records "
                                            "where zone_id = $1 and record_name = any($2::text[]) for update",
                                            PgParams().integer(row.id).textArray(names));
        struct Existing {
            qint64 changeTag = 0;
            bool deleted = false;
        };
        QHash<QString, Existing> found;
        for (int i = 0; i < existing.rows(); ++i)
            found.insert(existing.text(i, 0), Existing{existing.integer(i, 1), existing.boolean(i, 2)});

        QList<std::optional<CloudError>> errors(indices.size());
        QStringList savedNames, savedTypes, clearedNames, removedNames, removedEncrypted, removedKeys;
        QList<std::pair<const CloudRecord*, QStringList>> plainRows, encryptedRows;
        for (qsizetype n = 0; n < indices.size(); ++n) {
            const CloudRecord& record = saving[indices[n]];
            const QString& name = record.recordID().recordName;
            const auto stored = found.constFind(name);
            // A deleted record counts as absent for the tag check and the choice of keys, although
            // its row is still there and is reused by the insert below.
            const bool exists = stored != found.constEnd() && !stored->deleted;
            if (policy == CloudSavePolicy::ifServerRecordUnchanged &&
                changeTagRefused(record, exists, exists ? stored->changeTag : 0)) {
                // A refused record is left out of all the lists below, so it uses no sequence
                // number and keeps its stored fields.
                errors[n] = CloudError(CloudErrorCode::serverRecordChanged);
                continue;
            }
            // A new record has no stored fields to build on, so all its keys are written whatever
            // the policy.
            const bool allKeys = policy == CloudSavePolicy::allKeys || !exists;
            const QStringList plainKeys = keysToWrite(record.fields(), allKeys);
            const QStringList encryptedKeys = keysToWrite(record.encryptedValues(), allKeys);
            savedNames.append(name);
            savedTypes.append(record.recordType());
            if (stored == found.constEnd()) {
                // A record never seen before has no fields to replace.
            } else if (allKeys) {
                clearedNames.append(name);
            } else {
                // The same key may exist both plain and encrypted as two separate rows, so the
                // flag is part of what is removed. The three lists grow together, and the
                // statement joins them again by position.
                for (const auto& [encrypted, keys] :
                     {std::pair{false, plainKeys}, std::pair{true, encryptedKeys}}) {
                    for (const QString& key : keys) {
                        removedNames.append(name);
                        removedEncrypted.append(encrypted ? QStringLiteral("t") : QStringLiteral("f"));
                        removedKeys.append(key);
                    }
                }
            }
            // The pointers refer into `saving`, which outlives this call. Both lists get an entry
            // for every accepted record, so one index serves them both.
            plainRows.append({&record, plainKeys});
            encryptedRows.append({&record, encryptedKeys});
        }
        // With every record refused there is nothing to number, and the zone's sequence stays
        // where it was.
        if (savedNames.isEmpty())
            return errors;

        // The update locks the zone's row until the transaction ends, so other writers to the zone
        // wait here and numbers become visible in the order of commits. Without this a reader
        // could see 12 while 11 is uncommitted, take 12 as its token and never learn of 11.
        const qint64 last =
            db().exec("update zelko_zones set last_sequence = last_sequence + $2 where id = $1 "
                      "returning last_sequence",
                      PgParams().integer(row.id).integer(savedNames.size()))
                .integer(0, 0);
        QStringList sequences;
        // The update returned the last number of a reserved run. If the zone stood at 10 and three
        // records are saved, `last` is 13 and the records get 11, 12 and 13 in the order given.
        for (qsizetype n = 0; n < savedNames.size(); ++n)
            sequences.append(QString::number(last - savedNames.size() + 1 + n));
        db().exec(
            "insert into zelko_records (zone_id, record_name, record_type, change_tag, sequence) "
            "select $1, saved.name, saved.type, nextval('zelko_change_tags'), saved.sequence "
            "from unnest($2::text[], $3::text[], $4::text[]::bigint[]) with ordinality "
            "as saved(name, type, sequence, position) order by saved.position "
            "on conflict (zone_id, record_name) do update set record_type = excluded.record_type, "
            "change_tag = excluded.change_tag, sequence = excluded.sequence, deleted = false",
            PgParams().integer(row.id).textArray(savedNames).textArray(savedTypes).textArray(sequences));
        // Old rows have to go before the new ones are inserted, since both may have the same
        // primary key. The statement unlinks the large objects of the rows it deletes and returns
        // their asset ids for the cache.
        if (!clearedNames.isEmpty())
            forgetAssets(
                db().exec("with gone as (delete from zelko_fields where zone_id = $1 and record_name = "
                          "any($2::text[]) returning asset_oid, asset_id) "
                          "select lo_unlink(asset_oid), asset_id from gone where asset_oid is not null",
                          PgParams().integer(row.id).textArray(clearedNames)));
        if (!removedNames.isEmpty())
            forgetAssets(
                db().exec("with gone as (delete from zelko_fields as field using unnest($2::text[], "
                          "$3::text[]::boolean[], $4::text[]) as removed(name, encrypted, key) "
                          "where field.zone_id = $1 and field.record_name = removed.name and "
                          "field.encrypted = removed.encrypted and field.field_key = removed.key "
                          "returning field.asset_oid, field.asset_id) "
                          "select lo_unlink(asset_oid), asset_id from gone where asset_oid is not null",
                          PgParams()
                              .integer(row.id)
                              .textArray(removedNames)
                              .textArray(removedEncrypted)
                              .textArray(removedKeys)));

        // The field rows, in statements of at most rowsPerInsert rows: a statement takes at most
        // 65,535 parameters.
        constexpr int rowsPerInsert = 4000;
        // A row takes ten parameters, its record name and the nine of addFieldParams, and all rows
        // share the zone id as $1. A full statement of 4000 rows thus has 40,001 parameters, below
        // the limit.
        PgParams params;
        QByteArray values;
        int rows = 0;
        const auto flush = [&] {
            // Covers a last call right after a full statement went out, and records that have no
            // fields at all.
            if (rows == 0)
                return;
            const QByteArray sql =
                "insert into zelko_fields (zone_id, record_name, encrypted, field_key, kind, "
                "text_value, integer_value, date_value, bytes_value, asset_id, asset_oid) "
                "values " +
                values;
            db().exec(sql.constData(), params);
            // Numbering starts again with every statement, so the parameters, the text and the row
            // count are reset together.
            params = PgParams();
            values.clear();
            rows = 0;
        };
        const auto addRow = [&](const CloudRecord& record, Sealing sealing, const QString& key,
                                const CloudFieldValue& value) {
            if (rows == 0)
                params.integer(row.id);
            // Taken before this row adds its own parameters. The first row has base 1 and uses $2
            // to $11, and the second has base 11 and uses $12 to $21.
            const int base = params.count();
            values += (rows++ ? ",($1" : "($1");
            for (int i = 1; i <= 10; ++i)
                values += ",$" + QByteArray::number(base + i);
            values += ')';
            params.text(record.recordID().recordName);
            addFieldParams(params, record.recordID(), sealing, key, value);
            if (rows >= rowsPerInsert)
                flush();
        };
        // Fields are written only after the record rows exist, as their foreign key demands. A key
        // that has no value is skipped, which leaves it deleted.
        for (qsizetype n = 0; n < plainRows.size(); ++n) {
            const auto& [record, plainKeys] = plainRows[n];
            for (const QString& key : plainKeys)
                if (const auto value = record->fields().value(key))
                    addRow(*record, Sealing::plain, key, *value);
            for (const QString& key : encryptedRows[n].second)
                if (const auto value = record->encryptedValues().value(key))
                    addRow(*record, Sealing::encrypted, key, *value);
        }
        // Sends the rows that did not fill a whole statement.
        flush();
        return errors;
    }

    void saveOne(const ZoneRow& row, const CloudRecord& record, CloudSavePolicy policy) {
        const CloudRecordID& id = record.recordID();
        // Comes before the tag is read, so that the check and the write see no other save of this
        // record in between.
        lockRecord(row, id);
        const PgResult existing = db().exec("select change_tag, deleted from zelko_records "
                                            "where zone_id = $1 and record_name = $2 for update",
                                            PgParams().integer(row.id).text(id.recordName));
        // A row marked deleted counts as no record, so a save without a change tag may take the
        // name again.
        const bool exists = existing.rows() > 0 && !existing.boolean(0, 1);
        if (policy == CloudSavePolicy::ifServerRecordUnchanged &&
            changeTagRefused(record, exists, exists ? existing.integer(0, 0) : 0))
            throw CloudError(CloudErrorCode::serverRecordChanged);
        const bool allKeys = policy == CloudSavePolicy::allKeys || !exists;
        const QStringList plainKeys = keysToWrite(record.fields(), allKeys);
        const QStringList encryptedKeys = keysToWrite(record.encryptedValues(), allKeys);

        // Rows first, so a file that cannot be read fails the record before anything changes.
        PgParams params;
        QByteArray values;
        int rows = 0;
        const auto addRow = [&](Sealing sealing, const QString& key, const CloudFieldValue& value) {
            // $1 and $2 are the zone and the record name, shared by every row, so each row adds
            // nine. The first row uses $3 to $11 and the second $12 to $20.
            const int base = params.count();
            values += (rows++ ? ",(" : "(") + QByteArray("$1,$2");
            for (int i = 1; i <= 9; ++i)
                values += ",$" + QByteArray::number(base + i);
            values += ')';
            addFieldParams(params, id, sealing, key, value);
        };
        PgParams head;
        // The shared parameters must be in place before the first row, which takes its base from
        // their count.
        head.integer(row.id).text(id.recordName);
        params = head;
        for (const QString& key : plainKeys)
            if (const auto value = record.fields().value(key))
                addRow(Sealing::plain, key, *value);
        for (const QString& key : encryptedKeys)
            if (const auto value = record.encryptedValues().value(key))
                addRow(Sealing::encrypted, key, *value);

        // As in saveMany, this holds the zone's row until the transaction ends, so that a higher
        // number never shows before a lower one.
        const qint64 sequence =
            db().exec("update zelko_zones set last_sequence = last_sequence + 1 where id = $1 "
                      "returning last_sequence",
                      PgParams().integer(row.id))
                .integer(0, 0);
        db().exec(
            "insert into zelko_records (zone_id, record_name, record_type, change_tag, sequence) "
            "values ($1, $2, $3, nextval('zelko_change_tags'), $4) on conflict (zone_id, record_name) do "
            "update set record_type = excluded.record_type, change_tag = excluded.change_tag, "
            "sequence = excluded.sequence, deleted = false",
            PgParams().integer(row.id).text(id.recordName).text(record.recordType()).integer(sequence));
        // The test is for a row of any state and not for `exists`: a record that was deleted still
        // has its row and takes the branches below.
        if (existing.rows() == 0) {
            // A record never seen before has no fields to replace.
        } else if (allKeys) {
            removeFields(row.id, id.recordName, "");
        } else {
            removeFields(row.id, id.recordName, "and not encrypted and field_key = any($3::text[])",
                         plainKeys);
            removeFields(row.id, id.recordName, "and encrypted and field_key = any($3::text[])",
                         encryptedKeys);
        }
        // A record without values is complete with its own row, and an insert without rows would
        // be a syntax error.
        if (rows > 0) {
            const QByteArray sql =
                "insert into zelko_fields (zone_id, record_name, encrypted, field_key, kind, "
                "text_value, integer_value, date_value, bytes_value, asset_id, asset_oid) values " +
                values;
            db().exec(sql.constData(), params);
        }
    }

    void removeFields(qint64 zoneId, const QString& recordName, const char* condition,
                      const QStringList& keys = {}) {
        PgParams params;
        params.integer(zoneId).text(recordName);
        // Without a condition all fields of the record go. With one, the keys fill its $3, and an
        // empty key list means there is nothing to remove, not that everything goes.
        if (*condition) {
            if (keys.isEmpty())
                return;
            params.textArray(keys);
        }
        const QByteArray where = "where zone_id = $1 and record_name = $2 " + QByteArray(condition);
        // Unlinks before the delete, because the row holds the only reference to its large object.
        forgetAssets(db().exec(("select lo_unlink(asset_oid), asset_id from zelko_fields " + where +
                                " and asset_oid is not null")
                                   .constData(),
                               params));
        db().exec(("delete from zelko_fields " + where).constData(), params);
    }

    // Copies the file into the database now: the caller deletes it once the save returns. The
    // cache gets the same bytes, so the saved record's asset needs no download.
    void importAsset(const CloudAsset& asset, PgParams& params) {
        // The file to upload may have a name that is not UTF-8: its bytes name it.
        const Oid oid = lo_import(db().handle(), localpath::toBytes(asset.filePath).constData());
        // A file that cannot be read and a lost connection both end up here. The first is the
        // record's own error and the caller can go on; the second has to fail as a connection
        // error.
        if (oid == InvalidOid) {
            if (db().isBroken())
                db().fail("asset import");
            throw CloudError(CloudErrorCode::invalidArguments,
                             QStringLiteral("An asset file could not be read."));
        }
        // The id names the cached copy. A database sequence does not step back on a rollback, so a
        // copy left by a failed save is not taken for the file of a later one.
        const qint64 assetId = db().exec("select nextval('zelko_asset_ids')").integer(0, 0);
        localpath::copy(asset.filePath, cachePath(assetId));
        // Fills the six value columns: the first four are null, then come the asset's id and the
        // large object's number.
        params.null().null().null().null().integer(assetId).integer(oid);
    }

    bool deleteOne(const ZoneRow& row, const CloudRecordID& id) {
        lockRecord(row, id);
        const PgResult existing =
            db().exec("select 1 from zelko_records where zone_id = $1 and record_name = $2 "
                      "and not deleted for update",
                      PgParams().integer(row.id).text(id.recordName));
        // No live record means no new sequence number, so deleting again does not send readers
        // another change.
        if (existing.rows() == 0)
            return false;
        removeFields(row.id, id.recordName, "");
        // A deletion takes a number like a save does, which is how it gets past the tokens of
        // other computers.
        const qint64 sequence =
            db().exec("update zelko_zones set last_sequence = last_sequence + 1 where id = $1 "
                      "returning last_sequence",
                      PgParams().integer(row.id))
                .integer(0, 0);
        // The row stays as a marker, with its type and the new number, for zoneChanges to report.
        // The new change tag makes it differ from every tag given out for the record before.
        db().exec("update zelko_records set deleted = true, sequence = $3, change_tag = "
                  "nextval('zelko_change_tags') "
                  "where zone_id = $1 and record_name = $2",
                  PgParams().integer(row.id).text(id.recordName).integer(sequence));
        return true;
    }

    std::optional<CloudFieldValue> openValue(const CloudRecordID& id, const QString& key,
                                             const QByteArray& sealed) {
        try {
            // The associated data is built from where the field was found, so the tag check fails
            // unless the value was sealed for this very record and key.
            return deserializeValue(crypto::aesGcmOpen(m_valueKey, crypto::SealedBox::fromCombined(sealed),
                                                       valueAssociatedData(id, key)));
        } catch (const crypto::CryptoError&) {
            // Another key or altered bytes: the field reads as absent, the rest of the record stays.
            qCWarning(lcPlatform) << "cloud database: an encrypted value of" << id.recordName
                                  << "did not open";
            return std::nullopt;
        }
    }

    // Drops the cached copies of assets whose rows are gone: column 1 of `rows` holds their ids.
    // Should the transaction not commit, a record keeps its asset and fetches it again.
    void forgetAssets(const PgResult& rows) {
        // Files are removed before the transaction ends, which is allowed because the cache is
        // only a copy of what the database holds.
        for (int i = 0; i < rows.rows(); ++i)
            QFile::remove(cachePath(rows.integer(i, 1)));
    }

    // Copies left by other computers' deletions, or by a run that ended early.
    void pruneAssetCache(PgConnection& db) {
        // Takes the connection as an argument because it runs inside connect(), before m_db is
        // set.
        const PgResult named = db.exec("select asset_id from zelko_fields where asset_id is not null");
        QSet<QString> kept;
        for (int i = 0; i < named.rows(); ++i)
            kept.insert(QStringLiteral("asset-%1").arg(named.integer(i, 0)));
        const QDir cache(m_cacheDirectory);
        // The pattern also matches the .part file of a download that was cut short. Its name is
        // not among the kept ones, so it goes as well.
        for (const QString& name : cache.entryList({QStringLiteral("asset-*")}, QDir::Files))
            if (!kept.contains(name))
                QFile::remove(cache.filePath(name));
    }

    QString cachePath(qint64 assetId) const {
        return QDir(m_cacheDirectory).filePath(QStringLiteral("asset-%1").arg(assetId));
    }

    QString cachedAsset(qint64 assetId, quint32 oid, const std::function<void(double)>& progress) {
        const QString path = cachePath(assetId);
        // An asset keeps its id for life and a changed file gets a new one, so a cached copy needs
        // no check for age.
        if (QFileInfo::exists(path)) {
            progress(1.0);
            return path;
        }
        PGconn* conn = db().handle();
        // The descriptor lives only as long as the surrounding transaction, which each caller of
        // readRecords has open.
        const int fd = lo_open(conn, oid, INV_READ);
        if (fd < 0)
            db().fail("asset open");
        const pg_int64 size = lo_lseek64(conn, fd, 0, SEEK_END);
        lo_lseek64(conn, fd, 0, SEEK_SET);
        // The download grows under another name, so a run that stops midway leaves nothing that
        // the check for a cached copy above would accept.
        QFile part(path + QStringLiteral(".part"));
        if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            lo_close(conn, fd);
            throw CloudError(CloudErrorCode::internalError,
                             QStringLiteral("The asset cache cannot be written."));
        }
        QByteArray buffer(assetChunk, '\0');
        pg_int64 done = 0;
        while (true) {
            const int read = lo_read(conn, fd, buffer.data(), size_t(buffer.size()));
            if (read < 0) {
                // The partial file goes before fail() is called, so nothing of it stays behind.
                part.remove();
                db().fail("asset read");
            }
            if (read == 0)
                break;
            part.write(buffer.constData(), read);
            done += read;
            // Reports only real fractions: 1 MiB in four chunks gives 0.25, 0.5 and 0.75, and the
            // call after the loop gives 1.0 once the file has its final name. An unknown or zero
            // size reports no fractions.
            if (size > 0 && done < size)
                progress(double(done) / double(size));
        }
        lo_close(conn, fd);
        part.close();
        // The rename does not replace an existing file. If the target is already there, another
        // instance fetched the same asset first, and its copy will do.
        if (!part.rename(path) && !QFileInfo::exists(path))
            throw CloudError(CloudErrorCode::internalError,
                             QStringLiteral("The asset cache cannot be written."));
        progress(1.0);
        return path;
    }

    void connect() {
        // m_db stays empty until every step below has worked. If one throws, the next operation
        // starts again from the top and does not use a half-prepared connection.
        m_db.reset();
        auto connection = std::make_shared<PgConnection>(m_options.connectionInfo);
        const QByteArray password = connection->password();
        // An empty password would still derive a key, but one that anybody could derive, so the
        // connection is refused even if the server would accept it.
        if (password.isEmpty())
            throw PgConnectError(
                PgConnectError::Reason::refused,
                QStringLiteral("The Zelko Cloud database has no password in ~/.pgpass; the key of "
                               "encrypted values is derived from it."));
        connection->execute("set client_min_messages = warning");
        const QByteArray salt = migrate(connection);
        // Needs the salt, which migrate() creates on first use, and is checked in the next step
        // before any value can be sealed with it.
        m_valueKey = derivedValueKey(password, salt);
        checkValueKey(*connection);
        const QByteArray databaseId =
            connection->exec("select value from zelko_meta where name = 'database-id'").bytes(0, 0).toHex();
        // Asset ids are unique only within one database. A folder named after the database's own
        // id keeps two databases from finding each other's files.
        m_cacheDirectory = QDir(m_options.cacheDirectory).filePath(QString::fromLatin1(databaseId));
        QDir().mkpath(m_cacheDirectory);
        QFile::setPermissions(m_options.cacheDirectory,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        pruneAssetCache(*connection);
        // Stored before the connection is put to use, so that the main thread can tell the
        // notifications of its first save from those of other computers.
        m_ownBackendPid.store(connection->backendPid());
        m_db = std::move(connection);

        if (startListening) {
            // The working connection serves without it: a listener that fails to come is tried
            // again on its own.
            try {
                auto [listener, zones] = openListener();
                startListening(std::move(listener), std::move(zones));
            } catch (const CloudError&) {
                // No connection stands for a failed attempt, and the main thread then plans the
                // next one.
                startListening(nullptr, {});
            }
        }
    }

    // Creates or upgrades the tables; several computers may start at once, so one lock orders them.
    static QByteArray migrate(const std::shared_ptr<PgConnection>& connection) {
        PgConnection& db = *connection;
        int open = 0;
        Transaction transaction(connection, open);
        // The lock ends with the transaction, also when a step below throws. A second computer
        // waits here, then finds the version row and skips the creation.
        db.execute("select pg_advisory_xact_lock(7236711)");
        db.execute("create table if not exists zelko_schema (version integer not null)");
        const auto foreign = [] {
            return PgConnectError(
                PgConnectError::Reason::refused,
                QStringLiteral("The Zelko Cloud database holds tables of Zelko's names that "
                               "Zelko did not make; it leaves them as they are. Use a "
                               "database of its own for Zelko Cloud."));
        };
        int current = 0;
        try {
            // A table of this name without such a column makes the query fail, which shows that
            // something else made it. An empty table gives null, read as version 0.
            const PgResult version = db.exec("select max(version) from zelko_schema");
            current = version.isNull(0, 0) ? 0 : int(version.integer(0, 0));
        } catch (const CloudError&) {
            if (db.isBroken())
                throw;
            throw foreign();
        }
        if (current > schemaVersion)
            throw PgConnectError(
                PgConnectError::Reason::newerSchema,
                QStringLiteral("This cloud database was set up by a newer version of Zelko."));
        // At version 0 none of these names should exist yet. If one does, the exception rolls back
        // everything done so far, including the table created above.
        if (current < 1 &&
            db.exec("select 1 from pg_class where relnamespace = current_schema()::regnamespace "
                    "and relname in ('zelko_meta', 'zelko_zones', 'zelko_records', "
                    "'zelko_fields', 'zelko_change_tags', 'zelko_asset_ids')")
                    .rows() > 0)
            throw foreign();
        if (current < 1) {
            // PQexec runs several statements from one string, which a call with parameters cannot
            // do.
            PGresult* created = PQexec(db.handle(), schemaV1);
            const bool ok = PQresultStatus(created) == PGRES_COMMAND_OK;
            PQclear(created);
            if (!ok)
                db.fail("schema creation");
            db.exec("insert into zelko_schema (version) values ($1)", PgParams().integer(schemaVersion));
        }
        // Random values are offered on every start, but only the first ever stored remain. That is
        // why the salt is read back below: using the fresh one would change the key on each
        // connection.
        db.exec("insert into zelko_meta (name, value) values ('value-key-salt', $1), ('database-id', $2) "
                "on conflict (name) do nothing",
                PgParams().bytes(crypto::randomBytes(32)).bytes(crypto::randomBytes(16)));
        const QByteArray salt =
            db.exec("select value from zelko_meta where name = 'value-key-salt'").bytes(0, 0);
        transaction.commit();
        return salt;
    }

    // A wrong password would otherwise seal new values under another key than the old ones.
    void checkValueKey(PgConnection& db) {
        // A keyed hash of a fixed label lets computers compare their keys without storing the key
        // itself.
        const QByteArray check = crypto::hmacSha256(m_valueKey, keyCheckLabel);
        // The first computer to connect sets the check for all others. When two come at once, one
        // insert wins and both then compare with the stored value.
        db.exec("insert into zelko_meta (name, value) values ('value-key-check', $1) on conflict (name) do "
                "nothing",
                PgParams().bytes(check));
        const QByteArray stored =
            db.exec("select value from zelko_meta where name = 'value-key-check'").bytes(0, 0);
        if (!crypto::constantTimeEquals(stored, check))
            throw PgConnectError(
                PgConnectError::Reason::valueKeyMismatch,
                QStringLiteral("This computer's database password differs from the one the other computers "
                               "used, so it doesn't open their encrypted values."));
    }

    PostgresCloudOptions m_options;
    std::shared_ptr<PgConnection> m_db;
    int m_openTransactions = 0;
    // Atomic because the worker stores it while the main thread reads it. 0 means that no
    // connection has been made yet.
    std::atomic<int> m_ownBackendPid{0};
    QByteArray m_valueKey;
    QString m_cacheDirectory;
};

// Nothing connects here: the first job that calls db() does, and listening starts as part of that
// connection.
PostgresCloudDatabase::PostgresCloudDatabase(PostgresCloudOptions options, QObject* parent)
    : CloudDatabase(parent), m_session(std::make_shared<Session>(options)),
      m_worker(std::make_unique<CloudWorker>()), m_scheduler(options.scheduler) {
    m_session->startListening = [this](std::shared_ptr<PgConnection> connection, QList<CloudZoneID> zones) {
        // Called on the worker thread, while the listener and its notifier belong to the main
        // thread, so the work is queued to it.
        QMetaObject::invokeMethod(
            this,
            [this, connection, zones] {
                if (!connection) {
                    listenerLost();
                    return;
                }
                // Read before listen(), which clears the flag. The first listener of a run emits
                // nothing, as no earlier one was lost.
                const bool returning = m_listenerWasLost;
                listen(connection);
                // What changed while nobody listened is fetched now.
                if (returning)
                    for (const CloudZoneID& zone : zones)
                        Q_EMIT zoneChanged(zone);
            },
            Qt::QueuedConnection);
    };
}

PostgresCloudDatabase::~PostgresCloudDatabase() {
    *m_alive = false;
    if (m_scheduler && m_listenRetry)
        m_scheduler->cancel(m_listenRetry);
    m_worker.reset(); // no job runs past this point
    // The notifier watches the socket of m_listener, so it has to go before that connection
    // closes.
    m_notifier.reset();
}

template <typename T> QCoro::Task<T> PostgresCloudDatabase::run(std::function<T(Session&)> job) {
    // The job holds its own share of the session, so the session lasts until the job is done.
    // Apart from the atomic process id, session state has no lock, so work that touches it belongs
    // in a job started here.
    std::shared_ptr<Session> session = m_session;
    return m_worker->run<T>([session, job = std::move(job)]() -> T { return job(*session); });
}

int PostgresCloudDatabase::listenerBackendPid() const {
    // Gives 0 while there is no listening connection.
    return m_listener ? m_listener->backendPid() : 0;
}

void PostgresCloudDatabase::listen(std::shared_ptr<PgConnection> connection) {
    // A listener may arrive through a normal reconnect while a retry is still planned. The retry
    // is dropped, and the delay starts small again for the next loss.
    if (m_scheduler && m_listenRetry)
        m_scheduler->cancel(m_listenRetry);
    m_listenRetry = 0;
    m_listenRetryDelay = firstListenRetrySeconds;
    m_listenerWasLost = false;
    // The old notifier goes before the old connection, whose socket it watches; otherwise it would
    // watch a closed descriptor.
    m_notifier.reset();
    m_listener = std::move(connection);
    m_notifier = std::make_unique<QSocketNotifier>(PQsocket(m_listener->handle()), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readNotifications(); });
}

void PostgresCloudDatabase::readNotifications() {
    PGconn* conn = m_listener->handle();
    // Notifications are only queued when input is consumed, so this must precede PQnotifies. It is
    // also where a connection closed by the server shows up.
    if (!PQconsumeInput(conn) || PQstatus(conn) != CONNECTION_OK) {
        qCWarning(lcPlatform) << "cloud database: the listening connection was lost";
        listenerLost();
        return;
    }
    const int own = m_session->ownBackendPid();
    // One wake-up may bring several notifications, so the queue is emptied. Left in it, the others
    // would wait until more input arrives.
    while (PGnotify* notification = PQnotifies(conn)) {
        const QStringList parts = QString::fromUtf8(notification->extra).split(QChar(31));
        // This instance's own saves need no fetch.
        const bool fromHere = own != 0 && notification->be_pid == own;
        PQfreemem(notification);
        // A payload that does not split into exactly a zone name and an owner is ignored.
        if (parts.size() == 2 && !fromHere)
            Q_EMIT zoneChanged(CloudZoneID{parts[0], parts[1]});
    }
}

void PostgresCloudDatabase::listenerLost() {
    // Called from the notifier's own signal: it goes once that returns.
    if (m_notifier) {
        // Switched off at once, because the deletion comes later and the socket closes two steps
        // below.
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    m_listener.reset();
    m_listenerWasLost = true;
    // Without a scheduler the next call that connects again listens anew.
    if (!m_scheduler || m_listenRetry)
        return;
    // The delay doubles with each failure up to the limit: after a wait of 3 seconds comes one of
    // 6. A retry that is already planned keeps its time.
    const double delay = m_listenRetryDelay;
    m_listenRetryDelay = std::min(delay * 2, lastListenRetrySeconds);
    m_listenRetry = m_scheduler->schedule(delay, [this, alive = m_alive] {
        // The flag is shared by value, so the task can find out that this object is gone without
        // touching it.
        startLater(*m_scheduler, [this, alive]() -> QCoro::Task<> {
            if (*alive)
                co_await listenAgain();
        });
    });
}

QCoro::Task<void> PostgresCloudDatabase::listenAgain() {
    // A copy of its own, because after the wait below even reading the member would be an error if
    // the object was destroyed meanwhile.
    const std::shared_ptr<bool> alive = m_alive;
    std::optional<std::pair<std::shared_ptr<PgConnection>, QList<CloudZoneID>>> opened;
    try {
        // Opening a connection may block for long, so it runs on the worker. It does not go
        // through db(), so the working connection is neither needed nor touched.
        opened = co_await run<std::pair<std::shared_ptr<PgConnection>, QList<CloudZoneID>>>(
            [](Session& session) { return session.openListener(); });
    } catch (const std::exception&) {
    }
    if (!*alive)
        co_return;
    // Kept set during the attempt, so that another loss did not plan a second retry. It must be 0
    // now, or listenerLost() would see one pending and stop trying.
    m_listenRetry = 0;
    if (!opened) {
        listenerLost();
        co_return;
    }
    listen(opened->first);
    qCInfo(lcPlatform) << "cloud database: listening again";
    // Notifications sent while nobody listened are not delivered later, so every subscribed zone
    // is reported as changed.
    for (const CloudZoneID& zone : opened->second)
        Q_EMIT zoneChanged(zone);
}

QCoro::Task<CloudAccountStatus> PostgresCloudDatabase::accountStatus() {
    return run<CloudAccountStatus>([](Session& session) {
        try {
            // Connects if need be, so asking for the status also runs the migration and the key
            // check, and their errors tell one state from another.
            session.db();
            return CloudAccountStatus::available;
        } catch (const PgConnectError& error) {
            switch (error.reason()) {
            case PgConnectError::Reason::notConfigured:
                return CloudAccountStatus::noAccount;
            case PgConnectError::Reason::unreachable:
                return CloudAccountStatus::temporarilyUnavailable;
            case PgConnectError::Reason::refused:
                qCWarning(lcPlatform) << "cloud database:" << error.userMessage();
                return CloudAccountStatus::restricted;
            case PgConnectError::Reason::newerSchema:
                return CloudAccountStatus::setUpByNewerVersion;
            case PgConnectError::Reason::valueKeyMismatch:
                return CloudAccountStatus::sealedWithOtherPassword;
            }
        } catch (const CloudError&) {
        }
        return CloudAccountStatus::couldNotDetermine;
    });
}

QCoro::Task<void> PostgresCloudDatabase::saveZone(CloudZoneID zoneID) {
    return run<void>([zoneID](Session& session) { session.saveZone(zoneID); });
}

QCoro::Task<void> PostgresCloudDatabase::deleteZone(CloudZoneID zoneID) {
    return run<void>([zoneID](Session& session) { session.deleteZone(zoneID); });
}

QCoro::Task<void> PostgresCloudDatabase::saveSubscription(CloudZoneSubscription subscription) {
    return run<void>([subscription](Session& session) { session.saveSubscription(subscription); });
}

QCoro::Task<CloudRecord> PostgresCloudDatabase::fetchRecord(CloudRecordID recordID) {
    return run<CloudRecord>([recordID](Session& session) {
        // One id always gives one result, so first() has something to return. Without an error the
        // record is set.
        CloudRecordResult result = session.fetchRecords({recordID}, std::nullopt).first();
        if (result.error)
            throw *result.error;
        return std::move(*result.record);
    });
}

QCoro::Task<CloudRecord> PostgresCloudDatabase::saveRecord(CloudRecord record) {
    return run<CloudRecord>([record](Session& session) {
        // The strict policy applies: a record changed since the caller fetched it throws
        // serverRecordChanged and is not overwritten.
        CloudRecordResult result =
            session.modify({record}, {}, CloudSavePolicy::ifServerRecordUnchanged).saved.first();
        if (result.error)
            throw *result.error;
        return std::move(*result.record);
    });
}

QCoro::Task<void> PostgresCloudDatabase::deleteRecord(CloudRecordID recordID) {
    return run<void>([recordID](Session& session) {
        // The policy has no say in deletions: the record goes whatever its change tag, and a
        // record that does not exist counts as deleted.
        const CloudModifyResult result =
            session.modify({}, {recordID}, CloudSavePolicy::ifServerRecordUnchanged);
        if (result.deleted.first().error)
            throw *result.deleted.first().error;
    });
}

QCoro::Task<QList<CloudRecordResult>> PostgresCloudDatabase::fetchRecords(QList<CloudRecordID> recordIDs,
                                                                          CloudDesiredKeys desiredKeys) {
    return run<QList<CloudRecordResult>>(
        [recordIDs, desiredKeys](Session& session) { return session.fetchRecords(recordIDs, desiredKeys); });
}

QCoro::Task<CloudModifyResult> PostgresCloudDatabase::modifyRecords(QList<CloudRecord> saving,
                                                                    QList<CloudRecordID> deleting,
                                                                    CloudSavePolicy policy) {
    return run<CloudModifyResult>(
        [saving, deleting, policy](Session& session) { return session.modify(saving, deleting, policy); });
}

QCoro::Task<CloudQueryPage> PostgresCloudDatabase::queryRecords(CloudZoneID zoneID, QString recordType,
                                                                CloudDesiredKeys desiredKeys,
                                                                int resultsLimit) {
    // The first page and all later ones share one path, so their order and limits cannot differ.
    return queryRecords(CloudQueryCursor{std::move(zoneID), std::move(recordType), {}},
                        std::move(desiredKeys), resultsLimit);
}

QCoro::Task<CloudQueryPage>
PostgresCloudDatabase::queryRecords(CloudQueryCursor cursor, CloudDesiredKeys desiredKeys, int resultsLimit) {
    return run<CloudQueryPage>([cursor, desiredKeys, resultsLimit](Session& session) {
        return session.query(cursor, desiredKeys, resultsLimit);
    });
}

QCoro::Task<CloudZoneChanges> PostgresCloudDatabase::fetchZoneChanges(CloudZoneID zoneID,
                                                                      std::optional<CloudChangeToken> since,
                                                                      CloudDesiredKeys desiredKeys,
                                                                      int resultsLimit) {
    // The arguments are copied into the job, which may run after the caller's own variables are
    // gone.
    return run<CloudZoneChanges>([zoneID, since, desiredKeys, resultsLimit](Session& session) {
        return session.zoneChanges(zoneID, since, desiredKeys, resultsLimit);
    });
}

QCoro::Task<void> PostgresCloudDatabase::fetchRecordsWithProgress(QList<CloudRecordID> recordIDs,
                                                                  CloudDesiredKeys desiredKeys,
                                                                  CloudProgressHandler progress,
                                                                  CloudRecordResultHandler recordResult) {
    return run<void>([recordIDs, desiredKeys, progress, recordResult](Session& session) {
        // Progress comes during the read and the results only after its transaction has ended.
        // Both handlers are called from inside the job, so they must not expect the main thread.
        const auto results = session.fetchRecords(recordIDs, desiredKeys, progress);
        for (const CloudRecordResult& result : results)
            if (recordResult)
                recordResult(result);
    });
}

} // namespace zelko
