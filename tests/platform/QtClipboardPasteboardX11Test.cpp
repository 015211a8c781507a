/*
 * Exercises QtClipboardPasteboard in both directions across a process boundary, with xclip as the
 * other X client. One test lets xclip take the selection, waits for the change count to move and
 * then reads the types, data and file URLs. The other writes through the pasteboard and has xclip
 * ask for it back, which works only while this process keeps handling events.
 */
#include "common/DesktopRequirement.h"
#include "platform/linux/QtClipboardPasteboard.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// The real clipboard, against another X client (xclip).
class X11Pasteboard : public ::testing::Test {
protected:
    void SetUp() override {
        // With another Qt platform plugin the clipboard here would not be the X selection that
        // xclip uses.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP("needs xclip");
    }

    // Runs xclip without blocking the event loop, which must answer selection requests.
    static QByteArray xclip(const QStringList& arguments, const QByteArray& input = {}) {
        QProcess process;
        process.start(QStringLiteral("xclip"), arguments);
        process.write(input);
        // End of input tells a copying xclip that it has the whole content.
        process.closeWriteChannel();
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        // A process that failed to start or has already ended emits no further finished signal,
        // and the loop would then sit out its full 5 seconds.
        if (process.state() != QProcess::NotRunning)
            loop.exec();
        return process.readAllStandardOutput();
    }

    // Polls for at most 250 rounds of 20 ms, about 5 seconds, running events so the change can
    // arrive. It returns quietly on a timeout, leaving the caller's expectations to fail.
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

    // Taken anew, since the count from before the first copy already differs and would end the
    // wait at once.
    const qint64 second = pasteboard.changeCount();
    xclip({"-selection", "clipboard", "-t", "text/uri-list"},
          "file:///etc/hostname\r\nfile:///etc/hosts\r\n");
    waitForChange(pasteboard, second);
    const auto files = pasteboard.fileURLs();
    ASSERT_TRUE(files.has_value());
    // The CRLF after the last entry must not count as a third file.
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
