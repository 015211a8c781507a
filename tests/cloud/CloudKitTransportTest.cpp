/*
 * Exercises the CloudKit transport from zone preparation through device records, item saves,
 * change reads and file downloads to the rewriting of plain records in encrypted form. Tests
 * arrange server state directly or through a transport, run one task to its end, then check the
 * result, the stored records and the request log. The log is cleared just before the step of
 * interest, so its counts speak of that step alone. Two things steer many cases: whether the zone
 * holds the encryption marker or an outdated device, and the manual clock, which decides when
 * cached summaries and upgrade intervals run out.
 */
#include "cloud/CloudKitTestSupport.h"
#include "cloud/ZelkoCloudKitTransportError.h"
#include "common/LogCapture.h"

#include <QCoreApplication>
#include <QThread>

using namespace zelko;
using namespace zelko::cloudtest;
using zelko::test::run;

namespace {

class CloudKitTransportTest : public CloudKitStoreFixture {
protected:
    // Built from the fixture's members, which exist by then because the base class is constructed
    // first. Some tests assign a new transport here to get empty in-memory state over the same
    // server and defaults.
    std::shared_ptr<Transport> transport = makeTransport();
};

// --- Zone preparation and the primitives ----------------------------------------------------

TEST_F(CloudKitTransportTest, AnUnavailableAccountFailsPreparationWithItsStatusAndLogsIt) {
    // One transport goes through the four statuses in turn, so a failed preparation must not be
    // remembered: each round has to ask for the status again, and the call after the loop has to
    // succeed on the same object.
    for (const auto status :
         {CloudAccountStatus::noAccount, CloudAccountStatus::restricted,
          CloudAccountStatus::temporarilyUnavailable, CloudAccountStatus::couldNotDetermine}) {
        SCOPED_TRACE(static_cast<int>(status));
        server->setAccountStatus(status);
        zelko::testing::LogCapture log;
        const auto error = errorOf<ZelkoCloudKitTransportError>(transport->prepareZone());
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), ZelkoCloudKitTransportError::Kind::iCloudAccountUnavailable);
        EXPECT_EQ(error->accountStatus(), status);
        EXPECT_EQ(log.count(QStringLiteral("account status %1").arg(static_cast<int>(status))), 1);
        EXPECT_FALSE(transport->isPrepared());
        // The account is checked before the zone is saved, so a refused account leaves nothing on
        // the server.
        EXPECT_FALSE(server->hasZone(transport->zoneID()));
    }
    server->setAccountStatus(CloudAccountStatus::available);
    run(transport->prepareZone());
    EXPECT_TRUE(transport->isPrepared());
}

TEST_F(CloudKitTransportTest, PreparationRunsOnceAndASecondComputerSharesZoneAndSubscription) {
    run(transport->prepareZone());
    run(transport->prepareZone());
    // Three requests for two calls: the second call finds the transport prepared and sends
    // nothing. The order counts as well, with the account first, then the zone, then the
    // subscription.
    EXPECT_EQ(operations(), (QList<CloudOperation>{CloudOperation::accountStatus, CloudOperation::saveZone,
                                                   CloudOperation::saveSubscription}));

    // The other computer's subscription save is refused as a duplicate: still prepared.
    server->setRejectSubscriptions(true);
    // Same user, other device: the zone follows from the user, so both computers meet in it, while
    // the device record name follows from the device and must differ, or one computer would
    // overwrite the other's record.
    const auto other = makeTransport(QStringLiteral("user-1"), QStringLiteral("device-b"));
    EXPECT_EQ(other->zoneID(), transport->zoneID());
    EXPECT_NE(other->deviceRecordID(), transport->deviceRecordID());
    run(other->prepareZone());
    EXPECT_TRUE(other->isPrepared());
    // The zone name is derived from the user identifier but must not show it in readable form.
    EXPECT_FALSE(transport->zoneID().zoneName.contains(QStringLiteral("user-1")));
}

// The transport still believes itself prepared when the zone disappears. The read has to notice
// the missing zone, prepare again and answer "no such record" instead of failing.
TEST_F(CloudKitTransportTest, AZoneDeletedOnTheServerReadsAsAbsentAndIsMadeAgain) {
    run(transport->prepareZone());
    putPlainItem(*transport, 1);
    server->deleteZone(transport->zoneID());
    server->clearRequestLog();
    EXPECT_FALSE(run(transport->record(recordID(itemName(1), *transport))));
    EXPECT_TRUE(server->hasZone(transport->zoneID()));
    // The subscription is saved again together with the zone. The log was cleared after the
    // deletion, so the one counted save belongs to the second preparation.
    EXPECT_EQ(count(CloudOperation::saveSubscription), 1);
    EXPECT_TRUE(transport->isPrepared());
}

TEST_F(CloudKitTransportTest, QueriesReturnEveryPageInOrderAndOneFailedPageFailsAll) {
    // The numbers are padded to four digits so that the order of names equals the order of
    // numbers. With a page limit of 400, 450 devices run from d0000 to d0449 and need two queries,
    // one of 400 records and one of 50.
    run(transport->prepareZone());
    for (int i = 0; i < cloudMaximumResults + 50; ++i)
        putOutdatedDevice(*transport, QStringLiteral("d%1").arg(i, 4, 10, QLatin1Char('0')), std::nullopt);
    server->clearRequestLog();
    const QList<CloudRecord> records =
        run(transport->queryRecords(ZelkoCloudKitRecordCodec::deviceRecordType));
    ASSERT_EQ(records.size(), cloudMaximumResults + 50);
    EXPECT_EQ(records.first().recordID().recordName, QStringLiteral("device-d0000"));
    EXPECT_EQ(records.last().recordID().recordName, QStringLiteral("device-d0449"));
    EXPECT_EQ(count(CloudOperation::queryRecords), 2);

    // The second page fails: no partial list.
    server->beforeNext(CloudOperation::queryRecords, [] {});
    // Hooks are used up one per request. The empty hook above goes to the first page; this one
    // runs ahead of the second and arms the failure there. A failure armed directly would strike
    // the first page and leave the partial-list case untested.
    server->beforeNext(CloudOperation::queryRecords, [this] {
        server->failNext(CloudOperation::queryRecords, CloudError(CloudErrorCode::networkFailure));
    });
    EXPECT_TRUE(errorOf<CloudError>(transport->queryRecords(ZelkoCloudKitRecordCodec::deviceRecordType)));
}

// --- Markers and the encryption summary --------------------------------------------------------

TEST_F(CloudKitTransportTest, AZoneWithOnlyThisComputerBecomesEncryptedOnceAndStaysCached) {
    // No explicit preparation is needed here: registering the device prepares the zone on the way.
    run(transport->saveDeviceRecord());
    server->clearRequestLog();
    // The zone has no marker yet, but its sole device has registered with the encrypted name, so
    // nothing stands against encryption and reading the state writes the marker itself.
    const auto state = run(transport->encryptionState());
    EXPECT_EQ(state, ZelkoCloudKitEncryptionState::encrypted());
    const auto marker = stored(Transport::encryptionMarkerName, *transport);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->recordType(), Transport::migrationRecordType);
    EXPECT_EQ(marker->fields().text(QStringLiteral("source")), QStringLiteral("e2ee-v2"));
    EXPECT_EQ(marker->fields().date(QStringLiteral("completedAt")), scheduler.now());

    server->clearRequestLog();
    // A whole day passes without a request: the answer "encrypted" does not expire, unlike the
    // answer "not encrypted", which lasts five minutes.
    scheduler.advance(86400);
    EXPECT_TRUE(run(transport->encryptionState()).isEndToEndEncrypted);
    EXPECT_TRUE(server->requestLog().isEmpty());
}

TEST_F(CloudKitTransportTest, AnEncryptionMarkerWrittenByAnotherComputerCountsAsWritten) {
    run(transport->prepareZone());
    // The refusal means that a record of this name is already there. For the encryption marker
    // that is as good as having written it, since its presence is what counts.
    server->failNext(CloudOperation::saveRecord, CloudError(CloudErrorCode::serverRecordChanged));
    EXPECT_TRUE(run(transport->encryptionState()).isEndToEndEncrypted);

    // The import marker is not forgiven that way.
    server->failNext(CloudOperation::saveRecord, CloudError(CloudErrorCode::serverRecordChanged));
    const auto error = errorOf<CloudError>(transport->markLegacyImport());
    ASSERT_TRUE(error);
    // The caller sees the refusal unchanged. It was armed for one request, so the repeated call
    // below writes the import marker.
    EXPECT_EQ(error->code(), CloudErrorCode::serverRecordChanged);
    run(transport->markLegacyImport());
    EXPECT_EQ(stored(Transport::legacyImportMarkerName, *transport)->fields().text(QStringLiteral("source")),
              QStringLiteral("zelko-api-v1"));
}

TEST_F(CloudKitTransportTest, ASummaryThatIsNotEncryptedIsKeptFiveMinutesThenReadAgain) {
    run(transport->prepareZone());
    // A device seen just now without the encrypted name holds the zone in plain mode. Tests
    // further down use the same record to choose that mode.
    putOutdatedDevice(*transport, QStringLiteral("Phone"), scheduler.now());
    const auto state = run(transport->encryptionState());
    EXPECT_FALSE(state.isEndToEndEncrypted);
    EXPECT_EQ(state.outdatedDeviceNames, QStringList{QStringLiteral("Phone")});
    server->clearRequestLog();
    // The age limit is 300 seconds and the boundary belongs to the expired side: at 299 the cached
    // summary answers without a request, at 300 the devices are queried again.
    scheduler.advance(299);
    run(transport->encryptionState());
    EXPECT_TRUE(server->requestLog().isEmpty());
    scheduler.advance(1);
    run(transport->encryptionState());
    EXPECT_EQ(count(CloudOperation::queryRecords), 1);
}

// --- Device records ----------------------------------------------------------------------------

TEST_F(CloudKitTransportTest, AFirstRegistrationWritesTheDeviceAndASecondKeepsItsJoinDate) {
    run(transport->prepareZone());
    // The outdated device keeps the account in plain mode, where the clear field holds the real
    // name. The encrypted value is written all the same, and it is what marks this computer as up
    // to date.
    putOutdatedDevice(*transport, QStringLiteral("Phone"), scheduler.now());
    const Date first = scheduler.now();
    const ZelkoCloudKitDevice device = run(transport->saveDeviceRecord());
    EXPECT_EQ(device.recordName, transport->deviceRecordID().recordName);
    EXPECT_EQ(device.deviceName, QStringLiteral("Desk"));
    EXPECT_EQ(device.joinedAt, first);
    EXPECT_EQ(device.lastSeenAt, first);
    const auto record = stored(transport->deviceRecordID().recordName, *transport);
    EXPECT_EQ(record->fields().text(QStringLiteral("deviceName")), QStringLiteral("Desk"));
    EXPECT_EQ(record->encryptedValues().text(QStringLiteral("e2eeDeviceName")), QStringLiteral("Desk"));
    // A fresh registration carries no revocation field at all; its presence is what keeps a
    // computer out.
    EXPECT_FALSE(record->fields().contains(QStringLiteral("revokedAt")));

    scheduler.advance(60);
    const ZelkoCloudKitDevice again = run(transport->saveDeviceRecord());
    // The join date is taken over from the stored record, and only the last-seen date moves on by
    // the 60 seconds.
    EXPECT_EQ(again.joinedAt, first);
    EXPECT_EQ(again.lastSeenAt, scheduler.now());
}

TEST_F(CloudKitTransportTest, AnEncryptedAccountShowsOnlyAGenericNameInTheClear) {
    // Both devices belong to the same user and so share a zone, but have records of their own. The
    // clear label depends on the platform: "macos" gives "Computer", "ios" gives "iPhone or iPad".
    for (const auto& [platform, label] :
         {std::pair{QStringLiteral("macos"), QStringLiteral("Computer")},
          std::pair{QStringLiteral("ios"), QStringLiteral("iPhone or iPad")}}) {
        const auto device =
            makeTransport(QStringLiteral("user-1"), QStringLiteral("device-") + platform, platform);
        run(device->prepareZone());
        // The marker has to be there before the device is saved, because the choice between real
        // name and generic label is made at that save.
        markEncrypted(*device);
        // The returned device has the real name, although the clear field of the record holds the
        // label: the encrypted value takes precedence.
        EXPECT_EQ(run(device->saveDeviceRecord()).deviceName, QStringLiteral("Desk"));
        const auto record = stored(device->deviceRecordID().recordName, *device);
        EXPECT_EQ(record->fields().text(QStringLiteral("deviceName")), label);
        EXPECT_EQ(record->encryptedValues().text(QStringLiteral("e2eeDeviceName")), QStringLiteral("Desk"));
    }
}

TEST_F(CloudKitTransportTest, ARevokedComputerStaysOutUntilItRegistersAgain) {
    const auto other = makeTransport(QStringLiteral("user-1"), QStringLiteral("device-b"));
    run(transport->saveDeviceRecord());
    // Revoking another computer leaves its record in place and dates it as revoked. That trace is
    // what the revoked computer finds later; a deleted record would look like one that had not
    // registered yet.
    run(other->revokeDevice(transport->deviceRecordID().recordName));
    ASSERT_TRUE(stored(transport->deviceRecordID().recordName, *transport)
                    ->fields()
                    .date(QStringLiteral("revokedAt")));

    server->clearRequestLog();
    // A heartbeat reads the record, sees the revocation and stops before writing. If it saved
    // here, a computer that was thrown out would return by itself within one interval.
    run(transport->heartbeat());
    EXPECT_EQ(count(CloudOperation::saveRecord), 0);
    EXPECT_FALSE(run(transport->currentDeviceRecord(true)));
    EXPECT_EQ(count(CloudOperation::saveRecord), 0);

    // Registration is the deliberate way back: it clears the revocation, so the device is found
    // again.
    run(transport->saveDeviceRecord());
    EXPECT_TRUE(run(transport->currentDeviceRecord(false)));
}

TEST_F(CloudKitTransportTest, AnotherSaveOfTheDeviceRecordBetweenReadAndWriteIsReadAgain) {
    run(transport->saveDeviceRecord());
    const QString name = transport->deviceRecordID().recordName;
    // Another writer saves this computer's record just before this save arrives.
    const auto interfere = [&](bool revoke) {
        // The hook runs after the transport has read the record and before its save is handled.
        // The direct write makes the transport's copy stale, the save is refused as changed, and
        // the transport has to read again before it retries.
        server->beforeNext(CloudOperation::saveRecord, [this, name, revoke] {
            CloudRecord record = *stored(name, *transport);
            // A date that the clock does not show in this test, so a last-seen date equal to now
            // proves that the transport's retry was written over the interfering one.
            record.fields().set(QStringLiteral("lastSeenAt"), Date(1));
            if (revoke)
                record.fields().set(QStringLiteral("revokedAt"), scheduler.now());
            server->putRecord(record);
        });
    };
    const auto lastSeen = [&] {
        return stored(name, *transport)->fields().date(QStringLiteral("lastSeenAt"));
    };

    // A registration and a heartbeat each write over it.
    scheduler.advance(10);
    interfere(false);
    EXPECT_EQ(run(transport->saveDeviceRecord()).lastSeenAt, scheduler.now());
    scheduler.advance(10);
    interfere(false);
    run(transport->heartbeat());
    EXPECT_EQ(lastSeen(), scheduler.now());

    // A revocation in between stands against a heartbeat; a registration brings the computer back.
    interfere(true);
    // The retry reads the record again and finds the revocation. Repeating the write from the
    // first copy would erase it without notice.
    run(transport->heartbeat());
    EXPECT_FALSE(run(transport->currentDeviceRecord(false)));
    run(transport->saveDeviceRecord());
    EXPECT_TRUE(run(transport->currentDeviceRecord(false)));

    // A leave between a heartbeat's read and its write stands too: the heartbeat's retry finds
    // the record gone and does not make it again.
    server->beforeNext(CloudOperation::saveRecord, [this] { server->remove(transport->deviceRecordID()); });
    // This heartbeat had seen the record, so its absence on the retry means that the computer
    // left. A heartbeat that finds no record at its first read does make one, as the test on
    // self-revocation shows.
    run(transport->heartbeat());
    EXPECT_FALSE(stored(name, *transport));
    run(transport->saveDeviceRecord());

    // Refused every time: the refusal comes through after a few attempts.
    server->clearRequestLog();
    // One hook is queued for each permitted attempt, and each save uses up one, so no attempt
    // meets an unchanged record. The hooks write to the server directly, outside the request log,
    // so the count below is that of the transport's own saves.
    for (int attempt = 0; attempt < Transport::deviceSaveAttempts; ++attempt)
        interfere(false);
    const auto error = errorOf<CloudError>(transport->saveDeviceRecord());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), CloudErrorCode::serverRecordChanged);
    EXPECT_EQ(count(CloudOperation::saveRecord), Transport::deviceSaveAttempts);
}

TEST_F(CloudKitTransportTest, RevokingItselfDeletesTheRecordAndTheNextHeartbeatMakesANewOne) {
    run(transport->saveDeviceRecord());
    // Time moves on so that the join date of the later record can be told from that of the first
    // one.
    scheduler.advance(10);
    const auto removed = run(transport->revokeDevice(transport->deviceRecordID().recordName));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->deviceName, QStringLiteral("Desk"));
    // Revoking itself deletes the record, whereas revoking another computer dates it. With no
    // revocation left behind, the next heartbeat is free to register anew.
    EXPECT_FALSE(stored(transport->deviceRecordID().recordName, *transport));
    EXPECT_FALSE(run(transport->currentDeviceRecord(false)));

    server->clearRequestLog();
    // An unknown device gives an empty result, not an error, and nothing is written or deleted for
    // it.
    EXPECT_FALSE(run(transport->revokeDevice(QStringLiteral("device-unknown"))));
    EXPECT_EQ(count(CloudOperation::saveRecord) + count(CloudOperation::deleteRecord), 0);

    run(transport->heartbeat());
    const auto fresh = run(transport->currentDeviceRecord(false));
    ASSERT_TRUE(fresh);
    // The new record starts with a new join date, since the deletion left no earlier one to take
    // over.
    EXPECT_EQ(fresh->joinedAt, scheduler.now());
}

TEST_F(CloudKitTransportTest, DevicesAreListedNewestFirstWithUndatedOnesLastAndRevokedOnesLeftOut) {
    run(transport->prepareZone());
    putOutdatedDevice(*transport, QStringLiteral("a-undated"), std::nullopt);
    putOutdatedDevice(*transport, QStringLiteral("b-old"), Date(100));
    putOutdatedDevice(*transport, QStringLiteral("c-undated"), std::nullopt);
    putOutdatedDevice(*transport, QStringLiteral("d-new"), Date(300));
    // This device has the latest date, 400, and would head the list if revocation were not
    // filtered out. The expected order is d-new (300), b-old (100), then the two undated ones by
    // name.
    putOutdatedDevice(*transport, QStringLiteral("e-revoked"), Date(400));
    run(transport->revokeDevice(QStringLiteral("device-e-revoked")));
    QStringList names;
    for (const auto& device : run(transport->listDevices()))
        names.append(device.deviceName);
    EXPECT_EQ(names, (QStringList{QStringLiteral("d-new"), QStringLiteral("b-old"),
                                  QStringLiteral("a-undated"), QStringLiteral("c-undated")}));

    // One record that cannot be read fails the list.
    CloudRecord broken(ZelkoCloudKitRecordCodec::deviceRecordType,
                       recordID(QStringLiteral("device-x"), *transport));
    // The record carries none of its fields. The device list fails as a whole on it, in contrast
    // to a change read, which logs an unreadable item and goes on.
    server->putRecord(broken);
    EXPECT_TRUE(errorOf<ZelkoCloudKitTransportError>(transport->listDevices()));
}

// --- Item saves --------------------------------------------------------------------------------

TEST_F(CloudKitTransportTest, NothingToSaveMakesNoRequest) {
    EXPECT_TRUE(run(transport->saveItems({})).isEmpty());
    // The empty list is answered before preparation, so not even the account status is asked for.
    EXPECT_TRUE(server->requestLog().isEmpty());
}

TEST_F(CloudKitTransportTest, ItemsAreSavedInBatchesOfAHundredEachWithItsPreRead) {
    QList<ZelkoCloudKitItem> items;
    for (int n = 1; n <= 250; ++n)
        items.append(kitItem(n));
    run(transport->prepareZone());
    markEncrypted(*transport);
    server->clearRequestLog();
    const auto saved = run(transport->saveItems(items));
    EXPECT_EQ(saved.size(), 250);
    // Only the reads and writes of items are kept for the comparison; requests for preparation or
    // the marker would otherwise disturb the sequence.
    QList<std::pair<CloudOperation, qsizetype>> batches;
    for (const CloudRequest& request : server->requestLog()) {
        if (request.operation == CloudOperation::fetchRecords ||
            request.operation == CloudOperation::modifyRecords)
            batches.append({request.operation, request.recordIDs.size()});
    }
    // 250 items give batches of 100, 100 and 50. Each batch reads its records right before writing
    // them, which keeps the time between comparing dates and saving short; one read of all 250 up
    // front would break this sequence.
    EXPECT_EQ(batches, (QList<std::pair<CloudOperation, qsizetype>>{{CloudOperation::fetchRecords, 100},
                                                                    {CloudOperation::modifyRecords, 100},
                                                                    {CloudOperation::fetchRecords, 100},
                                                                    {CloudOperation::modifyRecords, 100},
                                                                    {CloudOperation::fetchRecords, 50},
                                                                    {CloudOperation::modifyRecords, 50}}));
    EXPECT_TRUE(
        std::all_of(server->requestLog().cbegin(), server->requestLog().cend(), [](const CloudRequest& r) {
            // Requests of other kinds pass the test unchecked; a pre-read must name the item keys,
            // so that it does not bring back whole records with their files.
            return r.operation != CloudOperation::fetchRecords || r.desiredKeys == Transport::itemKeys();
        }));
}

TEST_F(CloudKitTransportTest, TheNewerCopyWinsAndEqualDatesFollowTheCaller) {
    run(transport->prepareZone());
    putOutdatedDevice(*transport, QStringLiteral("Phone"), scheduler.now()); // plain mode
    putPlainItem(*transport, 1, 101);                                        // one second newer than the item
    putPlainItem(*transport, 2, 100);                                        // as new
    CloudRecord undated(ZelkoCloudKitRecordCodec::itemRecordType, recordID(itemName(3), *transport));
    undated.fields().set(QStringLiteral("clientItemID"), uuidLowerString(uuid(3)));
    // The stored record has no update date. It counts as older than the caller's copy, which is
    // therefore written and gives it the date 100.
    server->putRecord(undated);

    QList<ZelkoCloudKitItem> items{kitItem(1, 100), kitItem(2, 100), kitItem(3, 100)};
    // A payload that the stored copies do not have, so the server shows which side won: item 1
    // keeps its own payload at 101 against 100, and item 2 takes this one at 100 against 100.
    items[0].encryptedPayload = items[1].encryptedPayload = "{\"mine\":true}";
    const auto saved = run(transport->saveItems(items));
    // Three results although only two records were written: for the one that lost, the caller gets
    // the server's copy and can adopt it.
    ASSERT_EQ(saved.size(), 3);
    // The server's newer copy comes first, decoded and unwritten.
    EXPECT_EQ(saved[0].clientItemID, uuid(1));
    EXPECT_EQ(saved[0].updatedAt, Date(101));
    EXPECT_NE(stored(itemName(1), *transport)->fields().bytes(QStringLiteral("encryptedPayload")),
              QByteArray("{\"mine\":true}"));
    EXPECT_EQ(stored(itemName(2), *transport)->fields().bytes(QStringLiteral("encryptedPayload")),
              QByteArray("{\"mine\":true}"));
    EXPECT_EQ(stored(itemName(3), *transport)->fields().date(QStringLiteral("updatedAt")), Date(100));

    // The import keeps a copy of the same date.
    ZelkoCloudKitItem imported = kitItem(2, 100);
    imported.encryptedPayload = "{\"imported\":true}";
    // With this argument a tie goes to the server. The stored copy and the imported one are both
    // dated 100, so the payload from the save before stays.
    run(transport->saveItems({imported}, Transport::EqualDates::keep));
    EXPECT_EQ(stored(itemName(2), *transport)->fields().bytes(QStringLiteral("encryptedPayload")),
              QByteArray("{\"mine\":true}"));
}

TEST_F(CloudKitTransportTest, FilesTravelInTheClearInPlainModeAndEncryptedOtherwise) {
    const QString source = writeFile(files.filePath(QStringLiteral("photo.png")), QByteArray(3000, 'p'));
    ZelkoCloudKitItem item = kitItem(1);
    item.itemType = QStringLiteral("image");
    item.fileUploadURL = source;

    run(transport->prepareZone());
    putOutdatedDevice(*transport, QStringLiteral("Phone"), scheduler.now()); // plain mode
    run(transport->saveItems({item}));
    auto record = stored(itemName(1), *transport);
    // In plain mode the asset has the same bytes as the source and no file key is stored. Format
    // version 0 stands for this form, 2 for the encrypted one.
    EXPECT_EQ(fileBytes(record->fields().asset(QStringLiteral("fileAsset"))->filePath), fileBytes(source));
    EXPECT_FALSE(record->encryptedValues().contains(QStringLiteral("e2eeFileKey")));
    EXPECT_EQ(record->fields().integer(QStringLiteral("formatVersion")), 0);

    // Another user means another zone, free of the outdated device, and a new transport without
    // the cached "not encrypted" summary of the first, which would still hold for five minutes.
    const auto encrypted = makeTransport(QStringLiteral("user-2"));
    run(encrypted->prepareZone());
    markEncrypted(*encrypted);
    run(encrypted->saveItems({item}));
    record = stored(itemName(1), *encrypted);
    EXPECT_EQ(record->fields().integer(QStringLiteral("formatVersion")), 2);
    const QString assetPath = record->fields().asset(QStringLiteral("fileAsset"))->filePath;
    EXPECT_NE(fileBytes(assetPath), fileBytes(source));
    const auto key = record->encryptedValues().bytes(QStringLiteral("e2eeFileKey"));
    ASSERT_TRUE(key);
    const QString opened = files.filePath(QStringLiteral("opened.png"));
    // Opening the stored asset with the key from the record's encrypted values proves that file
    // and key belong together; differing bytes alone would also be the result of a damaged copy.
    ZelkoCloudKitRecordCodec::decryptFile(assetPath, opened, *key, temporary.path());
    EXPECT_EQ(fileBytes(opened), fileBytes(source));
    // The encrypted copy made for the upload has to be gone once the save has ended.
    EXPECT_TRUE(filesIn(temporary.path()).isEmpty());
}

TEST_F(CloudKitTransportTest, AnEncryptedUpdateLeavesTheFileOfARecordAsItIsAndQueuesAPlainOne) {
    run(transport->prepareZone());
    const QString plainFile = writeFile(files.filePath(QStringLiteral("old.png")), "plain image");
    // Record 1 gets a file in the clear here, and record 2 an encrypted one through the transport
    // below. Both are dated 50, so the updates dated 100 win.
    putPlainItem(*transport, 1, 50, QStringLiteral("image"), plainFile);
    ZelkoCloudKitItem encryptedFileItem = kitItem(2, 50);
    encryptedFileItem.fileUploadURL = writeFile(files.filePath(QStringLiteral("new.bin")), "file");
    markEncrypted(*transport);
    run(transport->saveItems({encryptedFileItem}));
    const auto before = stored(itemName(2), *transport);

    // Neither update brings a file along. The save must not drop the existing asset, and it does
    // not fetch and encrypt it either.
    run(transport->saveItems({kitItem(1, 100), kitItem(2, 100)}));
    const auto image = stored(itemName(1), *transport);
    EXPECT_EQ(image->fields().integer(QStringLiteral("formatVersion")), 2);
    EXPECT_EQ(fileBytes(image->fields().asset(QStringLiteral("fileAsset"))->filePath),
              QByteArray("plain image"));
    // The values of record 1 are encrypted now but its file is still in the clear. The pending
    // flag records that on the server, and the queue lets this computer finish the work later.
    EXPECT_EQ(image->fields().integer(QStringLiteral("e2eeAssetPending")), 1);
    EXPECT_TRUE(transport->legacyRecordNames().contains(itemName(1)));

    const auto file = stored(itemName(2), *transport);
    EXPECT_EQ(file->fields().asset(QStringLiteral("fileAsset")),
              before->fields().asset(QStringLiteral("fileAsset")));
    // File and key have to stay as a pair: a new key beside the old asset would leave the file
    // impossible to open.
    EXPECT_EQ(file->encryptedValues().bytes(QStringLiteral("e2eeFileKey")),
              before->encryptedValues().bytes(QStringLiteral("e2eeFileKey")));
    EXPECT_FALSE(file->fields().contains(QStringLiteral("e2eeAssetPending")));
    EXPECT_FALSE(transport->legacyRecordNames().contains(itemName(2)));
}

TEST_F(CloudKitTransportTest, ADeletionIsATombstoneInEitherMode) {
    for (const bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted);
        // Each mode gets its own user and thereby its own zone, so the marker of one round cannot
        // affect the other.
        const auto on = makeTransport(encrypted ? QStringLiteral("user-e") : QStringLiteral("user-p"));
        run(on->prepareZone());
        if (encrypted)
            markEncrypted(*on);
        else
            putOutdatedDevice(*on, QStringLiteral("Phone"), scheduler.now());
        ZelkoCloudKitItem live = kitItem(1, 100);
        live.fileUploadURL = writeFile(files.filePath(QStringLiteral("f.bin")), "file");
        run(on->saveItems({live}));
        // Dated 200 against 100 for the live copy, so the deletion wins the comparison of dates
        // and is written.
        ZelkoCloudKitItem deleted = kitItem(1, 200);
        deleted.itemType.reset();
        deleted.formatVersion = 1;
        deleted.encryptedPayload.clear();
        deleted.deletedAt = Date(200);
        deleted.fileUploadURL = live.fileUploadURL; // ignored
        run(on->saveItems({deleted}));
        const auto record = stored(itemName(1), *on);
        // A tombstone keeps format version 1 in both modes, even in an encrypted zone where live
        // items are written as 2.
        EXPECT_EQ(record->fields().integer(QStringLiteral("formatVersion")), 1);
        // The payload field is present but empty, whereas item type and file are removed as
        // fields.
        EXPECT_EQ(record->fields().bytes(QStringLiteral("encryptedPayload")), QByteArray());
        EXPECT_FALSE(record->fields().contains(QStringLiteral("itemType")));
        EXPECT_FALSE(record->fields().contains(QStringLiteral("fileAsset")));
        // Nothing encrypted stays behind either: the file key and the encrypted values of the live
        // item go with it.
        EXPECT_TRUE(record->encryptedValues().values().isEmpty());
        EXPECT_EQ(record->fields().date(QStringLiteral("deletedAt")), Date(200));
    }
}

TEST_F(CloudKitTransportTest, FailedRecordsAreLeftOutAndABatchThatFailsWhollyThrowsTheFirstError) {
    run(transport->prepareZone());
    server->failRecord(CloudOperation::modifyRecords, recordID(itemName(2), *transport),
                       CloudError(CloudErrorCode::quotaExceeded));
    // The middle record fails by itself. The save returns normally with the two others in the
    // caller's order, so a caller learns of the failure by comparing what it sent with what came
    // back.
    const auto saved = run(transport->saveItems({kitItem(1), kitItem(2), kitItem(3)}));
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].clientItemID, uuid(1));
    EXPECT_EQ(saved[1].clientItemID, uuid(3));

    server->failRecord(CloudOperation::modifyRecords, recordID(itemName(4), *transport),
                       CloudError(CloudErrorCode::zoneBusy));
    server->failRecord(CloudOperation::modifyRecords, recordID(itemName(5), *transport),
                       CloudError(CloudErrorCode::quotaExceeded));
    // No record of this batch gets through, so there is no result to return. The error of record
    // 4, first in order, is thrown, and that of record 5 is not reported.
    const auto error = errorOf<CloudError>(transport->saveItems({kitItem(4), kitItem(5)}));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), CloudErrorCode::zoneBusy);
}

TEST_F(CloudKitTransportTest, AFileThatCannotBeReadFailsTheSaveAndLeavesNoCopy) {
    run(transport->prepareZone());
    markEncrypted(*transport);
    // The readable file comes first, so an encrypted copy made for it before the second file fails
    // has to be cleaned up as well.
    ZelkoCloudKitItem readable = kitItem(1);
    readable.fileUploadURL = writeFile(files.filePath(QStringLiteral("ok.bin")), "ok");
    ZelkoCloudKitItem missing = kitItem(2);
    missing.fileUploadURL = files.filePath(QStringLiteral("gone.bin"));
    server->clearRequestLog();
    EXPECT_THROW(run(transport->saveItems({readable, missing})), std::exception);
    // Files are prepared before the batch is sent, so one unreadable file keeps the whole batch
    // from the server, the readable item included.
    EXPECT_EQ(count(CloudOperation::modifyRecords), 0);
    EXPECT_TRUE(filesIn(temporary.path()).isEmpty());
}

// --- Change reads ------------------------------------------------------------------------------

TEST_F(CloudKitTransportTest, AReadFromTheBeginningComesOldestFirstWithTombstonesAndATokenToGoOn) {
    // The store hands changes over in the order of writing, not of dates. Dates 300, 100, 100 and
    // 60 for items 1, 2, 3 and 5 have to come out as 5, 2, 3, 1, and the device record written in
    // between must not appear.
    run(transport->prepareZone());
    putPlainItem(*transport, 1, 300);
    putPlainItem(*transport, 2, 100);
    putPlainItem(*transport, 3, 100);
    putOutdatedDevice(*transport, QStringLiteral("Phone"), Date(5));
    putPlainItem(*transport, 4, 50);
    putPlainItem(*transport, 5, 60);
    // This record is named by the bare identifier, without the "item-" prefix. Its deletion still
    // has to yield a tombstone for item 6.
    CloudRecord bare(ZelkoCloudKitRecordCodec::itemRecordType,
                     recordID(uuidLowerString(uuid(6)), *transport));
    server->putRecord(bare);
    CloudRecord odd(ZelkoCloudKitRecordCodec::itemRecordType,
                    recordID(QStringLiteral("item-not-a-uuid"), *transport));
    server->putRecord(odd);
    // A deletion leaves only the record's name, so the item's identifier has to be read from it.
    // The third name holds none and can only be logged and dropped.
    run(database.deleteRecord(recordID(itemName(4), *transport)));
    run(database.deleteRecord(recordID(uuidLowerString(uuid(6)), *transport)));
    run(database.deleteRecord(recordID(QStringLiteral("item-not-a-uuid"), *transport)));

    zelko::testing::LogCapture log;
    const auto changes = run(transport->fetchChanges(std::nullopt, 100));
    QList<QUuid> order;
    for (const auto& item : changes.items)
        order.append(item.clientItemID);
    // Equal dates keep their order; tombstones are dated now, after every change.
    EXPECT_EQ(order, (QList<QUuid>{uuid(5), uuid(2), uuid(3), uuid(1), uuid(4), uuid(6)}));
    const auto& tombstone = changes.items[4];
    EXPECT_EQ(tombstone.recordName, itemName(4));
    // The deletion does not tell the former type, so the tombstone gets "text" as a fixed value,
    // whatever the record held.
    EXPECT_EQ(tombstone.itemType, QStringLiteral("text"));
    EXPECT_EQ(tombstone.formatVersion, 1);
    EXPECT_EQ(tombstone.updatedAt, scheduler.now());
    EXPECT_EQ(tombstone.deletedAt, scheduler.now());
    EXPECT_EQ(log.count(QStringLiteral("item-not-a-uuid")), 1);
    EXPECT_FALSE(changes.moreComing);

    // The token covers deletions as well as changes; otherwise the tombstones would come again
    // with a new date on each read.
    EXPECT_TRUE(run(transport->fetchChanges(changes.token, 100)).items.isEmpty());
}

TEST_F(CloudKitTransportTest, APageAsksForAtLeastOneRecordAndOnlyTheItemKeys) {
    run(transport->prepareZone());
    putPlainItem(*transport, 1);
    putPlainItem(*transport, 2);
    // Sizes 0 and -5 are raised to 1. A request for no records would bring nothing and could leave
    // a caller that loops while more is coming without progress.
    for (const int size : {0, -5, 1}) {
        server->clearRequestLog();
        const auto changes = run(transport->fetchChanges(std::nullopt, size));
        EXPECT_EQ(changes.items.size(), 1);
        EXPECT_TRUE(changes.moreComing);
        const CloudRequest& request = server->requestLog().last();
        EXPECT_EQ(request.resultsLimit, 1);
        EXPECT_EQ(request.desiredKeys, Transport::itemKeys());
    }
}

TEST_F(CloudKitTransportTest, APageLargerThanOneStoreReadIsFilledFromSeveralReads) {
    run(transport->prepareZone());
    // With the store limit of 400 this makes 550 records. Their dates rise with n, so oldest first
    // is the same as by number and the last item of a page of c.items records is number c.items.
    const int stored = cloudMaximumResults + 150;
    for (int n = 1; n <= stored; ++n)
        putPlainItem(*transport, n, 100 + n);
    // Asked size, records it brings, whether more wait, and the limits of the store reads.
    struct Case {
        int pageSize;
        int items;
        bool moreComing;
        QList<int> reads;
    };
    // Each read asks for what the page still lacks. Size 1000 reads with limits 1000 and 600 and
    // ends at 550 records; size 420 reads with 420 and 20 and leaves 130; size 400 is full after
    // one read and leaves 150.
    for (const Case& c :
         {Case{1000, stored, false, {1000, 1000 - cloudMaximumResults}},
          Case{cloudMaximumResults + 20, cloudMaximumResults + 20, true, {cloudMaximumResults + 20, 20}},
          Case{cloudMaximumResults, cloudMaximumResults, true, {cloudMaximumResults}}}) {
        SCOPED_TRACE(c.pageSize);
        server->clearRequestLog();
        const auto changes = run(transport->fetchChanges(std::nullopt, c.pageSize));
        EXPECT_EQ(changes.items.size(), c.items);
        EXPECT_EQ(changes.items.first().clientItemID, uuid(1));
        EXPECT_EQ(changes.items.last().clientItemID, uuid(c.items));
        EXPECT_EQ(changes.moreComing, c.moreComing);
        QList<int> reads;
        for (const CloudRequest& request : server->requestLog())
            if (request.operation == CloudOperation::fetchZoneChanges)
                reads.append(request.resultsLimit);
        EXPECT_EQ(reads, c.reads);
        // The token reads on after the last record of the page.
        const auto rest = run(transport->fetchChanges(changes.token, 1000));
        EXPECT_EQ(rest.items.size(), stored - c.items);
        // The first case has read everything, and first() must not be called on an empty list.
        if (!rest.items.isEmpty()) {
            EXPECT_EQ(rest.items.first().clientItemID, uuid(c.items + 1));
        }
    }
}

TEST_F(CloudKitTransportTest, AnExpiredTokenALostZoneAndADamagedTokenReadFromTheBeginning) {
    run(transport->prepareZone());
    putPlainItem(*transport, 1);
    const QByteArray token = run(transport->fetchChanges(std::nullopt, 100)).token;
    putPlainItem(*transport, 2);

    server->expireChangeTokens(transport->zoneID());
    // Item 1 was already covered by the token. That it comes again beside item 2 shows a read from
    // the beginning, without an error reaching the caller.
    auto changes = run(transport->fetchChanges(token, 100));
    EXPECT_EQ(changes.items.size(), 2);
    EXPECT_NE(changes.token, token);

    QByteArray damaged = changes.token;
    // Cutting three bytes off makes the token undecodable on this side, so it is logged and
    // replaced by no token instead of failing the read for good.
    damaged.chop(3);
    zelko::testing::LogCapture log;
    EXPECT_EQ(run(transport->fetchChanges(damaged, 100)).items.size(), 2);
    EXPECT_EQ(log.count(QStringLiteral("damaged change token")), 1);

    server->deleteZone(transport->zoneID());
    server->clearRequestLog();
    // The token belongs to the deleted zone. The read prepares a new zone and returns its content,
    // which is empty; the records of the old one do not come back as tombstones.
    changes = run(transport->fetchChanges(changes.token, 100));
    EXPECT_TRUE(changes.items.isEmpty());
    EXPECT_TRUE(server->hasZone(transport->zoneID()));
    EXPECT_EQ(count(CloudOperation::saveZone), 1);
}

TEST_F(CloudKitTransportTest, UnreadableRecordsAreLoggedByNameAndPassedOver) {
    run(transport->prepareZone());
    putPlainItem(*transport, 1);
    CloudRecord broken(ZelkoCloudKitRecordCodec::itemRecordType, recordID(itemName(2), *transport));
    // The identifier is there but the other fields are missing, so this record arrives and fails
    // in decoding. Record 3 below fails earlier, with an error from the store for that record
    // alone.
    broken.fields().set(QStringLiteral("clientItemID"), uuidLowerString(uuid(2)));
    server->putRecord(broken);
    putPlainItem(*transport, 3);
    server->failRecord(CloudOperation::fetchZoneChanges, recordID(itemName(3), *transport),
                       CloudError(CloudErrorCode::internalError));
    zelko::testing::LogCapture log;
    const auto changes = run(transport->fetchChanges(std::nullopt, 100));
    // One readable item remains. Failing the page instead would stop the caller at the same record
    // on each attempt, since the token would not move on.
    ASSERT_EQ(changes.items.size(), 1);
    EXPECT_EQ(log.count(QStringLiteral("skipped an unreadable record: ") + itemName(2)), 1);
    EXPECT_EQ(log.count(itemName(3)), 1);
    // The token moved past them: the next read does not meet them again.
    EXPECT_TRUE(run(transport->fetchChanges(changes.token, 100)).items.isEmpty());
}

TEST_F(CloudKitTransportTest, APlainRecordReadWhileEncryptedIsReturnedAndQueued) {
    run(transport->prepareZone());
    markEncrypted(*transport);
    // Has the transport learn and cache that the zone is encrypted before the plain record turns
    // up in a change read.
    run(transport->encryptionState());
    putPlainItem(*transport, 1);
    const auto changes = run(transport->fetchChanges(std::nullopt, 100));
    ASSERT_EQ(changes.items.size(), 1);
    EXPECT_EQ(changes.items[0].formatVersion, 0);
    // Reading does not rewrite the record; it notes the name, and a later upgrade run does the
    // work.
    EXPECT_TRUE(transport->legacyRecordNames().contains(itemName(1)));
}

// --- File downloads ----------------------------------------------------------------------------

class CloudKitDownloadTest : public CloudKitTransportTest {
protected:
    // Fractions seen, from any thread. The store reports from its worker thread; the final 1.0,
    // sent once the file is in place, comes from the main thread.
    struct Progress {
        // Guards both lists, since the handler is called from the store's worker thread as well as
        // from the main thread.
        QMutex lock;
        QList<double> fractions;
        QList<double> fromMainThread;
        std::function<void(double)> handler() {
            // The handler keeps a pointer to this object, so the object has to outlive the
            // download it is passed to.
            return [this](double fraction) {
                QMutexLocker locker(&lock);
                fractions.append(fraction);
                if (QThread::currentThread() == QCoreApplication::instance()->thread())
                    fromMainThread.append(fraction);
            };
        }
    };
    QString destination(const QString& name) const {
        // Nobody creates these folders beforehand unless a test writes a file there, so a download
        // has to make missing parents itself.
        return files.filePath(QStringLiteral("out/deep/") + name);
    }
};

TEST_F(CloudKitDownloadTest, AnEncryptedFileArrivesDecryptedWithProgressEndingAtOne) {
    run(transport->prepareZone());
    markEncrypted(*transport);
    ZelkoCloudKitItem item = kitItem(1);
    // 2 * 1048576 + 17 = 2097169 bytes: an odd size, so the file does not divide evenly into
    // blocks of an even size and the shorter remainder has to survive as well.
    const QByteArray content(2 * 1024 * 1024 + 17, 'z');
    item.fileUploadURL = writeFile(files.filePath(QStringLiteral("big.bin")), content);
    run(transport->saveItems({item}));

    Progress progress;
    run(transport->fetchAsset(itemName(1), destination(QStringLiteral("big.bin")), progress.handler()));
    EXPECT_EQ(fileBytes(destination(QStringLiteral("big.bin"))), content);
    EXPECT_TRUE(filesIn(temporary.path()).isEmpty());
    ASSERT_FALSE(progress.fractions.isEmpty());
    EXPECT_TRUE(std::is_sorted(progress.fractions.cbegin(), progress.fractions.cend()));
    EXPECT_EQ(progress.fractions.last(), 1.0);
    // Exactly one report comes from the main thread. The store's own reports must not end up here,
    // nor may the final 1.0 be sent twice.
    EXPECT_EQ(progress.fromMainThread, QList<double>{1.0});
}

TEST_F(CloudKitDownloadTest, APlainFileReplacesAnOlderOneInPlace) {
    run(transport->prepareZone());
    const QString plainFile = writeFile(files.filePath(QStringLiteral("plain.png")), "new image");
    putPlainItem(*transport, 1, 100, QStringLiteral("image"), plainFile);
    // The destination exists already, so the download has to replace it and not fail on the
    // occupied path.
    const QString target = writeFile(destination(QStringLiteral("image.png")), "old image");
    // An empty handler is allowed: a caller without interest in progress passes none.
    run(transport->fetchAsset(itemName(1), target, {}));
    EXPECT_EQ(fileBytes(target), QByteArray("new image"));
    EXPECT_TRUE(filesIn(temporary.path()).isEmpty());
}

TEST_F(CloudKitDownloadTest, FailuresLeaveTheDestinationAndNoTemporaryFile) {
    run(transport->prepareZone());
    putPlainItem(*transport, 1); // a text item: no file
    const QString target = writeFile(destination(QStringLiteral("keep.txt")), "keep");

    Progress progress;
    const auto invalid =
        errorOf<ZelkoCloudKitTransportError>(transport->fetchAsset(itemName(1), target, progress.handler()));
    ASSERT_TRUE(invalid);
    EXPECT_EQ(invalid->kind(), ZelkoCloudKitTransportError::Kind::invalidRecord);
    // Record 9 was not stored. The store's own error comes through here, while a record that
    // exists without a file is reported above as invalid.
    const auto missing = errorOf<CloudError>(transport->fetchAsset(itemName(9), target, progress.handler()));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->code(), CloudErrorCode::unknownItem);
    server->failNext(CloudOperation::fetchRecordsWithProgress, CloudError(CloudErrorCode::networkFailure));
    EXPECT_TRUE(errorOf<CloudError>(transport->fetchAsset(itemName(1), target, progress.handler())));

    // A file that does not open with its key.
    markEncrypted(*transport);
    ZelkoCloudKitItem item = kitItem(2);
    item.fileUploadURL = writeFile(files.filePath(QStringLiteral("secret.bin")), "secret");
    run(transport->saveItems({item}));
    CloudRecord record = *stored(itemName(2), *transport);
    // The stored key is exchanged after the save, so the file itself is downloaded without trouble
    // and the failure comes only at decryption, the latest point before the destination would be
    // replaced.
    record.encryptedValues().set(QStringLiteral("e2eeFileKey"), QByteArray(32, '\x01'));
    server->putRecord(record);
    EXPECT_THROW(run(transport->fetchAsset(itemName(2), target, progress.handler())), std::exception);

    // The four failures shared this destination, so the old content shows that none of them
    // touched it.
    EXPECT_EQ(fileBytes(target), QByteArray("keep"));
    EXPECT_TRUE(filesIn(temporary.path()).isEmpty());
    // The check is on the main-thread reports because the store may have reported fractions before
    // decryption failed. What must not appear is the final report that the file is in place.
    EXPECT_TRUE(progress.fromMainThread.isEmpty());
}

// --- Records still in the plain form -------------------------------------------------------------

TEST_F(CloudKitTransportTest, TheScanStoresATokenPerPageAndEndsWithTheZone) {
    run(transport->prepareZone());
    for (int n = 1; n <= 450; ++n)
        putPlainItem(*transport, n);
    // The scan state is kept in the defaults under the zone name, so it survives the transport and
    // is separate for each zone.
    const QString tokenKey = Transport::scanTokenKeyPrefix + transport->zoneID().zoneName;
    const QString doneKey = Transport::scanCompletedKeyPrefix + transport->zoneID().zoneName;
    QList<QByteArray> tokens;
    for (int page = 1; page <= 3; ++page) {
        // A new transport each time: its queue starts empty, the scan state is the zone's.
        transport = makeTransport();
        run(transport->encryptLegacyRecords());
        // 450 records at 200 a page give 200, 200 and 50. One call reads one page and only queues
        // the names; nothing is rewritten yet, which is why the queue still holds the page
        // afterwards.
        EXPECT_EQ(transport->legacyRecordNames().size(), page == 3 ? 50 : 200);
        tokens.append(defaults.dataValue(tokenKey).value_or(QByteArray()));
        // The completed flag is set with the page that reaches the end of the zone. Set any
        // earlier, it would leave the records of the later pages in plain form.
        EXPECT_EQ(defaults.boolValue(doneKey).value_or(false), page == 3);
    }
    EXPECT_EQ(QSet<QByteArray>(tokens.cbegin(), tokens.cend()).size(), 3);
    EXPECT_EQ(server->requestLog().last().resultsLimit, Transport::scanPageSize);

    server->clearRequestLog();
    // The flag ends the scan for this zone, so the call returns without a request.
    run(transport->encryptLegacyRecords());
    EXPECT_TRUE(server->requestLog().isEmpty());
}

TEST_F(CloudKitTransportTest, AFullQueuePausesTheScan) {
    run(transport->prepareZone());
    markEncrypted(*transport);
    run(transport->encryptionState());
    for (int n = 1; n <= 100; ++n)
        putPlainItem(*transport, n);
    run(transport->fetchChanges(std::nullopt, 200)); // queues all 100
    ASSERT_EQ(transport->legacyRecordNames().size(), 100);
    server->clearRequestLog();
    // The scan has not run yet for this zone, so it is the queue of 100 names that holds it back.
    // Names already waiting are to be worked off before more are collected.
    run(transport->encryptLegacyRecords());
    EXPECT_TRUE(server->requestLog().isEmpty());
}

TEST_F(CloudKitTransportTest, AnExpiredOrDamagedScanTokenStartsTheScanAgain) {
    run(transport->prepareZone());
    putPlainItem(*transport, 1);
    const QString tokenKey = Transport::scanTokenKeyPrefix + transport->zoneID().zoneName;
    const QString doneKey = Transport::scanCompletedKeyPrefix + transport->zoneID().zoneName;
    run(transport->encryptLegacyRecords());
    const QByteArray token = *defaults.dataValue(tokenKey);
    // Without the completed flag the scan goes on from its stored token, which is the path under
    // test.
    defaults.remove(doneKey);

    server->expireChangeTokens(transport->zoneID());
    run(transport->encryptLegacyRecords());
    // An expired token is dropped and the call ends there without an error; the scan starts from
    // the beginning at the next call.
    EXPECT_FALSE(defaults.contains(tokenKey));

    QByteArray damaged = token;
    damaged.chop(1);
    defaults.setData(tokenKey, damaged);
    // The old transport may still have the name queued. With a new one, finding record 1 in the
    // queue proves that the scan itself read the zone from the start.
    transport = makeTransport();
    zelko::testing::LogCapture log;
    run(transport->encryptLegacyRecords());
    EXPECT_EQ(log.count(QStringLiteral("damaged scan token")), 1);
    EXPECT_TRUE(transport->legacyRecordNames().contains(itemName(1)));
    EXPECT_TRUE(defaults.boolValue(doneKey).value_or(false));
}

class CloudKitUpgradeTest : public CloudKitTransportTest {
protected:
    // An encrypted zone whose summary is cached, with plain records 1..count queued.
    void queuePlainRecords(int count) {
        run(transport->prepareZone());
        markEncrypted(*transport);
        run(transport->encryptionState());
        // Record 1 is an image with a file in the clear, the others are plain text items, so an
        // upgrade has to deal with both kinds.
        for (int n = 1; n <= count; ++n)
            putPlainItem(
                *transport, n, 100, n == 1 ? QStringLiteral("image") : QStringLiteral("text"),
                n == 1 ? std::optional(writeFile(files.filePath(QStringLiteral("photo.png")), "the photo"))
                       : std::nullopt);
        // This read is what fills the queue: it meets plain records while the zone is known to be
        // encrypted.
        run(transport->fetchChanges(std::nullopt, 100));
        ASSERT_EQ(transport->legacyRecordNames().size(), count);
        server->clearRequestLog();
    }
};

TEST_F(CloudKitUpgradeTest, QueuedRecordsAreRewrittenAndTheOnesThatNeedNothingLeaveTheQueue) {
    queuePlainRecords(3);
    // Record 2 was encrypted by another writer meanwhile; record 3 is gone.
    CloudRecord other = *stored(itemName(2), *transport);
    // The record on the server is now in encrypted form while its name is still in the queue, so
    // the queue alone cannot decide; the upgrade has to look at what it reads.
    ZelkoCloudKitRecordCodec::writeEncryptedItem(kitItem(2, 150), other);
    server->putRecord(other);
    run(database.deleteRecord(recordID(itemName(3), *transport)));
    server->clearRequestLog();

    run(transport->uploadPendingAssets(10));
    EXPECT_TRUE(transport->legacyRecordNames().isEmpty());
    // The three names are read in one request. The answer sorts them: record 1 needs rewriting,
    // record 2 is done already, and record 3 no longer exists.
    ASSERT_EQ(count(CloudOperation::fetchRecords), 1);
    const CloudRequest& read = server->requestLog().first();
    EXPECT_EQ(read.recordIDs.size(), 3);
    // No key list, so the whole record comes back, file included; the file has to be at hand to be
    // encrypted.
    EXPECT_FALSE(read.desiredKeys);
    const CloudRequest& save = server->requestLog().last();
    EXPECT_EQ(save.recordIDs, QList<CloudRecordID>{recordID(itemName(1), *transport)});
    // With this policy the save is refused if somebody wrote the record after the read, so the
    // upgrade cannot overwrite a newer edit with its older copy.
    EXPECT_EQ(save.policy, CloudSavePolicy::ifServerRecordUnchanged);

    const auto image = stored(itemName(1), *transport);
    EXPECT_EQ(image->fields().integer(QStringLiteral("formatVersion")), 2);
    // Encrypting must also empty the clear fields: a payload or type left there would still be
    // readable beside its encrypted copy.
    EXPECT_EQ(image->fields().bytes(QStringLiteral("encryptedPayload")), QByteArray());
    EXPECT_FALSE(image->fields().contains(QStringLiteral("itemType")));
    EXPECT_EQ(image->encryptedValues().text(QStringLiteral("e2eeItemType")), QStringLiteral("image"));
    const auto key = image->encryptedValues().bytes(QStringLiteral("e2eeFileKey"));
    // The file is encrypted in the same step as the values, so nothing remains pending for this
    // record.
    ASSERT_TRUE(key);
    const QString opened = files.filePath(QStringLiteral("opened.png"));
    ZelkoCloudKitRecordCodec::decryptFile(image->fields().asset(QStringLiteral("fileAsset"))->filePath,
                                          opened, *key, temporary.path());
    EXPECT_EQ(fileBytes(opened), QByteArray("the photo"));
    EXPECT_TRUE(filesIn(temporary.path()).isEmpty());
}

TEST_F(CloudKitUpgradeTest, ARecordChangedBeforeTheSaveIsLeftToItsWriterAndAFailedSaveKeepsTheQueue) {
    queuePlainRecords(2);
    server->failNext(CloudOperation::modifyRecords, CloudError(CloudErrorCode::networkFailure));
    EXPECT_TRUE(errorOf<CloudError>(transport->uploadPendingAssets(10)));
    // The names leave the queue after the save has been answered. Removed at the read, they would
    // be lost with this failure, since the change token has already moved past them.
    EXPECT_EQ(transport->legacyRecordNames().size(), 2);
    EXPECT_TRUE(filesIn(temporary.path()).isEmpty());

    // Changes record 2 after the upgrade has read it and before its save arrives, so that save is
    // refused while record 1 goes through.
    server->beforeNext(CloudOperation::modifyRecords, [&] {
        CloudRecord changed = *stored(itemName(2), *transport);
        changed.fields().set(QStringLiteral("sourceDeviceID"), QStringLiteral("device-z"));
        server->putRecord(changed);
    });
    run(transport->uploadPendingAssets(10));
    EXPECT_TRUE(transport->legacyRecordNames().isEmpty());
    const auto kept = stored(itemName(2), *transport);
    EXPECT_EQ(kept->fields().text(QStringLiteral("sourceDeviceID")), QStringLiteral("device-z"));
    // The record stays plain as the other writer left it, and it leaves the queue nonetheless: the
    // newer write shows up as a change and can queue it again.
    EXPECT_EQ(kept->fields().integer(QStringLiteral("formatVersion")), 0);

    server->clearRequestLog();
    run(transport->uploadPendingAssets(0));
    EXPECT_TRUE(server->requestLog().isEmpty());
}

TEST_F(CloudKitUpgradeTest, ARecordThatCannotBeUpgradedIsLoggedAndPassedOverOnce) {
    queuePlainRecords(2);
    // Record 1 loses its identifier: it can no longer be read.
    CloudRecord broken = *stored(itemName(1), *transport);
    broken.fields().remove(QStringLiteral("clientItemID"));
    server->putRecord(broken);
    zelko::testing::LogCapture log;
    // Returns without an error although record 1 cannot be decoded: one bad record must not hold
    // up the others of its batch, and record 2 is rewritten in the same run.
    run(transport->uploadPendingAssets(10));
    EXPECT_EQ(log.count(QStringLiteral("could not encrypt: ") + itemName(1)), 1);
    // The unreadable record leaves the queue too. Kept there, it would be read and logged again on
    // each run without any prospect of success.
    EXPECT_TRUE(transport->legacyRecordNames().isEmpty());
    EXPECT_EQ(stored(itemName(2), *transport)->fields().integer(QStringLiteral("formatVersion")), 2);
}

TEST_F(CloudKitUpgradeTest, TheBackgroundUpgradeRunsEveryThirtySecondsAndOnlyWhenEncrypted) {
    run(transport->prepareZone());
    putOutdatedDevice(*transport, QStringLiteral("Phone"), scheduler.now());
    putPlainItem(*transport, 1);
    run(transport->runEncryptionMaintenance());
    // Maintenance reads the encryption summary first and stops here, before the scan, because the
    // outdated device keeps the zone in plain mode.
    EXPECT_EQ(count(CloudOperation::fetchZoneChanges), 0);
    EXPECT_FALSE(transport->isEncryptingLegacyRecords());

    scheduler.advance(10);
    markEncrypted(*transport);
    scheduler.advance(300); // the summary "not encrypted" expires
    server->clearRequestLog();
    run(transport->runEncryptionMaintenance());
    // This run starts at 310 seconds. It scans the zone with one request and then works off the
    // queue in the same run, so record 1 is already rewritten when it ends.
    EXPECT_EQ(count(CloudOperation::fetchZoneChanges), 1);
    EXPECT_EQ(stored(itemName(1), *transport)->fields().integer(QStringLiteral("formatVersion")), 2);

    server->clearRequestLog();
    // At 320 seconds only 10 have passed since the last start, so the run ends before any request.
    scheduler.advance(10);
    run(transport->runEncryptionMaintenance());
    EXPECT_TRUE(server->requestLog().isEmpty());

    // A failing scan is logged, and the next run comes 30 s after this one started.
    scheduler.advance(20);
    // Now it is 340 seconds, exactly 30 after the last start, so a run is due. The completed flag
    // is removed because a finished scan would send no request that could fail.
    defaults.remove(Transport::scanCompletedKeyPrefix + transport->zoneID().zoneName);
    server->failNext(CloudOperation::fetchZoneChanges, CloudError(CloudErrorCode::serviceUnavailable));
    zelko::testing::LogCapture log;
    // The failure is logged and not thrown: background work must not disturb its caller, and the
    // running flag has to be reset or no further run could start.
    run(transport->runEncryptionMaintenance());
    EXPECT_EQ(log.count(QStringLiteral("encryption upgrade deferred")), 1);
    EXPECT_FALSE(transport->isEncryptingLegacyRecords());
    server->clearRequestLog();
    // A failed run uses up its interval like any other. It started at 340 seconds, so 369 is still
    // too early and 370 scans again.
    scheduler.advance(29);
    run(transport->runEncryptionMaintenance());
    EXPECT_TRUE(server->requestLog().isEmpty());
    scheduler.advance(1);
    run(transport->runEncryptionMaintenance());
    EXPECT_EQ(count(CloudOperation::fetchZoneChanges), 1);
}

} // namespace
