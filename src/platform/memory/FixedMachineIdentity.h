/*
 * Hands out an identifier that a test sets and may replace at any time.
 */
#pragma once

#include "platform/MachineIdentity.h"

namespace zelko {

// A machine identifier fixed by the test.
class FixedMachineIdentity final : public MachineIdentity {
public:
    explicit FixedMachineIdentity(std::optional<QString> value = std::nullopt) : m_value(std::move(value)) {}
    void setValue(std::optional<QString> value) { m_value = std::move(value); }
    // Surrounding spaces are dropped, and a value of nothing but spaces reads as no identifier,
    // just like an unset one.
    std::optional<QString> platformUUID() const override {
        if (!m_value)
            return std::nullopt;
        const QString trimmed = m_value->trimmed();
        return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    }

private:
    std::optional<QString> m_value;
};

} // namespace zelko
