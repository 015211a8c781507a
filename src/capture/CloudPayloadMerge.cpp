/*
 * Works out a new history list from the current one and a single payload, leaving the list passed
 * in as it was. The payload is matched by identifier first, then, if it is live text, against a
 * local copy of the same text, and failing both it joins as a new entry. Each path builds the
 * resulting entry field by field and then chooses its place, with tombstones appended at the end.
 * An absent result tells the caller that there is nothing to publish.
 */
#include "capture/CloudPayloadMerge.h"

#include "capture/PinOrdering.h"
#include "cloud/ZelkoCloudPayload.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Text.h"

#include <algorithm>
#include <cmath>

namespace zelko {

namespace {

using Result = CloudPayloadMerge::Result;

// An item already in the history at `index`.
std::optional<Result> mergedUpdate(const QList<ClipboardEntry>& entries, qsizetype index,
                                   const ZelkoCloudPayload& payload,
                                   const CloudPayloadMerge::HasLocalFile& hasLocalFile) {
    const ClipboardEntry& existing = entries[index];
    const bool isDeletion = payload.deletedAt.has_value();
    // Deleting a live entry skips the time check: a deletion stamped 100 still removes an entry
    // updated at 200. Any other payload must be strictly newer, so one with an equal time is
    // dropped, and receiving the same item twice changes nothing.
    const bool deletesLiveEntry = isDeletion && !existing.isDeleted();
    if (!deletesLiveEntry && !(payload.updatedAt > existing.updatedAt()))
        return std::nullopt;

    ClipboardEntry::Fields fields;
    fields.id = existing.id();
    // Content can be empty here only for a deletion, since merged() turns away blank live
    // payloads. The tombstone then keeps the text the entry had.
    fields.content = payload.content.isEmpty() ? existing.content() : payload.content;
    // The entry keeps the latest use and the earliest creation: dates 50 and 70 give 70, creation
    // times 40 and 45 give 40.
    fields.date = std::max(existing.date(), payload.date);
    fields.createdAt = std::min(existing.createdAt(), payload.createdAt);
    fields.updatedAt = payload.updatedAt;
    fields.deletedAt = payload.deletedAt;
    // Pins only add up: an unpinned payload does not unpin a pinned entry. A deletion clears the
    // pin, so that a tombstone never counts as pinned.
    fields.isPinned = isDeletion ? false : (existing.isPinned() || payload.isPinned);
    fields.declaredContentKind = payload.contentKind ? payload.contentKind : existing.declaredContentKind();
    fields.fileMetadata = CloudPayloadMerge::fileMetadata(payload, existing, hasLocalFile);
    fields.richTextMetadata = existing.richTextMetadata();
    fields.sourceApp =
        existing.sourceApp() ? existing.sourceApp() : std::optional(CloudPayloadMerge::sourceApp(payload));
    fields.expiresAt = payload.expiresAt;
    const ClipboardEntry updatedEntry(std::move(fields));
    if (updatedEntry == existing)
        return std::nullopt;

    QList<ClipboardEntry> updated = entries;
    // The old entry is taken out before a place is chosen, so the positions below refer to the
    // list without it.
    updated.removeAt(index);
    if (updatedEntry.isDeleted()) {
        updated.append(updatedEntry);
    } else if (updatedEntry.isPinned() && existing.isPinned()) {
        // An entry that stays pinned returns to its own place. The last of five has index 4, and
        // with it removed the size is 4, so inserting at 4 puts it last again.
        updated.insert(std::min<qsizetype>(index, updated.size()), updatedEntry);
    } else {
        // An entry that the update pins goes to the head of the pinned run (never below
        // unpinned entries); any other live entry to the top of the unpinned ones.
        updated.insert(PinOrdering::insertionIndex(updatedEntry, updated), updatedEntry);
    }
    return Result{std::move(updated), existing.id()};
}

// A live text of this computer copied within the merge window of the item's text, if any.
std::optional<Result> mergedWithLocalCopy(const QList<ClipboardEntry>& entries,
                                          const ZelkoCloudPayload& payload) {
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ClipboardEntry& local = entries[i];
        // The time window first: it rules out nearly every entry without comparing texts, which
        // made applying a large history's items quadratic in its texts.
        if (local.isDeleted() || local.isFileEntry() ||
            std::abs(local.createdAt() - payload.createdAt) > CloudPayloadMerge::mergeWindow ||
            !text::canonicallyEqual(local.content(), payload.content))
            continue;
        ClipboardEntry::Fields fields;
        // The local entry takes over the payload's identifier, so later updates or a deletion of
        // that item find it by identifier in merged().
        fields.id = payload.id;
        fields.content = payload.content;
        // The earlier date wins here, unlike in mergedUpdate: copies dated 100 and 110 become one
        // entry dated 100. Its updatedAt is the later of the two, so a payload no newer than that
        // is ignored afterwards, unless it deletes the entry.
        fields.date = std::min(local.date(), payload.date);
        fields.createdAt = std::min(local.createdAt(), payload.createdAt);
        fields.updatedAt = std::max(local.updatedAt(), payload.updatedAt);
        fields.isPinned = local.isPinned() || payload.isPinned;
        fields.declaredContentKind = payload.contentKind ? payload.contentKind : local.declaredContentKind();
        fields.richTextMetadata = local.richTextMetadata();
        fields.sourceApp = CloudPayloadMerge::sourceApp(payload);
        fields.expiresAt = payload.expiresAt;
        const ClipboardEntry merged(std::move(fields));
        QList<ClipboardEntry> updated = entries;
        if (merged.isPinned() && !local.isPinned()) {
            // A pin from another device joins the pinned run at its head, so the pinned
            // entries stay the leading run of the history.
            updated.removeAt(i);
            updated.insert(0, merged);
        } else {
            // With no new pin the entry is replaced where it stands, so the order of the history
            // does not change.
            updated[i] = merged;
        }
        return Result{std::move(updated), std::nullopt};
    }
    return std::nullopt;
}

} // namespace

std::optional<Result> CloudPayloadMerge::merged(const QList<ClipboardEntry>& entries,
                                                const ZelkoCloudPayload& payload,
                                                const HasLocalFile& hasLocalFile) {
    const bool isDeletion = payload.deletedAt.has_value();
    if (!isDeletion && text::trimmedWhitespaceAndNewlines(payload.content).isEmpty())
        return std::nullopt;
    // This search comes before the text match and includes tombstones. A payload for a deleted
    // entry therefore goes through the time check and can bring it back only if it is newer,
    // instead of being added a second time.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].id() == payload.id)
            return mergedUpdate(entries, i, payload, hasLocalFile);
    }
    // Deletions and files skip the text match: a deletion must not remove a local copy that merely
    // has the same text, and a file is not identified by its content.
    if (!isDeletion && !payload.file) {
        if (auto merged = mergedWithLocalCopy(entries, payload))
            return merged;
    }
    ClipboardEntry::Fields fields;
    fields.id = payload.id;
    fields.content = payload.content;
    fields.date = payload.date;
    fields.createdAt = payload.createdAt;
    fields.updatedAt = payload.updatedAt;
    fields.deletedAt = payload.deletedAt;
    fields.declaredContentKind = payload.contentKind;
    fields.sourceApp = sourceApp(payload);
    QList<ClipboardEntry> updated = entries;
    if (isDeletion) {
        // Kept as a tombstone, so that the item is not taken for new when it comes again.
        updated.append(ClipboardEntry(std::move(fields)));
        return Result{std::move(updated), std::nullopt};
    }
    fields.isPinned = payload.isPinned;
    // With no existing entry there are no local paths to carry over, so the mirrored name stays
    // unset until markFileDownloaded fills it in.
    fields.fileMetadata = fileMetadata(payload, std::nullopt, hasLocalFile);
    fields.expiresAt = payload.expiresAt;
    const ClipboardEntry entry(std::move(fields));
    updated.insert(PinOrdering::insertionIndex(entry, updated), entry);
    return Result{std::move(updated), std::nullopt};
}

ClipboardSourceApp CloudPayloadMerge::sourceApp(const ZelkoCloudPayload& payload) {
    ClipboardSourceApp source;
    source.name = sourceName(payload);
    source.bundleIdentifier = payload.sourceBundleIdentifier;
    const QString device = text::trimmedWhitespaceAndNewlines(payload.sourceDeviceName);
    // The remote origin is set only when a device name is left after trimming. It holds the app
    // name as received, while the display name is built from the trimmed one.
    if (!device.isEmpty())
        source.remoteOrigin = ClipboardRemoteOrigin{payload.sourceAppName, device, payload.sourcePlatform};
    return source;
}

QString CloudPayloadMerge::sourceName(const ZelkoCloudPayload& payload) {
    const QString device = text::trimmedWhitespaceAndNewlines(payload.sourceDeviceName);
    const QString app =
        payload.sourceAppName ? text::trimmedWhitespaceAndNewlines(*payload.sourceAppName) : QString();
    // App `Notes` on device `Laptop` gives `Notes (Laptop)`. With only one of them present that
    // one stands alone, and with neither the localized fallback is used.
    if (!app.isEmpty() && !device.isEmpty())
        return QStringLiteral("%1 (%2)").arg(app, device);
    if (!device.isEmpty())
        return device;
    if (!app.isEmpty())
        return app;
    return appLocalizedString(QStringLiteral("Remote computer"));
}

std::optional<ClipboardFileMetadata>
CloudPayloadMerge::fileMetadata(const ZelkoCloudPayload& payload,
                                const std::optional<ClipboardEntry>& existing,
                                const HasLocalFile& hasLocalFile) {
    // A payload without file details does not erase those the entry already has.
    if (!payload.file)
        return existing ? existing->fileMetadata() : std::nullopt;
    ClipboardFileMetadata metadata;
    metadata.displayName = payload.file->displayName;
    metadata.fileExtension = payload.file->fileExtension;
    metadata.contentTypeIdentifier = payload.file->contentTypeIdentifier;
    metadata.fileSizeBytes = payload.file->fileSizeBytes;
    metadata.isImage = payload.file->isImage;
    metadata.isVideo = payload.file->isVideo;
    metadata.isReferenceOnly = false;
    // The description always comes from the payload; only the local path, mirrored name and
    // fingerprint are carried over. They are dropped when the entry is a tombstone or its file can
    // no longer be served.
    if (existing && !existing->isDeleted() && existing->fileMetadata() && hasLocalFile(*existing)) {
        metadata.originalPath = existing->fileMetadata()->originalPath;
        metadata.mirroredFileName = existing->fileMetadata()->mirroredFileName;
        metadata.contentFingerprint = existing->fileMetadata()->contentFingerprint;
    }
    return metadata;
}

} // namespace zelko
