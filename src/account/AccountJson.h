#pragma once

#include "foundation/Json.h"

#include <QJsonObject>
#include <optional>

// Strict readers for the account server's JSON: a required key must be present with its JSON
// type, an optional key may be missing or null. Failures throw JsonError naming the key.
namespace zelko::accountjson {

QString requireString(const QJsonObject& object, const QString& key);
bool requireBool(const QJsonObject& object, const QString& key);
double requireNumber(const QJsonObject& object, const QString& key);
// A whole number that fits in 64 bits (2.0 is accepted, 2.5 is not).
qint64 requireInteger(const QJsonObject& object, const QString& key);
QJsonObject requireObject(const QJsonObject& object, const QString& key);
QJsonArray requireArray(const QJsonObject& object, const QString& key);
std::optional<QString> optionalString(const QJsonObject& object, const QString& key);
std::optional<bool> optionalBool(const QJsonObject& object, const QString& key);
std::optional<QJsonObject> optionalObject(const QJsonObject& object, const QString& key);

// Parses a whole document that must be a JSON object.
QJsonObject parseObject(const QByteArray& bytes);

void insertOptional(QJsonObject& object, const QString& key, const std::optional<QString>& value);
void insertOptional(QJsonObject& object, const QString& key, const std::optional<bool>& value);

} // namespace zelko::accountjson
