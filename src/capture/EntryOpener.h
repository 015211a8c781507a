#pragma once

#include "history/ClipboardEntry.h"

#include <QCoroTask>
#include <QUrl>
#include <functional>
#include <optional>

namespace zelko {

class Workspace;

// Hands what an entry points at to the desktop: its link to the browser, its file to the
// program for it, or the file to the file manager. Each completes with the desktop's real
// answer; an entry with nothing to open is false at once. The entry is read before anything
// is waited for, and nothing of the opener is touched after the wait.
class EntryOpener {
public:
    // Where the entry's file or link is now; absent when there is none.
    using Locate = std::function<std::optional<QUrl>(const ClipboardEntry&)>;

    struct Dependencies {
        Workspace& workspace;
        Locate fileURL;
        Locate linkURL;
    };

    explicit EntryOpener(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

    QCoro::Task<bool> openLink(const ClipboardEntry& entry);
    QCoro::Task<bool> openFile(const ClipboardEntry& entry);
    QCoro::Task<bool> revealInFileManager(const ClipboardEntry& entry);

private:
    Dependencies m_deps;
};

} // namespace zelko
