/*
 * Runs a sync coordinator against a fake provider, a fake queue storage and a clock that the tests
 * move, and checks which entries are uploaded, in what batches and order, and what is left in the
 * pending queue. Many tests set up the history, the sync mode or a stored queue first, then call
 * make() and settle(), and read provider.uploads and the queue afterwards. Where the queue itself
 * is the subject, uploads are held so that entries stay pending long enough to be looked at. Loops
 * that build several coordinators over the same fixture clear the state the next round depends on.
 */
#include "cloudsync/CoordinatorTestSupport.h"
#include "common/LogCapture.h"

#include "cloud/ZelkoCloudFileSizeLimits.h"
#include "foundation/LocalPath.h"

#include <cstdio>

using namespace zelko;
using namespace zelko::test;
using Case = ZelkoCloudStatus::Case;
using Op = FakeSyncProvider::Op;
using cloudtest::uuid;

namespace {

class CoordinatorUpload : public CoordinatorFixture {
protected:
    // Gives the entry a fresh id and one date for everything, so a row that moves createdAt moves
    // its other dates along and no two entries can be taken for the same one.
    ClipboardEntry entryWith(QString content, Date createdAt, bool deleted = false) {
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = std::move(content);
        fields.date = createdAt;
        fields.createdAt = createdAt;
        fields.updatedAt = createdAt;
        if (deleted)
            fields.deletedAt = createdAt;
        return ClipboardEntry(std::move(fields));
    }
    // The size is only what the metadata claims; the file on disk has three bytes whatever is
    // passed. That lets a row declare 5 * 1048576 bytes without writing them. The path is the same
    // for each call, so a later call overwrites the earlier file.
    ClipboardEntry fileEntry(const QUuid& id, qint64 size, bool deleted = false) {
        ClipboardEntry::Fields fields;
        fields.id = id;
        fields.content = QStringLiteral("Report.pdf");
        fields.date = now();
        fields.createdAt = now();
        fields.updatedAt = now();
        if (deleted)
            fields.deletedAt = now();
        ClipboardFileMetadata file;
        file.displayName = QStringLiteral("Report.pdf");
        file.fileSizeBytes = size;
        const QString path = temp.path() + QStringLiteral("/Report.pdf");
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("pdf");
        file.originalPath = path;
        fields.fileMetadata = file;
        return ClipboardEntry(std::move(fields));
    }
    // Writes the setting and nothing more. A running coordinator is not told, so tests about a
    // mode switch call applySyncMode as well.
    void setMode(const char* mode) {
        defaults().setString(ZelkoCloudCoordinator::syncModeDefaultsKey, QString::fromLatin1(mode));
    }
};

TEST_F(CoordinatorUpload, TheUploadRuleDecidesWhatTravels) {
    make();
    settle();
    // Entries dated now() lie 100 after the reset, so only the last two rows, at resetAt - 1 and
    // at resetAt, test that boundary.
    const Date resetAt = now() - 100;
    ZelkoCloudEncryptionState state = ZelkoCloudEncryptionState::cloudKitFixedState();
    state.resetAt = resetAt;
    coordinator->applyEncryptionState(state);
    ZelkoCloudFileSizeLimits limits;
    // The file rows declare 5 * 1048576 = 5242880 bytes, above this maximum of 4 megabytes, while
    // their text content stays tiny; only the file limit can refuse them.
    limits.uploadMaxMegabytes = 4;
    limits.save(defaults());

    struct Row {
        const char* name;
        ClipboardEntry entry;
        const char* mode;
        bool expected;
    };
    // The text limit is inclusive and counts UTF-8 bytes, not characters: 350,000 times U+00E9 at
    // two bytes each is exactly 700,000 and passes, and one more "a" makes 700,001 and fails. Rows
    // that expect false otherwise meet the other conditions, so each one points at a single rule.
    const Row rows[] = {
        {"exactly 700,000 bytes", entryWith(QString(700000, QLatin1Char('a')), now()), "additionsOnly", true},
        {"700,001 bytes", entryWith(QString(700001, QLatin1Char('a')), now()), "additionsOnly", false},
        {"multi-byte: 350,000 x 2 bytes", entryWith(QString(350000, QChar(0xe9)), now()), "additionsOnly",
         true},
        {"multi-byte: one byte more", entryWith(QString(350000, QChar(0xe9)) + QLatin1Char('a'), now()),
         "additionsOnly", false},
        {"empty", entryWith(QString(), now()), "full", false},
        {"receive only", entryWith(QStringLiteral("hello"), now()), "receiveOnly", false},
        {"tombstone, additions only", entryWith(QStringLiteral("hello"), now(), true), "additionsOnly",
         false},
        {"tombstone, full", entryWith(QStringLiteral("hello"), now(), true), "full", true},
        {"file over the upload maximum", fileEntry(QUuid::createUuid(), 5 * 1048576), "full", false},
        {"its deletion skips the size test", fileEntry(QUuid::createUuid(), 5 * 1048576, true), "full", true},
        {"created one second before the reset", entryWith(QStringLiteral("old"), resetAt - 1), "full", false},
        {"created at the reset", entryWith(QStringLiteral("new"), resetAt), "full", true},
    };
    for (const Row& row : rows) {
        // shouldUpload has to read the mode from the defaults on each call, because the
        // coordinator is not notified between rows.
        setMode(row.mode);
        EXPECT_EQ(coordinator->shouldUpload(row.entry), row.expected) << row.name;
    }

    // A closed send gate refuses everything.
    cloudAccount = CloudAccountStatus::noAccount;
    coordinator->refreshMembership();
    settle();
    // Full mode with a short, new text is what the rows above accept, so a refusal here can only
    // come from the missing account.
    setMode("full");
    EXPECT_FALSE(coordinator->shouldUpload(entryWith(QStringLiteral("hello"), now())));
}

TEST_F(CoordinatorUpload, ABigQueueTravelsInBatchesOfAHundred) {
    QList<std::pair<ZelkoCloudPayload, bool>> payloads;
    // The ids are distinct, so the queue cannot merge entries and really starts with 150.
    for (int n = 1; n <= 150; ++n)
        payloads.append({textPayload(n), false});
    plantQueue(payloads);
    make();
    settle();
    EXPECT_EQ(uploadSizes(), (QList<qsizetype>{100, 50}));
    EXPECT_EQ(coordinator->pendingCount(), 0);
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));
    // The follow-up run found nothing to send but still checked membership and fetched.
    EXPECT_EQ(provider.count(Op::sendHeartbeat), 2);
}

TEST_F(CoordinatorUpload, ManyChangesAtOnceWriteTheQueueOnce) {
    make();
    settle();
    // A history change that brings many new entries, and the whole history offered again.
    QList<ClipboardEntry> entries;
    for (int n = 0; n < 250; ++n)
        entries.append(entryWith(QStringLiteral("note %1").arg(n), now()));
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"history change", [&] { viewModel->setEntries(entries); }},
        {"whole history", [&] { coordinator->enqueueEntries(viewModel->entries()); }},
    };
    for (const Step& step : steps) {
        // The writes are compared with a snapshot taken before the change. One write for 250
        // entries is the rule; a write per entry would raise the counter by 250.
        const int writes = queueStorage.writes;
        step.change();
        EXPECT_EQ(queueStorage.writes, writes + 1) << step.name;
        EXPECT_EQ(coordinator->pendingCount(), 250) << step.name;
        // A second queue reads the same storage, which shows that the single write already held
        // all 250 entries and not just the first of them.
        ZelkoCloudPendingQueue stored(queueStorage, scheduler().clock());
        stored.mergeStoredEntries();
        EXPECT_EQ(stored.entries().size(), 250) << step.name;
        // Drains the queue before the next step, so its 250 pending entries are newly queued and
        // not left over.
        settle();
        EXPECT_EQ(coordinator->pendingCount(), 0) << step.name;
    }
    // Each step sends 250 entries as 100, 100 and 50. The second triple shows that offering the
    // whole history queues entries again even though they were uploaded before.
    EXPECT_EQ(uploadSizes(), (QList<qsizetype>{100, 100, 50, 100, 100, 50}));
}

TEST_F(CoordinatorUpload, TheByteBudgetEndsABatchAndTooLongTextsAreDropped) {
    zelko::testing::LogCapture log;
    plantQueue({{textPayload(1, 700000), false},
                {textPayload(2, 700001), false},
                {textPayload(3, 700000), false},
                {textPayload(4, 700000), false}});
    make();
    settle();
    // Texts 1 and 3 fill the first batch with 1,400,000 bytes; text 4 would bring it to 2,100,000
    // and so travels in the second. Text 2 is one byte over the limit for a single text, and is
    // dropped without ending the batch it stood in.
    EXPECT_EQ(uploadSizes(), (QList<qsizetype>{2, 1}));
    EXPECT_EQ(provider.uploads[0].ids(), (QList<QUuid>{uuid(1), uuid(3)}));
    EXPECT_EQ(log.count(QStringLiteral("Zelko Cloud skipped 1 item(s) that can't be uploaded")), 1);
    EXPECT_EQ(coordinator->pendingCount(), 0);
}

TEST_F(CoordinatorUpload, AFileTravelsAloneAndAFileDeletionLikeAText) {
    // The history needs an entry with the queued payload's id, because the path of the file to
    // upload comes from that entry and not from the payload.
    const ClipboardEntry file = fileEntry(uuid(4), 3);
    viewModel->setEntries({file});
    ZelkoCloudPayload filePayload = textPayload(4);
    filePayload.file = cloudtest::sampleFile();
    ZelkoCloudPayload fileDeletion = textPayload(8);
    fileDeletion.file = cloudtest::sampleFile();
    // With a deletion date the payload needs no file bytes, although it still carries file
    // metadata, so it can share a batch with texts.
    fileDeletion.deletedAt = Date(90);
    plantQueue({{textPayload(1), false},
                {textPayload(2), false},
                {textPayload(3), false},
                {filePayload, false},
                {textPayload(5), false},
                {fileDeletion, false},
                {textPayload(6), false}});
    make();
    settle();
    ASSERT_EQ(provider.uploads.size(), 3);
    // The file in fourth place closes the batch of texts before it, goes alone, and the rest
    // follow in a third batch. The order 5, 8, 6 is the order of queueing, not of the ids.
    EXPECT_EQ(provider.uploads[0].ids(), (QList<QUuid>{uuid(1), uuid(2), uuid(3)}));
    EXPECT_EQ(provider.uploads[1].ids(), (QList<QUuid>{uuid(4)}));
    EXPECT_EQ(provider.uploads[1].files.value(uuid(4)), file.fileMetadata()->originalPath);
    EXPECT_EQ(provider.uploads[2].ids(), (QList<QUuid>{uuid(5), uuid(8), uuid(6)}));
    EXPECT_TRUE(provider.uploads[2].files.isEmpty());
}

TEST_F(CoordinatorUpload, AFileWhoseNameIsNotUtf8IsUploadedFromItsBytes) {
    ClipboardEntry file = fileEntry(uuid(4), 3);
    // The byte 0xff never occurs in valid UTF-8, so an ordinary conversion of this name to a
    // QString and back would lose it.
    const QByteArray raw = QFile::encodeName(temp.path()) + "/Report-\xff.pdf";
    // The C function takes the name as raw bytes, without a conversion through QString.
    ASSERT_EQ(::rename(QFile::encodeName(file.fileMetadata()->originalPath).constData(), raw.constData()), 0);
    auto fields = file.fields();
    fields.fileMetadata->originalPath = localpath::fromBytes(raw);
    viewModel->setEntries({ClipboardEntry(std::move(fields))});
    ZelkoCloudPayload filePayload = textPayload(4);
    filePayload.file = cloudtest::sampleFile();
    plantQueue({{filePayload, false}});
    make();
    settle();
    ASSERT_EQ(provider.uploads.size(), 1);
    // Compares bytes, since what matters is that the path handed to the provider still names the
    // file on disk.
    EXPECT_EQ(localpath::toBytes(provider.uploads[0].files.value(uuid(4))), raw);
}

TEST_F(CoordinatorUpload, AFileWhoseLocalCopyIsGoneIsDroppedBeforeBatching) {
    ZelkoCloudPayload filePayload = textPayload(4);
    filePayload.file = cloudtest::sampleFile();
    // No history entry has the file's id, so there is nothing to read its bytes from. It stands
    // first in the queue, yet must neither block the text behind it nor cause an empty upload.
    plantQueue({{filePayload, false}, {textPayload(1), false}});
    make();
    settle();
    ASSERT_EQ(provider.uploads.size(), 1);
    EXPECT_EQ(provider.uploads[0].ids(), QList<QUuid>{uuid(1)});
}

TEST_F(CoordinatorUpload, OldestFirstUnlessAnnouncedThenNewestFirst) {
    for (bool announced : {false, true}) {
        SCOPED_TRACE(announced);
        // The old coordinator goes first, so that it is not running on the storage while this
        // round clears and refills it.
        coordinator.reset();
        provider.uploads.clear();
        queueStorage.files.clear();
        plantQueue({{textPayload(1), announced}});
        // Gives the two entries different queueing times; without the gap there would be no older
        // and newer one to order.
        scheduler().advance(300);
        plantQueue({{textPayload(2), announced}});
        make();
        settle();
        ASSERT_EQ(provider.uploads.size(), 1);
        EXPECT_EQ(provider.uploads[0].ids(),
                  announced ? (QList<QUuid>{uuid(2), uuid(1)}) : (QList<QUuid>{uuid(1), uuid(2)}));
        // Only an announced batch names a live item, and it is the newest entry, the same one that
        // leads the batch.
        EXPECT_EQ(provider.uploads[0].liveItem, announced ? std::optional<QUuid>(uuid(2)) : std::nullopt);
    }
}

TEST_F(CoordinatorUpload, AFailedUploadMarksTheBatchAttemptedAndBacksOff) {
    plantQueue({{textPayload(1), false}, {textPayload(2), false}});
    provider.failAlways(Op::uploadItems,
                        providerFailure(ZelkoCloudStatus::failed(QStringLiteral("server down"))));
    make();
    settle();
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus::failed(QStringLiteral("server down")));
    // A failure removes nothing: both entries stay queued, and the attempt is counted on the
    // entry.
    ASSERT_EQ(coordinator->pendingEntries().size(), 2);
    EXPECT_EQ(coordinator->pendingEntries()[0].attemptCount, 1);
    EXPECT_EQ(provider.uploads.size(), 1);
    // Light fetches in between send nothing; the next full pass forces another try.
    scheduler().advance(100);
    EXPECT_EQ(provider.uploads.size(), 1);
    // No second try has come after 100 and one has after 125, so the full pass that forces it
    // falls between the two.
    scheduler().advance(25);
    EXPECT_EQ(provider.uploads.size(), 2);
}

TEST_F(CoordinatorUpload, ItemNotFoundDropsTheBatchsDeletionsOnly) {
    ZelkoCloudPayload deletion = textPayload(1);
    deletion.deletedAt = Date(90);
    plantQueue({{deletion, false}, {textPayload(2), false}});
    // Only the first upload fails. The next one succeeds, which lets the test see what the
    // coordinator chose to send again.
    provider.failNext(Op::uploadItems, providerFailure(ZelkoCloudStatus::failed(
                                           QStringLiteral("Zelko Cloud: item_not_found"))));
    make();
    settle();
    ASSERT_GE(provider.uploads.size(), 2);
    // The batch held a deletion and an addition. The deletion is given up, since the error says
    // its item does not exist, and the addition is sent again by itself.
    EXPECT_EQ(provider.uploads[1].ids(), QList<QUuid>{uuid(2)});
    EXPECT_EQ(coordinator->pendingCount(), 0);
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus(Case::ready));

    // Additions alone: marked attempted and the failure shown.
    coordinator.reset();
    // provider.uploads keeps the uploads of the first half, so the checks below rely on the status
    // and the queue instead.
    queueStorage.files.clear();
    plantQueue({{textPayload(3), false}});
    provider.failNext(Op::uploadItems, providerFailure(ZelkoCloudStatus::failed(
                                           QStringLiteral("Zelko Cloud: item_not_found"))));
    make();
    settle();
    EXPECT_EQ(coordinator->status(), ZelkoCloudStatus::failed(QStringLiteral("Zelko Cloud: item_not_found")));
    ASSERT_EQ(coordinator->pendingEntries().size(), 1);
    EXPECT_EQ(coordinator->pendingEntries()[0].attemptCount, 1);
}

TEST_F(CoordinatorUpload, AnEntryTheBackEndNeverTakesCannotCauseAHotLoop) {
    plantQueue({{textPayload(1), false}, {textPayload(2), false}});
    // Reports the second item as accepted whatever was sent, so the first is never acknowledged,
    // even when it is uploaded alone.
    provider.acknowledge = [](const FakeSyncProvider::Upload&) { return QList<QUuid>{uuid(2)}; };
    make();
    settle();
    // The forced run tried twice (its two upload steps); the follow-up waits for the back-off.
    EXPECT_EQ(provider.uploads.size(), 2);
    ASSERT_EQ(queuedIDs(), QList<QUuid>{uuid(1)});
    // The count matches the two uploads: an entry that is sent but not acknowledged is treated as
    // attempted, and that is what makes the back-off apply to it.
    EXPECT_EQ(coordinator->pendingEntries()[0].attemptCount, 2);
    scheduler().advance(110);
    EXPECT_EQ(provider.uploads.size(), 2);
}

TEST_F(CoordinatorUpload, ReceiveOnlyEmptiesTheQueueWithoutSending) {
    plantQueue({{textPayload(1), false}, {textPayload(2), false}});
    // Set before make(), so the coordinator finds a queue left from a mode that still allowed
    // sending.
    setMode("receiveOnly");
    make();
    settle();
    EXPECT_TRUE(provider.uploads.isEmpty());
    EXPECT_EQ(coordinator->pendingCount(), 0);
    // Emptying the queue in memory is not enough. Both stored keys must go too, or the next start
    // could load the entries again.
    EXPECT_TRUE(queueStorage.removed.contains(ZelkoCloudPendingQueue::defaultStoreKey));
    EXPECT_TRUE(queueStorage.removed.contains(ZelkoCloudPendingQueue::defaultLegacyStoreKey));
}

TEST_F(CoordinatorUpload, DeletingWithdrawsTheUnsentAdditionAndQueuesADeletionOnlyInFullMode) {
    for (const char* mode : {"additionsOnly", "full"}) {
        SCOPED_TRACE(mode);
        coordinator.reset();
        // The history outlives the coordinator, so the entry of the previous mode has to be taken
        // out here.
        viewModel->setEntries({});
        setMode(mode);
        make();
        settle();
        // Keeps the addition unacknowledged, so it is still in the queue when the deletion
        // arrives.
        provider.hold(Op::uploadItems);
        const ClipboardEntry entry = addText(QStringLiteral("secret"));
        ASSERT_EQ(queuedIDs(), QList<QUuid>{entry.id()});
        EXPECT_EQ(coordinator->pendingEntries()[0].shouldNotifyLiveActivity, true);
        scheduler().advance(1);
        deleteEntry(entry.id());
        if (QByteArray(mode) == "full") {
            // There is still one queued entry for the id: the deletion takes the place of the
            // addition instead of joining it, and no longer asks for a live notification.
            ASSERT_EQ(queuedIDs(), QList<QUuid>{entry.id()});
            EXPECT_TRUE(coordinator->pendingEntries()[0].payload.deletedAt.has_value());
            EXPECT_EQ(coordinator->pendingEntries()[0].shouldNotifyLiveActivity, false);
        } else {
            EXPECT_TRUE(queuedIDs().isEmpty());
        }
        provider.release(Op::uploadItems);
        settle();
    }
}

TEST_F(CoordinatorUpload, AChangeQueuedWhileItsEarlierVersionUploadsIsStillSent) {
    // Full mode is needed here, as additions only would withdraw the entry without queueing a
    // deletion.
    setMode("full");
    make();
    settle();
    provider.hold(Op::uploadItems);
    const ClipboardEntry entry = addText(QStringLiteral("short-lived"));
    settle();
    ASSERT_EQ(provider.uploads.size(), 1);
    scheduler().advance(1);
    deleteEntry(entry.id());
    // The addition's acknowledgement arrives now; the deletion that replaced it stays queued.
    provider.release(Op::uploadItems);
    // Only events that are already waiting run here. settle() would let the deletion upload as
    // well, and the queue would be empty before it could be checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(queuedIDs(), QList<QUuid>{entry.id()});
    EXPECT_TRUE(coordinator->pendingEntries()[0].payload.deletedAt.has_value());
    settle();
    EXPECT_TRUE(provider.uploads.last().payloads.first().deletedAt.has_value());
    EXPECT_TRUE(coordinator->pendingEntries().isEmpty());
}

TEST_F(CoordinatorUpload, UndeletingQueuesTheEntryEvenWithTheSameUpdateDate) {
    make();
    settle();
    ClipboardEntry entry = entryWith(QStringLiteral("back"), now(), true);
    viewModel->setEntries({entry});
    settle();
    provider.hold(Op::uploadItems);
    // Only the deletion date is cleared and nothing here sets a new update date, so comparing
    // update dates alone would miss the change.
    entry.setDeletedAt(std::nullopt);
    replaceEntry(entry);
    EXPECT_EQ(queuedIDs(), QList<QUuid>{entry.id()});
    provider.release(Op::uploadItems);
}

TEST_F(CoordinatorUpload, ChangesWhileTheCloudAccountIsMissingAreSentOnceItIsBack) {
    cloudAccount = CloudAccountStatus::noAccount;
    make();
    settle();
    ASSERT_EQ(coordinator->status(), ZelkoCloudStatus(Case::iCloudRequired));
    const ClipboardEntry entry = addText(QStringLiteral("later"));
    // Without an account the change is not queued. Its id is noted in the defaults instead, and
    // the content stays in the history until it can be sent.
    EXPECT_TRUE(coordinator->pendingEntries().isEmpty());
    EXPECT_EQ(ZelkoCloudUnsyncedChanges::load(defaults()), QList<QUuid>{entry.id()});

    cloudAccount = CloudAccountStatus::available;
    // Changing cloudAccount alters only what a query would answer; this call is what makes the
    // coordinator ask again.
    coordinator->cloudAccountChanged();
    settle();
    ASSERT_FALSE(provider.uploads.isEmpty());
    EXPECT_TRUE(provider.uploads.last().ids().contains(entry.id()));
    EXPECT_TRUE(ZelkoCloudUnsyncedChanges::load(defaults()).isEmpty());

    // Not participating: nothing is remembered.
    coordinator.reset();
    defaults().setBool(ZelkoCloudCoordinator::enabledDefaultsKey, false);
    make(false);
    addText(QStringLiteral("forgotten"));
    EXPECT_TRUE(ZelkoCloudUnsyncedChanges::load(defaults()).isEmpty());
}

TEST_F(CoordinatorUpload, ClearingTheHistoryQueuesDeletionsInEveryMode) {
    for (const char* mode : {"additionsOnly", "receiveOnly"}) {
        SCOPED_TRACE(mode);
        coordinator.reset();
        // The receive-only round expects no uploads at all, so those of the round before must not
        // remain.
        provider.uploads.clear();
        viewModel->setEntries(
            {entryWith(QStringLiteral("one"), now()), entryWith(QStringLiteral("two"), now())});
        setMode(mode);
        make();
        settle();
        viewModel->clearHistory(true);
        // Read before settle(), which empties the queue in both modes. Unlike the removal of a
        // single entry, clearing queues deletions even in additions only; the last check shows
        // that they are sent there and discarded in receive only.
        EXPECT_EQ(coordinator->pendingCount(), 2);
        for (const auto& queued : coordinator->pendingEntries())
            EXPECT_TRUE(queued.payload.deletedAt.has_value());
        settle();
        EXPECT_EQ(coordinator->pendingCount(), 0);
        EXPECT_EQ(provider.uploads.isEmpty(), QByteArray(mode) == "receiveOnly");
    }
}

TEST_F(CoordinatorUpload, PrunedEntriesTravelAsDeletionsOnlyWhenAskedInFullMode) {
    setMode("full");
    make();
    settle();
    provider.hold(Op::uploadItems);
    // The entry is dated 50 back and the clock then moves on by 5, so its own dates are 55 behind
    // now(). A deletion stamped with now() therefore has to take the time of removal.
    ClipboardEntry pinned = entryWith(QStringLiteral("pruned"), now() - 50);
    pinned.setIsPinned(true);
    scheduler().advance(5);
    Q_EMIT viewModel->retentionRemovals({pinned});
    EXPECT_TRUE(coordinator->pendingEntries().isEmpty());

    // Takes effect with the next signal, without a new coordinator. The pruned entry is not in the
    // history, so the deletion is built from the entry the signal carries.
    defaults().setBool(ZelkoCloudCoordinator::retentionDeletesDefaultsKey, true);
    Q_EMIT viewModel->retentionRemovals({pinned});
    ASSERT_EQ(coordinator->pendingEntries().size(), 1);
    const ZelkoCloudPayload& payload = coordinator->pendingEntries()[0].payload;
    EXPECT_EQ(payload.deletedAt, now());
    EXPECT_EQ(payload.updatedAt, now());
    EXPECT_FALSE(payload.isPinned);
    provider.release(Op::uploadItems);
}

TEST_F(CoordinatorUpload, ChangingTheSyncModeAdaptsTheQueue) {
    const ClipboardEntry tombstone = entryWith(QStringLiteral("gone"), now(), true);
    viewModel->setEntries({tombstone});
    make();
    settle();
    provider.hold(Op::uploadItems);
    setMode("full");
    // Switching to full must look through the history, as the deletion there predates the switch.
    coordinator->applySyncMode(ZelkoCloudSyncMode::full);
    EXPECT_EQ(queuedIDs(), QList<QUuid>{tombstone.id()});
    addText(QStringLiteral("kept"));
    setMode("additionsOnly");
    coordinator->applySyncMode(ZelkoCloudSyncMode::additionsOnly);
    // Leaving full mode drops the queued deletion but keeps the added text, which additions only
    // may still send.
    ASSERT_EQ(coordinator->pendingEntries().size(), 1);
    EXPECT_FALSE(coordinator->pendingEntries()[0].payload.deletedAt.has_value());
    setMode("receiveOnly");
    // Forgets earlier removals, so the two checks below see only those of the switch to receive
    // only.
    queueStorage.removed.clear();
    coordinator->applySyncMode(ZelkoCloudSyncMode::receiveOnly);
    EXPECT_EQ(coordinator->pendingCount(), 0);
    EXPECT_TRUE(queueStorage.removed.contains(ZelkoCloudPendingQueue::defaultStoreKey));
    EXPECT_TRUE(queueStorage.removed.contains(ZelkoCloudPendingQueue::defaultLegacyStoreKey));
    provider.release(Op::uploadItems);
}

TEST_F(CoordinatorUpload, AnotherUserStartsWithNothingOfThePreviousOne) {
    // With no account, the text added below is recorded as an unsynced change. Together with the
    // cursor and the planted queue, that gives the first user three kinds of stored state.
    cloudAccount = CloudAccountStatus::noAccount;
    make();
    settle();
    addText(QStringLiteral("remembered"));
    ASSERT_EQ(coordinator->unsyncedChangeIDs().size(), 1);
    cursorStore().save(QByteArrayLiteral("cursor"));
    plantQueue({{textPayload(1), false}});

    // The same user again changes nothing.
    account.coordinator.setUser(testUser());
    settle();
    EXPECT_EQ(coordinator->unsyncedChangeIDs().size(), 1);
    EXPECT_EQ(cursorStore().load(), QByteArrayLiteral("cursor"));

    // A different user id must clear the queue, the cursor and the unsynced ids, both in the
    // coordinator and in the defaults. Otherwise one user's changes could be sent to the other's
    // account, or fetching could resume from a foreign position.
    account.signIn(testUser(QStringLiteral("user-2")));
    settle();
    EXPECT_EQ(coordinator->pendingCount(), 0);
    EXPECT_EQ(cursorStore().load(), std::nullopt);
    EXPECT_TRUE(coordinator->unsyncedChangeIDs().isEmpty());
    EXPECT_TRUE(ZelkoCloudUnsyncedChanges::load(defaults()).isEmpty());
}

TEST_F(CoordinatorUpload, APhonesItemSentAgainKeepsItsOriginButCarriesThisComputersID) {
    make();
    ClipboardEntry::Fields fields;
    fields.id = QUuid::createUuid();
    fields.content = QStringLiteral("from the phone");
    fields.date = now();
    // The shown name joins app and device, while the remote origin holds them apart. The payload
    // must use the separate parts, or the device name would travel inside the app name.
    fields.sourceApp =
        ClipboardSourceApp{QStringLiteral("Notes (Ada's iPhone)"), QStringLiteral("com.apple.Notes"),
                           ClipboardRemoteOrigin{QStringLiteral("Notes"), QStringLiteral("Ada's iPhone"),
                                                 QStringLiteral("ios")}};
    const ZelkoCloudPayload payload = coordinator->makePayload(ClipboardEntry(std::move(fields)));
    EXPECT_EQ(payload.sourceAppName, QStringLiteral("Notes"));
    EXPECT_EQ(payload.sourceBundleIdentifier, QStringLiteral("com.apple.Notes"));
    EXPECT_EQ(payload.sourceDeviceName, QStringLiteral("Ada's iPhone"));
    EXPECT_EQ(payload.sourcePlatform, QStringLiteral("ios"));
    // The device id names the sender and not the origin, so it is this computer's even for an item
    // that came from elsewhere.
    EXPECT_EQ(payload.sourceDeviceID, provider.deviceID);

    // Without a remote origin the payload falls back on this computer's own name, and a text that
    // is just a web address is classed as a link.
    const ZelkoCloudPayload local =
        coordinator->makePayload(zelko::testing::textEntry(QStringLiteral("https://x.org"), now()));
    EXPECT_EQ(local.sourceDeviceName, QStringLiteral("Test Laptop"));
    EXPECT_EQ(local.contentKind, QStringLiteral("link"));
    EXPECT_EQ(local.sourceDeviceID, provider.deviceID);
}

} // namespace
