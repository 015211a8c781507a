#include "ClipboardViewModelTestSupport.h"

#include "foundation/LocalPath.h"
#include "foundation/Uuid.h"
#include "history/ClipboardExclusionRules.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace zelko::testing {
namespace {

class FilesTest : public ClipboardViewModelFixture {
protected:
    void SetUp() override {
        makeModel();
        model->stopMonitor();
    }
    ClipboardViewModel& vm() { return *model; }
    // The program writes a file of its own: what it registered for earlier writes and captures
    // no longer holds.
    void writeAnotherFile() {
        ASSERT_TRUE(vm().copyEntriesToPasteboard({fileEntry(QStringLiteral("other.txt"), now(), std::nullopt,
                                                            makeFile(QStringLiteral("other.txt"), 1))}));
    }
    void capture(const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        vm().handleClipboardChange(ClipboardFilesChange{urls, std::nullopt});
    }
    bool storedCopyExists(const ClipboardEntry& entry) {
        return entry.fileMetadata()->mirroredFileName &&
               QFile::exists(filesDirectory() + QLatin1Char('/') + *entry.fileMetadata()->mirroredFileName);
    }
};

struct SizeCase {
    const char* name;
    qint64 size;
    bool stored;
};

class StoredCopySizeTest : public FilesTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(StoredCopySizeTest, SmallFilesAreCopiedLargeOnesReferenced) {
    const SizeCase& c = GetParam();
    capture({makeFile(QString::fromUtf8(c.name), c.size)});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 1) << c.name;
    const ClipboardFileMetadata& metadata = *vm().entries()[0].fileMetadata();
    EXPECT_EQ(!metadata.isReferenceOnly, c.stored) << c.name << " " << c.size;
    EXPECT_EQ(storedCopyExists(vm().entries()[0]), c.stored) << c.name;
    if (c.size == 0)
        EXPECT_FALSE(metadata.fileSizeBytes);
    else
        EXPECT_EQ(metadata.fileSizeBytes, c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, StoredCopySizeTest,
    ::testing::Values(SizeCase{"shot.png", 5 * 1048576, true}, SizeCase{"shot.png", 5 * 1048576 + 1, false},
                      SizeCase{"clip.mp4", 15 * 1048576, true}, SizeCase{"clip.mp4", 15 * 1048576 + 1, false},
                      SizeCase{"song.mp3", 15 * 1048576, true}, SizeCase{"notes.txt", 10 * 1048576, true},
                      SizeCase{"notes.txt", 10 * 1048576 + 1, false}, SizeCase{"empty.txt", 0, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(FilesTest, FileEntriesCarryTheirMetadata) {
    const QString path = makeFile(QStringLiteral("Photo.PNG"), 100);
    capture({path});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 1);
    const ClipboardEntry& entry = vm().entries()[0];
    const ClipboardFileMetadata& metadata = *entry.fileMetadata();
    EXPECT_EQ(entry.content(), QStringLiteral("Photo.PNG"));
    EXPECT_EQ(metadata.displayName, QStringLiteral("Photo.PNG"));
    EXPECT_EQ(metadata.fileExtension, QStringLiteral("png"));
    EXPECT_EQ(metadata.contentTypeIdentifier, QStringLiteral("image/png"));
    EXPECT_EQ(metadata.originalPath, path);
    EXPECT_TRUE(metadata.isImage);
    EXPECT_FALSE(metadata.isVideo);
    EXPECT_EQ(metadata.contentFingerprint,
              QString::fromLatin1(
                  QCryptographicHash::hash(QByteArray(100, 'x'), QCryptographicHash::Sha256).toHex()));
    EXPECT_TRUE(QFileInfo(filesDirectory()).permissions().testFlag(QFileDevice::ReadOwner));
    EXPECT_FALSE(QFileInfo(filesDirectory()).permissions().testFlag(QFileDevice::ReadOther));
    scheduler.advance(1);
    EXPECT_EQ(store.saves.size(), 1);
    ASSERT_EQ(floatingPaste.showings.size(), 1);
    EXPECT_EQ(floatingPaste.showings[0].newest, entry.id());
}

TEST_F(FilesTest, FoldersAddNothing) {
    const QString folder = temp.path() + QStringLiteral("/a-folder");
    QDir().mkpath(folder);
    capture({folder});
    runner.runAll();
    EXPECT_TRUE(vm().entries().isEmpty());
    EXPECT_TRUE(vm().suppressedFileCapturePaths().isEmpty());
    capture({folder, makeFile(QStringLiteral("a.txt"), 3)});
    runner.runAll();
    EXPECT_EQ(contents(vm().entries()), QStringList{QStringLiteral("a.txt")});
}

TEST_F(FilesTest, TheSameFilesCopiedThreeTimesAreCapturedTwice) {
    const QString a = makeFile(QStringLiteral("a.txt"), 3);
    const QString b = makeFile(QStringLiteral("b.txt"), 4);
    capture({a, b});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 2);
    EXPECT_EQ(vm().suppressedFileCapturePaths(), (QSet<QString>{a, b}));
    capture({b, a});
    EXPECT_TRUE(runner.jobs.empty());
    EXPECT_TRUE(vm().suppressedFileCapturePaths().isEmpty());
    scheduler.advance(5);
    capture({a, b});
    runner.runAll();
    EXPECT_EQ(vm().entries().size(), 2);
    EXPECT_EQ(vm().entries()[0].date(), now());
}

TEST_F(FilesTest, ASubsetOfTheSuppressedPathsIsCapturedAndEmptiesTheSet) {
    const QString a = makeFile(QStringLiteral("a.txt"), 3);
    const QString b = makeFile(QStringLiteral("b.txt"), 4);
    ASSERT_TRUE(vm().copyEntriesToPasteboard({fileEntry(QStringLiteral("a.txt"), now(), std::nullopt, a),
                                              fileEntry(QStringLiteral("b.txt"), now(), std::nullopt, b)}));
    ASSERT_EQ(vm().suppressedFileCapturePaths(), (QSet<QString>{a, b}));
    capture({a});
    EXPECT_TRUE(vm().suppressedFileCapturePaths().isEmpty());
    runner.runAll();
    EXPECT_EQ(vm().entries().size(), 1);
}

TEST_F(FilesTest, ASuppressedImageIsDroppedOnce) {
    const QString png = makeFile(QStringLiteral("image.png"), 10);
    // The program wrote a file with the image's fingerprint.
    ClipboardEntry::Fields written = fileEntry(QStringLiteral("written.png"), now(), std::nullopt,
                                               makeFile(QStringLiteral("written.png"), 4))
                                         .fields();
    written.fileMetadata->contentFingerprint = QStringLiteral("f00d");
    ASSERT_TRUE(vm().copyEntriesToPasteboard({ClipboardEntry(written)}));
    ASSERT_EQ(vm().suppressedFileCaptureFingerprints(), QSet<QString>{QStringLiteral("f00d")});
    vm().handleClipboardChange(
        ClipboardImageFileChange{QUrl::fromLocalFile(png), QStringLiteral("f00d"), std::nullopt});
    EXPECT_TRUE(runner.jobs.empty());
    EXPECT_TRUE(vm().suppressedFileCaptureFingerprints().isEmpty());
    EXPECT_TRUE(vm().suppressedFileCapturePaths().isEmpty());
    vm().handleClipboardChange(
        ClipboardImageFileChange{QUrl::fromLocalFile(png), QStringLiteral("f00d"), std::nullopt});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 1);
    EXPECT_EQ(vm().entries()[0].fileMetadata()->contentFingerprint, QStringLiteral("f00d"));
    EXPECT_EQ(vm().suppressedFileCaptureFingerprints(), QSet<QString>{QStringLiteral("f00d")});
}

TEST_F(FilesTest, RecopyingAFileRefreshesItsEntryWithANewStoredCopy) {
    const QString path = makeFile(QStringLiteral("report.pdf"), 50);
    capture({path});
    runner.runAll();
    ClipboardEntry first = vm().entries()[0];
    vm().setExpiration(first.id(), 300);
    vm().insertCapturedText(QStringLiteral("a text after it"), std::nullopt, std::nullopt);
    scheduler.advance(2);
    // Not the program's own write this time.
    writeAnotherFile();
    capture({path});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 2);
    const ClipboardEntry& refreshed = vm().entries()[0];
    EXPECT_EQ(refreshed.id(), first.id());
    EXPECT_EQ(refreshed.createdAt(), first.createdAt());
    EXPECT_EQ(refreshed.date(), now());
    EXPECT_FALSE(refreshed.expiresAt());
    EXPECT_NE(refreshed.fileMetadata()->mirroredFileName, first.fileMetadata()->mirroredFileName);
    EXPECT_TRUE(storedCopyExists(refreshed));
    EXPECT_FALSE(storedCopyExists(first));
}

TEST_F(FilesTest, APinnedFileIsRefreshedInPlaceAndATombstoneIsNot) {
    const QString path = makeFile(QStringLiteral("keep.txt"), 5);
    capture({path});
    runner.runAll();
    const QUuid id = vm().entries()[0].id();
    vm().togglePin(id);
    vm().insertCapturedText(QStringLiteral("later"), std::nullopt, std::nullopt);
    writeAnotherFile();
    scheduler.advance(1);
    capture({path});
    runner.runAll();
    EXPECT_EQ(vm().entries()[0].id(), id);
    EXPECT_TRUE(vm().entries()[0].isPinned());
    EXPECT_EQ(vm().entries()[0].date(), now());

    vm().deleteEntry(vm().entries()[0]);
    writeAnotherFile();
    capture({path});
    runner.runAll();
    EXPECT_EQ(vm().activeEntryCount(), 2);
    EXPECT_NE(vm().entries()[0].id(), id);
}

TEST_F(FilesTest, ASameNamedFileOfTheSameSizeAndTypeCountsAsTheSame) {
    const QString first = makeFile(QStringLiteral("Scan.txt"), 20);
    capture({first});
    runner.runAll();
    const QString otherFolder = temp.path() + QStringLiteral("/other");
    QDir().mkpath(otherFolder);
    QFile::copy(first, otherFolder + QStringLiteral("/scan.TXT"));
    capture({otherFolder + QStringLiteral("/scan.TXT")});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 1);
    EXPECT_EQ(vm().entries()[0].fileMetadata()->originalPath, otherFolder + QStringLiteral("/scan.TXT"));
}

TEST_F(FilesTest, OnlyTheLatestCaptureIsApplied) {
    capture({makeFile(QStringLiteral("first.txt"), 3)});
    capture({makeFile(QStringLiteral("second.txt"), 3)});
    ASSERT_EQ(runner.jobs.size(), 2u);
    runner.runJob(1);
    runner.runJob(0);
    EXPECT_EQ(contents(vm().entries()), QStringList{QStringLiteral("second.txt")});
    // The dropped capture leaves no stored copy behind.
    EXPECT_EQ(QDir(filesDirectory()).entryList(QDir::Files), QStringList{QStringLiteral("second.txt")});

    const QString folder = temp.path() + QStringLiteral("/only-a-folder");
    QDir().mkpath(folder);
    capture({makeFile(QStringLiteral("third.txt"), 3)});
    capture({folder});
    runner.runJob(0);
    runner.runAll();
    EXPECT_EQ(contents(vm().entries()), QStringList{QStringLiteral("second.txt")});
}

TEST_F(FilesTest, ChangesMadeWhileAFileIsPreparedAreKept) {
    vm().insertCapturedText(QStringLiteral("before"), std::nullopt, std::nullopt);
    capture({makeFile(QStringLiteral("slow.txt"), 3)});
    vm().insertCapturedText(QStringLiteral("meanwhile"), std::nullopt, std::nullopt);
    vm().togglePin(entryNamed(vm(), QStringLiteral("before")).id());
    runner.runAll();
    EXPECT_EQ(contents(vm().entries()), (QStringList{QStringLiteral("before"), QStringLiteral("slow.txt"),
                                                     QStringLiteral("meanwhile")}));
}

TEST_F(FilesTest, ExcludedFilesAreLeftOutAndAnExcludedCaptureStillMakesOlderOnesStale) {
    ClipboardExclusionRules rules;
    rules.excludedFileExtensions = {QStringLiteral(".PDF.")};
    saveExclusionRules(defaults, rules);
    capture({makeFile(QStringLiteral("report.pdf"), 3), makeFile(QStringLiteral("notes.txt"), 3)});
    runner.runAll();
    EXPECT_EQ(contents(vm().entries()), QStringList{QStringLiteral("notes.txt")});
    EXPECT_EQ(vm().suppressedFileCapturePaths().size(), 1);

    capture({makeFile(QStringLiteral("kept.txt"), 3)});
    capture({makeFile(QStringLiteral("only.pdf"), 3)});
    runner.runAll();
    EXPECT_EQ(contents(vm().entries()), QStringList{QStringLiteral("notes.txt")});
}

TEST_F(FilesTest, StagedNamesAreUniqueIgnoringCase) {
    QSet<QString> used;
    const QString folder = QStringLiteral("/stage");
    EXPECT_EQ(
        ClipboardViewModel::uniqueStagingFileURL(folder, QStringLiteral("Report.pdf"), used).toLocalFile(),
        QStringLiteral("/stage/Report.pdf"));
    EXPECT_EQ(
        ClipboardViewModel::uniqueStagingFileURL(folder, QStringLiteral("Report.pdf"), used).toLocalFile(),
        QStringLiteral("/stage/Report-2.pdf"));
    EXPECT_EQ(
        ClipboardViewModel::uniqueStagingFileURL(folder, QStringLiteral("report.PDF"), used).toLocalFile(),
        QStringLiteral("/stage/report-3.PDF"));
}

TEST_F(FilesTest, NamesFromElsewhereThatAreNotPlainFileNamesBecomeUuids) {
    const QStringList unsafe{QString(),
                             QStringLiteral("."),
                             QStringLiteral(".."),
                             QStringLiteral("  "),
                             QStringLiteral("a\u0001b"),
                             QString(QChar(0)) + QStringLiteral("x"),
                             QString(256, QLatin1Char('n'))};
    for (const QString& name : unsafe) {
        QSet<QString> used;
        const QString staged = text::lastPathComponent(
            ClipboardViewModel::uniqueStagingFileURL(QStringLiteral("/stage"), name, used).toLocalFile());
        EXPECT_TRUE(parseUuid(staged).has_value()) << staged.toStdString();
    }
    QSet<QString> used;
    EXPECT_EQ(ClipboardViewModel::uniqueStagingFileURL(QStringLiteral("/stage"),
                                                       QStringLiteral("../../etc/passwd"), used)
                  .toLocalFile(),
              QStringLiteral("/stage/passwd"));
}

TEST_F(FilesTest, PastingStagesStoredCopiesInThePrivateTemporaryFolder) {
    const QString path = makeFile(QStringLiteral("Report.pdf"), 7);
    capture({path});
    runner.runAll();
    const ClipboardEntry entry = vm().entries()[0];
    QSet<QString> used;
    const auto staged = vm().pasteboardFileURL(entry, used);
    ASSERT_TRUE(staged);
    EXPECT_EQ(staged->toLocalFile(), paths.temporaryDirectory() +
                                         QStringLiteral("/zelko-pasteboard-staging/") +
                                         uuidUpperString(entry.id()) + QStringLiteral("/Report.pdf"));
    EXPECT_TRUE(QFile::exists(staged->toLocalFile()));
    EXPECT_TRUE(vm().suppressedFileCapturePaths().contains(staged->toLocalFile()));
}

TEST_F(FilesTest, ANameThatIsNotUtf8IsShownReplacedAndPastedAsItsBytes) {
    QDir().mkpath(temp.path() + QStringLiteral("/docs"));
    const QByteArray bytes = QFile::encodeName(temp.path()) + "/docs/bad-\xff\xfe-utf8.txt";
    const QString path = localpath::fromBytes(bytes);
    QFile file;
    ASSERT_TRUE(localpath::createForWriting(file, path));
    file.write("seven b");
    file.close();
    const QUrl offered = QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"));
    vm().handleClipboardChange(ClipboardFilesChange{{offered}, std::nullopt});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 1);
    const ClipboardEntry entry = vm().entries()[0];
    const ClipboardFileMetadata& metadata = *entry.fileMetadata();
    EXPECT_EQ(entry.content(), QStringLiteral("bad-\uFFFD\uFFFD-utf8.txt"));
    EXPECT_EQ(localpath::toBytes(metadata.originalPath), bytes);
    EXPECT_EQ(metadata.fileSizeBytes, 7);
    EXPECT_EQ(metadata.contentTypeIdentifier, QStringLiteral("text/plain"));
    EXPECT_TRUE(storedCopyExists(entry));

    // The stored copy is staged under the original's own bytes, and offered as them.
    ASSERT_TRUE(vm().copyEntriesToPasteboard({entry}));
    const QString stagingFolder = paths.temporaryDirectory() + QStringLiteral("/zelko-pasteboard-staging/") +
                                  uuidUpperString(entry.id());
    const QByteArray staged = QFile::encodeName(stagingFolder) + "/bad-\xff\xfe-utf8.txt";
    const QByteArray stagedURL = "file://" + staged.toPercentEncoding("/");
    EXPECT_EQ(pasteboard.data(PasteboardType::fileURL), stagedURL + "\r\n");
    QFile copy;
    ASSERT_TRUE(localpath::openForReading(copy, localpath::fromBytes(staged)));
    EXPECT_EQ(copy.readAll(), QByteArray("seven b"));
    // Copied in again by the program itself, it is not a new copy.
    EXPECT_TRUE(vm().suppressedFileCapturePaths().contains(localpath::fromBytes(staged)));

    // Without the stored copy the entry is served from the original, as the same bytes.
    QFile::remove(filesDirectory() + QLatin1Char('/') + *metadata.mirroredFileName);
    ASSERT_TRUE(vm().fileURL(entry));
    EXPECT_EQ(vm().fileURL(entry)->toEncoded(), offered.toEncoded());

    // Copied again, the same name is the same entry.
    vm().handleClipboardChange(ClipboardFilesChange{{offered}, std::nullopt});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 1);
    EXPECT_EQ(vm().entries()[0].id(), entry.id());
    // Qt cannot remove these names with the test's folder.
    EXPECT_TRUE(localpath::remove(localpath::fromBytes(staged)));
    EXPECT_TRUE(localpath::remove(path));
}

TEST_F(FilesTest, AMissingFileIsExplainedAndAMissingCopyFallsBackToTheOriginal) {
    const QString path = makeFile(QStringLiteral("doc.txt"), 7);
    capture({path});
    runner.runAll();
    const ClipboardEntry entry = vm().entries()[0];
    QFile::remove(filesDirectory() + QLatin1Char('/') + *entry.fileMetadata()->mirroredFileName);
    EXPECT_EQ(vm().fileURL(entry), QUrl::fromLocalFile(path));
    QFile::remove(path);
    EXPECT_FALSE(vm().fileURL(entry));
    EXPECT_EQ(ClipboardViewModel::missingFileMessage(entry),
              QStringLiteral("Stored file copy is no longer available."));
    EXPECT_EQ(ClipboardViewModel::missingFileMessage(fileEntry(QStringLiteral("x"), now())),
              QStringLiteral("Original file is no longer available."));
}

TEST_F(FilesTest, ACopiedImageWithAKnownFingerprintRefreshesTheImageEntry) {
    const QString first = makeFile(QStringLiteral("zelko-image-1.png"), 30, 'a');
    vm().handleClipboardChange(
        ClipboardImageFileChange{QUrl::fromLocalFile(first), QStringLiteral("abc"), std::nullopt});
    runner.runAll();
    const QUuid id = vm().entries()[0].id();
    writeAnotherFile();
    const QString second = makeFile(QStringLiteral("zelko-image-2.png"), 31, 'b');
    vm().handleClipboardChange(
        ClipboardImageFileChange{QUrl::fromLocalFile(second), QStringLiteral("abc"), std::nullopt});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 1);
    EXPECT_EQ(vm().entries()[0].id(), id);
    EXPECT_EQ(vm().entries()[0].fileMetadata()->originalPath, second);
}

} // namespace
} // namespace zelko::testing
