/*
 * Drives a ClipboardMonitor against an in-memory pasteboard and a scheduler moved by hand, so a
 * test decides when the monitor gets to look. A typical test starts the monitor, puts content on
 * the pasteboard, advances the scheduler and then reads the changes that the start callback
 * appended to the fixture's list. Advancing by 0 gives the monitor its next turn, while advancing
 * by 0.25 is enough for one poll. Order matters throughout: content copied before the first start
 * counts as seen, and two copies made before one advance collapse into the later one. Refusals and
 * background image writing are observed through a handler and a runner attached once the monitor
 * exists.
 */
#include "capture/ClipboardMonitor.h"
#include "ClipboardViewModelTestSupport.h"
#include "platform/memory/MemoryPasteboard.h"

#include "foundation/Hashing.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// GoogleTest builds a new fixture for each test, so no pasteboard content, image file or report
// carries over from one test to the next.
class ClipboardMonitorTest : public ::testing::Test {
protected:
    ClipboardMonitor& makeMonitor() {
        // The filter lambda reads dropsConcealed at each call rather than copying it, so a test
        // can switch the setting after the monitor has been built.
        monitor = std::make_unique<ClipboardMonitor>(
            pasteboard, scheduler, temp.path(), [this](const Pasteboard& pb) {
                // True means the copy is dropped. A pasteboard without the hint form yields an
                // empty optional, which compares unequal to the bytes, so ordinary copies pass.
                return dropsConcealed && pb.data(PasteboardType::passwordManagerHint) == QByteArray("secret");
            });
        // What the pasteboard holds at this moment counts as already seen. A test that expects a
        // report has to copy its content after calling makeMonitor.
        monitor->start([this](const ClipboardChange& change) { reports.append(change); },
                       ClipboardMonitor::pollInterval);
        return *monitor;
    }

    static QImage smallImage(QRgb color = qRgb(200, 10, 10)) {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }

    static PasteboardContent contentWith(std::initializer_list<std::pair<QString, QByteArray>> forms) {
        PasteboardContent content;
        for (const auto& [type, bytes] : forms)
            content.set(type, bytes);
        return content;
    }

    // Lets the pasteboard do the encoding, so the bytes match what a copied image offers there.
    // The result is dereferenced unchecked and relies on an image copy storing a PNG form.
    static QByteArray pngBytes(const QImage& image) {
        MemoryPasteboard scratch;
        scratch.simulateImageCopy(image);
        return *scratch.data(PasteboardType::png);
    }

    // Members are destroyed in reverse order, so the monitor goes before the scheduler, the
    // pasteboard and the folder it was built with. Keep it declared after them.
    QTemporaryDir temp;
    MemoryPasteboard pasteboard;
    ManualScheduler scheduler;
    bool dropsConcealed = true;
    std::unique_ptr<ClipboardMonitor> monitor;
    QList<ClipboardChange> reports;
};

TEST_F(ClipboardMonitorTest, NeverReportsWhatTheClipboardHeldAtStart) {
    pasteboard.simulateTextCopy(QStringLiteral("before launch"));
    auto& watcher = makeMonitor();
    scheduler.advance(1);
    watcher.stop();
    // Nothing was copied between stop and start, so the restart must not make the old content look
    // new.
    watcher.start([this](const ClipboardChange& change) { reports.append(change); }, 0.25);
    scheduler.advance(1);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(ClipboardMonitorTest, ReportsOneChangePerTickOfTheLatestContent) {
    makeMonitor();
    pasteboard.simulateTextCopy(QStringLiteral("first"));
    pasteboard.simulateTextCopy(QStringLiteral("second"));
    // Both copies fall before the same poll, so only "second" is still there to be read.
    scheduler.advance(0.25);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(std::get<ClipboardTextChange>(reports[0]).text, QStringLiteral("second"));
    // A further second covers several polls of unchanged content, none of which may repeat the
    // report.
    scheduler.advance(1);
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(ClipboardMonitorTest, AChangeMadeWhileStoppedIsSeenAfterTheRestart) {
    auto& watcher = makeMonitor();
    watcher.stop();
    pasteboard.simulateTextCopy(QStringLiteral("while stopped"));
    scheduler.advance(1);
    EXPECT_TRUE(reports.isEmpty());
    // The restart has to remember what was last seen before the stop. If it took the present
    // content as seen, as the first start does, this copy would be lost.
    watcher.start([this](const ClipboardChange& change) { reports.append(change); }, 0.25);
    scheduler.advance(0.25);
    ASSERT_EQ(reports.size(), 1);
}

TEST_F(ClipboardMonitorTest, AConcealedCopyIsNeverReportedEvenAfterTheSettingIsSwitchedOff) {
    makeMonitor();
    pasteboard.simulateCopy(
        contentWith({{PasteboardType::string, "hunter2"}, {PasteboardType::passwordManagerHint, "secret"}}));
    // The poll has to happen while the setting is still on: it judges the copy and marks it as
    // seen. Later polls find no new change, so switching the setting off does not bring the copy
    // back.
    scheduler.advance(0.25);
    dropsConcealed = false;
    scheduler.advance(1);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(ClipboardMonitorTest, ReadsInTheOrderOfPreference) {
    const QByteArray png = pngBytes(smallImage());
    struct Case {
        const char* name;
        PasteboardContent content;
        // Compared with the index of the ClipboardChange variant, so reordering its alternatives
        // would change what these numbers mean.
        int expectedIndex; // 0 text, 1 files, 2 image, -1 nothing
        bool expectsRichText;
    };
    // Beside an image, text wins only if it has a rich form and is more than a single link.
    // "styled" with RTF therefore gives 0, while the example link with HTML and the bare "caption"
    // both give 2. Take the image away and the same kind of link is text again, with its HTML
    // kept.
    const Case cases[] = {
        {"files beat text",
         contentWith({{PasteboardType::fileURL, "file:///etc/hosts\r\n"}, {PasteboardType::string, "x"}}), 1,
         false},
        {"text with RTF beats an image",
         contentWith({{PasteboardType::string, "styled"},
                      {PasteboardType::rtf, "{\\rtf1}"},
                      {PasteboardType::png, png}}),
         0, true},
        {"text with HTML that is a single link loses to an image",
         contentWith({{PasteboardType::string, "https://example.com"},
                      {PasteboardType::html, "<a href=x>x</a>"},
                      {PasteboardType::png, png}}),
         2, false},
        {"a single link with HTML and no image is plain text keeping the HTML",
         contentWith({{PasteboardType::string, "https://example.com"}, {PasteboardType::html, "<a>x</a>"}}),
         0, true},
        {"a plain string beside an image gives the image",
         contentWith({{PasteboardType::string, "caption"}, {PasteboardType::png, png}}), 2, false},
        {"white space only is plain text as read", contentWith({{PasteboardType::string, "  \n "}}), 0,
         false},
        {"an empty string is nothing", contentWith({{PasteboardType::string, ""}}), -1, false},
    };
    makeMonitor();
    for (const auto& c : cases) {
        // One monitor serves all the cases, so the list is emptied to let each case count its own
        // reports from zero.
        reports.clear();
        pasteboard.simulateCopy(c.content);
        scheduler.advance(0.25);
        if (c.expectedIndex < 0) {
            EXPECT_TRUE(reports.isEmpty()) << c.name;
            // There is no reports[0] to inspect when nothing was reported.
            continue;
        }
        ASSERT_EQ(reports.size(), 1) << c.name;
        EXPECT_EQ(static_cast<int>(reports[0].index()), c.expectedIndex) << c.name;
        // Only the text alternative carries richText; for files and images the flag in the table
        // is not checked.
        if (const auto* text = std::get_if<ClipboardTextChange>(&reports[0])) {
            EXPECT_EQ(text->richText.has_value(), c.expectsRichText) << c.name;
        }
    }
}

TEST_F(ClipboardMonitorTest, WhiteSpaceTextIsReportedUntrimmed) {
    makeMonitor();
    pasteboard.simulateTextCopy(QStringLiteral("  \n "));
    scheduler.advance(0.25);
    ASSERT_EQ(reports.size(), 1);
    // The table above checks only which kind of change is reported; here the exact characters
    // count, including the line break and the spaces around it.
    EXPECT_EQ(std::get<ClipboardTextChange>(reports[0]).text, QStringLiteral("  \n "));
}

TEST_F(ClipboardMonitorTest, LabelsContinuityCopies) {
    makeMonitor();
    pasteboard.simulateCopy(
        contentWith({{PasteboardType::string, "from phone"}, {ClipboardMonitor::continuityMarkerType, ""}}));
    scheduler.advance(0.25);
    ASSERT_EQ(reports.size(), 1);
    const auto& source = std::get<ClipboardTextChange>(reports[0]).sourceApp;
    // Stops the test when no source was set, because the next lines dereference it.
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(source->name, QStringLiteral("Apple Continuity"));
    EXPECT_FALSE(source->bundleIdentifier.has_value());
}

TEST_F(ClipboardMonitorTest, WritesImagesAsNumberedPngFilesWithTheirFingerprint) {
    makeMonitor();
    pasteboard.simulateImageCopy(smallImage(qRgb(1, 2, 3)));
    scheduler.advance(0.25);
    // The advance between the copies gives each image its own poll; without it only the second
    // would be written. The colours differ so that the two files have different bytes and hence
    // different fingerprints.
    pasteboard.simulateImageCopy(smallImage(qRgb(4, 5, 6)));
    scheduler.advance(0.25);
    ASSERT_EQ(reports.size(), 2);
    const auto first = std::get<ClipboardImageFileChange>(reports[0]);
    const auto second = std::get<ClipboardImageFileChange>(reports[1]);
    const QString firstName = QFileInfo(first.url.toLocalFile()).fileName();
    const QString secondName = QFileInfo(second.url.toLocalFile()).fileName();
    EXPECT_TRUE(firstName.startsWith(QStringLiteral("Screenshot "))) << firstName.toStdString();
    EXPECT_TRUE(firstName.endsWith(QStringLiteral(".png")));
    // Dropping the four characters of ".png" leaves the shared stem, so "Screenshot X.png" is
    // followed by "Screenshot X-2.png".
    EXPECT_EQ(secondName, firstName.chopped(4) + QStringLiteral("-2.png"));
    EXPECT_TRUE(first.url.toLocalFile().contains(QStringLiteral("zelko-pasteboard-images")));
    QFile file(first.url.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A SHA-256 digest has 32 bytes, which makes 64 hexadecimal digits.
    EXPECT_EQ(first.fingerprint.size(), 64);
    EXPECT_NE(first.fingerprint, second.fingerprint);
}

TEST_F(ClipboardMonitorTest, WritesImagesOffTheMainThreadInTheOrderOfTheCopies) {
    auto& watcher = makeMonitor();
    testing::ManualBackgroundRunner runner;
    const auto cancelled = std::make_shared<std::atomic<bool>>(false);
    // From here on a poll only hands the image to the runner, and the work waits until runAll. The
    // shared flag lets the test call off work that is already queued.
    watcher.setImageRunner(&runner, cancelled);
    const QDir folder(temp.filePath(ClipboardMonitor::imageFolderName));
    // Lists the folder anew at each call. A folder that does not exist gives an empty list, so the
    // count is 0 before the first image.
    const auto written = [&] { return folder.entryList(QDir::Files).size(); };

    // Another format is decoded and encoded as PNG by the runner, not on the tick.
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(smallImage(qRgb(7, 8, 9)).save(&buffer, "BMP"));
    }
    pasteboard.simulateCopy(contentWith({{QStringLiteral("image/bmp"), bmp}}));
    scheduler.advance(0.25);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(written(), 0);
    runner.runAll();
    ASSERT_EQ(reports.size(), 1);
    const auto image = std::get<ClipboardImageFileChange>(reports[0]);
    QImageReader reader(image.url.toLocalFile());
    EXPECT_EQ(reader.format(), QByteArray("png"));
    EXPECT_EQ(reader.read().pixel(0, 0), qRgb(7, 8, 9));
    QFile file(image.url.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The fingerprint is taken from the PNG file as written, not from the BMP bytes that were
    // copied.
    EXPECT_EQ(image.fingerprint, sha256HexString(file.readAll()));

    // Changes made while an image is written wait for it: both are reported, in order, and the
    // latest content stands for the changes in between.
    reports.clear();
    pasteboard.simulateImageCopy(smallImage(qRgb(1, 1, 1)));
    scheduler.advance(0.25);
    pasteboard.simulateTextCopy(QStringLiteral("in between"));
    pasteboard.simulateImageCopy(smallImage(qRgb(2, 2, 2)));
    scheduler.advance(1);
    EXPECT_TRUE(reports.isEmpty());
    runner.runAll();
    // The first runAll finishes image (1, 1, 1). This turn then lets the monitor look at the
    // pasteboard again, where it finds (2, 2, 2) and queues it for the second runAll. The text
    // copied in between has been replaced by then and is never reported.
    scheduler.advance(0);
    runner.runAll();
    ASSERT_EQ(reports.size(), 2);
    const auto firstImage = std::get<ClipboardImageFileChange>(reports[0]).url.toLocalFile();
    const auto secondImage = std::get<ClipboardImageFileChange>(reports[1]).url.toLocalFile();
    EXPECT_EQ(QImage(firstImage).pixel(0, 0), qRgb(1, 1, 1));
    EXPECT_EQ(QImage(secondImage).pixel(0, 0), qRgb(2, 2, 2));
    // One file from the BMP above and two from this round.
    EXPECT_EQ(written(), 3);

    // Quitting: an image not yet written is not, and nothing is reported.
    reports.clear();
    pasteboard.simulateImageCopy(smallImage(qRgb(4, 4, 4)));
    scheduler.advance(0.25);
    *cancelled = true;
    // The flag was raised after the image was queued, so it has to be looked at when the work
    // runs, not only when it is handed over.
    runner.runAll();
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(written(), 3);
}

TEST_F(ClipboardMonitorTest, AnImageThatDoesNotDecodeGivesTheTextBesideIt) {
    makeMonitor();
    // A JPEG by its header, and nothing after it.
    const QByteArray broken("\xff\xd8\xff\xe0 not really a picture");
    pasteboard.simulateCopy(
        contentWith({{PasteboardType::string, "caption"}, {QStringLiteral("image/jpeg"), broken}}));
    // An image normally beats a plain string beside it, so the caption is reported only because
    // decoding failed.
    scheduler.advance(0.25);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(std::get<ClipboardTextChange>(reports[0]).text, QStringLiteral("caption"));
    // Without the text nothing is reported.
    reports.clear();
    pasteboard.simulateCopy(contentWith({{QStringLiteral("image/jpeg"), broken}}));
    scheduler.advance(0.25);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(ClipboardMonitorTest, AnAnnouncedChangeIsTakenInOnTheNextTurnNotAtTheNextTick) {
    auto& watcher = makeMonitor();
    pasteboard.simulateTextCopy(QStringLiteral("first"));
    pasteboard.simulateTextCopy(QStringLiteral("second"));
    // Advancing by 0 runs what is due now without reaching the next poll, so this report can come
    // only from the announcement.
    scheduler.advance(0);
    ASSERT_EQ(reports.size(), 1); // two announcements before the turn: one report, of the latest
    EXPECT_EQ(std::get<ClipboardTextChange>(reports[0]).text, QStringLiteral("second"));
    scheduler.advance(1);
    EXPECT_EQ(reports.size(), 1);

    // While stopped an announcement does nothing; the first tick after the restart reports it.
    watcher.stop();
    pasteboard.simulateTextCopy(QStringLiteral("while stopped"));
    scheduler.advance(1);
    EXPECT_EQ(reports.size(), 1);
    watcher.start([this](const ClipboardChange& change) { reports.append(change); }, 0.25);
    // The announcement made while stopped was not kept for later: this turn reports nothing, and
    // the copy waits for the poll below.
    scheduler.advance(0);
    EXPECT_EQ(reports.size(), 1);
    scheduler.advance(0.25);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(std::get<ClipboardTextChange>(reports[1]).text, QStringLiteral("while stopped"));
}

TEST_F(ClipboardMonitorTest, SaysWhatItCouldNotTake) {
    auto& watcher = makeMonitor();
    QList<ClipboardMonitor::Refusal> refusals;
    watcher.setRefusalHandler([&](const ClipboardMonitor::Refusal& refusal) { refusals.append(refusal); });

    // A form too large to read: refused when nothing else of the copy is taken.
    pasteboard.simulateCopy({}, std::nullopt,
                            std::make_pair(QStringLiteral("UTF8_STRING"), qint64(500'000'000)));
    scheduler.advance(0.25);
    EXPECT_TRUE(reports.isEmpty());
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals[0].kind, ClipboardMonitor::Refusal::Kind::tooLarge);
    EXPECT_EQ(refusals[0].amount, 500'000'000);
    // The oversized image is passed over in silence because the text was taken, so the refusal
    // count stays at 1.
    pasteboard.simulateCopy(contentWith({{PasteboardType::string, "the text beside it"}}), std::nullopt,
                            std::make_pair(QStringLiteral("image/png"), qint64(90'000'000)));
    scheduler.advance(0.25);
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(refusals.size(), 1);
}

TEST_F(ClipboardMonitorTest, KeepsTheBytesOfFileNames) {
    auto& watcher = makeMonitor();
    QList<ClipboardMonitor::Refusal> refusals;
    watcher.setRefusalHandler([&](const ClipboardMonitor::Refusal& refusal) { refusals.append(refusal); });
    // A name that is not UTF-8 is taken like any other, its bytes as they came, and standardized.
    pasteboard.simulateCopy(contentWith(
        {{PasteboardType::fileURL, "file:///tmp/x/../bad-%FF%FE.txt\r\nfile:///tmp/line%0Abreak.txt\r\n"}}));
    scheduler.advance(0.25);
    EXPECT_TRUE(refusals.isEmpty());
    ASSERT_EQ(reports.size(), 1);
    const QList<QUrl> urls = std::get<ClipboardFilesChange>(reports[0]).urls;
    ASSERT_EQ(urls.size(), 2);
    // Compares the encoded form because the bytes FF FE are not valid UTF-8 and would not survive
    // as ordinary text. The "x/.." part has been folded away.
    EXPECT_EQ(urls[0].toEncoded(), QByteArray("file:///tmp/bad-%FF%FE.txt"));
    // The list is split at real line breaks before decoding, so an encoded %0A stays inside its
    // name and does not start a third entry.
    EXPECT_EQ(urls[1], QUrl::fromLocalFile(QStringLiteral("/tmp/line\nbreak.txt")));
}

TEST(ClipboardMonitorReaders, RecognisesASingleURL) {
    struct Case {
        const char* text;
        bool single;
    };
    // Surrounding white space is ignored and schemes other than web ones count, but text after the
    // address or a word without a scheme does not make a single URL.
    const Case cases[] = {
        {"https://example.com/a?b=c", true},
        {"  https://example.com \n", true},
        {"mailto:someone@example.com", true},
        {"https://example.com and more", false},
        {"just words", false},
        {"plainword", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardMonitor::looksLikeSingleURL(QString::fromUtf8(c.text)), c.single) << c.text;
}

} // namespace
} // namespace zelko
