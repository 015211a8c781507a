#pragma once

#include "platform/UserDefaults.h"

#include <QMap>

namespace zelko {

// Settings held in memory, for tests and headless runs.
class MemoryUserDefaults final : public UserDefaults {
    Q_OBJECT
public:
    using UserDefaults::UserDefaults;

    std::optional<DefaultsValue> value(const QString& key) const override;
    void setValue(const QString& key, const DefaultsValue& value) override;
    void remove(const QString& key) override;
    QStringList keys() const override;
    void synchronize() override { ++m_synchronizeCount; }

    // Puts a value in place without announcing it, as if an earlier run had stored it; any type
    // may be planted under any key, so readers can be tested against wrongly typed settings.
    void plant(const QString& key, const DefaultsValue& value) { m_values.insert(key, value); }
    int synchronizeCount() const { return m_synchronizeCount; }

private:
    QMap<QString, DefaultsValue> m_values;
    int m_synchronizeCount = 0;
};

} // namespace zelko
