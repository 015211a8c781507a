#pragma once

#include "capture/ClipboardEntryGroup.h"
#include "capture/ClipboardEntryGrouping.h"
#include "capture/ClipboardFilter.h"
#include "history/ClipboardContentKind.h"
#include "history/ClipboardEntry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace zelko {

class BackgroundRunner;
class EntryPresentationCache;

// What the popup shows of the history: the entries that pass the search and the kind filter,
// their groups and their number shortcuts. A refresh starts from the previous one where it can
// (the entries that stayed, a query that narrows, a query typed and taken back); whatever the
// path, the result is the one a refresh from scratch gives. The list stays with its owner and is
// read at each refresh. Main thread only.
class FilteredHistory {
public:
    // `published` runs after every new result.
    FilteredHistory(const QList<ClipboardEntry>& history, EntryPresentationCache& presentation,
                    BackgroundRunner* preparationRunner, std::function<void()> published);
    ~FilteredHistory();
    FilteredHistory(const FilteredHistory&) = delete;
    FilteredHistory& operator=(const FilteredHistory&) = delete;

    const QString& query() const { return m_query; }
    const QSet<ClipboardContentKind>& contentKinds() const { return m_contentKinds; }
    // The new query or kinds show with the next refresh (`refreshForQuery` for a query alone).
    void setQuery(const QString& query) { m_query = query; }
    void setContentKinds(const QSet<ClipboardContentKind>& kinds) { m_contentKinds = kinds; }

    const QList<ClipboardEntry>& entries() const { return m_entries; }
    const QHash<QUuid, int>& numberShortcutPositions() const { return m_numberShortcutPositions; }
    // All groups of the shown result, formed when first read after a refresh that left them out.
    const QList<ClipboardEntryGroup>& pinnedGroups() const {
        formGroupsCovering(m_entries.size());
        return m_pinnedGroups;
    }
    const QList<ClipboardEntryGroup>& regularGroups() const {
        formGroupsCovering(m_entries.size());
        return m_regularGroups;
    }
    // Forms the groups in display order (pinned, then regular) until they hold at least `count`
    // entries, or all. Groups once formed are final.
    void formGroupsCovering(qsizetype count) const;
    const QList<ClipboardEntryGroup>& formedPinnedGroups() const { return m_pinnedGroups; }
    const QList<ClipboardEntryGroup>& formedRegularGroups() const { return m_regularGroups; }
    qsizetype formedEntryCount() const;
    bool hasFormedGroups() const { return m_groupsComplete; }
    // In display order: the pinned shown entries, then the others.
    QList<ClipboardEntry> displayedEntries() const;
    QList<ClipboardEntry> pinnedEntries() const { return ClipboardFilter::pinnedFilteredEntries(m_entries); }

    // A search of every entry.
    void refresh();
    // After the history changed: reuses the previous refresh for the entries that stayed.
    void refreshChangedHistory();
    // After a change of the query alone: from the result of an earlier search of the same
    // entries and kinds, or from the shown one when the new query narrows it.
    void refreshForQuery();

    // Makes ahead, off the main thread, the canonical texts that a search compares, once per
    // history. A search before they are done makes those it reads.
    void prepareSearch();
    // The history was replaced: the next request prepares it again.
    void historyReplaced() { m_searchPrepared = false; }

    // Drops the earlier searches kept for taking typed characters back; the shown result stays.
    void forgetKeptSearches() { m_queryResults = {}; }
    bool hasKeptSearches() const { return !m_queryResults.isEmpty(); }

private:
    // `withGroups`: the result holds the groups; otherwise they are formed when first read.
    void publish(ClipboardFilterResult result, bool withGroups);

    const QList<ClipboardEntry>& m_history;
    EntryPresentationCache& m_presentation;
    BackgroundRunner* m_preparationRunner;
    std::function<void()> m_published;

    QString m_query;
    QSet<ClipboardContentKind> m_contentKinds;
    QList<ClipboardEntry> m_entries;
    QHash<QUuid, int> m_numberShortcutPositions;
    // Formed from the top as they are read after a refresh that left them out.
    mutable QList<ClipboardEntryGroup> m_pinnedGroups;
    mutable QList<ClipboardEntryGroup> m_regularGroups;
    mutable bool m_groupsComplete = true;
    // While groups are formed in pieces: the shown entries of each section, and how many of
    // them the formed groups hold.
    struct GroupForming {
        bool split = false;
        QList<ClipboardEntry> pinned;
        ClipboardEntryPicks regular;
        qsizetype pinnedFormed = 0;
        qsizetype regularFormed = 0;
    };
    mutable GroupForming m_forming;
    // Where the pinned entries are in the shown list, when the filter noted them.
    std::optional<QList<qsizetype>> m_pinnedPositions;

    // What the shown result was computed from: the next refresh after a change of the history
    // starts from it.
    std::optional<QList<ClipboardEntry>> m_basis;
    QString m_basisQuery;
    QSet<ClipboardContentKind> m_basisKinds;
    // The results of the latest searches of the basis, with their groups when all were formed,
    // the latest last: taking a typed character back finds its list here. Emptied by any other
    // refresh.
    struct QueryResult {
        QString query;
        ClipboardFilterResult result;
        bool withGroups = false;
    };
    QList<QueryResult> m_queryResults;
    static constexpr qsizetype keptQueryResults = 8;

    bool m_searchPrepared = false;
    // Set when this goes: a preparation still running stops.
    std::shared_ptr<std::atomic<bool>> m_preparationCancelled = std::make_shared<std::atomic<bool>>(false);
};

} // namespace zelko
