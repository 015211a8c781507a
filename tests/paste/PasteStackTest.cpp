// The Paste Stack on the memory platform: one queued entry on each Ctrl+V, the progress, the
// automatic first paste, failures, and the paste key held exactly while a stack runs.
#include "paste/PasteTestSupport.h"

namespace zelko {
namespace {

using namespace zelko::testing;
using Verdict = PasteKeyInterceptor::Verdict;
using Stroke = MemorySyntheticKeyPoster::Stroke;

// Each test begins with three text entries in the history and the tap installed but idle, so a
// test just starts a stack and presses keys on the interceptor.
class PasteStack : public PasteFixture {
protected:
    void SetUp() override {
        PasteFixture::SetUp();
        // Copied in reverse, so the copy made last is the one the stacks below usually paste
        // first.
        for (const char* text : {"third", "second", "first"})
            copy(QString::fromLatin1(text));
        // Installing does not grab the key yet. The grab comes with a stack, which the first test
        // checks before it starts one.
        multiPaste.installPasteStackEventTap();
    }

    // Picks entries out of the history by their text. The result follows the order of the texts,
    // not that of the history, and the history must still exist because it is dereferenced here.
    QList<ClipboardEntry> queue(const QStringList& texts) const {
        QList<ClipboardEntry> entries;
        for (const QString& text : texts)
            entries.append(entryNamed(*history, text));
        return entries;
    }

    void start(const QStringList& texts) {
        multiPaste.startPasteStack(queue(texts), *history, pasteTestEditor);
    }

    // Empty when no stack runs. Otherwise it holds the number of entries used up and the total, so
    // {1, 3} means one of three is done.
    std::optional<PasteStackProgress> progress() const { return multiPaste.pasteStackProgress(); }
};

TEST_F(PasteStack, ThreeEntriesPasteInOrderAndTheFourthCtrlVIsLeftAlone) {
    EXPECT_FALSE(multiPaste.isPasteStackEventTapEnabled()) << "no stack, no grab";
    start({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    EXPECT_TRUE(multiPaste.isPasteStackEventTapEnabled());
    EXPECT_EQ(progress(), (PasteStackProgress{0, 3}));
    EXPECT_EQ(contents(multiPaste.pasteStackEntries()),
              (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));

    // Each row holds the text a press should put on the clipboard and the progress right after it.
    // The last row is empty instead of {3, 3}, because the stack ends within the press that pastes
    // its last entry.
    const QList<std::pair<QString, std::optional<PasteStackProgress>>> steps{
        {QStringLiteral("first"), PasteStackProgress{1, 3}},
        {QStringLiteral("second"), PasteStackProgress{2, 3}},
        {QStringLiteral("third"), std::nullopt}};
    for (const auto& [text, expected] : steps) {
        const qsizetype saves = store.saves.size();
        // The key itself does the pasting: the clipboard must already hold the entry when the
        // verdict is returned, and the press then goes on to the application.
        EXPECT_EQ(interceptor.press(ctrlV()), Verdict::pass);
        EXPECT_EQ(pasteboard.string(), text);
        EXPECT_EQ(progress(), expected) << text.toStdString();
        // Clipboard and progress are checked before this turn, so they must change within the
        // press. The new history order and the write may wait for queued work.
        scheduler.runPending();
        EXPECT_EQ(history->entries().first().content(), text) << "the pasted entry moves up";
        EXPECT_EQ(store.saves.size(), saves + 1) << "the history is written after each paste";
        // Read before the clock moves, while the pause after the paste is still in force.
        EXPECT_TRUE(suppression.arePopupTriggersSuppressed());
        EXPECT_FALSE(history->monitor().isRunning());
        scheduler.advance(0.2);
        EXPECT_TRUE(history->monitor().isRunning()) << "the watcher is back 0.18 s later";
    }
    EXPECT_TRUE(multiPaste.pasteStackEntries().isEmpty());
    EXPECT_FALSE(multiPaste.isPasteStackEventTapEnabled()) << "the key is released with the last paste";
    // With the stack gone this is an ordinary paste, so the clipboard keeps the last stacked text.
    EXPECT_EQ(interceptor.press(ctrlV()), Verdict::pass);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("third"));
}

// One key press and whether it should move a two-entry stack on. The name becomes the end of the
// test's name.
struct StepCase {
    const char* name;
    PasteKeyInterceptor::KeyPress press;
    bool steps;
};

class PasteStackKeys : public PasteStack, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PasteStackKeys, StepOnCtrlWithTheLayoutsVOnly) {
    start({QStringLiteral("first"), QStringLiteral("second")});
    const auto& c = GetParam();
    // Goes straight to the handler instead of through the interceptor, so the handler's own check
    // of key, modifiers and origin is tested, whatever keys are grabbed.
    multiPaste.handleEventTapEvent(c.press);
    // A press that steps gives {1, 2}; one that is ignored leaves {0, 2}.
    const PasteStackProgress expected{c.steps ? 1 : 0, 2};
    EXPECT_EQ(progress(), expected);
}

// Further modifiers beside Ctrl still step, but Ctrl itself is required. A press marked as the
// program's own never steps, or the stroke posted for an automatic paste would use up a second
// entry.
INSTANTIATE_TEST_SUITE_P(Keys, PasteStackKeys,
                         ::testing::Values(StepCase{"CtrlV", ctrlV(), true},
                                           StepCase{"CtrlShiftV", ctrlV(Qt::ShiftModifier), true},
                                           StepCase{"CtrlAltV", ctrlV(Qt::AltModifier), true},
                                           StepCase{"CtrlSuperV", ctrlV(Qt::MetaModifier), true},
                                           StepCase{"SuperV", {TestKeys::v, Qt::MetaModifier, false}, false},
                                           StepCase{"PlainV", {TestKeys::v, Qt::NoModifier, false}, false},
                                           StepCase{
                                               "CtrlZ", {TestKeys::z, Qt::ControlModifier, false}, false},
                                           StepCase{"TheProgramsOwn", ctrlV({}, true), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// SetUp installed the tap while "v" was still on its usual key, so the key has to be looked up
// again when the stack starts.
TEST_F(PasteStack, FollowsTheKeyThatTypesVInTheLayout) {
    layout.levelZero.remove(TestKeys::v);
    layout.levelZero.insert(60, QStringLiteral("v"));
    start({QStringLiteral("first"), QStringLiteral("second")});
    EXPECT_EQ(interceptor.grabbedKeys().first().first, 60u);
    interceptor.press({60, Qt::ControlModifier, false});
    EXPECT_EQ(progress(), (PasteStackProgress{1, 2}));
}

// Here the old key is already grabbed when the mapping changes, so the running stack has to move
// its grab without being restarted.
TEST_F(PasteStack, ANewKeyboardMappingMovesTheTapToTheNewKey) {
    start({QStringLiteral("first"), QStringLiteral("second")});
    layout.levelZero.remove(TestKeys::v);
    layout.levelZero.insert(60, QStringLiteral("v"));
    interceptor.changeKeyboard();
    scheduler.runPending();
    // Stops the test on a wrong count, since first() below must not be called on an empty list.
    ASSERT_EQ(interceptor.grabbedKeys().size(), 8);
    EXPECT_EQ(interceptor.grabbedKeys().first().first, 60u);
    interceptor.press({60, Qt::ControlModifier, false});
    EXPECT_EQ(progress(), (PasteStackProgress{1, 2}));
}

TEST_F(PasteStack, TheFirstEntryCanBePastedAutomatically) {
    defaults.setBool(MultiPasteCoordinator::pastesFirstItemAutomaticallyKey, true);
    // With no application in front, the stack has to activate its target itself before it can
    // paste there.
    workspace.frontmost.reset();
    start({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    // The clock stands at 0.11 s here, at 0.13 s when the clipboard and the activation are
    // checked, and at 0.23 s when the stroke must have been posted.
    scheduler.advance(0.11);
    EXPECT_TRUE(poster.strokes.isEmpty());
    scheduler.advance(0.02);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("first"));
    ASSERT_FALSE(workspace.activatedApplications.isEmpty());
    EXPECT_EQ(workspace.activatedApplications.last(), pasteTestEditor);
    scheduler.advance(0.1);
    EXPECT_EQ(poster.strokes, (QList<Stroke>{{TestKeys::v, Qt::ControlModifier}}));
    // The posted stroke passes without stepping; the user's own Ctrl+V pastes the second.
    EXPECT_EQ(interceptor.press(ctrlV({}, true)), Verdict::pass);
    // The automatic paste already counted as the first step. Had the posted stroke stepped too,
    // this would be {2, 3}.
    EXPECT_EQ(progress(), (PasteStackProgress{1, 3}));
    interceptor.press(ctrlV());
    EXPECT_EQ(pasteboard.string(), QStringLiteral("second"));
}

TEST_F(PasteStack, AMissingFileIsConsumedWithAToastAndTheNextPressGoesOn) {
    // The path lies in the test's temporary folder, but no file is created there.
    const ClipboardEntry gone = fileEntry(QStringLiteral("gone.txt"), scheduler.now(), std::nullopt,
                                          temp.path() + QStringLiteral("/gone.txt"));
    history->setEntries(history->entries() + QList<ClipboardEntry>{gone});
    multiPaste.startPasteStack({gone, entryNamed(*history, QStringLiteral("first"))}, *history,
                               pasteTestEditor);
    // Passing the key would paste whatever the clipboard held before, so the press is swallowed.
    EXPECT_EQ(interceptor.press(ctrlV()), Verdict::swallow) << "nothing is pasted";
    ASSERT_TRUE(history->toast().message());
    EXPECT_EQ(history->toast().message()->text, QStringLiteral("One or more files are no longer available."));
    // The failed entry still counts as used, so it cannot block the entries behind it.
    EXPECT_EQ(progress(), (PasteStackProgress{1, 2}));
    EXPECT_EQ(interceptor.press(ctrlV()), Verdict::pass);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("first"));
}

TEST_F(PasteStack, CancellingLeavesTheLastPasteAndReleasesTheKey) {
    start({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    interceptor.press(ctrlV());
    multiPaste.cancelPasteStack();
    EXPECT_EQ(progress(), std::nullopt);
    EXPECT_TRUE(multiPaste.pasteStackEntries().isEmpty());
    EXPECT_FALSE(multiPaste.isPasteStackEventTapEnabled());
    EXPECT_EQ(pasteboard.string(), QStringLiteral("first"));
    // An ordinary paste again: the clipboard stays on "first" and the queued "second" is not
    // touched.
    EXPECT_EQ(interceptor.press(ctrlV()), Verdict::pass);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("first"));
}

TEST_F(PasteStack, ANewStackReplacesTheRunningOne) {
    start({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    interceptor.press(ctrlV());
    start({QStringLiteral("third"), QStringLiteral("second")});
    // Counting starts afresh with the new queue, and nothing of the old one is added to it.
    EXPECT_EQ(progress(), (PasteStackProgress{0, 2}));
    interceptor.press(ctrlV());
    EXPECT_EQ(pasteboard.string(), QStringLiteral("third"));
}

TEST_F(PasteStack, AGoneHistoryLetsCtrlVPassAndKeepsTheQueue) {
    start({QStringLiteral("first"), QStringLiteral("second")});
    // The stack was started on this history and outlives it, so the press has to notice that it is
    // gone and leave both clipboard and queue alone.
    history.reset();
    EXPECT_EQ(interceptor.press(ctrlV()), Verdict::pass);
    EXPECT_EQ(progress(), (PasteStackProgress{0, 2}));
}

TEST_F(PasteStack, WithoutAnX11SessionNoStackStartsAndTheGuidanceShows) {
    accessibility.scriptedStatus = AccessibilityProbe::Status::noXInput2;
    start({QStringLiteral("first"), QStringLiteral("second")});
    EXPECT_EQ(progress(), std::nullopt);
    // Counted by the callback that the fixture hands to the coordinator.
    EXPECT_EQ(accessibilityRequests, 1);
    ASSERT_TRUE(history->toast().message());
    EXPECT_EQ(history->toast().message()->style, ClipboardToastMessage::Style::warning);
}

TEST_F(PasteStack, ALostOrSlowGrabIsTakenBackWhileTheStackRuns) {
    start({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    interceptor.dropGrabs();
    EXPECT_FALSE(multiPaste.isPasteStackEventTapEnabled());
    scheduler.runPending();
    EXPECT_TRUE(multiPaste.isPasteStackEventTapEnabled()) << "re-armed at once";
    // A press that went on at the deadline before the stack saw it leaves the stack as it was.
    interceptor.pressTimingOut(ctrlV());
    scheduler.runPending();
    EXPECT_TRUE(multiPaste.isPasteStackEventTapEnabled());
    interceptor.press(ctrlV());
    // The press that timed out used up no entry, so the first one is still next.
    EXPECT_EQ(pasteboard.string(), QStringLiteral("first"));
    // Once cancelled, a dropped grab must stay dropped, or Ctrl+V would be held with nothing to
    // paste.
    multiPaste.cancelPasteStack();
    interceptor.dropGrabs();
    scheduler.runPending();
    EXPECT_FALSE(multiPaste.isPasteStackEventTapEnabled()) << "no stack: nothing to take back";
}

TEST_F(PasteStack, AKeyHeldByAnotherProgramIsTriedAgainAtTheNextStart) {
    // A second coordinator is needed because the fixture's own tap was installed in SetUp. This
    // one has none yet, so its first start runs into the refusal.
    MultiPasteCoordinator fresh{MultiPasteCoordinator::Dependencies{
        scheduler, defaults, workspace, interceptor, layout, accessibility, suppression, strokes, {}}};
    interceptor.refusedKeys = {TestKeys::v};
    fresh.startPasteStack(queue({QStringLiteral("first"), QStringLiteral("second")}), *history,
                          pasteTestEditor);
    EXPECT_FALSE(fresh.hasPasteStackEventTap());
    EXPECT_EQ(fresh.pasteStackProgress(), (PasteStackProgress{0, 2})) << "the stack is still set";
    interceptor.refusedKeys.clear();
    fresh.startPasteStack(queue({QStringLiteral("first"), QStringLiteral("second")}), *history,
                          pasteTestEditor);
    EXPECT_TRUE(fresh.isPasteStackEventTapEnabled());
}

} // namespace
} // namespace zelko
