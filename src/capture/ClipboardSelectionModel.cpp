/*
 * Keeps track of which history entries are selected, in what order, and where a range starts and
 * ends. The set of ids says what is selected, the order list says in which sequence, and the
 * anchor and focus ids mark the fixed and the moving end of a range. Clicks and key moves both end
 * in selectEntry or selectRange, and new id sets go through assignSelectedEntryIDs, which emits
 * the change signal. The visible list and the cap come from callbacks and are asked for anew, so
 * after the list changes syncSelectionWithVisibleEntries has to be called to drop ids that are
 * gone.
 */
#include "capture/ClipboardSelectionModel.h"

#include <QHash>
#include <algorithm>

namespace zelko {

ClipboardSelectionModel::ClipboardSelectionModel(VisibleEntries visibleEntries, SelectionCap cap,
                                                 QObject* parent)
    : QObject(parent), m_visibleEntries(std::move(visibleEntries)), m_cap(std::move(cap)) {}

// Emits on each call, even when the set is the same as before. The order list must be updated
// before this call, since a directly connected slot runs inside it and may read both.
void ClipboardSelectionModel::assignSelectedEntryIDs(QSet<QUuid> ids) {
    m_selectedEntryIDs = std::move(ids);
    Q_EMIT selectedEntryIDsAssigned();
}

std::optional<qsizetype> ClipboardSelectionModel::positionOf(const QList<ClipboardEntry>& entries,
                                                             const QUuid& id) {
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].id() == id)
            return i;
    }
    return std::nullopt;
}

void ClipboardSelectionModel::clearSelection() {
    m_selectedEntryOrder.clear();
    m_selectionAnchorID.reset();
    m_selectionFocusID.reset();
    assignSelectedEntryIDs({});
}

// Selects the positions between the two ends, both included, in list order whichever way the range
// was drawn: anchor 7 and target 2 give 2 to 7. Positions outside the list are clamped. Returns
// false with the selection unchanged when the range exceeds the cap; the caller moves the focus
// only on true.
bool ClipboardSelectionModel::selectRange(qsizetype anchorPosition, qsizetype targetPosition) {
    const auto& visible = m_visibleEntries();
    const qsizetype first = std::max<qsizetype>(0, std::min(anchorPosition, targetPosition));
    const qsizetype last = std::min(visible.size() - 1, std::max(anchorPosition, targetPosition));
    QList<QUuid> order;
    QSet<QUuid> ids;
    for (qsizetype i = first; i <= last; ++i) {
        const QUuid& id = visible[i].id();
        // An id that appears twice in the list is taken once, so it counts once against the cap
        // and the order list has no duplicates.
        if (!ids.contains(id)) {
            ids.insert(id);
            order.append(id);
        }
    }
    const auto cap = m_cap();
    if (cap && ids.size() > *cap)
        return false;
    m_selectedEntryOrder = std::move(order);
    assignSelectedEntryIDs(std::move(ids));
    return true;
}

// Shift extends from the anchor, Control toggles one entry, and anything else replaces the
// selection. Shift is tested first and wins when both are held. An id that is not visible changes
// nothing.
void ClipboardSelectionModel::selectEntry(const QUuid& id, Qt::KeyboardModifiers modifiers) {
    const auto& visible = m_visibleEntries();
    const auto position = positionOf(visible, id);
    if (!position)
        return;

    if (modifiers.testFlag(Qt::ShiftModifier) && m_selectionAnchorID) {
        // When the anchor is no longer visible there is no range to draw, and the click is handled
        // as if Shift were not held.
        if (const auto anchorPosition = positionOf(visible, *m_selectionAnchorID)) {
            if (selectRange(*anchorPosition, *position))
                m_selectionFocusID = id;
            return;
        }
    }

    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (m_selectedEntryIDs.contains(id)) {
            m_selectedEntryOrder.removeAll(id);
            QSet<QUuid> ids = m_selectedEntryIDs;
            ids.remove(id);
            // The entry just removed becomes the anchor, so a following Shift click draws its
            // range from there although the entry is not selected.
            m_selectionAnchorID = id;
            m_selectionFocusID = id;
            assignSelectedEntryIDs(std::move(ids));
            return;
        }
        const auto cap = m_cap();
        // With a cap of 3 and three entries selected, a fourth is refused, and the anchor and
        // focus stay where they were. Without a cap the selection may grow freely.
        if (cap && m_selectedEntryIDs.size() >= *cap)
            return;
        m_selectedEntryOrder.append(id);
        QSet<QUuid> ids = m_selectedEntryIDs;
        ids.insert(id);
        m_selectionAnchorID = id;
        m_selectionFocusID = id;
        assignSelectedEntryIDs(std::move(ids));
        return;
    }

    m_selectedEntryOrder = {id};
    m_selectionAnchorID = id;
    m_selectionFocusID = id;
    assignSelectedEntryIDs({id});
}

// A plain move starts from the first selected entry, an extending move from the focus, then the
// anchor, then the last selected entry. With the anchor at 2 and the focus at 4, extending by -1
// selects 2 to 3.
void ClipboardSelectionModel::moveSelection(int offset, bool extending) {
    const QList<ClipboardEntry> visible = m_visibleEntries();
    if (visible.isEmpty())
        return;

    std::optional<QUuid> reference;
    if (extending) {
        reference = m_selectionFocusID ? m_selectionFocusID : m_selectionAnchorID;
        if (!reference) {
            const auto ordered = orderedSelectedEntries();
            if (!ordered.isEmpty())
                reference = ordered.last().id();
        }
    } else {
        const auto ordered = orderedSelectedEntries();
        if (!ordered.isEmpty())
            reference = ordered.first().id();
    }
    if (!reference)
        reference = visible.first().id();

    const qsizetype i = positionOf(visible, *reference).value_or(0);
    // Moves stop at the ends instead of wrapping: in a list of 5, position 3 with offset 10 gives
    // 4.
    const qsizetype target = std::clamp<qsizetype>(i + offset, 0, visible.size() - 1);
    const QUuid targetID = visible[target].id();

    if (!extending) {
        selectEntry(targetID);
        return;
    }
    // The first extending move without an anchor fixes it at the starting entry, so later moves
    // grow or shrink the range from there.
    if (!m_selectionAnchorID)
        m_selectionAnchorID = reference;
    if (const auto anchorPosition = positionOf(visible, *m_selectionAnchorID)) {
        if (selectRange(*anchorPosition, target))
            m_selectionFocusID = targetID;
        return;
    }
    // Reached when the anchor has left the visible list; a plain selection sets a new anchor and
    // focus.
    selectEntry(targetID);
}

// Entries come in the order they were selected, followed by selected ones missing from the order
// list, in list order. Ids that are not visible are skipped. With no result the first visible
// entry stands in, so the list is empty only when nothing is visible.
QList<ClipboardEntry> ClipboardSelectionModel::orderedSelectedEntries() const {
    const auto& visible = m_visibleEntries();
    // An index by id avoids searching the visible list again for each selected entry.
    QHash<QUuid, qsizetype> positions;
    positions.reserve(visible.size());
    for (qsizetype i = 0; i < visible.size(); ++i)
        positions.insert(visible[i].id(), i);

    QList<ClipboardEntry> result;
    QSet<QUuid> contributed;
    for (const QUuid& id : m_selectedEntryOrder) {
        if (!m_selectedEntryIDs.contains(id) || contributed.contains(id))
            continue;
        const auto found = positions.constFind(id);
        if (found == positions.cend())
            continue;
        contributed.insert(id);
        result.append(visible[*found]);
    }
    for (const auto& entry : visible) {
        if (m_selectedEntryIDs.contains(entry.id()) && !contributed.contains(entry.id())) {
            contributed.insert(entry.id());
            result.append(entry);
        }
    }
    if (result.isEmpty() && !visible.isEmpty())
        result.append(visible.first());
    return result;
}

// Without a stored focus this gives the first entry of orderedSelectedEntries, which can be the
// first visible entry although it is not selected.
std::optional<QUuid> ClipboardSelectionModel::focusedEntryID() const {
    if (m_selectionFocusID)
        return m_selectionFocusID;
    const auto ordered = orderedSelectedEntries();
    if (ordered.isEmpty())
        return std::nullopt;
    return ordered.first().id();
}

void ClipboardSelectionModel::syncSelectionWithVisibleEntries() {
    const auto& visible = m_visibleEntries();
    // Only the selected, anchor and focus entries are looked for: the visible list can hold the
    // whole history.
    QSet<QUuid> wanted = m_selectedEntryIDs;
    if (m_selectionAnchorID)
        wanted.insert(*m_selectionAnchorID);
    if (m_selectionFocusID)
        wanted.insert(*m_selectionFocusID);
    QSet<QUuid> visibleIDs;
    if (!wanted.isEmpty()) {
        for (const auto& entry : visible) {
            if (wanted.contains(entry.id())) {
                visibleIDs.insert(entry.id());
                // Stops as soon as all wanted ids are found, which spares walking the rest of a
                // long list.
                if (visibleIDs.size() == wanted.size())
                    break;
            }
        }
    }
    const std::optional<QUuid> firstVisible =
        visible.isEmpty() ? std::nullopt : std::optional<QUuid>(visible.first().id());

    QSet<QUuid> selected = m_selectedEntryIDs;
    selected.intersect(visibleIDs);

    QList<QUuid> order;
    QSet<QUuid> ordered;
    for (const QUuid& id : m_selectedEntryOrder) {
        if (selected.contains(id) && !ordered.contains(id)) {
            ordered.insert(id);
            order.append(id);
        }
    }
    // Runs only when some selected id has no place in the order list; such ids are appended in
    // list order, so that the order list covers the whole set again.
    if (ordered.size() < selected.size()) {
        for (const auto& entry : visible) {
            if (selected.contains(entry.id()) && !ordered.contains(entry.id())) {
                ordered.insert(entry.id());
                order.append(entry.id());
            }
        }
    }
    m_selectedEntryOrder = std::move(order);

    // The anchor is repaired before the focus because a lost focus moves to the anchor, which must
    // by then be a visible entry.
    if (m_selectionAnchorID && !visibleIDs.contains(*m_selectionAnchorID))
        m_selectionAnchorID = firstVisible;
    if (m_selectionFocusID && !visibleIDs.contains(*m_selectionFocusID))
        m_selectionFocusID = m_selectionAnchorID ? m_selectionAnchorID : firstVisible;
    // When no selected entry is left, the anchor and focus go too, even if they were just moved to
    // the first visible entry; otherwise a later Shift click would extend from an entry nobody
    // chose.
    if (selected.isEmpty()) {
        m_selectionAnchorID.reset();
        m_selectionFocusID.reset();
    }
    assignSelectedEntryIDs(std::move(selected));
}

} // namespace zelko
