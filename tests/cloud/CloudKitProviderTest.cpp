/*
 * Exercises ZelkoCloudKitProvider with an in-memory cloud database, a fake Zelko server, a manual
 * clock and in-memory notifications. An operation first makes sure there is a transport for the
 * signed-in user and, when one is due, runs an import step that copies items from the server into
 * the user's zone. Uploads then save to the zone, optionally copy to the server while the bridge
 * is required, and may announce one live item. Tests observe the result in the stored records, the
 * request logs of both sides, the captured log and the notification centre. Time limits are
 * reached by advancing the scheduler, and background reports need settle before they can be
 * checked.
 */
#include "cloud/CloudKitTestSupport.h"
#include "cloud/SyncServerTestSupport.h"
#include "cloud/ZelkoCloudKitProvider.h"
#include "cloud/ZelkoCloudKitTransportError.h"
#include "cloud/ZelkoCloudMacNotificationService.h"
#include "common/LogCapture.h"
#include "platform/memory/MemoryNotificationCenter.h"

#include <QJsonArray>

using namespace zelko;
using namespace zelko::cloudtest;
using zelko::test::cloudRoute;
using zelko::test::run;
using zelko::test::userID;

namespace {

// The provider on the memory store, the fake Zelko server for its server calls, and the desktop
// notifications in memory.
class CloudKitProviderTest : public test::SyncServerFixture {
protected:
    CloudKitProviderTest() : center(scheduler), notifications(center, scheduler, defaults) {
        // Notifications are authorised from the start, so a missing request in a test means the
        // provider raised none, not that permission was lacking.
        center.settings = {NotificationAuthorizationStatus::authorized, true};
        kit = makeProvider(database);
    }

    // A second provider made here starts with empty caches but shares the database, server,
    // defaults and, unless another root is given, the mirror folder. That is how a test plays a
    // new launch of the same computer.
    std::unique_ptr<ZelkoCloudKitProvider> makeProvider(CloudDatabase& db, const QString& mirrorRoot = {}) {
        return std::make_unique<ZelkoCloudKitProvider>(ZelkoCloudKitProvider::Dependencies{
            *account, http, server.baseURL(), db, scheduler, defaults,
            LocalMirrorStore(mirrorRoot.isEmpty() ? storage.path() : mirrorRoot), temporary.path(), nullptr,
            &notifications});
    }

    // The provider creates its transport with its first successful operation for a user, so this
    // and the helpers built on it must not be used before one has run.
    const ZelkoCloudKitTransport& transport() const { return *kit->transport(); }
    std::optional<CloudRecord> stored(const QString& name) const {
        return cloud->storedRecord(CloudRecordID{name, transport().zoneID()});
    }
    qsizetype cloudCount(CloudOperation operation) const {
        return std::count_if(cloud->requestLog().cbegin(), cloud->requestLog().cend(),
                             [&](const CloudRequest& request) { return request.operation == operation; });
    }
    qsizetype markerReads() const {
        return std::count_if(
            cloud->requestLog().cbegin(), cloud->requestLog().cend(), [](const CloudRequest& r) {
                // value(0) gives a default id when a request carries none, so the comparison
                // simply fails instead of reading past the end of the list.
                return r.operation == CloudOperation::fetchRecord &&
                       r.recordIDs.value(0).recordName == ZelkoCloudKitTransport::legacyImportMarkerName;
            });
    }
    void requireBridge(bool required) {
        server.compatibility.insert(QStringLiteral("legacyBridgeRequired"), required);
    }
    // The sync server's encryption is set up with epoch 3, whose key this computer holds.
    void serverEncryption() {
        // Without this call the server reports no encryption set up, and the import has nothing to
        // read.
        server.encryption = {{QStringLiteral("initialized"), true}, {QStringLiteral("activeEpoch"), 3}};
    }
    // Items on the sync server, sealed as another device of the account wrote them.
    void putServerItems(const QList<ZelkoCloudPayload>& payloads) {
        // Goes through the fixture's server provider and not through kit, so nothing is written to
        // the cloud zone. The request log is cleared afterwards so that later counts start from
        // zero.
        run(provider->uploadLegacyBridgeItems(payloads));
        server.requests.clear();
    }
    std::optional<ZelkoCloudKitItem> storedItem(int n) const {
        const auto record = stored(itemName(n));
        // Returns no value for a missing record, while a record that exists is decoded, so tests
        // can tell absent from deleted.
        return record ? std::optional(ZelkoCloudKitRecordCodec::decodeItem(*record)) : std::nullopt;
    }
    // Runs the work the provider started in the background (diagnostics, upgrades) to its end.
    void settle() {
        scheduler.runPending();
        // The condition never holds, so this waits out the full 50 and lets network replies
        // arrive. The scheduler runs before it to start the work and after it to run whatever the
        // replies queued.
        test::waitUntil([] { return false; }, 50);
        scheduler.runPending();
    }

    std::shared_ptr<MemoryCloudServer> cloud = std::make_shared<MemoryCloudServer>();
    MemoryCloudDatabase database{cloud};
    QTemporaryDir temporary;
    QTemporaryDir files;
    MemoryNotificationCenter center;
    ZelkoCloudMacNotificationService notifications;
    // Declared last so that it is destroyed first, while the database, folders and notification
    // service it was given still exist.
    std::unique_ptr<ZelkoCloudKitProvider> kit;
};

// --- Set-up and membership -----------------------------------------------------------------------

TEST_F(CloudKitProviderTest, WithoutASignedInUserNothingReachesTheDatabase) {
    // The refusal comes before any transport is made, so neither the cloud log nor the provider
    // shows a trace of the attempt, and the status names the missing key as the cause.
    account->setUser(std::nullopt);
    const auto error = errorOf<ZelkoCloudCryptoError>(kit->registerDevice());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ZelkoCloudCryptoError::Kind::keyUnavailable);
    EXPECT_TRUE(errorOf<ZelkoCloudCryptoError>(kit->fetchChanges(std::nullopt, 10)));
    EXPECT_EQ(kit->statusForError(std::make_exception_ptr(*error)),
              ZelkoCloudStatus::Case::encryptionKeyUnavailable);
    EXPECT_FALSE(kit->transport());
    EXPECT_TRUE(cloud->requestLog().isEmpty());
}

// The transport is kept across operations for one user and replaced when the signed-in user
// changes. Keeping the old one would write the second user's records into the first user's zone.
TEST_F(CloudKitProviderTest, AnotherUserGetsANewTransportOnItsOwnZone) {
    run(kit->registerDevice());
    const auto first = kit->transport();
    run(kit->sendHeartbeat());
    EXPECT_EQ(kit->transport(), first);
    account->setUser(
        ZelkoAccountUser{QStringLiteral("user-2"), QStringLiteral("Bo"), QStringLiteral("bo@example.com")});
    run(kit->sendHeartbeat());
    EXPECT_NE(kit->transport(), first);
    EXPECT_EQ(kit->transport()->zoneID().zoneName,
              ZelkoCloudKitTransport::zoneName(QStringLiteral("user-2")));
    EXPECT_TRUE(cloud->hasZone(kit->transport()->zoneID()));
}

TEST_F(CloudKitProviderTest, StatusCountsTheActiveDevicesAndNeverBringsBackAComputerThatLeft) {
    const ZelkoCloudDevice me = run(kit->registerDevice());
    EXPECT_EQ(me.id, transport().deviceRecordID().recordName);
    EXPECT_EQ(me.deviceID, deviceId);
    EXPECT_EQ(me.deviceName, QStringLiteral("Test Laptop"));
    EXPECT_EQ(me.encryptionReady, true);
    EXPECT_EQ(me.lastSyncAt, me.lastSeenAt);

    // A second transport on the same database and user plays the other computer, with its own
    // device id and therefore its own record.
    auto other = std::make_shared<ZelkoCloudKitTransport>(
        ZelkoCloudKitTransport::Environment{database, scheduler, defaults, temporary.path()}, userID,
        QStringLiteral("device-b"), QStringLiteral("Desk"), QStringLiteral("macos"));
    run(other->saveDeviceRecord());
    ZelkoCloudSnapshot snapshot = run(kit->fetchStatus());
    EXPECT_TRUE(snapshot.participates);
    EXPECT_EQ(snapshot.deviceCount, 2);
    EXPECT_EQ(snapshot.currentDevice->id, me.id);

    // Revoked by the other computer.
    run(other->revokeDevice(me.id));
    snapshot = run(kit->fetchStatus());
    // A revoked record still exists but counts as absent: the current device is empty and the
    // count falls from 2 to 1, leaving the other computer.
    EXPECT_FALSE(snapshot.currentDevice);
    EXPECT_FALSE(snapshot.participates);
    EXPECT_FALSE(snapshot.encryptionReady);
    EXPECT_EQ(snapshot.deviceCount, 1);

    // Left on its own: the status does not make the record again.
    run(kit->registerDevice());
    run(kit->removeDevice(me.id));
    snapshot = run(kit->fetchStatus());
    EXPECT_FALSE(snapshot.participates);
    EXPECT_FALSE(stored(me.id));
}

TEST_F(CloudKitProviderTest, StatusWithoutTheEncryptionSummaryHasNoOutdatedNames) {
    const CloudZoneID zone{ZelkoCloudKitTransport::zoneName(userID)};
    run(database.saveZone(zone));
    CloudRecord phone(ZelkoCloudKitRecordCodec::deviceRecordType,
                      CloudRecordID{QStringLiteral("device-phone"), zone});
    // A phone seen just now with a plain name and no encrypted one meets the conditions for an
    // outdated device, so its name appears in the first status.
    phone.fields().set(QStringLiteral("deviceID"), QStringLiteral("phone"));
    phone.fields().set(QStringLiteral("deviceName"), QStringLiteral("Phone"));
    phone.fields().set(QStringLiteral("platform"), QStringLiteral("ios"));
    phone.fields().set(QStringLiteral("lastSeenAt"), scheduler.now());
    cloud->putRecord(phone);
    EXPECT_EQ(run(kit->fetchStatus()).outdatedEncryptionDeviceNames, QStringList{QStringLiteral("Phone")});

    // The first status may have left a cached summary behind, which would hide the failure
    // injected below.
    kit = makeProvider(database); // a new launch: nothing cached
    cloud->failRecord(CloudOperation::fetchRecord,
                      CloudRecordID{ZelkoCloudKitTransport::encryptionMarkerName, zone},
                      CloudError(CloudErrorCode::networkFailure));
    const ZelkoCloudSnapshot snapshot = run(kit->fetchStatus());
    EXPECT_TRUE(snapshot.outdatedEncryptionDeviceNames.isEmpty());
    // The summary is an addition to the status: losing it empties the names but neither fails the
    // call nor affects the count. The count is 1 because this computer has not registered here.
    EXPECT_EQ(snapshot.deviceCount, 1);
}

TEST_F(CloudKitProviderTest, RemovingAComputerWhoseRecordIsGoneGivesAPlaceholder) {
    // No such record exists, yet removing it succeeds, so leaving twice is no error. The result
    // takes the requested id and this computer's own id and name, while the dates stay empty
    // because there is no record to read them from.
    const ZelkoCloudDevice placeholder = run(kit->removeDevice(QStringLiteral("device-gone")));
    EXPECT_EQ(placeholder.id, QStringLiteral("device-gone"));
    EXPECT_EQ(placeholder.deviceID, deviceId);
    EXPECT_EQ(placeholder.deviceName, QStringLiteral("Test Laptop"));
    EXPECT_FALSE(placeholder.encryptionReady);
    EXPECT_FALSE(placeholder.lastSeenAt);
    EXPECT_FALSE(placeholder.lastSyncAt);
    EXPECT_FALSE(placeholder.joinedAt);
}

TEST_F(CloudKitProviderTest, EncryptionRequestsAnswerAFixedStateWithoutAnyRequest) {
    // Fetching, initialising and resetting all give the same answer whatever envelope or key is
    // passed in. The two calls after the loop finish as well, and both request logs stay empty.
    for (const auto& state : {run(kit->fetchEncryptionState()),
                              run(kit->initializeEncryption(test::envelopeOfEpoch(4), QByteArray(32, 'k'))),
                              run(kit->resetEncryption(2, test::envelopeOfEpoch(4), QByteArray(32, 'k')))}) {
        EXPECT_FALSE(state.initialized);
        EXPECT_FALSE(state.activeEpoch);
        EXPECT_FALSE(state.envelope);
        EXPECT_EQ(state.proofReady, true);
        EXPECT_EQ(state.canReinitialize, false);
        EXPECT_FALSE(state.resetAt);
    }
    run(kit->bootstrapEncryptionProof(4));
    run(kit->unlockEncryption(4));
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(cloud->requestLog().isEmpty());
}

TEST_F(CloudKitProviderTest, ThisComputersNameIsTrimmedAndFallsBackToComputer) {
    EXPECT_EQ(currentMacName([] { return QStringLiteral("  Studio \n"); }), QStringLiteral("Studio"));
    // A name made of blanks is empty after trimming and falls back just as a missing name function
    // does.
    EXPECT_EQ(currentMacName([] { return QStringLiteral(" \t\n"); }), QStringLiteral("Computer"));
    EXPECT_EQ(currentMacName({}), QStringLiteral("Computer"));
}

// --- Upload ----------------------------------------------------------------------------------

TEST_F(CloudKitProviderTest, PayloadsBecomeItemsAndDeletionsCarryNoContent) {
    ZelkoCloudPayload live = samplePayload(1);
    live.contentKind = QStringLiteral("URL");
    ZelkoCloudPayload deleted = samplePayload(2, 300);
    deleted.deletedAt = Date(300);
    // Both items have a file listed, so the missing upload path on the deletion below comes from
    // the deletion rule and not from the map.
    const QHash<QUuid, QString> filesByItem{{uuid(1), QStringLiteral("/tmp/a.png")},
                                            {uuid(2), QStringLiteral("/tmp/b.png")}};
    const ZelkoCloudKitItem item = ZelkoCloudKitProvider::makeItem(live, filesByItem);
    EXPECT_EQ(item.recordName, itemName(1));
    // The content kind "URL" is stored as the item type "link", so the spelling in the payload
    // does not reach the record.
    EXPECT_EQ(item.itemType, QStringLiteral("link"));
    EXPECT_EQ(item.formatVersion, 0);
    EXPECT_EQ(ZelkoCloudPayload::fromEncodedJson(item.encryptedPayload), live);
    EXPECT_EQ(item.fileUploadURL, QStringLiteral("/tmp/a.png"));
    const ZelkoCloudKitItem tombstone = ZelkoCloudKitProvider::makeItem(deleted, filesByItem);
    EXPECT_FALSE(tombstone.itemType);
    // Format 0 goes with a JSON payload in the record and format 1 with a deletion that has none.
    // The reader relies on the date and the empty payload to recognise a deletion.
    EXPECT_EQ(tombstone.formatVersion, 1);
    EXPECT_TRUE(tombstone.encryptedPayload.isEmpty());
    EXPECT_EQ(tombstone.deletedAt, Date(300));
    EXPECT_FALSE(tombstone.fileUploadURL);
}

TEST_F(CloudKitProviderTest, AnUploadIsAcknowledgedWithTheDatesTheDatabaseHolds) {
    EXPECT_TRUE(run(kit->uploadItems({}, {}, std::nullopt)).isEmpty());
    run(kit->uploadItems({samplePayload(1, 500)}, {}, std::nullopt));
    const auto acknowledged =
        run(kit->uploadItems({samplePayload(1, 400), samplePayload(2, 400)}, {}, std::nullopt));
    ASSERT_EQ(acknowledged.size(), 2);
    // Item 1 was stored with date 500 and the second upload offers 400. The newer stored version
    // stays, and the acknowledgement reports 500, so the caller learns that its copy is the older
    // one. Item 2 is new and keeps its 400.
    EXPECT_EQ(acknowledged[0], (ZelkoCloudUploadedItem{itemName(1), uuid(1), Date(500)}));
    EXPECT_EQ(acknowledged[1], (ZelkoCloudUploadedItem{itemName(2), uuid(2), Date(400)}));
}

TEST_F(CloudKitProviderTest, TheBridgeCopiesEveryPayloadAndIsSkippedWithALogLineWithoutAKey) {
    requireBridge(true);
    ZelkoCloudPayload deleted = samplePayload(2, 300);
    deleted.deletedAt = Date(300);
    run(kit->uploadItems({samplePayload(1), deleted}, {}, std::nullopt));
    ASSERT_EQ(server.batches.size(), 1);
    // The deletion is copied too, giving two items; without it, devices that read the server would
    // keep the deleted item.
    EXPECT_EQ(server.batches[0].value(QStringLiteral("items")).toArray().size(), 2);
    EXPECT_TRUE(server.batches[0].value(QStringLiteral("suppressNotifications")).toBool());

    // An empty upload sends no batch.
    run(kit->uploadItems({}, {}, std::nullopt));
    EXPECT_EQ(server.batches.size(), 1);

    // The bridge copy has to be sealed and the zone record does not, so without the key the upload
    // still succeeds, and the missing copy is noted in the log.
    ZelkoCloudCrypto::clearActiveContext(userID);
    zelko::testing::LogCapture log;
    const auto acknowledged = run(kit->uploadItems({samplePayload(3)}, {}, std::nullopt));
    EXPECT_EQ(acknowledged.size(), 1);
    EXPECT_EQ(log.count(QStringLiteral("Legacy compatibility write skipped: key unavailable")), 1);
    EXPECT_EQ(server.batches.size(), 1);
}

TEST_F(CloudKitProviderTest, TheLiveItemIsAnnouncedOnlyWhenItIsHeldAndNotDeleted) {
    // The third argument names the live item. Both items are uploaded, but one notice is sent, and
    // it carries the id of item 2.
    run(kit->uploadItems({samplePayload(1), samplePayload(2)}, {}, uuid(2)));
    ASSERT_EQ(server.itemNotifications.size(), 1);
    EXPECT_EQ(server.itemNotifications[0].value(QStringLiteral("clientItemId")).toString(),
              uuidLowerString(uuid(2)));

    // Three reasons for silence follow: the live item is a deletion, it is not among the uploaded
    // items, or the database refused its record. In the last case item 6 is uploaded beside the
    // refused item 5 and still must not be announced in its place.
    ZelkoCloudPayload deleted = samplePayload(3);
    deleted.deletedAt = Date(200);
    run(kit->uploadItems({deleted}, {}, uuid(3)));
    run(kit->uploadItems({samplePayload(4)}, {}, uuid(9)));
    cloud->failRecord(CloudOperation::modifyRecords, CloudRecordID{itemName(5), transport().zoneID()},
                      CloudError(CloudErrorCode::quotaExceeded));
    run(kit->uploadItems({samplePayload(5), samplePayload(6)}, {}, uuid(5)));
    EXPECT_EQ(server.itemNotifications.size(), 1);

    // A notice that fails is logged and changes nothing.
    server.enqueueEnvelope(cloudRoute("POST", "notifications/item"), 503,
                           QJsonValue(QStringLiteral("unavailable")));
    zelko::testing::LogCapture log;
    const auto acknowledged = run(kit->uploadItems({samplePayload(7)}, {}, uuid(7)));
    EXPECT_EQ(acknowledged.size(), 1);
    EXPECT_EQ(log.count(QStringLiteral("phone notice failed")), 1);
}

TEST_F(CloudKitProviderTest, TheCompatibilityVerdictIsReadOncePerFiveMinutes) {
    const QString route = cloudRoute("GET", "compatibility");
    run(kit->uploadItems({samplePayload(1)}, {}, std::nullopt));
    scheduler.advance(100);
    run(kit->uploadItems({samplePayload(2)}, {}, std::nullopt));
    EXPECT_EQ(server.count(route), 1);
    // 100 + 200 = 300 s since the first read. At exactly that age the verdict has expired and is
    // read again, whereas at 100 s the cached one was used.
    scheduler.advance(200);
    run(kit->uploadItems({samplePayload(3)}, {}, std::nullopt));
    EXPECT_EQ(server.count(route), 2);

    // A failed read fails the upload after the save, and keeps the cache as it was.
    scheduler.advance(300);
    // The import step meets the first refusal, the upload the second.
    server.enqueueEnvelope(route, 500, QJsonValue(QStringLiteral("internal")));
    // One refusal would not be enough: the import step would use it up, and the upload would then
    // get a normal answer.
    server.enqueueEnvelope(route, 500, QJsonValue(QStringLiteral("internal")));
    EXPECT_THROW(run(kit->uploadItems({samplePayload(4)}, {}, std::nullopt)), std::exception);
    // The exception reaches the caller although the record is already in the zone, so a caller
    // that tries again sends an item the database holds.
    EXPECT_TRUE(storedItem(4));
}

TEST_F(CloudKitProviderTest, ABridgeNoLongerRequiredForgetsTheImportCursor) {
    // The cursor is stored under two keys, the current one and an older one, and both are filled
    // here so that clearing just one of them would show.
    const ZelkoCloudCursorStore& cursor = kit->legacyCursorStore();
    cursor.save("c/1+5=");
    cursor.mirror.write("older", cursor.legacyStoreKey);
    requireBridge(true);
    run(kit->refreshCompatibility());
    EXPECT_TRUE(cursor.load());
    // The verdict from the first refresh is cached for 300 s; without this step the change on the
    // server would not be seen.
    scheduler.advance(300);
    requireBridge(false);
    EXPECT_FALSE(run(kit->refreshCompatibility()));
    EXPECT_FALSE(cursor.mirror.read(cursor.storeKey));
    EXPECT_FALSE(cursor.mirror.read(cursor.legacyStoreKey));
}

// --- Fetch and download ------------------------------------------------------------------------

TEST_F(CloudKitProviderTest, ChangesArriveOnceWithTombstonesAndNoSealFields) {
    ZelkoCloudPayload deleted = samplePayload(2, 300);
    deleted.deletedAt = Date(300);
    run(kit->uploadItems({samplePayload(1, 100), samplePayload(2, 100), samplePayload(3, 200)}, {},
                         std::nullopt));
    run(kit->uploadItems({deleted}, {}, std::nullopt));
    // Item 3 is deleted as a record in the database, while item 2 was uploaded as a deletion. Both
    // ways must reach the reader as the same kind of tombstone.
    run(database.deleteRecord(CloudRecordID{itemName(3), transport().zoneID()}));

    const SyncProviderChanges changes = run(kit->fetchChanges(std::nullopt, 50));
    // Four item versions were uploaded, but item 2 appears once, in its latest state, so three
    // records arrive.
    ASSERT_EQ(changes.records.size(), 3);
    ASSERT_TRUE(changes.nextCursor);
    const SyncProviderRecord& live = changes.records[0];
    EXPECT_EQ(live.serverID, itemName(1));
    EXPECT_EQ(live.formatVersion, 0);
    EXPECT_EQ(ZelkoCloudPayload::fromEncodedJson(live.encryptedPayload), samplePayload(1, 100));
    for (const SyncProviderRecord& record : changes.records) {
        // The payloads are not sealed by the provider, so the epoch is 0 and the nonce and tag are
        // empty. A consumer can tell these records from sealed server ones by that.
        EXPECT_EQ(record.encryptionEpoch, 0);
        EXPECT_TRUE(record.nonce.isEmpty());
        EXPECT_TRUE(record.authTag.isEmpty());
    }
    for (const int n : {1, 2}) {
        const SyncProviderRecord& tombstone = changes.records[n];
        EXPECT_TRUE(tombstone.deletedAt);
        EXPECT_EQ(tombstone.formatVersion, 1);
        EXPECT_TRUE(tombstone.encryptedPayload.isEmpty());
    }
    EXPECT_TRUE(run(kit->fetchChanges(changes.nextCursor, 50)).records.isEmpty());
}

TEST_F(CloudKitProviderTest, AFileComesBackWholeAndAMissingRecordLeavesTheDestination) {
    const QString source = writeFile(files.filePath(QStringLiteral("report.pdf")), QByteArray(70000, 'r'));
    ZelkoCloudPayload payload = samplePayload(1);
    payload.contentKind = QStringLiteral("file");
    payload.file = sampleFile();
    run(kit->uploadItems({payload}, {{uuid(1), source}}, std::nullopt));
    const QString destination = files.filePath(QStringLiteral("downloads/report.pdf"));
    double last = 0;
    run(kit->downloadFile(itemName(1), destination, [&last](double fraction) { last = fraction; }));
    EXPECT_EQ(fileBytes(destination), fileBytes(source));
    EXPECT_EQ(last, 1.0);

    const QString kept = writeFile(files.filePath(QStringLiteral("downloads/kept.pdf")), "kept");
    // Item 8 was never uploaded. The failure has to come before the destination is touched, so the
    // file already there keeps its content.
    EXPECT_TRUE(errorOf<CloudError>(kit->downloadFile(itemName(8), kept, {})));
    EXPECT_EQ(fileBytes(kept), QByteArray("kept"));
}

// --- Errors and attention ------------------------------------------------------------------------

TEST_F(CloudKitProviderTest, ErrorsMapToCloudStates) {
    using Case = ZelkoCloudStatus::Case;
    // Takes the error by its own type: make_exception_ptr copies what its static type names, so
    // passing through a base class would cut off the derived part the mapping needs.
    const auto status = [&](auto error) { return kit->statusForError(std::make_exception_ptr(error)); };
    EXPECT_EQ(status(ZelkoCloudCryptoError(ZelkoCloudCryptoError::Kind::epochMismatch)),
              Case::encryptionKeyUnavailable);
    EXPECT_EQ(status(ZelkoCloudKitTransportError::invalidRecord()),
              ZelkoCloudStatus::failed(ZelkoCloudKitTransportError::invalidRecord().userMessage()));
    for (const auto& [accountStatus, expected] :
         {std::pair{CloudAccountStatus::noAccount, Case::iCloudRequired},
          std::pair{CloudAccountStatus::restricted, Case::iCloudRequired},
          std::pair{CloudAccountStatus::temporarilyUnavailable, Case::temporarilyUnavailable},
          std::pair{CloudAccountStatus::couldNotDetermine, Case::temporarilyUnavailable}})
        EXPECT_EQ(status(ZelkoCloudKitTransportError::accountUnavailable(accountStatus)), expected);
    for (const auto& [code, expected] :
         {std::pair{CloudErrorCode::networkUnavailable, Case::temporarilyUnavailable},
          std::pair{CloudErrorCode::networkFailure, Case::temporarilyUnavailable},
          std::pair{CloudErrorCode::serviceUnavailable, Case::temporarilyUnavailable},
          std::pair{CloudErrorCode::zoneBusy, Case::temporarilyUnavailable},
          std::pair{CloudErrorCode::requestRateLimited, Case::rateLimited},
          std::pair{CloudErrorCode::notAuthenticated, Case::iCloudRequired}})
        EXPECT_EQ(status(CloudError(code)), expected) << static_cast<int>(code);
    const CloudError invalid(CloudErrorCode::invalidArguments);
    // Codes without a state of their own become a failed status with the error's user message, and
    // an ordinary exception contributes its what text.
    EXPECT_EQ(status(invalid), ZelkoCloudStatus::failed(invalid.userMessage()));
    EXPECT_EQ(status(std::runtime_error("broken")), ZelkoCloudStatus::failed(QStringLiteral("broken")));
    // Neither a database sign-in problem nor the server's own reauthentication error makes this
    // provider ask for a new Zelko sign-in.
    EXPECT_FALSE(
        kit->requiresReauthentication(std::make_exception_ptr(CloudError(CloudErrorCode::notAuthenticated))));
    EXPECT_FALSE(kit->requiresReauthentication(
        std::make_exception_ptr(ZelkoCloudV1Error(ZelkoCloudV1Error::Kind::reauthenticationRequired))));

    // Only the three codes the user must act on raise a notice; the others go no further.
    settle();
    const QStringList keys = [&] {
        QStringList list;
        for (const auto& request : center.addedRequests())
            list.append(request.identifier);
        return list;
    }();
    // Many errors were judged above, but of their codes only notAuthenticated raises a notice. The
    // temporary and rate limit errors pass without one.
    EXPECT_EQ(keys, QStringList{QStringLiteral("zelko.cloudkit.error.cloudkit_not_authenticated")});
    ASSERT_TRUE(test::waitUntil([&] { return server.diagnostics.size() == 1; }));
}

TEST_F(CloudKitProviderTest, APartialFailureIsJudgedByItsMostSeriousRecordError) {
    const CloudRecordID a{QStringLiteral("a"), {}}, b{QStringLiteral("b"), {}};
    const auto partial = [&](CloudErrorCode first, CloudErrorCode second) {
        return CloudError::partialFailure({{a, CloudError(first)}, {b, CloudError(second)}});
    };
    // The rows state an order of seriousness: for example, serviceUnavailable outranks
    // requestRateLimited, which in turn outranks zoneBusy. The second record decides in the first
    // six rows and the first record in the last one, so taking whichever comes last would fail.
    const struct {
        CloudErrorCode first, second, decisive;
    } cases[] = {
        {CloudErrorCode::zoneBusy, CloudErrorCode::quotaExceeded, CloudErrorCode::quotaExceeded},
        {CloudErrorCode::networkFailure, CloudErrorCode::notAuthenticated, CloudErrorCode::notAuthenticated},
        {CloudErrorCode::invalidArguments, CloudErrorCode::permissionFailure,
         CloudErrorCode::permissionFailure},
        {CloudErrorCode::networkFailure, CloudErrorCode::networkUnavailable,
         CloudErrorCode::networkUnavailable},
        {CloudErrorCode::requestRateLimited, CloudErrorCode::serviceUnavailable,
         CloudErrorCode::serviceUnavailable},
        {CloudErrorCode::zoneBusy, CloudErrorCode::requestRateLimited, CloudErrorCode::requestRateLimited},
        {CloudErrorCode::serverRecordChanged, CloudErrorCode::unknownItem,
         CloudErrorCode::serverRecordChanged},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZelkoCloudKitProvider::primaryError(partial(c.first, c.second)).code(), c.decisive)
            << static_cast<int>(c.first) << "/" << static_cast<int>(c.second);
    // With no record errors there is nothing to pick from, so the partial failure itself is
    // returned.
    EXPECT_EQ(ZelkoCloudKitProvider::primaryError(CloudError::partialFailure({})).code(),
              CloudErrorCode::partialFailure);

    // The quota error decides the notice; the status keeps the partial failure's own text.
    const CloudError quota = partial(CloudErrorCode::zoneBusy, CloudErrorCode::quotaExceeded);
    EXPECT_EQ(kit->statusForError(std::make_exception_ptr(quota)),
              ZelkoCloudStatus::failed(quota.userMessage()));
    settle();
    ASSERT_EQ(center.addedRequests().size(), 1);
    EXPECT_EQ(center.addedRequests()[0].identifier,
              QStringLiteral("zelko.cloudkit.error.cloudkit_quota_exceeded"));
    EXPECT_EQ(center.addedRequests()[0].content.body,
              ZelkoCloudKitProvider::attentionMessage(QStringLiteral("cloudkit_quota_exceeded")));
    ASSERT_TRUE(test::waitUntil([&] { return server.diagnostics.size() == 1; }));
    EXPECT_EQ(server.diagnostics[0].value(QStringLiteral("code")).toString(),
              QStringLiteral("cloudkit_quota_exceeded"));
}

TEST_F(CloudKitProviderTest, AProblemTheUserMustFixIsReportedOncePerTwelveHours) {
    // Raises the same error each time, so what differs between the calls below is the clock alone.
    const auto raise = [&] {
        return kit->statusForError(std::make_exception_ptr(CloudError(CloudErrorCode::notAuthenticated)));
    };
    EXPECT_EQ(raise(), ZelkoCloudStatus::Case::iCloudRequired);
    settle();
    ASSERT_TRUE(test::waitUntil([&] { return server.diagnostics.size() == 1; }));
    EXPECT_EQ(server.diagnostics[0].value(QStringLiteral("code")).toString(),
              QStringLiteral("cloudkit_not_authenticated"));
    EXPECT_EQ(server.diagnostics[0].value(QStringLiteral("severity")).toString(), QStringLiteral("error"));
    EXPECT_EQ(center.addedRequests().size(), 1);
    EXPECT_EQ(center.addedRequests()[0].content.title, QStringLiteral("Zelko Cloud needs attention"));

    // Twelve hours are 43,200 seconds. At 43,199 the repeat is held back, and one second later it
    // is reported again. The returned status does not depend on this limit.
    scheduler.advance(43199);
    EXPECT_EQ(raise(), ZelkoCloudStatus::Case::iCloudRequired);
    settle();
    EXPECT_EQ(center.addedRequests().size(), 1);
    // An absence cannot be waited for, so this check relies on settle having given a second report
    // the time to arrive.
    EXPECT_EQ(server.diagnostics.size(), 1);

    scheduler.advance(1);
    raise();
    settle();
    ASSERT_TRUE(test::waitUntil([&] { return server.diagnostics.size() == 2; }));
    EXPECT_EQ(center.addedRequests().size(), 2);

    // A diagnostic the server refuses is logged and dropped.
    server.enqueueEnvelope(cloudRoute("POST", "diagnostics"), 500, QJsonValue(QStringLiteral("internal")));
    zelko::testing::LogCapture log;
    // A different code is reported although notAuthenticated was reported just now, so the time
    // limit applies to each code on its own.
    kit->statusForError(std::make_exception_ptr(CloudError(CloudErrorCode::permissionFailure)));
    settle();
    ASSERT_TRUE(
        test::waitUntil([&] { return log.count(QStringLiteral("diagnostic could not be reported")) == 1; }));
}

// --- Server import ---------------------------------------------------------------------------------

TEST_F(CloudKitProviderTest, AnAccountWithoutServerEncryptionIsMarkedImportedWithoutReadingAPage) {
    run(kit->sendHeartbeat());
    // The marker records that the import is complete. With no encryption on the server there can
    // be no sealed items to read, so it is written without asking for a page.
    EXPECT_TRUE(stored(ZelkoCloudKitTransport::legacyImportMarkerName));
    EXPECT_EQ(server.count(cloudRoute("GET", "items/sync")), 0);

    // With the marker and no bridge, the next due step reads the marker and stops.
    scheduler.advance(5);
    server.requests.clear();
    run(kit->sendHeartbeat());
    EXPECT_EQ(server.count(cloudRoute("GET", "encryption")), 0);
    EXPECT_EQ(server.count(cloudRoute("GET", "items/sync")), 0);
}

TEST_F(CloudKitProviderTest, TheFirstImportReadsEveryServerPageAndKeepsItemTypes) {
    serverEncryption();
    QList<ZelkoCloudPayload> payloads;
    for (int n = 1; n <= 150; ++n) {
        ZelkoCloudPayload payload = samplePayload(n, 100 + n);
        // Odd items are links and even ones code, so the checks below can tell a kept type from a
        // default one.
        payload.contentKind = n % 2 ? QStringLiteral("url") : QStringLiteral("code");
        payloads.append(payload);
    }
    payloads[149].deletedAt = Date(400);
    putServerItems(payloads);
    ASSERT_EQ(server.pageSize, 100);

    run(kit->sendHeartbeat());
    // 150 items at 100 a page fill two pages; the count of three includes a further request after
    // them.
    EXPECT_EQ(server.count(cloudRoute("GET", "items/sync")), 3);
    // The sample takes both kinds from each page: 1, 2 and 100 are on the first, 149 on the
    // second. Item 150, the deletion, is checked separately because it has no payload or type.
    for (const int n : {1, 2, 100, 149}) {
        const auto item = storedItem(n);
        ASSERT_TRUE(item) << n;
        EXPECT_EQ(ZelkoCloudPayload::fromEncodedJson(item->encryptedPayload), payloads[n - 1]);
        EXPECT_EQ(item->itemType, n % 2 ? QStringLiteral("link") : QStringLiteral("code"));
    }
    const auto tombstone = storedItem(150);
    ASSERT_TRUE(tombstone);
    EXPECT_EQ(tombstone->deletedAt, Date(400));
    EXPECT_FALSE(tombstone->itemType);
    EXPECT_TRUE(tombstone->encryptedPayload.isEmpty());
    EXPECT_TRUE(stored(ZelkoCloudKitTransport::legacyImportMarkerName));
    EXPECT_TRUE(kit->legacyCursorStore().load());
    EXPECT_TRUE(kit->legacyBridgeImportedAt());
}

TEST_F(CloudKitProviderTest, WhileTheBridgeIsRequiredOnlyNewerServerItemsComeAndOwnCopiesStay) {
    serverEncryption();
    requireBridge(true);
    // This computer's upload goes to the zone and, as a bridge copy, to the server.
    ZelkoCloudPayload mine = samplePayload(1, 100);
    mine.contentKind = QStringLiteral("link");
    run(kit->uploadItems({mine}, {}, std::nullopt));
    // The change tag is different after each write to a record, so comparing it later shows
    // whether the import wrote this item again, even with equal content.
    const QString tagAfterUpload = stored(itemName(1))->changeTag();
    ASSERT_EQ(server.items.size(), 1);

    // Another device writes to the server only.
    scheduler.advance(301);
    putServerItems({samplePayload(2, 200)});
    cloud->clearRequestLog();
    run(kit->sendHeartbeat());
    EXPECT_TRUE(storedItem(2));
    // The server now offers item 2 and the bridge copy of item 1. Item 2 is imported, and the copy
    // of this computer's own upload must not be written back over its original.
    EXPECT_EQ(stored(itemName(1))->changeTag(), tagAfterUpload);
    EXPECT_EQ(storedItem(1)->itemType, QStringLiteral("link"));

    // From the stored cursor: the next step reads only what came after.
    scheduler.advance(5);
    server.requests.clear();
    run(kit->sendHeartbeat());
    ASSERT_EQ(server.count(cloudRoute("GET", "items/sync")), 1);
    EXPECT_TRUE(server.last(cloudRoute("GET", "items/sync")).queryItem(QStringLiteral("cursor")));
}

TEST_F(CloudKitProviderTest, ARejectedBridgeCursorIsDroppedAndTheZoneTokenKept) {
    serverEncryption();
    requireBridge(true);
    run(kit->sendHeartbeat()); // imported; the marker is written
    const ZelkoCloudCursorStore sync = ZelkoCloudCursorStore::syncCursor(LocalMirrorStore(storage.path()));
    // Both cursors live in the same mirror folder. This one belongs to the reading of the zone and
    // has nothing to do with the server's refusal, so it has to survive.
    sync.save("zone token");
    kit->legacyCursorStore().save("c/1+1=");
    server.invalidateCursors();
    putServerItems({samplePayload(3, 300)});

    scheduler.advance(5);
    run(kit->sendHeartbeat());
    EXPECT_TRUE(storedItem(3));
    EXPECT_EQ(sync.load(), QByteArray("zone token"));
    // The rejected cursor is replaced within the same step: item 3 arrives at once and no retry
    // time is set, so a stale cursor does not count as a failed import.
    EXPECT_NE(kit->legacyCursorStore().load(), QByteArray("c/1+1="));
    EXPECT_FALSE(kit->legacyMigrationRetryAfter());
}

TEST_F(CloudKitProviderTest, AnImportWithoutTheKeyIsPostponedFiveMinutes) {
    serverEncryption();
    putServerItems({samplePayload(1)});
    ZelkoCloudCrypto::clearActiveContext(userID);
    zelko::testing::LogCapture log;
    run(kit->sendHeartbeat()); // the operation itself succeeds
    EXPECT_EQ(log.count(QStringLiteral("Legacy Cloud migration deferred: ") +
                        ZelkoCloudCryptoError::messageFor(ZelkoCloudCryptoError::Kind::keyUnavailable)),
              1);
    // The marker stays unwritten, which keeps the import open for a later attempt, and the retry
    // time is 300 s from the failure.
    EXPECT_EQ(kit->legacyMigrationRetryAfter(), scheduler.now() + 300);
    EXPECT_FALSE(stored(ZelkoCloudKitTransport::legacyImportMarkerName));

    // The key is back before the wait ends, so what holds the import back at 299 s is the retry
    // time and no longer the missing key.
    ZelkoCloudCrypto::setActiveContext(userID, 3, syncKey);
    scheduler.advance(299);
    server.requests.clear();
    run(kit->sendHeartbeat());
    EXPECT_EQ(server.count(cloudRoute("GET", "encryption")), 0);
    scheduler.advance(1);
    run(kit->sendHeartbeat());
    EXPECT_TRUE(storedItem(1));
    EXPECT_TRUE(stored(ZelkoCloudKitTransport::legacyImportMarkerName));
}

TEST_F(CloudKitProviderTest, ARecordOfAnotherEpochStopsTheImportEachTime) {
    serverEncryption();
    putServerItems({samplePayload(1)});
    // The item was sealed under epoch 3. The server and the local context now both say 4 with the
    // same key bytes, so it is the epoch stored with the record that fails the check.
    server.encryption.insert(QStringLiteral("activeEpoch"), 4);
    ZelkoCloudCrypto::setActiveContext(userID, 4, syncKey);
    zelko::testing::LogCapture log;
    run(kit->sendHeartbeat());
    EXPECT_EQ(log.count(ZelkoCloudCryptoError::messageFor(ZelkoCloudCryptoError::Kind::epochMismatch)), 1);
    EXPECT_FALSE(storedItem(1));
    ZelkoCloudCrypto::setActiveContext(userID, 3, syncKey);
}

TEST_F(CloudKitProviderTest, ImportStepsAreSpacedThreeSecondsAfterASuccess) {
    run(kit->sendHeartbeat());
    // The first heartbeat includes an import step that reads the marker, so the log is cleared to
    // count later reads alone. One second after the success a heartbeat reads no marker; at five
    // seconds the next step is due and reads it once.
    cloud->clearRequestLog();
    scheduler.advance(1);
    run(kit->sendHeartbeat());
    EXPECT_EQ(markerReads(), 0);
    scheduler.advance(4);
    run(kit->sendHeartbeat());
    EXPECT_EQ(markerReads(), 1);
}

} // namespace
