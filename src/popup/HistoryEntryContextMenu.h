#pragma once

#include "history/ClipboardContentKind.h"

#include <QList>
#include <QString>

namespace zelko {

// What the right-click menu of one entry knows about it.
struct HistoryEntryMenuInput {
    bool isFileEntry = false;
    bool isPinned = false;
    bool hasExpiry = false;
    ClipboardContentKind contentKind = ClipboardContentKind::text;
    // A file entry whose file is not on this computer.
    bool needsDownload = false;
    bool canEditText = false;
    bool canChangeCategory = false;
};

// The actions an entry row offers, by the name the view passes back.
enum class HistoryEntryAction {
    download,
    paste,
    pastePlainText,
    copy,
    open,
    revealInFinder,
    editText,
    setCategory,
    setLifetime,
    togglePin,
    remove
};

// One line of the entry's context menu: an action, a separator, or one of the two sub-menus
// (category, lifetime), which carry their own choices.
struct HistoryEntryMenuItem {
    enum class Type { action, separator, categoryMenu, lifetimeMenu };
    Type type = Type::action;
    HistoryEntryAction action = HistoryEntryAction::paste;
    QString title{};
    bool isDestructive = false;

    friend bool operator==(const HistoryEntryMenuItem&, const HistoryEntryMenuItem&) = default;
};

// One choice of the category sub-menu.
struct HistoryEntryCategoryChoice {
    ClipboardContentKind kind;
    QString title;
    QString symbol;
    bool isCurrent = false;
};

namespace entry_menu {

// The menu's lines in their fixed order, titles in the interface language.
QList<HistoryEntryMenuItem> items(const HistoryEntryMenuInput& input);
// Text, links, code and numbers, in that order; files are never offered.
QList<HistoryEntryCategoryChoice> categoryChoices(ClipboardContentKind current);
// The symbol of a kind ("link", "curlybraces", ...).
QString kindSymbol(ClipboardContentKind kind);
// The action's name as the view passes it ("paste", "togglePin", ...); and back.
QString actionName(HistoryEntryAction action);
std::optional<HistoryEntryAction> actionFromName(const QString& name);

} // namespace entry_menu

} // namespace zelko
