#pragma once

#include "platform/UserDefaults.h"

#include <QMap>

namespace zelko::testing {

// A plain map of typed values, enough for the readers under test.
class HistoryTestDefaults : public UserDefaults {
public:
    std::optional<DefaultsValue> value(const QString& key) const override {
        const auto it = m_values.constFind(key);
        if (it == m_values.constEnd())
            return std::nullopt;
        return *it;
    }
    void setValue(const QString& key, const DefaultsValue& value) override {
        m_values.insert(key, value);
        Q_EMIT changed(key);
    }
    void remove(const QString& key) override {
        m_values.remove(key);
        Q_EMIT changed(key);
    }
    QStringList keys() const override { return m_values.keys(); }

private:
    QMap<QString, DefaultsValue> m_values;
};

} // namespace zelko::testing
