#include "capture/SmartPasteCandidates.h"

#include "foundation/Text.h"
#include "platform/Pasteboard.h"

#include <QCryptographicHash>
#include <QFile>

namespace zelko::smart_paste {

namespace {

QString standardizedLocalPath(const QUrl& url) {
    return text::standardizingPath(url.toLocalFile());
}

// X11 has one item per copy, so a copy of files also offers their paths (or URLs) as its text.
// That text stands for the files, not for a copied text.
bool isTextFormOfFiles(const QString& text, const std::optional<QList<QUrl>>& urls) {
    if (!urls || urls->isEmpty())
        return false;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() != urls->size())
        return false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QUrl& url = (*urls)[i];
        if (lines[i] != url.toLocalFile() && lines[i] != url.toString() &&
            lines[i] != QString::fromUtf8(url.toEncoded()))
            return false;
    }
    return true;
}

} // namespace

std::optional<ClipboardEntry> entryMatchingPasteboard(const Pasteboard& pasteboard,
                                                      const QList<ClipboardEntry>& entries,
                                                      const EntryFileURL& fileURL) {
    const auto urls = pasteboard.fileURLs();
    if (const auto text = pasteboard.string(); text && !text->isEmpty() && !isTextFormOfFiles(*text, urls)) {
        const QString key = text::canonical(*text);
        for (const auto& entry : entries) {
            if (!entry.isFileEntry() && text::canonical(entry.content()) == key)
                return entry;
        }
        return std::nullopt;
    }

    if (!urls || urls->isEmpty() || !urls->first().isLocalFile())
        return std::nullopt;
    const QUrl url = QUrl::fromLocalFile(standardizedLocalPath(urls->first()));
    std::optional<QString> fingerprintCache;
    for (const auto& entry : entries) {
        if (fileEntryMatchesPasteboardURL(entry, url, fingerprintCache, fileURL))
            return entry;
    }
    return std::nullopt;
}

std::optional<ClipboardEntry> topFilteredEntry(const QList<ClipboardEntry>& filteredEntries,
                                               bool preferUnpinned) {
    if (preferUnpinned) {
        for (const auto& entry : filteredEntries) {
            if (!entry.isPinned())
                return entry;
        }
    }
    if (filteredEntries.isEmpty())
        return std::nullopt;
    return filteredEntries.first();
}

bool fileEntryMatchesPasteboardURL(const ClipboardEntry& entry, const QUrl& url,
                                   std::optional<QString>& fingerprintCache, const EntryFileURL& fileURL) {
    const auto& metadata = entry.fileMetadata();
    if (!metadata)
        return false;
    const QString path = standardizedLocalPath(url);
    if (!metadata->originalPath.isEmpty() && text::standardizingPath(metadata->originalPath) == path)
        return true;
    if (fileURL) {
        if (const auto served = fileURL(entry);
            served && served->isLocalFile() && standardizedLocalPath(*served) == path)
            return true;
    }
    if (!metadata->contentFingerprint || !metadata->isImage)
        return false;
    const auto fingerprint = pasteboardFileFingerprint(fingerprintCache, url);
    return fingerprint && *fingerprint == *metadata->contentFingerprint;
}

std::optional<QString> pasteboardFileFingerprint(std::optional<QString>& fingerprintCache, const QUrl& url) {
    if (!fingerprintCache) {
        QFile file(url.toLocalFile());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!hash.addData(&file))
            return std::nullopt;
        fingerprintCache = QString::fromLatin1(hash.result().toHex());
    }
    return fingerprintCache;
}

} // namespace zelko::smart_paste
