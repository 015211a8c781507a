/*
 * Hands payloads from other devices to a view model and checks how they are merged into the local
 * history. A payload is matched by its identifier, or by equal text copied at nearly the same
 * time; its dates and deletion mark then decide whether it applies. The tests also cover how pins
 * and list order survive an update, how a remote source is named, and how a downloaded file is
 * tied to its entry.
 */
#include "ClipboardViewModelTestSupport.h"
#include "cloud/ZelkoCloudPayload.h"

namespace zelko::testing {
namespace {

class CloudTest : public ClipboardViewModelFixture {
protected:
    ClipboardViewModel& modelWith(QList<ClipboardEntry> stored) {
        store.stored = std::move(stored);
        auto& vm = makeModel();
        // With the monitor stopped, advancing the scheduler brings in no clipboard copies, and the
        // history changes through payloads and direct calls.
        vm.stopMonitor();
        return vm;
    }
    ZelkoCloudPayload payload(const QString& content, Date when) const {
        ZelkoCloudPayload p;
        // A fresh identifier means that such a payload can meet a local entry only through its
        // text.
        p.id = QUuid::createUuid();
        p.content = content;
        p.date = when;
        p.createdAt = when;
        p.updatedAt = when;
        p.sourceDeviceID = QStringLiteral("device");
        p.sourceDeviceName = QStringLiteral("Studio");
        p.sourceAppName = QStringLiteral("Notes");
        return p;
    }
    // Describes the same entry again under its own identifier, with only updatedAt chosen by the
    // caller, so a test controls which side is newer.
    static ZelkoCloudPayload updateOf(const ClipboardEntry& entry, Date updatedAt) {
        ZelkoCloudPayload p;
        p.id = entry.id();
        p.content = entry.content();
        p.date = entry.date();
        p.createdAt = entry.createdAt();
        p.updatedAt = updatedAt;
        p.isPinned = entry.isPinned();
        return p;
    }
};

TEST_F(CloudTest, BlankItemsAreIgnoredButBlankDeletionsAreRecorded) {
    auto& vm = modelWith({});
    EXPECT_FALSE(vm.applyCloudPayload(payload(QStringLiteral(" \n "), now())));
    EXPECT_TRUE(vm.entries().isEmpty());
    ZelkoCloudPayload deletion = payload(QString(), now());
    // With a deletion date even an empty payload is kept, as a tombstone: it is in entries() but
    // not in filteredEntries().
    deletion.deletedAt = now();
    EXPECT_TRUE(vm.applyCloudPayload(deletion));
    ASSERT_EQ(vm.entries().size(), 1);
    EXPECT_TRUE(vm.entries()[0].isDeleted());
    EXPECT_TRUE(vm.filteredEntries().isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(store.saves.size(), 1);
}

TEST_F(CloudTest, OnlyNewerUpdatesApplyButDeletionsOfLiveEntriesAlways) {
    ClipboardEntry local = textEntry(QStringLiteral("note"), now() - 100, true);
    auto& vm = modelWith({textEntry(QStringLiteral("other"), now() - 50), local});
    // Read back from the model, so that the comparison below uses the updatedAt the model holds.
    local = entryNamed(vm, QStringLiteral("note"));
    // An equal updatedAt is not newer, so the update is refused.
    EXPECT_FALSE(vm.applyCloudPayload(updateOf(local, local.updatedAt())));
    ZelkoCloudPayload older = updateOf(local, local.updatedAt() - 10);
    // This payload is 10 seconds older than the entry, yet it applies because it deletes a live
    // one. The tombstone loses its pin and goes to the end of the list.
    older.deletedAt = now() - 60;
    EXPECT_TRUE(vm.applyCloudPayload(older));
    const ClipboardEntry& deleted = vm.entries().last();
    EXPECT_EQ(deleted.id(), local.id());
    EXPECT_TRUE(deleted.isDeleted());
    EXPECT_FALSE(deleted.isPinned());
}

TEST_F(CloudTest, UpdatesKeepLocalPinsAndMoveOthersToTheTop) {
    auto& vm = modelWith({textEntry(QStringLiteral("pinned"), now() - 10, true),
                          textEntry(QStringLiteral("top"), now() - 20),
                          textEntry(QStringLiteral("below"), now() - 30)});
    ClipboardEntry pinned = entryNamed(vm, QStringLiteral("pinned"));
    pinned.setExpiresAt(now() + 100);
    ZelkoCloudPayload unpin = updateOf(pinned, now());
    // The payload is newer, so its text is taken, but its missing pin does not remove the local
    // one.
    unpin.isPinned = false;
    unpin.content = QStringLiteral("pinned, edited");
    EXPECT_TRUE(vm.applyCloudPayload(unpin));
    EXPECT_EQ(vm.entries()[0].content(), QStringLiteral("pinned, edited"));
    EXPECT_TRUE(vm.entries()[0].isPinned());

    const ClipboardEntry below = entryNamed(vm, QStringLiteral("below"));
    // The updated entry moves to the first place behind the pinned run, index 1, and passes "top".
    EXPECT_TRUE(vm.applyCloudPayload(updateOf(below, now() + 1)));
    EXPECT_EQ(contents(vm.entries()), (QStringList{QStringLiteral("pinned, edited"), QStringLiteral("below"),
                                                   QStringLiteral("top")}));
}

TEST_F(CloudTest, APinFromAnotherDeviceKeepsThePinnedEntriesLeading) {
    auto& vm =
        modelWith({textEntry(QStringLiteral("p"), now() - 10, true),
                   textEntry(QStringLiteral("a"), now() - 20), textEntry(QStringLiteral("b"), now() - 30)});
    ZelkoCloudPayload pin = updateOf(entryNamed(vm, QStringLiteral("b")), now());
    // A pin that comes with a payload is taken over, and the entry goes above the pin that was
    // already there.
    pin.isPinned = true;
    EXPECT_TRUE(vm.applyCloudPayload(pin));
    EXPECT_EQ(contents(vm.entries()),
              (QStringList{QStringLiteral("b"), QStringLiteral("p"), QStringLiteral("a")}));
    EXPECT_TRUE(vm.entries()[0].isPinned());

    // The same through a merge with a local copy of the same text.
    const ClipboardEntry local = textEntry(QStringLiteral("same text"), now());
    vm.setEntries(vm.entries() + QList<ClipboardEntry>{local});
    ZelkoCloudPayload merged = payload(QStringLiteral("same text"), now() + 5);
    merged.isPinned = true;
    // Both copies have the same text and lie 5 seconds apart, so they become one entry. It takes
    // the payload's identifier and pin but keeps the earlier local creation date.
    EXPECT_TRUE(vm.applyCloudPayload(merged));
    EXPECT_EQ(vm.entries()[0].id(), merged.id);
    EXPECT_TRUE(vm.entries()[0].isPinned());
    EXPECT_EQ(vm.entries()[0].createdAt(), local.createdAt());
    // Finds the first unpinned entry and checks that no pinned one follows it. Index 0 has been
    // checked above.
    for (qsizetype i = 1; i < vm.entries().size(); ++i) {
        if (!vm.entries()[i].isPinned()) {
            for (qsizetype j = i; j < vm.entries().size(); ++j)
                EXPECT_FALSE(vm.entries()[j].isPinned());
            break;
        }
    }
}

TEST_F(CloudTest, NearlySimultaneousCopiesOfTheSameTextMerge) {
    const ClipboardEntry local = textEntry(QStringLiteral("shared"), now());
    auto& vm = modelWith({local});
    // At 30 seconds apart the copies still merge, and the entry takes the payload's identifier.
    EXPECT_TRUE(vm.applyCloudPayload(payload(QStringLiteral("shared"), now() + 30)));
    EXPECT_EQ(vm.entries().size(), 1);
    EXPECT_NE(vm.entries()[0].id(), local.id());
    // This copy is 31 seconds after the merged one and 61 after the local one, too far from
    // either, so it becomes a second entry.
    EXPECT_TRUE(vm.applyCloudPayload(payload(QStringLiteral("shared"), now() + 31 + 30)));
    EXPECT_EQ(vm.entries().size(), 2);
}

TEST_F(CloudTest, SourcesNameTheAppAndTheDevice) {
    ZelkoCloudPayload p = payload(QStringLiteral("x"), now());
    ClipboardSourceApp source = ClipboardViewModel::cloudSourceApp(p);
    EXPECT_EQ(source.name, QStringLiteral("Notes (Studio)"));
    ASSERT_TRUE(source.remoteOrigin);
    EXPECT_EQ(source.remoteOrigin->deviceName, QStringLiteral("Studio"));
    // A device name of spaces counts as none: the brackets and the remote origin are both left
    // out.
    p.sourceDeviceName = QStringLiteral("  ");
    source = ClipboardViewModel::cloudSourceApp(p);
    EXPECT_EQ(source.name, QStringLiteral("Notes"));
    EXPECT_FALSE(source.remoteOrigin);
    p.sourceAppName.reset();
    // With neither an application nor a usable device name, a general name is used.
    EXPECT_EQ(ClipboardViewModel::cloudSourceName(p), QStringLiteral("Remote computer"));
}

TEST_F(CloudTest, DownloadedFilesAreFoundUnderTheirPlainName) {
    auto& vm = modelWith({});
    ZelkoCloudPayload p = payload(QStringLiteral("photo.png"), now());
    p.file = ZelkoCloudFileDescriptor{
        QStringLiteral("photo.png"), QStringLiteral("png"), QStringLiteral("image/png"), 10, true, false};
    EXPECT_TRUE(vm.applyCloudPayload(p));
    // The payload describes the file, but nothing has been downloaded yet, so there is no local
    // URL.
    EXPECT_FALSE(vm.fileURL(vm.entries()[0]));
    // Only a plain file name is accepted. One with directory parts is ignored, so the entry cannot
    // point outside the files directory.
    vm.markFileDownloaded(p.id, QStringLiteral("../../escape.png"));
    EXPECT_FALSE(vm.entries()[0].fileMetadata()->mirroredFileName);
    QDir().mkpath(filesDirectory());
    // An empty file with the expected name is created first, so that the entry is tied to a file
    // that exists.
    QFile file(filesDirectory() + QStringLiteral("/cloud-photo.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    vm.markFileDownloaded(p.id, QStringLiteral("cloud-photo.png"));
    EXPECT_EQ(vm.fileURL(vm.entries()[0]),
              QUrl::fromLocalFile(filesDirectory() + QStringLiteral("/cloud-photo.png")));
}

} // namespace
} // namespace zelko::testing
