#pragma once

#include "platform/Workspace.h"

#include <QList>

namespace zelko {

// A scriptable desktop for tests: set the frontmost application and the answers of the open,
// reveal and activation services; every request is logged. A successful activation makes the
// application frontmost.
class MemoryWorkspace final : public Workspace {
public:
    std::optional<RunningApplication> frontmostApplication() const override { return frontmost; }
    bool isZelkoActive() const override { return zelkoActive; }
    QCoro::Task<bool> activate(RunningApplication application) override {
        activatedApplications.append(application);
        if (!activates)
            co_return false;
        frontmost = application;
        zelkoActive = false;
        co_return true;
    }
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
    bool activates = true;
    QList<QUrl> openedLinks{};
    QList<QString> openedFiles{};
    QList<QString> revealedFiles{};
    QList<RunningApplication> activatedApplications{};
};

} // namespace zelko
