#pragma once

#include <QtGlobal>
#include <optional>

namespace zelko {

// The caps on the live history; an absent field means no cap. Built afresh on every use, so a
// changed retention setting applies at the next prune.
struct HistoryLimits {
    std::optional<qint64> maxItems{};
    std::optional<double> maxAge{}; // seconds between an entry's date and now, either way
    std::optional<qint64> maxPinned{};
    std::optional<qint64> maxFiles{};
    std::optional<qint64> maxMultiSelect{};

    friend bool operator==(const HistoryLimits&, const HistoryLimits&) = default;
};

} // namespace zelko
