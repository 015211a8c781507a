#pragma once

#include "history/ClipboardEntry.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace zelko {

class Pasteboard;

// What Smart Paste offers: the history entry that is on the clipboard now, and the entry to
// offer first. Main thread only.
namespace smart_paste {

// The file an entry can be served from now (its stored copy, else its original file).
using EntryFileURL = std::function<std::optional<QUrl>(const ClipboardEntry&)>;

// The first entry (tombstones included) whose text is the clipboard's non-empty text; without
// such a text, the first file entry that matches the clipboard's first file.
std::optional<ClipboardEntry> entryMatchingPasteboard(const Pasteboard& pasteboard,
                                                      const QList<ClipboardEntry>& entries,
                                                      const EntryFileURL& fileURL);
// The first visible entry, or with `preferUnpinned` the first unpinned one when there is one.
std::optional<ClipboardEntry> topFilteredEntry(const QList<ClipboardEntry>& filteredEntries,
                                               bool preferUnpinned);
// `url` is standardized. Matches by original path, by the file the entry is served from, and for
// images by content fingerprint (the clipboard file is hashed at most once per successful read).
bool fileEntryMatchesPasteboardURL(const ClipboardEntry& entry, const QUrl& url,
                                   std::optional<QString>& fingerprintCache, const EntryFileURL& fileURL);
// The SHA-256 of the file, cached; nullopt (cache left empty) when it cannot be read.
std::optional<QString> pasteboardFileFingerprint(std::optional<QString>& fingerprintCache, const QUrl& url);

} // namespace smart_paste
} // namespace zelko
