#include "capture/ClipboardFilter.h"

#include "foundation/Text.h"

namespace zelko {

namespace {

bool isMark(QChar c) {
    const auto category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

bool needsComposition(const QString& text) {
    // Below U+0300 nothing combines or decomposes, so such text is already canonical.
    for (const QChar c : text) {
        if (c.unicode() >= 0x300)
            return true;
    }
    return false;
}

// `query` is canonical and not empty.
bool containsCanonical(const QString& content, const QString& query) {
    const QString canonicalContent = needsComposition(content) ? text::canonical(content) : content;
    qsizetype from = 0;
    while (true) {
        const qsizetype found = canonicalContent.indexOf(query, from, Qt::CaseInsensitive);
        if (found < 0)
            return false;
        // A match that ends inside a character (before a combining mark) is no match: "e" does
        // not find the "e" of an accented letter.
        const qsizetype end = found + query.size();
        if (end >= canonicalContent.size() || !isMark(canonicalContent.at(end)))
            return true;
        from = found + 1;
    }
}

} // namespace

bool ClipboardFilter::matchesSearch(const QString& content, const QString& query) {
    if (query.isEmpty())
        return true;
    return containsCanonical(content, needsComposition(query) ? text::canonical(query) : query);
}

QList<ClipboardEntry> ClipboardFilter::filteredEntries(const QList<ClipboardEntry>& entries,
                                                       const QString& query,
                                                       const QSet<ClipboardContentKind>& selectedContentKinds,
                                                       const ContentKindOf& kindOf) {
    QString trimmed = text::trimmedWhitespaceAndNewlines(query);
    if (needsComposition(trimmed))
        trimmed = text::canonical(trimmed);
    QList<ClipboardEntry> result;
    for (const auto& entry : entries) {
        if (entry.isDeleted())
            continue;
        if (!trimmed.isEmpty() && !containsCanonical(entry.content(), trimmed))
            continue;
        if (!selectedContentKinds.isEmpty() && !selectedContentKinds.contains(kindOf(entry)))
            continue;
        result.append(entry);
    }
    return result;
}

QList<ClipboardEntry> ClipboardFilter::displayedEntries(const QList<ClipboardEntryGroup>& pinnedGroups,
                                                        const QList<ClipboardEntryGroup>& regularGroups) {
    QList<ClipboardEntry> result;
    for (const auto* groups : {&pinnedGroups, &regularGroups}) {
        for (const auto& group : *groups)
            result.append(group.entries);
    }
    return result;
}

QHash<QUuid, int> ClipboardFilter::numberShortcutPositions(const QList<ClipboardEntry>& displayedEntries) {
    QHash<QUuid, int> positions;
    const qsizetype count = std::min<qsizetype>(numberShortcutCount, displayedEntries.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (!positions.contains(displayedEntries[i].id()))
            positions.insert(displayedEntries[i].id(), int(i));
    }
    return positions;
}

QList<ClipboardEntry> ClipboardFilter::pinnedFilteredEntries(const QList<ClipboardEntry>& filteredEntries) {
    QList<ClipboardEntry> pinned;
    for (const auto& entry : filteredEntries) {
        if (entry.isPinned())
            pinned.append(entry);
    }
    return pinned;
}

QSet<ClipboardContentKind> ClipboardFilter::toggledContentKinds(QSet<ClipboardContentKind> kinds,
                                                                ClipboardContentKind kind) {
    if (kinds.contains(kind))
        kinds.remove(kind);
    else
        kinds.insert(kind);
    return kinds;
}

QSet<QUuid> ClipboardFilter::entryIDs(const QList<ClipboardEntry>& entries) {
    QSet<QUuid> ids;
    ids.reserve(entries.size());
    for (const auto& entry : entries)
        ids.insert(entry.id());
    return ids;
}

ClipboardFilterResult
ClipboardFilter::refreshFilteredEntries(const QList<ClipboardEntry>& entries, const QString& query,
                                        const QSet<ClipboardContentKind>& selectedContentKinds,
                                        const ContentKindOf& kindOf,
                                        ClipboardEntryGroupingProfileCache& profileCache) {
    ClipboardFilterResult result;
    result.filteredEntries = filteredEntries(entries, query, selectedContentKinds, kindOf);
    QList<ClipboardEntry> pinned;
    QList<ClipboardEntry> regular;
    for (const auto& entry : result.filteredEntries)
        (entry.isPinned() ? pinned : regular).append(entry);
    result.pinnedGroups = groupSimilarEntries(pinned, kindOf, profileCache);
    result.regularGroups = groupSimilarEntries(regular, kindOf, profileCache);
    result.numberShortcutPositions =
        numberShortcutPositions(displayedEntries(result.pinnedGroups, result.regularGroups));
    return result;
}

} // namespace zelko
