/*
 * Checks what the writer puts on the pasteboard for a selection of entries, and how it keeps three
 * suppression sets of paths, fingerprints and texts in step with those writes. A plain copy stages
 * its files, registers them and writes in one call. A mixed paste of texts and files takes two
 * steps: building the payload stages the files and registers their paths, and a separate call
 * writes it. When a write is refused, what was registered for it is withdrawn again. The tests see
 * all this because the fixture owns the sets and the pasteboard and supplies the staging function.
 */
#include "capture/ClipboardPasteboardWriter.h"
#include "foundation/Text.h"
#include "platform/memory/MemoryPasteboard.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// Gives each test a writer with its own pasteboard, folders and suppression sets, together with
// builders for text, file and deleted entries.
class ClipboardPasteboardWriterTest : public ::testing::Test {
protected:
    // The pasteboard starts with known content, so a test can show that a failed copy left it
    // alone. This simulated copy does not appear in writeLog, which records the writer's own
    // writes.
    ClipboardPasteboardWriterTest() { pasteboard.simulateTextCopy(QStringLiteral("before")); }

    static ClipboardEntry textEntry(const QString& content) {
        return ClipboardEntry(QUuid::createUuid(), content, Date(1000.0));
    }

    // Builds an entry for a file in the temporary folder. With an imageSize the file is a real PNG
    // of that size; otherwise it holds a short text whatever its extension says. With createFile
    // false the entry points at a path where nothing exists.
    ClipboardEntry fileEntry(const QString& name, bool createFile = true,
                             std::optional<QSize> imageSize = {}) {
        const QString path = temp.filePath(name);
        if (createFile) {
            if (imageSize) {
                QImage image(*imageSize, QImage::Format_RGB32);
                image.fill(qRgb(10, 120, 200));
                image.save(path, "PNG");
            } else {
                QFile file(path);
                file.open(QIODevice::WriteOnly);
                file.write("contents of " + name.toUtf8());
            }
        }
        ClipboardFileMetadata metadata;
        metadata.displayName = name;
        metadata.originalPath = path;
        // A made-up value derived from the name instead of a hash, so tests can predict it:
        // "a.txt" gives "fp-a.txt".
        metadata.contentFingerprint = QStringLiteral("fp-") + name;
        // Says that there is no stored copy, so the file can be found only at originalPath.
        metadata.isReferenceOnly = true;
        metadata.isImage = imageSize.has_value();
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = name;
        fields.date = Date(1000.0);
        fields.fileMetadata = metadata;
        return ClipboardEntry(fields);
    }

    // The entry of a file the history took for an image.
    static ClipboardEntry markedImage(const ClipboardEntry& entry) {
        // Works on a copy of the fields and builds a new entry from them. The entry passed in must
        // have file metadata.
        ClipboardEntry::Fields fields = entry.fields();
        fields.fileMetadata->isImage = true;
        return ClipboardEntry(fields);
    }

    // Takes the entry by value, so the caller's own entry stays live. The deletion date is what
    // makes it a tombstone.
    static ClipboardEntry tombstone(ClipboardEntry entry) {
        entry.setDeletedAt(Date(2000.0));
        return entry;
    }

    QString pathOf(const ClipboardEntry& entry) const { return entry.fileMetadata()->originalPath; }

    QTemporaryDir temp;
    QTemporaryDir storageRoot;
    MemoryPasteboard pasteboard;
    // The path and fingerprint sets start with a leftover from an earlier write. That lets a test
    // tell a set that was replaced from one that was added to, or left alone.
    QSet<QString> suppressedPaths{QStringLiteral("/older/write.txt")};
    QSet<QString> suppressedFingerprints{QStringLiteral("older")};
    QSet<text::CanonicalKey> suppressedTexts;
    QStringList stagedNames;
    // Has to stay below the pasteboard, the sets and stagedNames, since members are built in order
    // of declaration and the writer is given those above it. It changes the fixture's own sets,
    // which is how the tests can check them.
    ClipboardPasteboardWriter writer{
        pasteboard,
        {suppressedPaths, suppressedFingerprints, suppressedTexts},
        [this](const ClipboardEntry& entry, QSet<QString>& usedNames) -> std::optional<QUrl> {
            // Recorded before the file is looked for, so the list also shows attempts that failed.
            // An empty list proves that the writer never asked for staging.
            stagedNames.append(entry.fileMetadata()->displayName);
            usedNames.insert(entry.fileMetadata()->displayName.toLower());
            // An empty result tells the writer that this file cannot be offered, and the whole
            // copy or payload then fails.
            if (!QFileInfo::exists(pathOf(entry)))
                return std::nullopt;
            return QUrl::fromLocalFile(pathOf(entry));
        },
        [this]() -> std::optional<QString> { return storageRoot.filePath(QStringLiteral("files")); }};
};

TEST_F(ClipboardPasteboardWriterTest, TombstonesAloneWriteNothing) {
    EXPECT_FALSE(writer.copyEntriesToPasteboard({tombstone(textEntry(QStringLiteral("gone")))}));
    EXPECT_FALSE(writer.copyEntriesToPasteboard({}));
    // Returning false is not enough: the pasteboard must not have been cleared or written on the
    // way.
    EXPECT_TRUE(pasteboard.writeLog().isEmpty());
    EXPECT_EQ(pasteboard.string(), QStringLiteral("before"));
}

TEST_F(ClipboardPasteboardWriterTest, TextsAndFilesCopyAsOneStringOfContents) {
    const auto text = textEntry(QStringLiteral("hello"));
    const auto file = fileEntry(QStringLiteral("report.pdf"));
    // A file in a mixed selection contributes its content, which is its name here. The deleted
    // entry in the middle leaves neither text nor an empty line behind.
    ASSERT_TRUE(writer.copyEntriesToPasteboard({text, tombstone(textEntry(QStringLiteral("x"))), file}));
    EXPECT_EQ(pasteboard.content().types(), QStringList{PasteboardType::string});
    EXPECT_EQ(pasteboard.string(), QStringLiteral("hello\nreport.pdf"));
    // No file goes on the clipboard in this case, so nothing is staged and the suppression sets
    // keep their old values.
    EXPECT_TRUE(stagedNames.isEmpty());
    EXPECT_EQ(suppressedPaths, QSet<QString>{QStringLiteral("/older/write.txt")});
}

TEST_F(ClipboardPasteboardWriterTest, FilesCopyAsURLsAndReplaceTheSuppressionSets) {
    const auto a = fileEntry(QStringLiteral("a.txt"));
    const auto b = fileEntry(QStringLiteral("b.png"), true, QSize(4, 4));
    ASSERT_TRUE(writer.copyEntriesToPasteboard({a, b}));
    EXPECT_EQ(pasteboard.fileURLs(),
              (QList<QUrl>{QUrl::fromLocalFile(pathOf(a)), QUrl::fromLocalFile(pathOf(b))}));
    // The older path is gone: a file copy replaces the set instead of adding to it. Paths are
    // registered in standardized form, so the expected values go through the same function.
    EXPECT_EQ(suppressedPaths,
              (QSet<QString>{text::standardizingPath(pathOf(a)), text::standardizingPath(pathOf(b))}));
    EXPECT_EQ(suppressedFingerprints,
              (QSet<QString>{QStringLiteral("fp-a.txt"), QStringLiteral("fp-b.png")}));
    EXPECT_EQ(stagedNames, (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.png")}));
}

// One image goes on the clipboard as its picture as well as its file: image editors and chat
// programs take the picture, file managers the file.
TEST_F(ClipboardPasteboardWriterTest, ASingleImageIsOfferedAsPNGBesideItsFile) {
    const auto png = fileEntry(QStringLiteral("shot.png"), true, QSize(6, 4));
    ASSERT_TRUE(writer.copyEntriesToPasteboard({png}));
    QFile stored(pathOf(png));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(pasteboard.data(PasteboardType::png), stored.readAll()) << "the stored bytes, as they are";
    EXPECT_EQ(pasteboard.fileURLs(), QList<QUrl>{QUrl::fromLocalFile(pathOf(png))});
    // The file manager form travels with the picture and the URL, so offering the image does not
    // cost the ability to paste the file.
    EXPECT_TRUE(pasteboard.content().get(PasteboardType::gnomeCopiedFiles));

    // Another format is converted; the picture keeps its size.
    const auto jpeg = markedImage(fileEntry(QStringLiteral("photo.jpg")));
    QImage photo(QSize(8, 5), QImage::Format_RGB32);
    photo.fill(qRgb(200, 40, 40));
    ASSERT_TRUE(photo.save(pathOf(jpeg), "JPEG"));
    ASSERT_TRUE(writer.copyEntriesToPasteboard({jpeg}));
    const auto converted = pasteboard.data(PasteboardType::png);
    ASSERT_TRUE(converted);
    EXPECT_TRUE(converted->startsWith("\x89PNG"));
    // Only the size is compared, since JPEG is lossy and the pixels need not match the colour that
    // was filled in.
    EXPECT_EQ(QImage::fromData(*converted).size(), QSize(8, 5));
}

TEST_F(ClipboardPasteboardWriterTest, OnlyOneImageThatLoadsIsOfferedAsAPicture) {
    // Marked as an image but holding text, so the mark alone must not lead to a PNG form.
    const auto broken = markedImage(fileEntry(QStringLiteral("broken.png")));
    const auto a = fileEntry(QStringLiteral("a.png"), true, QSize(4, 4));
    const auto b = fileEntry(QStringLiteral("b.png"), true, QSize(4, 4));
    const auto text = fileEntry(QStringLiteral("notes.txt"));
    // Three selections that must go out as files only: an image that does not load, two good
    // images, and a file that is no image. Each still copies with all its URLs.
    for (const auto& entries :
         {QList<ClipboardEntry>{broken}, QList<ClipboardEntry>{a, b}, QList<ClipboardEntry>{text}}) {
        ASSERT_TRUE(writer.copyEntriesToPasteboard(entries));
        EXPECT_FALSE(pasteboard.types().contains(PasteboardType::png))
            << entries.first().content().toStdString();
        EXPECT_EQ(pasteboard.fileURLs()->size(), entries.size());
    }
}

TEST_F(ClipboardPasteboardWriterTest, AMissingFileFailsBeforeTouchingTheClipboard) {
    const auto present = fileEntry(QStringLiteral("present.txt"));
    const auto missing = fileEntry(QStringLiteral("missing.txt"), false);
    // The present file comes first, so it has been staged by the time the missing one fails. One
    // missing file is enough to stop the whole copy.
    EXPECT_FALSE(writer.copyEntriesToPasteboard({present, missing}));
    EXPECT_TRUE(pasteboard.writeLog().isEmpty());
    EXPECT_EQ(pasteboard.string(), QStringLiteral("before"));
    EXPECT_EQ(writer.copyFailureMessage({present, missing}),
              QStringLiteral("One or more files are no longer available."));
    // The path registered for the write that never happened is withdrawn; older ones stay.
    EXPECT_EQ(suppressedPaths, QSet<QString>{QStringLiteral("/older/write.txt")});
    EXPECT_EQ(suppressedFingerprints, QSet<QString>{QStringLiteral("older")});
}

TEST_F(ClipboardPasteboardWriterTest, ARefusedFileWriteWithdrawsItsSuppression) {
    const auto a = fileEntry(QStringLiteral("a.txt"));
    const auto b = fileEntry(QStringLiteral("b.txt"));
    // Both files exist and staging succeeds; it is the pasteboard that refuses.
    pasteboard.setFailsWrites(true);
    EXPECT_FALSE(writer.copyEntriesToPasteboard({a, b}));
    // The sets end up empty rather than back at their older values. By the time the pasteboard
    // refused, this copy's entries had already replaced the older ones, and withdrawing them
    // leaves nothing. A missing file fails earlier, which is why the older values survive in the
    // test above.
    EXPECT_TRUE(suppressedPaths.isEmpty());
    EXPECT_TRUE(suppressedFingerprints.isEmpty());
    // The files are still there, so the message speaks of preparing them and not of missing ones.
    EXPECT_EQ(writer.copyFailureMessage({a, b}),
              QStringLiteral("Unable to prepare one or more files for copy."));
}

TEST_F(ClipboardPasteboardWriterTest, ACopyThatRegistersItsTextWithdrawsItWhenRefused) {
    const auto entry = textEntry(QStringLiteral("from the cloud"));
    pasteboard.setFailsWrites(true);
    // The text has to be registered around the write, and a refusal must take it out again.
    // Otherwise a later copy of the same text by the user would still be matched against it.
    EXPECT_FALSE(writer.copyEntriesToPasteboardSuppressingCapture({entry}));
    EXPECT_TRUE(suppressedTexts.isEmpty());

    pasteboard.setFailsWrites(false);
    EXPECT_TRUE(writer.copyEntriesToPasteboardSuppressingCapture({entry}));
    EXPECT_EQ(suppressedTexts,
              QSet<text::CanonicalKey>{text::CanonicalKey(QStringLiteral("from the cloud"))});

    // A text registered by an earlier write is not taken away by a later failure.
    pasteboard.setFailsWrites(true);
    // The text is in the set from the successful copy before. A withdrawal has to remove only what
    // its own call added, or this failure would cancel the earlier registration.
    EXPECT_FALSE(writer.copyEntriesToPasteboardSuppressingCapture({entry}));
    EXPECT_EQ(suppressedTexts,
              QSet<text::CanonicalKey>{text::CanonicalKey(QStringLiteral("from the cloud"))});
    // A copy of files registers no text: their names are not what the clipboard will hold.
    suppressedTexts.clear();
    pasteboard.setFailsWrites(false);
    EXPECT_TRUE(writer.copyEntriesToPasteboardSuppressingCapture({fileEntry(QStringLiteral("named.txt"))}));
    EXPECT_TRUE(suppressedTexts.isEmpty());
    // An empty text is never registered.
    pasteboard.setFailsWrites(false);
    EXPECT_TRUE(writer.copyEntriesToPasteboardSuppressingCapture({textEntry(QString())}));
    EXPECT_FALSE(suppressedTexts.contains(text::CanonicalKey(QString())));
}

TEST_F(ClipboardPasteboardWriterTest, FailureMessages) {
    EXPECT_EQ(writer.copyFailureMessage({}), QStringLiteral("Unable to prepare one or more files for copy."));
    // The file does not exist, but a deleted entry is left out of the check, so the message is the
    // same as for an empty selection.
    EXPECT_EQ(writer.copyFailureMessage({tombstone(fileEntry(QStringLiteral("t.txt"), false))}),
              QStringLiteral("Unable to prepare one or more files for copy."));
    // One text in the selection is enough to get the general message, even though a file is
    // selected as well.
    EXPECT_EQ(writer.copyFailureMessage({fileEntry(QStringLiteral("f.txt")), textEntry(QStringLiteral("t"))}),
              QStringLiteral("Unable to copy the selected items."));

    // A stored copy in the files folder counts even when the original is gone.
    ASSERT_TRUE(QDir(storageRoot.path()).mkpath(QStringLiteral("files")));
    QFile stored(storageRoot.filePath(QStringLiteral("files/stored.bin")));
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
    stored.close();
    auto withStored = [&](const QString& mirroredName) {
        // The original path leads nowhere, so whether the file counts as available depends on the
        // mirrored name alone.
        auto fields = fileEntry(QStringLiteral("gone.txt"), false).fields();
        fields.fileMetadata->mirroredFileName = mirroredName;
        fields.fileMetadata->isReferenceOnly = false;
        return ClipboardEntry(fields);
    };
    EXPECT_EQ(writer.copyFailureMessage({withStored(QStringLiteral("stored.bin"))}),
              QStringLiteral("Unable to prepare one or more files for copy."));
    // Names that leave the files folder are not followed.
    EXPECT_EQ(writer.copyFailureMessage({withStored(QStringLiteral("../files/stored.bin"))}),
              QStringLiteral("One or more files are no longer available."));
    // A folder is not a regular file; neither is a blank path.
    auto folder = fileEntry(QStringLiteral("folder"), false).fields();
    // The path exists but is a directory, so a mere test for existence would give the wrong
    // message.
    folder.fileMetadata->originalPath = temp.path();
    EXPECT_EQ(writer.copyFailureMessage({ClipboardEntry(folder)}),
              QStringLiteral("One or more files are no longer available."));
    folder.fileMetadata->originalPath = QStringLiteral(" \n");
    EXPECT_EQ(writer.copyFailureMessage({ClipboardEntry(folder)}),
              QStringLiteral("One or more files are no longer available."));
}

TEST_F(ClipboardPasteboardWriterTest, NoMixedPayloadWithoutBothTextsAndFiles) {
    const auto file = fileEntry(QStringLiteral("only.txt"));
    // Each selection up to the check of stagedNames lacks either live texts or live files. A
    // deleted text does not count, so a file beside it is still a selection of files only.
    EXPECT_FALSE(
        writer.makeMixedPastePayload({textEntry(QStringLiteral("a")), textEntry(QStringLiteral("b"))},
                                     PasteMode::standard, QStringLiteral(", ")));
    EXPECT_FALSE(writer.makeMixedPastePayload({file, fileEntry(QStringLiteral("other.txt"))},
                                              PasteMode::plainText, QStringLiteral(", ")));
    EXPECT_FALSE(writer.makeMixedPastePayload({file, tombstone(textEntry(QStringLiteral("t")))},
                                              PasteMode::plainText, QStringLiteral(", ")));
    // The kinds of entries are checked before any file is staged. This line has to stand before
    // the next call, which has both kinds and does reach staging.
    EXPECT_TRUE(stagedNames.isEmpty());
    EXPECT_FALSE(writer.makeMixedPastePayload(
        {textEntry(QStringLiteral("t")), fileEntry(QStringLiteral("no.txt"), false)}, PasteMode::plainText,
        QStringLiteral(", ")));
}

TEST_F(ClipboardPasteboardWriterTest, PlainTextMixOfRunsAndFiles) {
    const auto a = textEntry(QStringLiteral("A"));
    const auto b = textEntry(QStringLiteral("B"));
    const auto c = fileEntry(QStringLiteral("C.png"), true, QSize(10, 10));
    const auto d = textEntry(QStringLiteral("D"));
    // Neighbouring texts are joined into one run and a file ends the run. A, B, C.png, D therefore
    // becomes the string "A, B", the URL of C.png and the string "D", with no separator placed
    // around the file.
    const auto payload =
        writer.makeMixedPastePayload({a, b, c, d}, PasteMode::plainText, QStringLiteral(", "));
    ASSERT_TRUE(payload);
    const auto* objects = payload->representation.pasteboardObjects();
    ASSERT_TRUE(objects);
    ASSERT_EQ(objects->objects.size(), 3);
    EXPECT_EQ(std::get<QString>(objects->objects[0]), QStringLiteral("A, B"));
    EXPECT_EQ(std::get<QUrl>(objects->objects[1]), QUrl::fromLocalFile(pathOf(c)));
    EXPECT_EQ(std::get<QString>(objects->objects[2]), QStringLiteral("D"));
    // The suppression text skips the file and joins all the texts, so the separator stands between
    // B and D even though they are separate objects.
    EXPECT_EQ(payload->textForCaptureSuppression, QStringLiteral("A, B, D"));
    EXPECT_EQ(payload->fileCapturePathsForSuppression, QSet<QString>{text::standardizingPath(pathOf(c))});
    EXPECT_EQ(payload->fileCaptureFingerprintsForSuppression, QSet<QString>{QStringLiteral("fp-C.png")});
    // Building the payload already registers its paths, before anything has been written.
    EXPECT_EQ(suppressedPaths, payload->fileCapturePathsForSuppression);
}

TEST_F(ClipboardPasteboardWriterTest, StandardMixWithImagesIsOneDocumentWithAFallback) {
    const auto a = textEntry(QStringLiteral("A"));
    const auto b = textEntry(QStringLiteral("B <b>"));
    const auto c = fileEntry(QStringLiteral("C.png"), true, QSize(840, 600));
    const auto d = textEntry(QStringLiteral("D"));
    const auto payload =
        writer.makeMixedPastePayload({a, b, c, d}, PasteMode::standard, QStringLiteral(", "));
    ASSERT_TRUE(payload);
    const auto* rich = payload->representation.richText();
    ASSERT_TRUE(rich);
    // The fallback is for programs that take no HTML: the texts stay unescaped and the image is
    // represented by its name.
    EXPECT_EQ(rich->fallbackString, QStringLiteral("A, B <b>, C.png, D"));
    EXPECT_EQ(payload->textForCaptureSuppression, rich->fallbackString);
    EXPECT_EQ(payload->fileCapturePathsForSuppression, QSet<QString>{text::standardizingPath(pathOf(c))});

    const QString html = QString::fromUtf8(rich->htmlData);
    // Texts are escaped and the picture is embedded as base64 inside the same block. Its 840 by
    // 600 pixels are wider than the limit of 420, so it is shown at half size, 420 by 300.
    const QRegularExpression body(
        QStringLiteral("<div[^>]*>A, B &lt;b&gt;, <img src=\"data:image/png;base64,([^\"]+)\" "
                       "width=\"420\" height=\"300\">, D</div>"));
    const auto match = body.match(html);
    ASSERT_TRUE(match.hasMatch()) << html.left(300).toStdString();
    QImage embedded;
    ASSERT_TRUE(embedded.loadFromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG"));
    // Only the displayed size was reduced; the embedded picture keeps its full 840 by 600 pixels.
    EXPECT_EQ(embedded.size(), QSize(840, 600));

    pasteboard.clearContents();
    ASSERT_TRUE(payload->representation.writeToPasteboard(pasteboard));
    // The write takes two steps: the HTML goes first, and then the fallback string joins it. The
    // final content offers both forms.
    ASSERT_EQ(pasteboard.writeLog().size(), 2);
    EXPECT_EQ(pasteboard.writeLog()[0].types(), QStringList{PasteboardType::html});
    EXPECT_EQ(pasteboard.writeLog()[1].types(), (QStringList{PasteboardType::html, PasteboardType::string}));
    EXPECT_EQ(pasteboard.string(), rich->fallbackString);
}

TEST_F(ClipboardPasteboardWriterTest, AttachmentsWiderThanTheLimitAreScaled) {
    EXPECT_EQ(ClipboardPasteboardWriter::scaledAttachmentSize(QSize(840, 600)), QSize(420, 300));
    // Scaling by 420/421 turns a height of 100 into about 99.8, which is rounded to 100 rather
    // than cut to 99.
    EXPECT_EQ(ClipboardPasteboardWriter::scaledAttachmentSize(QSize(421, 100)), QSize(420, 100));
    // No size is returned at or below the limit. Only the width is limited, so a height of 600 is
    // left alone.
    EXPECT_FALSE(ClipboardPasteboardWriter::scaledAttachmentSize(QSize(420, 600)));
    EXPECT_FALSE(ClipboardPasteboardWriter::scaledAttachmentSize(QSize(10, 10)));

    const auto image = fileEntry(QStringLiteral("exact.png"), true, QSize(420, 50));
    const auto payload = writer.makeMixedPastePayload({textEntry(QStringLiteral("x")), image},
                                                      PasteMode::standard, QStringLiteral(" "));
    ASSERT_TRUE(payload && payload->representation.richText());
    // At exactly 420 the picture needs no scaling, so the HTML carries no size at all.
    EXPECT_FALSE(
        QString::fromUtf8(payload->representation.richText()->htmlData).contains(QStringLiteral("width=")));
}

TEST_F(ClipboardPasteboardWriterTest, StandardMixWithAnyNonImageFileIsAnObjectList) {
    // The HTML document is used only when every file is an image. Here doc.txt sends the whole
    // mix, the good image included, to the object list.
    const auto payload = writer.makeMixedPastePayload({textEntry(QStringLiteral("t")),
                                                       fileEntry(QStringLiteral("i.png"), true, QSize(5, 5)),
                                                       fileEntry(QStringLiteral("doc.txt"))},
                                                      PasteMode::standard, QStringLiteral("; "));
    ASSERT_TRUE(payload);
    ASSERT_TRUE(payload->representation.pasteboardObjects());
    EXPECT_EQ(payload->representation.pasteboardObjects()->objects.size(), 3);
}

TEST_F(ClipboardPasteboardWriterTest, AnImageThatDoesNotLoadFallsBackToTheObjectList) {
    auto broken = fileEntry(QStringLiteral("broken.png")).fields();
    broken.fileMetadata->isImage = true;
    // The image is loaded while the payload is built, so a failure can still switch the result to
    // the object list instead of failing the paste.
    const auto payload = writer.makeMixedPastePayload(
        {textEntry(QStringLiteral("t")), ClipboardEntry(broken)}, PasteMode::standard, QStringLiteral(" "));
    ASSERT_TRUE(payload);
    EXPECT_TRUE(payload->representation.pasteboardObjects());
}

TEST_F(ClipboardPasteboardWriterTest, PlainTextModeComposesAccents) {
    // An "e" followed by a combining acute accent. Plain text mode must merge the two into the
    // single character U+00E9, while standard mode passes them through untouched.
    const QString decomposed = QStringLiteral("caf") + QChar(u'e') + QChar(0x0301);
    const auto payload =
        writer.makeMixedPastePayload({textEntry(decomposed), fileEntry(QStringLiteral("f.txt"))},
                                     PasteMode::plainText, QStringLiteral(", "));
    ASSERT_TRUE(payload);
    EXPECT_EQ(std::get<QString>(payload->representation.pasteboardObjects()->objects[0]),
              QStringLiteral("caf") + QChar(0x00E9));
    EXPECT_EQ(
        ClipboardPasteboardWriter::joinedPasteText({textEntry(decomposed)}, QString(), PasteMode::standard),
        decomposed);
}

TEST_F(ClipboardPasteboardWriterTest, AnEmptyFirstTextOpensNeitherTheDocumentNorASeparator) {
    const auto payload = writer.makeMixedPastePayload({textEntry(QString()),
                                                       fileEntry(QStringLiteral("p.png"), true, QSize(3, 3)),
                                                       textEntry(QStringLiteral("z"))},
                                                      PasteMode::standard, QStringLiteral("|"));
    ASSERT_TRUE(payload && payload->representation.richText());
    const auto* rich = payload->representation.richText();
    // The fallback joins three parts with "|", the first being empty, so it begins with a
    // separator: "" and "p.png" and "z" give "|p.png|z".
    EXPECT_EQ(rich->fallbackString, QStringLiteral("|p.png|z"));
    EXPECT_TRUE(QString::fromUtf8(rich->htmlData)
                    .contains(QRegularExpression(QStringLiteral("<div[^>]*><img [^>]*>\\|z</div>"))));
}

TEST_F(ClipboardPasteboardWriterTest, WritingAPayloadRegistersItAndWithdrawsItWhenRefused) {
    const auto payload =
        writer.makeMixedPastePayload({textEntry(QStringLiteral("A")), fileEntry(QStringLiteral("f.txt"))},
                                     PasteMode::plainText, QStringLiteral(", "));
    ASSERT_TRUE(payload);

    pasteboard.setFailsWrites(true);
    // True asks for the text to be registered too. On refusal the text goes, and so do the path
    // and fingerprint registered when the payload was built.
    EXPECT_FALSE(writer.writeMixedPastePayload(*payload, true));
    EXPECT_TRUE(suppressedTexts.isEmpty());
    EXPECT_TRUE(suppressedPaths.isEmpty());
    EXPECT_TRUE(suppressedFingerprints.isEmpty());

    pasteboard.setFailsWrites(false);
    // The same payload can be written again after a refusal. Its path was withdrawn in the
    // meantime, so the write has to register it anew from the payload.
    EXPECT_TRUE(writer.writeMixedPastePayload(*payload, true));
    EXPECT_EQ(suppressedTexts, QSet<text::CanonicalKey>{text::CanonicalKey(QStringLiteral("A"))});
    EXPECT_EQ(suppressedPaths, payload->fileCapturePathsForSuppression);
    EXPECT_EQ(pasteboard.fileURLs()->size(), 1);

    // Cleared so that the text left by the successful write is not mistaken for one registered by
    // the next call, which passes false.
    suppressedTexts.clear();
    EXPECT_TRUE(writer.writeMixedPastePayload(*payload, false));
    EXPECT_TRUE(suppressedTexts.isEmpty());
}

} // namespace
} // namespace zelko
