/*
 * Describes the context menu of one entry as plain data and translates its actions to and from the
 * names a view passes. items() turns the input flags into an ordered list of lines, with titles
 * localized while the list is built. The category line is only a marker: its choices come from
 * categoryChoices(), which takes their symbols from kindSymbol(). actionName() and
 * actionFromName() search one shared table, so the two directions agree.
 */
#include "popup/HistoryEntryContextMenu.h"

#include "foundation/AppLocaleState.h"

namespace zelko::entry_menu {

namespace {

QString tr(const char* key) {
    return appLocalizedString(QString::fromUtf8(key));
}

// The title is looked up on each call, so a list built earlier keeps its old titles after a
// language change; call items() again to get new ones.
HistoryEntryMenuItem action(HistoryEntryAction a, const char* key, bool destructive = false) {
    return {HistoryEntryMenuItem::Type::action, a, tr(key), destructive};
}

// A separator carries paste only because the field needs some value. Readers must check the type
// before they look at the action.
HistoryEntryMenuItem separator() {
    return {HistoryEntryMenuItem::Type::separator, HistoryEntryAction::paste, {}, false};
}

} // namespace

QList<HistoryEntryMenuItem> items(const HistoryEntryMenuInput& input) {
    QList<HistoryEntryMenuItem> lines;
    if (input.needsDownload) {
        lines.append(action(HistoryEntryAction::download, "Download File"));
        lines.append(separator());
    }
    lines.append(action(HistoryEntryAction::paste, "Paste"));
    lines.append(action(HistoryEntryAction::pastePlainText, "Paste as Plain Text"));
    lines.append(action(HistoryEntryAction::copy, "Copy"));
    // The file test comes first: a file entry gets "Open File" even if its contentKind is url, and
    // no entry gets two open lines.
    if (input.isFileEntry) {
        lines.append(action(HistoryEntryAction::open, "Open File"));
        lines.append(action(HistoryEntryAction::revealInFinder, "Show in Folder"));
    } else if (input.contentKind == ClipboardContentKind::url) {
        lines.append(action(HistoryEntryAction::open, "Open Link"));
    }
    lines.append(separator());
    if (input.canEditText)
        lines.append(action(HistoryEntryAction::editText, "Edit Text…"));
    if (input.canChangeCategory)
        lines.append({HistoryEntryMenuItem::Type::categoryMenu, HistoryEntryAction::setCategory,
                      tr("Category"), false});
    // Built without action() because the type has to name a sub-menu. Unlike the category line,
    // this one is present for every entry.
    lines.append({HistoryEntryMenuItem::Type::lifetimeMenu, HistoryEntryAction::setLifetime,
                  tr("Delete After"), false});
    // Pinning and unpinning share one action; only the title depends on the current state.
    lines.append(action(HistoryEntryAction::togglePin, input.isPinned ? "Unpin" : "Pin"));
    lines.append(separator());
    lines.append(action(HistoryEntryAction::remove, "Remove", true));
    return lines;
}

// At most one choice is marked current. If `current` is files, none is, because that kind is not
// in the list.
QList<HistoryEntryCategoryChoice> categoryChoices(ClipboardContentKind current) {
    QList<HistoryEntryCategoryChoice> choices;
    for (const auto kind : {ClipboardContentKind::text, ClipboardContentKind::url, ClipboardContentKind::code,
                            ClipboardContentKind::number})
        choices.append({kind, content_kind::title(kind), kindSymbol(kind), kind == current});
    return choices;
}

QString kindSymbol(ClipboardContentKind kind) {
    switch (kind) {
    case ClipboardContentKind::url:
        return QStringLiteral("link");
    case ClipboardContentKind::code:
        return QStringLiteral("curlybraces");
    case ClipboardContentKind::number:
        return QStringLiteral("number");
    case ClipboardContentKind::text:
        return QStringLiteral("text.justify.left");
    case ClipboardContentKind::files:
        return QStringLiteral("doc");
    }
    // Reached only by a value that is no enumerator; it falls back to the symbol used for files.
    return QStringLiteral("doc");
}

namespace {
struct NamedAction {
    HistoryEntryAction action;
    const char* name;
};
// Every enumerator needs a row here. Without one, actionName() gives a null string and
// actionFromName() cannot produce the action.
constexpr NamedAction namedActions[] = {
    {HistoryEntryAction::download, "download"},
    {HistoryEntryAction::paste, "paste"},
    {HistoryEntryAction::pastePlainText, "pastePlainText"},
    {HistoryEntryAction::copy, "copy"},
    {HistoryEntryAction::open, "open"},
    {HistoryEntryAction::revealInFinder, "revealInFinder"},
    {HistoryEntryAction::editText, "editText"},
    {HistoryEntryAction::setCategory, "setCategory"},
    {HistoryEntryAction::setLifetime, "setLifetime"},
    {HistoryEntryAction::togglePin, "togglePin"},
    {HistoryEntryAction::remove, "remove"},
};
} // namespace

QString actionName(HistoryEntryAction action) {
    for (const auto& named : namedActions)
        if (named.action == action)
            return QString::fromLatin1(named.name);
    return {};
}

// The comparison is exact and case-sensitive: "togglePin" is found, "TogglePin" gives nullopt.
std::optional<HistoryEntryAction> actionFromName(const QString& name) {
    for (const auto& named : namedActions)
        if (name == QLatin1String(named.name))
            return named.action;
    return std::nullopt;
}

} // namespace zelko::entry_menu
