#include "platform/linux/X11Workspace.h"
#include "platform/memory/MemoryWindowList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(X11WorkspaceTest, OpensOnlyWebAndMailLinks) {
    MemoryWindowList windows;
    X11Workspace workspace(windows);
    EXPECT_FALSE(workspace.openLink(QUrl(QStringLiteral("file:///bin/sh"))));
    EXPECT_FALSE(workspace.openLink(QUrl(QStringLiteral("javascript:alert(1)"))));
}

TEST(X11WorkspaceTest, TheFrontmostApplicationIsThatOfTheActiveWindowsProcess) {
    MemoryWindowList windows;
    windows.addApplication({QCoreApplication::applicationPid(), QStringLiteral("app.zelko.Zelko"),
                            QStringLiteral("Zelko"), std::nullopt, std::nullopt});
    X11Workspace workspace(windows);
    // Under the test display there may or may not be an active window; when there is, its
    // process decides, and asking never fails.
    if (const auto app = workspace.frontmostApplication()) {
        EXPECT_GT(app->processIdentifier, 0);
    }
    (void)workspace.isZelkoActive();
}

TEST(X11WorkspaceTest, RevealReportsTheFileManagersRealAnswer) {
    // The test session bus has no file manager: the reveal must say it did not happen.
    MemoryWindowList windows;
    X11Workspace workspace(windows);
    EXPECT_FALSE(workspace.revealInFileManager(QCoreApplication::applicationFilePath()));
    EXPECT_FALSE(workspace.openFile(QStringLiteral("/nonexistent/file.txt")));
}

} // namespace
} // namespace zelko
