#pragma once

#include "platform/Workspace.h"

#include <QList>

namespace zelko {

// A scriptable desktop for tests: set the frontmost application and the answers of the open and
// reveal services; every request is logged.
class MemoryWorkspace final : public Workspace {
public:
    std::optional<RunningApplication> frontmostApplication() const override { return frontmost; }
    bool isZelkoActive() const override { return zelkoActive; }
    bool openLink(const QUrl& url) override {
        openedLinks.append(url);
        return opensLinks;
    }
    bool openFile(const QString& path) override {
        openedFiles.append(path);
        return opensFiles;
    }
    bool revealInFileManager(const QString& path) override {
        revealedFiles.append(path);
        return reveals;
    }

    std::optional<RunningApplication> frontmost{};
    bool zelkoActive = false;
    bool opensLinks = true;
    bool opensFiles = true;
    bool reveals = true;
    QList<QUrl> openedLinks{};
    QList<QString> openedFiles{};
    QList<QString> revealedFiles{};
};

} // namespace zelko
