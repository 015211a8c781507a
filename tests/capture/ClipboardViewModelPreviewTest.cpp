/*
 * Checks the previews, link targets, thumbnails and file opening of the view model against a
 * recording workspace and real files in a temporary folder. Each test plants its history in the
 * store, builds the model and then asks for results before and after an edit, a removal or a
 * deleted file, so that a stale cached answer would show. The opener works through coroutines,
 * which QCoro::waitFor runs to their end before the workspace's records are compared.
 */
#include "ClipboardViewModelTestSupport.h"
#include "foundation/LocalPath.h"

#include <QImage>

namespace zelko::testing {
namespace {

using PreviewTest = ClipboardViewModelFixture;

TEST_F(PreviewTest, PreviewsAndLinkTargetsAreCachedUntilTheTextChanges) {
    store.stored = {textEntry(QStringLiteral("https://example.com/a"), now()),
                    textEntry(QStringLiteral("see https://example.com"), now())};
    auto& vm = makeModel();
    // Held by value, as the edit below changes the model's list.
    const ClipboardEntry link = vm.entries()[0];
    EXPECT_EQ(vm.entryPreview(link).title, QStringLiteral("https://example.com/a"));
    EXPECT_EQ(vm.linkURL(link), QUrl(QStringLiteral("https://example.com/a")));
    // A link inside a sentence is no link target; the text as a whole has to be one.
    EXPECT_FALSE(vm.linkURL(vm.entries()[1]));
    EXPECT_TRUE(QCoro::waitFor(vm.opener().openLink(link)));
    EXPECT_EQ(workspace.openedLinks, QList<QUrl>{QUrl(QStringLiteral("https://example.com/a"))});
    EXPECT_FALSE(QCoro::waitFor(vm.opener().openLink(vm.entries()[1])));

    // The entry keeps its identifier through the edit, so results cached under it must be dropped
    // for the new title and target to appear.
    vm.updateEntryText(link.id(), QStringLiteral("mailto:someone@example.com"));
    const ClipboardEntry edited = vm.entries()[0];
    EXPECT_EQ(vm.entryPreview(edited).title, QStringLiteral("mailto:someone@example.com"));
    EXPECT_EQ(vm.linkURL(edited), QUrl(QStringLiteral("mailto:someone@example.com")));
}

TEST_F(PreviewTest, FilesAreOpenedAndRevealedThroughTheWorkspaceWithItsRealAnswer) {
    const QString path = makeFile(QStringLiteral("doc.txt"), 4);
    // A name that is not UTF-8 reaches the workspace with its bytes.
    const QString raw = localpath::fromBytes(QFile::encodeName(temp.path()) + "/bad-\xff\xfe.txt");
    {
        // The inner scope destroys the QFile, which flushes and closes it before the model is
        // asked for the file.
        QFile out;
        ASSERT_TRUE(localpath::createForWriting(out, raw));
        out.write("text");
    }
    // The second entry's name carries replacement characters, but its path keeps the raw bytes.
    // Opening must go by the path.
    store.stored = {fileEntry(QStringLiteral("doc.txt"), now(), std::nullopt, path),
                    fileEntry(QStringLiteral("bad-\uFFFD\uFFFD.txt"), now(), std::nullopt, raw),
                    textEntry(QStringLiteral("t"), now())};
    auto& vm = makeModel();
    EXPECT_TRUE(QCoro::waitFor(vm.opener().openFile(vm.entries()[0])));
    EXPECT_TRUE(QCoro::waitFor(vm.opener().openFile(vm.entries()[1])));
    EXPECT_EQ(workspace.openedFiles, (QStringList{path, raw}));
    // The workspace now answers false, and the opener must pass that on. Both paths are recorded
    // all the same, so the requests did reach it.
    workspace.reveals = false;
    EXPECT_FALSE(QCoro::waitFor(vm.opener().revealInFileManager(vm.entries()[0])));
    EXPECT_FALSE(QCoro::waitFor(vm.opener().revealInFileManager(vm.entries()[1])));
    EXPECT_EQ(workspace.revealedFiles, (QStringList{path, raw}));
    // A text entry has no file to reveal.
    EXPECT_FALSE(QCoro::waitFor(vm.opener().revealInFileManager(vm.entries()[2])));
    QFile::remove(path);
    // The entry that opened a moment ago is refused once its file is gone.
    EXPECT_FALSE(QCoro::waitFor(vm.opener().openFile(vm.entries()[0])));
}

TEST_F(PreviewTest, ThumbnailsNeedTheFileAndAreRetriedAfterAFailure) {
    const QString path = temp.path() + QStringLiteral("/picture.png");
    QImage image(300, 150, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    ClipboardEntry entry = fileEntry(QStringLiteral("picture.png"), now(), std::nullopt, path);
    // The image flag lies inside the entry's metadata, so the entry is rebuilt from a changed copy
    // of its fields, under the same identifier.
    entry = ClipboardEntry([&] {
        auto fields = entry.fields();
        fields.fileMetadata->isImage = true;
        return fields;
    }());
    store.stored = {entry};
    auto& vm = makeModel();
    const auto card = vm.imagePreview(vm.entries()[0], 96);
    ASSERT_TRUE(card);
    // The picture is 300 wide: a request for 96 scales it down to 96, while one for 640 leaves it
    // at 300, since thumbnails are not enlarged.
    EXPECT_EQ(card->width(), 96);
    const auto popover = vm.imagePreview(vm.entries()[0], 640);
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->width(), 300);
    QFile::remove(path);
    // A thumbnail of this very size was made above, yet it must not be handed out after the file
    // has gone.
    EXPECT_FALSE(vm.imagePreview(vm.entries()[0], 96));
    EXPECT_FALSE(vm.imagePreview(textEntry(QStringLiteral("x"), now()), 96));
}

TEST_F(PreviewTest, CachesForgetEntriesThatLeftTheHistory) {
    store.stored = {textEntry(QStringLiteral("https://gone.example"), now())};
    auto& vm = makeModel();
    const ClipboardEntry entry = vm.entries()[0];
    EXPECT_TRUE(vm.linkURL(entry));
    // Emptying the history has to clear the cached target too. If it stayed, the entry that
    // returns under this identifier with the text "plain" would still lead to the old link.
    vm.setEntries({});
    // A new entry with the same id but other text must not see the old cached target.
    ClipboardEntry::Fields fields = entry.fields();
    fields.content = QStringLiteral("plain");
    vm.setEntries({ClipboardEntry(fields)});
    EXPECT_FALSE(vm.linkURL(vm.entries()[0]));
}

} // namespace
} // namespace zelko::testing
