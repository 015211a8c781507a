/*
 * Answers per-entry questions from hash tables keyed by the entry's identifier and works out a
 * missing value on first request. A getter that stores a value also passes the identifier to
 * noteCachedID, which records it when the last prune did not know it. The first prune sweeps the
 * tables in full; later ones look only at the changed middle of the entry list and at the recorded
 * strays. A value stored for an unknown identifier without that record could outlive its entry.
 */
#include "capture/EntryPresentationCache.h"

#include "capture/ClipboardFilter.h"
#include "history/FileContentType.h"
#include "history/LinkTarget.h"

namespace zelko {

ClipboardContentKind EntryPresentationCache::contentKind(const ClipboardEntry& entry) {
    // The declared kind comes before the cache and overwrites it, so a kind classified earlier
    // cannot win over a later declaration.
    if (const auto declared = content_kind::declaredKind(entry)) {
        m_kinds.insert(entry.id(), *declared);
        noteCachedID(entry.id());
        return *declared;
    }
    const auto cached = m_kinds.constFind(entry.id());
    if (cached != m_kinds.constEnd())
        return *cached;
    const ClipboardContentKind kind = content_kind::kindOf(entry);
    m_kinds.insert(entry.id(), kind);
    noteCachedID(entry.id());
    return kind;
}

ClipboardEntryPreview EntryPresentationCache::entryPreview(const ClipboardEntry& entry) {
    const auto cached = m_previews.constFind(entry.id());
    if (cached != m_previews.constEnd())
        return *cached;
    ClipboardEntryPreview preview = makeEntryPreview(entry);
    m_previews.insert(entry.id(), preview);
    noteCachedID(entry.id());
    return preview;
}

std::optional<QImage> EntryPresentationCache::imagePreview(const ClipboardEntry& entry, const QString& path,
                                                           int maxPixelSize) {
    QHash<QUuid, QImage>& cache =
        maxPixelSize > cardThumbnailPixelSize ? m_popoverThumbnails : m_cardThumbnails;
    const auto cached = cache.constFind(entry.id());
    if (cached != cache.constEnd())
        return *cached;
    const auto thumbnail = makeImageThumbnail(path, maxPixelSize);
    if (thumbnail) {
        cache.insert(entry.id(), *thumbnail);
        noteCachedID(entry.id());
    }
    return thumbnail;
}

std::optional<QUrl> EntryPresentationCache::linkURL(const ClipboardEntry& entry) {
    const auto cached = m_linkURLs.constFind(entry.id());
    if (cached != m_linkURLs.constEnd())
        return *cached;
    const auto target = linkTarget(entry.content());
    // Only a found link is kept, so an entry without one has its content examined again on each
    // call.
    if (target) {
        m_linkURLs.insert(entry.id(), *target);
        noteCachedID(entry.id());
    }
    return target;
}

void EntryPresentationCache::forgetText(const QUuid& id) {
    forgetKind(id);
    m_previews.remove(id);
    m_linkURLs.remove(id);
}

void EntryPresentationCache::forgetKind(const QUuid& id) {
    m_kinds.remove(id);
    m_groupingProfiles.remove(id);
    m_groupingDigests.remove(id);
}

void EntryPresentationCache::prune(const QList<ClipboardEntry>& entries) {
    // There is no earlier list to compare with on the first prune, so every table is swept against
    // the full set of identifiers.
    if (!m_basis) {
        m_basisIDCounts.clear();
        m_basisIDCounts.reserve(entries.size());
        for (const ClipboardEntry& entry : entries)
            ++m_basisIDCounts[entry.id()];
        const auto prune = [this](auto& cache) {
            for (auto it = cache.begin(); it != cache.end();) {
                if (m_basisIDCounts.contains(it.key()))
                    ++it;
                else
                    it = cache.erase(it);
            }
        };
        prune(m_linkURLs);
        prune(m_kinds);
        prune(m_previews);
        prune(m_cardThumbnails);
        prune(m_popoverThumbnails);
        prune(m_groupingProfiles);
        prune(m_groupingDigests);
    } else {
        // Every key is of an entry of the last prune or noted as stray since, and only the
        // entries between the unchanged ends can have left.
        const QList<ClipboardEntry>& basis = *m_basis;
        const auto ends = ClipboardFilter::sharedEnds(basis, entries);
        QList<QUuid> departed;
        for (qsizetype i = ends.front; i < basis.size() - ends.back; ++i) {
            const auto it = m_basisIDCounts.find(basis[i].id());
            // The count covers an identifier that occurs more than once: with two entries and one
            // gone it falls from 2 to 1 and the values stay. The key is copied to the list before
            // the erase invalidates the iterator.
            if (it != m_basisIDCounts.end() && --*it == 0) {
                departed.append(it.key());
                m_basisIDCounts.erase(it);
            }
        }
        for (qsizetype i = ends.front; i < entries.size() - ends.back; ++i)
            ++m_basisIDCounts[entries[i].id()];
        // Forgetting waits until the new middle is counted. With basis A, B, C, entries B, A, C
        // and only C shared, A and B both drop to zero and are then counted again, so neither
        // loses its values.
        for (const QUuid& id : std::as_const(departed)) {
            if (!m_basisIDCounts.contains(id))
                forget(id);
        }
        // A stray may have joined the history since it was noted; its values are then kept.
        for (const QUuid& id : std::as_const(m_strayIDs)) {
            if (!m_basisIDCounts.contains(id))
                forget(id);
        }
    }
    m_strayIDs.clear();
    // The list is implicitly shared, so keeping it copies no entries until one side changes.
    m_basis = entries;
}

void EntryPresentationCache::forget(const QUuid& id) {
    m_linkURLs.remove(id);
    m_kinds.remove(id);
    m_previews.remove(id);
    m_cardThumbnails.remove(id);
    m_popoverThumbnails.remove(id);
    m_groupingProfiles.remove(id);
    m_groupingDigests.remove(id);
}

void EntryPresentationCache::noteCachedID(const QUuid& id) {
    // Before the first prune the counts are empty, so every identifier is noted here.
    if (!m_basisIDCounts.contains(id))
        m_strayIDs.insert(id);
}

} // namespace zelko
