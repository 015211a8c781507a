#pragma once

#include "history/ClipboardEntry.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace zelko {

struct ZelkoCloudPayload;

// How one item from another device folds into the history, decided from the list alone.
// An item already in the history applies when it is newer, and a deletion of a live entry always;
// a local pin is kept. A text copied here within half a minute of the same text there becomes
// that item. Anything else joins the history like a new copy.
class CloudPayloadMerge {
public:
    static constexpr double mergeWindow = 30;
    // Whether an entry's file can be served here now.
    using HasLocalFile = std::function<bool(const ClipboardEntry&)>;

    struct Result {
        QList<ClipboardEntry> entries;
        // The entry that kept its identifier and may have changed in content: what was worked
        // out from it before is stale.
        std::optional<QUuid> changedID;
    };
    // Absent when the history stays as it is.
    static std::optional<Result> merged(const QList<ClipboardEntry>& entries,
                                        const ZelkoCloudPayload& payload, const HasLocalFile& hasLocalFile);

    static ClipboardSourceApp sourceApp(const ZelkoCloudPayload& payload);
    static QString sourceName(const ZelkoCloudPayload& payload);
    // The item's file as described there; the local copy of `existing` is kept while it lasts.
    static std::optional<ClipboardFileMetadata> fileMetadata(const ZelkoCloudPayload& payload,
                                                             const std::optional<ClipboardEntry>& existing,
                                                             const HasLocalFile& hasLocalFile);
};

} // namespace zelko
