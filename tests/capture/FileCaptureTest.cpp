/*
 * Checks how copied files become history entries and how those entries lead back to files when
 * pasted. On the way in, a file either gets a stored copy in the files directory or is only
 * referenced, and one that matches an existing entry refreshes it instead of adding another. On
 * the way out, a stored copy is staged under a temporary folder, and a lost copy gives way to the
 * original. The static calls finish at once, while capture queues its work on a runner that the
 * tests drive by hand to choose the order of completion.
 */
#include "capture/FileCapture.h"
#include "ClipboardViewModelTestSupport.h"

#include "foundation/Uuid.h"
#include "history/ClipboardExclusionRules.h"

namespace zelko::testing {
namespace {

class FileCaptureTest : public ClipboardViewModelFixture {
protected:
    // Goes through the static call, so no job is queued and the entry is ready on return. The
    // result can be nullopt; tests that dereference it directly count on the file having been
    // accepted.
    std::optional<ClipboardEntry> made(const QString& path,
                                       const std::optional<QString>& fingerprint = std::nullopt) {
        return FileCapture::makeFileEntry(QUrl::fromLocalFile(path), std::nullopt, fingerprint,
                                          filesDirectory(), now());
    }
    // Adds a single file to the snapshot. Fingerprints are looked up by the file's local path, so
    // a key must be spelled exactly like the path passed in.
    CapturedFilesResult merged(const QString& path, const QList<ClipboardEntry>& snapshot,
                               const QHash<QString, QString>& fingerprints = {}) {
        return FileCapture::addCapturedFiles({QUrl::fromLocalFile(path)}, snapshot, std::nullopt,
                                             fingerprints, filesDirectory(), now());
    }
    // Needs an entry with file metadata. The name is tested first because a file that is only
    // referenced has none to dereference.
    bool storedCopyExists(const ClipboardEntry& entry) {
        return entry.fileMetadata()->mirroredFileName &&
               QFile::exists(filesDirectory() + QLatin1Char('/') + *entry.fileMetadata()->mirroredFileName);
    }

    // Takes its paths and runner from the base fixture, which C++ constructs before this member.
    FileCapture files{
        {.storagePaths = paths, .filesDirectory = filesDirectory(), .backgroundRunner = runner}};
};

struct SizeCase {
    const char* name;
    qint64 size;
    bool stored;
};

// The fixture is already a test class, so the parameter comes in through the interface class
// rather than through TestWithParam, which would bring in a second test base.
class StoredCopySizeTest : public FileCaptureTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(StoredCopySizeTest, SmallFilesAreCopiedLargeOnesReferenced) {
    const SizeCase& c = GetParam();
    const auto entry = made(makeFile(QString::fromUtf8(c.name), c.size));
    ASSERT_TRUE(entry) << c.name;
    const ClipboardFileMetadata& metadata = *entry->fileMetadata();
    // The flag in the metadata and the file on disk are checked separately, since either could be
    // wrong without the other.
    EXPECT_EQ(!metadata.isReferenceOnly, c.stored) << c.name << " " << c.size;
    EXPECT_EQ(storedCopyExists(*entry), c.stored) << c.name;
    // An empty file is recorded as having no size rather than a size of 0.
    if (c.size == 0)
        EXPECT_FALSE(metadata.fileSizeBytes);
    else
        EXPECT_EQ(metadata.fileSizeBytes, c.size);
}

// Each limit includes its own value: a png of 5242880 bytes is copied and one of 5242881 is only
// referenced. The limit depends on the type: 5 MiB for the image, 15 for video and sound, 10 for
// the text file. The empty file is far below its limit and still gets no stored copy.
INSTANTIATE_TEST_SUITE_P(
    Limits, StoredCopySizeTest,
    ::testing::Values(SizeCase{"shot.png", 5 * 1048576, true}, SizeCase{"shot.png", 5 * 1048576 + 1, false},
                      SizeCase{"clip.mp4", 15 * 1048576, true}, SizeCase{"clip.mp4", 15 * 1048576 + 1, false},
                      SizeCase{"song.mp3", 15 * 1048576, true}, SizeCase{"notes.txt", 10 * 1048576, true},
                      SizeCase{"notes.txt", 10 * 1048576 + 1, false}, SizeCase{"empty.txt", 0, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(FileCaptureTest, ASameNamedFileOfTheSameSizeAndTypeCountsAsTheSame) {
    const QString first = makeFile(QStringLiteral("Scan.txt"), 20);
    const ClipboardEntry entry = *made(first);
    // A separate folder keeps the two files apart even on a file system that ignores case in
    // names.
    const QString otherFolder = temp.path() + QStringLiteral("/other");
    QDir().mkpath(otherFolder);
    QFile::copy(first, otherFolder + QStringLiteral("/scan.TXT"));
    const CapturedFilesResult result = merged(otherFolder + QStringLiteral("/scan.TXT"), {entry});
    ASSERT_EQ(result.entries.size(), 1);
    // The match ignores both the folder and the case of the name. The entry keeps its identifier,
    // is reported as refreshed, and takes over the path of the file copied last.
    EXPECT_EQ(result.entries[0].id(), entry.id());
    EXPECT_EQ(result.refreshedEntryIDs, QSet<QUuid>{entry.id()});
    EXPECT_EQ(result.entries[0].fileMetadata()->originalPath, otherFolder + QStringLiteral("/scan.TXT"));
}

TEST_F(FileCaptureTest, ACopiedImageWithAKnownFingerprintRefreshesTheImageEntry) {
    const QString first = makeFile(QStringLiteral("zelko-image-1.png"), 30, 'a');
    const ClipboardEntry entry = *made(first, QStringLiteral("abc"));
    // Name and size both differ from the first file (31 bytes against 30), so only the shared
    // fingerprint can join the two.
    const QString second = makeFile(QStringLiteral("zelko-image-2.png"), 31, 'b');
    const CapturedFilesResult result = merged(second, {entry}, {{second, QStringLiteral("abc")}});
    ASSERT_EQ(result.entries.size(), 1);
    EXPECT_EQ(result.entries[0].id(), entry.id());
    EXPECT_EQ(result.entries[0].fileMetadata()->originalPath, second);
}

TEST_F(FileCaptureTest, OnlyTheLatestCaptureIsApplied) {
    QStringList applied;
    const auto capture = [&](const QString& path) {
        files.capture({QUrl::fromLocalFile(path)}, std::nullopt, {}, {}, {}, now(),
                      [&](const CapturedFilesResult& result) {
                          for (const ClipboardEntry& entry : result.entries)
                              applied.append(entry.content());
                      });
    };
    capture(makeFile(QStringLiteral("first.txt"), 3));
    capture(makeFile(QStringLiteral("second.txt"), 3));
    // Both captures must still be waiting here; had the first one run already, it could not be
    // overtaken.
    ASSERT_EQ(runner.jobs.size(), 2u);
    // The second capture finishes first. When the first one finishes after it, its result must be
    // dropped, or the older copy would be applied over the newer.
    runner.runJob(1);
    runner.runJob(0);
    EXPECT_EQ(applied, QStringList{QStringLiteral("second.txt")});
    // The dropped capture leaves no stored copy behind.
    EXPECT_EQ(QDir(filesDirectory()).entryList(QDir::Files), QStringList{QStringLiteral("second.txt")});

    // A capture of nothing but a folder still makes an earlier one stale.
    const QString folder = temp.path() + QStringLiteral("/only-a-folder");
    QDir().mkpath(folder);
    capture(makeFile(QStringLiteral("third.txt"), 3));
    capture(folder);
    runner.runJob(0);
    runner.runAll();
    // The list is the same as before: third.txt was overtaken, and the folder yields no entry of
    // its own.
    EXPECT_EQ(applied, QStringList{QStringLiteral("second.txt")});
}

TEST_F(FileCaptureTest, StagedNamesAreUniqueIgnoringCase) {
    // Each call adds the name it gives out to this set, which is why asking for the same name
    // again gives another one. For the third call, report.PDF meets Report.pdf and report-2.PDF
    // meets Report-2.pdf, so the number goes up to 3 while the name keeps its own case.
    QSet<QString> used;
    const QString folder = QStringLiteral("/stage");
    EXPECT_EQ(FileCapture::uniqueStagingFileURL(folder, QStringLiteral("Report.pdf"), used).toLocalFile(),
              QStringLiteral("/stage/Report.pdf"));
    EXPECT_EQ(FileCapture::uniqueStagingFileURL(folder, QStringLiteral("Report.pdf"), used).toLocalFile(),
              QStringLiteral("/stage/Report-2.pdf"));
    EXPECT_EQ(FileCapture::uniqueStagingFileURL(folder, QStringLiteral("report.PDF"), used).toLocalFile(),
              QStringLiteral("/stage/report-3.PDF"));
}

TEST_F(FileCaptureTest, NamesFromElsewhereThatAreNotPlainFileNamesBecomeUuids) {
    // Covers a null name, the two dot names, blanks, control characters and a name of 256
    // characters, one more than the 255 that common file systems allow.
    const QStringList unsafe{QString(),
                             QStringLiteral("."),
                             QStringLiteral(".."),
                             QStringLiteral("  "),
                             QStringLiteral("a\u0001b"),
                             QString(QChar(0)) + QStringLiteral("x"),
                             QString(256, QLatin1Char('n'))};
    for (const QString& name : unsafe) {
        // A fresh set for each name, so that no result depends on a name given out before.
        QSet<QString> used;
        const QString staged = text::lastPathComponent(
            FileCapture::uniqueStagingFileURL(QStringLiteral("/stage"), name, used).toLocalFile());
        EXPECT_TRUE(parseUuid(staged).has_value()) << staged.toStdString();
    }
    QSet<QString> used;
    // A path is not replaced by a UUID: its last part is a plain file name, so that part is kept
    // and the folders before it are dropped.
    EXPECT_EQ(
        FileCapture::uniqueStagingFileURL(QStringLiteral("/stage"), QStringLiteral("../../etc/passwd"), used)
            .toLocalFile(),
        QStringLiteral("/stage/passwd"));
}

TEST_F(FileCaptureTest, PastingStagesStoredCopiesInThePrivateTemporaryFolder) {
    const ClipboardEntry entry = *made(makeFile(QStringLiteral("Report.pdf"), 7));
    QSet<QString> used;
    const auto staged = files.pasteboardFileURL(entry, used);
    ASSERT_TRUE(staged);
    // The entry's identifier forms a folder of its own, so the pasted file can keep its plain name
    // even if another entry has a file called the same.
    EXPECT_EQ(staged->toLocalFile(), paths.temporaryDirectory() +
                                         QStringLiteral("/zelko-pasteboard-staging/") +
                                         uuidUpperString(entry.id()) + QStringLiteral("/Report.pdf"));
    EXPECT_TRUE(QFile::exists(staged->toLocalFile()));
}

TEST_F(FileCaptureTest, AMissingFileIsExplainedAndAMissingCopyFallsBackToTheOriginal) {
    const QString path = makeFile(QStringLiteral("doc.txt"), 7);
    const ClipboardEntry entry = *made(path);
    // Only the stored copy goes at first, so fileURL has to turn to the original. Once that is
    // deleted too, there is nothing left to return.
    QFile::remove(filesDirectory() + QLatin1Char('/') + *entry.fileMetadata()->mirroredFileName);
    EXPECT_EQ(files.fileURL(entry), QUrl::fromLocalFile(path));
    QFile::remove(path);
    EXPECT_FALSE(files.fileURL(entry));
    // The message depends on the entry: one made with a stored copy speaks of that copy, even
    // though the original is gone as well.
    EXPECT_EQ(FileCapture::missingFileMessage(entry),
              QStringLiteral("Stored file copy is no longer available."));
    EXPECT_EQ(FileCapture::missingFileMessage(fileEntry(QStringLiteral("x"), now())),
              QStringLiteral("Original file is no longer available."));
}

} // namespace
} // namespace zelko::testing
