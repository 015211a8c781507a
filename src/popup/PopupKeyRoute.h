#pragma once

#include "capture/ClipboardPasteboardWriter.h"
#include "popup/HistoryPopupPresentationMode.h"

#include <QList>
#include <QString>
#include <optional>

namespace zelko {

// The modifiers the popup reads. In the program's own windows Ctrl plays the part of Command,
// Super that of Control and Alt that of Option; lock keys are never read.
struct PopupModifiers {
    bool shift = false;
    bool control = false;
    bool option = false;
    bool command = false;
    bool function = false;

    // Among Shift, Control, Option and Command exactly Command is held.
    bool commandOnly() const { return command && !shift && !control && !option; }
    friend bool operator==(const PopupModifiers&, const PopupModifiers&) = default;
};

// The keys the popup tells apart by their meaning; everything else is `other`.
enum class PopupKey { other, returnKey, enter, escape, tab, deleteKey, forwardDelete, left, right, down, up };

// A key press as the popup's rules read it.
struct PopupKeyEvent {
    PopupKey key = PopupKey::other;
    PopupModifiers modifiers{};
    // 1 ... 9 when a top-row digit key was pressed (read by the physical key, so any layout works).
    std::optional<int> topRowDigit{};
    // The key that types "v" in the current layout.
    bool isPasteLetterKey = false;
    // What the key types without modifiers.
    QString charactersIgnoringModifiers{};

    // The digit 1 ... 9 the key stands for: its top-row digit, else the digit it types.
    std::optional<int> digit() const;
};

// One step the controller carries out for a key, in order.
struct PopupKeyAction {
    enum class Kind {
        hideHints,
        interaction,
        meaningfulInteraction,
        dismiss,
        // Asks the Return hook; when it answers true the remaining steps are skipped.
        returnKeyGate,
        pasteSelection,       // pasteMode
        moveSelection,        // value = offset, extending
        selectDisplayedEntry, // value = 1-based position
        togglePin,
        dismissOptions,
        appendSeparatorLineBreak,
        confirmOptions,      // preferPasteStack = extending
        moveOptionSelection, // value = offset
        selectOption,        // value = index
    };
    Kind kind;
    int value = 0;
    bool extending = false;
    PasteMode pasteMode = PasteMode::standard;

    friend bool operator==(const PopupKeyAction&, const PopupKeyAction&) = default;
};

// What the popup's state says about a key.
struct PopupKeyContext {
    HistoryPopupPresentationMode mode = HistoryPopupPresentationMode::standard;
    bool hasPendingOptions = false;
    bool selectedOptionIsCustomSeparator = false;
    bool isEditingEntryText = false;
    // A menu of the popup (an entry's menu, a filter chip's) is open and takes the keys.
    bool isShowingMenu = false;
    bool disablesAutomaticDismissAfterResize = false;
    bool floatingPasteDismissesWithEscape = false;
    qsizetype selectedEntryCount = 0;
};

// The decision for one key press: the steps, and whether the key stops here (consumed) or goes
// on to the focused control.
struct PopupKeyRoute {
    QList<PopupKeyAction> actions;
    bool consumed = false;

    // "dismiss", "paste(plainText)", ... joined by ", ", then " | consumed" or " | passed".
    QString describe() const;
};

// What a pointer or key event sent to another application means for the popup.
struct PopupGlobalEvent {
    enum class Kind { keyDown, leftMouseDown, rightMouseDown };
    Kind kind = Kind::keyDown;
    PopupKeyEvent key{};
    bool pointerInsidePanel = false;
};

namespace popup_keys {

inline constexpr const char* floatingPasteDismissesWithEscapeKey = "floatingPasteDismissesWithEscape";

PopupKeyRoute routeKeyDown(const PopupKeyContext& context, const PopupKeyEvent& event);
// True when the event closes the popup.
bool routeGlobalEvent(const PopupKeyContext& context, const PopupGlobalEvent& event);
// A key that types text: no Control, Command or Function, not a control key, and it types
// something other than white space.
bool isTypingKeyEvent(const PopupKeyEvent& event);
bool shouldDismissFloatingPaste(const PopupKeyEvent& event, bool dismissesWithEscape);
// Modifier changes: the Command-digit hints follow them except in Floating Paste and while an
// entry is edited (then they are hidden).
bool hintsFollowModifiers(const PopupKeyContext& context);

} // namespace popup_keys

} // namespace zelko
