#include "popup/PopupKeyRoute.h"

#include <QStringList>

namespace zelko {

namespace {

using Kind = PopupKeyAction::Kind;

PopupKeyAction step(Kind kind) {
    return PopupKeyAction{kind};
}

PopupKeyAction paste(PasteMode mode) {
    PopupKeyAction action{Kind::pasteSelection};
    action.pasteMode = mode;
    return action;
}

PopupKeyAction valued(Kind kind, int value, bool extending = false) {
    PopupKeyAction action{kind};
    action.value = value;
    action.extending = extending;
    return action;
}

bool isReturn(const PopupKeyEvent& event) {
    return event.key == PopupKey::returnKey || event.key == PopupKey::enter;
}

// The multi-paste options are open: every key is theirs or goes on to the separator field.
void routeOptions(const PopupKeyEvent& event, const PopupKeyContext& context, PopupKeyRoute& route) {
    route.actions.append(step(Kind::interaction));
    route.consumed = true;
    const auto meaningful = [&](PopupKeyAction action) {
        route.actions.append(step(Kind::meaningfulInteraction));
        route.actions.append(action);
    };
    const auto digit = event.digit();
    if (event.key == PopupKey::escape) {
        route.actions.append(step(Kind::dismissOptions));
    } else if (isReturn(event) && event.modifiers.shift && context.selectedOptionIsCustomSeparator) {
        meaningful(step(Kind::appendSeparatorLineBreak));
    } else if (isReturn(event)) {
        meaningful(valued(Kind::confirmOptions, 0, false));
    } else if (event.key == PopupKey::down || event.key == PopupKey::right) {
        meaningful(valued(Kind::moveOptionSelection, 1));
    } else if (event.key == PopupKey::up || event.key == PopupKey::left) {
        meaningful(valued(Kind::moveOptionSelection, -1));
    } else if (event.isPasteLetterKey && event.modifiers.command) {
        meaningful(valued(Kind::confirmOptions, 0, true));
    } else if (digit && event.modifiers.commandOnly()) {
        meaningful(valued(Kind::selectOption, *digit - 1));
    } else {
        route.consumed = false;
    }
}

void routeFloatingPaste(const PopupKeyEvent& event, const PopupKeyContext& context, PopupKeyRoute& route) {
    if (isReturn(event) && context.selectedEntryCount > 1) {
        route.actions +=
            {step(Kind::interaction), step(Kind::meaningfulInteraction), paste(PasteMode::standard)};
        route.consumed = true;
    } else if (popup_keys::shouldDismissFloatingPaste(event, context.floatingPasteDismissesWithEscape)) {
        route.actions.append(step(Kind::dismiss));
        route.consumed = true;
    }
}

void routePopup(const PopupKeyEvent& event, const PopupKeyContext& context, PopupKeyRoute& route) {
    if (event.key == PopupKey::escape) {
        route.actions.append(step(Kind::dismiss));
        route.consumed = true;
        return;
    }
    route.actions.append(step(Kind::interaction));
    route.consumed = true;
    const auto meaningful = [&](std::initializer_list<PopupKeyAction> actions) {
        route.actions.append(step(Kind::meaningfulInteraction));
        route.actions += actions;
    };
    const PopupModifiers& mods = event.modifiers;
    const auto digit = event.digit();
    if (isReturn(event)) {
        if (!mods.command)
            route.actions.append(step(Kind::returnKeyGate));
        meaningful({paste(mods.command ? PasteMode::plainText : PasteMode::standard)});
    } else if (event.key == PopupKey::down) {
        meaningful({valued(Kind::moveSelection, 1, mods.shift)});
    } else if (event.key == PopupKey::up) {
        meaningful({valued(Kind::moveSelection, -1, mods.shift)});
    } else if (digit && mods.commandOnly()) {
        meaningful({valued(Kind::selectDisplayedEntry, *digit)});
    } else if (mods.command && event.charactersIgnoringModifiers.toLower() == QLatin1String("p")) {
        meaningful({step(Kind::togglePin)});
    } else if (context.mode == HistoryPopupPresentationMode::smartPaste &&
               popup_keys::isTypingKeyEvent(event) && !context.disablesAutomaticDismissAfterResize) {
        route.actions.append(step(Kind::dismiss));
    } else {
        route.consumed = false;
    }
}

QString describeAction(const PopupKeyAction& action) {
    switch (action.kind) {
    case Kind::hideHints:
        return QStringLiteral("hideHints");
    case Kind::interaction:
        return QStringLiteral("interaction");
    case Kind::meaningfulInteraction:
        return QStringLiteral("meaningful");
    case Kind::dismiss:
        return QStringLiteral("dismiss");
    case Kind::returnKeyGate:
        return QStringLiteral("returnGate");
    case Kind::pasteSelection:
        return action.pasteMode == PasteMode::plainText ? QStringLiteral("paste(plainText)")
                                                        : QStringLiteral("paste(standard)");
    case Kind::moveSelection:
        return QStringLiteral("move(%1%2)").arg(action.value).arg(action.extending ? ",extend" : "");
    case Kind::selectDisplayedEntry:
        return QStringLiteral("select(%1)").arg(action.value);
    case Kind::togglePin:
        return QStringLiteral("togglePin");
    case Kind::dismissOptions:
        return QStringLiteral("closeOptions");
    case Kind::appendSeparatorLineBreak:
        return QStringLiteral("separatorLineBreak");
    case Kind::confirmOptions:
        return action.extending ? QStringLiteral("confirm(stack)") : QStringLiteral("confirm");
    case Kind::moveOptionSelection:
        return QStringLiteral("moveOption(%1)").arg(action.value);
    case Kind::selectOption:
        return QStringLiteral("selectOption(%1)").arg(action.value);
    }
    return {};
}

} // namespace

std::optional<int> PopupKeyEvent::digit() const {
    if (topRowDigit)
        return topRowDigit;
    if (charactersIgnoringModifiers.isEmpty())
        return std::nullopt;
    const int value = charactersIgnoringModifiers.at(0).digitValue();
    if (value >= 1 && value <= 9)
        return value;
    return std::nullopt;
}

QString PopupKeyRoute::describe() const {
    QStringList parts;
    for (const PopupKeyAction& action : actions)
        parts.append(describeAction(action));
    return parts.join(QStringLiteral(", ")) +
           (consumed ? QStringLiteral(" | consumed") : QStringLiteral(" | passed"));
}

namespace popup_keys {

PopupKeyRoute routeKeyDown(const PopupKeyContext& context, const PopupKeyEvent& event) {
    PopupKeyRoute route;
    if (!(event.digit() && event.modifiers.commandOnly()))
        route.actions.append(step(Kind::hideHints));
    if (context.isShowingMenu) {
        // The menu takes every key; Escape closes the menu, not the popup.
        route.actions.append(step(Kind::interaction));
    } else if (context.hasPendingOptions) {
        routeOptions(event, context, route);
    } else if (context.isEditingEntryText) {
        // The editor receives every key.
        route.actions.append(step(Kind::interaction));
    } else if (context.mode == HistoryPopupPresentationMode::floatingPaste) {
        routeFloatingPaste(event, context, route);
    } else {
        routePopup(event, context, route);
    }
    return route;
}

bool routeGlobalEvent(const PopupKeyContext& context, const PopupGlobalEvent& event) {
    const bool floating = context.mode == HistoryPopupPresentationMode::floatingPaste;
    if (event.kind == PopupGlobalEvent::Kind::keyDown) {
        if (floating)
            return shouldDismissFloatingPaste(event.key, context.floatingPasteDismissesWithEscape);
        return event.key.key == PopupKey::escape;
    }
    return !floating && !context.disablesAutomaticDismissAfterResize && !event.pointerInsidePanel;
}

bool isTypingKeyEvent(const PopupKeyEvent& event) {
    const PopupModifiers& mods = event.modifiers;
    if (mods.control || mods.command || mods.function)
        return false;
    if (event.key != PopupKey::other)
        return false;
    return !event.charactersIgnoringModifiers.trimmed().isEmpty();
}

bool shouldDismissFloatingPaste(const PopupKeyEvent& event, bool dismissesWithEscape) {
    if (event.key == PopupKey::escape)
        return dismissesWithEscape;
    return event.isPasteLetterKey && event.modifiers.command;
}

bool hintsFollowModifiers(const PopupKeyContext& context) {
    return context.mode != HistoryPopupPresentationMode::floatingPaste && !context.isEditingEntryText;
}

} // namespace popup_keys

} // namespace zelko
