/*
 * Builds the changed list for two edits of a single entry, its text and its category. Both look
 * the entry up by identifier, turn down edits that are not allowed or would change nothing, and
 * work on a copy, so the list passed in stays as it was.
 */
#include "capture/EntryEdits.h"

#include "foundation/Text.h"

#include <algorithm>

namespace zelko {

namespace {

qsizetype indexOf(const QList<ClipboardEntry>& entries, const QUuid& id) {
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&id](const ClipboardEntry& e) { return e.id() == id; });
    // An unknown identifier gives -1, so callers must check the result before indexing the list
    // with it.
    return it == entries.end() ? -1 : it - entries.begin();
}

} // namespace

bool EntryEdits::canEditText(const ClipboardEntry& entry) {
    return !entry.isDeleted() && !entry.isFileEntry();
}

const QList<ClipboardContentKind>& EntryEdits::categoryChoices() {
    static const QList<ClipboardContentKind> choices{ClipboardContentKind::text, ClipboardContentKind::url,
                                                     ClipboardContentKind::code,
                                                     ClipboardContentKind::number};
    return choices;
}

std::optional<QList<ClipboardEntry>> EntryEdits::withText(const QList<ClipboardEntry>& entries,
                                                          const QUuid& id, const QString& text, Date now) {
    const qsizetype index = indexOf(entries, id);
    if (index < 0 || !canEditText(entries[index]))
        return std::nullopt;
    // The comparison is exact, while the blank test trims: `abc` with a space added counts as an
    // edit, but a text of spaces alone is refused.
    if (text == entries[index].content() || text::trimmedWhitespaceAndNewlines(text).isEmpty())
        return std::nullopt;
    ClipboardEntry::Fields fields = entries[index].fields();
    fields.content = text;
    fields.richTextMetadata.reset();
    // The new time also protects the edit in CloudPayloadMerge, where a payload for this entry
    // that is not newer is dropped unless it deletes the entry.
    fields.updatedAt = now;
    QList<ClipboardEntry> updated = entries;
    updated[index] = ClipboardEntry(std::move(fields));
    return updated;
}

std::optional<QList<ClipboardEntry>> EntryEdits::withContentKind(const QList<ClipboardEntry>& entries,
                                                                 const QUuid& id, ClipboardContentKind kind,
                                                                 const ContentKindOf& kindOf, Date now) {
    if (!categoryChoices().contains(kind))
        return std::nullopt;
    const qsizetype index = indexOf(entries, id);
    // The kind compared is the one `kindOf` reports, not just the declared one, so choosing what
    // the entry already counts as leaves its time untouched.
    if (index < 0 || !canChangeContentKind(entries[index]) || kindOf(entries[index]) == kind)
        return std::nullopt;
    QList<ClipboardEntry> updated = entries;
    // The words the declared-kind reader understands.
    updated[index].setDeclaredContentKind(kind == ClipboardContentKind::url ? QStringLiteral("link")
                                                                            : content_kind::rawValue(kind));
    updated[index].setUpdatedAt(now);
    return updated;
}

} // namespace zelko
