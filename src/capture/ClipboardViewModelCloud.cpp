#include "capture/ClipboardViewModel.h"
#include "capture/HistoryRetention.h"
#include "capture/PinOrdering.h"
#include "cloud/ZelkoCloudPayload.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"

#include <algorithm>

namespace zelko {

ClipboardSourceApp ClipboardViewModel::cloudSourceApp(const ZelkoCloudPayload& payload) {
    ClipboardSourceApp source;
    source.name = cloudSourceName(payload);
    source.bundleIdentifier = payload.sourceBundleIdentifier;
    const QString device = text::trimmedWhitespaceAndNewlines(payload.sourceDeviceName);
    if (!device.isEmpty())
        source.remoteOrigin = ClipboardRemoteOrigin{payload.sourceAppName, device, payload.sourcePlatform};
    return source;
}

QString ClipboardViewModel::cloudSourceName(const ZelkoCloudPayload& payload) {
    const QString device = text::trimmedWhitespaceAndNewlines(payload.sourceDeviceName);
    const QString app =
        payload.sourceAppName ? text::trimmedWhitespaceAndNewlines(*payload.sourceAppName) : QString();
    if (!app.isEmpty() && !device.isEmpty())
        return QStringLiteral("%1 (%2)").arg(app, device);
    if (!device.isEmpty())
        return device;
    if (!app.isEmpty())
        return app;
    return appLocalizedString(QStringLiteral("Remote computer"));
}

std::optional<ClipboardFileMetadata>
ClipboardViewModel::cloudFileMetadata(const ZelkoCloudPayload& payload,
                                      const std::optional<ClipboardEntry>& existing) const {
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
    if (existing && !existing->isDeleted() && existing->fileMetadata() && fileURL(*existing)) {
        metadata.originalPath = existing->fileMetadata()->originalPath;
        metadata.mirroredFileName = existing->fileMetadata()->mirroredFileName;
        metadata.contentFingerprint = existing->fileMetadata()->contentFingerprint;
    }
    return metadata;
}

void ClipboardViewModel::finishCloudChange() {
    m_retention->scheduleExpiry(m_entries);
    enforceHistoryLimits();
    syncSelectionWithVisibleEntries();
    scheduleSave();
}

bool ClipboardViewModel::applyCloudPayload(const ZelkoCloudPayload& payload) {
    const bool isDeletion = payload.deletedAt.has_value();
    if (!isDeletion && text::trimmedWhitespaceAndNewlines(payload.content).isEmpty())
        return false;

    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].id() == payload.id)
            return applyCloudUpdate(payload, i);
    }

    if (isDeletion) {
        ClipboardEntry::Fields fields;
        fields.id = payload.id;
        fields.content = payload.content;
        fields.date = payload.date;
        fields.createdAt = payload.createdAt;
        fields.updatedAt = payload.updatedAt;
        fields.deletedAt = payload.deletedAt;
        fields.declaredContentKind = payload.contentKind;
        fields.sourceApp = cloudSourceApp(payload);
        QList<ClipboardEntry> updated = m_entries;
        updated.append(ClipboardEntry(std::move(fields)));
        publishEntries(std::move(updated));
        finishCloudChange();
        return true;
    }

    if (!payload.file) {
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            const ClipboardEntry& local = m_entries[i];
            // The time window first: it rules out nearly every entry without comparing texts, which
            // made applying a large history's items quadratic in its texts.
            if (local.isDeleted() || local.isFileEntry() ||
                std::abs(local.createdAt() - payload.createdAt) > cloudMergeWindow ||
                !text::canonicallyEqual(local.content(), payload.content))
                continue;
            ClipboardEntry::Fields fields;
            fields.id = payload.id;
            fields.content = payload.content;
            fields.date = std::min(local.date(), payload.date);
            fields.createdAt = std::min(local.createdAt(), payload.createdAt);
            fields.updatedAt = std::max(local.updatedAt(), payload.updatedAt);
            fields.isPinned = local.isPinned() || payload.isPinned;
            fields.declaredContentKind =
                payload.contentKind ? payload.contentKind : local.declaredContentKind();
            fields.richTextMetadata = local.richTextMetadata();
            fields.sourceApp = cloudSourceApp(payload);
            fields.expiresAt = payload.expiresAt;
            const ClipboardEntry merged(std::move(fields));
            QList<ClipboardEntry> updated = m_entries;
            if (merged.isPinned() && !local.isPinned()) {
                // A pin from another device joins the pinned run at its head, so the pinned
                // entries stay the leading run of the history.
                updated.removeAt(i);
                updated.insert(0, merged);
            } else {
                updated[i] = merged;
            }
            publishEntries(std::move(updated));
            finishCloudChange();
            return true;
        }
    }

    ClipboardEntry::Fields fields;
    fields.id = payload.id;
    fields.content = payload.content;
    fields.date = payload.date;
    fields.createdAt = payload.createdAt;
    fields.updatedAt = payload.updatedAt;
    fields.deletedAt = payload.deletedAt;
    fields.isPinned = payload.isPinned;
    fields.declaredContentKind = payload.contentKind;
    fields.fileMetadata = cloudFileMetadata(payload, std::nullopt);
    fields.sourceApp = cloudSourceApp(payload);
    fields.expiresAt = payload.expiresAt;
    const ClipboardEntry entry(std::move(fields));
    QList<ClipboardEntry> updated = m_entries;
    updated.insert(PinOrdering::insertionIndex(entry, updated), entry);
    publishEntries(std::move(updated));
    finishCloudChange();
    return true;
}

bool ClipboardViewModel::applyCloudUpdate(const ZelkoCloudPayload& payload, qsizetype index) {
    const ClipboardEntry existing = m_entries[index];
    const bool isDeletion = payload.deletedAt.has_value();
    const bool deletesLiveEntry = isDeletion && !existing.isDeleted();
    if (!deletesLiveEntry && !(payload.updatedAt > existing.updatedAt()))
        return false;

    ClipboardEntry::Fields fields;
    fields.id = existing.id();
    fields.content = payload.content.isEmpty() ? existing.content() : payload.content;
    fields.date = std::max(existing.date(), payload.date);
    fields.createdAt = std::min(existing.createdAt(), payload.createdAt);
    fields.updatedAt = payload.updatedAt;
    fields.deletedAt = payload.deletedAt;
    fields.isPinned = isDeletion ? false : (existing.isPinned() || payload.isPinned);
    fields.declaredContentKind = payload.contentKind ? payload.contentKind : existing.declaredContentKind();
    fields.fileMetadata = cloudFileMetadata(payload, existing);
    fields.richTextMetadata = existing.richTextMetadata();
    fields.sourceApp = existing.sourceApp() ? existing.sourceApp() : std::optional(cloudSourceApp(payload));
    fields.expiresAt = payload.expiresAt;
    const ClipboardEntry updatedEntry(std::move(fields));
    if (updatedEntry == existing)
        return false;

    QList<ClipboardEntry> updated = m_entries;
    updated.removeAt(index);
    publishEntries(updated);
    if (updatedEntry.isDeleted()) {
        updated.append(updatedEntry);
    } else if (updatedEntry.isPinned() && existing.isPinned()) {
        updated.insert(std::min<qsizetype>(index, updated.size()), updatedEntry);
    } else {
        // An entry that the update pins goes to the head of the pinned run (never below
        // unpinned entries); any other live entry to the top of the unpinned ones.
        updated.insert(PinOrdering::insertionIndex(updatedEntry, updated), updatedEntry);
    }
    publishEntries(std::move(updated));
    finishCloudChange();
    return true;
}

void ClipboardViewModel::markFileDownloaded(const QUuid& id, const QString& fileName) {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&id](const ClipboardEntry& e) { return e.id() == id; });
    if (it == m_entries.end() || !it->fileMetadata())
        return;
    // The name comes from the Cloud side; one that could lead outside the files folder is refused.
    if (!isSafeFileName(fileName)) {
        qCWarning(lcCapture, "Ignored a downloaded file name that is not a plain file name");
        return;
    }
    const qsizetype index = it - m_entries.begin();
    ClipboardEntry::Fields fields = it->fields();
    fields.fileMetadata->mirroredFileName = fileName;
    fields.fileMetadata->isReferenceOnly = false;
    QList<ClipboardEntry> updated = m_entries;
    updated[index] = ClipboardEntry(std::move(fields));
    setEntries(std::move(updated));
    scheduleSave();
}

} // namespace zelko
