#pragma once

#include "platform/Workspace.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QList>
#include <QObject>

namespace zelko {

// A scriptable desktop for tests: set the frontmost application and the answers of the open,
// reveal and activation services; every request is logged. A successful activation makes the
// application frontmost. With `holdsAnswers`, opening and revealing wait until `releaseAnswers`,
// as a slow opener or file manager would.
class MemoryWorkspace final : public QObject, public Workspace {
    Q_OBJECT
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
    QCoro::Task<bool> openLink(QUrl url) override {
        openedLinks.append(url);
        co_await heldAnswer();
        co_return opensLinks;
    }
    QCoro::Task<bool> openFile(QString path) override {
        openedFiles.append(path);
        co_await heldAnswer();
        co_return opensFiles;
    }
    QCoro::Task<bool> revealInFileManager(QString path) override {
        revealedFiles.append(path);
        co_await heldAnswer();
        co_return reveals;
    }
    // Lets every held open and reveal answer, and their callers hear it.
    void releaseAnswers() {
        holdsAnswers = false;
        Q_EMIT answersReleased();
        QCoreApplication::processEvents();
    }

    std::optional<RunningApplication> frontmost{};
    bool zelkoActive = false;
    bool opensLinks = true;
    bool opensFiles = true;
    bool reveals = true;
    bool activates = true;
    bool holdsAnswers = false;
    QList<QUrl> openedLinks{};
    QList<QString> openedFiles{};
    QList<QString> revealedFiles{};
    QList<RunningApplication> activatedApplications{};

Q_SIGNALS:
    void answersReleased();

private:
    QCoro::Task<> heldAnswer() {
        if (holdsAnswers)
            co_await qCoro(this, &MemoryWorkspace::answersReleased);
    }
};

} // namespace zelko
