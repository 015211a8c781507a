#include "capture/PinOrdering.h"

#include <algorithm>

namespace zelko {

qsizetype PinOrdering::insertionIndex(const ClipboardEntry& entry, const QList<ClipboardEntry>& list) {
    if (entry.isPinned())
        return 0;
    qsizetype index = 0;
    while (index < list.size() && list[index].isPinned())
        ++index;
    return index;
}

qsizetype PinOrdering::pinnedCount(const QList<ClipboardEntry>& entries) {
    return std::count_if(entries.begin(), entries.end(),
                         [](const ClipboardEntry& e) { return e.isPinned() && !e.isDeleted(); });
}

std::optional<bool> PinOrdering::toggledPin(const QList<ClipboardEntry>& targets, qsizetype pinnedCount,
                                            std::optional<qint64> maxPinned) {
    const bool pin =
        std::any_of(targets.begin(), targets.end(), [](const ClipboardEntry& e) { return !e.isPinned(); });
    if (pin && maxPinned && pinnedCount >= *maxPinned)
        return std::nullopt;
    return pin;
}

std::optional<QList<ClipboardEntry>> PinOrdering::withPins(const QList<ClipboardEntry>& entries,
                                                           const QSet<QUuid>& ids, bool pin,
                                                           std::optional<qint64> maxPinned, Date now) {
    if (ids.isEmpty())
        return std::nullopt;
    QList<ClipboardEntry> targets;
    QList<ClipboardEntry> pinnedRest;
    QList<ClipboardEntry> unpinnedRest;
    QList<ClipboardEntry> tombstones;
    for (const ClipboardEntry& entry : entries) {
        if (!entry.isDeleted() && ids.contains(entry.id()))
            targets.append(entry);
        else if (entry.isDeleted())
            tombstones.append(entry);
        else if (entry.isPinned())
            pinnedRest.append(entry);
        else
            unpinnedRest.append(entry);
    }
    QHash<QUuid, bool> wasPinned;
    for (const ClipboardEntry& entry : targets)
        wasPinned.insert(entry.id(), entry.isPinned());

    QList<ClipboardEntry> result;
    if (pin && !maxPinned) {
        QSet<QUuid> targetIDs;
        for (ClipboardEntry& entry : targets) {
            entry.setIsPinned(true);
            targetIDs.insert(entry.id());
        }
        recordRestorePositions(entries, targetIDs);
        result = targets + pinnedRest + unpinnedRest + tombstones;
    } else if (pin) {
        const qint64 free = std::max<qint64>(0, *maxPinned - pinnedRest.size());
        // Already pinned targets first, then the others, each in list order.
        QList<ClipboardEntry> ordered;
        for (const ClipboardEntry& entry : targets) {
            if (entry.isPinned())
                ordered.append(entry);
        }
        for (const ClipboardEntry& entry : targets) {
            if (!entry.isPinned())
                ordered.append(entry);
        }
        QSet<QUuid> allowed;
        for (qsizetype i = 0; i < ordered.size() && i < free; ++i)
            allowed.insert(ordered[i].id());
        QList<ClipboardEntry> allowedTargets;
        QList<ClipboardEntry> refusedTargets;
        for (ClipboardEntry entry : targets) {
            const bool isAllowed = allowed.contains(entry.id());
            entry.setIsPinned(isAllowed);
            (isAllowed ? allowedTargets : refusedTargets).append(entry);
        }
        recordRestorePositions(entries, allowed);
        result = allowedTargets + pinnedRest + refusedTargets + unpinnedRest + tombstones;
    } else {
        QList<ClipboardEntry> restored = unpinnedRest;
        for (ClipboardEntry entry : targets) {
            entry.setIsPinned(false);
            restoreUnpinned(entry, restored);
        }
        result = pinnedRest + restored + tombstones;
    }
    // A pin change is an edit other devices must see: the upload rule only sends entries whose
    // updatedAt moved.
    for (ClipboardEntry& entry : result) {
        const auto before = wasPinned.constFind(entry.id());
        if (before != wasPinned.cend() && *before != entry.isPinned())
            entry.setUpdatedAt(now);
    }
    return result;
}

void PinOrdering::recordRestorePositions(const QList<ClipboardEntry>& entries, const QSet<QUuid>& ids) {
    if (ids.isEmpty())
        return;
    QList<QUuid> live;
    for (const ClipboardEntry& entry : entries) {
        if (!entry.isDeleted() && !entry.isPinned())
            live.append(entry.id());
    }
    for (qsizetype k = 0; k < live.size(); ++k) {
        if (!ids.contains(live[k]))
            continue;
        RestorePosition position;
        if (k > 0)
            position.previousID = live[k - 1];
        if (k + 1 < live.size())
            position.nextID = live[k + 1];
        m_restorePositions.insert(live[k], position);
    }
}

void PinOrdering::restoreUnpinned(const ClipboardEntry& entry, QList<ClipboardEntry>& list) {
    // No optional around the record: GCC at -O3 takes its payload for read before written.
    const RestorePosition record = m_restorePositions.take(entry.id());
    const auto indexOf = [&list](const QUuid& id) -> qsizetype {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list[i].id() == id)
                return i;
        }
        return -1;
    };
    if (record.nextID) {
        if (const qsizetype i = indexOf(*record.nextID); i >= 0) {
            list.insert(i, entry);
            return;
        }
    }
    if (record.previousID) {
        if (const qsizetype i = indexOf(*record.previousID); i >= 0) {
            list.insert(i + 1, entry);
            return;
        }
    }
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].date() < entry.date()) {
            list.insert(i, entry);
            return;
        }
    }
    list.append(entry);
}

std::optional<QList<ClipboardEntry>> PinOrdering::movedToTop(const QList<ClipboardEntry>& entries,
                                                             const QSet<QUuid>& ids) {
    QList<ClipboardEntry> pinned;
    QList<ClipboardEntry> moved;
    QList<ClipboardEntry> rest;
    QList<ClipboardEntry> tombstones;
    for (const ClipboardEntry& entry : entries) {
        if (entry.isDeleted())
            tombstones.append(entry);
        else if (entry.isPinned())
            pinned.append(entry);
        else if (ids.contains(entry.id()))
            moved.append(entry);
        else
            rest.append(entry);
    }
    if (moved.isEmpty())
        return std::nullopt;
    return pinned + moved + rest + tombstones;
}

} // namespace zelko
