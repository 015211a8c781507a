// What the popup's views do through their state: row clicks and actions with the tap guard,
// hover held back until the pointer moves, previews, filters, the clear confirmation, the editor,
// pasting after a download, the resets on show and hide, and the rows the list is given.
#include "capture/ClipboardFilter.h"
#include "common/SignalCounter.h"
#include "popup/PopupViewFixture.h"

namespace zelko {
namespace {

using namespace zelko::testing;
using Mode = HistoryPopupPresentationMode;

// The empty subclass gives these tests a suite name of their own. The members they share, such as
// view, popup, history, scheduler and pasted, come from the fixture, and time is moved on by hand
// with scheduler.advance.
class PopupViewStateTest : public PopupViewFixture {};

// One row goes through both ways out of the guard. In the first round a tap arrives after 0.1 s
// and is used up lifting it. In the second no tap comes, and the clock lifts it at 0.2 s.
TEST_F(PopupViewStateTest, AGuardedActionSwallowsTheRowsNextTapForAFifthOfASecond) {
    // Showing a file that is gone keeps the popup open, so the row can be clicked again.
    const QString path = temp.path() + QStringLiteral("/docs/gone.txt");
    setHistory({fileEntry("gone.txt", Date(2), std::nullopt, path), textEntry("beta", Date(1))});
    show();
    // Another row is selected beforehand so that the clearing by the guard can be seen at all.
    // With nothing selected the next check would hold even if the guard did nothing.
    history->selection().selectEntry(entryNamed(*history, "beta").id());
    view->rowAction(idOf("gone.txt"), "revealInFinder");
    EXPECT_TRUE(history->selection().selectedEntryIDs().isEmpty())
        << "the guard clears the selection before the action";
    EXPECT_EQ(view->suppressedRowTapEntryID(), idOf("gone.txt"));
    EXPECT_EQ(view->hoverSuppressedEntryID(), idOf("gone.txt"));

    scheduler.advance(0.1);
    view->rowTapped(idOf("gone.txt"));
    EXPECT_TRUE(view->suppressedRowTapEntryID().isEmpty()) << "the tap within 0.2 s only lifts the guard";

    // The guard is armed again from the start. The whole 0.2 s counts from this action, not from
    // the first one.
    view->rowAction(idOf("gone.txt"), "revealInFinder");
    scheduler.advance(0.2);
    EXPECT_TRUE(view->suppressedRowTapEntryID().isEmpty()) << "lifted after 0.2 s in any case";
    // The file had to be missing for the actions above, but a paste needs it on disk. With the
    // file still gone, the tap below would wait for a download instead of pasting.
    makeFile("gone.txt");
    view->rowTapped(idOf("gone.txt"));
    EXPECT_EQ(pasted, QList<QStringList>({{"gone.txt"}}));
}

// Pinning moves the entry and so resets the list. The two guards part ways here: the reset ends
// the one on taps, while the one on hover stays until the pointer leaves the row.
TEST_F(PopupViewStateTest, PinningRunsGuardedAndTheListResetLiftsTheTapGuardButNotTheHoverGuard) {
    setHistory({textEntry("alpha", Date(2)), textEntry("beta", Date(1))});
    show();
    history->selection().selectEntry(entryNamed(*history, "beta").id());
    view->rowAction(idOf("alpha"), "togglePin");
    EXPECT_TRUE(entryNamed(*history, "alpha").isPinned());
    EXPECT_TRUE(history->selection().selectedEntryIDs().isEmpty());
    EXPECT_TRUE(view->suppressedRowTapEntryID().isEmpty());
    EXPECT_EQ(view->hoverSuppressedEntryID(), idOf("alpha"));
    // The count is exact, so a second rebuild during the same pin would fail here as well as a
    // missing one.
    EXPECT_EQ(view->listRenderID(), 1) << "the pin rebuilt the list";
}

TEST_F(PopupViewStateTest, DeleteRunsAtOnceWithoutTheGuard) {
    setHistory({textEntry("alpha", Date(2)), textEntry("beta", Date(1))});
    show();
    // The selected row is beta and the deleted one alpha. The selection can then be lost only
    // through the guard's clearing, not because the selected entry itself went away.
    history->selection().selectEntry(entryNamed(*history, "beta").id());
    view->rowAction(idOf("alpha"), "remove");
    EXPECT_TRUE(view->suppressedRowTapEntryID().isEmpty());
    EXPECT_EQ(history->activeEntryCount(), 1);
    EXPECT_FALSE(history->selection().selectedEntryIDs().isEmpty()) << "the selection stays";
}

// The third argument of rowTapped adds single rows to the selection. Clicking alpha and then gamma
// selects 2 entries; a range would have taken in beta between them and given 3.
TEST_F(PopupViewStateTest, ClicksWithModifiersSelectAndNeverPaste) {
    setHistory({textEntry("alpha", Date(3)), textEntry("beta", Date(2)), textEntry("gamma", Date(1))});
    show();
    view->rowTapped(idOf("alpha"), false, true);
    view->rowTapped(idOf("gamma"), false, true);
    EXPECT_TRUE(pasted.isEmpty());
    EXPECT_EQ(history->selection().selectedEntryIDs().size(), 2);
    // A plain click on a selected row pastes the whole selection; copy from it copies both.
    view->rowAction(idOf("gamma"), "copy");
    // Gamma belongs to the selection, so copying from it takes both texts, joined by a line break.
    EXPECT_EQ(pasteboard.string(), "alpha\ngamma");
    // Beta is outside the selection, so its copy takes its own text alone and leaves alpha and
    // gamma selected.
    view->rowAction(idOf("beta"), "copy");
    EXPECT_EQ(pasteboard.string(), "beta");
    EXPECT_EQ(history->selection().selectedEntryIDs().size(), 2) << "copying never changes the selection";
    // Paste from a row outside the selection pastes that row alone.
    view->rowAction(idOf("beta"), "paste");
    // The list of pastes is compared whole, so this also shows that neither the modified clicks
    // nor the two copies pasted anything.
    EXPECT_EQ(pasted, QList<QStringList>({{"beta"}}));
}

// A showing starts with hover off, and the first reported position is taken as the place where the
// pointer rests. Hover is switched on by a later report that differs from it.
TEST_F(PopupViewStateTest, HoverStaysOffUntilThePointerReallyMoves) {
    setHistory({textEntry("alpha", Date(1))});
    show();
    view->rowHoverChanged(idOf("alpha"), true);
    EXPECT_TRUE(view->hoveredEntryID().isEmpty())
        << "a popup opening under a resting pointer highlights nothing";
    view->pointerMoved(40, 40); // where the pointer rests
    view->pointerMoved(40, 40);
    EXPECT_FALSE(view->hoverInteractionsEnabled());
    // One unit along one axis is enough: from (40, 40) to (41, 40). The repeated report of the
    // same point above did not count as a move.
    view->pointerMoved(41, 40);
    EXPECT_TRUE(view->hoverInteractionsEnabled());
    view->rowHoverChanged(idOf("alpha"), true);
    EXPECT_EQ(view->hoveredEntryID(), idOf("alpha"));
    // A list reset turns hover off again.
    history->clearHistory(true);
    setHistory({textEntry("beta", Date(2))});
    popup->dismiss();
    show();
    // Hover had been on and alpha highlighted before the popup went. Both must be gone after the
    // new show(), or a row under a resting pointer would light up at once.
    EXPECT_FALSE(view->hoverInteractionsEnabled());
    EXPECT_TRUE(view->hoveredEntryID().isEmpty());
}

TEST_F(PopupViewStateTest, AHoverSuppressedRowIgnoresHoverUntilThePointerLeavesIt) {
    setHistory({textEntry("alpha", Date(1))});
    show();
    view->pointerMoved(1, 1);
    view->pointerMoved(2, 2);
    // Pinning does two things that hold hover back: it puts the hover guard on alpha, and it
    // resets the list, which switches hover off for all rows. Each has to be lifted in its own way
    // below.
    view->rowAction(idOf("alpha"), "togglePin");
    view->rowHoverChanged(idOf("alpha"), true);
    EXPECT_TRUE(view->hoveredEntryID().isEmpty());
    // The report that the pointer left the row is what ends the hover guard. No time passes in
    // this test, so a timer could not have done it.
    view->rowHoverChanged(idOf("alpha"), false);
    EXPECT_TRUE(view->hoverSuppressedEntryID().isEmpty());
    view->pointerMoved(3, 3); // the pin reset the list: hover waits for the pointer again
    view->pointerMoved(4, 4);
    view->rowHoverChanged(idOf("alpha"), true);
    EXPECT_EQ(view->hoveredEntryID(), idOf("alpha"));
}

// The view keeps a single id for the open preview, so opening another replaces it. A close request
// takes effect only if it names the preview that is open now.
TEST_F(PopupViewStateTest, OnlyOneImagePreviewIsOpen) {
    setHistory({textEntry("alpha", Date(2)), textEntry("beta", Date(1))});
    int interactions = 0;
    const auto session = std::make_shared<PopupSession>();
    session->interaction = [&interactions] { ++interactions; };
    // The popup is shown directly here, not through the fixture's show(), because the test needs
    // to hand in its own session to count the interactions.
    popup->show(HistoryPopupPresentationMode::standard, *history, {}, {}, session);
    view->setImagePreviewOpen(idOf("alpha"), true);
    view->setImagePreviewOpen(idOf("beta"), true);
    EXPECT_EQ(view->expandedImagePreviewEntryID(), idOf("beta"));
    view->setImagePreviewOpen(idOf("alpha"), false); // an old popover closing
    // The late close of alpha must not clear the id, which already belongs to beta. Without the
    // comparison of ids, switching from one preview to another would shut the new one.
    EXPECT_EQ(view->expandedImagePreviewEntryID(), idOf("beta"));
    view->setImagePreviewOpen(idOf("beta"), false);
    EXPECT_TRUE(view->expandedImagePreviewEntryID().isEmpty());
    // Of the four calls, the two that open a preview report an interaction and the two that close
    // one do not.
    EXPECT_EQ(interactions, 2);
}

TEST_F(PopupViewStateTest, ChipsReportAnInteractionBeforeTheyChangeAnything) {
    setHistory({textEntry("https://example.com", Date(2)), textEntry("plain words", Date(1))});
    QStringList order;
    const auto session = std::make_shared<PopupSession>();
    popup->show(HistoryPopupPresentationMode::standard, *history, {}, {}, session);
    // The callback writes down the filter and the favourites as they stand at the moment it is
    // called. If a chip changed its state first and reported afterwards, the recorded line would
    // hold the new values.
    session->interaction = [&] {
        order.append(
            QStringLiteral("interaction with %1 kinds, favourites '%2'")
                .arg(history->selectedContentKinds().size())
                .arg(defaults.stringValue(QStringLiteral("clipboardContentKindFavorites")).value_or("")));
    };
    view->toggleFilter("url");
    EXPECT_EQ(history->selectedContentKinds(), QSet<ClipboardContentKind>({ClipboardContentKind::url}));
    // The setting is written directly, not through the view, so this step adds no line to the
    // recorded order.
    defaults.setString(QStringLiteral("clipboardContentKindFavorites"), QStringLiteral("url"));
    // A new favourite goes to the end of the stored list, so url becomes url,number. Toggling url
    // next takes it out from the front and leaves number.
    view->toggleFavorite("number");
    EXPECT_EQ(defaults.stringValue(QStringLiteral("clipboardContentKindFavorites")), "url,number");
    view->toggleFavorite("url");
    EXPECT_EQ(defaults.stringValue(QStringLiteral("clipboardContentKindFavorites")), "number");
    // Each line shows the state before its own step: no kind chosen when url is clicked, url alone
    // when number is added, and url,number when url is removed. The kind count stays at 1 because
    // favourites do not touch the filter.
    EXPECT_EQ(order, QStringList({"interaction with 0 kinds, favourites ''",
                                  "interaction with 1 kinds, favourites 'url'",
                                  "interaction with 1 kinds, favourites 'url,number'"}));
    // Favourites lead the bar.
    const QVariantList chips = view->filterChips();
    EXPECT_EQ(chips[0].toMap()["kind"], "number");
    EXPECT_TRUE(chips[0].toMap()["isFavorite"].toBool());
}

// A kind whose chip is hidden could no longer be switched off by the user. Were it to stay
// selected, it would go on filtering the list with nothing on screen to show why.
TEST_F(PopupViewStateTest, HidingAKindDeselectsIt) {
    setHistory({textEntry("let x = 1; { return x; }", Date(1))});
    show();
    view->toggleFilter("code");
    // Writing the setting is enough: the selection follows without any call on the view or the
    // history. The new value names url and text, so code loses its chip and its place in the
    // filter together.
    defaults.setString(QStringLiteral("clipboardContentKindFilterVisibleKinds"), QStringLiteral("url,text"));
    EXPECT_TRUE(history->selectedContentKinds().isEmpty());
    QStringList kinds;
    for (const QVariant& chip : view->filterChips())
        kinds.append(chip.toMap()["kind"].toString());
    EXPECT_EQ(kinds, QStringList({"url", "text"}));
}

TEST_F(PopupViewStateTest, TheClearQuestionLooksAtTheWholeHistoryNotTheSearch) {
    setHistory({textEntry("pinned note", Date(2), true), textEntry("plain", Date(1))});
    show();
    // A search that hides every pinned entry must not lead to deleting them without asking.
    history->setQuery(QStringLiteral("plain"));
    // This is the condition the test depends on: the search leaves no pinned entry on show. If one
    // were still listed, the question below would prove nothing about the hidden ones.
    ASSERT_TRUE(history->pinnedFilteredEntries().isEmpty());
    view->requestClearHistory();
    EXPECT_TRUE(popup->isPresentingTransientModal());
    const auto confirmation = view->clearConfirmation();
    EXPECT_EQ(confirmation.message, "Do you want to clear the pinned items too?");
    // Answers are given by index, so the order of the buttons matters: 0 keeps the pinned entries,
    // 1 clears them too and 2 cancels.
    ASSERT_EQ(confirmation.buttons[0].title, "Keep Pinned");
    // Only the choice that also clears the pinned entries is drawn as the warning.
    QList<bool> warns;
    // The buttons are read through the property as maps, the form a binding receives, and not from
    // the C++ value used above. This covers the conversion and its key names as well.
    for (const QVariant& button :
         view->property("clearConfirmation").toMap().value(QStringLiteral("buttons")).toList())
        warns.append(button.toMap().value(QStringLiteral("warns")).toBool());
    EXPECT_EQ(warns, (QList<bool>{false, true, false}));
    // Button 0 clears the plain entry and leaves the pinned one, so the count of active entries
    // goes from 2 to 1.
    view->answerClearHistory(0);
    EXPECT_FALSE(view->isShowingClearConfirmation());
    EXPECT_FALSE(popup->isPresentingTransientModal());
    EXPECT_EQ(history->activeEntryCount(), 1);
    EXPECT_TRUE(entryNamed(*history, "pinned note").isPinned());
    EXPECT_FALSE(entryNamed(*history, "pinned note").isDeleted());
    // Cancel clears nothing.
    view->requestClearHistory();
    view->answerClearHistory(2);
    // The count is still 1 from the first answer. Had Cancel cleared the pinned entry, it would be
    // 0.
    EXPECT_EQ(history->activeEntryCount(), 1);
}

// A save can be refused for two reasons, and both leave the editor open: the text is the same as
// before, or the entry no longer exists. The editor closes on a save that succeeded or on
// endEntryEditing().
TEST_F(PopupViewStateTest, ARefusedSaveKeepsTheEditorOpenWithTheText) {
    setHistory({textEntry("draft", Date(1))});
    show();
    view->beginEntryEditing(idOf("draft"));
    EXPECT_TRUE(view->isEditing());
    // The open editor is known to the view and to the popup, and also counts as a modal for the
    // popup. All of these have to be taken back together when editing ends.
    EXPECT_TRUE(popup->isEditingEntryText());
    EXPECT_TRUE(popup->isPresentingTransientModal());
    EXPECT_FALSE(view->canSave("draft"));
    EXPECT_FALSE(view->saveEditedEntryText("draft")) << "unchanged text is not saved";

    // The entry goes away while the user types.
    history->deleteEntry(entryNamed(*history, "draft"));
    // This time the text does differ, so the refusal comes from the missing entry and not from the
    // check for unchanged text.
    EXPECT_FALSE(view->saveEditedEntryText("final text"));
    EXPECT_TRUE(view->isEditing()) << "the typed text is not lost";
    ASSERT_TRUE(history->toast().message().has_value());
    // The user learns of the refusal through a toast in the warning style, as the editor merely
    // staying open would not explain it.
    EXPECT_EQ(history->toast().message()->style, ClipboardToastMessage::Style::warning);
    view->endEntryEditing();
    EXPECT_FALSE(popup->isPresentingTransientModal());
}

TEST_F(PopupViewStateTest, AnAcceptedSaveClosesTheEditorAndKeepsSpaces) {
    setHistory({textEntry("draft", Date(1))});
    show();
    view->beginEntryEditing(idOf("draft"));
    EXPECT_TRUE(view->saveEditedEntryText(" final "));
    EXPECT_FALSE(view->isEditing());
    EXPECT_FALSE(popup->isEditingEntryText());
    // The leading and the trailing space are part of the comparison, so trimming the text on the
    // way to the history would fail here.
    EXPECT_EQ(history->entries().first().content(), " final ");
}

// The editor, an image preview and the clear question are all opened before a single dismiss().
// Each must be reset on that one path, since a leftover would show up in the next showing or keep
// the popup marked as modal.
TEST_F(PopupViewStateTest, HidingResetsTheTransientState) {
    setHistory({textEntry("alpha", Date(2), true), textEntry("beta", Date(1))});
    show();
    EXPECT_TRUE(view->isSearchFocused());
    view->beginEntryEditing(idOf("beta"));
    view->setImagePreviewOpen(idOf("alpha"), true);
    view->requestClearHistory();
    popup->dismiss();
    EXPECT_FALSE(view->isSearchFocused());
    EXPECT_FALSE(view->isEditing()) << "an open edit ends without saving";
    EXPECT_FALSE(popup->isEditingEntryText());
    EXPECT_FALSE(view->isShowingClearConfirmation());
    EXPECT_FALSE(popup->isPresentingTransientModal());
    EXPECT_TRUE(view->expandedImagePreviewEntryID().isEmpty());
    // Index 1 is beta, the older of the two entries, which was being edited. Its text is as it
    // was.
    EXPECT_EQ(history->entries()[1].content(), "beta");

    // The search field gets the focus in the standard mode alone. Each of the other three modes is
    // shown and dismissed in turn, and the failure message gives the mode as a number.
    for (const auto mode : {Mode::fieldSense, Mode::smartPaste, Mode::floatingPaste}) {
        show(mode);
        EXPECT_FALSE(view->isSearchFocused()) << int(mode);
        popup->dismiss();
    }
    // Standard comes last on purpose: the focus must return after modes that did without it.
    show(Mode::standard);
    EXPECT_TRUE(view->isSearchFocused());
}

// A click on a file that is not on disk starts a request and a waiting paste. The test ends that
// wait in four ways: the file arrives, the popup is hidden, another paste takes over, or the
// download fails.
TEST_F(PopupViewStateTest, APasteAfterDownloadPastesOnlyWhileTheUserStillWaitsForIt) {
    const QString path = temp.path() + QStringLiteral("/docs/report.pdf");
    setHistory({fileEntry("report.pdf", Date(2), std::nullopt, path), textEntry("note", Date(1))});
    show();
    // The file is elsewhere: the click waits for it.
    view->rowTapped(idOf("report.pdf"));
    ASSERT_EQ(cloud.resolveRequests.size(), 1);
    EXPECT_TRUE(view->hasPendingPasteAfterDownload());
    // The file is put in place before the request is answered, as a finished download would leave
    // it. The paste that follows then finds it on disk.
    makeFile("report.pdf");
    cloud.release(QUrl::fromLocalFile(path));
    EXPECT_EQ(pasted, QList<QStringList>({{"report.pdf"}}));

    // Hidden before the download ends: nothing is pasted into whatever is in front by then.
    QFile::remove(path);
    // The file was removed just before, so the same click has to go through a request again
    // instead of pasting straight away.
    show();
    view->rowTapped(idOf("report.pdf"));
    popup->dismiss();
    // Hiding drops the waiting paste at once, before the download has answered. The answer below
    // then finds nothing to carry out.
    EXPECT_FALSE(view->hasPendingPasteAfterDownload());
    makeFile("report.pdf");
    cloud.release(QUrl::fromLocalFile(path));
    EXPECT_EQ(pasted.size(), 1);

    // Another paste started meanwhile: the late download does not paste as well.
    QFile::remove(path);
    show();
    view->rowTapped(idOf("report.pdf"));
    view->rowAction(idOf("note"), "paste");
    EXPECT_EQ(pasted.last(), QStringList({"note"}));
    // The popup is shown again before the late answer arrives. A hidden popup therefore cannot be
    // what prevents the second paste; the paste of the note has replaced the waiting one.
    show();
    makeFile("report.pdf");
    cloud.release(QUrl::fromLocalFile(path));
    // The two pastes are the report from the first part and the note. A third would mean that the
    // late download had pasted too.
    EXPECT_EQ(pasted.size(), 2);

    // A download that fails pastes nothing and shows nothing.
    QFile::remove(path);
    view->rowTapped(idOf("report.pdf"));
    cloud.release(std::nullopt);
    EXPECT_EQ(pasted.size(), 2);
    EXPECT_TRUE(alerts.shown.isEmpty());
}

TEST_F(PopupViewStateTest, AFileThatCannotBeShownRaisesTheOpenFailedAlertAndKeepsThePopup) {
    const QString path = temp.path() + QStringLiteral("/docs/gone.txt");
    setHistory({fileEntry("gone.txt", Date(1), std::nullopt, path)});
    show();
    view->rowAction(idOf("gone.txt"), "revealInFinder");
    // The alert is checked to exist before its parts are read, since indexing an empty list would
    // end the whole run. The first part is the title and the second the message.
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].first, "Open failed");
    EXPECT_EQ(alerts.shown[0].second, "Unable to show this file in the file manager.");
    EXPECT_TRUE(popup->isVisible());
}

// The file manager may answer seconds late: the popup goes on meanwhile, and its answer then
// dismisses the popup or raises the alert; a view gone by then is left alone.
TEST_F(PopupViewStateTest, ShowInFolderWaitsForTheFileManagersAnswerWithoutHoldingThePopup) {
    // The file really exists here, so whether showing it succeeds depends on the answer set in
    // workspace.reveals and not on the disk.
    const QString path = makeFile("doc.txt");
    setHistory({fileEntry("doc.txt", Date(2), std::nullopt, path), textEntry("beta", Date(1))});
    for (const bool reveals : {true, false}) {
        SCOPED_TRACE(reveals ? "shown" : "refused");
        alerts.shown.clear();
        show();
        workspace.reveals = reveals;
        // With answers held back, the action returns before the outcome is known. The popup must
        // still be open and without an alert in that time, whichever answer comes later.
        workspace.holdsAnswers = true;
        view->rowAction(idOf("doc.txt"), "revealInFinder");
        EXPECT_TRUE(popup->isVisible());
        EXPECT_TRUE(alerts.shown.isEmpty());
        view->rowAction(idOf("beta"), "togglePin");
        EXPECT_TRUE(entryNamed(*history, "beta").isPinned()) << "the popup still answers";
        // The pin is taken back so that both rounds start alike. Otherwise togglePin would unpin
        // beta in the second round and the check for a pinned entry would fail.
        history->togglePin(entryNamed(*history, "beta").id());
        workspace.releaseAnswers();
        // The two outcomes exclude each other: a file that was shown closes the popup without an
        // alert, and a refusal leaves it open with one alert.
        EXPECT_EQ(popup->isVisible(), !reveals);
        EXPECT_EQ(alerts.shown.size(), reveals ? 0 : 1);
        popup->dismiss();
    }
    show();
    workspace.holdsAnswers = true;
    // A refusal is chosen because it would raise an alert in a living view. After a success there
    // would be no alert in either case, and the check at the end would say nothing.
    workspace.reveals = false;
    alerts.shown.clear();
    view->rowAction(idOf("doc.txt"), "revealInFinder");
    // The view is destroyed while its question is still open. The answer released next must notice
    // this before it touches the view, or it would use freed memory.
    view.reset();
    workspace.releaseAnswers();
    EXPECT_TRUE(alerts.shown.isEmpty());
}

TEST_F(PopupViewStateTest, TheContextMenuOffersTheEntrysItemsAndItsChoicesWork) {
    setHistory({textEntry("https://example.com", Date(1))});
    show();
    const QVariantList menu = view->contextMenu(idOf("https://example.com"));
    QStringList titles;
    for (const QVariant& line : menu)
        titles.append(line.toMap()["title"].toString());
    // The order is part of the check, with blank titles standing between the groups. A later step
    // picks a line by its index, so a new menu item has to be reflected there too.
    EXPECT_EQ(titles, QStringList({"Paste", "Paste as Plain Text", "Copy", "Open Link", "", "Edit Text…",
                                   "Category", "Delete After", "Pin", "", "Remove"}));
    view->setEntryLifetime(idOf("https://example.com"), 1);
    ASSERT_TRUE(history->entries().first().expiresAt().has_value());
    // The value 1 stands for a lifetime of one hour, 3600 s from now. The scheduler's clock does
    // not move between the call and the check, so the difference comes out exactly.
    EXPECT_DOUBLE_EQ(*history->entries().first().expiresAt() - scheduler.now(), 3600);
    // Counting from 0, the line at index 7 is Delete After, and its choices are nested under the
    // key lines.
    const QVariantList lifetimeChoices =
        view->contextMenu(idOf("https://example.com"))[7].toMap()["lines"].toList();
    EXPECT_EQ(lifetimeChoices.size(), 6);
    // A lifetime of -1 takes the expiry away again, leaving no date at all instead of one in the
    // past.
    view->setEntryLifetime(idOf("https://example.com"), -1);
    EXPECT_FALSE(history->entries().first().expiresAt().has_value());
    view->setEntryCategory(idOf("https://example.com"), "code");
    // The category set by hand wins over the kind that the link text itself would suggest.
    EXPECT_EQ(history->contentKind(history->entries().first()), ClipboardContentKind::code);
    view->setEntryCategory(idOf("https://example.com"), "files"); // never offered, never taken
    EXPECT_EQ(history->contentKind(history->entries().first()), ClipboardContentKind::code);
}

// The row model has to tell its views exact differences. A reset would make them drop their cards
// and their scroll position, so each kind of change is counted separately here.
TEST_F(PopupViewStateTest, TheListGetsOnlyTheRowsThatChanged) {
    QList<ClipboardEntry> entries;
    for (int i = 0; i < 30; ++i)
        entries.append(textEntry(QStringLiteral("entry %1").arg(i), Date(100 - i)));
    setHistory(entries);
    show();
    HistoryPopupRowModel& rows = view->rows();
    const int before = rows.count();
    // The bound is loose because the list may hold rows besides the 30 entries. Later checks
    // compare with this count and not with 30.
    ASSERT_GE(before, 30);
    test::SignalCounter resets(&rows, &QAbstractItemModel::modelReset);
    QList<std::pair<int, int>> inserted;
    QObject::connect(&rows, &QAbstractItemModel::rowsInserted, &rows,
                     [&inserted](const QModelIndex&, int first, int last) {
                         inserted.append({first, last});
                     });
    test::SignalCounter removed(&rows, &QAbstractItemModel::rowsRemoved);
    int changed = 0;
    // Ctrl+number badges that moved, told apart from the rest.
    int badgesMoved = 0;
    // One signal may cover several rows, so the rows from first to last are counted and not the
    // signals: a change from row 2 to row 4 adds 3.
    QObject::connect(&rows, &QAbstractItemModel::dataChanged, &rows,
                     [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         (roles == QList<int>{HistoryPopupRowModel::NumberPositionRole} ? badgesMoved
                                                                                        : changed) +=
                             to.row() - from.row() + 1;
                     });

    entries.prepend(textEntry(QStringLiteral("new copy"), Date(200)));
    setHistory(entries);
    EXPECT_EQ(rows.count(), before + 1);
    // Prepending one entry must reach the views as a single insert covering row 0 alone, although
    // setHistory was given the whole list again.
    EXPECT_EQ(inserted, (QList<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(changed, 0);
    // Ten rows change their badge: the new copy gains number 1, eight cards move from 1 to 8 up to
    // 2 to 9, and the card that had 9 loses its badge.
    EXPECT_EQ(badgesMoved, 10) << "the new copy takes Ctrl+1, the nine cards that had badges move down";

    history->selection().selectEntry(entries[3].id());
    history->selection().selectEntry(entries[5].id());
    EXPECT_EQ(changed, 3) << "selected, deselected, selected: one row each";

    history->setQuery(QStringLiteral("entry 2"));
    // The filtered list must equal what the groups give when turned into rows directly. The search
    // text occurs in entry 2 and in entries 20 to 29, so most rows have to go.
    EXPECT_EQ(rows.count(), popup_view::listRows(history->pinnedGroups(), history->regularGroups()).size());
    EXPECT_LT(rows.count(), before);
    // The count covers the whole test: the insert, the selections and the search all went through
    // without a reset.
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(PopupViewStateTest, KeyboardMovesScrollTheListOnlyAfterTheFirstMove) {
    QList<ClipboardEntry> entries;
    for (int i = 0; i < 5; ++i)
        entries.append(textEntry(QStringLiteral("entry %1").arg(i), Date(100 - i)));
    setHistory(entries);
    QList<int> scrolls;
    // The connection is made before show(), otherwise the request to scroll to the top on opening
    // would be missed. Row -1 stands for the top.
    QObject::connect(view.get(), &HistoryPopupViewState::scrollRequested, view.get(),
                     [&scrolls](int row, bool) { scrolls.append(row); });
    show();
    ASSERT_EQ(scrolls, QList<int>({-1})) << "opened at the top";
    view->rowTapped(idOf("entry 3"), false, true);
    EXPECT_EQ(scrolls.size(), 1) << "pointer selection never scrolls before a keyboard move";
    history->selection().moveSelection(1, false);
    // The selection was moved directly on the history, past the popup's own key handling, so the
    // signal that normally follows a key press is sent by hand.
    Q_EMIT popup->keyboardNavigationRevisionChanged();
    EXPECT_TRUE(view->followsKeyboardSelection());
    ASSERT_GE(scrolls.size(), 2);
    EXPECT_EQ(scrolls.last(), view->rows().rowOfEntry(*history->selection().focusedEntryID()));
}

// The list's rows are built for its first screens, and on as the view nears their end or the
// keyboard goes past them; at every stage they are the start of the rows of all groups.
TEST_F(PopupViewStateTest, TheListBuildsItsRowsAsFarAsTheViewGoes) {
    QList<ClipboardEntry> entries;
    // Copies far apart in time, and runs of seven similar copies that cross the pages' ends.
    double date = 1000000;
    // Runs and single copies take turns every seven entries: 0 to 6 are single, 7 to 13 are
    // similar and 10 s apart, 14 to 20 are single again. Entry 140 is pinned, so one of the oldest
    // copies stands among the first rows.
    for (int i = 0; i < 150; ++i) {
        const bool inRun = (i / 7) % 2 == 1;
        entries.append(textEntry(inRun ? QStringLiteral("Meeting notes for day %1").arg(i)
                                       : QStringLiteral("copy %1 alone").arg(i),
                                 Date(date), i == 140));
        date -= inRun ? 10 : 1000;
    }
    setHistory(entries);
    QList<int> scrolls;
    QObject::connect(view.get(), &HistoryPopupViewState::scrollRequested, view.get(),
                     [&scrolls](int row, bool) { scrolls.append(row); });
    show();
    HistoryPopupRowModel& rows = view->rows();
    const auto keysOf = [](const QList<popup_view::ListRow>& list) {
        QStringList keys;
        for (const auto& row : list)
            keys.append(row.key());
        return keys;
    };
    // The expected rows are worked out from the entries and the current query with a fresh profile
    // cache, apart from the view. They can then serve as a measure for what the view has built so
    // far.
    const auto allKeys = [&] {
        ClipboardEntryGroupingProfileCache profiles;
        const auto all = ClipboardFilter::refreshFilteredEntries(history->entries(), history->query(), {},
                                                                 content_kind::kindOf, profiles);
        return keysOf(popup_view::listRows(all.pinnedGroups, all.regularGroups));
    };
    const QStringList everything = allKeys();
    // A partly built list is right if it is a prefix of the full one. The length is checked first,
    // because a list with too many rows could not be a prefix.
    const auto expectAStart = [&](const QStringList& whole) {
        const QStringList shown = keysOf(rows.rows());
        ASSERT_LE(shown.size(), whole.size());
        EXPECT_EQ(shown, whole.mid(0, shown.size()));
    };

    expectAStart(everything);
    EXPECT_GE(rows.count(), HistoryPopupViewState::rowPageEntries);
    EXPECT_LT(rows.count(), everything.size()) << "the first screens only";
    ASSERT_TRUE(rows.canFetchMore({}));
    int count = rows.count();
    rows.fetchMore({});
    EXPECT_GT(rows.count(), count);
    expectAStart(everything);

    // Views ask for more only when given a model: one reading the last rows gets the next ones
    // once the event loop runs, and one reading far from the end does not.
    count = rows.count();
    (void)rows.data(rows.index(0), HistoryPopupRowModel::RowKeyRole);
    // Running the event loop gives a wrongly queued fetch the chance to happen. Without this step
    // an unwanted one would go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(rows.count(), count);
    (void)rows.data(rows.index(count - 1), HistoryPopupRowModel::RowKeyRole);
    (void)rows.data(rows.index(count - 2), HistoryPopupRowModel::RowKeyRole);
    EXPECT_EQ(rows.count(), count) << "not while the view reads";
    QCoreApplication::processEvents();
    EXPECT_GT(rows.count(), count);
    // Both reads near the end may ask for more, but a single page must result. The bound is two
    // pages, with ten further rows allowed in each for rows that are not entries.
    EXPECT_LT(rows.count(), count + 2 * (HistoryPopupViewState::rowPageEntries + 10)) << "fetched once";
    expectAStart(everything);

    // The keyboard goes past the rows built: they are built on to its entry.
    const QUuid far = entries[130].id();
    // A negative row means that the entry has not been built yet. If it were already there, the
    // jump below would not test any building.
    ASSERT_LT(rows.rowOfEntry(far), 0);
    history->selection().selectEntry(far);
    Q_EMIT popup->keyboardNavigationRevisionChanged();
    ASSERT_GE(rows.rowOfEntry(far), 0);
    EXPECT_EQ(scrolls.last(), rows.rowOfEntry(far));
    expectAStart(everything);

    // The limit of 100 ends the loop even if canFetchMore kept saying yes, so such an error shows
    // as a failed comparison and not as a hang.
    for (int fetches = 0; rows.canFetchMore({}) && fetches < 100; ++fetches)
        rows.fetchMore({});
    EXPECT_EQ(keysOf(rows.rows()), everything);

    // Another search starts from its first screens again (with nothing selected for the list
    // to follow).
    history->selection().clearSelection();
    count = rows.count();
    // The letter o occurs in both kinds of text, so every entry still matches. The smaller count
    // can therefore come only from starting again at the first screens, not from the filter.
    history->setQuery(QStringLiteral("o"));
    expectAStart(allKeys());
    EXPECT_LT(rows.count(), count);
    history->setQuery(QString());
    EXPECT_LT(rows.count(), count);
    expectAStart(everything);
}

// Building on appends the next rows in one insert at the end and leaves the rows before alone,
// yet at every stage the rows are those that building the list at once gives: with runs of
// similar copies across the pages' ends, and pinned copies before, past or up to a page's end.
TEST_F(PopupViewStateTest, BuildingOnInPiecesGivesTheRowsOfBuildingAtOnce) {
    // Each shape puts a different kind of border at the end of a page: a run cut in two, the
    // change from pinned to regular entries, or both at different places.
    struct Shape {
        const char* name;
        int count;
        int pinned;    // the first `pinned` copies are pinned
        int runLength; // runs of this many similar copies and as many single ones in turn; 0: none
    };
    const Shape shapes[] = {
        {"single copies", 150, 0, 0},
        {"runs across the pages' ends", 150, 0, 7},
        {"a few pinned before the runs", 150, 3, 7},
        {"pinned past the first page", 150, 70, 7},
        {"pinned up to the first page's end", 150, int(HistoryPopupViewState::rowPageEntries), 0},
        {"pinned only", 120, 120, 5},
    };
    const auto keysOf = [](const QList<popup_view::ListRow>& list) {
        QStringList keys;
        for (const auto& row : list)
            keys.append(row.key());
        return keys;
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        QList<ClipboardEntry> entries;
        double date = 1000000;
        for (int i = 0; i < shape.count; ++i) {
            // The length is tested before the division because 0 stands for no runs; the other way
            // round this would divide by zero.
            const bool inRun = shape.runLength > 0 && (i / shape.runLength) % 2 == 1;
            entries.append(textEntry(inRun ? QStringLiteral("Meeting notes for day %1").arg(i)
                                           : QStringLiteral("copy %1 alone").arg(i),
                                     Date(date), i < shape.pinned));
            date -= inRun ? 10 : 1000;
        }
        setHistory(entries);
        show();
        HistoryPopupRowModel& rows = view->rows();
        QList<std::pair<int, int>> inserted;
        // Removed, moved, reset and changed rows all go into one number. While building on, any of
        // them would mean that rows already on screen were disturbed.
        int otherChanges = 0;
        QList<QMetaObject::Connection> connections{
            QObject::connect(&rows, &QAbstractItemModel::rowsInserted, &rows,
                             [&](const QModelIndex&, int first, int last) {
                                 inserted.append({first, last});
                             }),
            QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, &rows, [&] { ++otherChanges; }),
            QObject::connect(&rows, &QAbstractItemModel::rowsMoved, &rows, [&] { ++otherChanges; }),
            QObject::connect(&rows, &QAbstractItemModel::modelReset, &rows, [&] { ++otherChanges; }),
            QObject::connect(&rows, &QAbstractItemModel::dataChanged, &rows, [&] { ++otherChanges; })};

        int fetches = 0;
        for (; rows.canFetchMore({}) && fetches < 100; ++fetches) {
            // This copy keeps the rows as they were, so the comparison after the fetch can tell
            // whether any of them changed in place.
            const QList<popup_view::ListRow> before = rows.rows();
            (void)rows.rowOfEntry(QUuid()); // the index of the rows before is built
            inserted.clear();
            rows.fetchMore({});
            // There must be one insert, from the old count to the new last row. Growing from 60 to
            // 100 rows, for example, has to be reported as 60 to 99.
            ASSERT_EQ(inserted, (QList<std::pair<int, int>>{{int(before.size()), rows.count() - 1}}));
            EXPECT_EQ(otherChanges, 0);
            EXPECT_EQ(rows.rows().mid(0, before.size()), before);
            // The lookup from entry to row was built before the fetch and has to be extended by
            // it. Rows with a null id hold no entry and are passed over.
            for (int row = 0; row < rows.count(); ++row) {
                if (const QUuid id = rows.entryIDAt(row); !id.isNull()) {
                    ASSERT_EQ(rows.rowOfEntry(id), row);
                }
            }

            // Building the list at once for as many entries gives the same rows: nothing to tell.
            const QList<popup_view::ListRow> grown = rows.rows();
            inserted.clear();
            // Announcing the groups again makes the view build its rows anew for the same number
            // of entries. Since nothing differs, no insert and no other change may be reported.
            Q_EMIT history->regularGroupsChanged();
            EXPECT_TRUE(inserted.isEmpty());
            EXPECT_EQ(otherChanges, 0);
            // The keys are compared first and stop the test on a difference, as lists of keys are
            // easier to read in a failure than whole rows.
            ASSERT_EQ(keysOf(rows.rows()), keysOf(grown));
            EXPECT_EQ(rows.rows(), grown);
        }
        // A shape that fitted into a single fetch would not show how later pieces join on to
        // earlier ones.
        EXPECT_GT(fetches, 1);
        const QList<popup_view::ListRow> whole =
            popup_view::listRows(history->pinnedGroups(), history->regularGroups());
        EXPECT_EQ(keysOf(rows.rows()), keysOf(whole));
        EXPECT_EQ(rows.rows(), whole);
        // The lambdas refer to variables of this round, while the model lives on into the next.
        // Left connected, they would write to variables that no longer exist.
        for (const auto& connection : connections)
            QObject::disconnect(connection);
        popup->dismiss();
    }
}

// The list builds an extra page ahead until it has first built its rows ahead: not while it has
// none, while Floating Paste shows instead or while a search is typed (when it builds nothing
// ahead), and only once.
TEST_F(PopupViewStateTest, TheListBuildsAnExtraPageAheadUntilItFirstBuiltItsRows) {
    test::SignalCounter changes(view.get(), &HistoryPopupViewState::buildsExtraRowsChanged);
    // The history is still empty, so this report must not count as the rows having been built
    // ahead.
    view->noteRowsBuiltAhead();
    setHistory({textEntry("second", Date(2)), textEntry("first", Date(1))});
    popup->showFloatingPaste(entryNamed(*history, "first").id(), {}, 5);
    view->noteRowsBuiltAhead();
    popup->dismiss();
    show();
    // The query goes through the view and not straight to the history, because the view's setter
    // is what marks the list as being typed into.
    view->setQuery(QStringLiteral("f"));
    view->noteRowsBuiltAhead();
    EXPECT_TRUE(view->buildsExtraRows());
    EXPECT_EQ(changes.count(), 0);

    // Once the rest has passed, the search no longer holds building back, and the next report
    // counts even though the popup is hidden.
    scheduler.advance(HistoryPopupViewState::typingRest);
    popup->dismiss();
    view->noteRowsBuiltAhead();
    EXPECT_FALSE(view->buildsExtraRows()) << "a hidden list builds on";
    show();
    view->noteRowsBuiltAhead();
    EXPECT_FALSE(view->buildsExtraRows());
    // The signal came once, at the change. The second report found the flag already off and told
    // nobody again.
    EXPECT_EQ(changes.count(), 1);
}

// The canonical texts a search compares are made on a worker once the list has shown a moment:
// not while its first frame is drawn, not for Floating Paste, and once per history.
TEST_F(PopupViewStateTest, SearchesAreMadeReadyAMomentAfterTheListShows) {
    setHistory({textEntry("third", Date(3)), textEntry("second", Date(2)), textEntry("first", Date(1))});
    popup->showFloatingPaste(entryNamed(*history, "third").id(), {entryNamed(*history, "third").id()}, 5);
    // The full delay passes while Floating Paste is up, so a preparation that was merely postponed
    // would have started by now.
    scheduler.advance(HistoryPopupViewState::searchPreparationDelay);
    EXPECT_TRUE(preparation.jobs.empty()) << "Floating Paste has no search";
    popup->dismiss();

    show();
    EXPECT_TRUE(preparation.jobs.empty()) << "not in the showing";
    popup->dismiss();
    // The popup was hidden before its delay had run out. Letting the time pass now shows that the
    // pending start was dropped with it.
    scheduler.advance(HistoryPopupViewState::searchPreparationDelay);
    EXPECT_TRUE(preparation.jobs.empty()) << "a popup gone at once has no search";

    show();
    scheduler.advance(HistoryPopupViewState::searchPreparationDelay);
    EXPECT_EQ(preparation.jobs.size(), 1u);
    popup->dismiss();
    show();
    scheduler.advance(HistoryPopupViewState::searchPreparationDelay);
    EXPECT_EQ(preparation.jobs.size(), 1u) << "made once per history";
}

// While a search is typed the list builds no cards ahead, until typing rests.
TEST_F(PopupViewStateTest, TheListBuildsAheadAgainOnceTypingRests) {
    setHistory({textEntry("alpha", Date(2)), textEntry("beta", Date(1))});
    show();
    EXPECT_TRUE(view->buildsAhead());
    const double rest = HistoryPopupViewState::typingRest;
    view->setQuery("a");
    EXPECT_FALSE(view->buildsAhead());
    // With one rest as the unit, a pause of 0.8 follows the first letter and another 0.8 the
    // second. That is 1.6 since the first but 0.8 since the last, so building ahead waits for the
    // remaining 0.2.
    scheduler.advance(rest * 0.8);
    view->setQuery("al");
    scheduler.advance(rest * 0.8);
    EXPECT_FALSE(view->buildsAhead()) << "each keystroke starts the rest anew";
    scheduler.advance(rest * 0.2);
    EXPECT_TRUE(view->buildsAhead());

    view->setQuery("alp");
    popup->dismiss();
    EXPECT_TRUE(view->buildsAhead()) << "the next showing builds ahead from its start";
    // The rest started by the last letter would end here. Its timer must not disturb a view that
    // has already gone back to building ahead.
    scheduler.advance(rest);
    EXPECT_TRUE(view->buildsAhead());
}

TEST_F(PopupViewStateTest, EscapeWithAMenuOpenClosesTheMenuOnly) {
    setHistory({textEntry("a", Date(1))});
    show();
    InputEvent escape;
    escape.type = InputEvent::Type::keyDown;
    escape.keyCode = KeyCodes::escape;
    // While a menu is open the popup lets Escape pass, which sendLocal reports as false. Once the
    // menu is closed, the same key is taken by the popup and hides it.
    view->setMenuOpen(true);
    EXPECT_FALSE(monitors.sendLocal(escape)) << "the key goes on to the menu";
    EXPECT_TRUE(popup->isVisible());
    view->setMenuOpen(false);
    EXPECT_TRUE(monitors.sendLocal(escape));
    EXPECT_FALSE(popup->isVisible());
    show();
    // The popup goes away without the menu having reported its closing. Were the flag kept, Escape
    // would be passed on in the next showing and would not close the popup.
    view->setMenuOpen(true);
    popup->dismiss();
    show();
    EXPECT_FALSE(popup->isShowingMenu()) << "a menu never outlives the popup";
}

TEST_F(PopupViewStateTest, FloatingPasteListsTheEntriesItWasShownFor) {
    setHistory({textEntry("third", Date(3)), textEntry("second", Date(2)), textEntry("first", Date(1))});
    // Second lies between the other two in the history but is not among the ids handed over, so it
    // gets no card.
    popup->showFloatingPaste(entryNamed(*history, "third").id(),
                             {entryNamed(*history, "third").id(), entryNamed(*history, "first").id()}, 5);
    ASSERT_EQ(popup->presentationMode(), Mode::floatingPaste);
    HistoryPopupRowModel& cards = view->floatingRows();
    ASSERT_EQ(cards.count(), 2);
    EXPECT_EQ(cards.data(cards.index(0), HistoryPopupRowModel::TitleRole), "third");
    EXPECT_EQ(cards.data(cards.index(1), HistoryPopupRowModel::TitleRole), "first");
}

// Floating Paste shows its own cards: the list, which needs the groups of the whole history, is
// left for a showing that has it, so a copy into a long history is not held up by it.
TEST_F(PopupViewStateTest, FloatingPasteLeavesTheListUntilAShowingHasIt) {
    // The list can come into view in two ways, straight over Floating Paste or after it was
    // hidden. Both have to build the rows that were left out until then.
    for (const bool hideFirst : {false, true}) {
        SCOPED_TRACE(hideFirst ? "shown after Floating Paste went" : "shown over Floating Paste");
        setHistory({});
        popup->showFloatingPaste(QUuid(), {}, 5);
        ASSERT_EQ(popup->presentationMode(), Mode::floatingPaste);
        setHistory(
            {textEntry("third", Date(300)), textEntry("second", Date(200)), textEntry("first", Date(100))});
        popup->showFloatingPaste(entryNamed(*history, "third").id(), {entryNamed(*history, "third").id()}, 5);
        // The card is there although the groups were not formed, so it comes from the ids given
        // and not from the list's rows.
        EXPECT_EQ(view->floatingRows().count(), 1);
        EXPECT_FALSE(history->hasFormedGroups()) << "nothing read the groups";
        EXPECT_EQ(view->rows().count(), 0);

        if (hideFirst)
            popup->dismiss();
        // The counter is attached right before the showing, so what it counts comes from the list
        // being built now.
        test::SignalCounter rowsChanged(view.get(), &HistoryPopupViewState::rowsChanged);
        show();
        EXPECT_GE(rowsChanged.count(), 1);
        ASSERT_EQ(view->rows().count(), 3);
        EXPECT_EQ(view->rows().rowOfEntry(idOf("first")), 2);
        popup->dismiss();
    }
}

TEST_F(PopupViewStateTest, TheFooterFollowsTheCloudAndTheHistory) {
    // The second entry carries a further date and is left out of the label, which counts 1 item
    // although the history holds two.
    setHistory({textEntry("a", Date(2)), textEntry("b", Date(1), false, Date(3))});
    EXPECT_EQ(view->itemCountLabel(), "1 item");
    test::SignalCounter badge(view.get(), &HistoryPopupViewState::cloudBadgeChanged);
    cloud.synchronizing = true;
    // Setting the field alone tells no one; the view asks for the new state when this signal
    // arrives.
    Q_EMIT cloud.stateChanged();
    EXPECT_EQ(badge.count(), 1);
    EXPECT_EQ(view->cloudBadge()["label"], "Syncing");
    cloud.participating = true;
    // No signal is sent after participating changes, so the message must be worked out when it is
    // asked for. With the cloud taking part, it warns that the other devices are affected too.
    EXPECT_EQ(view->clearConfirmation().message,
              "This removes the selected history from Zelko Cloud and every connected device.");
}

} // namespace
} // namespace zelko
