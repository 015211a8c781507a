#pragma once

#include "history/ClipboardContentKind.h"
#include "popup/HistoryEntryContextMenu.h"

#include <QList>
#include <QString>

namespace zelko {

// What the action row of one card knows about its entry.
struct HistoryEntryRowInput {
    bool isFileEntry = false;
    // The file is on this computer (always true for entries without a file).
    bool hasLocalFile = true;
    bool isPinned = false;
    ClipboardContentKind contentKind = ClipboardContentKind::text;
};

// One button of the row: its action, tooltip, symbol and look. Guarded actions swallow the
// row's next click for a moment and clear the selection first.
struct HistoryEntryRowButton {
    enum class Style { paste, standard, open, reveal, fileStatus };
    HistoryEntryAction action = HistoryEntryAction::paste;
    QString title{};
    QString symbol{};
    Style style = Style::standard;
    bool isGuarded = false;
    bool isDestructive = false;

    friend bool operator==(const HistoryEntryRowButton&, const HistoryEntryRowButton&) = default;
};

// Where the file of a file entry is.
enum class HistoryEntryFileStatus { downloading, available, needsDownload };

struct HistoryEntryFileIndicator {
    HistoryEntryFileStatus status = HistoryEntryFileStatus::available;
    QString tooltip{};
    QString symbol{};
    bool isClickable = false;
    bool showsError = false;
};

namespace row_actions {

// The buttons in their order: file indicator (file entries), then paste, open, reveal, copy and
// plain-text paste unless the file is missing here, then pin and delete.
QList<HistoryEntryRowButton> buttons(const HistoryEntryRowInput& input);
bool isGuarded(HistoryEntryAction action);
// `downloadError`: the last download failure of the entry, shown as it is.
HistoryEntryFileIndicator fileIndicator(bool isDownloading, bool hasLocalFile, const QString& downloadError);

} // namespace row_actions

} // namespace zelko
