// Set-up, membership, upload, fetch and download of the cloud database provider.
#include "cloud/ZelkoCloudKitProvider.h"

#include "account/ZelkoAccountAPIError.h"
#include "account/ZelkoAccountCoordinator.h"
#include "cloud/ZelkoCloudCryptoError.h"
#include "cloud/ZelkoCloudMacNotificationService.h"
#include "cloud/ZelkoCloudV1APIProvider.h"
#include "foundation/Log.h"
#include "foundation/Uuid.h"

#include <algorithm>

namespace zelko {

namespace {

// After every await: the provider may have gone meanwhile.
void ensureAlive(const QPointer<ZelkoCloudKitProvider>& self) {
    // The QPointer turns null when the provider is destroyed; throwing ends the coroutine before
    // it touches a member.
    if (!self)
        throw AccountOperationCancelled();
}

// Takes the shared pointer by value, so the coroutine frame keeps the transport alive until
// maintenance ends, even if the provider has gone or has switched to another user.
QCoro::Task<> runMaintenance(std::shared_ptr<ZelkoCloudKitTransport> transport) {
    co_await transport->runEncryptionMaintenance();
}

} // namespace

// The V1 provider is a child object, deleted with this one, and works with the sync cursor; the
// bridge cursor is held here and cleared by refreshCompatibility.
ZelkoCloudKitProvider::ZelkoCloudKitProvider(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_account(dependencies.account), m_database(dependencies.database),
      m_scheduler(dependencies.scheduler), m_defaults(dependencies.defaults),
      m_temporaryDirectory(std::move(dependencies.temporaryDirectory)), m_keyStore(dependencies.keyStore),
      m_notifications(dependencies.notifications),
      m_legacyCursorStore(ZelkoCloudCursorStore::legacyBridgeCursor(dependencies.mirror)) {
    m_legacyAPI = new ZelkoCloudV1APIProvider(
        m_account, dependencies.http, ZelkoCloudV1APIProvider::cloudBaseURL(dependencies.serverBaseURL),
        ZelkoCloudCursorStore::syncCursor(dependencies.mirror), this);
}

ZelkoCloudKitProvider::~ZelkoCloudKitProvider() = default;

ZelkoCloudV1APIProvider& ZelkoCloudKitProvider::legacyAPI() const {
    return *m_legacyAPI;
}

QString ZelkoCloudKitProvider::deviceId() const {
    // Without a reader in the environment the ID is empty rather than an error.
    const auto& read = m_account.environment().deviceId;
    return read ? read().trimmed() : QString();
}

QString ZelkoCloudKitProvider::deviceName() const {
    return currentMacName(m_account.environment().deviceName);
}

// --- Set-up -------------------------------------------------------------------------------------

QCoro::Task<std::shared_ptr<ZelkoCloudKitTransport>> ZelkoCloudKitProvider::prepareTransport() {
    QPointer<ZelkoCloudKitProvider> self(this);
    const auto& user = m_account.user();
    // Without a signed-in user there is no account to open a transport for; callers get the same
    // error kind as for a missing key.
    if (!user)
        throw ZelkoCloudCryptoError(ZelkoCloudCryptoError::Kind::keyUnavailable);
    // Checked and replaced without a suspension, so one user never gets two transports.
    if (!m_transport || m_transportUserID != user->id) {
        // A change of user replaces the transport; calls still running on the old one keep it
        // alive through their own pointers.
        m_transport = std::make_shared<ZelkoCloudKitTransport>(
            ZelkoCloudKitTransport::Environment{m_database, m_scheduler.clock(), m_defaults,
                                                m_temporaryDirectory},
            user->id, deviceId(), deviceName(), platformWord);
        m_transportUserID = user->id;
    }
    // Another call may replace the member during the awaits below; the local copy keeps this call
    // on the transport it began with.
    std::shared_ptr<ZelkoCloudKitTransport> transport = m_transport;
    co_await transport->prepareZone();
    ensureAlive(self);
    // Scheduled rather than awaited, so the caller does not wait for maintenance. The lambda
    // captures the transport and not the provider, which may be gone by the time it runs.
    startLater(m_scheduler, [transport] { return runMaintenance(transport); });
    co_await runLegacyImportStep(transport);
    ensureAlive(self);
    co_return transport;
}

// --- Membership ---------------------------------------------------------------------------------

ZelkoCloudDevice ZelkoCloudKitProvider::makeDevice(const ZelkoCloudKitDevice& device) {
    ZelkoCloudDevice converted;
    converted.id = device.recordName;
    converted.deviceID = device.deviceID;
    converted.deviceName = device.deviceName;
    converted.encryptionReady = true;
    converted.lastSeenAt = device.lastSeenAt;
    // The record's one last-seen date serves as the sync date too.
    converted.lastSyncAt = device.lastSeenAt;
    converted.joinedAt = device.joinedAt;
    return converted;
}

QCoro::Task<ZelkoCloudDevice> ZelkoCloudKitProvider::registerDevice() {
    const auto transport = co_await prepareTransport();
    // Saving the record is what makes this computer a member; fetchStatus only looks it up.
    const ZelkoCloudKitDevice device = co_await transport->saveDeviceRecord();
    co_return makeDevice(device);
}

QCoro::Task<ZelkoCloudEncryptionState> ZelkoCloudKitProvider::fetchEncryptionState() {
    co_return ZelkoCloudEncryptionState::cloudKitFixedState();
}

QCoro::Task<ZelkoCloudEncryptionState> ZelkoCloudKitProvider::initializeEncryption(ZelkoCloudKeyEnvelope,
                                                                                   QByteArray) {
    // The arguments are unnamed because nothing reads them: this call and resetEncryption do no
    // work and answer with the same fixed state as fetchEncryptionState.
    co_return ZelkoCloudEncryptionState::cloudKitFixedState();
}

QCoro::Task<ZelkoCloudEncryptionState> ZelkoCloudKitProvider::resetEncryption(qint64, ZelkoCloudKeyEnvelope,
                                                                              QByteArray) {
    co_return ZelkoCloudEncryptionState::cloudKitFixedState();
}

QCoro::Task<> ZelkoCloudKitProvider::bootstrapEncryptionProof(qint64) {
    // Completes at once for any epoch, as unlockEncryption does, so a caller that follows the
    // epoch-based steps passes straight through.
    co_return;
}

QCoro::Task<> ZelkoCloudKitProvider::unlockEncryption(qint64) {
    co_return;
}

QCoro::Task<ZelkoCloudSnapshot> ZelkoCloudKitProvider::fetchStatus() {
    QPointer<ZelkoCloudKitProvider> self(this);
    const auto transport = co_await prepareTransport();
    // Reading the status never makes the record: a computer that left would otherwise rejoin.
    const auto current = co_await transport->currentDeviceRecord(false);
    const QList<ZelkoCloudKitDevice> devices = co_await transport->listDevices();
    QStringList outdated;
    // The list of outdated devices is an extra: a failure is logged and the status still returned.
    // An empty list therefore does not prove that every device is up to date.
    try {
        outdated = (co_await transport->encryptionState()).outdatedDeviceNames;
    } catch (const std::exception& error) {
        qCInfo(lcCloud, "Zelko Cloud: encryption summary unavailable: %s", error.what());
    }
    ensureAlive(self);
    ZelkoCloudSnapshot snapshot;
    // Without a record of its own this computer has no currentDevice, and participates and
    // encryptionReady are both false, while deviceCount still counts the listed devices.
    if (current)
        snapshot.currentDevice = makeDevice(*current);
    snapshot.participates = current.has_value();
    snapshot.deviceCount = devices.size();
    snapshot.encryptionReady = current.has_value();
    snapshot.outdatedEncryptionDeviceNames = outdated;
    co_return snapshot;
}

QCoro::Task<QList<ZelkoCloudDevice>> ZelkoCloudKitProvider::fetchDevices() {
    const auto transport = co_await prepareTransport();
    const QList<ZelkoCloudKitDevice> devices = co_await transport->listDevices();
    QList<ZelkoCloudDevice> converted;
    for (const ZelkoCloudKitDevice& device : devices)
        converted.append(makeDevice(device));
    co_return converted;
}

QCoro::Task<ZelkoCloudDevice> ZelkoCloudKitProvider::removeDevice(QString id) {
    QPointer<ZelkoCloudKitProvider> self(this);
    const auto transport = co_await prepareTransport();
    const auto device = co_await transport->revokeDevice(id);
    // The fallback below reads the device ID and name through members, so the provider must still
    // exist.
    ensureAlive(self);
    if (device)
        co_return makeDevice(*device);
    // With no record returned, the answer carries the requested ID, takes the device ID and name
    // from this computer and leaves the other fields at their defaults.
    ZelkoCloudDevice placeholder;
    placeholder.id = id;
    placeholder.deviceID = deviceId();
    placeholder.deviceName = deviceName();
    co_return placeholder;
}

QCoro::Task<> ZelkoCloudKitProvider::sendHeartbeat() {
    // Even a heartbeat passes through the whole preparation: zone, scheduled maintenance and
    // legacy import step.
    const auto transport = co_await prepareTransport();
    co_await transport->heartbeat();
}

// --- Upload -------------------------------------------------------------------------------------

ZelkoCloudKitItem ZelkoCloudKitProvider::makeItem(const ZelkoCloudPayload& payload,
                                                  const QHash<QUuid, QString>& files) {
    ZelkoCloudKitItem item;
    // Derived from the payload's ID alone, so uploading an item again addresses the same record
    // instead of adding a second one.
    item.recordName = QStringLiteral("item-") + uuidLowerString(payload.id);
    item.clientItemID = payload.id;
    item.updatedAt = payload.updatedAt;
    item.sourceDeviceID = payload.sourceDeviceID;
    // A deletion returns early with format version 1 and its date, and so carries no type, payload
    // or file; a live item has version 0.
    if (payload.deletedAt) {
        item.formatVersion = 1;
        item.deletedAt = payload.deletedAt;
        return item;
    }
    item.itemType = cloudItemTypeForContentKind(payload.contentKind);
    item.formatVersion = 0;
    item.encryptedPayload = payload.encodedJson();
    // An item without an entry in the map is uploaded with its payload alone.
    if (const auto file = files.constFind(payload.id); file != files.constEnd())
        item.fileUploadURL = *file;
    return item;
}

QCoro::Task<QList<ZelkoCloudUploadedItem>>
ZelkoCloudKitProvider::uploadItems(QList<ZelkoCloudPayload> payloads, QHash<QUuid, QString> files,
                                   std::optional<QUuid> liveItem) {
    QPointer<ZelkoCloudKitProvider> self(this);
    QList<ZelkoCloudKitItem> items;
    for (const ZelkoCloudPayload& payload : payloads)
        items.append(makeItem(payload, files));
    const auto transport = co_await prepareTransport();
    // The cloud database comes first: if this save throws, neither the bridge copy nor the phone
    // notice goes out.
    const QList<ZelkoCloudKitItem> saved = co_await transport->saveItems(items);
    ensureAlive(self);
    const bool bridgeRequired = co_await refreshCompatibility();
    ensureAlive(self);
    if (bridgeRequired) {
        // Only a crypto error is tolerated here. Any other error leaves uploadItems without
        // acknowledgements although the items are saved; sending them again reaches the same
        // records.
        try {
            co_await m_legacyAPI->uploadLegacyBridgeItems(payloads);
        } catch (const ZelkoCloudCryptoError&) {
            qCInfo(lcCloud, "Legacy compatibility write skipped: key unavailable");
        }
        ensureAlive(self);
    }
    if (liveItem) {
        // The notice needs a live item that is in this batch, is not a deletion and was confirmed
        // by the save. If three payloads go in and two come back, a live item that is the third
        // gets no notice.
        const auto announced = std::find_if(payloads.cbegin(), payloads.cend(), [&](const auto& payload) {
            return payload.id == *liveItem && !payload.deletedAt;
        });
        const bool held = std::any_of(saved.cbegin(), saved.cend(),
                                      [&](const auto& item) { return item.clientItemID == *liveItem; });
        if (announced != payloads.cend() && held) {
            const ZelkoCloudPayload payload = *announced;
            // The item is already stored at this point, so a failed notice is logged and does not
            // turn the upload into a failure.
            try {
                co_await m_legacyAPI->sendItemNotification(payload);
            } catch (const std::exception& error) {
                qCWarning(lcCloud, "Cloud item saved, but the phone notice failed: %s", error.what());
            }
            ensureAlive(self);
        }
    }
    // Built from what the save returned, not from what was sent, so an item that was not saved
    // stays unacknowledged.
    QList<ZelkoCloudUploadedItem> acknowledged;
    for (const ZelkoCloudKitItem& item : saved)
        acknowledged.append({item.recordName, item.clientItemID, item.updatedAt});
    co_return acknowledged;
}

QCoro::Task<bool> ZelkoCloudKitProvider::refreshCompatibility() {
    QPointer<ZelkoCloudKitProvider> self(this);
    // An answer is reused while it is younger than compatibilityLifeSeconds and fetched again at
    // exactly that age. Both members are set only after a successful fetch, so a failed one leaves
    // them as they were and the next call tries again.
    if (m_compatibility && m_compatibilityCheckedAt &&
        m_scheduler.now() - *m_compatibilityCheckedAt < compatibilityLifeSeconds)
        co_return m_compatibility->legacyBridgeRequired;
    const ZelkoCloudCompatibility compatibility = co_await m_legacyAPI->fetchCompatibility();
    ensureAlive(self);
    m_compatibility = compatibility;
    m_compatibilityCheckedAt = m_scheduler.now();
    // A bridge required again later reads the server's history from the beginning.
    if (!compatibility.legacyBridgeRequired)
        m_legacyCursorStore.clear();
    co_return compatibility.legacyBridgeRequired;
}

// --- Fetch and download -------------------------------------------------------------------------

SyncProviderRecord ZelkoCloudKitProvider::makeRecord(const ZelkoCloudKitItem& item) {
    SyncProviderRecord record;
    record.serverID = item.recordName;
    record.id = item.clientItemID;
    record.formatVersion = item.formatVersion;
    // Key epochs play no part in this provider, so its records all carry zero.
    record.encryptionEpoch = 0;
    record.encryptedPayload = item.encryptedPayload;
    record.updatedAt = item.updatedAt;
    record.deletedAt = item.deletedAt;
    record.sourceDeviceID = item.sourceDeviceID;
    return record;
}

QCoro::Task<SyncProviderChanges> ZelkoCloudKitProvider::fetchChanges(std::optional<QByteArray> cursor,
                                                                     int limit) {
    const auto transport = co_await prepareTransport();
    // The cursor is passed on unread and the transport's token goes back as nextCursor; the caller
    // hands it in next time to continue from there.
    const ZelkoCloudKitTransport::Changes changes = co_await transport->fetchChanges(cursor, limit);
    SyncProviderChanges result;
    for (const ZelkoCloudKitItem& item : changes.items)
        result.records.append(makeRecord(item));
    result.nextCursor = changes.token;
    co_return result;
}

QCoro::Task<> ZelkoCloudKitProvider::downloadFile(QString recordName, QString destination,
                                                  std::function<void(double)> progress) {
    const auto transport = co_await prepareTransport();
    // The local pointer keeps the transport alive for the whole download, even if a change of user
    // replaces the provider's own.
    co_await transport->fetchAsset(recordName, destination, progress);
}

} // namespace zelko
