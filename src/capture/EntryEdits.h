#pragma once

#include "capture/ClipboardEntryGrouping.h"
#include "foundation/Date.h"
#include "history/ClipboardContentKind.h"
#include "history/ClipboardEntry.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace zelko {

// What the user's edits in the popup make of an entry: a new text, or the category chosen from
// the menu. The history publishes the list returned and forgets what it worked out from the
// old entry.
class EntryEdits {
public:
    // Live text entries only: a file keeps its name and its kind.
    static bool canEditText(const ClipboardEntry& entry);
    static bool canChangeContentKind(const ClipboardEntry& entry) { return canEditText(entry); }
    // The four kinds the category menu offers, in its order.
    static const QList<ClipboardContentKind>& categoryChoices();

    // The list with the entry's text replaced, its rich text dropped, dated `now`; absent when
    // the entry is not there or cannot be edited, or the text is the same or only white space.
    static std::optional<QList<ClipboardEntry>> withText(const QList<ClipboardEntry>& entries,
                                                         const QUuid& id, const QString& text, Date now);
    // The list with the entry declared of `kind`, dated `now`; absent for a kind the menu does
    // not offer, an entry not there or whose kind cannot change, or one `kindOf` already gives.
    static std::optional<QList<ClipboardEntry>> withContentKind(const QList<ClipboardEntry>& entries,
                                                                const QUuid& id, ClipboardContentKind kind,
                                                                const ContentKindOf& kindOf, Date now);
};

} // namespace zelko
