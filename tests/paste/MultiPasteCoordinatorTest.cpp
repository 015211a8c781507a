// The multi-paste options: what a request offers, the keys the popup forwards while they are
// open, the custom separator and where a confirmed choice goes.
#include "paste/PasteTestSupport.h"

namespace zelko {
namespace {

using namespace zelko::testing;
using Option = MultiPasteKeyboardOption;
using Mode = HistoryPopupPresentationMode;

// The order matters: it is the order in which the options are offered, the one the arrow keys step
// through and the one Ctrl with a digit counts in.
const QList<Option> allOptions{Option::pasteStack,    Option::pasteAllNoSeparator, Option::pasteAllComma,
                               Option::pasteAllSpace, Option::pasteAllLineBreak,   Option::pasteAllCustom};

// Starts each test with three copied texts. The newest comes first in the history, so a joined
// paste reads three, two, one.
class MultiPasteOptions : public PasteFixture {
protected:
    void SetUp() override {
        PasteFixture::SetUp();
        for (const char* text : {"one", "two", "three"})
            copy(QString::fromLatin1(text));
    }

    // Selects every entry (with `file` first when given) and pastes the selection from the popup.
    void openRequest(bool withFile = false) {
        if (withFile)
            history->setEntries(history->entries() +
                                QList<ClipboardEntry>{fileEntry(QStringLiteral("a.txt"), scheduler.now())});
        // The popup has to show the history before the paste. The first entry is selected alone
        // and the others are added with Ctrl; pasting one entry of a multiple selection then opens
        // a request with the options instead of pasting at once.
        popup->show(Mode::standard, *history);
        const QList<ClipboardEntry> entries = history->entries();
        history->selection().selectEntry(entries.first().id());
        for (qsizetype i = 1; i < entries.size(); ++i)
            history->selection().selectEntry(entries[i].id(), Qt::ControlModifier);
        popup->pasteEntry(entries.first(), *history, PasteMode::standard);
        ASSERT_TRUE(multiPaste.hasPendingRequest());
        ASSERT_TRUE(popup->isPresentingTransientModal());
    }

    // Goes in through the local key monitors, the way the popup's keys reach the open options.
    // Every key sent here is expected to be consumed, including those that change nothing.
    void key(quint32 keyCode, Qt::KeyboardModifiers modifiers = {}) {
        EXPECT_TRUE(monitors.sendLocal(keyDownEvent(keyCode, modifiers))) << "the options take the key";
    }
};

// A file's path is joined like a text, so a request with files offers every separator.
TEST_F(MultiPasteOptions, TextsAndFilesOfferEveryOption) {
    openRequest();
    EXPECT_EQ(availableOptions(*multiPaste.pendingRequest()), allOptions);
    EXPECT_EQ(multiPaste.selectedKeyboardOption(), Option::pasteStack);
    // Closes the first request, so that the second is made from a new selection that includes the
    // file.
    multiPaste.dismissPendingRequest();
    openRequest(true);
    EXPECT_EQ(availableOptions(*multiPaste.pendingRequest()), allOptions);
}

// One row of the key table: the keys are pressed in order on a fresh request, and `selected` is
// the option expected after the last one.
struct KeyCase {
    const char* name;
    bool withFile;
    QList<std::pair<quint32, Qt::KeyboardModifiers>> keys;
    std::optional<Option> selected;
};

class MultiPasteKeyTable : public MultiPasteOptions, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MultiPasteKeyTable, MovesTheSelection) {
    openRequest(GetParam().withFile);
    for (const auto& [code, modifiers] : GetParam().keys)
        key(code, modifiers);
    // These keys only move the selection; none of them may confirm or close the request.
    EXPECT_TRUE(multiPaste.hasPendingRequest());
    EXPECT_EQ(multiPaste.selectedKeyboardOption(), GetParam().selected);
}

// A request starts on the paste stack, index 0 of six. Up wraps to index 5, the custom separator,
// and Down from there returns to 0. Ctrl with `digit1 + 2` is the third digit and picks index 2,
// the comma; `digit1 + 6` is the seventh, beyond the six options, so the paste stack stays
// selected although the key is still consumed.
INSTANTIATE_TEST_SUITE_P(
    Keys, MultiPasteKeyTable,
    ::testing::Values(
        KeyCase{"UpWrapsToCustom", false, {{KeyCodes::up, {}}}, Option::pasteAllCustom},
        KeyCase{"UpWrapsToCustomWithFiles", true, {{KeyCodes::up, {}}}, Option::pasteAllCustom},
        KeyCase{"LeftIsUp", false, {{KeyCodes::left, {}}}, Option::pasteAllCustom},
        KeyCase{"DownFromCustomWraps", false, {{KeyCodes::up, {}}, {KeyCodes::down, {}}}, Option::pasteStack},
        KeyCase{"RightIsDown", false, {{KeyCodes::right, {}}}, Option::pasteAllNoSeparator},
        KeyCase{
            "CtrlDigitSelects", false, {{KeyCodes::digit1 + 2, Qt::ControlModifier}}, Option::pasteAllComma},
        KeyCase{"CtrlDigitBeyondTheOptions",
                true,
                {{KeyCodes::digit1 + 6, Qt::ControlModifier}},
                Option::pasteStack}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiPasteOptions, ReturnWithNothingSelectedStartsThePasteStack) {
    openRequest();
    multiPaste.setSelectedKeyboardOption(Option::pasteAllComma);
    multiPaste.selectOptionValue(99); // not an option: nothing changes
    EXPECT_EQ(multiPaste.selectedKeyboardOption(), Option::pasteAllComma);
    EXPECT_TRUE(multiPaste.confirm(false)) << "the comma option pastes";
    EXPECT_EQ(pasteboard.string(), QStringLiteral("three, two, one"));
    EXPECT_FALSE(multiPaste.hasPendingRequest());

    // With the request dismissed, confirm has nothing to act on and returns false.
    openRequest();
    multiPaste.dismissPendingRequest();
    EXPECT_FALSE(multiPaste.confirm(false)) << "no request: the key is not consumed";
    openRequest();
    // An index outside the list leaves the paste stack selected, so Return starts the stack.
    multiPaste.selectOptionAtIndex(-1);
    EXPECT_EQ(multiPaste.selectedKeyboardOption(), Option::pasteStack);
    key(KeyCodes::returnKey);
    EXPECT_TRUE(multiPaste.isPasteStackRunning());
}

TEST_F(MultiPasteOptions, CtrlVStartsThePasteStackWhateverIsSelected) {
    openRequest();
    // Moves to the option without a separator first, to show that the paste key does not follow
    // the selection. Shift held along with Ctrl makes no difference.
    key(KeyCodes::down);
    key(TestKeys::v, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(multiPaste.hasPendingRequest());
    EXPECT_TRUE(multiPaste.isPasteStackRunning());
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(MultiPasteOptions, TheCustomSeparatorNeedsTextTakesLineBreaksAndIsRemembered) {
    openRequest();
    // Up wraps from the paste stack to the custom separator, which is still empty. Return is
    // consumed then, but the request stays open.
    key(KeyCodes::up);
    key(KeyCodes::returnKey);
    EXPECT_TRUE(multiPaste.hasPendingRequest()) << "an empty custom separator pastes nothing";
    multiPaste.setCustomSeparator(QStringLiteral(" |"));
    // With the custom option selected, Shift+Return adds a line break to the separator, turning "
    // |" into " |" plus a newline. Keypad Enter then confirms, and the separator lands between the
    // three texts but not after the last.
    key(KeyCodes::returnKey, Qt::ShiftModifier);
    EXPECT_EQ(multiPaste.customSeparator(), QStringLiteral(" |\n"));
    EXPECT_EQ(multiPaste.selectedKeyboardOption(), Option::pasteAllCustom);
    EXPECT_TRUE(multiPaste.hasPendingRequest());
    key(KeyCodes::keypadEnter);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("three |\ntwo |\none"));
    EXPECT_EQ(defaults.stringValue(MultiPasteCoordinator::lastCustomPasteSeparatorKey),
              QStringLiteral(" |\n"));

    // A new request starts with the stored separator. Escape drops the ";" typed over it, and the
    // stored value stays as the last confirmed paste left it.
    openRequest();
    EXPECT_EQ(multiPaste.customSeparator(), QStringLiteral(" |\n")) << "offered again";
    multiPaste.setCustomSeparator(QStringLiteral(";"));
    key(KeyCodes::escape);
    EXPECT_FALSE(multiPaste.hasPendingRequest());
    EXPECT_TRUE(multiPaste.customSeparator().isEmpty());
    EXPECT_FALSE(popup->isPresentingTransientModal());
    EXPECT_EQ(defaults.stringValue(MultiPasteCoordinator::lastCustomPasteSeparatorKey),
              QStringLiteral(" |\n"))
        << "a dismissed separator is not stored";
}

// Shift+Return makes a line break only for the custom separator. Here Down has selected the option
// without one, so the key confirms and the texts are joined directly.
TEST_F(MultiPasteOptions, ShiftReturnWithAnotherOptionPastes) {
    openRequest();
    key(KeyCodes::down);
    key(KeyCodes::returnKey, Qt::ShiftModifier);
    EXPECT_FALSE(multiPaste.hasPendingRequest());
    EXPECT_EQ(pasteboard.string(), QStringLiteral("threetwoone"));
}

TEST_F(MultiPasteOptions, APresetThatEqualsTheCustomTextStoresItToo) {
    openRequest();
    // The paste is started with the preset's separator, not through the custom option. Because
    // both strings are the same, the text is remembered as the custom separator as well.
    multiPaste.setCustomSeparator(QStringLiteral(", "));
    multiPaste.performPasteAll(QStringLiteral(", "));
    EXPECT_EQ(defaults.stringValue(MultiPasteCoordinator::lastCustomPasteSeparatorKey), QStringLiteral(", "));
}

TEST_F(MultiPasteOptions, ThePasteStackFromFloatingPasteTargetsTheFrontmostApplication) {
    const RunningApplication other{999, QStringLiteral("org.other.App"), QStringLiteral("Other")};
    popup->show(Mode::floatingPaste, *history);
    // The other application comes to the front only after the popup is shown, so the one activated
    // for the paste must be the one in front by then.
    workspace.frontmost = other;
    multiPaste.setPendingRequest(
        {QUuid::createUuid(), history->entries(), PasteMode::standard, history.get(), popup.get()},
        Option::pasteStack, {});
    // With the first item pasted automatically, starting the stack is enough to activate the
    // target; no paste key is needed. Advancing the test's scheduler runs the delayed steps
    // without real waiting.
    defaults.setBool(MultiPasteCoordinator::pastesFirstItemAutomaticallyKey, true);
    multiPaste.performPasteStack();
    scheduler.advance(0.3);
    ASSERT_FALSE(workspace.activatedApplications.isEmpty());
    EXPECT_EQ(workspace.activatedApplications.last().processIdentifier, other.processIdentifier);
}

} // namespace
} // namespace zelko
