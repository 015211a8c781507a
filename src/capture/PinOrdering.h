#pragma once

#include "foundation/Date.h"
#include "history/ClipboardEntry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QUuid>
#include <optional>

namespace zelko {

// Where entries stand in the history when they are pinned, unpinned, added or brought to the
// top. The pinned live entries lead the list, the tombstones end it. An entry unpinned goes
// back between the neighbours it had when it was pinned, else by its date. Main thread only.
class PinOrdering {
public:
    // Where a live entry goes: the head of the pinned run when pinned, else the top of the
    // unpinned ones.
    static qsizetype insertionIndex(const ClipboardEntry& entry, const QList<ClipboardEntry>& list);
    static qsizetype pinnedCount(const QList<ClipboardEntry>& entries);
    // Whether toggling the pins of `targets` pins them (one of them is unpinned) or unpins
    // them; absent when it would pin while `pinnedCount` has reached `maxPinned`.
    static std::optional<bool> toggledPin(const QList<ClipboardEntry>& targets, qsizetype pinnedCount,
                                          std::optional<qint64> maxPinned);
    // The list with the live entries `ids` pinned or unpinned, each changed one dated `now`.
    // Pinned ones lead in list order; under a pin cap, only as many as it leaves room for (the
    // already pinned first) and the others stay unpinned at the top of the unpinned ones.
    // Absent when `ids` is empty.
    std::optional<QList<ClipboardEntry>> withPins(const QList<ClipboardEntry>& entries,
                                                  const QSet<QUuid>& ids, bool pin,
                                                  std::optional<qint64> maxPinned, Date now);
    // The list with the unpinned live entries `ids` at the top of the unpinned ones, in list
    // order; absent when none is.
    static std::optional<QList<ClipboardEntry>> movedToTop(const QList<ClipboardEntry>& entries,
                                                           const QSet<QUuid>& ids);

private:
    struct RestorePosition {
        std::optional<QUuid> previousID{};
        std::optional<QUuid> nextID{};
    };
    void recordRestorePositions(const QList<ClipboardEntry>& entries, const QSet<QUuid>& ids);
    void restoreUnpinned(const ClipboardEntry& entry, QList<ClipboardEntry>& list);

    // Where each pinned entry stood among the unpinned ones when it was pinned.
    QHash<QUuid, RestorePosition> m_restorePositions;
};

} // namespace zelko
