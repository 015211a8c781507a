#include "platform/linux/X11Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(X11WorkspaceTest, OpensOnlyWebAndMailLinks) {
    EXPECT_TRUE(X11Workspace::isOpenableLinkScheme(QUrl(QStringLiteral("https://example.com"))));
    EXPECT_TRUE(X11Workspace::isOpenableLinkScheme(QUrl(QStringLiteral("HTTP://example.com"))));
    EXPECT_TRUE(X11Workspace::isOpenableLinkScheme(QUrl(QStringLiteral("mailto:a@example.com"))));
    EXPECT_FALSE(X11Workspace::isOpenableLinkScheme(QUrl(QStringLiteral("ftp://example.com"))));
    EXPECT_FALSE(X11Workspace::isOpenableLinkScheme(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(X11Workspace::isOpenableLinkScheme(QUrl(QStringLiteral("javascript:alert(1)"))));
    X11Workspace workspace;
    EXPECT_FALSE(workspace.openLink(QUrl(QStringLiteral("file:///bin/sh"))));
}

TEST(X11WorkspaceTest, ProgramsScriptsAndDesktopEntriesAreNeverOpened) {
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes, bool executable) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    };
    EXPECT_TRUE(X11Workspace::isRunnableFile(write(QStringLiteral("run.sh"), "#!/bin/sh\necho hi\n", false)));
    EXPECT_TRUE(X11Workspace::isRunnableFile(write(QStringLiteral("tool"), "binary", true)));
    EXPECT_TRUE(
        X11Workspace::isRunnableFile(write(QStringLiteral("App.DESKTOP"), "[Desktop Entry]\n", false)));
    EXPECT_TRUE(X11Workspace::isRunnableFile(write(QStringLiteral("x.py"), "print(1)\n", false)));
    EXPECT_FALSE(X11Workspace::isRunnableFile(write(QStringLiteral("notes.txt"), "hello", false)));
}

TEST(X11WorkspaceTest, DescribesAProcessFromProcAndItsWindowClass) {
    const qint64 pid = QCoreApplication::applicationPid();
    const RunningApplicationInfo info =
        X11Workspace::applicationForProcess(pid, std::nullopt, QStringLiteral("Some-Tool"));
    EXPECT_EQ(info.processId, pid);
    EXPECT_EQ(info.bundleIdentifier, QStringLiteral("some-tool"));
    EXPECT_EQ(info.localizedName, QStringLiteral("Some-Tool"));
    ASSERT_TRUE(info.executablePath);
    EXPECT_EQ(*info.executablePath, QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

TEST(X11WorkspaceTest, RevealReportsTheFileManagersRealAnswer) {
    // The test session bus has no file manager: the reveal must say it did not happen.
    X11Workspace workspace;
    EXPECT_FALSE(workspace.revealInFileManager(QCoreApplication::applicationFilePath()));
    EXPECT_FALSE(workspace.openFile(QStringLiteral("/nonexistent/file.txt")));
}

TEST(X11WorkspaceTest, AskingForTheActiveWindowNeverFails) {
    X11Workspace workspace;
    // Under the test display there may or may not be an active window; either answer is fine,
    // only no crash and no X error may come of it.
    const auto app = workspace.frontmostApplication();
    if (app) {
        EXPECT_TRUE(app->bundleIdentifier || app->localizedName || app->processId > 0);
    }
    (void)workspace.isZelkoActive();
}

} // namespace
} // namespace zelko
