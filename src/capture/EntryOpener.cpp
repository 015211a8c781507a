/*
 * Looks up where an entry's link or file is through the functions it was given, then awaits the
 * workspace and returns its answer. With no location the workspace is not called. File locations
 * are turned from URLs into local paths first, while links are passed on as URLs.
 */
#include "capture/EntryOpener.h"

#include "foundation/LocalPath.h"
#include "platform/Workspace.h"

namespace zelko {

QCoro::Task<bool> EntryOpener::openLink(const ClipboardEntry& entry) {
    const auto target = m_deps.linkURL(entry);
    if (!target)
        co_return false;
    co_return co_await m_deps.workspace.openLink(*target);
}

QCoro::Task<bool> EntryOpener::openFile(const ClipboardEntry& entry) {
    const auto location = m_deps.fileURL(entry);
    if (!location)
        co_return false;
    co_return co_await m_deps.workspace.openFile(localpath::fromFileURL(*location));
}

QCoro::Task<bool> EntryOpener::revealInFileManager(const ClipboardEntry& entry) {
    const auto location = m_deps.fileURL(entry);
    if (!location)
        co_return false;
    co_return co_await m_deps.workspace.revealInFileManager(localpath::fromFileURL(*location));
}

} // namespace zelko
