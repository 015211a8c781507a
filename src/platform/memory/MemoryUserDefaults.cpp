/*
 * Serves settings from a map and announces changes by key.
 */
#include "platform/memory/MemoryUserDefaults.h"

namespace zelko {

std::optional<DefaultsValue> MemoryUserDefaults::value(const QString& key) const {
    const auto it = m_values.constFind(key);
    // A missing key gives no value, which differs from a stored default.
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

void MemoryUserDefaults::setValue(const QString& key, const DefaultsValue& value) {
    m_values.insert(key, value);
    // Emitted after the insert, even if the value is unchanged.
    Q_EMIT changed(key);
}

void MemoryUserDefaults::remove(const QString& key) {
    m_values.remove(key);
    Q_EMIT changed(key);
}

QStringList MemoryUserDefaults::keys() const {
    return m_values.keys();
}

} // namespace zelko
