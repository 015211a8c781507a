/*
 * Checks how a shortcut is recorded: naming a key, deciding what a key press means, and running a
 * recording that ends by storing, clearing or giving up. The first two are plain functions tested
 * with tables, and the name from recorderKeyName feeds decideRecorderKey. The card tests send keys
 * through handleKey and watch the callbacks change the fixture's fields. The key grab is suspended
 * from startRecording until the recording ends, by whichever way it ends, including the card's
 * destruction.
 */
#include "settings/GlobalShortcutSettingsView.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using Outcome = RecorderDecision::Outcome;

TEST(ShortcutRecorder, KeysAreNamedAsXNamesThem) {
    struct Case {
        int key;
        const char* base;
        const char* name;
    };
    // The base text wins where it differs from the key: Key_Exclam with base 1 is named 1, so
    // holding Shift does not change the name under which the key is stored.
    const Case cases[] = {
        {Qt::Key_K, "k", "K"},          {Qt::Key_K, "", "K"},
        {Qt::Key_F5, "", "F5"},         {Qt::Key_Space, " ", "space"},
        {Qt::Key_Left, "", "Left"},     {Qt::Key_Exclam, "1", "1"},
        {Qt::Key_Comma, ",", "comma"},  {Qt::Key_PageUp, "", "Page_Up"},
        {Qt::Key_Delete, "", "Delete"}, {Qt::Key_unknown, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recorderKeyName(c.key, QString::fromUtf8(c.base)), QString::fromUtf8(c.name)) << c.key;
}

TEST(ShortcutRecorder, FollowsTheDecisionList) {
    const auto ctrl = Qt::ControlModifier;
    const auto alt = Qt::AltModifier;
    const auto shift = Qt::ShiftModifier;
    const auto super = Qt::MetaModifier;
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        Outcome outcome;
        const char* stored;
    };
    // Shift and the keypad flag do not count as modifiers. Escape is therefore read in three ways:
    // alone it cancels, with Shift it is refused, and with Ctrl it is a key like others and gives
    // Ctrl+Escape.
    const Case cases[] = {
        {"a letter alone", Qt::Key_V, {}, Outcome::NeedsModifier, ""},
        {"shift only", Qt::Key_V, shift, Outcome::NeedsModifier, ""},
        {"keypad flag only", Qt::Key_V, Qt::KeypadModifier, Outcome::NeedsModifier, ""},
        {"an arrow alone", Qt::Key_Left, {}, Outcome::NeedsModifier, ""},
        {"a function key alone", Qt::Key_F5, {}, Outcome::NeedsModifier, ""},
        {"ctrl and an arrow", Qt::Key_Left, ctrl, Outcome::Store, "Ctrl+Left"},
        {"ctrl+v", Qt::Key_V, ctrl, Outcome::Store, "Ctrl+V"},
        {"alt+v", Qt::Key_V, alt, Outcome::Store, "Alt+V"},
        {"super+shift+v", Qt::Key_V, super | shift, Outcome::Store, "Super+Shift+V"},
        {"ctrl+alt+k", Qt::Key_K, ctrl | alt, Outcome::Store, "Ctrl+Alt+K"},
        {"plain esc", Qt::Key_Escape, {}, Outcome::Cancel, ""},
        {"shift+esc", Qt::Key_Escape, shift, Outcome::NeedsModifier, ""},
        {"ctrl+esc", Qt::Key_Escape, ctrl, Outcome::Store, "Ctrl+Escape"},
        {"plain delete", Qt::Key_Delete, {}, Outcome::Clear, ""},
        {"plain backspace", Qt::Key_Backspace, {}, Outcome::Clear, ""},
        {"a modifier pressed on its own", Qt::Key_Control, ctrl, Outcome::Ignore, ""},
        {"no usable key", Qt::Key_unknown, ctrl, Outcome::NeedsModifier, ""},
    };
    for (const auto& c : cases) {
        // No base text is passed, so the names in this table come from the key codes alone.
        const auto decision = decideRecorderKey(c.key, c.modifiers, recorderKeyName(c.key, QString()));
        EXPECT_EQ(decision.outcome, c.outcome) << c.name;
        // The combination is compared for the other outcomes too, so a Cancel or Clear that still
        // carries one fails.
        EXPECT_EQ(decision.combination ? decision.combination->toText() : QString(),
                  QString::fromUtf8(c.stored))
            << c.name;
    }
}

class ShortcutCardTest : public SettingsLocaleTest {
protected:
    std::optional<KeyCombination> stored = KeyCombination::fromText(QStringLiteral("Super+Shift+V"));
    // Stands for the system-wide key grab: the suspend callback clears it and the resume callback
    // sets it.
    bool grabbed = true;
    bool taken = false;
    // Tells a recording that stored the same combination again from one that stored nothing.
    int stores = 0;
    // Declared last and so destroyed first. A card destroyed while recording calls back into
    // grabbed, which must still exist then.
    std::unique_ptr<GlobalShortcutSettingsView> card;

    void SetUp() override {
        SettingsLocaleTest::SetUp();
        card = std::make_unique<GlobalShortcutSettingsView>(GlobalShortcutSettingsView::Dependencies{
            [this] { return stored; },
            [this](const std::optional<KeyCombination>& c) {
                stored = c;
                ++stores;
            },
            [this] { grabbed = false; }, [this] { grabbed = true; }, [this] { return taken; },
            KeyCombination{KeyCombination::Super | KeyCombination::Shift, QStringLiteral("V")}, nullptr});
    }
    // Returns whether the recorder took the key; false leaves it to others.
    bool press(int key, Qt::KeyboardModifiers modifiers = {}) {
        return card->handleKey(key, modifiers.toInt(), 0);
    }
};

TEST_F(ShortcutCardTest, RecordingSuspendsTheGrabAndStoringGrabsTheNewCombination) {
    EXPECT_EQ(card->recorderText(), QStringLiteral("Super+Shift+V"));
    card->startRecording();
    EXPECT_FALSE(grabbed);
    EXPECT_EQ(card->recorderText(), QStringLiteral("Press shortcut"));
    // A refused key is still taken. The recording goes on with a message, and the next key can
    // complete it.
    EXPECT_TRUE(press(Qt::Key_V));
    EXPECT_EQ(card->recorderMessage(), QStringLiteral("Use a modifier like Ctrl, Alt, or Super."));
    EXPECT_TRUE(card->isRecording());
    EXPECT_TRUE(press(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(card->isRecording());
    EXPECT_TRUE(grabbed);
    EXPECT_EQ(stored->toText(), QStringLiteral("Ctrl+Alt+K"));
    // Storing a combination clears the message left by the refused V.
    EXPECT_TRUE(card->recorderMessage().isEmpty());
    EXPECT_EQ(card->recorderText(), QStringLiteral("Ctrl+Alt+K"));
}

TEST_F(ShortcutCardTest, EscKeepsTheOldCombinationAndDeleteRemovesIt) {
    card->startRecording();
    press(Qt::Key_V);
    press(Qt::Key_Escape);
    EXPECT_FALSE(card->isRecording());
    EXPECT_TRUE(grabbed);
    // Esc restores the grab without calling the store callback at all, not even with the old
    // value.
    EXPECT_EQ(stores, 0);
    EXPECT_EQ(card->recorderText(), QStringLiteral("Super+Shift+V"));
    // Esc leaves the message as it was.
    EXPECT_FALSE(card->recorderMessage().isEmpty());

    card->startRecording();
    press(Qt::Key_Delete);
    EXPECT_EQ(stored, std::nullopt);
    EXPECT_FALSE(card->hasShortcut());
    EXPECT_EQ(card->recorderText(), QStringLiteral("Record"));
    // Not recording: keys are not the recorder's.
    EXPECT_FALSE(press(Qt::Key_K, Qt::ControlModifier));
}

TEST_F(ShortcutCardTest, AClickEndsTheRecordingAndTheButtonsStopItFirst) {
    card->startRecording();
    card->handlePointerPress();
    EXPECT_FALSE(card->isRecording());
    EXPECT_TRUE(grabbed);

    card->startRecording();
    card->clearShortcut();
    // Clearing in the middle of a recording must end it too, or the grab would stay suspended.
    EXPECT_TRUE(grabbed);
    EXPECT_FALSE(card->hasShortcut());
    card->startRecording();
    // The refused V leaves a message behind, so the empty message below shows that the reset
    // removes it.
    press(Qt::Key_V);
    card->resetShortcut();
    EXPECT_FALSE(card->isRecording());
    // The stored combination was cleared above, so this value can only come from the default given
    // in the dependencies.
    EXPECT_EQ(stored->toText(), QStringLiteral("Super+Shift+V"));
    EXPECT_TRUE(card->recorderMessage().isEmpty());
    EXPECT_EQ(card->resetLabel(), QStringLiteral("Reset to Super+Shift+V"));
}

TEST_F(ShortcutCardTest, LeavingTheScreenWhileRecordingGivesTheGrabBack) {
    card->startRecording();
    EXPECT_FALSE(grabbed);
    card.reset();
    EXPECT_TRUE(grabbed);
}

TEST_F(ShortcutCardTest, AConflictIsShownUnlessRecording) {
    EXPECT_TRUE(card->conflictMessage().isEmpty());
    taken = true;
    // The flag changes silently, so the card is told before its message is read.
    card->grabStatusChanged();
    EXPECT_EQ(card->conflictMessage(),
              QStringLiteral("Super+Shift+V is used by another program. Record another shortcut."));
    card->startRecording();
    EXPECT_TRUE(card->conflictMessage().isEmpty());
}

TEST_F(ShortcutCardTest, TheShownTextsFollowTheInterfaceLanguage) {
    // The card was built in SetUp under the earlier language, so texts fixed at construction would
    // fail. Only the ending is compared, which leaves the modifier names free to be translated.
    useLocale(QStringLiteral("ru_RU"));
    EXPECT_TRUE(card->recorderText().endsWith(QStringLiteral("+V")));
    card->startRecording();
    EXPECT_NE(card->recorderText(), QStringLiteral("Press shortcut"));
}

} // namespace
} // namespace zelko
