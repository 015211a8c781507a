// The popup's keyboard rules as a table: state and key in, steps and consumption out.
#include "popup/PopupKeyRoute.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using Mode = HistoryPopupPresentationMode;
namespace keys = popup_keys;

// Leaves the text empty and both paste-related hints unset, so the named key and the modifiers
// alone decide the route. The fields are filled by position, so a new or reordered field in
// PopupKeyEvent has to be carried through these four builders.
PopupKeyEvent key(PopupKey k, PopupModifiers mods = {}) {
    return PopupKeyEvent{k, mods, std::nullopt, false, QString()};
}
// Carries PopupKey::other, so the router has only the text and modifiers to go by. The digit stays
// nullopt too, which makes typed("7", cmd) reach select(7) through its text, the opposite path to
// digitKey.
PopupKeyEvent typed(const QString& text, PopupModifiers mods = {}) {
    return PopupKeyEvent{PopupKey::other, mods, std::nullopt, false, text};
}
// Sets the digit apart from the text: digitKey(3, cmd) holds the number 3 but the text "&", and
// must still select the third entry.
PopupKeyEvent digitKey(int n, PopupModifiers mods) {
    PopupKeyEvent event{PopupKey::other, mods, n, false, QString()};
    // On AZERTY the top-row keys type symbols; the physical key still counts.
    event.charactersIgnoringModifiers = QStringLiteral("&");
    return event;
}
// Raises the flag that marks the key as the paste letter whatever the modifiers are. Whether it
// acts as a paste is then up to them: with cmd it closes Floating Paste, with none it passes on.
PopupKeyEvent pasteLetter(PopupModifiers mods) {
    return PopupKeyEvent{PopupKey::other, mods, std::nullopt, true, QStringLiteral("v")};
}

const PopupModifiers none{};
// The row names below call this modifier Ctrl, while the ctrl constant is the one they call Super.
// Keep the two apart when adding a row, since both are set by position in PopupModifiers.
const PopupModifiers cmd{false, false, false, true, false};
const PopupModifiers shift{true, false, false, false, false};
const PopupModifiers cmdShift{true, false, false, true, false};
const PopupModifiers ctrl{false, true, false, false, false};

// All fields but the mode keep their defaults. The tests copy such a context and change one field,
// so a different route can be put down to that field.
PopupKeyContext in(Mode mode) {
    PopupKeyContext context;
    context.mode = mode;
    return context;
}

// Rows are filled by position: name, context, event, expected route. The route is text in the form
// that describe() gives, with the steps in order, then a bar, then whether the key is consumed or
// passed.
struct Row {
    const char* name;
    PopupKeyContext context;
    PopupKeyEvent event;
    const char* route;
};

// Compares the whole description, so a missing step, a changed order or a wrong consumption each
// fails the row. EXPECT_EQ lets the remaining rows run after a failure, and the name tells which
// row it was. The conversion to std::string makes this a comparison of characters, not of
// pointers.
void expectRoutes(std::initializer_list<Row> rows) {
    for (const Row& row : rows)
        EXPECT_EQ(keys::routeKeyDown(row.context, row.event).describe().toStdString(), row.route) << row.name;
}

// The order inside a route matters. For a plain Return, returnGate comes before meaningful and
// paste, so the hook is asked before anything is pasted, and Ctrl+Return has no gate at all. Ctrl
// with a digit is the case that leaves out hideHints, while Escape leaves out interaction.
TEST(PopupKeyRouting, PopupTable) {
    PopupKeyContext smart = in(Mode::smartPaste);
    // Differs from smart in one flag, and typed("x") shows its effect: smart dismisses and
    // consumes the key, this one passes it on to the search field.
    PopupKeyContext resizedSmart = smart;
    resizedSmart.disablesAutomaticDismissAfterResize = true;
    expectRoutes({
        {"Escape closes", in(Mode::standard), key(PopupKey::escape), "hideHints, dismiss | consumed"},
        {"letters go to the search field", in(Mode::standard), typed("a"), "hideHints, interaction | passed"},
        {"Return asks the hook, then pastes", in(Mode::standard), key(PopupKey::returnKey),
         "hideHints, interaction, returnGate, meaningful, paste(standard) | consumed"},
        {"Enter as Return", in(Mode::fieldSense), key(PopupKey::enter),
         "hideHints, interaction, returnGate, meaningful, paste(standard) | consumed"},
        {"Ctrl+Return pastes plain text without asking", in(Mode::standard), key(PopupKey::returnKey, cmd),
         "hideHints, interaction, meaningful, paste(plainText) | consumed"},
        {"Down", in(Mode::standard), key(PopupKey::down),
         "hideHints, interaction, meaningful, move(1) | consumed"},
        {"Shift+Up extends", in(Mode::standard), key(PopupKey::up, shift),
         "hideHints, interaction, meaningful, move(-1,extend) | consumed"},
        {"Ctrl+3 selects the third entry, hints stay", in(Mode::standard), digitKey(3, cmd),
         "interaction, meaningful, select(3) | consumed"},
        {"Ctrl+Shift+3 goes on", in(Mode::standard), digitKey(3, cmdShift),
         "hideHints, interaction | passed"},
        {"a typed digit counts as the digit", in(Mode::standard), typed("7", cmd),
         "interaction, meaningful, select(7) | consumed"},
        {"Ctrl+P toggles the pin", in(Mode::standard), typed("P", cmd),
         "hideHints, interaction, meaningful, togglePin | consumed"},
        {"Ctrl+Shift+P too", in(Mode::standard), typed("p", cmdShift),
         "hideHints, interaction, meaningful, togglePin | consumed"},
        {"Left and Right go to the search field", in(Mode::standard), key(PopupKey::left),
         "hideHints, interaction | passed"},
        {"Smart Paste: a letter closes", smart, typed("x"), "hideHints, interaction, dismiss | consumed"},
        {"Smart Paste: space does not", smart, typed(" "), "hideHints, interaction | passed"},
        {"Smart Paste: Super+letter does not", smart, typed("x", ctrl), "hideHints, interaction | passed"},
        {"Smart Paste: Tab does not", smart, key(PopupKey::tab), "hideHints, interaction | passed"},
        {"Smart Paste after a resize: typing stays", resizedSmart, typed("x"),
         "hideHints, interaction | passed"},
        {"Standard: typing never closes", in(Mode::standard), typed("x"), "hideHints, interaction | passed"},
    });
}

TEST(PopupKeyRouting, FloatingPasteTable) {
    PopupKeyContext floating = in(Mode::floatingPaste);
    // Escape is passed on in Floating Paste unless this setting is on, so both contexts get the
    // same key and differ in nothing else.
    PopupKeyContext escapeCloses = floating;
    escapeCloses.floatingPasteDismissesWithEscape = true;
    PopupKeyContext twoSelected = floating;
    // Two selected entries make Return the popup's own key. With the count left at its default,
    // the same key is passed on and no interaction is recorded.
    twoSelected.selectedEntryCount = 2;
    expectRoutes({
        {"Escape stays by default", floating, key(PopupKey::escape), "hideHints | passed"},
        {"Escape closes when set", escapeCloses, key(PopupKey::escape), "hideHints, dismiss | consumed"},
        {"Ctrl+V closes", floating, pasteLetter(cmd), "hideHints, dismiss | consumed"},
        {"V alone goes on", floating, pasteLetter(none), "hideHints | passed"},
        {"Return with one selected goes on", floating, key(PopupKey::returnKey), "hideHints | passed"},
        {"Return with two selected pastes them", twoSelected, key(PopupKey::returnKey),
         "hideHints, interaction, meaningful, paste(standard) | consumed"},
    });
}

// Checks which state wins when keys have several meanings. An open menu or editor gets Escape and
// Return passed to it, whereas pending options consume them. Digits are counted from zero here:
// Ctrl+2 gives selectOption(1), although Ctrl+3 in the popup table gives select(3).
TEST(PopupKeyRouting, EditingAndOptionsTables) {
    PopupKeyContext editing = in(Mode::standard);
    editing.isEditingEntryText = true;
    PopupKeyContext options = in(Mode::standard);
    options.hasPendingOptions = true;
    PopupKeyContext customOption = options;
    // Decides what Shift+Return means: a line break in the separator with this flag, a plain
    // confirm without it.
    customOption.selectedOptionIsCustomSeparator = true;
    // Sets two states that disagree about Escape: editing alone passes it on, options alone
    // consume it with closeOptions. The expected closeOptions proves that options are looked at
    // first.
    PopupKeyContext optionsWhileEditing = options;
    optionsWhileEditing.isEditingEntryText = true;
    PopupKeyContext menu = in(Mode::standard);
    menu.isShowingMenu = true;
    // Smart Paste would close on a typed "a", so this context shows that an open menu is checked
    // before that rule.
    PopupKeyContext smartPasteMenu = in(Mode::smartPaste);
    smartPasteMenu.isShowingMenu = true;
    expectRoutes({
        {"menu: Escape closes the menu, not the popup", menu, key(PopupKey::escape),
         "hideHints, interaction | passed"},
        {"menu: Return picks the menu's item, pastes nothing", menu, key(PopupKey::returnKey),
         "hideHints, interaction | passed"},
        {"menu: arrows move in the menu", menu, key(PopupKey::down), "hideHints, interaction | passed"},
        {"menu: typing in Smart Paste keeps the popup", smartPasteMenu, typed("a"),
         "hideHints, interaction | passed"},
        {"editing: Escape goes to the editor", editing, key(PopupKey::escape),
         "hideHints, interaction | passed"},
        {"editing: Return goes to the editor", editing, key(PopupKey::returnKey),
         "hideHints, interaction | passed"},
        {"options: Escape closes only them", options, key(PopupKey::escape),
         "hideHints, interaction, closeOptions | consumed"},
        {"options: Shift+Return on the custom option adds a line", customOption,
         key(PopupKey::returnKey, shift),
         "hideHints, interaction, meaningful, separatorLineBreak | consumed"},
        {"options: Shift+Return elsewhere confirms", options, key(PopupKey::returnKey, shift),
         "hideHints, interaction, meaningful, confirm | consumed"},
        {"options: Right", options, key(PopupKey::right),
         "hideHints, interaction, meaningful, moveOption(1) | consumed"},
        {"options: Up", options, key(PopupKey::up),
         "hideHints, interaction, meaningful, moveOption(-1) | consumed"},
        {"options: Ctrl+V prefers the stack", options, pasteLetter(cmd),
         "hideHints, interaction, meaningful, confirm(stack) | consumed"},
        {"options: Ctrl+2 picks the second", options, digitKey(2, cmd),
         "interaction, meaningful, selectOption(1) | consumed"},
        {"options: typing goes to the separator field", options, typed(";"),
         "hideHints, interaction | passed"},
        {"options win over editing", optionsWhileEditing, key(PopupKey::escape),
         "hideHints, interaction, closeOptions | consumed"},
    });
}

// The result is a plain bool, and its key cases agree with the tables above: Escape in Floating
// Paste gives true only with the setting that also makes routeKeyDown dismiss.
TEST(PopupKeyRouting, GlobalEvents) {
    const auto click = [](bool inside) {
        return PopupGlobalEvent{PopupGlobalEvent::Kind::leftMouseDown, {}, inside};
    };
    // Keeps the inside flag at false, the value that makes a click count in standard mode, so a
    // false result for a key comes from the key and the mode.
    const auto press = [](PopupKeyEvent event) {
        return PopupGlobalEvent{PopupGlobalEvent::Kind::keyDown, event, false};
    };
    PopupKeyContext resized = in(Mode::standard);
    resized.disablesAutomaticDismissAfterResize = true;
    PopupKeyContext floatingEscape = in(Mode::floatingPaste);
    floatingEscape.floatingPasteDismissesWithEscape = true;
    EXPECT_TRUE(keys::routeGlobalEvent(in(Mode::standard), click(false)));
    EXPECT_TRUE(keys::routeGlobalEvent(in(Mode::fieldSense),
                                       PopupGlobalEvent{PopupGlobalEvent::Kind::rightMouseDown, {}, false}));
    EXPECT_FALSE(keys::routeGlobalEvent(in(Mode::standard), click(true)));
    // After a resize an outside click no longer counts, yet Escape below still does: the flag
    // holds back automatic closing, not an explicit request.
    EXPECT_FALSE(keys::routeGlobalEvent(resized, click(false)));
    EXPECT_FALSE(keys::routeGlobalEvent(in(Mode::floatingPaste), click(false)));
    EXPECT_TRUE(keys::routeGlobalEvent(in(Mode::standard), press(key(PopupKey::escape))));
    EXPECT_TRUE(keys::routeGlobalEvent(resized, press(key(PopupKey::escape))));
    EXPECT_FALSE(keys::routeGlobalEvent(in(Mode::standard), press(pasteLetter(cmd))));
    EXPECT_TRUE(keys::routeGlobalEvent(in(Mode::floatingPaste), press(pasteLetter(cmd))));
    EXPECT_FALSE(keys::routeGlobalEvent(in(Mode::floatingPaste), press(key(PopupKey::escape))));
    EXPECT_TRUE(keys::routeGlobalEvent(floatingEscape, press(key(PopupKey::escape))));
}

TEST(PopupKeyRouting, TypingKeys) {
    EXPECT_TRUE(keys::isTypingKeyEvent(typed("a")));
    EXPECT_TRUE(keys::isTypingKeyEvent(typed("A", shift)));
    // Shift and this third modifier help to produce characters, so they leave a key a typing key.
    // The cmd modifier and the fifth one turn the same letter into something else.
    EXPECT_TRUE(keys::isTypingKeyEvent(typed("é", PopupModifiers{false, false, true, false, false})));
    EXPECT_FALSE(keys::isTypingKeyEvent(typed(" ")));
    EXPECT_FALSE(keys::isTypingKeyEvent(typed("\n")));
    EXPECT_FALSE(keys::isTypingKeyEvent(typed("a", cmd)));
    EXPECT_FALSE(keys::isTypingKeyEvent(typed("a", PopupModifiers{false, false, false, false, true})));
    for (PopupKey k : {PopupKey::returnKey, PopupKey::enter, PopupKey::tab, PopupKey::deleteKey,
                       PopupKey::forwardDelete, PopupKey::escape, PopupKey::left, PopupKey::down}) {
        PopupKeyEvent event = key(k);
        // Without this text a false result could come from the empty string that key() leaves.
        // With "x" set, as in an ordinary letter, only the key itself can be the reason.
        event.charactersIgnoringModifiers = QStringLiteral("x");
        EXPECT_FALSE(keys::isTypingKeyEvent(event)) << int(k);
    }
}

TEST(PopupKeyRouting, HintsFollowModifiersOutsideFloatingPasteAndEditing) {
    // Standard mode with editing on, so the last check fails if only the mode is looked at.
    PopupKeyContext editing = in(Mode::standard);
    editing.isEditingEntryText = true;
    EXPECT_TRUE(keys::hintsFollowModifiers(in(Mode::smartPaste)));
    EXPECT_FALSE(keys::hintsFollowModifiers(in(Mode::floatingPaste)));
    EXPECT_FALSE(keys::hintsFollowModifiers(editing));
}

} // namespace
} // namespace zelko
