#pragma once

#include "capture/ClipboardEntryGrouping.h"
#include "history/ClipboardContentKind.h"
#include "history/ClipboardEntry.h"
#include "history/ClipboardEntryPreview.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <optional>

namespace zelko {

// What the views work out from each entry and keep by its identifier: the kind, the preview,
// the thumbnails, the link target and what grouping compares. The values of an entry that left
// the history go at the next prune, so an identifier that comes back with other content is
// worked out anew. Main thread only.
class EntryPresentationCache {
public:
    // Declared, else cached, else classified (and cached).
    ClipboardContentKind contentKind(const ClipboardEntry& entry);
    ClipboardEntryPreview entryPreview(const ClipboardEntry& entry);
    // The thumbnail of the image at `path`, at most `maxPixelSize` on its longer side; the card
    // and popover sizes are kept apart. A failure is not kept: the next call tries again.
    std::optional<QImage> imagePreview(const ClipboardEntry& entry, const QString& path, int maxPixelSize);
    std::optional<QUrl> linkURL(const ClipboardEntry& entry);

    // For the filter and the grouping.
    ContentKindOf kindOf() {
        return [this](const ClipboardEntry& entry) { return contentKind(entry); };
    }
    ClipboardEntryGroupingProfileCache& groupingProfiles() { return m_groupingProfiles; }
    ClipboardEntryGroupingDigestCache& groupingDigests() { return m_groupingDigests; }

    // The entry's text changed: all but its thumbnails is worked out again.
    void forgetText(const QUuid& id);
    // The entry's declared kind changed.
    void forgetKind(const QUuid& id);
    // Previews hold words of the interface language.
    void forgetPreviews() { m_previews.clear(); }
    // The entry changed in any way: everything is worked out again.
    void forget(const QUuid& id);
    // Drops the values of every identifier not in `entries`. Starts from the previous prune:
    // only the entries between the ends both lists share are looked at.
    void prune(const QList<ClipboardEntry>& entries);

private:
    // Remembers a key of an entry outside the history as of the last prune, for the next one.
    void noteCachedID(const QUuid& id);

    QHash<QUuid, QUrl> m_linkURLs;
    QHash<QUuid, ClipboardContentKind> m_kinds;
    QHash<QUuid, ClipboardEntryPreview> m_previews;
    QHash<QUuid, QImage> m_cardThumbnails;
    QHash<QUuid, QImage> m_popoverThumbnails;
    ClipboardEntryGroupingProfileCache m_groupingProfiles;
    // Kept with the profiles: what each entry's next grouping compares.
    ClipboardEntryGroupingDigestCache m_groupingDigests;
    // The entries at the last prune, their identifiers with their counts, and the keys added
    // since for entries outside them.
    std::optional<QList<ClipboardEntry>> m_basis;
    QHash<QUuid, int> m_basisIDCounts;
    QSet<QUuid> m_strayIDs;
};

} // namespace zelko
