#include "capture/OwnClipboardWrites.h"

#include "capture/ClipboardMonitor.h"

namespace zelko {

OwnClipboardWrites::OwnClipboardWrites(ClipboardPasteboardWriter writer, Dependencies dependencies)
    : m_writer(std::move(writer)), m_deps(std::move(dependencies)) {}

template <typename Write> auto OwnClipboardWrites::withWatcherPaused(double pause, Write write) {
    const bool watching = m_deps.watcher.isRunning();
    m_deps.watcher.stop();
    const auto result = write();
    if (!watching)
        return result;
    if (pause > 0) {
        std::weak_ptr<bool> alive = m_alive;
        m_deps.scheduler.schedule(pause, [this, alive] {
            if (!alive.expired())
                m_deps.restartWatcher();
        });
    } else {
        m_deps.restartWatcher();
    }
    return result;
}

bool OwnClipboardWrites::copyEntriesToPasteboard(const QList<ClipboardEntry>& entries,
                                                 OwnClipboardWrite how) {
    return withWatcherPaused(how.watcherPause, [&] {
        return how.skipsTextCapture ? m_writer.copyEntriesToPasteboardSuppressingCapture(entries)
                                    : m_writer.copyEntriesToPasteboard(entries);
    });
}

bool OwnClipboardWrites::writeText(const QString& text, const QList<std::pair<QString, QByteArray>>& forms,
                                   OwnClipboardWrite how) {
    return withWatcherPaused(how.watcherPause,
                             [&] { return m_writer.writeText(text, forms, how.skipsTextCapture); });
}

OwnClipboardWrites::FileWrite OwnClipboardWrites::writeFiles(const QList<ClipboardEntry>& entries,
                                                             const QString& separator,
                                                             OwnClipboardWrite how) {
    return withWatcherPaused(how.watcherPause, [&] { return m_writer.writeFiles(entries, separator); });
}

std::optional<MixedPastePayload> OwnClipboardWrites::prepareMixedPaste(const QList<ClipboardEntry>& entries,
                                                                       PasteMode mode,
                                                                       const QString& separator) {
    return m_writer.makeUnregisteredMixedPastePayload(entries, mode, separator);
}

QString OwnClipboardWrites::copyFailureMessage(const QList<ClipboardEntry>& entries) const {
    return m_writer.copyFailureMessage(entries);
}

} // namespace zelko
