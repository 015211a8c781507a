#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace zelko {

// One stored setting with its type. Arrays and dictionaries hold JSON values.
using DefaultsValue = std::variant<bool, qint64, double, QString, QByteArray, QJsonArray, QJsonObject>;

// The typed user-defaults store: one key per setting. Reads tell "absent" from "present with
// another type" (both give nullopt from the typed getters; `contains` tells them apart).
// `changed(key)` fires on every write, also of an equal value, and on every removal.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~UserDefaults() override = default;

    virtual std::optional<DefaultsValue> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const DefaultsValue& value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual QStringList keys() const = 0;
    // Writes pending changes to disk now (the file store also saves on its own).
    virtual void synchronize() {}

    bool contains(const QString& key) const { return value(key).has_value(); }

    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> integerValue(const QString& key) const;
    // Integers read as numbers too.
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QByteArray> dataValue(const QString& key) const;
    std::optional<QJsonArray> arrayValue(const QString& key) const;
    // An array whose every element is a string.
    std::optional<QStringList> stringArrayValue(const QString& key) const;
    std::optional<QJsonObject> dictionaryValue(const QString& key) const;

    void setBool(const QString& key, bool v) { setValue(key, DefaultsValue(v)); }
    void setInteger(const QString& key, qint64 v) { setValue(key, DefaultsValue(v)); }
    void setDouble(const QString& key, double v) { setValue(key, DefaultsValue(v)); }
    void setString(const QString& key, const QString& v) { setValue(key, DefaultsValue(v)); }
    void setData(const QString& key, const QByteArray& v) { setValue(key, DefaultsValue(v)); }
    void setArray(const QString& key, const QJsonArray& v) { setValue(key, DefaultsValue(v)); }
    void setStringArray(const QString& key, const QStringList& v);
    void setDictionary(const QString& key, const QJsonObject& v) { setValue(key, DefaultsValue(v)); }

Q_SIGNALS:
    void changed(const QString& key);
};

} // namespace zelko
