#include "platform/UserDefaults.h"

namespace zelko {

namespace {

template <typename T> std::optional<T> typed(const std::optional<DefaultsValue>& stored) {
    if (!stored)
        return std::nullopt;
    if (const T* v = std::get_if<T>(&*stored))
        return *v;
    return std::nullopt;
}

} // namespace

std::optional<bool> UserDefaults::boolValue(const QString& key) const {
    return typed<bool>(value(key));
}

std::optional<qint64> UserDefaults::integerValue(const QString& key) const {
    return typed<qint64>(value(key));
}

std::optional<double> UserDefaults::doubleValue(const QString& key) const {
    const auto stored = value(key);
    if (auto integer = typed<qint64>(stored))
        return static_cast<double>(*integer);
    return typed<double>(stored);
}

std::optional<QString> UserDefaults::stringValue(const QString& key) const {
    return typed<QString>(value(key));
}

std::optional<QByteArray> UserDefaults::dataValue(const QString& key) const {
    return typed<QByteArray>(value(key));
}

std::optional<QJsonArray> UserDefaults::arrayValue(const QString& key) const {
    return typed<QJsonArray>(value(key));
}

std::optional<QStringList> UserDefaults::stringArrayValue(const QString& key) const {
    const auto array = arrayValue(key);
    if (!array)
        return std::nullopt;
    QStringList strings;
    strings.reserve(array->size());
    for (const auto& element : *array) {
        if (!element.isString())
            return std::nullopt;
        strings.append(element.toString());
    }
    return strings;
}

std::optional<QJsonObject> UserDefaults::dictionaryValue(const QString& key) const {
    return typed<QJsonObject>(value(key));
}

void UserDefaults::setStringArray(const QString& key, const QStringList& v) {
    setValue(key, DefaultsValue(QJsonArray::fromStringList(v)));
}

} // namespace zelko
