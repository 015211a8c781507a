// The Smart Paste popup session, second by second on the manual clock: the let-through paste and
// its undo, Return on the entry already pasted, the held paste and its timeout.
#include "paste/FieldSenseCoordinator.h"
#include "paste/PasteTestSupport.h"
#include "platform/memory/MemoryAccessibleElementTree.h"

namespace zelko {
namespace {

using namespace zelko::testing;
using Mode = HistoryPopupPresentationMode;
using Verdict = PasteKeyInterceptor::Verdict;
using Stroke = MemorySyntheticKeyPoster::Stroke;

// These strokes are what the tests look for in poster.strokes, the record of keys the program
// itself posts. The user's own keys arrive by another way, through the monitors or the
// interceptor, and so never show up in that list.
const Stroke pasteStroke{TestKeys::v, Qt::ControlModifier};
const Stroke undoStroke{TestKeys::z, Qt::ControlModifier};
const Stroke returnStroke{KeyCodes::returnKey, Qt::NoModifier};

// Every test starts with Smart Paste running in its let-through form and two entries in the
// history; "current" is preselected unless a test pins something. Tests of the held form call
// hold() first.
class SmartPasteSession : public PasteFixture {
protected:
    // The setting and both copies come before start(), so the coordinator begins switched on and
    // over a filled history.
    void SetUp() override {
        PasteFixture::SetUp();
        defaults.setBool(SmartPasteCoordinator::enabledKey, true);
        copy(QStringLiteral("older"));
        copy(QStringLiteral("current")); // on the clipboard: what the original paste inserts
        makeSmartPaste().start();
    }

    // Switches to the held form while the coordinator is already running, so the change is only in
    // force once the pending work has run. The ASSERT leaves just this helper when it fails; the
    // calling test goes on.
    void hold() {
        defaults.setBool(SmartPasteCoordinator::holdOriginalPasteKey, true);
        scheduler.runPending();
        ASSERT_TRUE(smartPaste->isHoldingKey());
    }

    // The user's Ctrl+V, seen by the observing monitor.
    void pressLetThrough() { monitors.sendGlobal(keyDownEvent(TestKeys::v, Qt::ControlModifier)); }

    const ClipboardEntry& entry(const QString& text) const { return entryNamed(*history, text); }

    // Local events stand for keys that reach the program's own popup, unlike the global one in
    // pressLetThrough(). Pending work runs at once, so a test can check the result on the next
    // line.
    void keyInPopup(quint32 keyCode, Qt::KeyboardModifiers modifiers = {}) {
        monitors.sendLocal(keyDownEvent(keyCode, modifiers));
        scheduler.runPending();
    }
};

TEST_F(SmartPasteSession, LetThroughOpensATenthLaterAndAnotherChoiceUndoesTheOriginalFirst) {
    pressLetThrough();
    // The two looks at 0.09 s and 0.11 s enclose the tenth of a second that the program in front
    // gets for its own paste.
    scheduler.advance(0.09);
    EXPECT_FALSE(popup->isVisible());
    scheduler.advance(0.02);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->presentationMode(), Mode::smartPaste);
    EXPECT_EQ(smartPaste->originalPasteEntryID(), entry(QStringLiteral("current")).id());
    EXPECT_EQ(history->selection().orderedSelectedEntries().first().id(),
              entry(QStringLiteral("current")).id());
    EXPECT_TRUE(window.isVisible());

    // The choice changes the clipboard and closes the popup at once, while the keys follow on the
    // clock. The times below count from here: 0.02 nothing, 0.04 the undo, 0.17 still only the
    // undo, 0.19 the paste as well.
    popup->pasteEntry(entry(QStringLiteral("older")), *history, PasteMode::standard);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("older"));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(suppression.arePopupTriggersSuppressed());
    EXPECT_FALSE(smartPaste->isWatching()) << "the watch rests while the program pastes";
    scheduler.advance(0.02);
    EXPECT_TRUE(poster.strokes.isEmpty());
    scheduler.advance(0.02);
    EXPECT_EQ(poster.strokes, QList<Stroke>{undoStroke}) << "the undo comes at +0.03";
    scheduler.advance(0.13);
    EXPECT_EQ(poster.strokes, QList<Stroke>{undoStroke});
    scheduler.advance(0.02);
    EXPECT_EQ(poster.strokes, (QList<Stroke>{undoStroke, pasteStroke})) << "the paste comes at +0.18";
    EXPECT_TRUE(defaults.contains(QStringLiteral("smartPasteUsageStore"))) << "the use is counted";
    // This is 0.69 s after the choice. The watch has to rest until the program's own strokes are
    // out, or they could count as a new trigger.
    scheduler.advance(0.5);
    EXPECT_TRUE(smartPaste->isWatching()) << "the watch is back once the suppression has ended";
    EXPECT_FALSE(smartPaste->didAllowOriginalPasteForSession());
}

// The counts live in the settings: a coordinator made again, as at the next start, adds to them.
TEST_F(SmartPasteSession, PastesAreCountedOnFromTheStoredUsage) {
    const QString older = SmartPasteUsageStore::smartPasteFingerprint(entry(QStringLiteral("older")));
    for (int start = 1; start <= 2; ++start) {
        // The first round uses the coordinator from SetUp, the second a new one over the same
        // settings. A count of 2 can therefore only come from the stored value; counts kept in
        // memory alone would give 1 again.
        if (start == 2)
            makeSmartPaste().start();
        pressLetThrough();
        scheduler.advance(0.11);
        ASSERT_TRUE(popup->isVisible()) << start;
        popup->pasteEntry(entry(QStringLiteral("older")), *history, PasteMode::standard);
        // Long enough for the undo, the paste and the end of the suppression, so that the next
        // round's trigger is seen.
        scheduler.advance(2);
        const SmartPasteUsageStore usage = SmartPasteUsageStore::loadSmartPasteUsage(defaults);
        ASSERT_EQ(usage.appProfiles.size(), 1) << start;
        EXPECT_EQ(usage.appProfiles.first().usageCounts.value(older), start);
    }
}

// The preselected entry is the one the let-through paste has already inserted. An undo followed by
// the same paste would change nothing, so the program gets a plain Return.
TEST_F(SmartPasteSession, ReturnOnTheUntouchedOriginalSendsReturnInstead) {
    pressLetThrough();
    scheduler.advance(0.11);
    ASSERT_TRUE(popup->isVisible());
    keyInPopup(KeyCodes::returnKey);
    EXPECT_FALSE(popup->isVisible());
    scheduler.advance(0.5);
    EXPECT_EQ(poster.strokes, QList<Stroke>{returnStroke}) << "no undo and no second paste";
}

TEST_F(SmartPasteSession, ReturnAfterMovingTheSelectionPastesWithTheUndoFirst) {
    pressLetThrough();
    scheduler.advance(0.11);
    // Down and up lead back to "current", the same entry as in the test before. The selected entry
    // alone thus does not decide: once the selection has been moved, Return is a choice and pastes
    // in full.
    keyInPopup(KeyCodes::down);
    keyInPopup(KeyCodes::up);
    ASSERT_EQ(history->selection().orderedSelectedEntries().first().id(),
              entry(QStringLiteral("current")).id());
    keyInPopup(KeyCodes::returnKey);
    scheduler.advance(0.5);
    EXPECT_EQ(poster.strokes, (QList<Stroke>{undoStroke, pasteStroke}));
}

TEST_F(SmartPasteSession, ContentNotInTheHistoryHasNoOriginalEntry) {
    pasteboard.simulateTextCopy(QStringLiteral("never seen"));
    // The monitor stops before the clock moves, so the new text stays on the clipboard without
    // becoming an entry.
    history->stopMonitor();
    pressLetThrough();
    scheduler.advance(0.11);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(smartPaste->originalPasteEntryID(), std::nullopt);
    // With no known original, Return cannot mean "already pasted", even though the selection was
    // never touched. The inserted text is undone and the selected entry pasted.
    keyInPopup(KeyCodes::returnKey);
    scheduler.advance(0.5);
    EXPECT_EQ(poster.strokes, (QList<Stroke>{undoStroke, pasteStroke}));
}

TEST_F(SmartPasteSession, TwoTriggersCloseTogetherOpenThePopupOnce) {
    int shows = 0;
    QObject::connect(popup.get(), &HistoryPopupViewModel::shown, [&] { ++shows; });
    pressLetThrough();
    // The second press falls inside the first one's tenth of a second. At 0.25 s the wait of
    // either press would be over, so a second opening would have been counted.
    scheduler.advance(0.05);
    pressLetThrough();
    scheduler.advance(0.2);
    EXPECT_EQ(shows, 1);
    // While the popup is open, Ctrl+V is nobody's business.
    scheduler.advance(0.3);
    pressLetThrough();
    scheduler.advance(0.2);
    EXPECT_EQ(shows, 1);
}

TEST_F(SmartPasteSession, OpeningClearsSearchAndFilterAndPreselectsByThePinnedSetting) {
    history->togglePin(entry(QStringLiteral("older")).id()); // pinned entries lead the list
    // Neither entry matches this query or is a URL, so if the popup kept either restriction there
    // would be nothing to preselect.
    history->setQuery(QStringLiteral("zzz"));
    history->setSelectedContentKinds({ClipboardContentKind::url});
    pressLetThrough();
    scheduler.advance(0.11);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(history->query().isEmpty());
    EXPECT_TRUE(history->selectedContentKinds().isEmpty());
    EXPECT_EQ(history->selection().orderedSelectedEntries().first().id(),
              entry(QStringLiteral("older")).id());
    popup->dismiss();

    defaults.setBool(SmartPasteCoordinator::skipPinnedItemsKey, true);
    // The pause keeps the next trigger clear of the last opening, since one that follows too
    // closely is declined.
    scheduler.advance(1);
    pressLetThrough();
    scheduler.advance(0.11);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(history->selection().orderedSelectedEntries().first().id(),
              entry(QStringLiteral("current")).id());
    popup->dismiss();

    // Now both entries are pinned and skipping them would leave none, so the preselection falls
    // back to the head of the list.
    history->togglePin(entry(QStringLiteral("current")).id());
    scheduler.advance(1);
    pressLetThrough();
    scheduler.advance(0.11);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(history->selection().orderedSelectedEntries().first().isPinned())
        << "all pinned: the first one";
}

// In a terminal Ctrl+V inserts the next key literally and Ctrl+Z suspends the program: Smart
// Paste leaves the key alone there, held or let through, and never undoes into a terminal.
TEST_F(SmartPasteSession, ATerminalsCtrlVIsLeftAloneAndNeverGetsCtrlZ) {
    // A copy of the editor with only the window class changed, so the class alone makes it a
    // terminal here.
    RunningApplication terminal = pasteTestEditor;
    terminal.windowClass = {QStringLiteral("xterm"), QStringLiteral("XTerm")};
    workspace.frontmost = terminal;
    pressLetThrough();
    scheduler.advance(0.5);
    EXPECT_FALSE(popup->isVisible());
    hold();
    // The verdict is given while the key is being pressed: pass leaves it to the terminal, so
    // nothing has to be posted afterwards.
    EXPECT_EQ(interceptor.press(ctrlV()), Verdict::pass);
    scheduler.advance(0.5);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(poster.strokes.isEmpty());

    // Pasted in the editor, but a terminal came to the front before the popup: no undo there.
    defaults.setBool(SmartPasteCoordinator::holdOriginalPasteKey, false);
    scheduler.runPending();
    workspace.frontmost = pasteTestEditor;
    pressLetThrough();
    scheduler.advance(0.05);
    // The front program changes at 0.05 s, between the press and the opening. The undo thus
    // depends on who is in front later, not just on who received the paste.
    workspace.frontmost = terminal;
    scheduler.advance(0.06);
    ASSERT_TRUE(popup->isVisible());
    popup->pasteEntry(entry(QStringLiteral("older")), *history, PasteMode::standard);
    scheduler.advance(1);
    // Only the undo is ruled out; whether a paste stroke was posted is left open.
    EXPECT_FALSE(poster.strokes.contains(undoStroke));
}

TEST_F(SmartPasteSession, AHeldPasteIsKeptAndPastedWhenThePopupTimesOutUntouched) {
    hold();
    EXPECT_EQ(interceptor.press(ctrlV()), Verdict::swallow);
    // No tenth of a second passes here: the program in front never got the key, so there is no
    // paste of its own to wait for.
    scheduler.runPending();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(window.isKey());
    // No delay is stored, so the default of 5 s applies: open at 4.9 s, gone at 5.1 s.
    scheduler.advance(4.9);
    EXPECT_TRUE(popup->isVisible());
    scheduler.advance(0.2);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(suppression.arePopupTriggersSuppressed());
    scheduler.advance(0.05);
    // One stroke and no undo, as the swallowed key had inserted nothing that needs taking back.
    EXPECT_EQ(poster.strokes, QList<Stroke>{pasteStroke});
    // The program's own Ctrl+V passes its own watch.
    EXPECT_EQ(interceptor.press(ctrlV({}, true)), Verdict::pass);
}

TEST_F(SmartPasteSession, ThePointerOverThePanelKeepsItForAnotherFullDelay) {
    hold();
    interceptor.press(ctrlV());
    scheduler.runPending();
    // The pointer matters at the moment the delay ends. Over the panel at 5 s, it buys a second
    // full delay up to 10 s, so the panel is still there at 5.1 s and 9.9 s.
    screens.pointer = window.frame().center();
    scheduler.advance(5.1);
    EXPECT_TRUE(popup->isVisible());
    scheduler.advance(4.8);
    EXPECT_TRUE(popup->isVisible());
    // Moved away at 9.9 s, and the panel is gone by 10.2 s: leaving the panel starts no new delay,
    // the running one simply ends.
    screens.pointer = {1, 1};
    scheduler.advance(0.3);
    EXPECT_FALSE(popup->isVisible());
    scheduler.advance(0.1);
    EXPECT_EQ(poster.strokes, QList<Stroke>{pasteStroke});
}

TEST_F(SmartPasteSession, AnInteractionStopsTheCountdownAndEscapeThenPastesNothing) {
    hold();
    interceptor.press(ctrlV());
    scheduler.runPending();
    keyInPopup(KeyCodes::down);
    EXPECT_FALSE(smartPaste->isTransientPopupActive());
    // Four times the default delay, to show that the countdown is stopped and not merely begun
    // again.
    scheduler.advance(20);
    EXPECT_TRUE(popup->isVisible());
    keyInPopup(KeyCodes::escape);
    EXPECT_FALSE(popup->isVisible());
    scheduler.advance(1);
    // Escape drops the held paste, whereas a timeout delivers it.
    EXPECT_TRUE(poster.strokes.isEmpty());
}

TEST_F(SmartPasteSession, AHeldPasteReplacedByAChoiceIsNotPastedAgainAtTheTimeout) {
    hold();
    interceptor.press(ctrlV());
    scheduler.runPending();
    popup->pasteEntry(entry(QStringLiteral("older")), *history, PasteMode::standard);
    // Well past the 5 s delay, so a held paste still waiting would have been posted by now as a
    // second stroke.
    scheduler.advance(10);
    EXPECT_EQ(poster.strokes, QList<Stroke>{pasteStroke}) << "only the chosen entry's paste";
    EXPECT_EQ(pasteboard.string(), QStringLiteral("older"));
}

TEST_F(SmartPasteSession, AHeldPasteThatThePopupDeclinesIsPostedAgain) {
    hold();
    interceptor.press(ctrlV());
    scheduler.runPending();
    keyInPopup(KeyCodes::escape);
    scheduler.advance(0.1);
    // Within 0.22 s of the last opening: declined, and the kept Ctrl+V goes out again.
    EXPECT_EQ(interceptor.press(ctrlV()), Verdict::swallow);
    scheduler.runPending();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(poster.strokes, QList<Stroke>{pasteStroke});
    EXPECT_EQ(interceptor.press(ctrlV({}, true)), Verdict::pass);

    // The X11 session went away before the popup could open.
    scheduler.advance(1);
    accessibility.scriptedStatus = AccessibilityProbe::Status::noXTest;
    EXPECT_EQ(interceptor.press(ctrlV()), Verdict::swallow);
    scheduler.runPending();
    EXPECT_FALSE(popup->isVisible());
    // The list grows over the whole test: the first stroke belongs to the press declined before,
    // the second to this one.
    EXPECT_EQ(poster.strokes, (QList<Stroke>{pasteStroke, pasteStroke}));
}

// Field Sense, while off, stops again on every settings write; that never ends Smart Paste's
// showing. After Esc, a standard popup shown within Smart Paste's delay stays, and nothing is
// pasted into the program Smart Paste had in front.
TEST_F(SmartPasteSession, ASettingsWriteWithFieldSenseOffLeavesSmartPasteItsOwnShowing) {
    MemoryAccessibleElementTree tree;
    // Shares the popup, the settings and the suppression with Smart Paste. The tree is declared
    // first because the coordinator refers to it and must be destroyed before it.
    FieldSenseCoordinator fieldSense(
        FieldSenseCoordinator::Dependencies{*popup, *history, scheduler, defaults, workspace, windows,
                                            monitors, accessibility, tree, suppression, pasteTestOwnPid});
    fieldSense.observeSettings();
    hold(); // an untouched popup pastes the held Ctrl+V when its delay ends
    interceptor.press(ctrlV());
    scheduler.runPending();
    ASSERT_TRUE(popup->isVisible());
    ASSERT_EQ(popup->presentationMode(), Mode::smartPaste);
    // The key has nothing to do with pasting; any write makes Field Sense look at its settings
    // again.
    defaults.setBool(QStringLiteral("historyCardShowsTimestamp"), false);
    scheduler.runPending();
    keyInPopup(KeyCodes::escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(smartPaste->isTransientPopupActive());
    scheduler.advance(1);
    popup->show(Mode::standard, *history);
    // Two full delays. A countdown left over from the Smart Paste showing would close this popup,
    // or post the held key, within that time.
    scheduler.advance(10);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->presentationMode(), Mode::standard);
    EXPECT_TRUE(poster.strokes.isEmpty());
}

// One stored value and the delay it must lead to; nullopt means the key is not written at all.
struct AutoDismissCase {
    const char* name;
    std::optional<DefaultsValue> stored;
    double seconds;
};

class SmartPasteAutoDismiss : public PasteFixture, public ::testing::WithParamInterface<AutoDismissCase> {};

// Numbers out of range move to the nearest limit, 0 to 1 and 30 to 10. A missing value or one that
// is not a number gives 5, and the text "7" is not read as 7.
TEST_P(SmartPasteAutoDismiss, IsClampedBetweenOneAndTenSeconds) {
    if (GetParam().stored)
        defaults.setValue(SmartPasteCoordinator::autoDismissSecondsKey, *GetParam().stored);
    // The coordinator is never started, as the delay can be read without that.
    EXPECT_EQ(makeSmartPaste().autoDismissSeconds(), GetParam().seconds);
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores and wants each one unique.
INSTANTIATE_TEST_SUITE_P(Values, SmartPasteAutoDismiss,
                         ::testing::Values(AutoDismissCase{"Missing", std::nullopt, 5},
                                           AutoDismissCase{"Zero", DefaultsValue(qint64(0)), 1},
                                           AutoDismissCase{"One", DefaultsValue(qint64(1)), 1},
                                           AutoDismissCase{"Two", DefaultsValue(qint64(2)), 2},
                                           AutoDismissCase{"Thirty", DefaultsValue(qint64(30)), 10},
                                           AutoDismissCase{"Text", DefaultsValue(QStringLiteral("7")), 5}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelko
