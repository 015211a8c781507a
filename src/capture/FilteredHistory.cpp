/*
 * Keeps a filtered, grouped view of a history list it does not own, reusing earlier results where
 * it can. Each refresh path builds a ClipboardFilterResult, records in the basis members what it
 * was computed from, and hands it to publish, which replaces the shown state and then notifies. A
 * full search leaves the groups out; formGroupsCovering fills them in on reading. The basis
 * decides whether a later refresh may reuse anything, so it must change together with the shown
 * entries.
 */
#include "capture/FilteredHistory.h"

#include "capture/BackgroundRunner.h"
#include "capture/EntryPresentationCache.h"

#include <algorithm>

namespace zelko {

namespace {

// The same copies in the same order (a list that was only detached is the same).
bool sameEntries(const QList<ClipboardEntry>& a, const QList<ClipboardEntry>& b) {
    if (a.size() != b.size())
        return false;
    // Equal data pointers mean the lists share one buffer, which settles the common case without
    // comparing entries. Otherwise the shared front must span the whole list.
    return a.constData() == b.constData() || ClipboardFilter::sharedEnds(a, b).front == a.size();
}

} // namespace

// The history and presentation are held by reference and must outlive this object. The runner may
// be null, and prepareSearch then does nothing. `published` must be callable, because publish
// invokes it unchecked.
FilteredHistory::FilteredHistory(const QList<ClipboardEntry>& history, EntryPresentationCache& presentation,
                                 BackgroundRunner* preparationRunner, std::function<void()> published)
    : m_history(history), m_presentation(presentation), m_preparationRunner(preparationRunner),
      m_published(std::move(published)) {}

// Only raises the flag and does not wait. The background task holds its own share of the flag, so
// it can still read it after this object is gone.
FilteredHistory::~FilteredHistory() {
    *m_preparationCancelled = true;
}

void FilteredHistory::refresh() {
    m_queryResults.clear();
    m_presentation.prune(m_history);
    ClipboardFilterResult result =
        ClipboardFilter::filterWithoutGroups(m_history, m_query, m_contentKinds, m_presentation.kindOf());
    // The QList copy shares its data until the owner changes the history; that change detaches the
    // owner's list and leaves the basis as it was searched. It is set before publish so that the
    // callback finds basis and result in step.
    m_basis = m_history;
    m_basisQuery = m_query;
    m_basisKinds = m_contentKinds;
    publish(std::move(result), false);
}

void FilteredHistory::refreshChangedHistory() {
    if (!m_basis || m_basisQuery != m_query || m_basisKinds != m_contentKinds || !m_groupsComplete) {
        // Without groups to start from, a new filtering pass is as cheap.
        refresh();
        return;
    }
    // Kept results belong to the old entries and would bring back removed ones.
    m_queryResults.clear();
    m_presentation.prune(m_history);
    ClipboardFilterResult previous;
    // Moving empties the members, so the shown state is hollow from here until publish refills it.
    previous.filteredEntries = std::move(m_entries);
    previous.pinnedGroups = std::move(m_pinnedGroups);
    previous.regularGroups = std::move(m_regularGroups);
    ClipboardFilterResult result = ClipboardFilter::refreshChangedEntries(
        m_history, *m_basis, std::move(previous), m_query, m_contentKinds, m_presentation.kindOf(),
        m_presentation.groupingProfiles(), &m_presentation.groupingDigests());
    // The basis query and kinds need no update: the check at the top proved them equal to the
    // current ones.
    m_basis = m_history;
    publish(std::move(result), true);
}

void FilteredHistory::refreshForQuery() {
    // The shown result must be of the entries and kinds as they are.
    if (!m_basis || !sameEntries(*m_basis, m_history) || m_basisKinds != m_contentKinds) {
        refresh();
        return;
    }
    // Groups formed only in part are not kept: the list forms its first screens again.
    const bool hadGroups = m_groupsComplete;
    // Partly formed groups must go in as empty lists, since forming starts again at zero and
    // appends to whatever publish stored.
    ClipboardFilterResult shown{m_entries, hadGroups ? m_pinnedGroups : QList<ClipboardEntryGroup>(),
                                hadGroups ? m_regularGroups : QList<ClipboardEntryGroup>(),
                                m_numberShortcutPositions, m_pinnedPositions};
    // Removing the older record of this query keeps one per query and moves it to the latest
    // place. At eight records the oldest makes room. For example, going from "ca" to "cat" stores
    // "ca"; going back stores "cat" and finds "ca" below. An unchanged query finds the record just
    // added.
    m_queryResults.removeIf([this](const QueryResult& kept) { return kept.query == m_basisQuery; });
    if (m_queryResults.size() >= keptQueryResults)
        m_queryResults.removeFirst();
    m_queryResults.append({m_basisQuery, shown, hadGroups});
    const auto kept = std::find_if(m_queryResults.cbegin(), m_queryResults.cend(),
                                   [this](const QueryResult& result) { return result.query == m_query; });
    if (kept != m_queryResults.cend()) {
        m_basisQuery = m_query;
        publish(kept->result, kept->withGroups);
        return;
    }
    if (!ClipboardFilter::narrows(m_basisQuery, m_query)) {
        // A new search of every entry; the kept results stay good for these entries.
        QList<QueryResult> results = std::move(m_queryResults);
        refresh();
        m_queryResults = std::move(results);
        return;
    }
    m_presentation.prune(m_history);
    ClipboardFilterResult result =
        ClipboardFilter::narrowedQuery(shown, hadGroups, m_query, m_presentation.kindOf(),
                                       m_presentation.groupingProfiles(), &m_presentation.groupingDigests());
    // Only the query moves on; entries and kinds were found equal to the basis above.
    m_basisQuery = m_query;
    publish(std::move(result), hadGroups);
}

void FilteredHistory::publish(ClipboardFilterResult result, bool withGroups) {
    m_entries = std::move(result.filteredEntries);
    m_pinnedPositions = std::move(result.pinnedPositions);
    m_groupsComplete = withGroups;
    // The split and its counts describe the previous entries and would misplace groups in the new
    // list.
    m_forming = {};
    m_pinnedGroups = std::move(result.pinnedGroups);
    m_regularGroups = std::move(result.regularGroups);
    m_numberShortcutPositions = std::move(result.numberShortcutPositions);
    // Comes last, so a callback that reads the view or refreshes again meets a finished state.
    m_published();
}

void FilteredHistory::formGroupsCovering(qsizetype count) const {
    if (m_groupsComplete)
        return;
    GroupForming& forming = m_forming;
    if (!forming.split) {
        forming.split = true;
        // The search may have noted where the pinned ones are; else they are looked for.
        const QList<qsizetype> pinned =
            m_pinnedPositions ? *m_pinnedPositions : ClipboardFilter::pinnedPositions(m_entries);
        QList<qsizetype> regular;
        if (!pinned.isEmpty()) {
            regular.reserve(m_entries.size() - pinned.size());
            // One pass merges the positions with the list, which needs them ascending. With five
            // entries and pinned positions 1 and 3, entries 1 and 3 go to pinned and 0, 2 and 4 to
            // regular.
            qsizetype nextPinned = 0;
            for (qsizetype i = 0; i < m_entries.size(); ++i) {
                if (nextPinned < pinned.size() && pinned[nextPinned] == i) {
                    forming.pinned.append(m_entries.at(i));
                    ++nextPinned;
                } else {
                    regular.append(i);
                }
            }
        }
        forming.regular = forming.pinned.isEmpty() ? ClipboardEntryPicks(m_entries)
                                                   : ClipboardEntryPicks(m_entries, std::move(regular));
    }
    // The groups are published state that is only worked out late; the kinds and profiles
    // cached on the way are caches like any other.
    const ContentKindOf kindOf = m_presentation.kindOf();
    auto& profiles = m_presentation.groupingProfiles();
    auto* digests = &m_presentation.groupingDigests();
    if (forming.pinnedFormed < forming.pinned.size() && forming.pinnedFormed < count)
        forming.pinnedFormed = appendSimilarEntryGroups(forming.pinned, forming.pinnedFormed, count, kindOf,
                                                        profiles, digests, m_pinnedGroups);
    // Pinned entries count first towards `count`. With 3 pinned and a count of 20, 17 regular ones
    // are wanted; with a count of 2 the result is -1 and no regular group is formed. Regular
    // groups also wait until the pinned section is finished.
    const qsizetype regularWanted = count - forming.pinned.size();
    if (forming.pinnedFormed == forming.pinned.size() && forming.regularFormed < forming.regular.size() &&
        forming.regularFormed < regularWanted)
        forming.regularFormed =
            appendSimilarEntryGroups(forming.regular, forming.regularFormed, regularWanted, kindOf, profiles,
                                     digests, m_regularGroups);
    // An empty result has zero of zero formed and completes on the first call. Resetting the
    // forming state releases the split lists.
    if (forming.pinnedFormed == forming.pinned.size() && forming.regularFormed == forming.regular.size()) {
        m_groupsComplete = true;
        forming = {};
    }
}

qsizetype FilteredHistory::formedEntryCount() const {
    if (m_groupsComplete)
        return m_entries.size();
    return m_forming.pinnedFormed + m_forming.regularFormed;
}

QList<ClipboardEntry> FilteredHistory::displayedEntries() const {
    QList<ClipboardEntry> displayed = pinnedEntries();
    displayed.reserve(m_entries.size());
    for (const ClipboardEntry& entry : m_entries) {
        if (!entry.isPinned())
            displayed.append(entry);
    }
    return displayed;
}

void FilteredHistory::prepareSearch() {
    // An empty history leaves the flag unset, so a later call with entries still prepares them.
    if (!m_preparationRunner || m_searchPrepared || m_history.isEmpty())
        return;
    m_searchPrepared = true;
    // Each entry keeps its canonical text once made, from whichever thread made it first.
    m_preparationRunner->run(
        [snapshot = m_history, cancelled = m_preparationCancelled] {
            for (const ClipboardEntry& entry : snapshot) {
                // Checked before each entry, so a cancelled run finishes at most the text in hand.
                // The flag guards no other data, so relaxed order is enough.
                if (cancelled->load(std::memory_order_relaxed))
                    return;
                if (!entry.isDeleted())
                    (void)entry.canonicalContentView();
            }
        },
        [] {});
}

} // namespace zelko
