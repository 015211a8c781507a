// The shared instant that keeps Smart Paste and Field Sense from reacting to the program's own
// pastes, and the strokes those pastes post.
#include "paste/PasteTestSupport.h"

#include <thread>

namespace zelko {
namespace {

using namespace zelko::testing;

// One row of the table: the windows opened at time zero, the moment of the check in seconds, and
// the answer expected then.
struct SuppressionCase {
    const char* name;
    QList<double> windows; // suppressPopupTriggers calls, all at the start
    double checkedAfter;
    bool suppressed;
};

class PopupTriggerSuppressionTable : public ::testing::TestWithParam<SuppressionCase> {};

TEST_P(PopupTriggerSuppressionTable, SuppressesUntilTheLatestEndStrictly) {
    ManualScheduler clock;
    PopupTriggerSuppression suppression(clock.clock());
    // The clock stands still during these calls, so each window ends at its own length. For {0.25,
    // 0.12} the ends are 0.25 and 0.12, and the check at 0.2 still finds the longer one open.
    for (const double seconds : GetParam().windows)
        suppression.suppressPopupTriggers(seconds);
    clock.advance(GetParam().checkedAfter);
    EXPECT_EQ(suppression.arePopupTriggersSuppressed(), GetParam().suppressed);
}

// The end itself lies outside the window: 0.12 s checked at 0.12 is no longer suppressed. A zero
// window is therefore over at once, and a negative one ends in the past and leaves the later end
// in place.
INSTANTIATE_TEST_SUITE_P(Windows, PopupTriggerSuppressionTable,
                         ::testing::Values(SuppressionCase{"NothingAtLaunch", {}, 0, false},
                                           SuppressionCase{"InsideTheWindow", {0.12}, 0.1, true},
                                           SuppressionCase{"AfterTheWindow", {0.12}, 0.13, false},
                                           SuppressionCase{"AtTheEndExactly", {0.12}, 0.12, false},
                                           SuppressionCase{
                                               "AShorterWindowKeepsTheLonger", {0.25, 0.12}, 0.2, true},
                                           SuppressionCase{"ALongerWindowExtends", {0.12, 0.25}, 0.2, true},
                                           SuppressionCase{"ZeroEndsNow", {0}, 0, false},
                                           SuppressionCase{"NegativeNeverShortens", {0.25, -5}, 0.2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The 60 s windows far outlast the loops, so the final check does not depend on timing. Nothing is
// asserted inside the threads, so a data race there shows best under a thread sanitizer.
TEST(PopupTriggerSuppression, IsReadAndWrittenFromManyThreadsAtOnce) {
    PopupTriggerSuppression suppression(SystemClock::shared());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&suppression] {
            for (int i = 0; i < 2000; ++i) {
                suppression.suppressPopupTriggers(60);
                (void)suppression.arePopupTriggersSuppressed();
            }
        });
    }
    // The threads use a local object by reference and must end before it does. Destroying a thread
    // that is still joinable would also end the program.
    for (auto& thread : threads)
        thread.join();
    EXPECT_TRUE(suppression.arePopupTriggersSuppressed());
}

// The poster is given the ledger, so a posted stroke is also noted there. The ledger is declared
// first because the poster points to it.
class MarkedKeyStrokesTest : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    OwnEventLedger ledger{scheduler.clock()};
    MemorySyntheticKeyPoster poster{&ledger};
};

TEST_F(MarkedKeyStrokesTest, LettersUseTheLayoutsKeyAndFallBackWithoutOne) {
    // A layout where "v" and "z" sit elsewhere (Dvorak puts v on the "." key, z on "/").
    TableKeyboardLayout dvorak({{60, QStringLiteral("v")}, {61, QStringLiteral("z")}});
    // Both stroke objects post through the same poster, so their strokes gather in one list in
    // call order.
    MarkedKeyStrokes moved(poster, dvorak);
    moved.postPasteShortcut();
    moved.postUndoShortcut();
    // An empty table knows no key for any letter, which forces the fallback codes. Return comes
    // out right here too, so it needs no entry in the layout.
    TableKeyboardLayout none;
    MarkedKeyStrokes unknown(poster, none);
    unknown.postPasteShortcut();
    unknown.postUndoShortcut();
    unknown.postReturnKey();
    const QList<MemorySyntheticKeyPoster::Stroke> expected{{60, Qt::ControlModifier},
                                                           {61, Qt::ControlModifier},
                                                           {KeyCodes::fallbackV, Qt::ControlModifier},
                                                           {KeyCodes::fallbackZ, Qt::ControlModifier},
                                                           {KeyCodes::returnKey, Qt::NoModifier}};
    EXPECT_EQ(poster.strokes, expected);
}

TEST_F(MarkedKeyStrokesTest, EveryStrokeIsRecordedAsTheProgramsOwn) {
    TableKeyboardLayout us = TableKeyboardLayout::usQwerty();
    MarkedKeyStrokes strokes(poster, us);
    strokes.postPasteShortcut();
    // The reader is added after the stroke was posted and must still find it.
    const OwnEventLedger::Reader reader = ledger.addReader();
    // Taking a stroke uses up its record for this reader, so one posted stroke accounts for a
    // single press.
    EXPECT_TRUE(ledger.takeIfOwn(reader, TestKeys::v, Qt::ControlModifier, true));
    // A user's Ctrl+V after it is no longer ours.
    EXPECT_FALSE(ledger.takeIfOwn(reader, TestKeys::v, Qt::ControlModifier, true));
}

TEST_F(MarkedKeyStrokesTest, TerminalsGetTheirOwnPasteShortcut) {
    TableKeyboardLayout us = TableKeyboardLayout::usQwerty();
    MarkedKeyStrokes strokes(poster, us);
    // Set before posting, because the choice of shortcut depends on the window class that has the
    // focus.
    poster.focusedClass = {QStringLiteral("gnome-terminal-server"), QStringLiteral("Gnome-terminal")};
    strokes.postPasteShortcut();
    ASSERT_EQ(poster.strokes.size(), 1);
    // Many terminals hand plain Ctrl+V to the program running inside them, so pasting there needs
    // Shift as well.
    EXPECT_EQ(poster.strokes[0].modifiers, Qt::ControlModifier | Qt::ShiftModifier);
}

} // namespace
} // namespace zelko
