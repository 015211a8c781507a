#pragma once

#include "foundation/Date.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace zelko {

// CloudKit's name for the owner of the signed-in user's own zones.
inline const QString cloudDefaultOwnerName = QStringLiteral("__defaultOwner__");

struct CloudZoneID {
    QString zoneName;
    QString ownerName = cloudDefaultOwnerName;

    bool operator==(const CloudZoneID&) const = default;
};

struct CloudRecordID {
    QString recordName;
    CloudZoneID zoneID;

    bool operator==(const CloudRecordID&) const = default;
};

inline size_t qHash(const CloudZoneID& zone, size_t seed = 0) {
    return qHashMulti(seed, zone.zoneName, zone.ownerName);
}
inline size_t qHash(const CloudRecordID& id, size_t seed = 0) {
    return qHashMulti(seed, id.recordName, id.zoneID);
}

// A file carried by a record. Saving copies the file at once, so the caller may delete it right
// after the call; a fetched asset is a file in the store's private cache that outlives the call.
struct CloudAsset {
    QString filePath;

    bool operator==(const CloudAsset&) const = default;
};

enum class CloudFieldKind { text, date, integer, bytes, asset };

// One field value; the alternatives follow `CloudFieldKind`.
using CloudFieldValue = std::variant<QString, Date, qint64, QByteArray, CloudAsset>;

CloudFieldKind cloudFieldKind(const CloudFieldValue& value);

// The fields of one of a record's two stores, with the keys set or cleared since the record was
// fetched or made. A typed reader answers only when the field holds that kind, so a field of the
// wrong kind reads as absent.
class CloudRecordFields {
public:
    void set(const QString& key, CloudFieldValue value);
    void remove(const QString& key);

    std::optional<CloudFieldValue> value(const QString& key) const;
    bool contains(const QString& key) const { return m_values.contains(key); }
    QStringList keys() const { return m_values.keys(); }

    std::optional<QString> text(const QString& key) const;
    std::optional<Date> date(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;
    std::optional<QByteArray> bytes(const QString& key) const;
    std::optional<CloudAsset> asset(const QString& key) const;

    // Keys set or removed since the last `clearChangedKeys`, in no particular order.
    const QSet<QString>& changedKeys() const { return m_changed; }
    void clearChangedKeys() { m_changed.clear(); }

    const QMap<QString, CloudFieldValue>& values() const { return m_values; }
    bool operator==(const CloudRecordFields& other) const { return m_values == other.m_values; }

private:
    QMap<QString, CloudFieldValue> m_values;
    QSet<QString> m_changed;
};

// A record: its type, its ID, the server's change tag (empty on a record made by the caller) and
// two field stores: plain fields, and encrypted values that the store never keeps in clear.
class CloudRecord {
public:
    CloudRecord() = default;
    CloudRecord(QString recordType, CloudRecordID recordID)
        : m_recordType(std::move(recordType)), m_recordID(std::move(recordID)) {}

    const QString& recordType() const { return m_recordType; }
    const CloudRecordID& recordID() const { return m_recordID; }
    const QString& changeTag() const { return m_changeTag; }
    void setChangeTag(QString tag) { m_changeTag = std::move(tag); }

    CloudRecordFields& fields() { return m_fields; }
    const CloudRecordFields& fields() const { return m_fields; }
    CloudRecordFields& encryptedValues() { return m_encrypted; }
    const CloudRecordFields& encryptedValues() const { return m_encrypted; }

    bool hasChanges() const {
        return !m_fields.changedKeys().isEmpty() || !m_encrypted.changedKeys().isEmpty();
    }
    void clearChangedKeys() {
        m_fields.clearChangedKeys();
        m_encrypted.clearChangedKeys();
    }

private:
    QString m_recordType;
    CloudRecordID m_recordID;
    QString m_changeTag;
    CloudRecordFields m_fields;
    CloudRecordFields m_encrypted;
};

} // namespace zelko
