/*
 * Covers what a history entry shows and what opening it does: title and body of texts and files,
 * file sizes in words, link targets, content types, image thumbnails, and the choice between
 * opening a file and revealing it. Most tests run a table of cases through one function and print
 * the case on failure. Previews of files and sizes contain translated words and numbers, so those
 * tests run under a fixture that fixes the locale. The tests for opening files and for thumbnails
 * write real files, because the answer depends on their contents.
 */
#include "foundation/AppLocaleState.h"
#include "foundation/LocalPath.h"
#include "history/ClipboardEntry.h"
#include "history/ClipboardEntryPreview.h"
#include "history/FileContentType.h"
#include "history/LinkTarget.h"
#include "platform/FileOpenAction.h"

#include <QFile>
#include <QImageWriter>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zelko;

namespace {

// Without an application name the entry has no source application at all, which differs from one
// whose name is blank.
ClipboardEntry textEntry(const QString& content, std::optional<QString> appName = std::nullopt) {
    ClipboardEntry::Fields fields;
    fields.id = QUuid::createUuid();
    fields.content = content;
    fields.date = Date(1);
    if (appName)
        fields.sourceApp = ClipboardSourceApp{*appName, std::nullopt, std::nullopt};
    return ClipboardEntry(fields);
}

// Describes a file without creating it: the path under /tmp is just a value. An absent size means
// unknown, which the preview treats differently from a size of 0.
ClipboardEntry fileEntry(const QString& name, std::optional<QString> extension, std::optional<qint64> size,
                         bool referenceOnly) {
    ClipboardFileMetadata file;
    file.displayName = name;
    file.fileExtension = std::move(extension);
    file.fileSizeBytes = size;
    file.originalPath = QStringLiteral("/tmp/") + name;
    file.isReferenceOnly = referenceOnly;
    ClipboardEntry::Fields fields;
    fields.id = QUuid::createUuid();
    fields.content = name;
    fields.date = Date(1);
    fields.fileMetadata = file;
    return ClipboardEntry(fields);
}

// The interface language is process-wide: each test sets it and puts it back.
class EnglishLocale : public ::testing::Test {
protected:
    void SetUp() override { useLocale(QStringLiteral("en_US")); }
    // Runs after a failed assertion too, so a test that switched to another language does not pass
    // it on to the next one.
    void TearDown() override { AppLocaleState::shared().setLocaleOverride(std::nullopt); }
    static void useLocale(const QString& identifier) {
        AppLocaleState::shared().setLocaleOverride(AppLocale::fromIdentifier(identifier));
    }
};

using EntryPreviewFile = EnglishLocale;
using EntryPreviewSize = EnglishLocale;

} // namespace

TEST(EntryPreviewText, TitlesAndBodies) {
    struct Case {
        const char* name;
        QString content;
        QString title;
        std::optional<QString> body;
    };
    // The first line, trimmed, is the title, and the rest, trimmed as a whole, is the body: "a\n
    // b\n\nc \n" gives "a" and "b\n\nc", with the blank line inside kept. A rest of nothing but
    // white space gives no body. If the first line is blank, the whole trimmed text serves as both
    // title and body, so " \n x\ny " gives "x\ny" twice. Line feeds end a line, with or without a
    // carriage return before them, but a carriage return alone does not.
    const Case cases[] = {
        {"one line", QStringLiteral("Hello"), QStringLiteral("Hello"), std::nullopt},
        {"crlf lines", QStringLiteral("Hello\r\n\r\nWorld"), QStringLiteral("Hello"),
         QStringLiteral("World")},
        {"blank first line", QStringLiteral("\nHello"), QStringLiteral("Hello"), QStringLiteral("Hello")},
        {"spaces only", QStringLiteral("    "), QString(), std::nullopt},
        {"trailing blank lines", QStringLiteral("  Title  \n\n  \n"), QStringLiteral("Title"), std::nullopt},
        {"body keeps inner lines", QStringLiteral("a\n b\n\nc \n"), QStringLiteral("a"),
         QStringLiteral("b\n\nc")},
        {"lone carriage return stays", QStringLiteral("a\rb\nc"), QStringLiteral("a\rb"),
         QStringLiteral("c")},
        {"blank first line, several lines", QStringLiteral(" \n x\ny "), QStringLiteral("x\ny"),
         QStringLiteral("x\ny")},
    };
    for (const auto& c : cases) {
        const auto preview = makeEntryPreview(textEntry(c.content));
        EXPECT_EQ(preview.title, c.title) << c.name;
        EXPECT_EQ(preview.body, c.body) << c.name;
        EXPECT_FALSE(preview.sourceAppName) << c.name;
    }
}

TEST(EntryPreviewText, SourceAppName) {
    // The name is trimmed, and one that is blank after trimming counts as no name.
    EXPECT_EQ(makeEntryPreview(textEntry(QStringLiteral("x"), QStringLiteral("  Kate \n"))).sourceAppName,
              QStringLiteral("Kate"));
    EXPECT_FALSE(makeEntryPreview(textEntry(QStringLiteral("x"), QStringLiteral(" \t"))).sourceAppName);
}

TEST_F(EntryPreviewFile, TitlesAndBodies) {
    const QString bullet = QStringLiteral(" \u2022 ");
    // The body joins up to three parts with bullets: the extension in capitals, the size and the
    // reference note. Unknown parts are left out together with their bullet.
    auto preview =
        makeEntryPreview(fileEntry(QStringLiteral("Report.pdf"), QStringLiteral("pdf"), 1234567, true));
    EXPECT_EQ(preview.title, QStringLiteral("Report"));
    EXPECT_EQ(preview.body, QStringLiteral(".PDF") + bullet + QStringLiteral("1.2 MB") + bullet +
                                QStringLiteral("Reference only"));

    // With neither extension nor size, the general word for a file is the whole body.
    preview = makeEntryPreview(fileEntry(QStringLiteral("Makefile"), std::nullopt, std::nullopt, false));
    EXPECT_EQ(preview.title, QStringLiteral("Makefile"));
    EXPECT_EQ(preview.body, QStringLiteral("FILE"));

    // The word in the body comes from the extension field, which is empty here although the name
    // ends in ".pdf". The title loses just the last suffix, so "Report.final" remains. A size of 0
    // is known and therefore shown.
    preview = makeEntryPreview(fileEntry(QStringLiteral("Report.final.pdf"), QString(), 0, false));
    EXPECT_EQ(preview.title, QStringLiteral("Report.final"));
    EXPECT_EQ(preview.body, QStringLiteral("FILE") + bullet + QStringLiteral("Zero KB"));

    // The leading dot does not start an extension, so the name is kept whole instead of leaving an
    // empty title.
    preview = makeEntryPreview(fileEntry(QStringLiteral(".bashrc"), std::nullopt, 1, false));
    EXPECT_EQ(preview.title, QStringLiteral(".bashrc"));
    EXPECT_EQ(preview.body, QStringLiteral("FILE") + bullet + QStringLiteral("1 byte"));

    // Rebuilt in another language, the words change with it.
    useLocale(QStringLiteral("pt_BR"));
    // A preview holds finished text. One made before the switch would keep its English words, so
    // it has to be made again.
    preview = makeEntryPreview(fileEntry(QStringLiteral("a"), std::nullopt, std::nullopt, true));
    EXPECT_EQ(preview.body, QStringLiteral("ARQUIVO") + bullet + QStringLiteral("Somente refer\u00eancia"));
}

TEST_F(EntryPreviewSize, DecimalUnits) {
    struct Case {
        qint64 bytes;
        const char* text;
    };
    // Units step by 1000, not 1024. Kilobytes are whole numbers, megabytes have at most one
    // decimal, larger units at most two, and zeros at the end are dropped. Rounding comes before
    // the choice of unit is final: 999499 is 999 KB, but 999500 would round to 1000 KB and so
    // becomes 1 MB. In the same way 1499 gives 1 KB and 1500 gives 2 KB. The largest 64-bit value
    // shows that the table of units reaches far enough.
    const Case cases[] = {
        {0, "Zero KB"},
        {1, "1 byte"},
        {999, "999 bytes"},
        {1000, "1 KB"},
        {1499, "1 KB"},
        {1500, "2 KB"},
        {999499, "999 KB"},
        {999500, "1 MB"},
        {1234567, "1.2 MB"},
        {1000000, "1 MB"},
        {1234567890, "1.23 GB"},
        {1500000000000, "1.5 TB"},
        {std::numeric_limits<qint64>::max(), "9.22 EB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formattedFileSize(c.bytes), QString::fromLatin1(c.text)) << c.bytes;

    // The decimal sign and the unit names both follow the locale, and so does the word used for
    // zero.
    useLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(formattedFileSize(1234567), QStringLiteral("1,2 Mo"));
    EXPECT_EQ(formattedFileSize(0), QStringLiteral("Z\u00e9ro Ko"));
    useLocale(QStringLiteral("ru_RU"));
    EXPECT_EQ(formattedFileSize(1234567890), QStringLiteral("1,23 \u0413\u0411"));
}

TEST(EntryPreviewLinks, TargetsAndOpenableSchemes) {
    struct Case {
        const char* content;
        bool hasTarget;
        bool openable;
    };
    // Having a target and being openable are separate questions: the ftp address is recognised as
    // a link but is not opened. The content must be a link as a whole, apart from white space
    // around it.
    const Case cases[] = {
        {"  https://example.com/a?b=1 \n", true, true},
        {"mailto:someone@example.com", true, true},
        {"HTTP://EXAMPLE.COM", true, true},
        {"ftp://files.example.com/x", true, false},
        {"see https://example.com", false, false},
        {"file:///etc/passwd", false, false},
        {"example.com", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        const auto target = linkTarget(QString::fromUtf8(c.content));
        EXPECT_EQ(target.has_value(), c.hasTarget) << c.content;
        // Without a target there is nothing to ask about, and the left side keeps the empty
        // optional from being dereferenced.
        EXPECT_EQ(target && isOpenableLink(*target), c.openable) << c.content;
    }
    // linkTarget already refuses some of these schemes, so they are passed in directly to show
    // that isOpenableLink refuses them by itself.
    EXPECT_FALSE(isOpenableLink(QUrl(QStringLiteral("file:///usr/bin/true"))));
    EXPECT_FALSE(isOpenableLink(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_FALSE(isOpenableLink(QUrl(QStringLiteral("smb://server/share"))));
}

TEST(EntryPreviewOpen, ProgramsAreRevealedNotRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Names are bytes: those that are not UTF-8 are judged like any other.
    auto write = [&](const QByteArray& name, const QByteArray& bytes, bool executable = false) {
        // The path is put together as bytes and then converted, because a name such as
        // "tool-\xff\xfe" is not valid UTF-8 and must still lead back to the same file.
        const QString path = localpath::fromBytes(QFile::encodeName(dir.path()) + '/' + name);
        QFile file;
        EXPECT_TRUE(localpath::createForWriting(file, path));
        file.write(bytes);
        // Closing writes out the buffered bytes, so the file is complete on disk before its action
        // is decided.
        file.close();
        if (executable) {
            // Uses the path's original bytes, so the mode is set on the very file created above,
            // even when its name is not UTF-8.
            EXPECT_EQ(::chmod(localpath::toBytes(path).constData(), 0700), 0);
        }
        return path;
    };
    struct Case {
        const char* name;
        QString path;
        FileOpenAction action;
    };
    // The files are created while this table is filled, before the first check runs. One sign of a
    // program is enough to reveal instead of open: the executable bit, a name such as "run.sh", or
    // the contents. That is why "readme.txt" with a "#!" line and "photo.jpg" with an ELF header
    // are revealed despite their harmless endings. Directories are opened although they carry
    // execute bits too. A missing file has no contents to look at and is judged by its name.
    const Case cases[] = {
        {"text", write("notes.txt", "hello\n"), FileOpenAction::open},
        {"pdf", write("report.pdf", "%PDF-1.4\n"), FileOpenAction::open},
        {"folder", dir.path(), FileOpenAction::open},
        {"executable bit", write("tool", "data", true), FileOpenAction::reveal},
        {"shell script", write("run.sh", "echo hi\n"), FileOpenAction::reveal},
        {"script hidden in text", write("readme.txt", "#!/bin/sh\nrm -rf ~\n"), FileOpenAction::reveal},
        {"desktop entry", write("app.desktop", "[Desktop Entry]\nExec=evil\n"), FileOpenAction::reveal},
        {"elf named as image",
         write("photo.jpg", QByteArray("\x7f"
                                       "ELF\x02\x01\x01",
                                       7) +
                                QByteArray(64, '\0')),
         FileOpenAction::reveal},
        {"executable bit, name not UTF-8", write("tool-\xff\xfe", "data", true), FileOpenAction::reveal},
        {"script hidden in text, name not UTF-8", write("readme-\xff.txt", "#!/bin/sh\nrm -rf ~\n"),
         FileOpenAction::reveal},
        {"text, name not UTF-8", write("notes-\xff.txt", "hello\n"), FileOpenAction::open},
        {"missing script", dir.filePath(QStringLiteral("gone.sh")), FileOpenAction::reveal},
        {"missing text", dir.filePath(QStringLiteral("gone.txt")), FileOpenAction::open},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileOpenAction(c.path), c.action) << c.name;
}

TEST(EntryPreviewContentType, MimeTypesAndConformance) {
    struct Case {
        const char* fileName;
        const char* identifier;
        bool isImage;
        // True for audio as well: "a.mp3" is audio/mpeg and is expected to set it.
        bool isVideo;
    };
    // The case of the extension does not matter: "a.JPG" is image/jpeg like its lower-case form.
    const Case cases[] = {
        {"a.png", "image/png", true, false},     {"a.JPG", "image/jpeg", true, false},
        {"a.svg", "image/svg+xml", true, false}, {"a.mp4", "video/mp4", false, true},
        {"a.mp3", "audio/mpeg", false, true},    {"a.pdf", "application/pdf", false, false},
        {"a.txt", "text/plain", false, false},
    };
    for (const auto& c : cases) {
        const auto type = FileContentType::forFileName(QString::fromLatin1(c.fileName));
        // Ends the test when no type is found, since the lines below dereference it.
        ASSERT_TRUE(type) << c.fileName;
        EXPECT_EQ(type->identifier, QString::fromLatin1(c.identifier)) << c.fileName;
        EXPECT_EQ(type->isImage, c.isImage) << c.fileName;
        EXPECT_EQ(type->isVideo, c.isVideo) << c.fileName;
    }
    // Both ways of looking up a type must give equal values, so that a stored identifier can stand
    // for the file name it came from.
    EXPECT_EQ(FileContentType::forIdentifier(QStringLiteral("image/png")),
              FileContentType::forFileName(QStringLiteral("x.png")));
    // An identifier unknown to the type database gives no type, rather than one with that name and
    // both flags off.
    EXPECT_FALSE(FileContentType::forIdentifier(QStringLiteral("no/such-type")));
}

TEST(EntryPreviewThumbnail, LimitsTheLongerSideAndAppliesOrientation) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Twice as wide as high, so that a mix-up of the two sides shows in the sizes below.
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(image.save(png));

    auto thumbnail = makeImageThumbnail(png, 96);
    ASSERT_TRUE(thumbnail);
    // The longer side goes from 400 to 96 and the other follows in proportion: 200 * 96 / 400 =
    // 48.
    EXPECT_EQ(thumbnail->size(), QSize(96, 48));
    EXPECT_EQ(makeImageThumbnail(png, 640)->size(), QSize(400, 200)); // never enlarged

    // A JPEG stored sideways with its orientation in EXIF.
    const QString jpeg = dir.filePath(QStringLiteral("rotated.jpg"));
    QImageWriter writer(jpeg, "jpeg");
    // For JPEG the writer records the turn as an orientation tag and leaves the pixels at 400 by
    // 200. A reader that ignored the tag would return 96 by 48.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(image));
    thumbnail = makeImageThumbnail(jpeg, 96);
    ASSERT_TRUE(thumbnail);
    // Turned upright the picture is 200 by 400, so the height is now the side limited to 96 and
    // the width becomes 48.
    EXPECT_EQ(thumbnail->size(), QSize(48, 96));

    // The name promises a PNG but the bytes are no image. The result is empty, as it is for a
    // missing file.
    QFile text(dir.filePath(QStringLiteral("not-an-image.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    EXPECT_FALSE(makeImageThumbnail(text.fileName(), 96));
    EXPECT_FALSE(makeImageThumbnail(dir.filePath(QStringLiteral("missing.png")), 96));
}
