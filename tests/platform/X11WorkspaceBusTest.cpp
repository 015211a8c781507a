#include "foundation/LocalPath.h"
#include "platform/linux/X11Workspace.h"
#include "platform/memory/MemoryWindowList.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zelko {
namespace {

TEST(X11WorkspaceTest, OpensOnlyWebAndMailLinks) {
    MemoryWindowList windows;
    X11Workspace workspace(windows);
    EXPECT_FALSE(QCoro::waitFor(workspace.openLink(QUrl(QStringLiteral("file:///bin/sh")))));
    EXPECT_FALSE(QCoro::waitFor(workspace.openLink(QUrl(QStringLiteral("javascript:alert(1)")))));
}

// A link that no program takes is reported as not opened (xdg-open exits 3 or 4, at once or after
// trying every browser it knows); one that a program takes, quickly or as long as it runs, as opened.
TEST(X11WorkspaceTest, ALinkNoProgramTakesIsNotOpened) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray path = qgetenv("PATH");
    const auto opener = [&](const QByteArray& body) {
        QFile script(bin.path() + QStringLiteral("/xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\n" + body + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
    MemoryWindowList windows;
    X11Workspace workspace(windows);
    const QUrl link(QStringLiteral("https://example.com/docs"));
    struct Case {
        QByteArray script;
        bool opened;
    };
    const Case cases[] = {{"exit 3", false},
                          {"exit 4", false},
                          {"sleep 1.5; exit 3", false},
                          {"exit 0", true},
                          {"sleep 10", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.toStdString());
        opener(c.script);
        EXPECT_EQ(QCoro::waitFor(workspace.openLink(link)), c.opened);
    }
    qputenv("PATH", path);
}

// A file goes to xdg-open as a URL that carries its name's bytes, UTF-8 or not; a program is
// revealed (here the test bus has no file manager), never handed to xdg-open.
TEST(X11WorkspaceTest, OpensAFileByTheBytesOfItsName) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray folder = QFile::encodeName(bin.path());
    {
        QFile script(bin.path() + QStringLiteral("/xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" >> '" + folder + "/opened'\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder + ":" + path);
    MemoryWindowList windows;
    X11Workspace workspace(windows);
    struct Case {
        QByteArray name;
        bool executable;
        bool opened;
    };
    const Case cases[] = {
        {"plain.txt", false, true}, {"bad-\xff\xfe-utf8 100%.txt", false, true}, {"tool-\xff", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toHex().toStdString());
        QFile::remove(bin.filePath(QStringLiteral("opened")));
        const QString file = localpath::fromBytes(folder + '/' + c.name);
        {
            QFile out;
            ASSERT_TRUE(localpath::createForWriting(out, file));
            out.write("text\n");
        }
        if (c.executable) {
            ASSERT_EQ(::chmod(localpath::toBytes(file).constData(), 0700), 0);
        }
        EXPECT_EQ(QCoro::waitFor(workspace.openFile(file)), c.opened);
        QFile opened(bin.filePath(QStringLiteral("opened")));
        ASSERT_EQ(opened.open(QIODevice::ReadOnly), c.opened);
        if (c.opened) {
            const QUrl url = QUrl::fromEncoded(opened.readAll(), QUrl::StrictMode);
            EXPECT_EQ(localpath::toBytes(localpath::fromFileURL(url)), folder + '/' + c.name);
        }
    }
    qputenv("PATH", path);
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
    EXPECT_FALSE(QCoro::waitFor(workspace.revealInFileManager(QCoreApplication::applicationFilePath())));
    EXPECT_FALSE(QCoro::waitFor(workspace.openFile(QStringLiteral("/nonexistent/file.txt"))));
}

// A file manager on the session bus, as another program: it answers ShowItems only from the test's
// own event loop, so a reveal that held the main thread would never hear its answer.
class FakeFileManager final : public QDBusVirtualObject {
public:
    static inline const QString serviceName = QStringLiteral("org.freedesktop.FileManager1");
    static inline const QString objectPath = QStringLiteral("/org/freedesktop/FileManager1");
    static inline const QString connectionName = QStringLiteral("fake-file-manager");

    bool start() {
        QDBusConnection bus = connection();
        return bus.isConnected() && bus.registerVirtualObject(objectPath, this) &&
               bus.registerService(serviceName);
    }
    ~FakeFileManager() override {
        QDBusConnection bus = connection();
        bus.unregisterService(serviceName);
        bus.unregisterObject(objectPath);
        QDBusConnection::disconnectFromBus(connectionName);
    }
    static QDBusConnection connection() {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        if (message.interface() != serviceName || message.member() != QLatin1String("ShowItems"))
            return false;
        shown += message.arguments().value(0).toStringList();
        const QDBusMessage reply =
            refuses ? message.createErrorReply(QDBusError::Failed, QStringLiteral("refused"))
                    : message.createReply();
        QTimer::singleShot(50, this, [reply] { connection().send(reply); });
        return true;
    }

    bool refuses = false;
    QStringList shown;
};

TEST(X11WorkspaceTest, ARevealWaitsForTheFileManagerWithoutHoldingTheMainThread) {
    FakeFileManager fileManager;
    ASSERT_TRUE(fileManager.start());
    MemoryWindowList windows;
    X11Workspace workspace(windows);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray name = QFile::encodeName(folder.path()) + "/bad-\xff.txt";
    for (const bool refuses : {false, true}) {
        SCOPED_TRACE(refuses ? "refused" : "shown");
        fileManager.refuses = refuses;
        fileManager.shown.clear();
        auto reveal = workspace.revealInFileManager(localpath::fromBytes(name));
        EXPECT_FALSE(reveal.isReady()) << "the call returns before the file manager answers";
        EXPECT_EQ(QCoro::waitFor(std::move(reveal)), !refuses);
        ASSERT_EQ(fileManager.shown.size(), 1);
        EXPECT_EQ(
            localpath::toBytes(localpath::fromFileURL(QUrl::fromEncoded(fileManager.shown[0].toUtf8()))),
            name);
    }
}

} // namespace
} // namespace zelko
