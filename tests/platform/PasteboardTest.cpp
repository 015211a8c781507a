#include "platform/linux/QtClipboardPasteboard.h"
#include "platform/memory/MemoryPasteboard.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(PasteboardContent, WritesTextsAndFilesInOrder) {
    const QList<PasteboardObject> objects{QStringLiteral("A, B"), QUrl::fromLocalFile("/home/u/c d.png"),
                                          QStringLiteral("D")};
    const auto content = PasteboardContent::forObjects(objects);
    EXPECT_EQ(content.get(PasteboardType::string), QByteArray("A, B\n/home/u/c d.png\nD"));
    EXPECT_EQ(content.get(PasteboardType::fileURL), QByteArray("file:///home/u/c%20d.png\r\n"));
    EXPECT_EQ(content.get(PasteboardType::gnomeCopiedFiles), QByteArray("copy\nfile:///home/u/c%20d.png"));

    const auto textOnly = PasteboardContent::forObjects({QStringLiteral("x")});
    EXPECT_FALSE(textOnly.get(PasteboardType::fileURL).has_value());
}

TEST(PasteboardContent, ParsesUriLists) {
    struct Case {
        QByteArray input;
        int count;
    };
    const Case cases[] = {
        {"file:///a\r\nfile:///b%20c\r\n", 2},
        {"# comment\nfile:///a\n", 1},
        {"", -1},
        {"\n\n", -1},
    };
    for (const auto& c : cases) {
        const auto urls = PasteboardContent::parseFileURLs(c.input);
        if (c.count < 0)
            EXPECT_FALSE(urls.has_value()) << c.input.constData();
        else
            ASSERT_EQ(urls ? urls->size() : -1, c.count) << c.input.constData();
    }
    EXPECT_EQ(PasteboardContent::parseFileURLs("file:///b%20c")->first().toLocalFile(),
              QStringLiteral("/b c"));
}

TEST(PasteboardContent, NormalizesOwnerTypeNames) {
    EXPECT_EQ(PasteboardContent::normalizedType("text/plain;charset=utf-8"), PasteboardType::string);
    EXPECT_EQ(PasteboardContent::normalizedType("UTF8_STRING"), PasteboardType::string);
    EXPECT_EQ(PasteboardContent::normalizedType("application/rtf"), PasteboardType::rtf);
    EXPECT_EQ(PasteboardContent::normalizedType("text/html;charset=utf-8"), PasteboardType::html);
    EXPECT_EQ(PasteboardContent::normalizedType("image/png"), PasteboardType::png);
}

TEST(MemoryPasteboard, CountsEveryChangeAndLogsWrites) {
    MemoryPasteboard pasteboard;
    pasteboard.simulateTextCopy(QStringLiteral("hello"));
    EXPECT_EQ(pasteboard.changeCount(), 1);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("hello"));

    pasteboard.clearContents();
    EXPECT_TRUE(pasteboard.setString(QStringLiteral("mine")));
    EXPECT_EQ(pasteboard.changeCount(), 3);
    ASSERT_EQ(pasteboard.writeLog().size(), 1);

    pasteboard.setFailsWrites(true);
    pasteboard.clearContents();
    EXPECT_FALSE(pasteboard.setString(QStringLiteral("refused")));
    EXPECT_FALSE(pasteboard.string().has_value());
}

TEST(MemoryPasteboard, ReadsOnlyLocalFileURLs) {
    MemoryPasteboard pasteboard;
    pasteboard.simulateFilesCopy(
        {QUrl(QStringLiteral("https://example.com/x")), QUrl::fromLocalFile("/tmp/a")});
    ASSERT_TRUE(pasteboard.fileURLs().has_value());
    EXPECT_EQ(pasteboard.fileURLs()->size(), 1);
    pasteboard.simulateFilesCopy({QUrl(QStringLiteral("https://example.com/x"))});
    EXPECT_FALSE(pasteboard.fileURLs().has_value());
}

// The real clipboard, against another X client (xclip).
class X11Pasteboard : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X11 display";
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            GTEST_SKIP() << "needs xclip";
    }

    // Runs xclip without blocking the event loop, which must answer selection requests.
    static QByteArray xclip(const QStringList& arguments, const QByteArray& input = {}) {
        QProcess process;
        process.start(QStringLiteral("xclip"), arguments);
        process.write(input);
        process.closeWriteChannel();
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        if (process.state() != QProcess::NotRunning)
            loop.exec();
        return process.readAllStandardOutput();
    }

    static void waitForChange(const Pasteboard& pasteboard, qint64 from) {
        for (int i = 0; i < 250 && pasteboard.changeCount() == from; ++i) {
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
};

TEST_F(X11Pasteboard, ReadsWhatAnotherApplicationCopied) {
    QtClipboardPasteboard pasteboard;
    const qint64 before = pasteboard.changeCount();
    xclip({"-selection", "clipboard", "-t", "text/html"}, "<b>bold</b>");
    waitForChange(pasteboard, before);
    EXPECT_GT(pasteboard.changeCount(), before);
    EXPECT_TRUE(pasteboard.types().contains(PasteboardType::html));
    EXPECT_EQ(pasteboard.data(PasteboardType::html), QByteArray("<b>bold</b>"));

    const qint64 second = pasteboard.changeCount();
    xclip({"-selection", "clipboard", "-t", "text/uri-list"},
          "file:///etc/hostname\r\nfile:///etc/hosts\r\n");
    waitForChange(pasteboard, second);
    const auto files = pasteboard.fileURLs();
    ASSERT_TRUE(files.has_value());
    EXPECT_EQ(files->size(), 2);
}

TEST_F(X11Pasteboard, OtherApplicationsReadWhatItWrote) {
    QtClipboardPasteboard pasteboard;
    pasteboard.clearContents();
    ASSERT_TRUE(pasteboard.writeObjects({QStringLiteral("héllo")}));
    EXPECT_EQ(QString::fromUtf8(xclip({"-selection", "clipboard", "-o", "-t", "UTF8_STRING"})),
              QStringLiteral("héllo"));

    pasteboard.clearContents();
    ASSERT_TRUE(pasteboard.writeObjects({QUrl::fromLocalFile("/etc/hosts")}));
    EXPECT_EQ(xclip({"-selection", "clipboard", "-o", "-t", "text/uri-list"}),
              QByteArray("file:///etc/hosts\r\n"));
}

} // namespace
} // namespace zelko
