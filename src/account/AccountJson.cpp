/*
 * Reads typed values out of JSON objects and throws JsonError, with a kind and the key concerned,
 * when a value does not fit. The require readers share a lookup that throws on an absent key, the
 * optional readers one that returns an empty optional; both then check the type strictly, so the
 * string "1" does not pass as a number. parseObject turns raw bytes into an object for these
 * readers, and the insertOptional overloads serve the writing side.
 */
#include "account/AccountJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace zelko::accountjson {

namespace {

// An explicit null gets through here and then fails the caller's type check, so it is reported as
// WrongType, not Missing.
QJsonValue requireValue(const QJsonObject& object, const QString& key) {
    const auto it = object.constFind(key);
    if (it == object.constEnd() || it->isUndefined())
        throw JsonError(JsonError::Kind::Missing, key, QStringLiteral("Missing key \"%1\".").arg(key));
    return *it;
}

// Must not return: callers go straight on to toString() and the like, which would quietly yield a
// default for a value of another type.
[[noreturn]] void wrongType(const QString& key, const char* expected) {
    throw JsonError(JsonError::Kind::WrongType, key,
                    QStringLiteral("Key \"%1\" is not %2.").arg(key, QLatin1String(expected)));
}

// Null counts as absent here, unlike in requireValue.
std::optional<QJsonValue> optionalValue(const QJsonObject& object, const QString& key) {
    const auto it = object.constFind(key);
    if (it == object.constEnd() || it->isUndefined() || it->isNull())
        return std::nullopt;
    return *it;
}

} // namespace

QString requireString(const QJsonObject& object, const QString& key) {
    const auto value = requireValue(object, key);
    if (!value.isString())
        wrongType(key, "a string");
    return value.toString();
}

bool requireBool(const QJsonObject& object, const QString& key) {
    const auto value = requireValue(object, key);
    if (!value.isBool())
        wrongType(key, "a boolean");
    return value.toBool();
}

double requireNumber(const QJsonObject& object, const QString& key) {
    const auto value = requireValue(object, key);
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        wrongType(key, "a number");
    return value.toDouble();
}

qint64 requireInteger(const QJsonObject& object, const QString& key) {
    const double number = requireNumber(object, key);
    constexpr double limit = 9007199254740992.0; // 2^53: exact in a double
    // 3.0 passes as 3, while 2.5 fails the trunc test. The range test must precede the cast, since
    // converting a double too large for qint64 is undefined.
    if (std::trunc(number) != number || std::fabs(number) > limit)
        wrongType(key, "an integer");
    return qint64(number);
}

QJsonObject requireObject(const QJsonObject& object, const QString& key) {
    const auto value = requireValue(object, key);
    if (!value.isObject())
        wrongType(key, "an object");
    return value.toObject();
}

QJsonArray requireArray(const QJsonObject& object, const QString& key) {
    const auto value = requireValue(object, key);
    if (!value.isArray())
        wrongType(key, "an array");
    return value.toArray();
}

std::optional<QString> optionalString(const QJsonObject& object, const QString& key) {
    const auto value = optionalValue(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isString())
        wrongType(key, "a string");
    return value->toString();
}

// Keeps an absent key apart from a stored false.
std::optional<bool> optionalBool(const QJsonObject& object, const QString& key) {
    const auto value = optionalValue(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isBool())
        wrongType(key, "a boolean");
    return value->toBool();
}

std::optional<QJsonObject> optionalObject(const QJsonObject& object, const QString& key) {
    const auto value = optionalValue(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isObject())
        wrongType(key, "an object");
    return value->toObject();
}

QJsonObject parseObject(const QByteArray& bytes) {
    QJsonParseError error{};
    const auto document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonError(JsonError::Kind::Malformed, QString(), QStringLiteral("Invalid JSON."));
    // Valid JSON such as [1, 2] ends here, as WrongType instead of Malformed.
    if (!document.isObject())
        throw JsonError(JsonError::Kind::WrongType, QString(),
                        QStringLiteral("The JSON document is not an object."));
    return document.object();
}

// Without a value the object is left untouched, so an earlier entry under the key stays. An empty
// string is still written.
void insertOptional(QJsonObject& object, const QString& key, const std::optional<QString>& value) {
    if (value)
        object.insert(key, *value);
}

// The test asks whether a value is present, so false is written too.
void insertOptional(QJsonObject& object, const QString& key, const std::optional<bool>& value) {
    if (value)
        object.insert(key, *value);
}

} // namespace zelko::accountjson
