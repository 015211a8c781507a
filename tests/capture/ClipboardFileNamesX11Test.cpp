// File names are bytes on the real clipboard: another X client copies files whose names are not
// all UTF-8, and the history keeps them and puts the same bytes back on the clipboard.
#include "ClipboardViewModelTestSupport.h"
#include "common/ClipboardOwnerProcess.h"
#include "common/DesktopRequirement.h"
#include "common/WaitUntil.h"
#include "foundation/LocalPath.h"
#include "platform/linux/QtClipboardPasteboard.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>

namespace zelko::testing {
namespace {

class ClipboardFileNames : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP("needs xclip");
        ASSERT_TRUE(temp.isValid());
    }

    void TearDown() override {
        owner.reset();
        // Qt cannot remove names that are not UTF-8 with the test's folder.
        for (const QByteArray& path : paths)
            ::unlink(path.constData());
    }

    // What another client reads from the clipboard as `target`.
    static QByteArray read(const QString& target) {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                              QStringLiteral("-o"), QStringLiteral("-t"), target});
        // The event loop runs meanwhile: this process owns the clipboard and must answer.
        EXPECT_TRUE(test::waitUntil([&] { return xclip.state() == QProcess::NotRunning; }, 5000));
        return xclip.readAllStandardOutput();
    }

    QTemporaryDir temp;
    std::optional<test::ClipboardOwnerProcess> owner;
    QList<QByteArray> paths;
};

TEST_F(ClipboardFileNames, KeepsNamesThatAreNotUtf8AndPastesTheirBytes) {
    const QByteArray folder = QFile::encodeName(temp.path()) + "/odd/";
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(folder)));
    const QList<QByteArray> names = {"line\nbreak.txt", "tab\tand\rcr.txt", "bad-\xff\xfe-utf8.txt",
                                     "ok.txt"};
    QByteArray uriList;
    for (const QByteArray& name : names) {
        paths.append(folder + name);
        const int fd = ::open(paths.back().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, name.constData(), size_t(name.size())), name.size());
        ::close(fd);
        uriList += "file://" + paths.back().toPercentEncoding("/") + "\r\n";
    }
    QtScheduler scheduler;
    RecordingHistoryStore store(scheduler.clock());
    MapUserDefaults defaults;
    defaults.setBool(QStringLiteral("floatingPasteEnabled"), false);
    MemoryWorkspace workspace;
    FolderStoragePaths storage(temp.path());
    ThreadPoolBackgroundRunner runner;
    QtClipboardPasteboard pasteboard;
    // No files folder: every entry refers to its original, which is what a paste then offers.
    ClipboardViewModel model(ClipboardViewModel::Dependencies{store, [] { return HistoryLimits{}; },
                                                              pasteboard, scheduler, defaults, workspace,
                                                              storage, std::nullopt, runner});

    owner.emplace(temp.path(), test::ClipboardForms{{QStringLiteral("text/uri-list"), uriList}});
    ASSERT_TRUE(owner->isStarted());
    ASSERT_TRUE(test::waitUntil([&] { return model.entries().size() == names.size(); }, 10000))
        << model.entries().size() << " entries";

    QStringList shown;
    QList<ClipboardEntry> pasted;
    for (const QByteArray& path : paths) {
        const auto entry = std::find_if(model.entries().begin(), model.entries().end(), [&](const auto& e) {
            return localpath::toBytes(e.fileMetadata()->originalPath) == path;
        });
        ASSERT_NE(entry, model.entries().end()) << path.toPercentEncoding("/").constData();
        EXPECT_EQ(entry->fileMetadata()->fileSizeBytes, path.size() - folder.size());
        shown.append(entry->content());
        pasted.append(*entry);
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("line\nbreak.txt"), QStringLiteral("tab\tand\rcr.txt"),
                                  QStringLiteral("bad-\uFFFD\uFFFD-utf8.txt"), QStringLiteral("ok.txt")}));

    ASSERT_TRUE(model.ownWrites().copyEntriesToPasteboard(pasted));
    EXPECT_EQ(read(QStringLiteral("text/uri-list")), uriList);
    QByteArray gnomeList = uriList;
    gnomeList.replace("\r\n", "\n").chop(1);
    EXPECT_EQ(read(QStringLiteral("x-special/gnome-copied-files")), "copy\n" + gnomeList);
}

} // namespace
} // namespace zelko::testing
