#pragma once

#include "capture/ClipboardPasteboardWriter.h"
#include "foundation/Scheduler.h"

#include <functional>
#include <memory>

namespace zelko {

class ClipboardMonitor;

// How a write of the program's own treats its capture and the watcher.
struct OwnClipboardWrite {
    // The text written is kept out of the history (written files always are).
    bool skipsTextCapture = false;
    // The watcher looks again only this long after the write: a target may still be reading it.
    double watcherPause = 0;
};

// Every write of the program's own to the clipboard goes through here: each pauses the watcher,
// registers what a capture of the write will read (files always, the text when asked) so that
// it is not taken for a new copy, writes, withdraws the registration when the clipboard refuses,
// and lets a watcher that was running look again. Main thread only.
class OwnClipboardWrites {
public:
    using FileWrite = ClipboardPasteboardWriter::FileWrite;

    struct Dependencies {
        ClipboardMonitor& watcher;
        Scheduler& scheduler;
        // Starts the watcher again with the history's change handler.
        std::function<void()> restartWatcher;
    };

    OwnClipboardWrites(ClipboardPasteboardWriter writer, Dependencies dependencies);
    OwnClipboardWrites(const OwnClipboardWrites&) = delete;
    OwnClipboardWrites& operator=(const OwnClipboardWrites&) = delete;

    // Texts as one string joined by line feeds, or only files as a file list.
    bool copyEntriesToPasteboard(const QList<ClipboardEntry>& entries, OwnClipboardWrite how = {});
    // `text` after `forms` (an HTML document of it, a password manager's mark).
    bool writeText(const QString& text, const QList<std::pair<QString, QByteArray>>& forms = {},
                   OwnClipboardWrite how = {});
    // Only files, their paths joined by `separator` in the text (one a line when it is empty).
    FileWrite writeFiles(const QList<ClipboardEntry>& entries, const QString& separator,
                         OwnClipboardWrite how = {});
    // Texts and files made ready to be pasted as one document. Nothing is registered: the
    // document is read back as text. nullopt unless they mix and the files can be prepared.
    std::optional<MixedPastePayload> prepareMixedPaste(const QList<ClipboardEntry>& entries, PasteMode mode,
                                                       const QString& separator);
    QString copyFailureMessage(const QList<ClipboardEntry>& entries) const;

private:
    template <typename Write> auto withWatcherPaused(double pause, Write write);

    ClipboardPasteboardWriter m_writer;
    Dependencies m_deps;
    // A restart still pending when this is destroyed does nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
