#pragma once

#include "foundation/Date.h"
#include "foundation/ZelkoError.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QUuid>
#include <optional>

namespace zelko {

// A JSON read that failed; the message names the key and what was wrong.
class JsonError : public ZelkoError {
public:
    enum class Kind { Missing, WrongType, Malformed };
    JsonError(Kind kind, QString key, QString message)
        : ZelkoError(std::move(message)), m_kind(kind), m_key(std::move(key)) {}
    Kind kind() const noexcept { return m_kind; }
    const QString& key() const noexcept { return m_key; }

private:
    Kind m_kind;
    QString m_key;
};

// Typed reads of one JSON object. `require*` throws JsonError when the key is missing or has
// the wrong type; `optional*` gives nullopt when the key is missing or null and throws when it
// has the wrong type.
namespace json {

QJsonObject parseObject(const QByteArray& bytes); // throws JsonError(Malformed)
QJsonArray parseArray(const QByteArray& bytes);   // throws JsonError(Malformed)

QString requireString(const QJsonObject& object, const QString& key);
bool requireBool(const QJsonObject& object, const QString& key);
// Integers must be whole numbers within the exact range of a double (refuses 1.5).
qint64 requireInt64(const QJsonObject& object, const QString& key);
double requireDouble(const QJsonObject& object, const QString& key);
Date requireDate(const QJsonObject& object, const QString& key);
QUuid requireUuid(const QJsonObject& object, const QString& key); // strict 36-character text
QJsonObject requireObject(const QJsonObject& object, const QString& key);
QJsonArray requireArray(const QJsonObject& object, const QString& key);

std::optional<QString> optionalString(const QJsonObject& object, const QString& key);
std::optional<bool> optionalBool(const QJsonObject& object, const QString& key);
std::optional<qint64> optionalInt64(const QJsonObject& object, const QString& key);
std::optional<double> optionalDouble(const QJsonObject& object, const QString& key);
std::optional<Date> optionalDate(const QJsonObject& object, const QString& key);
std::optional<QUuid> optionalUuid(const QJsonObject& object, const QString& key);
std::optional<QJsonObject> optionalObject(const QJsonObject& object, const QString& key);
std::optional<QJsonArray> optionalArray(const QJsonObject& object, const QString& key);

// Data as base64 text, the form JSON coders use for bytes.
QByteArray requireBase64(const QJsonObject& object, const QString& key);
std::optional<QByteArray> optionalBase64(const QJsonObject& object, const QString& key);

// Writers that leave absent optionals out.
void insertOptional(QJsonObject& object, const QString& key, const std::optional<QString>& value);
void insertOptional(QJsonObject& object, const QString& key, const std::optional<bool>& value);
void insertOptional(QJsonObject& object, const QString& key, const std::optional<qint64>& value);
void insertOptional(QJsonObject& object, const QString& key, const std::optional<double>& value);
void insertOptional(QJsonObject& object, const QString& key, const std::optional<Date>& value);

// Writes compact JSON a value at a time, byte for byte as QJsonDocument::toJson(Compact) writes
// the same values, without building them first. QJsonObject keeps its keys sorted, so the
// caller writes an object's keys in that order (byte order of the names).
class CompactWriter {
public:
    explicit CompactWriter(qsizetype reserve = 0);

    void beginArray();
    void endArray();
    void beginObject();
    void endObject();
    // A key of plain ASCII, which needs no escaping.
    void key(QLatin1StringView name);

    void value(QStringView text);
    void value(QLatin1StringView text);
    void value(bool flag);
    // As a JSON double: whole numbers up to 2^53 as integers, others in the shortest form
    // that reads back the same; infinities and NaN as null.
    void value(double number);
    void value(qint64 number);
    void value(Date date) { value(date.secondsSinceReferenceDate()); }
    // Bytes as base64 text.
    void base64(const QByteArray& bytes);

    // The text written so far; the writer is empty afterwards.
    QByteArray take();
    // The text written since the last `clearPending`, for writing a long text out in pieces;
    // clearing keeps the room for the next piece and the open arrays and objects.
    QByteArrayView pending() const { return m_out; }
    void clearPending() { m_out.resize(0); }

private:
    void beforeValue();
    // Room for a string of at most `maximumBytes` after its opening quote; `closeString` ends it
    // where the writing stopped.
    char* openString(qsizetype maximumBytes);
    void closeString(char* end);

    QByteArray m_out;
    // For each open array or object, whether it has an item yet.
    QList<bool> m_hasItem;
    bool m_afterKey = false;
};

} // namespace json
} // namespace zelko
