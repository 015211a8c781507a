/*
 * Stores a record's fields by key and notes which keys were touched, so that a caller can tell
 * changed fields from untouched ones. The typed readers all go through one template that checks
 * the held kind.
 */
#include "platform/CloudRecord.h"

namespace zelko {

CloudFieldKind cloudFieldKind(const CloudFieldValue& value) {
    // This cast relies on the enum and the variant listing kinds in the same order: a `qint64` has
    // index 2, which is `integer`.
    return static_cast<CloudFieldKind>(value.index());
}

void CloudRecordFields::set(const QString& key, CloudFieldValue value) {
    m_values.insert(key, std::move(value));
    // Marked even when the new value equals the old one.
    m_changed.insert(key);
}

void CloudRecordFields::remove(const QString& key) {
    m_values.remove(key);
    // The key stays in the changed set after its value is gone, which is how a removal remains
    // visible.
    m_changed.insert(key);
}

std::optional<CloudFieldValue> CloudRecordFields::value(const QString& key) const {
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}

namespace {
template <typename T>
std::optional<T> typed(const QMap<QString, CloudFieldValue>& values, const QString& key) {
    const auto found = values.constFind(key);
    if (found == values.constEnd())
        return std::nullopt;
    if (const T* held = std::get_if<T>(&*found))
        return *held;
    return std::nullopt;
}
} // namespace

std::optional<QString> CloudRecordFields::text(const QString& key) const {
    return typed<QString>(m_values, key);
}
std::optional<Date> CloudRecordFields::date(const QString& key) const {
    return typed<Date>(m_values, key);
}
std::optional<qint64> CloudRecordFields::integer(const QString& key) const {
    return typed<qint64>(m_values, key);
}
std::optional<QByteArray> CloudRecordFields::bytes(const QString& key) const {
    return typed<QByteArray>(m_values, key);
}
std::optional<CloudAsset> CloudRecordFields::asset(const QString& key) const {
    return typed<CloudAsset>(m_values, key);
}

} // namespace zelko
