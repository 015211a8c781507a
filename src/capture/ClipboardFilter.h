#pragma once

#include "capture/ClipboardEntryGrouping.h"
#include "history/ClipboardContentKind.h"
#include "history/ClipboardEntry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

namespace zelko {

// What the popup shows of the history: the live entries that match the search text and the
// category filter, split into pinned and recent groups, with number keys on the first nine.
struct ClipboardFilterResult {
    QList<ClipboardEntry> filteredEntries;
    QList<ClipboardEntryGroup> pinnedGroups;
    QList<ClipboardEntryGroup> regularGroups;
    // Positions 0 to 8 in display order.
    QHash<QUuid, int> numberShortcutPositions;
    // Where the pinned entries are in `filteredEntries`, when the filter noted them on its way
    // (a search reads every entry anyway; a second pass to find them was a tenth of a keystroke).
    std::optional<QList<qsizetype>> pinnedPositions;
};

class ClipboardFilter {
public:
    static constexpr int numberShortcutCount = 9;

    // The filtered entries and their number keys, without the groups (which need every entry's
    // kind): `formGroups` adds those when they are wanted.
    static ClipboardFilterResult filterWithoutGroups(const QList<ClipboardEntry>& entries,
                                                     const QString& query,
                                                     const QSet<ClipboardContentKind>& selectedContentKinds,
                                                     const ContentKindOf& kindOf);
    // Fills the pinned and regular groups of `result` from its filtered entries.
    static void formGroups(ClipboardFilterResult& result, const ContentKindOf& kindOf,
                           ClipboardEntryGroupingProfileCache& profileCache,
                           ClipboardEntryGroupingDigestCache* digests = nullptr);
    // Builds everything the popup shows from the whole history (tombstones included).
    static ClipboardFilterResult
    refreshFilteredEntries(const QList<ClipboardEntry>& entries, const QString& query,
                           const QSet<ClipboardContentKind>& selectedContentKinds,
                           const ContentKindOf& kindOf, ClipboardEntryGroupingProfileCache& profileCache,
                           ClipboardEntryGroupingDigestCache* digests = nullptr);
    // The same result as `refreshFilteredEntries(entries, ...)`, given `previous`, the result for
    // `previousEntries` under the same query and kinds: only the entries between those that both
    // lists share at their start and end are filtered, and only the groups around them formed
    // again. The kinds and profiles of the shared entries must be as they were.
    static ClipboardFilterResult refreshChangedEntries(const QList<ClipboardEntry>& entries,
                                                       const QList<ClipboardEntry>& previousEntries,
                                                       ClipboardFilterResult previous, const QString& query,
                                                       const QSet<ClipboardContentKind>& selectedContentKinds,
                                                       const ContentKindOf& kindOf,
                                                       ClipboardEntryGroupingProfileCache& profileCache,
                                                       ClipboardEntryGroupingDigestCache* digests = nullptr);
    // Whether every text that `query` finds, `previousQuery` finds too: the new search text goes
    // on from the old one with a character of its own (not a mark of the old one's last).
    static bool narrows(const QString& previousQuery, const QString& query);
    // The same result as `refreshFilteredEntries(entries, query, ...)`, given `previous`, the
    // result for the same entries and kinds under a query that `query` narrows: only the entries
    // found before are searched, and groups are formed again only where dropped entries leave new
    // neighbours. Without `withGroups` (the previous groups were never formed) the result has
    // none either.
    static ClipboardFilterResult narrowedQuery(const ClipboardFilterResult& previous, bool withGroups,
                                               const QString& query, const ContentKindOf& kindOf,
                                               ClipboardEntryGroupingProfileCache& profileCache,
                                               ClipboardEntryGroupingDigestCache* digests = nullptr);
    // How many entries at the start and at the end of two lists are unchanged copies of one
    // another; the two counts never overlap in either list.
    struct SharedEnds {
        qsizetype front = 0;
        qsizetype back = 0;
    };
    static SharedEnds sharedEnds(const QList<ClipboardEntry>& a, const QList<ClipboardEntry>& b);
    // The live entries whose text contains the trimmed query (ignoring letter case, not
    // accents; canonically equal texts match) and whose kind is selected (none selected: all).
    static QList<ClipboardEntry> filteredEntries(const QList<ClipboardEntry>& entries, const QString& query,
                                                 const QSet<ClipboardContentKind>& selectedContentKinds,
                                                 const ContentKindOf& kindOf);
    // `query` already trimmed; an empty one matches everything.
    static bool matchesSearch(const QString& content, const QString& query);

    // The popup's display order: the pinned groups' entries, then the regular groups'.
    static QList<ClipboardEntry> displayedEntries(const QList<ClipboardEntryGroup>& pinnedGroups,
                                                  const QList<ClipboardEntryGroup>& regularGroups);
    static QHash<QUuid, int> numberShortcutPositions(const QList<ClipboardEntry>& displayedEntries);
    // The same, read from the groups without building the whole display order.
    static QHash<QUuid, int> numberShortcutPositions(const QList<ClipboardEntryGroup>& pinnedGroups,
                                                     const QList<ClipboardEntryGroup>& regularGroups);
    // The same from the filtered entries: groups keep their entries' order, so the display order
    // is the pinned filtered entries, then the others.
    static QHash<QUuid, int> numberShortcutPositionsOfFiltered(const QList<ClipboardEntry>& filteredEntries);
    // The same, knowing where the pinned entries are.
    static QHash<QUuid, int> numberShortcutPositionsOfFiltered(const QList<ClipboardEntry>& filteredEntries,
                                                               const QList<qsizetype>& pinnedPositions);
    // Where the pinned entries are in `filteredEntries`, in order.
    static QList<qsizetype> pinnedPositions(const QList<ClipboardEntry>& filteredEntries);
    static QList<ClipboardEntry> pinnedFilteredEntries(const QList<ClipboardEntry>& filteredEntries);
    // The set with `kind` removed when present, added otherwise.
    static QSet<ClipboardContentKind> toggledContentKinds(QSet<ClipboardContentKind> kinds,
                                                          ClipboardContentKind kind);
};

} // namespace zelko
