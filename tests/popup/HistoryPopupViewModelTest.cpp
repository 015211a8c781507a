// The popup controller on the memory platform: showing in its modes, focus, dismissal, the
// keyboard through its monitors, pasting and resizing, all on the manual clock.
#include "popup/HistoryPopupViewModel.h"
#include "common/LogCapture.h"
#include "popup/MultiPasteCoordinating.h"
#include "popup/PopupCloudRefresher.h"
#include "popup/PopupCommandKeyHints.h"
#include "popup/PopupTestHarness.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using namespace zelko::testing;
using Mode = HistoryPopupPresentationMode;
using Call = PopupWindowHost::Call;

class CountingCloud final : public PopupCloudRefresher {
public:
    void fetchRemoteChanges() override { ++fetches; }
    int fetches = 0;
};

// Keeps what it is told and logs the calls without acting on them. confirmSelection() leaves the
// request pending, so to the popup the options stay open until dismissPendingRequest() or a test
// clears `pending`.
class RecordingMultiPaste final : public MultiPasteCoordinating {
public:
    bool hasPendingRequest() const override { return pending.has_value(); }
    void setPendingRequest(MultiPasteRequest request, MultiPasteKeyboardOption option,
                           const QString& separator) override {
        pending = std::move(request);
        selected = option;
        custom = separator;
    }
    void dismissPendingRequest() override {
        pending.reset();
        selected.reset();
        custom.clear();
        ++dismissals;
    }
    std::optional<MultiPasteKeyboardOption> selectedKeyboardOption() const override { return selected; }
    void setSelectedKeyboardOption(MultiPasteKeyboardOption option) override { selected = option; }
    QString customSeparator() const override { return custom; }
    void setCustomSeparator(const QString& separator) override { custom = separator; }
    void confirmSelection(bool preferPasteStack) override { confirmations.append(preferPasteStack); }
    void moveSelection(int offset) override { moves.append(offset); }
    void selectOptionAtIndex(int index) override { selectedIndexes.append(index); }

    std::optional<MultiPasteRequest> pending;
    std::optional<MultiPasteKeyboardOption> selected;
    QString custom;
    int dismissals = 0;
    QList<bool> confirmations;
    QList<int> moves;
    QList<int> selectedIndexes;
};

constexpr qint64 ownPid = popupTestOwnPid;
const RunningApplication& editor = popupTestEditor;
const RunningApplication browser{5151, QStringLiteral("firefox"), QStringLiteral("Firefox")};

// The character is given apart from the key code, so a test can send a physical key that types
// something else on the user's layout. Without characters the event is a key known by its code
// alone, such as Return.
InputEvent keyDown(quint32 keyCode, Qt::KeyboardModifiers modifiers = {}, QString characters = {}) {
    InputEvent event;
    event.type = InputEvent::Type::keyDown;
    event.keyCode = keyCode;
    event.modifiers = modifiers;
    event.charactersIgnoringModifiers = std::move(characters);
    return event;
}

InputEvent mouseDown() {
    InputEvent event;
    event.type = InputEvent::Type::leftMouseDown;
    return event;
}

InputEvent modifiersChanged(Qt::KeyboardModifiers modifiers) {
    InputEvent event;
    event.type = InputEvent::Type::modifiersChanged;
    event.modifiers = modifiers;
    return event;
}

class PopupFixture : public ::testing::Test, protected PopupTestHarness {
protected:
    // The callbacks write into members of this class, and the popup is given pointers to `multi`
    // and `cloud`. As the harness is a base class, its members outlive these, so the popup can't
    // be left to the destructors and goes in TearDown().
    void SetUp() override {
        buildPopup({&multi, &cloud, [this](SettingsSection section) { openedSettings.append(section); },
                    [this](double seconds) { triggerSuppressions.append(seconds); }});
        session->dismissed = [this] { ++dismissals; };
        session->pasteCompleted = [this](const QList<ClipboardEntry>& entries) { completed.append(entries); };
    }
    // The controller goes before the fakes it calls.
    void TearDown() override { tearDownPopup(); }

    // Shows with the shared session, so `dismissals` and `completed` count, and clears the
    // window's log, so a test sees only the calls made after opening.
    void showStandard() {
        popup->show(Mode::standard, *history, {}, {}, session);
        window.calls.clear();
    }

    // The selection, pasted as Return would.
    void select(const QStringList& contents) {
        // Ctrl adds each entry to the selection instead of replacing it, so the order of the names
        // is the order of selecting.
        for (const QString& content : contents)
            history->selection().selectEntry(entryNamed(*history, content).id(), Qt::ControlModifier);
    }

    RecordingMultiPaste multi;
    CountingCloud cloud;
    QList<SettingsSection> openedSettings;
    QList<double> triggerSuppressions;
    // The session of the popup's showings in these tests.
    std::shared_ptr<PopupSession> session = std::make_shared<PopupSession>();
    int dismissals = 0;
    QList<QList<ClipboardEntry>> completed;
};

const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

// MARK: Lifecycle

TEST_F(PopupFixture, TheShortcutTwiceClosesAndTheNextShowRereadsSizeAndPosition) {
    popup->toggle();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(window.frame(), QRectF(325.2, 325.2, 420, 468));
    EXPECT_EQ(window.minimumSize(), QSizeF(360, 280));
    popup->toggle();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(window.isVisible());

    // Written while the popup is closed. Only the width is stored, so the height keeps its default
    // of 468, and the position moves to the lower left corner at (10, 10), as y grows upwards from
    // the bottom.
    defaults.setDouble(QStringLiteral("historyPopupStandardWidth"), 500);
    defaults.setString(QStringLiteral("historyPopupStandardPosition"), QStringLiteral("bottomLeft"));
    popup->toggle();
    EXPECT_EQ(window.frame(), QRectF(10, 10, 500, 468));
    EXPECT_EQ(popup->displayedPanelSize(), QSizeF(500, 468));
}

// Each caller hears only of its own showing: a later show, the shortcut or a dismissal ends it
// once, and a session its owner dropped is never called.
TEST_F(PopupFixture, ASessionHearsOnlyOfItsOwnShowing) {
    struct Heard {
        int dismissals = 0;
        int interactions = 0;
    };
    const auto sessionFor = [](Heard& heard) {
        auto session = std::make_shared<PopupSession>();
        session->dismissed = [&heard] { ++heard.dismissals; };
        session->interaction = [&heard] { ++heard.interactions; };
        return session;
    };
    Heard first, second, dropped;
    auto firstSession = sessionFor(first);
    auto secondSession = sessionFor(second);
    popup->show(Mode::fieldSense, *history, {}, {}, firstSession);
    popup->show(Mode::smartPaste, *history, {}, {}, secondSession);
    EXPECT_EQ(first.dismissals, 1) << "another caller's show ends the first showing";
    popup->handlePointerInteraction();
    EXPECT_EQ(first.interactions, 0);
    EXPECT_EQ(second.interactions, 1);
    popup->show(Mode::smartPaste, *history, {}, {}, secondSession);
    EXPECT_EQ(second.dismissals, 0) << "its own show again goes on";
    popup->toggle();
    EXPECT_EQ(second.dismissals, 1);
    // This showing has no session, so its closing must not reach either of the earlier ones.
    popup->show(Mode::standard, *history);
    popup->dismiss();
    EXPECT_EQ(first.dismissals, 1);
    EXPECT_EQ(second.dismissals, 1);

    auto droppedSession = sessionFor(dropped);
    popup->show(Mode::fieldSense, *history, {}, {}, droppedSession);
    // This was the last owner. If the popup shared ownership, the session would live on and the
    // calls below would raise its counts to 1.
    droppedSession.reset();
    popup->handlePointerInteraction();
    popup->dismiss();
    EXPECT_EQ(dropped.interactions, 0);
    EXPECT_EQ(dropped.dismissals, 0);
}

TEST_F(PopupFixture, AsksCloudForChangesAtMostEveryFiveSeconds) {
    popup->show(Mode::standard, *history);
    popup->dismiss();
    // At 4.9 s after the first fetch a show is too early, and at 5.0 s, the limit itself, one is
    // allowed. The interval holds across modes, and the show that was refused a fetch does not
    // start it anew.
    scheduler.advance(4.9);
    popup->show(Mode::fieldSense, *history);
    EXPECT_EQ(cloud.fetches, 1);
    scheduler.advance(0.1);
    popup->show(Mode::standard, *history);
    EXPECT_EQ(cloud.fetches, 2);
}

TEST_F(PopupFixture, EachModeTakesOrLeavesTheKeyboardAsItsRulesSay) {
    // Activating before coming to the front is what takes the keyboard; a mode that only calls
    // front leaves it with the user's application. The order inside `calls` is compared too.
    const struct {
        Mode mode;
        QList<Call> calls;
        bool remembersFrontmost;
        QSizeF size;
    } cases[] = {
        {Mode::standard, {Call::activate, Call::front}, true, {420, 468}},
        {Mode::smartPaste, {Call::activate, Call::front}, true, {420, 350}},
        {Mode::fieldSense, {Call::front}, true, {420, 468}},
        {Mode::floatingPaste, {Call::front}, false, {380, 116}},
    };
    for (const auto& c : cases) {
        // The preceding mode is closed first, and the log is cleared after that, so the window
        // calls of closing don't mix with those of the show under test.
        popup->dismiss();
        window.calls.clear();
        popup->show(c.mode, *history);
        EXPECT_EQ(window.calls, c.calls) << int(c.mode);
        EXPECT_EQ(popup->lastActiveApp().has_value(), c.remembersFrontmost) << int(c.mode);
        EXPECT_EQ(window.frame().size(), c.size) << int(c.mode);
        EXPECT_EQ(window.minimumSize(), popup_preferences::minimumPanelSize(c.mode));
    }
}

TEST_F(PopupFixture, DismissalGivesTheKeyboardBackOnlyInSmartAndFloatingPaste) {
    for (Mode mode : {Mode::standard, Mode::fieldSense}) {
        popup->show(mode, *history);
        popup->dismiss();
    }
    EXPECT_TRUE(workspace.activatedApplications.isEmpty());

    popup->show(Mode::smartPaste, *history);
    popup->dismiss();
    ASSERT_EQ(workspace.activatedApplications.size(), 1);
    EXPECT_EQ(workspace.activatedApplications.first().processIdentifier, editor.processIdentifier);

    // Floating Paste remembered nothing; once the user acted on it, the app it took the
    // keyboard from gets it back.
    workspace.activatedApplications.clear();
    popup->show(Mode::floatingPaste, *history);
    popup->dismiss();
    EXPECT_TRUE(workspace.activatedApplications.isEmpty());
    popup->show(Mode::floatingPaste, *history);
    // Taking the keyboard for the user is what makes the popup remember whom to give it back to;
    // the same showing without this call gave nothing back above.
    popup->focusFloatingPastePanel();
    EXPECT_TRUE(window.isKey());
    popup->dismiss();
    EXPECT_EQ(workspace.activatedApplications.size(), 1);
}

TEST_F(PopupFixture, APressMakesFieldSenseKeyButNeverFloatingPaste) {
    int interactions = 0;
    session->interaction = [&] { ++interactions; };
    popup->show(Mode::fieldSense, *history, {}, {}, session);
    EXPECT_FALSE(window.isKey());
    EXPECT_TRUE(window.pressMouse());
    scheduler.runPending();
    EXPECT_TRUE(window.isKey());
    EXPECT_EQ(interactions, 1);

    popup->dismiss();
    popup->show(Mode::floatingPaste, *history, {}, {}, session);
    // Floating Paste refuses to become key, yet the press still counts as an interaction, which
    // brings the total to 2.
    EXPECT_FALSE(window.pressMouse());
    scheduler.runPending();
    EXPECT_FALSE(window.isKey());
    EXPECT_EQ(interactions, 2);
}

TEST_F(PopupFixture, AfterSmartPasteLetTheOriginalThroughThePopupBecomesKeyLater) {
    popup->show(Mode::smartPaste, *history,
                HistoryPopupViewModel::SmartPasteState{std::nullopt, true, false});
    // No activation this time: the popup only comes to the front, and the keyboard stays where it
    // is for the moment.
    EXPECT_EQ(window.calls, QList<Call>{Call::front});
    // The keyboard is taken 0.08 s after the show: not yet at 0.07 s, but 0.01 s later.
    scheduler.advance(0.07);
    EXPECT_FALSE(window.isKey());
    scheduler.advance(0.01);
    EXPECT_TRUE(window.isKey());

    // Closed before the delay: nothing takes the keyboard.
    popup->dismiss();
    popup->show(Mode::smartPaste, *history,
                HistoryPopupViewModel::SmartPasteState{std::nullopt, true, false});
    popup->dismiss();
    window.calls.clear();
    scheduler.advance(1);
    EXPECT_TRUE(window.calls.isEmpty());
}

TEST_F(PopupFixture, LosingTheKeyboardClosesUnlessAModalIsOpenOrTheUserResized) {
    showStandard();
    // The closing is queued rather than done inside the window's callback, so the popup is still
    // visible until the pending work runs.
    window.resignKey();
    EXPECT_TRUE(popup->isVisible());
    scheduler.runPending();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(dismissals, 1);

    showStandard();
    popup->setPresentingTransientModal(true);
    window.resignKey();
    scheduler.runPending();
    EXPECT_TRUE(popup->isVisible());
    popup->setPresentingTransientModal(false);

    // Beginning and ending a resize is enough to count as resized, even without a movement in
    // between.
    popup->beginResize(HistoryPopupResizeCorner::bottomRight, {745, 325});
    popup->endResize();
    // The window lost the keyboard above, so it has to get it back before it can lose it again.
    window.activate();
    window.resignKey();
    scheduler.runPending();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(dismissals, 1);
}

TEST_F(PopupFixture, HidingTheWindowDismissesOnce) {
    showStandard();
    // Closing may also make the window report that it lost the keyboard. Running the pending work
    // gives such a report its chance to be counted a second time.
    popup->toggle();
    scheduler.runPending();
    EXPECT_EQ(dismissals, 1);
}

TEST_F(PopupFixture, AutomaticDismissalAndItsCancellation) {
    popup->show(Mode::floatingPaste, *history);
    popup->scheduleAutoDismiss(5);
    scheduler.advance(4.9);
    EXPECT_TRUE(popup->isVisible());
    scheduler.advance(0.1);
    EXPECT_FALSE(popup->isVisible());

    popup->show(Mode::floatingPaste, *history);
    popup->scheduleAutoDismiss(5);
    // Zero seconds means no timer: it takes back the one set in the line before instead of closing
    // at once.
    popup->scheduleAutoDismiss(0);
    EXPECT_FALSE(popup->hasAutoDismissPending());
    scheduler.advance(10);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(PopupFixture, OpeningSettingsWaitsForThePopupToClose) {
    showStandard();
    popup->dismissAndOpenSettings(SettingsSection::FloatingPaste);
    EXPECT_FALSE(popup->isVisible());
    // The popup closes immediately, the settings open 0.05 s later: nothing after 0.04 s, one call
    // after 0.01 s more.
    scheduler.advance(0.04);
    EXPECT_TRUE(openedSettings.isEmpty());
    scheduler.advance(0.01);
    EXPECT_EQ(openedSettings, QList<SettingsSection>{SettingsSection::FloatingPaste});
}

TEST_F(PopupFixture, TheProgramItselfIsNeverThePasteTarget) {
    // The frontmost application has the process id that the popup counts as its own, so both the
    // direct question and the show must come up empty.
    workspace.frontmost =
        RunningApplication{ownPid, QStringLiteral("app.zelko.Zelko"), QStringLiteral("Zelko")};
    EXPECT_FALSE(popup->frontmostApplicationExcludingSelf());
    showStandard();
    EXPECT_FALSE(popup->lastActiveApp());
}

TEST_F(PopupFixture, ANewCopyShowsFloatingPasteWithoutTheKeyboardAndItClosesByItself) {
    defaults.setBool(QStringLiteral("floatingPasteEnabled"), true);
    defaults.setInteger(QStringLiteral("floatingPasteVisibleSeconds"), 3);
    // The copy itself opens the popup, through the history; no show() is called. The two settings
    // have to be in place before it.
    copy(QStringLiteral("fresh"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->presentationMode(), Mode::floatingPaste);
    EXPECT_FALSE(window.isKey());
    EXPECT_EQ(popup->floatingPasteEntryID(), entryNamed(*history, QStringLiteral("fresh")).id());
    // Floating Paste is not an "other" mode to itself; a showing in the standard mode, as below,
    // answers true.
    EXPECT_FALSE(popup->isPopupVisibleInOtherMode());
    scheduler.advance(3);
    EXPECT_FALSE(popup->isVisible());

    // Not over another popup.
    showStandard();
    EXPECT_TRUE(popup->isPopupVisibleInOtherMode());
    copy(QStringLiteral("second"));
    EXPECT_EQ(popup->presentationMode(), Mode::standard);
}

TEST_F(PopupFixture, MonitorsLiveWhileThePopupIsVisible) {
    // Shown twice in a row, the popup must still have one set of monitors, two local and one
    // global, or a key would be handled twice.
    popup->show(Mode::standard, *history);
    popup->show(Mode::standard, *history);
    EXPECT_EQ(monitors.localMonitorCount(), 2);
    EXPECT_EQ(monitors.globalMonitorCount(), 1);
    popup->dismiss();
    EXPECT_EQ(monitors.localMonitorCount(), 0);
    EXPECT_EQ(monitors.globalMonitorCount(), 0);
}

// MARK: Keyboard and pointer

TEST_F(PopupFixture, ReturnPastesTheSelectionIntoTheAppThatWasFrontmost) {
    copy(QStringLiteral("first"));
    copy(QStringLiteral("second"));
    showStandard();
    // sendLocal() returns true when the popup takes the event, so here the key does not travel on
    // to the window as well.
    EXPECT_TRUE(monitors.sendLocal(keyDown(KeyCodes::down)));
    EXPECT_EQ(popup->keyboardNavigationRevision(), 1);
    const QList<ClipboardEntry> selected = history->selection().orderedSelectedEntries();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_TRUE(monitors.sendLocal(keyDown(KeyCodes::returnKey)));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(pasteboard.string(), selected.first().content());
    ASSERT_EQ(workspace.activatedApplications.size(), 1);
    EXPECT_EQ(workspace.activatedApplications.first().processIdentifier, editor.processIdentifier);
    // For text the keystroke follows 0.01 s after the paste: the editor is activated first and
    // gets the shortcut afterwards.
    scheduler.advance(0.009);
    EXPECT_TRUE(poster.strokes.isEmpty());
    scheduler.advance(0.001);
    ASSERT_EQ(poster.strokes.size(), 1);
    EXPECT_EQ(poster.strokes.first(), (MemorySyntheticKeyPoster::Stroke{KeyCodes::fallbackV, ctrl}));
    EXPECT_EQ(ledger.pendingCount(), 1);
    EXPECT_EQ(triggerSuppressions, QList<double>{0.12});
}

TEST_F(PopupFixture, CtrlDigitSelectsADisplayedEntryAndBeyondTheListChangesNothing) {
    copy(QStringLiteral("older"));
    copy(QStringLiteral("newer"));
    showStandard();
    // The third digit with two entries: the popup takes the key, yet neither the selection nor the
    // revision moves.
    EXPECT_TRUE(monitors.sendLocal(keyDown(KeyCodes::digit1 + 2, ctrl, QStringLiteral("3"))));
    EXPECT_TRUE(history->selection().selectedEntryIDs().isEmpty());
    EXPECT_EQ(popup->keyboardNavigationRevision(), 0);
    // On AZERTY the key types "é"; the physical key still counts.
    EXPECT_TRUE(monitors.sendLocal(keyDown(KeyCodes::digit1 + 1, ctrl, QStringLiteral("é"))));
    EXPECT_EQ(history->selection().selectedEntryIDs(),
              QSet<QUuid>{entryNamed(*history, QStringLiteral("older")).id()});
    // With Shift added the combination isn't the popup's any more and is passed on.
    EXPECT_FALSE(
        monitors.sendLocal(keyDown(KeyCodes::digit1 + 1, ctrl | Qt::ShiftModifier, QStringLiteral("2"))));
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(PopupFixture, TheReturnHookCanTakeTheKey) {
    copy(QStringLiteral("offered"));
    session->returnKeyBeforePaste = [] { return true; };
    showStandard();
    history->selection().selectEntry(entryNamed(*history, QStringLiteral("offered")).id());
    EXPECT_TRUE(monitors.sendLocal(keyDown(KeyCodes::returnKey)));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(pasteboard.writeLog().isEmpty());
}

TEST_F(PopupFixture, SeveralSelectedEntriesOpenTheMultiPasteOptions) {
    for (const char* text : {"a", "b", "c"})
        copy(QString::fromLatin1(text));
    defaults.setString(QStringLiteral("lastCustomPasteSeparator"), QStringLiteral(" | "));
    showStandard();
    // Selected in another order than the list has, which is c, b, a from the newest, so the
    // request can be seen to follow the order of selecting.
    select({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")});
    EXPECT_TRUE(monitors.sendLocal(keyDown(KeyCodes::returnKey)));
    ASSERT_TRUE(multi.pending);
    EXPECT_EQ(contents(multi.pending->entries), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(multi.selected, MultiPasteKeyboardOption::pasteStack);
    EXPECT_EQ(multi.custom, QStringLiteral(" | "));
    EXPECT_TRUE(popup->isPresentingTransientModal());
    EXPECT_TRUE(pasteboard.writeLog().isEmpty());

    // Set directly on the fake, as if the user had moved to the custom option. With it chosen,
    // Shift+Return adds a line break to the separator instead of confirming.
    multi.selected = MultiPasteKeyboardOption::pasteAllCustom;
    EXPECT_TRUE(monitors.sendLocal(keyDown(KeyCodes::returnKey, Qt::ShiftModifier)));
    EXPECT_EQ(multi.custom, QStringLiteral(" | \n"));
    // The options take Ctrl+V as a confirmation that asks for the paste stack. The fake keeps the
    // request pending, so Escape has something to close; it closes the options alone and not the
    // popup.
    EXPECT_TRUE(monitors.sendLocal(keyDown(55, ctrl, QStringLiteral("v"))));
    EXPECT_EQ(multi.confirmations, QList<bool>{true});
    EXPECT_TRUE(monitors.sendLocal(keyDown(KeyCodes::escape)));
    EXPECT_FALSE(multi.pending);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(PopupFixture, AClickInAnotherAppClosesTheStandardPopup) {
    showStandard();
    // The event has no position of its own, so the pointer of the screens decides. Inside the
    // frame the click is ignored; (5, 5) lies outside, as the frame starts at 325.2 on both axes.
    screens.pointer = window.frame().center();
    monitors.sendGlobal(mouseDown());
    scheduler.runPending();
    EXPECT_TRUE(popup->isVisible());
    screens.pointer = {5, 5};
    monitors.sendGlobal(mouseDown());
    EXPECT_TRUE(popup->isVisible());
    scheduler.runPending();
    EXPECT_FALSE(popup->isVisible());

    // A click elsewhere leaves Floating Paste open, even with the pointer outside its frame; a
    // Ctrl+V typed in another application closes it.
    popup->show(Mode::floatingPaste, *history);
    monitors.sendGlobal(mouseDown());
    scheduler.runPending();
    EXPECT_TRUE(popup->isVisible());
    monitors.sendGlobal(keyDown(55, ctrl, QStringLiteral("v")));
    scheduler.runPending();
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(PopupFixture, CtrlAloneRevealsTheHintsExceptInFloatingPaste) {
    showStandard();
    monitors.sendLocal(modifiersChanged(ctrl));
    // The hints need Ctrl held alone for a while; 0.35 s is enough. Another key or the closing of
    // the popup hides them again, and in Floating Paste even a full second reveals none.
    scheduler.advance(0.35);
    EXPECT_TRUE(popup->commandKeyHints().isVisible());
    monitors.sendLocal(keyDown(KeyCodes::down));
    EXPECT_FALSE(popup->commandKeyHints().isVisible());
    monitors.sendLocal(modifiersChanged(ctrl));
    scheduler.advance(0.35);
    popup->dismiss();
    EXPECT_FALSE(popup->commandKeyHints().isVisible());

    popup->show(Mode::floatingPaste, *history);
    monitors.sendLocal(modifiersChanged(ctrl));
    scheduler.advance(1);
    EXPECT_FALSE(popup->commandKeyHints().isVisible());
}

// MARK: Pasting

TEST_F(PopupFixture, ATextPasteWritesThenSavesReordersAndReports) {
    copy(QStringLiteral("older"));
    copy(QStringLiteral("newer"));
    showStandard();
    const ClipboardEntry older = entryNamed(*history, QStringLiteral("older"));
    const qsizetype savesBefore = store.saves.size();
    popup->pasteEntry(older, *history, PasteMode::standard);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("older"));
    EXPECT_EQ(history->entries().first().id(), older.id());
    EXPECT_EQ(store.saves.size(), savesBefore + 1);
    ASSERT_EQ(completed.size(), 1);
    // Floating Paste is kept quiet for a second, so the program's own write doesn't open it as a
    // new copy would. The monitor must be running after the paste as well, or later copies would
    // be lost.
    EXPECT_EQ(history->floatingPaste().quietUntil(), scheduler.now() + 1.0);
    EXPECT_TRUE(history->monitor().isRunning());
    scheduler.advance(0.01);
    EXPECT_EQ(poster.strokes.size(), 1);
}

TEST_F(PopupFixture, PlainTextModePastesThePrecomposedForm) {
    // An e followed by a combining accent, five code points in all; the plain text has the four of
    // the composed word.
    copy(QStringLiteral("Cafe\u0301"));
    showStandard();
    popup->pasteEntry(history->entries().first(), *history, PasteMode::plainText);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("Caf\u00e9"));
}

TEST_F(PopupFixture, JoinedTextsStayOutOfTheHistoryOnlyWhenTheSettingSaysSo) {
    copy(QStringLiteral("one"));
    copy(QStringLiteral("two"));
    const auto pasteBoth = [&] {
        showStandard();
        popup->pasteEntries(
            {entryNamed(*history, QStringLiteral("one")), entryNamed(*history, QStringLiteral("two"))},
            *history, PasteMode::standard, QStringLiteral(", "), false);
        // Long enough for the monitor to look at the pasteboard, and so to find the program's own
        // text there.
        scheduler.advance(0.3);
    };
    defaults.setBool(QStringLiteral("multiSelectAddsPastedItemsToHistory"), false);
    pasteBoth();
    EXPECT_EQ(pasteboard.string(), QStringLiteral("one, two"));
    EXPECT_EQ(history->activeEntryCount(), 2);
    // The mark that told the monitor to drop the joined text is used up with that one capture;
    // left behind, it would also drop a later copy by the user.
    EXPECT_TRUE(history->suppressedTextCaptures().isEmpty());

    defaults.remove(QStringLiteral("multiSelectAddsPastedItemsToHistory"));
    pasteBoth();
    EXPECT_EQ(history->activeEntryCount(), 3);
    EXPECT_EQ(history->entries().first().content(), QStringLiteral("one, two"));
}

TEST_F(PopupFixture, ARefusedTextWriteAlertsAndChangesNothing) {
    copy(QStringLiteral("one"));
    copy(QStringLiteral("two"));
    defaults.setBool(QStringLiteral("multiSelectAddsPastedItemsToHistory"), false);
    showStandard();
    // Newest first, so the joined text would be "two\none", the same the user copies at the end.
    const QList<ClipboardEntry> before = history->entries();
    const qsizetype savesBefore = store.saves.size();
    pasteboard.setFailsWrites(true);
    popup->pasteEntries(before, *history, PasteMode::standard, QStringLiteral("\n"), false);
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown.first(), (std::pair{QStringLiteral("Paste failed"),
                                               QStringLiteral("Unable to paste the selected text.")}));
    // A refused write must leave no trace: no save, no report, no mark for dropping the text, and
    // the monitor goes on.
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(store.saves.size(), savesBefore);
    EXPECT_TRUE(completed.isEmpty());
    EXPECT_TRUE(history->suppressedTextCaptures().isEmpty());
    EXPECT_TRUE(history->monitor().isRunning());
    // Time enough for a keystroke still scheduled to be sent, which would paste whatever the
    // pasteboard held before.
    scheduler.advance(1);
    EXPECT_TRUE(poster.strokes.isEmpty());

    // The user's own copy of that very text is kept.
    pasteboard.setFailsWrites(false);
    copy(QStringLiteral("two\none"));
    EXPECT_EQ(history->entries().first().content(), QStringLiteral("two\none"));
}

TEST_F(PopupFixture, AMixedPasteIsOneDocumentThatIsNeverCapturedAgain) {
    copy(QStringLiteral("caption"));
    const ClipboardEntry file = fileEntry(QStringLiteral("notes.txt"), scheduler.now(), std::nullopt,
                                          makeFile(QStringLiteral("notes.txt")));
    history->setEntries(QList<ClipboardEntry>{file} + history->entries());
    defaults.setBool(QStringLiteral("multiSelectAddsPastedItemsToHistory"), false);
    // The baseline is read after the entries are set and is compared as a whole, since the paste
    // need only leave the set as it found it, not empty.
    const QSet<QString> pathsBefore = history->suppressedFileCapturePaths();
    showStandard();
    popup->pasteEntries({entryNamed(*history, QStringLiteral("caption")), file}, *history,
                        PasteMode::standard, QStringLiteral("\n"), false);
    EXPECT_TRUE(pasteboard.types().contains(PasteboardType::html));
    EXPECT_FALSE(pasteboard.types().contains(PasteboardType::fileURL));
    EXPECT_TRUE(pasteboard.string()->startsWith(QStringLiteral("caption\n")));
    // With a file in it, the paste waits longer for its keystroke: at 0.079 s nothing has been
    // sent yet, whereas pure text is sent at 0.01 s. The next step also lets the monitor read the
    // result.
    scheduler.advance(0.079);
    EXPECT_TRUE(poster.strokes.isEmpty());
    scheduler.advance(0.25);
    EXPECT_EQ(poster.strokes.size(), 1);
    // Read back as text and dropped; nothing is left to drop a later copy.
    EXPECT_EQ(history->activeEntryCount(), 2);
    EXPECT_TRUE(history->suppressedTextCaptures().isEmpty());
    EXPECT_EQ(history->suppressedFileCapturePaths(), pathsBefore);
    EXPECT_TRUE(history->suppressedFileCaptureFingerprints().isEmpty());
}

TEST_F(PopupFixture, ARefusedMixedWriteAlertsAndLeavesNothingToDropALaterCopy) {
    copy(QStringLiteral("caption"));
    const ClipboardEntry file = fileEntry(QStringLiteral("notes.txt"), scheduler.now(), std::nullopt,
                                          makeFile(QStringLiteral("notes.txt")));
    history->setEntries(QList<ClipboardEntry>{file} + history->entries());
    defaults.setBool(QStringLiteral("multiSelectAddsPastedItemsToHistory"), false);
    const QSet<QString> pathsBefore = history->suppressedFileCapturePaths();
    showStandard();
    const qsizetype savesBefore = store.saves.size();
    pasteboard.setFailsWrites(true);
    popup->pasteEntries({entryNamed(*history, QStringLiteral("caption")), file}, *history,
                        PasteMode::standard, QStringLiteral("\n"), false);
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown.first().second, QStringLiteral("Target app does not support text + files."));
    EXPECT_EQ(store.saves.size(), savesBefore);
    EXPECT_TRUE(completed.isEmpty());
    EXPECT_TRUE(history->suppressedTextCaptures().isEmpty());
    EXPECT_EQ(history->suppressedFileCapturePaths(), pathsBefore);
    EXPECT_TRUE(history->suppressedFileCaptureFingerprints().isEmpty());
    scheduler.advance(1);
    EXPECT_TRUE(poster.strokes.isEmpty());
}

TEST_F(PopupFixture, TextAndAMissingFileCannotBePreparedTogether) {
    copy(QStringLiteral("caption"));
    // The path points into the temporary folder but no file is ever made there, so preparing fails
    // before the pasteboard is touched.
    const ClipboardEntry gone = fileEntry(QStringLiteral("gone.txt"), scheduler.now(), std::nullopt,
                                          temp.path() + QStringLiteral("/gone.txt"));
    showStandard();
    popup->pasteEntries({entryNamed(*history, QStringLiteral("caption")), gone}, *history,
                        PasteMode::standard, QStringLiteral("\n"), false);
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown.first().second, QStringLiteral("Unable to prepare text + files."));
    EXPECT_TRUE(pasteboard.writeLog().isEmpty());
}

TEST_F(PopupFixture, FileEntriesPasteTheirFilesOrSayWhichIsMissing) {
    const QString original = makeFile(QStringLiteral("report.pdf"));
    // The stored copy is gone, the original is still there.
    const ClipboardEntry file =
        fileEntry(QStringLiteral("report.pdf"), scheduler.now(), QStringLiteral("stored.pdf"), original);
    history->setEntries({file});
    showStandard();
    popup->pasteEntry(file, *history, PasteMode::standard);
    ASSERT_TRUE(pasteboard.fileURLs());
    EXPECT_EQ(QFileInfo(pasteboard.fileURLs()->first().toLocalFile()).fileName(),
              QStringLiteral("report.pdf"));
    scheduler.advance(0.08);
    EXPECT_EQ(poster.strokes.size(), 1);

    // Now neither the stored copy nor the original is left. The write count is taken just before
    // the paste, so an equal count means the earlier content was not replaced.
    QFile::remove(original);
    showStandard();
    const qsizetype writes = pasteboard.writeLog().size();
    popup->pasteEntry(file, *history, PasteMode::standard);
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown.first().second, FileCapture::missingFileMessage(file));
    EXPECT_EQ(pasteboard.writeLog().size(), writes);
}

TEST_F(PopupFixture, AnImageEntryPastesAsItsPictureAndItsFileAndIsNotCapturedAgain) {
    QImage picture(QSize(5, 3), QImage::Format_RGB32);
    picture.fill(qRgb(30, 160, 90));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    // The entry names only "stored.png"; the popup finds it in this folder, so the path has to
    // match the data folder of the harness.
    const QString files = temp.path() + QStringLiteral("/data/files");
    ASSERT_TRUE(QDir().mkpath(files));
    QFile stored(files + QStringLiteral("/stored.png"));
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly) && stored.write(png) == png.size());
    stored.close();
    ClipboardEntry::Fields fields =
        fileEntry(QStringLiteral("Screenshot.png"), scheduler.now(), QStringLiteral("stored.png")).fields();
    fields.fileMetadata->isImage = true;
    const ClipboardEntry image(fields);
    history->setEntries({image});
    showStandard();
    popup->pasteEntry(image, *history, PasteMode::standard);
    EXPECT_EQ(pasteboard.data(PasteboardType::png), png);
    ASSERT_TRUE(pasteboard.fileURLs());
    // The pasted file has the name the user knows, not the "stored.png" it is kept under.
    EXPECT_EQ(QFileInfo(pasteboard.fileURLs()->first().toLocalFile()).fileName(),
              QStringLiteral("Screenshot.png"));
    // First the clock, then the work held by the runner: both have to run before the last line can
    // say that the monitor hasn't taken the write for a new copy.
    scheduler.advance(1);
    runner.runAll();
    EXPECT_EQ(poster.strokes.size(), 1);
    EXPECT_TRUE(alerts.shown.isEmpty());
    EXPECT_EQ(history->activeEntryCount(), 1) << "the program's own write came back as a copy";
}

TEST_F(PopupFixture, ARefusedFileWriteWithdrawsItsRegistration) {
    const ClipboardEntry file =
        fileEntry(QStringLiteral("a.txt"), scheduler.now(), std::nullopt, makeFile(QStringLiteral("a.txt")));
    history->setEntries({file});
    showStandard();
    pasteboard.setFailsWrites(true);
    popup->pasteEntry(file, *history, PasteMode::standard);
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown.first().second, QStringLiteral("Unable to paste the selected files."));
    // The paths are registered so that the monitor skips them; as the write failed, the
    // registration has to go, or the user's own copy of the file would be dropped.
    EXPECT_TRUE(history->suppressedFileCapturePaths().isEmpty());
    EXPECT_TRUE(completed.isEmpty());
}

TEST_F(PopupFixture, FloatingPastePastesIntoTheAppThatIsFrontmostNow) {
    defaults.setBool(QStringLiteral("floatingPasteEnabled"), true);
    copy(QStringLiteral("fresh"));
    ASSERT_EQ(popup->presentationMode(), Mode::floatingPaste);
    // The popup opened while the editor was in front. Floating Paste stays open as the user moves
    // on, so the target is asked for at the paste and not remembered from the show.
    workspace.frontmost = browser;
    popup->pasteEntry(entryNamed(*history, QStringLiteral("fresh")), *history, PasteMode::standard);
    ASSERT_FALSE(workspace.activatedApplications.isEmpty());
    EXPECT_EQ(workspace.activatedApplications.last().processIdentifier, browser.processIdentifier);
}

TEST_F(PopupFixture, SmartPasteChoosesItsOwnDelayAfterLettingTheOriginalThrough) {
    copy(QStringLiteral("offered"));
    // The delay returned here replaces the usual 0.01 s of a text paste: nothing at 0.29 s, the
    // keystroke at 0.3 s.
    session->willPerformPasteShortcut = [] { return std::optional<double>(0.3); };
    popup->show(Mode::smartPaste, *history, HistoryPopupViewModel::SmartPasteState{std::nullopt, true, false},
                {}, session);
    popup->pasteEntry(entryNamed(*history, QStringLiteral("offered")), *history, PasteMode::standard);
    scheduler.advance(0.29);
    EXPECT_TRUE(poster.strokes.isEmpty());
    scheduler.advance(0.01);
    EXPECT_EQ(poster.strokes.size(), 1);
}

TEST_F(PopupFixture, APasteThatCannotBeTypedIsLoggedAndShown) {
    copy(QStringLiteral("text"));
    showStandard();
    // Set before the paste, though the failure shows only when the delayed keystroke is tried
    // after 0.01 s; hence the log and the toast are read after advancing the clock.
    poster.fails = true;
    LogCapture log;
    popup->pasteEntry(entryNamed(*history, QStringLiteral("text")), *history, PasteMode::standard);
    scheduler.advance(0.01);
    EXPECT_EQ(log.count(QStringLiteral("could not be posted")), 1);
    ASSERT_TRUE(history->toast().message());
    EXPECT_EQ(history->toast().message()->style, ClipboardToastMessage::Style::warning);
    EXPECT_TRUE(history->toast().message()->text.contains(QStringLiteral("Ctrl+V")));
}

TEST_F(PopupFixture, ThePasteKeyFollowsTheLayoutAndTerminals) {
    // A layout without "v" falls back to the US key; one with "v" elsewhere uses that key.
    layout.levelZero.remove(55);
    EXPECT_TRUE(popup->postSyntheticCommandV());
    // Key 60 now types "v", so it is chosen over the fallback. The window class of a terminal adds
    // Shift, as terminals paste with Ctrl+Shift+V.
    layout.levelZero.insert(60, QStringLiteral("v"));
    poster.focusedClass = {QStringLiteral("gnome-terminal-server"), QStringLiteral("Gnome-terminal")};
    EXPECT_TRUE(popup->postSyntheticCommandV());
    EXPECT_EQ(poster.strokes, (QList<MemorySyntheticKeyPoster::Stroke>{{KeyCodes::fallbackV, ctrl},
                                                                       {60, ctrl | Qt::ShiftModifier}}));
}

TEST_F(PopupFixture, OpeningAndCopyingFailuresShowAlertsAndKeepThePopup) {
    copy(QStringLiteral("https://example.org"));
    showStandard();
    // The link is refused, so the popup stays and an alert tells why; the same link opened a
    // moment later closes the popup without a further alert, which the count of 2 at the end
    // confirms.
    workspace.opensLinks = false;
    popup->openEntry(history->entries().first(), *history);
    EXPECT_TRUE(popup->isVisible());
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown.first(),
              (std::pair{QStringLiteral("Open failed"),
                         QStringLiteral("Unable to open this link in your default browser.")}));
    workspace.opensLinks = true;
    popup->openEntry(history->entries().first(), *history);
    EXPECT_FALSE(popup->isVisible());

    pasteboard.setFailsWrites(true);
    popup->copySelectedEntries(history->entries(), *history);
    ASSERT_EQ(alerts.shown.size(), 2);
    EXPECT_EQ(alerts.shown.last().second, QStringLiteral("Unable to copy the selected items."));
}

// The browser may take its time: the popup stays usable meanwhile, and an answer that comes once
// the popup has gone neither shows it again nor raises an alert.
TEST_F(PopupFixture, AnOpenThatAnswersLateLeavesThePopupAsTheUserLeftIt) {
    copy(QStringLiteral("https://example.org"));
    showStandard();
    // The workspace withholds its answer until releaseAnswers(), so the popup can be closed while
    // the opening is still undecided.
    workspace.holdsAnswers = true;
    popup->openEntry(history->entries().first(), *history);
    EXPECT_TRUE(popup->isVisible());
    popup->dismiss();
    workspace.releaseAnswers();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(alerts.shown.isEmpty());
}

// MARK: Resizing

TEST_F(PopupFixture, AResizeSavesTheSizeForItsModeAndConfirmsIt) {
    popup->show(Mode::smartPaste, *history);
    const QRectF start = window.frame();
    // With y growing upwards, QRectF's top() is the smaller y and so the lower edge of the panel,
    // which makes this its bottom right corner.
    const QPointF corner(start.right(), start.top());
    popup->beginResize(HistoryPopupResizeCorner::bottomRight, corner);
    // A second beginning during a running resize is ignored; the corner and the starting point
    // stay those of the first.
    popup->beginResize(HistoryPopupResizeCorner::bottomLeft, {0, 0});
    EXPECT_EQ(popup->resizeSession()->corner, HistoryPopupResizeCorner::bottomRight);
    // Movements are measured from where the resize began, not from the last update: the final (80,
    // -50) gives 420 + 80 by 350 + 50 with y lowered by 50, and the (40, -25) before it adds
    // nothing.
    popup->updateResize(corner + QPointF(40, -25));
    popup->updateResize(corner + QPointF(80, -50));
    EXPECT_EQ(window.frame(), QRectF(start.x(), start.y() - 50, 500, 400));
    // The window follows the pointer, while the published size changes only at endResize().
    EXPECT_EQ(popup->displayedPanelSize(), QSizeF(420, 350));
    scheduler.runPending();
    popup->endResize();
    EXPECT_EQ(popup->displayedPanelSize(), QSizeF(500, 400));
    EXPECT_EQ(popup_preferences::preferredPanelSize(defaults, Mode::smartPaste, 0), QSizeF(500, 400));
    EXPECT_EQ(popup_preferences::preferredPanelSize(defaults, Mode::standard, 0), QSizeF(420, 468));
    ASSERT_TRUE(history->toast().message());
    EXPECT_EQ(history->toast().message()->text, QStringLiteral("Preferred size saved for Smart Paste."));
    EXPECT_EQ(history->toast().message()->style, ClipboardToastMessage::Style::confirmation);

    // The resized popup stays through clicks elsewhere and its timer.
    popup->scheduleAutoDismiss(1);
    screens.pointer = {5, 5};
    monitors.sendGlobal(mouseDown());
    scheduler.advance(2);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(PopupFixture, AResizeForAllModesAndATinyDragThatSavesNothing) {
    defaults.setBool(QStringLiteral("historyPopupResizeAppliesToAll"), true);
    showStandard();
    const QPointF corner(window.frame().right(), window.frame().top());
    popup->beginResize(HistoryPopupResizeCorner::bottomRight, corner);
    // Less than a unit in either direction: treated as no change, so neither a message nor a
    // stored width follows.
    popup->updateResize(corner + QPointF(0.3, -0.4));
    popup->endResize();
    EXPECT_FALSE(history->toast().message());
    EXPECT_FALSE(defaults.contains(QStringLiteral("historyPopupStandardWidth")));

    showStandard();
    popup->beginResize(HistoryPopupResizeCorner::bottomRight, corner);
    popup->updateResize(corner + QPointF(30, 0));
    popup->endResize();
    EXPECT_EQ(history->toast().message()->text, QStringLiteral("Preferred size saved for all popups."));
    // 30 wider makes 450 by 468 for each mode, also for Smart and Floating Paste, whose own
    // defaults are 420 by 350 and 380 by 116.
    for (Mode mode : {Mode::standard, Mode::fieldSense, Mode::smartPaste, Mode::floatingPaste})
        EXPECT_EQ(popup_preferences::preferredPanelSize(defaults, mode, 1), QSizeF(450, 468)) << int(mode);
}

} // namespace
} // namespace zelko
