/*
 * Puts text or files on an in-memory pasteboard and checks which history entry the smart_paste
 * lookup picks for it. The fixture builds text and file entries, writes real files into a
 * temporary folder, and supplies the callback that turns a file entry into the URL of its stored
 * copy. Text is compared first, and files are considered when the text is empty or is merely the
 * text form of the copied files. The last test covers the separate choice of a top entry, which
 * does not look at the pasteboard.
 */
#include "capture/SmartPasteCandidates.h"
#include "foundation/Hashing.h"
#include "platform/memory/MemoryPasteboard.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

class SmartPasteCandidatesTest : public ::testing::Test {
protected:
    static ClipboardEntry textEntry(const QString& content, bool pinned = false) {
        ClipboardEntry entry(QUuid::createUuid(), content, Date(1000.0));
        entry.setIsPinned(pinned);
        return entry;
    }

    // Defaults describe a plain file without fingerprint or stored copy, so a test sets just the
    // property by which its entry should match or fail to match.
    ClipboardEntry fileEntry(const QString& displayName, const QString& path,
                             std::optional<QString> fingerprint = {}, bool isImage = false,
                             std::optional<QString> mirrored = {}) {
        ClipboardFileMetadata metadata;
        metadata.displayName = displayName;
        metadata.originalPath = path;
        metadata.contentFingerprint = fingerprint;
        metadata.isImage = isImage;
        metadata.mirroredFileName = mirrored;
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = displayName;
        fields.date = Date(1000.0);
        fields.fileMetadata = metadata;
        return ClipboardEntry(fields);
    }

    // The QFile closes when the function returns, so the bytes are on disk before a caller hashes
    // or compares the file.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(temp.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    // Reduces the match to its id, because two entries with equal content can be told apart by
    // nothing else.
    std::optional<QUuid> matchID(const QList<ClipboardEntry>& entries) {
        const auto found = match(entries);
        return found ? std::optional<QUuid>(found->id()) : std::nullopt;
    }

    std::optional<ClipboardEntry> match(const QList<ClipboardEntry>& entries) {
        return smart_paste::entryMatchingPasteboard(pasteboard, entries, [this](const ClipboardEntry& entry) {
            ++fileURLCalls;
            // The metadata is dereferenced unchecked, so the lookup may call back for file entries
            // but not for text entries.
            const auto& mirrored = entry.fileMetadata()->mirroredFileName;
            return mirrored ? std::optional<QUrl>(QUrl::fromLocalFile(temp.filePath(*mirrored)))
                            : std::nullopt;
        });
    }

    QTemporaryDir temp;
    MemoryPasteboard pasteboard;
    int fileURLCalls = 0;
};

TEST_F(SmartPasteCandidatesTest, TextOnTheClipboardFindsTheFirstTextEntryOnly) {
    const auto file = fileEntry(QStringLiteral("hello"), QStringLiteral("/x/hello"));
    const auto text = textEntry(QStringLiteral("hello"));
    pasteboard.simulateTextCopy(QStringLiteral("hello"));
    // The file entry has the same content, "hello", and stands before the text entry, yet it is
    // passed over: copied text is matched against text entries.
    EXPECT_EQ(matchID({textEntry(QStringLiteral("other")), file, text}), text.id());

    // Canonically equal texts match; a tombstone is found when it comes first.
    auto tomb = textEntry(QStringLiteral("caf") + QChar(0x00E9));
    tomb.setDeletedAt(Date(1200.0));
    pasteboard.simulateTextCopy(QStringLiteral("cafe") + QChar(0x0301));
    // One side holds the single character U+00E9, the other e followed by U+0301, and the two are
    // canonically equal. Both entries match, so the result shows that list order decides and that
    // a deletion date does not exclude an entry.
    EXPECT_EQ(matchID({tomb, textEntry(tomb.content())}), tomb.id());
}

TEST_F(SmartPasteCandidatesTest, NonEmptyTextWithoutAMatchIgnoresFiles) {
    const QString path = writeFile(QStringLiteral("a.txt"), "a");
    PasteboardContent content =
        PasteboardContent::forObjects({QStringLiteral("unmatched"), QUrl::fromLocalFile(path)});
    // Sets the string type explicitly beside the file URL, so the pasteboard carries both forms.
    // The file entry would match by path, but the unmatched text ends the search first.
    content.set(PasteboardType::string, "unmatched");
    pasteboard.simulateCopy(content);
    EXPECT_FALSE(match({fileEntry(QStringLiteral("a.txt"), path)}));

    // With an empty text the file branch is used.
    content.set(PasteboardType::string, QByteArray());
    pasteboard.simulateCopy(content);
    EXPECT_TRUE(match({fileEntry(QStringLiteral("a.txt"), path)}));
}

TEST_F(SmartPasteCandidatesTest, FilesMatchByPathStoredCopyOrImageFingerprint) {
    const QString original = writeFile(QStringLiteral("orig.txt"), "o");
    const QString stored = writeFile(QStringLiteral("stored.bin"), "s");
    const QByteArray png = "not really a png, only bytes";
    const QString elsewhere = writeFile(QStringLiteral("copied.png"), png);

    // The "/./" makes the copied path differ from the stored one as a string, so the match depends
    // on comparing cleaned paths.
    pasteboard.simulateFilesCopy({QUrl::fromLocalFile(temp.path() + QStringLiteral("/./orig.txt"))});
    const auto byPath = fileEntry(QStringLiteral("orig.txt"), original);
    EXPECT_EQ(matchID({textEntry(QStringLiteral("orig.txt")), byPath}), byPath.id());

    pasteboard.simulateFilesCopy({QUrl::fromLocalFile(stored)});
    // The original path no longer exists. The match comes through the fixture's callback, which
    // resolves stored.bin inside the temporary folder to the very file on the clipboard.
    const auto byCopy =
        fileEntry(QStringLiteral("s"), QStringLiteral("/gone/s"), {}, false, QStringLiteral("stored.bin"));
    EXPECT_EQ(matchID({byPath, byCopy}), byCopy.id());

    pasteboard.simulateFilesCopy({QUrl::fromLocalFile(elsewhere)});
    // Neither path nor stored copy can match here, which leaves the fingerprint. Both entries
    // carry the right hash, but it counts only for the one flagged as an image. The bytes need not
    // form a real PNG, since they are hashed and not decoded.
    const auto image =
        fileEntry(QStringLiteral("i"), QStringLiteral("/gone/i.png"), sha256HexString(png), true);
    const auto notImage =
        fileEntry(QStringLiteral("n"), QStringLiteral("/gone/n.png"), sha256HexString(png), false);
    EXPECT_EQ(matchID({notImage, image}), image.id());
    EXPECT_FALSE(match({notImage}));
    EXPECT_FALSE(
        match({fileEntry(QStringLiteral("i"), QStringLiteral("/gone/i.png"), QStringLiteral("00"), true)}));
}

TEST_F(SmartPasteCandidatesTest, TheClipboardFileIsHashedOncePerLookup) {
    const QString path = writeFile(QStringLiteral("p.png"), "png bytes");
    std::optional<QString> cache;
    const QUrl url = QUrl::fromLocalFile(path);
    EXPECT_EQ(smart_paste::pasteboardFileFingerprint(cache, url), sha256HexString("png bytes"));
    // With the file gone, the second call can answer only from the cache the first one filled.
    QFile::remove(path);
    EXPECT_EQ(smart_paste::pasteboardFileFingerprint(cache, url), sha256HexString("png bytes"));

    std::optional<QString> unreadable;
    EXPECT_FALSE(smart_paste::pasteboardFileFingerprint(unreadable, url));
    // A failed read must leave the cache empty, otherwise the failure would pass for a known
    // fingerprint.
    EXPECT_FALSE(unreadable);
}

TEST_F(SmartPasteCandidatesTest, TheTextFormOfCopiedFilesIsNotACopiedText) {
    const QString path = writeFile(QStringLiteral("a.txt"), "a");
    const auto entry = fileEntry(QStringLiteral("a.txt"), path);
    // Two ways a copied file can also appear as text: its plain path and its encoded URL, each
    // with a line ending. The text entry holding the same path comes first in the list, so it
    // would win if the string were taken as copied text.
    for (const QByteArray& textForm :
         {path.toUtf8() + "\n", QUrl::fromLocalFile(path).toEncoded() + "\r\n"}) {
        PasteboardContent content = PasteboardContent::forObjects({QUrl::fromLocalFile(path)});
        content.set(PasteboardType::string, textForm);
        pasteboard.simulateCopy(content);
        EXPECT_EQ(matchID({textEntry(path), entry}), entry.id());
    }
}

TEST_F(SmartPasteCandidatesTest, NothingOnTheClipboardMatchesNothing) {
    EXPECT_FALSE(match({textEntry(QStringLiteral("a"))}));
}

TEST_F(SmartPasteCandidatesTest, TopEntryPrefersUnpinnedWhenAsked) {
    const auto a = textEntry(QStringLiteral("A"), true);
    const auto b = textEntry(QStringLiteral("B"), true);
    const auto c = textEntry(QStringLiteral("C"));
    EXPECT_EQ(smart_paste::topFilteredEntry({a, b, c}, true)->id(), c.id());
    EXPECT_EQ(smart_paste::topFilteredEntry({a, b, c}, false)->id(), a.id());
    // When all entries are pinned the preference cannot be met, and the first entry is returned
    // instead of none.
    EXPECT_EQ(smart_paste::topFilteredEntry({a, b}, true)->id(), a.id());
    EXPECT_FALSE(smart_paste::topFilteredEntry({}, true));
}

} // namespace
} // namespace zelko
