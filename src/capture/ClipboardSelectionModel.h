#pragma once

#include "history/ClipboardEntry.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <functional>
#include <optional>

namespace zelko {

// The popup's selection over the visible entries: what is selected, in which order it was
// selected, and the two ends of a Shift range. Positions are positions in the visible list
// (the filtered entries), not in the grouped on-screen order. Main thread only.
class ClipboardSelectionModel : public QObject {
    Q_OBJECT
public:
    // The visible entries, read at every operation.
    using VisibleEntries = std::function<const QList<ClipboardEntry>&()>;
    // The most entries the selection may hold; nullopt for no cap. Asked at every use.
    using SelectionCap = std::function<std::optional<qsizetype>()>;

    ClipboardSelectionModel(VisibleEntries visibleEntries, SelectionCap cap, QObject* parent = nullptr);

    const QSet<QUuid>& selectedEntryIDs() const { return m_selectedEntryIDs; }
    const QList<QUuid>& selectedEntryOrder() const { return m_selectedEntryOrder; }
    const std::optional<QUuid>& selectionAnchorID() const { return m_selectionAnchorID; }
    const std::optional<QUuid>& selectionFocusID() const { return m_selectionFocusID; }

    void clearSelection();
    // Only Shift and Control (the Command of other desktops) are read.
    void selectEntry(const QUuid& id, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Down = +1, Up = -1; extending while Shift is held.
    void moveSelection(int offset, bool extending);
    // Selects the visible entries between two positions, both included, top to bottom. False,
    // changing nothing, when the cap refuses it. Anchor and focus are left to the caller.
    bool selectRange(qsizetype anchorPosition, qsizetype targetPosition);
    // The selected visible entries in selection order; the first visible entry when nothing
    // visible is selected.
    QList<ClipboardEntry> orderedSelectedEntries() const;
    std::optional<QUuid> focusedEntryID() const;
    // Repairs the selection after the visible list changed.
    void syncSelectionWithVisibleEntries();

Q_SIGNALS:
    // Every assignment of the selected set, also of an equal one.
    void selectedEntryIDsAssigned();

private:
    void assignSelectedEntryIDs(QSet<QUuid> ids);
    static std::optional<qsizetype> positionOf(const QList<ClipboardEntry>& entries, const QUuid& id);

    VisibleEntries m_visibleEntries;
    SelectionCap m_cap;
    QSet<QUuid> m_selectedEntryIDs;
    QList<QUuid> m_selectedEntryOrder;
    std::optional<QUuid> m_selectionAnchorID;
    std::optional<QUuid> m_selectionFocusID;
};

} // namespace zelko
