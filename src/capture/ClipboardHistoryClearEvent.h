#pragma once

#include <QSet>
#include <QUuid>

namespace zelko {

// One clear of the history. The id is fresh for every clear, so two clears are two events even
// when nothing was cleared; the listed entries are tombstones by the time subscribers see it.
struct ClipboardHistoryClearEvent {
    QUuid id{};
    QSet<QUuid> entryIDs{};

    friend bool operator==(const ClipboardHistoryClearEvent&, const ClipboardHistoryClearEvent&) = default;
};

} // namespace zelko
