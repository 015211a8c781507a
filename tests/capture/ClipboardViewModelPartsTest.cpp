// The filter, selection, clipboard writer, Smart Paste and grouping as the view model uses them.
#include "ClipboardViewModelTestSupport.h"

namespace zelko::testing {
namespace {

// The shared fixture plus two shortcuts. The monitor is stopped once the model exists, so these
// tests hand clipboard changes over themselves through handleClipboardChange.
class ViewModelPartsTest : public ClipboardViewModelFixture {
protected:
    ClipboardViewModel& modelWith(const QList<ClipboardEntry>& entries) {
        // The history has to be in the store before makeModel runs, because the model takes its
        // entries from there.
        store.stored = entries;
        auto& vm = makeModel();
        vm.stopMonitor();
        return vm;
    }
    // Looks in the fixture's current model, so modelWith must have run first. An unknown text
    // fails the test through entryNamed.
    QUuid idOf(const QString& content) { return entryNamed(*model, content).id(); }
};

TEST_F(ViewModelPartsTest, SearchAndCategoriesKeepTheSelectionOnVisibleEntries) {
    auto& vm = modelWith({textEntry(QStringLiteral("alpha one"), now() - 500),
                          textEntry(QStringLiteral("beta two"), now() - 1000),
                          textEntry(QStringLiteral("https://example.com"), now() - 1500)});
    vm.selection().selectEntry(idOf(QStringLiteral("alpha one")));
    // Shift extends the selection from "alpha one" down to "beta two", which gives two entries.
    vm.selection().selectEntry(idOf(QStringLiteral("beta two")), Qt::ShiftModifier);
    EXPECT_EQ(vm.selection().selectedEntryIDs().size(), 2);

    // Blanks around the query and its case must not matter: " ALPHA " still finds "alpha one". The
    // other selected entry is now hidden and has to leave the selection, which takes the focus
    // along to the one that stays.
    vm.setQuery(QStringLiteral(" ALPHA "));
    EXPECT_EQ(contents(vm.filteredEntries()), QStringList{QStringLiteral("alpha one")});
    EXPECT_EQ(vm.selection().selectionFocusID(), idOf(QStringLiteral("alpha one")));
    EXPECT_EQ(vm.selection().selectedEntryOrder(), QList<QUuid>{idOf(QStringLiteral("alpha one"))});

    vm.setQuery(QString());
    // "alpha one" is not a link, so no selected entry is visible any longer, and the anchor has to
    // go together with the selection.
    vm.toggleContentKindFilter(ClipboardContentKind::url);
    EXPECT_EQ(contents(vm.filteredEntries()), QStringList{QStringLiteral("https://example.com")});
    EXPECT_TRUE(vm.selection().selectedEntryIDs().isEmpty());
    EXPECT_FALSE(vm.selection().selectionAnchorID());
    // Toggling the same kind again removes it. An empty set of kinds means no filter, so the three
    // entries are back and the focus rests on the first of them.
    vm.toggleContentKindFilter(ClipboardContentKind::url);
    EXPECT_TRUE(vm.selectedContentKinds().isEmpty());
    EXPECT_EQ(vm.filteredEntries().size(), 3);
    EXPECT_EQ(vm.selection().focusedEntryID(), idOf(QStringLiteral("alpha one")));
}

TEST_F(ViewModelPartsTest, TheSelectionCapComesFromTheLimits) {
    limits.maxMultiSelect = 1;
    auto& vm =
        modelWith({textEntry(QStringLiteral("a"), now() - 500), textEntry(QStringLiteral("b"), now() - 900)});
    vm.selection().selectEntry(idOf(QStringLiteral("a")));
    // With a cap of 1 the second entry is turned away; it does not replace the first.
    vm.selection().selectEntry(idOf(QStringLiteral("b")), Qt::ControlModifier);
    EXPECT_EQ(vm.selection().selectedEntryIDs(), QSet<QUuid>{idOf(QStringLiteral("a"))});
    // Moving with the flag set meets the same cap, so "a" stays selected alone.
    vm.selection().moveSelection(+1, true);
    EXPECT_EQ(vm.selection().selectedEntryIDs(), QSet<QUuid>{idOf(QStringLiteral("a"))});
}

TEST_F(ViewModelPartsTest, ARefusedCopyDoesNotDropTheUsersNextCopyOfTheSameText) {
    auto& vm = modelWith({textEntry(QStringLiteral("hello"), now() - 100)});
    pasteboard.setFailsWrites(true);
    EXPECT_FALSE(vm.ownWrites().copyEntriesToPasteboard({vm.entries()[0]}, {.skipsTextCapture = true}));
    // The text may be marked for skipping only once the write has succeeded. A mark left by the
    // refused write would swallow the copy handed over next.
    EXPECT_TRUE(vm.suppressedTextCaptures().isEmpty());
    pasteboard.setFailsWrites(false);
    vm.handleClipboardChange(ClipboardTextChange{QStringLiteral("hello"), std::nullopt, std::nullopt});
    // The change was captured: the entry's date moved from 100 seconds ago to the present.
    EXPECT_EQ(vm.entries()[0].date(), now());

    // A copy that went through keeps its own write out of the history once.
    scheduler.advance(10);
    ASSERT_TRUE(vm.ownWrites().copyEntriesToPasteboard({vm.entries()[0]}, {.skipsTextCapture = true}));
    vm.handleClipboardChange(ClipboardTextChange{QStringLiteral("hello"), std::nullopt, std::nullopt});
    // The clock went on by 10 seconds, so an unchanged date shows that this change was skipped.
    // Had it been captured, the date would equal now().
    EXPECT_EQ(vm.entries()[0].date(), now() - 10);
}

TEST_F(ViewModelPartsTest, ARefusedFileCopyDoesNotDropTheUsersNextCopyOfTheFile) {
    const QString path = makeFile(QStringLiteral("report.txt"), 5);
    auto& vm = modelWith({fileEntry(QStringLiteral("report.txt"), now() - 100, std::nullopt, path)});
    pasteboard.setFailsWrites(true);
    // File entries need no option for this: the accepted copy further down records its path
    // without one.
    EXPECT_FALSE(vm.ownWrites().copyEntriesToPasteboard({vm.entries()[0]}));
    EXPECT_TRUE(vm.suppressedFileCapturePaths().isEmpty());
    EXPECT_EQ(vm.ownWrites().copyFailureMessage({vm.entries()[0]}),
              QStringLiteral("Unable to prepare one or more files for copy."));

    pasteboard.setFailsWrites(false);
    ASSERT_TRUE(vm.ownWrites().copyEntriesToPasteboard({vm.entries()[0]}));
    // The mark is the path of the file, the same one the pasteboard received as a URL.
    EXPECT_EQ(vm.suppressedFileCapturePaths(), QSet<QString>{path});
    EXPECT_EQ(pasteboard.fileURLs(), QList<QUrl>{QUrl::fromLocalFile(path)});
}

TEST_F(ViewModelPartsTest, TheEntryOnTheClipboardIsFoundInTheHistory) {
    auto& vm = modelWith({textEntry(QStringLiteral("hello"), now() - 100)});
    // The text is put on the pasteboard without a call to the model, which has to read it there
    // and find the entry by itself.
    pasteboard.simulateTextCopy(QStringLiteral("hello"));
    EXPECT_EQ(vm.entryMatchingPasteboard()->id(), vm.entries()[0].id());
}

TEST_F(ViewModelPartsTest, SimilarCopiesAreGroupedAndTextEditsRebuildTheirProfiles) {
    auto& vm = modelWith({textEntry(QStringLiteral("Meeting notes for Monday"), now() - 10),
                          textEntry(QStringLiteral("Meeting notes for Tuesday"), now() - 20),
                          textEntry(QStringLiteral("pinned"), now() - 30, true)});
    // The two notes are alike and 10 seconds apart, so they form one group, while the pinned entry
    // gets a group in the other list.
    ASSERT_EQ(vm.regularGroups().size(), 1);
    EXPECT_EQ(vm.regularGroups()[0].title, QStringLiteral("Text Block"));
    EXPECT_EQ(vm.regularGroups()[0].subtitle, QStringLiteral("2 consecutive copies"));
    ASSERT_EQ(vm.pinnedGroups().size(), 1);
    // The pinned entry is the oldest of the three, yet it is shown first and therefore takes
    // shortcut position 0.
    EXPECT_EQ(contents(vm.displayedEntries()).first(), QStringLiteral("pinned"));
    EXPECT_EQ(vm.numberShortcutPositions().value(idOf(QStringLiteral("pinned"))), 0);

    // The edited text no longer resembles its neighbour, so the group splits in two. A profile
    // kept from the old text would leave them together.
    vm.updateEntryText(idOf(QStringLiteral("Meeting notes for Tuesday")), QStringLiteral("Groceries"));
    EXPECT_EQ(vm.regularGroups().size(), 2);
}

} // namespace
} // namespace zelko::testing
