/*
 * Runs a selection model over six visible entries and checks the selected set, its order, the
 * anchor and the focus after clicks, arrow moves and syncs. The fixture owns the visible list and
 * the cap, and the model reads both through callbacks, so a test changes them directly. Hiding an
 * entry leaves the selection as it was until syncSelectionWithVisibleEntries() is called, and some
 * tests look at the state between the two steps. Expected results are written as positions, which
 * id() turns into identifiers.
 */
#include "capture/ClipboardSelectionModel.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

class ClipboardSelectionModelTest : public ::testing::Test {
protected:
    ClipboardSelectionModelTest() {
        // Dates fall by one second for each position, from 1000 for entry 0 to 995 for entry 5, so
        // the list runs from newest to oldest.
        for (int i = 0; i < 6; ++i)
            visible.append(
                ClipboardEntry(QUuid::createUuid(), QStringLiteral("entry %1").arg(i), Date(1000.0 - i)));
        // Counts each announcement, so a test can tell an assignment that changed nothing from no
        // assignment at all.
        QObject::connect(&selection, &ClipboardSelectionModel::selectedEntryIDsAssigned,
                         [this] { ++assignments; });
    }

    // Looks in the list as it is now. Once an entry is removed, later positions name other
    // entries: after removeAt(2), id(2) is the former entry 3.
    QUuid id(int position) const { return visible[position].id(); }

    QList<QUuid> orderedIDs() const {
        QList<QUuid> ids;
        for (const auto& entry : selection.orderedSelectedEntries())
            ids.append(entry.id());
        return ids;
    }

    QSet<QUuid> ids(std::initializer_list<int> positions) const {
        QSet<QUuid> result;
        for (int p : positions)
            result.insert(id(p));
        return result;
    }

    QList<ClipboardEntry> visible;
    std::optional<qsizetype> cap;
    int assignments = 0;
    // Declared last, because the callbacks read visible and cap through this: both are built
    // before the model and destroyed after it. The written return type hands out the list itself,
    // where a deduced one would make a copy.
    ClipboardSelectionModel selection{[this]() -> const QList<ClipboardEntry>& { return visible; },
                                      [this] { return cap; }};
};

TEST_F(ClipboardSelectionModelTest, ArrowsFromAnEmptySelectionStartAtTheFirstEntry) {
    // Without a focus the step is counted from position 0, so +1 lands on entry 1 and -1 is
    // clamped to entry 0.
    selection.moveSelection(+1, false);
    EXPECT_EQ(selection.selectedEntryIDs(), ids({1}));

    selection.clearSelection();
    selection.moveSelection(-1, false);
    EXPECT_EQ(selection.selectedEntryIDs(), ids({0}));

    selection.clearSelection();
    // When extending, the starting position joins the selection as the anchor and only the focus
    // moves on.
    selection.moveSelection(+1, true);
    EXPECT_EQ(selection.selectedEntryIDs(), ids({0, 1}));
    EXPECT_EQ(selection.selectionAnchorID(), id(0));
    EXPECT_EQ(selection.selectionFocusID(), id(1));
}

TEST_F(ClipboardSelectionModelTest, ArrowsClampAtBothEnds) {
    selection.selectEntry(id(0));
    // The target would be -1; it is clamped to 0, so the entry stays selected.
    selection.moveSelection(-1, false);
    EXPECT_EQ(selection.selectedEntryIDs(), ids({0}));

    selection.selectEntry(id(5));
    selection.moveSelection(+1, false);
    EXPECT_EQ(selection.selectedEntryIDs(), ids({5}));
    EXPECT_EQ(selection.selectionAnchorID(), id(5));
}

TEST_F(ClipboardSelectionModelTest, ShiftClickSelectsTheRangeTopToBottomEitherWay) {
    selection.selectEntry(id(3));
    // The anchor stays at 3 and the focus goes to 1, but the order list is written from top to
    // bottom in both directions.
    selection.selectEntry(id(1), Qt::ShiftModifier);
    EXPECT_EQ(selection.selectedEntryOrder(), (QList<QUuid>{id(1), id(2), id(3)}));
    EXPECT_EQ(selection.selectionAnchorID(), id(3));
    EXPECT_EQ(selection.selectionFocusID(), id(1));

    selection.selectEntry(id(1));
    selection.selectEntry(id(3), Qt::ShiftModifier);
    EXPECT_EQ(selection.selectedEntryOrder(), (QList<QUuid>{id(1), id(2), id(3)}));
    EXPECT_EQ(selection.selectionAnchorID(), id(1));
    EXPECT_EQ(selection.selectionFocusID(), id(3));
}

TEST_F(ClipboardSelectionModelTest, CommandClickOnTheOnlySelectedEntryEmptiesButKeepsTheEnds) {
    selection.selectEntry(id(2));
    // Toggling off the last selected entry empties the set and the order, while anchor and focus
    // still point at it.
    selection.selectEntry(id(2), Qt::ControlModifier);
    EXPECT_TRUE(selection.selectedEntryIDs().isEmpty());
    EXPECT_TRUE(selection.selectedEntryOrder().isEmpty());
    EXPECT_EQ(selection.selectionAnchorID(), id(2));
    EXPECT_EQ(selection.selectionFocusID(), id(2));

    // Entry 2 is still visible here; the ends are cleared because nothing is selected any more.
    selection.syncSelectionWithVisibleEntries();
    EXPECT_FALSE(selection.selectionAnchorID());
    EXPECT_FALSE(selection.selectionFocusID());
}

TEST_F(ClipboardSelectionModelTest, OrderedEntriesFollowTheSelectionOrder) {
    selection.selectEntry(id(4), Qt::ControlModifier);
    selection.selectEntry(id(1), Qt::ControlModifier);
    // Entries come in the order in which they were added, not in list order.
    EXPECT_EQ(orderedIDs(), (QList<QUuid>{id(4), id(1)}));

    // A range takes list order and replaces the order list.
    selection.selectEntry(id(2), Qt::ShiftModifier);
    // The last toggle made entry 1 the anchor, so the range is 1..2 and entry 4 drops out.
    EXPECT_EQ(orderedIDs(), (QList<QUuid>{id(1), id(2)}));
}

TEST_F(ClipboardSelectionModelTest, ShiftClickWithoutAnAnchorSelectsOrTogglesTheEntry) {
    selection.selectEntry(id(3), Qt::ShiftModifier);
    EXPECT_EQ(selection.selectedEntryIDs(), ids({3}));
    EXPECT_EQ(selection.selectionAnchorID(), id(3));
    EXPECT_EQ(selection.selectionFocusID(), id(3));

    // clearSelection() also forgets the anchor, so each of the following clicks starts without
    // one.
    selection.clearSelection();
    selection.selectEntry(id(2), Qt::ControlModifier);
    selection.clearSelection();
    selection.selectEntry(id(4), Qt::ControlModifier);
    selection.clearSelection();
    // With Command also held and no anchor, the entry is toggled into the selection.
    selection.selectEntry(id(4), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(selection.selectedEntryIDs(), ids({4}));
    selection.selectEntry(id(0), Qt::ControlModifier);
    EXPECT_EQ(selection.selectedEntryIDs(), ids({0, 4}));
}

TEST_F(ClipboardSelectionModelTest, SyncMovesHiddenEndsAndDropsHiddenSelections) {
    selection.selectEntry(id(1));
    selection.selectEntry(id(3), Qt::ShiftModifier); // 1..3, anchor 1, focus 3
    // Hide the focused entry: the focus moves to the anchor.
    visible.removeAt(3);
    // Entries 1 and 2 stay selected, and the focus on the removed entry 3 falls back to the
    // anchor, entry 1.
    selection.syncSelectionWithVisibleEntries();
    EXPECT_EQ(selection.selectionFocusID(), selection.selectionAnchorID());
    EXPECT_EQ(selection.selectedEntryOrder().size(), 2);

    // Hide the anchor while a selected entry stays: the anchor moves to the first visible entry.
    const QUuid anchor = *selection.selectionAnchorID();
    visible.removeIf([&](const ClipboardEntry& e) { return e.id() == anchor; });
    // Entries 0, 2, 4 and 5 are left with only 2 selected. The anchor goes to entry 0 although
    // that entry is not selected.
    selection.syncSelectionWithVisibleEntries();
    EXPECT_EQ(selection.selectionAnchorID(), visible.first().id());
    EXPECT_EQ(selection.selectedEntryIDs().size(), 1);

    // Hide every selected entry: everything clears.
    const QSet<QUuid> selected = selection.selectedEntryIDs();
    visible.removeIf([&](const ClipboardEntry& e) { return selected.contains(e.id()); });
    selection.syncSelectionWithVisibleEntries();
    EXPECT_TRUE(selection.selectedEntryIDs().isEmpty());
    EXPECT_TRUE(selection.selectedEntryOrder().isEmpty());
    EXPECT_FALSE(selection.selectionAnchorID());
    EXPECT_FALSE(selection.selectionFocusID());
}

TEST_F(ClipboardSelectionModelTest, SyncKeepsTheOrderAndAnnouncesEveryAssignment) {
    selection.selectEntry(id(5), Qt::ControlModifier);
    selection.selectEntry(id(0), Qt::ControlModifier);
    // The two clicks have already been counted, so counting starts again here.
    assignments = 0;
    selection.syncSelectionWithVisibleEntries();
    EXPECT_EQ(assignments, 1);
    EXPECT_EQ(selection.selectedEntryOrder(), (QList<QUuid>{id(5), id(0)}));
    selection.clearSelection();
    selection.clearSelection();
    // One sync and two clears make three: clearing an empty selection is announced too.
    EXPECT_EQ(assignments, 3);
}

TEST_F(ClipboardSelectionModelTest, FocusedEntryFallsBackToTheFirstVisibleEntry) {
    EXPECT_EQ(selection.focusedEntryID(), id(0));
    selection.selectEntry(id(2));
    EXPECT_EQ(selection.focusedEntryID(), id(2));
    visible.clear();
    selection.clearSelection();
    EXPECT_FALSE(selection.focusedEntryID());
    EXPECT_TRUE(selection.orderedSelectedEntries().isEmpty());
    // With no visible entries a move has no target, and an identifier that is not in the list is
    // not selected.
    selection.moveSelection(+1, false);
    selection.selectEntry(QUuid::createUuid());
    EXPECT_TRUE(selection.selectedEntryIDs().isEmpty());
}

TEST_F(ClipboardSelectionModelTest, TheCapRefusesWithoutChangingAnything) {
    cap = 2;
    selection.selectEntry(id(1));
    // The range 1..4 has four entries and the cap is 2, so the click is refused as a whole: the
    // set is not cut to fit, and the focus stays.
    selection.selectEntry(id(4), Qt::ShiftModifier);
    EXPECT_EQ(selection.selectedEntryIDs(), ids({1}));
    EXPECT_EQ(selection.selectionFocusID(), id(1));

    selection.selectEntry(id(2), Qt::ControlModifier);
    // Entries 1 and 2 fill the cap. Refusing entry 3 also leaves the anchor at 2.
    selection.selectEntry(id(3), Qt::ControlModifier);
    EXPECT_EQ(selection.selectedEntryIDs(), ids({1, 2}));
    EXPECT_EQ(selection.selectionAnchorID(), id(2));

    // The cap is held against the resulting range, not against the old selection plus the new
    // entry; 2..3 replaces 1 and 2.
    selection.moveSelection(+1, true); // 2..3 fits
    EXPECT_EQ(selection.selectedEntryIDs(), ids({2, 3}));
    selection.moveSelection(+1, true); // 2..4 does not
    EXPECT_EQ(selection.selectedEntryIDs(), ids({2, 3}));
    EXPECT_EQ(selection.selectionFocusID(), id(3));
}

TEST_F(ClipboardSelectionModelTest, ShiftArrowWithAHiddenAnchorSelectsTheTargetAlone) {
    selection.selectEntry(id(2));
    visible.removeAt(2);
    // The anchor is no longer visible (no sync yet): the reference is the focus, not found -> 0.
    selection.moveSelection(+1, true);
    // Position 0 plus 1 gives entry 1. Without a visible anchor there is no range to build, so the
    // target is selected alone and becomes the new anchor.
    EXPECT_EQ(selection.selectedEntryIDs(), ids({1}));
    EXPECT_EQ(selection.selectionAnchorID(), id(1));
}

} // namespace
} // namespace zelko
