#pragma once

#include <QtGlobal>
#include <optional>

namespace zelko {

class UserDefaults;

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

// The limits the application works with, read from the retention settings at this moment:
// the item and age caps of the settings, at most 100 files, no pin or selection cap.
HistoryLimits appHistoryLimits(const UserDefaults& defaults);

} // namespace zelko
