/*
 * Feeds made-up clipboard changes to the view model and checks the history entries, stored copies
 * and suppression sets that come out. A capture only queues its work; the entries appear once
 * runner.runAll() has run, so a test can act or look in between. A finished capture registers its
 * paths as suppressed, and the next change carrying exactly those paths is dropped. A test that
 * wants the same file taken as a new copy therefore calls writeAnotherFile() first.
 */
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
        // The monitor polls the pasteboard on the scheduler. With it stopped, advancing the time
        // delivers nothing, and the changes come only from the test's own calls to
        // handleClipboardChange().
        model->stopMonitor();
    }
    ClipboardViewModel& vm() { return *model; }
    // The program writes a file of its own: what it registered for earlier writes and captures
    // no longer holds.
    void writeAnotherFile() {
        ASSERT_TRUE(vm().ownWrites().copyEntriesToPasteboard({fileEntry(
            QStringLiteral("other.txt"), now(), std::nullopt, makeFile(QStringLiteral("other.txt"), 1))}));
    }
    // Goes past the pasteboard and the monitor. The order of the paths is passed on as given, but
    // nothing is added to the history before runner.runAll().
    void capture(const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        vm().handleClipboardChange(ClipboardFilesChange{urls, std::nullopt});
    }
    // The stored name is relative to filesDirectory(), and an entry without one counts as having
    // no copy. The metadata is dereferenced unchecked, so pass file entries only.
    bool storedCopyExists(const ClipboardEntry& entry) {
        return entry.fileMetadata()->mirroredFileName &&
               QFile::exists(filesDirectory() + QLatin1Char('/') + *entry.fileMetadata()->mirroredFileName);
    }
};

TEST_F(FilesTest, FileEntriesCarryTheirMetadata) {
    const QString path = makeFile(QStringLiteral("Photo.PNG"), 100);
    capture({path});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 1);
    const ClipboardEntry& entry = vm().entries()[0];
    const ClipboardFileMetadata& metadata = *entry.fileMetadata();
    EXPECT_EQ(entry.content(), QStringLiteral("Photo.PNG"));
    EXPECT_EQ(metadata.displayName, QStringLiteral("Photo.PNG"));
    // The extension is lower-cased while the name shown keeps its case: "Photo.PNG" gives "png".
    // The bytes are a hundred times 'x', so the image type below can only come from the name.
    EXPECT_EQ(metadata.fileExtension, QStringLiteral("png"));
    EXPECT_EQ(metadata.contentTypeIdentifier, QStringLiteral("image/png"));
    EXPECT_EQ(metadata.originalPath, path);
    EXPECT_TRUE(metadata.isImage);
    EXPECT_FALSE(metadata.isVideo);
    // The fingerprint is the SHA-256 of the file's bytes, written as lower-case hex.
    EXPECT_EQ(metadata.contentFingerprint,
              QString::fromLatin1(
                  QCryptographicHash::hash(QByteArray(100, 'x'), QCryptographicHash::Sha256).toHex()));
    // The folder holds copies of whatever the user copied, so other accounts must not be able to
    // read it.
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
    // A capture that yields no entry must not register its paths, or a later copy of the same path
    // would be swallowed.
    EXPECT_TRUE(vm().suppressedFileCapturePaths().isEmpty());
    capture({folder, makeFile(QStringLiteral("a.txt"), 3)});
    runner.runAll();
    EXPECT_EQ(contents(vm().entries()), QStringList{QStringLiteral("a.txt")});
}

// The first copy adds two entries and registers {a, b}. The second matches that set and is used up
// by it. The third finds the set empty and is captured, refreshing the two entries instead of
// adding two more.
TEST_F(FilesTest, TheSameFilesCopiedThreeTimesAreCapturedTwice) {
    const QString a = makeFile(QStringLiteral("a.txt"), 3);
    const QString b = makeFile(QStringLiteral("b.txt"), 4);
    capture({a, b});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 2);
    EXPECT_EQ(vm().suppressedFileCapturePaths(), (QSet<QString>{a, b}));
    // The paths are compared as a set, so the reversed order still matches. The change is dropped
    // before any work is queued, and the registration is spent with it.
    capture({b, a});
    EXPECT_TRUE(runner.jobs.empty());
    EXPECT_TRUE(vm().suppressedFileCapturePaths().isEmpty());
    // Moves the clock so that the date check at the end can tell a refreshed entry from one left
    // as the first capture made it.
    scheduler.advance(5);
    capture({a, b});
    runner.runAll();
    EXPECT_EQ(vm().entries().size(), 2);
    EXPECT_EQ(vm().entries()[0].date(), now());
}

// Suppression needs the whole set: {a} is not {a, b}, so the copy counts as the user's. The old
// registration is cleared all the same, since the pasteboard no longer holds what it described.
TEST_F(FilesTest, ASubsetOfTheSuppressedPathsIsCapturedAndEmptiesTheSet) {
    const QString a = makeFile(QStringLiteral("a.txt"), 3);
    const QString b = makeFile(QStringLiteral("b.txt"), 4);
    ASSERT_TRUE(vm().ownWrites().copyEntriesToPasteboard(
        {fileEntry(QStringLiteral("a.txt"), now(), std::nullopt, a),
         fileEntry(QStringLiteral("b.txt"), now(), std::nullopt, b)}));
    ASSERT_EQ(vm().suppressedFileCapturePaths(), (QSet<QString>{a, b}));
    capture({a});
    // Checked before runAll(), because finishing the capture registers its own path again.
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
    // The written file and the image have different paths, so only this shared fingerprint can
    // make the change below match.
    written.fileMetadata->contentFingerprint = QStringLiteral("f00d");
    ASSERT_TRUE(vm().ownWrites().copyEntriesToPasteboard({ClipboardEntry(written)}));
    ASSERT_EQ(vm().suppressedFileCaptureFingerprints(), QSet<QString>{QStringLiteral("f00d")});
    vm().handleClipboardChange(
        ClipboardImageFileChange{QUrl::fromLocalFile(png), QStringLiteral("f00d"), std::nullopt});
    // The first change is dropped without queuing work and clears both the fingerprints and the
    // paths. The identical second change is then captured.
    EXPECT_TRUE(runner.jobs.empty());
    EXPECT_TRUE(vm().suppressedFileCaptureFingerprints().isEmpty());
    EXPECT_TRUE(vm().suppressedFileCapturePaths().isEmpty());
    vm().handleClipboardChange(
        ClipboardImageFileChange{QUrl::fromLocalFile(png), QStringLiteral("f00d"), std::nullopt});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 1);
    // The fingerprint that came with the change is kept as it is. A SHA-256 of the ten bytes in
    // the file would be 64 hex digits, not "f00d".
    EXPECT_EQ(vm().entries()[0].fileMetadata()->contentFingerprint, QStringLiteral("f00d"));
    EXPECT_EQ(vm().suppressedFileCaptureFingerprints(), QSet<QString>{QStringLiteral("f00d")});
}

TEST_F(FilesTest, RecopyingAFileRefreshesItsEntryWithANewStoredCopy) {
    const QString path = makeFile(QStringLiteral("report.pdf"), 50);
    capture({path});
    runner.runAll();
    // Held by value, because the entry in the model is changed by the second capture and the old
    // stored name is needed for the comparison.
    ClipboardEntry first = vm().entries()[0];
    vm().setExpiration(first.id(), 300);
    // Puts another entry on top, so finding the file at index 0 later shows that it moved up
    // again.
    vm().insertCapturedText(QStringLiteral("a text after it"), std::nullopt, std::nullopt);
    scheduler.advance(2);
    // Not the program's own write this time.
    writeAnotherFile();
    capture({path});
    runner.runAll();
    ASSERT_EQ(vm().entries().size(), 2);
    const ClipboardEntry& refreshed = vm().entries()[0];
    // A refresh keeps the id and the creation date but takes a new date and drops the lifetime of
    // 300 seconds set above. The new stored copy gets a name of its own, and the earlier copy is
    // deleted.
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
    // Pinned entries come first, so the file was already at index 0 before this capture. The new
    // date is what shows the refresh.
    EXPECT_EQ(vm().entries()[0].id(), id);
    EXPECT_TRUE(vm().entries()[0].isPinned());
    EXPECT_EQ(vm().entries()[0].date(), now());

    // The deleted entry stays in the list as a tombstone. Copying the file again must not revive
    // it: a new entry with a new id is made, and the active ones are that entry and "later", hence
    // two.
    vm().deleteEntry(vm().entries()[0]);
    writeAnotherFile();
    capture({path});
    runner.runAll();
    EXPECT_EQ(vm().activeEntryCount(), 2);
    EXPECT_NE(vm().entries()[0].id(), id);
}

// A finished job is applied to the history as it is then, not as it was when the copy was made. So
// the pin and the text added meanwhile survive, and "slow.txt" lands above "meanwhile" although it
// was copied earlier.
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
    // Case and surrounding dots are ignored when extensions are compared, so ".PDF." excludes
    // "report.pdf".
    rules.excludedFileExtensions = {QStringLiteral(".PDF.")};
    saveExclusionRules(defaults, rules);
    capture({makeFile(QStringLiteral("report.pdf"), 3), makeFile(QStringLiteral("notes.txt"), 3)});
    runner.runAll();
    EXPECT_EQ(contents(vm().entries()), QStringList{QStringLiteral("notes.txt")});
    // Only "notes.txt" is registered; the excluded file leaves no path behind.
    EXPECT_EQ(vm().suppressedFileCapturePaths().size(), 1);

    capture({makeFile(QStringLiteral("kept.txt"), 3)});
    // The job for "kept.txt" is still queued when this change arrives. The newer change adds
    // nothing itself, yet it makes the older job's result stale, so "kept.txt" never enters the
    // history.
    capture({makeFile(QStringLiteral("only.pdf"), 3)});
    runner.runAll();
    EXPECT_EQ(contents(vm().entries()), QStringList{QStringLiteral("notes.txt")});
}

TEST_F(FilesTest, ANameThatIsNotUtf8IsShownReplacedAndPastedAsItsBytes) {
    QDir().mkpath(temp.path() + QStringLiteral("/docs"));
    // The bytes 0xFF and 0xFE occur in no valid UTF-8 text, so each is shown as one U+FFFD. The
    // hyphen after them also ends the hex escape, which would otherwise take in any hex digits
    // that follow.
    const QByteArray bytes = QFile::encodeName(temp.path()) + "/docs/bad-\xff\xfe-utf8.txt";
    // The name has to go through localpath from here on: a string with U+FFFD in it could not be
    // turned back into the original bytes.
    const QString path = localpath::fromBytes(bytes);
    QFile file;
    ASSERT_TRUE(localpath::createForWriting(file, path));
    file.write("seven b");
    file.close();
    // Slashes are exempt from the encoding, so the path keeps its shape and the name becomes
    // "bad-%FF%FE-utf8.txt".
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
    ASSERT_TRUE(vm().ownWrites().copyEntriesToPasteboard({entry}));
    const QString stagingFolder = paths.temporaryDirectory() + QStringLiteral("/zelko-pasteboard-staging/") +
                                  uuidUpperString(entry.id());
    const QByteArray staged = QFile::encodeName(stagingFolder) + "/bad-\xff\xfe-utf8.txt";
    const QByteArray stagedURL = "file://" + staged.toPercentEncoding("/");
    // An entry in a URI list ends with CR LF, even when it is the only one.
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

} // namespace
} // namespace zelko::testing
