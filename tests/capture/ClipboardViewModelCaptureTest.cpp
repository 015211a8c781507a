/*
 * Feeds copies to a view model through a simulated clipboard, or directly through
 * insertCapturedText(), and checks where entries land, what a repeated copy refreshes and what is
 * refused. The second half covers pinning: order, caps, restored places and which entries get a
 * new date. Stored entries and limits are prepared first, then the model is built and the
 * scheduler is advanced by hand to let captures, saves and expiries happen. Saves are deferred, so
 * tests advance the time before they count them.
 */
#include "ClipboardViewModelTestSupport.h"

#include <QCoreApplication>

namespace zelko::testing {
namespace {

class CaptureTest : public ClipboardViewModelFixture {
protected:
    // The entries must be in the store before makeModel() runs, since the new model takes its
    // history from there.
    ClipboardViewModel& modelWith(QList<ClipboardEntry> stored) {
        store.stored = std::move(stored);
        return makeModel();
    }
    // The clipboard announces the copy, and the watcher takes it in on the next turn.
    void copyText(const QString& text) {
        pasteboard.simulateTextCopy(text);
        scheduler.advance(0);
    }
    static RunningApplication app(const QString& id, const QString& name) {
        return RunningApplication{42, id, name, std::nullopt, std::nullopt};
    }
};

TEST_F(CaptureTest, ANewCopyGoesRightAfterThePinnedEntries) {
    auto& vm = modelWith(
        {textEntry(QStringLiteral("pinned"), now() - 5, true), textEntry(QStringLiteral("old"), now() - 5)});
    workspace.frontmost = app(QStringLiteral("org.gnome.TextEditor"), QStringLiteral("  Text Editor "));
    copyText(QStringLiteral("fresh"));
    EXPECT_EQ(contents(vm.entries()),
              (QStringList{QStringLiteral("pinned"), QStringLiteral("fresh"), QStringLiteral("old")}));
    // Index 0 holds the pinned entry, so the new one is at 1. This is a reference into the model's
    // list and is read before anything else changes that list.
    const ClipboardEntry& fresh = vm.entries()[1];
    EXPECT_EQ(fresh.date(), now());
    EXPECT_EQ(fresh.createdAt(), now());
    ASSERT_TRUE(fresh.sourceApp());
    // The spaces around the reported application name are trimmed before it is stored.
    EXPECT_EQ(fresh.sourceApp()->name, QStringLiteral("Text Editor"));
    EXPECT_EQ(fresh.sourceApp()->bundleIdentifier, QStringLiteral("org.gnome.TextEditor"));
    scheduler.advance(1.0);
    EXPECT_EQ(store.saves.size(), 1);
}

TEST_F(CaptureTest, ADuplicateTextIsRefreshedInPlaceBehindThePinnedRun) {
    ClipboardEntry dup = textEntry(QStringLiteral("dup"), now() - 100);
    // An expiry is set so that the test can show that copying the text again removes it.
    dup.setExpiresAt(now() + 1000);
    const Date created = dup.createdAt();
    auto& vm = modelWith({textEntry(QStringLiteral("pin"), now() - 5, true),
                          textEntry(QStringLiteral("other"), now() - 5), dup});
    // The entry moves from index 2 to 1, right behind the pin. It keeps its identifier and
    // creation date, while date and updatedAt become the present time.
    copyText(QStringLiteral("dup"));
    ASSERT_EQ(contents(vm.entries()),
              (QStringList{QStringLiteral("pin"), QStringLiteral("dup"), QStringLiteral("other")}));
    const ClipboardEntry& refreshed = vm.entries()[1];
    EXPECT_EQ(refreshed.id(), dup.id());
    EXPECT_EQ(refreshed.createdAt(), created);
    EXPECT_EQ(refreshed.date(), now());
    EXPECT_EQ(refreshed.updatedAt(), now());
    EXPECT_FALSE(refreshed.expiresAt());
    vm.stopMonitor();
    // The old expiry lay 1000 seconds ahead. Going 1001 seconds on shows that it no longer deletes
    // the entry.
    scheduler.advance(1001);
    EXPECT_FALSE(entryNamed(vm, QStringLiteral("dup")).isDeleted());
}

TEST_F(CaptureTest, APinnedDuplicateStaysWhereItIs) {
    auto& vm = modelWith({textEntry(QStringLiteral("first pin"), now() - 5, true),
                          textEntry(QStringLiteral("second pin"), now() - 5, true)});
    const QUuid id = vm.entries()[1].id();
    // Only the date is refreshed. The entry does not move to the front of the pinned run, as a
    // newly pinned one would.
    copyText(QStringLiteral("second pin"));
    EXPECT_EQ(vm.entries()[1].id(), id);
    EXPECT_TRUE(vm.entries()[1].isPinned());
    EXPECT_EQ(vm.entries()[1].date(), now());
}

TEST_F(CaptureTest, TheTextOfATombstoneComesBackAsANewEntry) {
    ClipboardEntry gone = textEntry(QStringLiteral("again"), now() - 50, false, now() - 40);
    // The rich text is put in by copying the fields out, changing them and building the entry
    // again.
    gone = ClipboardEntry([&] {
        auto fields = gone.fields();
        fields.richTextMetadata =
            ClipboardRichTextMetadata{std::nullopt, std::nullopt, QByteArray("<b>again</b>")};
        return fields;
    }());
    auto& vm = modelWith({gone});
    copyText(QStringLiteral("again"));
    // The new entry takes the place of the tombstone: one entry is left, with a new identifier.
    // The plain copy brings no rich text, so that of the tombstone is carried over.
    ASSERT_EQ(vm.entries().size(), 1);
    EXPECT_NE(vm.entries()[0].id(), gone.id());
    EXPECT_FALSE(vm.entries()[0].isDeleted());
    EXPECT_EQ(vm.entries()[0].richTextMetadata(), gone.richTextMetadata());
}

TEST_F(CaptureTest, RichTextOfTheCopyReplacesThatOfTheEntry) {
    auto& vm = modelWith({});
    const ClipboardRichTextMetadata html{std::nullopt, std::nullopt, QByteArray("<i>x</i>")};
    vm.insertCapturedText(QStringLiteral("x"), html, std::nullopt);
    // A copy without rich text leaves the entry's HTML alone. One that has rich text replaces the
    // metadata as a whole, so after the RTF copy the HTML is gone.
    vm.insertCapturedText(QStringLiteral("x"), std::nullopt, std::nullopt);
    EXPECT_EQ(vm.entries()[0].richTextMetadata(), html);
    const ClipboardRichTextMetadata rtf{QByteArray("{\\rtf1 x}"), std::nullopt, std::nullopt};
    vm.insertCapturedText(QStringLiteral("x"), rtf, std::nullopt);
    EXPECT_EQ(vm.entries()[0].richTextMetadata(), rtf);
}

TEST_F(CaptureTest, TheProgramsOwnTextIsDroppedOnce) {
    auto& vm = modelWith({});
    // The skip is used up by this one write, so the same text copied later is captured as usual.
    ASSERT_TRUE(vm.ownWrites().writeText(QStringLiteral("own write"), {}, {.skipsTextCapture = true}));
    scheduler.advance(1);
    EXPECT_TRUE(vm.entries().isEmpty());
    copyText(QStringLiteral("own write"));
    EXPECT_EQ(vm.entries().size(), 1);
}

TEST_F(CaptureTest, ConcealedCopiesAreNotSeenUnlessAllowed) {
    auto& vm = modelWith({});
    PasteboardContent concealed;
    concealed.set(PasteboardType::string, QByteArray("hunter2"));
    concealed.set(PasteboardType::passwordManagerHint, QByteArray("secret"));
    pasteboard.simulateCopy(concealed);
    // Time passes after each copy, so that each is looked at on its own before the next one
    // replaces it.
    scheduler.advance(0.25);
    PasteboardContent transient;
    transient.set(PasteboardType::string, QByteArray("tmp"));
    // The type carries no data; its presence alone marks the copy as one to leave out.
    transient.set(QStringLiteral("org.nspasteboard.TransientType"), QByteArray());
    pasteboard.simulateCopy(transient);
    scheduler.advance(0.25);
    EXPECT_TRUE(vm.entries().isEmpty());
    // The setting takes effect on the running model: the content that was left out above is now
    // captured.
    defaults.setBool(QStringLiteral("ignoresConcealedCopies"), false);
    pasteboard.simulateCopy(concealed);
    scheduler.advance(0.25);
    EXPECT_EQ(vm.entries().size(), 1);
}

// Which categories can be chosen, and how they are written, is EntryEdits'; the history
// forgets the kind it knew, so the filters follow.
TEST_F(CaptureTest, TheCategoryOfAnEntryCanBeChosen) {
    auto& vm = modelWith(
        {textEntry(QStringLiteral("plain words"), now() - 10), fileEntry(QStringLiteral("f.txt"), now())});
    const QUuid id = entryNamed(vm, QStringLiteral("plain words")).id();
    // The kind is read once before the change, so a remembered value that was not forgotten would
    // show up below.
    EXPECT_EQ(vm.contentKind(entryNamed(vm, QStringLiteral("plain words"))), ClipboardContentKind::text);
    // The clock moves on first, so updatedAt can equal now() only if the change itself set it.
    scheduler.advance(5);
    vm.setContentKind(ClipboardContentKind::url, id);
    const ClipboardEntry& changed = entryNamed(vm, QStringLiteral("plain words"));
    // The stored name of the kind is "link", and contentKind() reads it back as url.
    EXPECT_EQ(changed.declaredContentKind(), QStringLiteral("link"));
    EXPECT_EQ(changed.updatedAt(), now());
    EXPECT_EQ(vm.contentKind(changed), ClipboardContentKind::url);
    vm.setSelectedContentKinds({ClipboardContentKind::url});
    EXPECT_EQ(contents(vm.filteredEntries()), QStringList{QStringLiteral("plain words")});
    vm.setSelectedContentKinds({ClipboardContentKind::files});
    EXPECT_EQ(contents(vm.filteredEntries()), QStringList{QStringLiteral("f.txt")});
}

// What is in front when the program's own write is read again does not become the source.
TEST_F(CaptureTest, OurOwnWriteReadAgainLeavesTheEntryItsSource) {
    const Date copied = now() - 5;
    ClipboardEntry::Fields fields = textEntry(QStringLiteral("copy 1"), copied).fields();
    fields.sourceApp =
        ClipboardSourceApp{QStringLiteral("Text Editor"), QStringLiteral("org.gnome.gedit"), std::nullopt};
    auto& vm = modelWith({ClipboardEntry(std::move(fields))});
    workspace.frontmost = app(QStringLiteral("xterm"), QStringLiteral("XTerm"));
    PasteboardContent own;
    own.set(PasteboardType::string, "copy 1");
    // The owner carries this process's own identifier, which marks the copy as the program's
    // write. The entry's date is refreshed, but XTerm, now in front, does not replace its source.
    pasteboard.simulateCopy(own, PasteboardOwner{QCoreApplication::applicationPid(), {}, true});
    scheduler.advance(ClipboardMonitor::pollInterval);
    ASSERT_EQ(vm.entries().size(), 1);
    EXPECT_GT(vm.entries()[0].date(), copied);
    ASSERT_TRUE(vm.entries()[0].sourceApp());
    EXPECT_EQ(vm.entries()[0].sourceApp()->name, QStringLiteral("Text Editor"));
}

TEST_F(CaptureTest, RefusedCopiesAreToldNotDropped) {
    auto& vm = modelWith({});
    QList<QUrl> many;
    // The loop includes the maximum itself and so makes one file too many: 0 to 1000 gives the
    // 1001 files named in the message.
    for (int i = 0; i <= ClipboardMonitor::maximumFilesPerCopy; ++i)
        many.append(QUrl::fromLocalFile(QStringLiteral("/tmp/many/%1.txt").arg(i)));
    pasteboard.simulateFilesCopy(many);
    scheduler.advance(ClipboardMonitor::pollInterval);
    ASSERT_TRUE(vm.toast().message());
    EXPECT_TRUE(vm.toast().message()->text.contains(QStringLiteral("1001 files")))
        << vm.toast().message()->text.toStdString();
    // The copy is refused as a whole; the files up to the limit are not taken either.
    EXPECT_TRUE(vm.entries().isEmpty());

    // No data is supplied, only a type with an announced size. That size is enough for a refusal,
    // and the message names both it and the limit of 64 MB.
    pasteboard.simulateCopy({}, std::nullopt,
                            std::make_pair(QStringLiteral("UTF8_STRING"), qint64(500) * 1024 * 1024));
    scheduler.advance(ClipboardMonitor::pollInterval);
    ASSERT_TRUE(vm.toast().message());
    EXPECT_TRUE(vm.toast().message()->text.contains(QStringLiteral("500 MB")))
        << vm.toast().message()->text.toStdString();
    EXPECT_TRUE(vm.toast().message()->text.contains(QStringLiteral("64 MB")))
        << vm.toast().message()->text.toStdString();
    EXPECT_TRUE(vm.entries().isEmpty());
}

TEST_F(CaptureTest, LimitsApplyAtOnceAndTheNewestStays) {
    limits.maxItems = 2;
    auto& vm = modelWith({});
    QList<QList<ClipboardEntry>> removals;
    // Each signal adds one list, so the size of removals counts how often entries were removed,
    // not how many.
    QObject::connect(&vm, &ClipboardViewModel::retentionRemovals,
                     [&](const QList<ClipboardEntry>& removed) { removals.append(removed); });
    for (const char* t : {"1", "2", "3"})
        vm.insertCapturedText(QString::fromUtf8(t), std::nullopt, std::nullopt);
    EXPECT_EQ(contents(vm.entries()), (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
    // The first two entries fit. The third goes over the limit of 2 and pushes out "1", which is
    // reported at once, without advancing the scheduler.
    ASSERT_EQ(removals.size(), 1);
    EXPECT_EQ(contents(removals[0]), QStringList{QStringLiteral("1")});
}

// MARK: Pins

class PinTest : public CaptureTest {
protected:
    // Each entry is one second older than the one before it, so list order and date order agree
    // and a place found by date can be predicted.
    ClipboardViewModel& abcd() {
        return modelWith(
            {textEntry(QStringLiteral("A"), now() - 1), textEntry(QStringLiteral("B"), now() - 2),
             textEntry(QStringLiteral("C"), now() - 3), textEntry(QStringLiteral("D"), now() - 4)});
    }
    // Returns the identifier by value, so it stays good when the call it is passed to reorders the
    // list.
    QUuid idOf(const ClipboardViewModel& vm, const QString& content) { return entryNamed(vm, content).id(); }
};

TEST_F(PinTest, NewPinsGoAboveOlderOnes) {
    auto& vm = abcd();
    // C is pinned first and A second, so A ends up above C.
    vm.togglePin(idOf(vm, QStringLiteral("C")));
    vm.togglePin(idOf(vm, QStringLiteral("A")));
    EXPECT_EQ(contents(vm.entries()), (QStringList{QStringLiteral("A"), QStringLiteral("C"),
                                                   QStringLiteral("B"), QStringLiteral("D")}));
    EXPECT_EQ(vm.pinnedEntryCount(), 2);
}

TEST_F(PinTest, UnpinningRestoresThePlace) {
    auto& vm = abcd();
    // Pinning takes B to the front. Unpinning puts it back between A and C, not at the head of the
    // unpinned entries.
    vm.togglePin(idOf(vm, QStringLiteral("B")));
    vm.togglePin(idOf(vm, QStringLiteral("B")));
    EXPECT_EQ(contents(vm.entries()), (QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                                   QStringLiteral("C"), QStringLiteral("D")}));

    // B and C are each other's neighbours and leave together, yet both find their old places
    // again.
    vm.setPinned({idOf(vm, QStringLiteral("B")), idOf(vm, QStringLiteral("C"))}, true);
    vm.setPinned({idOf(vm, QStringLiteral("B")), idOf(vm, QStringLiteral("C"))}, false);
    EXPECT_EQ(contents(vm.entries()), (QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                                   QStringLiteral("C"), QStringLiteral("D")}));
}

TEST_F(PinTest, AMissingNeighbourFallsBackToThePreviousOneThenToTheDate) {
    auto& vm = abcd();
    vm.togglePin(idOf(vm, QStringLiteral("B")));
    // B stood between A and C. With C deleted, the entry before it, A, decides the place.
    vm.deleteEntry(entryNamed(vm, QStringLiteral("C")));
    vm.togglePin(idOf(vm, QStringLiteral("B")));
    // Only the first three are compared, because the tombstone of C is still in the list.
    EXPECT_EQ(contents(vm.entries()).mid(0, 3),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}));

    // After a restart no position is known: the date decides.
    vm.togglePin(idOf(vm, QStringLiteral("D")));
    // Saves are deferred, so the state is written out now; the next model loads it from the store.
    vm.saveNow();
    // This destroys the model that vm refers to, so only again may be used from here on.
    model.reset();
    auto& again = makeModel();
    again.togglePin(idOf(again, QStringLiteral("D")));
    EXPECT_EQ(contents(again.entries()).mid(0, 3),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}));
}

TEST_F(PinTest, ThePinCapRefusesWithAToast) {
    limits.maxPinned = 1;
    auto& vm = abcd();
    vm.togglePin(idOf(vm, QStringLiteral("A")));
    // The first pin has already caused a reset, so the count is taken after it; the refused pin
    // must not add another.
    const int resets = vm.interactionResetCount();
    vm.togglePin(idOf(vm, QStringLiteral("B")));
    EXPECT_FALSE(entryNamed(vm, QStringLiteral("B")).isPinned());
    ASSERT_TRUE(vm.toast().message());
    EXPECT_EQ(vm.toast().message()->style, ClipboardToastMessage::Style::warning);
    EXPECT_EQ(vm.toast().message()->text,
              QStringLiteral("You already reached the limit of 1 pinned items. Remove one to pin another."));
    EXPECT_EQ(vm.interactionResetCount(), resets);
}

TEST_F(PinTest, ACappedSelectionPinsWhatFits) {
    limits.maxPinned = 2;
    auto& vm = abcd();
    vm.togglePin(idOf(vm, QStringLiteral("D")));
    // D uses one of the two places, so only B, the first one given, is pinned. C does not fit but
    // still moves to the front of the unpinned entries, ahead of A.
    vm.setPinned({idOf(vm, QStringLiteral("B")), idOf(vm, QStringLiteral("C"))}, true);
    EXPECT_EQ(contents(vm.entries()), (QStringList{QStringLiteral("B"), QStringLiteral("D"),
                                                   QStringLiteral("C"), QStringLiteral("A")}));
    EXPECT_TRUE(entryNamed(vm, QStringLiteral("B")).isPinned());
    EXPECT_FALSE(entryNamed(vm, QStringLiteral("C")).isPinned());
}

TEST_F(PinTest, APinChangeResetsTheSelectionAndSaves) {
    auto& vm = abcd();
    vm.selection().selectEntry(idOf(vm, QStringLiteral("C")));
    const int resets = vm.interactionResetCount();
    vm.togglePinForSelection();
    EXPECT_TRUE(entryNamed(vm, QStringLiteral("C")).isPinned());
    // A change of pins clears the selection and counts one interaction reset.
    EXPECT_TRUE(vm.selection().selectedEntryIDs().isEmpty());
    EXPECT_EQ(vm.interactionResetCount(), resets + 1);
    // With nothing selected the first visible entry is the one.
    vm.togglePinForSelection();
    EXPECT_FALSE(entryNamed(vm, QStringLiteral("C")).isPinned());
    scheduler.advance(1);
    // Pinning and unpinning fall within the same delay and are written in one save.
    EXPECT_EQ(store.saves.size(), 1);
}

TEST_F(PinTest, MovingToTheTopKeepsListOrderAndSkipsPinsAndTombstones) {
    auto& vm = abcd();
    vm.togglePin(idOf(vm, QStringLiteral("A")));
    vm.deleteEntry(entryNamed(vm, QStringLiteral("B")));
    // Lets the save for the pin and the deletion happen first, so the count below starts from a
    // settled state.
    scheduler.advance(1);
    const auto saves = store.saves.size();
    int published = 0;
    QObject::connect(&vm, &ClipboardViewModel::entriesChanged, [&] { ++published; });
    // A is pinned and B is a tombstone, so nothing can move and no change is announced.
    vm.moveEntriesToTop({idOf(vm, QStringLiteral("A")), idOf(vm, QStringLiteral("B"))}, true);
    EXPECT_EQ(published, 0);
    // The identifiers are given as D, C, but the entries keep their list order and land as C, D
    // below the pinned A.
    vm.moveEntriesToTop({idOf(vm, QStringLiteral("D")), idOf(vm, QStringLiteral("C"))}, false);
    EXPECT_EQ(contents(vm.entries()), (QStringList{QStringLiteral("A"), QStringLiteral("C"),
                                                   QStringLiteral("D"), QStringLiteral("B")}));
    // With false as the second argument the move is shown but not saved, so the count stays the
    // same after the delay.
    scheduler.advance(2);
    EXPECT_EQ(store.saves.size(), saves);
}

TEST_F(PinTest, PinningAndUnpinningDateOnlyTheEntriesThatChanged) {
    // A is pinned and C is a tombstone before each call; only real pin flips are dated.
    struct Case {
        const char* name;
        // The cap counts all pinned entries. A already uses one place, so a cap of 1 leaves no
        // room for B or D, and a cap of 2 leaves room for B only.
        std::optional<qint64> cap;
        QStringList ids;
        bool pin;
        // Names of the entries whose updatedAt must change, in list order.
        QStringList dated;
    };
    const QList<Case> cases = {
        {"pin", std::nullopt, {"A", "B", "C"}, true, {"B"}},
        {"unpin", std::nullopt, {"A", "B", "C"}, false, {"A"}},
        {"pin over the cap", 1, {"B", "D"}, true, {}},
        {"pin within the cap", 2, {"B", "D"}, true, {"B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lifts the cap of the previous case, so that the setup is the same for each one.
        limits.maxPinned = std::nullopt;
        auto& vm = abcd();
        vm.togglePin(idOf(vm, QStringLiteral("A")));
        vm.deleteEntry(entryNamed(vm, QStringLiteral("C")));
        QHash<QString, Date> before;
        for (const ClipboardEntry& entry : vm.entries())
            before.insert(entry.content(), entry.updatedAt());
        // Moves the clock away from the recorded dates; otherwise an entry dated by the call could
        // look unchanged.
        scheduler.advance(7);
        limits.maxPinned = c.cap;
        QList<QUuid> ids;
        for (const QString& name : c.ids)
            ids.append(idOf(vm, name));
        vm.setPinned(ids, c.pin);
        QStringList dated;
        for (const ClipboardEntry& entry : vm.entries()) {
            const QString& name = entry.content();
            if (entry.updatedAt() != before.value(name)) {
                EXPECT_EQ(entry.updatedAt(), now()) << name.toStdString();
                dated.append(name);
            }
        }
        EXPECT_EQ(dated, c.dated);
        // Each case builds its own model, so this one is destroyed before the next begins.
        model.reset();
    }
}

// MARK: Floating Paste

// When it opens is the trigger's; a capture hands it the new entry.
TEST_F(CaptureTest, ANewCopyOpensFloatingPasteOnIt) {
    auto& vm = modelWith({});
    copyText(QStringLiteral("shown"));
    // One copy causes one showing, which lists just the captured entry and names it as the newest.
    ASSERT_EQ(floatingPaste.showings.size(), 1);
    EXPECT_EQ(floatingPaste.showings[0].newest, vm.entries()[0].id());
    EXPECT_EQ(floatingPaste.showings[0].ids, QList<QUuid>{vm.entries()[0].id()});
    EXPECT_EQ(floatingPaste.showings[0].seconds, 5);
}

} // namespace
} // namespace zelko::testing
