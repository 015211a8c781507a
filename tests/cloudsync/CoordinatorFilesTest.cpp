/*
 * Checks how the coordinator fetches files of remote entries and how it answers notifications
 * about remote items, using a fake provider, pasteboard, workspace and notification centre.
 * Automatic downloads begin when a running coordinator finds entries in the history that qualify,
 * while downloadFile, resolveFileURL and the notification actions ask for one entry directly. Both
 * ways share one download per entry, whose progress and errors are published under the entry's id
 * and whose file name ends up in the entry's metadata. Time moves just when the test advances the
 * scheduler, so waits of minutes are exact, and held provider calls show the states in between.
 */
#include "cloudsync/CoordinatorTestSupport.h"

#include "cloud/ZelkoCloudFileSizeLimits.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace zelko;
using namespace zelko::test;
using Case = ZelkoCloudStatus::Case;
using Op = FakeSyncProvider::Op;

namespace {

class CoordinatorFiles : public CoordinatorFixture {
protected:
    QStringList downloaded() const { return provider.downloadedRecords; }
    // Builds the record name under which the provider logs a download: the prefix and the
    // lower-case id without braces, such as item-00000000-0000-4000-8000-000000000001.
    static QString recordOf(const ClipboardEntry& entry) {
        return QStringLiteral("item-") + entry.id().toString(QUuid::WithoutBraces).toLower();
    }
    const ClipboardEntry& current(const QUuid& id) const {
        for (const auto& entry : viewModel->entries()) {
            if (entry.id() == id)
                return entry;
        }
        // The method returns a reference, so an id that is not in the history needs an object that
        // outlives the call. This empty entry has no file metadata, so check that before using it.
        static const ClipboardEntry none;
        return none;
    }
};

TEST_F(CoordinatorFiles, AutomaticDownloadsStayInsideTheSizeWindow) {
    // Without stored limits the row runs on the defaults; without a size the remote entry does not
    // tell how large its file is.
    struct Row {
        const char* name;
        std::optional<ZelkoCloudFileSizeLimits> stored;
        std::optional<qint64> size;
        bool downloaded;
    };
    ZelkoCloudFileSizeLimits minimumOnly;
    minimumOnly.autoDownloadMinMegabytes = 1;
    // The default maximum is 10 × 1048576 = 10485760 bytes and is inclusive, so one byte more is
    // left alone. A file of unknown size passes. With a minimum of 1 MB, 1048575 bytes is one too
    // few, and 2 GB passes because these limits set no maximum.
    const Row rows[] = {
        {"default limit, 10 MB", std::nullopt, 10485760, true},
        {"default limit, one byte more", std::nullopt, 10485761, false},
        {"default limit, no size", std::nullopt, std::nullopt, true},
        {"1 MB minimum, one byte less", minimumOnly, 1048575, false},
        {"1 MB minimum, 2 GB", minimumOnly, 2LL * 1024 * 1048576, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The old coordinator goes before the settings change, and the provider, which outlives
        // it, has its log emptied so that each row sees just its own downloads.
        coordinator.reset();
        provider.downloadedRecords.clear();
        if (row.stored)
            row.stored->save(defaults());
        else
            defaults().remove(ZelkoCloudFileSizeLimits::defaultsKey);
        const ClipboardEntry entry = remoteFile(row.size);
        viewModel->setEntries({entry});
        make();
        settle();
        EXPECT_EQ(downloaded().contains(recordOf(entry)), row.downloaded);
    }
}

TEST_F(CoordinatorFiles, DeletedEntriesAndFilesAlreadyHereAreNeverFetched) {
    // The file really exists on disk. At 4 bytes the entry would pass the size window, so the
    // local path is the one thing that holds back the download.
    const QString local = temp.path() + QStringLiteral("/mine.txt");
    QFile out(local);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("here");
    out.close();
    ClipboardEntry captured = remoteFile(4);
    // The path is set on a copy of the fields, and a new entry is built from them.
    ClipboardEntry::Fields fields = captured.fields();
    fields.fileMetadata->originalPath = local;
    captured = ClipboardEntry(fields);
    // Same size as the other entry, but marked as deleted by the last argument.
    const ClipboardEntry tombstone = remoteFile(4, QStringLiteral("gone.txt"), true);
    viewModel->setEntries({captured, tombstone});
    make();
    settle();
    EXPECT_TRUE(downloaded().isEmpty());
}

TEST_F(CoordinatorFiles, ADownloadedFileIsRecordedPrivateAndAnnouncedOnlyWhenAskedFor) {
    const ClipboardEntry automatic = remoteFile(4, QStringLiteral("auto.txt"));
    viewModel->setEntries({automatic});
    make();
    settle();
    const auto& stored = current(automatic.id());
    // Guards the dereference in the next line: the name is there just when the download has been
    // recorded in the entry.
    ASSERT_TRUE(stored.fileMetadata()->mirroredFileName);
    const QString path = filesDirectory() + QLatin1Char('/') + *stored.fileMetadata()->mirroredFileName;
    // Masks out the read bits of group and others and all execute bits, and expects none of them
    // to be set. A file from another device should not be readable by other users or start as a
    // program.
    EXPECT_EQ(QFileInfo(path).permissions() &
                  (QFileDevice::ReadOther | QFileDevice::ExeOwner | QFileDevice::ExeUser |
                   QFileDevice::ReadGroup | QFileDevice::ExeOther | QFileDevice::ExeGroup),
              QFileDevice::Permissions());
    // The user did not ask for this file, so its arrival is silent. The count of zero is also the
    // base for the single notification expected below.
    EXPECT_TRUE(notificationCenter.addedRequests().isEmpty());
    EXPECT_TRUE(coordinator->fileDownloadProgress().isEmpty());

    limits.maxItems = std::nullopt;
    // 50 MB is above the default maximum of 10 MB, so this file is not fetched automatically, and
    // the download below comes from resolveFileURL. An explicit request is not bound by the size
    // window.
    const ClipboardEntry manual = remoteFile(50 * 1048576, QStringLiteral("big.bin"));
    QList<ClipboardEntry> entries = viewModel->entries();
    entries.prepend(manual);
    viewModel->setEntries(entries);
    const auto url = finish(coordinator->resolveFileURL(manual));
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->endsWith(QStringLiteral("big.bin")));
    EXPECT_EQ(notificationCenter.addedRequests().size(), 1);
}

TEST_F(CoordinatorFiles, OneDownloadPerEntryAndResolveWaitsForIt) {
    make(false);
    const ClipboardEntry entry = remoteFile(4);
    viewModel->setEntries({entry});
    // Keeps the first download under way, so that the second call and the resolve both meet it
    // unfinished.
    provider.hold(Op::downloadFile);
    coordinator->downloadFile(entry, false);
    coordinator->downloadFile(entry, false);
    auto resolved = start(coordinator->resolveFileURL(entry));
    settle();
    EXPECT_EQ(provider.count(Op::downloadFile), 1);
    // The fallback of -1 tells a download that has started at 0 from one that has no progress
    // entry.
    EXPECT_EQ(coordinator->fileDownloadProgress().value(entry.id(), -1), 0);
    EXPECT_FALSE(resolved->done);
    provider.release(Op::downloadFile);
    settle();
    ASSERT_TRUE(resolved->done);
    EXPECT_TRUE(resolved->value->has_value());
    // The resolve got its file from the download that was already running; a second request would
    // show here as 2.
    EXPECT_EQ(provider.count(Op::downloadFile), 1);
}

TEST_F(CoordinatorFiles, AFailedAutomaticDownloadWaitsFiveMinutesUnlessAskedFor) {
    const ClipboardEntry entry = remoteFile(4);
    viewModel->setEntries({entry});
    // Fails just the first attempt, so that any later one succeeds.
    provider.failNext(Op::downloadFile);
    make();
    settle();
    EXPECT_EQ(coordinator->fileDownloadErrors().value(entry.id()),
              QStringLiteral("Automatic download will retry when Zelko syncs again."));
    // 290 seconds is still inside the wait of 300, so regular syncs in that time must not try
    // again.
    scheduler().advance(290);
    EXPECT_EQ(provider.count(Op::downloadFile), 1);
    // A direct request does not wait for the five minutes to pass. It takes the old error away at
    // once, before the download has run, so the user does not see a stale message beside a new
    // attempt.
    coordinator->downloadFile(entry, false);
    EXPECT_FALSE(coordinator->fileDownloadErrors().contains(entry.id()));
    settle();
    EXPECT_EQ(provider.count(Op::downloadFile), 2);
    EXPECT_TRUE(current(entry.id()).fileMetadata()->mirroredFileName.has_value());
}

TEST_F(CoordinatorFiles, AFailedAutomaticDownloadIsTriedAgainAfterItsWait) {
    const ClipboardEntry entry = remoteFile(4);
    viewModel->setEntries({entry});
    provider.failNext(Op::downloadFile);
    make();
    settle();
    // 305 seconds is just past the wait of 300. Nobody asks for the file here, so the second
    // attempt has to come from the coordinator's own schedule, and its success removes the error.
    scheduler().advance(305);
    EXPECT_EQ(provider.count(Op::downloadFile), 2);
    EXPECT_FALSE(coordinator->fileDownloadErrors().contains(entry.id()));
}

TEST_F(CoordinatorFiles, ProgressOfADownloadThatEndedIsIgnored) {
    make(false);
    const ClipboardEntry entry = remoteFile(4);
    viewModel->setEntries({entry});
    // The provider reports these two values for each download; the later one, 0.5, is what remains
    // visible while the download is held.
    provider.downloadProgress = {0.25, 0.5};
    provider.hold(Op::downloadFile);
    coordinator->downloadFile(entry, false);
    settle();
    // Progress reports come through the Qt event loop, which settle alone may leave unprocessed.
    QCoreApplication::processEvents();
    EXPECT_EQ(coordinator->fileDownloadProgress().value(entry.id()), 0.5);
    provider.release(Op::downloadFile);
    settle();
    EXPECT_FALSE(coordinator->fileDownloadProgress().contains(entry.id()));

    // Reports that arrive after the end.
    const ClipboardEntry second = remoteFile(4, QStringLiteral("second.txt"));
    viewModel->setEntries({second});
    // This download is not held, so it can end before its reports are delivered. When they arrive,
    // they must not create a progress entry again, since nothing would remove it any more.
    coordinator->downloadFile(second, false);
    settle();
    QCoreApplication::processEvents();
    EXPECT_FALSE(coordinator->fileDownloadProgress().contains(second.id()));
}

TEST_F(CoordinatorFiles, NamesFromOtherDevicesAreMadeSafe) {
    const QUuid id = cloudtest::uuid(1);
    const QString prefix = QStringLiteral("cloud-00000000-0000-4000-8000-000000000001-");
    // The slash becomes a hyphen, so the name cannot point into another directory. NUL, newline,
    // the bell character and the control character 0x85 are dropped, which leaves a-bcde.txt.
    const QString controls = QStringLiteral("a/b") + QChar(0) + QStringLiteral("c\nd") + QChar(7) +
                             QChar(0x85) + QStringLiteral("e.txt");
    EXPECT_EQ(ZelkoCloudCoordinator::cloudDownloadFileName(id, controls),
              prefix + QStringLiteral("a-bcde.txt"));
    // Nothing is left once the control characters are gone, so a fixed name takes its place. The
    // same happens below with two dots, which would mean the parent directory.
    EXPECT_EQ(ZelkoCloudCoordinator::cloudDownloadFileName(id, QStringLiteral("\n\t")),
              prefix + QStringLiteral("file"));
    EXPECT_EQ(ZelkoCloudCoordinator::cloudDownloadFileName(id, QStringLiteral("..")),
              prefix + QStringLiteral("file"));
    // The letter takes two bytes in UTF-8, so this name has 604 bytes. The prefix takes 43 and the
    // extension 4, which leaves 208 of the 255 bytes, enough for at most 104 of the 300 letters.
    // The cut has to come before the extension and must not split a letter.
    const QString longName = QString(300, QChar(0x00e9)) + QStringLiteral(".pdf");
    const QString made = ZelkoCloudCoordinator::cloudDownloadFileName(id, longName);
    EXPECT_LE(made.toUtf8().size(), 255);
    EXPECT_TRUE(made.endsWith(QStringLiteral(".pdf")));
    EXPECT_TRUE(made.startsWith(prefix + QChar(0x00e9)));
    EXPECT_TRUE(FileCapture::isSafeFileName(made));
}

// MARK: Notifications

class CoordinatorNotifications : public CoordinatorFixture {};

TEST_F(CoordinatorNotifications, PreviewsShowLiveTextWhenBothSettingsAreOn) {
    const ClipboardEntry spaced = zelko::testing::textEntry(QStringLiteral("  hello"), now());
    // Holds white space alone, so a preview of it would show nothing and none is made. The leading
    // spaces of the entry above, by contrast, are kept in the body.
    const ClipboardEntry blank = zelko::testing::textEntry(QStringLiteral(" \n "), now());
    const ClipboardEntry deleted = zelko::testing::textEntry(QStringLiteral("gone"), now(), false, now());
    viewModel->setEntries({spaced, blank, deleted});
    make(false);
    // Builds the data that comes with a notification. An invalid QVariant leaves its key out
    // altogether, which is not the same as a key with an unusable value.
    const auto info = [](const QVariant& primary, const QVariant& fallback) {
        QVariantMap map;
        if (primary.isValid())
            map.insert(QStringLiteral("zelkoItemID"), primary);
        if (fallback.isValid())
            map.insert(QStringLiteral("clientItemId"), fallback);
        return map;
    };
    const QString spacedID = spaced.id().toString(QUuid::WithoutBraces);
    const auto preview = coordinator->remoteItemPreview(info(spacedID, {}));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->body, QStringLiteral("  hello"));
    // The number 42 is no id, so the lookup moves on to clientItemId instead of giving up.
    EXPECT_EQ(coordinator->remoteItemPreview(info(42, spacedID))->id, spaced.id());
    EXPECT_EQ(coordinator->remoteItemPreview(info(blank.id().toString(QUuid::WithoutBraces), {})),
              std::nullopt);
    EXPECT_EQ(coordinator->remoteItemPreview(info(deleted.id().toString(QUuid::WithoutBraces), {})),
              std::nullopt);
    EXPECT_EQ(coordinator->remoteItemPreview(info(QStringLiteral("not a uuid"), {})), std::nullopt);
    // Turns off one setting at a time, since either alone must suppress the preview. Removing the
    // key afterwards keeps the first setting from causing the result of the second round.
    for (const QString& key : {ZelkoCloudCoordinator::itemNotificationsDefaultsKey,
                               ZelkoCloudCoordinator::itemPreviewDefaultsKey}) {
        defaults().setBool(key, false);
        EXPECT_EQ(coordinator->remoteItemPreview(info(spacedID, {})), std::nullopt) << key.toStdString();
        defaults().remove(key);
    }
}

TEST_F(CoordinatorNotifications, CopyOpenAndOpenFileActions) {
    const ClipboardEntry text = zelko::testing::textEntry(QStringLiteral("copy me"), now());
    const ClipboardEntry empty = zelko::testing::textEntry(QString(), now());
    // A file entry with a name and a size but no path on this computer, so opening it needs a
    // download first.
    ClipboardEntry::Fields fields;
    fields.id = QUuid::createUuid();
    fields.content = QStringLiteral("remote.pdf");
    fields.date = now();
    ClipboardFileMetadata file;
    file.displayName = QStringLiteral("remote.pdf");
    file.fileSizeBytes = 4;
    fields.fileMetadata = file;
    const ClipboardEntry remoteFileEntry(fields);
    viewModel->setEntries({text, empty, remoteFileEntry});
    make(false);
    // Starts above zero so that the action can be seen to reset the count.
    coordinator->setUnseenIOSItemCount(3);

    using Action = ZelkoCloudMacNotificationService::Action;
    EXPECT_TRUE(finish(coordinator->handleNotificationAction(Action::copy, text.id())));
    EXPECT_EQ(coordinator->unseenIOSItemCount(), 0);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("copy me"));
    // The watcher reads the write when it looks again and takes it as our own: no entry of it.
    scheduler().advance(1);
    EXPECT_EQ(viewModel->entries().size(), 3);
    // The suppression made for our own copy has been used up by the watcher. One left over would
    // swallow a later copy of the same text.
    ASSERT_TRUE(viewModel->suppressedTextCaptures().isEmpty());
    EXPECT_TRUE(finish(coordinator->handleNotificationAction(Action::copy, empty.id())));
    EXPECT_TRUE(viewModel->suppressedTextCaptures().isEmpty());

    // With this filter in place the entry could be hidden from the list, so opening it has to
    // clear the query before the popup shows it selected.
    viewModel->setQuery(QStringLiteral("filter"));
    EXPECT_TRUE(finish(coordinator->handleNotificationAction(Action::open, text.id())));
    EXPECT_EQ(viewModel->query(), QString());
    EXPECT_EQ(popupShows, 1);
    EXPECT_EQ(viewModel->selection().selectedEntryIDs(), QSet<QUuid>{text.id()});

    provider.hold(Op::downloadFile);
    // The file is not here yet: the action begins the download and reports success without waiting
    // for it or opening anything.
    EXPECT_TRUE(finish(coordinator->handleNotificationAction(Action::openFile, remoteFileEntry.id())));
    EXPECT_EQ(provider.count(Op::downloadFile), 1);
    EXPECT_TRUE(workspace.openedFiles.isEmpty());
    provider.release(Op::downloadFile);
    settle();
    // The second action finds the downloaded file and opens it, with no further request to the
    // provider.
    EXPECT_TRUE(finish(coordinator->handleNotificationAction(Action::openFile, remoteFileEntry.id())));
    ASSERT_EQ(workspace.openedFiles.size(), 1);
    EXPECT_EQ(provider.count(Op::downloadFile), 1);
}

TEST_F(CoordinatorNotifications, ACopyTheClipboardRefusedLeavesTheUsersNextCopyOfItAlone) {
    // Dated 100 seconds back, so that a fresh copy can be recognised by its new date.
    const ClipboardEntry text = zelko::testing::textEntry(QStringLiteral("copy me"), now() - 100);
    viewModel->setEntries({text});
    make(false);
    pasteboard.setFailsWrites(true);
    // The action still returns true although the pasteboard refused the write, so the result does
    // not tell whether the text arrived there.
    EXPECT_TRUE(finish(
        coordinator->handleNotificationAction(ZelkoCloudMacNotificationService::Action::copy, text.id())));
    // The watcher will not see a write that did not happen. A suppression kept for it would wait
    // for the user's next copy of the same text and hide that one.
    EXPECT_TRUE(viewModel->suppressedTextCaptures().isEmpty());
    pasteboard.setFailsWrites(false);
    // The user copies that very text in another program: a copy like any other.
    pasteboard.simulateTextCopy(QStringLiteral("copy me"));
    settle();
    // The text is already in the history, so the user's copy renews the date of that entry and
    // adds no second one.
    ASSERT_EQ(viewModel->entries().size(), 1);
    EXPECT_EQ(viewModel->entries().first().date(), now());
}

TEST_F(CoordinatorNotifications, AMissingItemIsFetchedOnlyThroughTheGuardedFetch) {
    using Action = ZelkoCloudMacNotificationService::Action;
    const ZelkoCloudPayload arriving = remotePayload(7, QStringLiteral("from the phone"));
    // Cloud cannot run: no fetch at all, and the action fails.
    make(false);
    EXPECT_FALSE(finish(coordinator->handleNotificationAction(Action::copy, arriving.id)));
    EXPECT_EQ(provider.count(Op::fetchChanges), 0);

    coordinator.reset();
    make();
    settle();
    provider.records = {plainRecord(arriving)};
    // The start has already fetched, so the counts below are taken relative to this one.
    const int fetches = provider.count(Op::fetchChanges);
    // The item is not in the history yet: the action fetches, imports it and then copies it.
    EXPECT_TRUE(finish(coordinator->handleNotificationAction(Action::copy, arriving.id)));
    EXPECT_EQ(provider.count(Op::fetchChanges), fetches + 1);
    EXPECT_EQ(coordinator->importedCount(), 1);

    // A fetch already under way is waited for, not doubled.
    const ZelkoCloudPayload later = remotePayload(8, QStringLiteral("later"));
    provider.records = {plainRecord(later)};
    // Keeps the ordinary fetch below under way until the action has joined it.
    provider.hold(Op::fetchChanges);
    coordinator->fetchRemoteChanges();
    settle();
    auto action = start(coordinator->handleNotificationAction(Action::copy, later.id));
    settle();
    EXPECT_FALSE(action->done);
    provider.release(Op::fetchChanges);
    settle();
    ASSERT_TRUE(action->done);
    EXPECT_TRUE(*action->value);
    // Two since the base: one for the first action and one shared by fetchRemoteChanges and the
    // second action.
    EXPECT_EQ(provider.count(Op::fetchChanges), fetches + 2);
}

TEST_F(CoordinatorNotifications, TurningPhoneNotificationsOffClearsWhatTheyShowed) {
    make(false);
    // Calls the handler directly, as the notification service would when a delivery fails.
    notifications.deliveryIssueHandler(QStringLiteral("Notifications are off."));
    EXPECT_EQ(coordinator->notificationDeliveryIssue(), QStringLiteral("Notifications are off."));
    coordinator->setIOSItemNotificationsEnabled(false);
    EXPECT_EQ(coordinator->notificationDeliveryIssue(), std::nullopt);
    // Earlier steps may have asked for permission already, so the test looks for an increase after
    // switching on and not for a fixed number.
    const int asked = notificationCenter.authorizationRequestCount();
    coordinator->setIOSItemNotificationsEnabled(true);
    settle();
    EXPECT_GT(notificationCenter.authorizationRequestCount(), asked);
}

} // namespace
