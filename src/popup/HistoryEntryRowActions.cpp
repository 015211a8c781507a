/*
 * Decides which buttons an entry's row shows and how the state of its file is presented. buttons()
 * assembles the row from the input flags and takes each button's guard flag from isGuarded(), so
 * that rule lives in one place. fileIndicator() separately turns the download state into a status,
 * tooltip and symbol. The functions keep no state, so a changed entry needs a new call.
 */
#include "popup/HistoryEntryRowActions.h"

#include "foundation/AppLocaleState.h"

namespace zelko::row_actions {

namespace {

QString tr(const char* key) {
    return appLocalizedString(QString::fromUtf8(key));
}

} // namespace

bool isGuarded(HistoryEntryAction action) {
    return action == HistoryEntryAction::open || action == HistoryEntryAction::revealInFinder ||
           action == HistoryEntryAction::togglePin;
}

QList<HistoryEntryRowButton> buttons(const HistoryEntryRowInput& input) {
    using Style = HistoryEntryRowButton::Style;
    QList<HistoryEntryRowButton> row;
    // The add helper fills the guard flag from the action, so a call site cannot set it
    // differently from isGuarded().
    auto add = [&row](HistoryEntryAction action, QString title, QString symbol, Style style,
                      bool destructive = false) {
        row.append({action, std::move(title), std::move(symbol), style, isGuarded(action), destructive});
    };
    // Title and symbol stay empty here, since they depend on download state that this input lacks;
    // fileIndicator() computes such a pair.
    if (input.isFileEntry)
        add(HistoryEntryAction::download, {}, {}, Style::fileStatus);
    // A file entry without its local file skips the whole group: unpinned, it gets just download,
    // togglePin and remove. A url entry gets six buttons: paste, open, copy, pastePlainText,
    // togglePin and remove.
    const bool groupPresent = !input.isFileEntry || input.hasLocalFile;
    if (groupPresent) {
        add(HistoryEntryAction::paste, tr("Paste"), QStringLiteral("arrowshape.turn.up.right"), Style::paste);
        if (input.isFileEntry)
            add(HistoryEntryAction::open, tr("Open in default app"), QStringLiteral("magnifyingglass"),
                Style::open);
        else if (input.contentKind == ClipboardContentKind::url)
            add(HistoryEntryAction::open, tr("Open in default browser"), QStringLiteral("globe"),
                Style::open);
        if (input.isFileEntry)
            add(HistoryEntryAction::revealInFinder, tr("Show in Folder"), QStringLiteral("folder"),
                Style::reveal);
        add(HistoryEntryAction::copy, tr("Copy"), QStringLiteral("doc.on.doc"), Style::standard);
        if (!input.isFileEntry)
            add(HistoryEntryAction::pastePlainText, tr("Paste as Plain Text"),
                QStringLiteral("textformat.alt"), Style::standard);
    }
    add(HistoryEntryAction::togglePin, input.isPinned ? tr("Unpin") : tr("Pin"),
        input.isPinned ? QStringLiteral("pin.slash") : QStringLiteral("pin"), Style::standard);
    add(HistoryEntryAction::remove, tr("Delete"), QStringLiteral("trash"), Style::standard, true);
    return row;
}

// The first match wins: a running download hides both an existing file and an earlier error, and a
// local file hides the error. Only the two needsDownload results are clickable.
HistoryEntryFileIndicator fileIndicator(bool isDownloading, bool hasLocalFile, const QString& downloadError) {
    if (isDownloading)
        return {HistoryEntryFileStatus::downloading, tr("Downloading file"), {}, false, false};
    if (hasLocalFile)
        return {HistoryEntryFileStatus::available, tr("File available"),
                QStringLiteral("checkmark.circle.fill"), false, false};
    // The status and symbol match the plain case below; the error replaces the tooltip and sets
    // showsError.
    if (!downloadError.isEmpty())
        return {HistoryEntryFileStatus::needsDownload, downloadError, QStringLiteral("icloud.and.arrow.down"),
                true, true};
    return {HistoryEntryFileStatus::needsDownload, tr("File available to download"),
            QStringLiteral("icloud.and.arrow.down"), true, false};
}

} // namespace zelko::row_actions
