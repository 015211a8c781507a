/*
 * Folds a payload into the entry list and sets off what has to follow. When the merge yields a
 * list, it is published first, and then expiry, history limits, selection and saving are dealt
 * with in that order; when it yields nothing, all of these are left alone. A finished download
 * takes a shorter path, swapping in an edited copy of one entry and scheduling a save.
 */
#include "capture/ClipboardViewModel.h"
#include "capture/HistoryRetention.h"
#include "cloud/ZelkoCloudPayload.h"
#include "foundation/Log.h"

#include <algorithm>

namespace zelko {

void ClipboardViewModel::finishCloudChange() {
    m_retention->scheduleExpiry(m_entries);
    enforceHistoryLimits();
    m_selection->syncSelectionWithVisibleEntries();
    scheduleSave();
}

bool ClipboardViewModel::applyCloudPayload(const ZelkoCloudPayload& payload) {
    auto merged = CloudPayloadMerge::merged(
        m_entries, payload, [this](const ClipboardEntry& entry) { return fileURL(entry).has_value(); });
    if (!merged)
        return false;
    // Its text or file may be another one under the same identifier.
    if (merged->changedID)
        m_presentation.forget(*merged->changedID);
    publishEntries(std::move(merged->entries));
    finishCloudChange();
    return true;
}

void ClipboardViewModel::markFileDownloaded(const QUuid& id, const QString& fileName) {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&id](const ClipboardEntry& e) { return e.id() == id; });
    if (it == m_entries.end() || !it->fileMetadata())
        return;
    // The name comes from the Cloud side; one that could lead outside the files folder is refused.
    if (!FileCapture::isSafeFileName(fileName)) {
        qCWarning(lcCapture, "Ignored a downloaded file name that is not a plain file name");
        return;
    }
    // The change is made in a copy of the list, so the entry is found there by position, as `it`
    // belongs to m_entries.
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
