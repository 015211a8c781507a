/*
 * Turns records fetched from the sync provider into changes of the local history.
 * applyFetchedChanges walks one fetched list, has decodeRemoteRecord make a payload of each record
 * and hands it to the view model. isNewPhoneItem then picks the accepted items that raise a
 * notification and the unseen count. A record that cannot be read or is out of the age range is
 * skipped without stopping the rest.
 */
#include "cloudsync/ZelkoCloudCoordinator.h"

#include "account/ZelkoAccountCoordinator.h"
#include "capture/ClipboardViewModel.h"
#include "cloud/ZelkoCloudCrypto.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "foundation/Uuid.h"
#include "platform/UserDefaults.h"

#include <QPointer>
#include <cmath>

namespace zelko {

int ZelkoCloudCoordinator::remoteFetchLimit() const {
    // Twice the item limit, but at least 50: a limit of 10 asks for 50 records, and no limit gives
    // 500 * 2 = 1000.
    const qint64 items = m_historyLimits().maxItems.value_or(500);
    return int(std::max<qint64>(items * 2, 50));
}

std::optional<ZelkoCloudPayload>
ZelkoCloudCoordinator::decodeRemoteRecord(const SyncProviderRecord& record) const {
    // A deletion is built from the record's plain fields and decrypts nothing, so it gets through
    // even when no user is signed in.
    if (record.deletedAt) {
        ZelkoCloudPayload payload;
        payload.id = record.id;
        payload.date = *record.deletedAt;
        payload.createdAt = *record.deletedAt;
        // The later of the two times, so that updatedAt does not come before deletedAt.
        payload.updatedAt = record.updatedAt > *record.deletedAt ? record.updatedAt : *record.deletedAt;
        payload.deletedAt = record.deletedAt;
        payload.isPinned = false;
        payload.sourceDeviceID = record.sourceDeviceID.value_or(QString());
        payload.sourceDeviceName = appLocalizedString(QStringLiteral("Remote computer"));
        return payload;
    }
    try {
        if (record.formatVersion == 0)
            return ZelkoCloudPayload::fromEncodedJson(record.encryptedPayload);
        if (record.formatVersion != 1)
            return std::nullopt;
        // Opening a version 1 payload takes the user's ID as well as the record's, so without a
        // signed-in user the record counts as unreadable.
        const auto user = signedInUserID();
        if (!user)
            return std::nullopt;
        ZelkoCloudEncryptedPayload sealed;
        sealed.formatVersion = 1;
        sealed.encryptionEpoch = record.encryptionEpoch;
        sealed.encryptedPayload = record.encryptedPayload;
        sealed.nonce = record.nonce;
        sealed.authTag = record.authTag;
        return ZelkoCloudPayload::fromEncodedJson(
            ZelkoCloudCrypto::openSealedPayloadJson(sealed, record.id, *user));
    } catch (...) {
        // Exceptions from decoding and decryption end here, so a bad record costs the caller one
        // skip and not the whole list.
        return std::nullopt;
    }
}

bool ZelkoCloudCoordinator::isNewPhoneItem(const ZelkoCloudPayload& payload, const SyncProviderRecord& record,
                                           Date reference) const {
    if (payload.deletedAt || record.deletedAt)
        return false;
    // Both times must lie within the window: an item created long ago and updated just now is not
    // new.
    if (payload.createdAt < reference - phoneItemWindow || record.updatedAt < reference - phoneItemWindow)
        return false;
    if (payload.sourcePlatform && payload.sourcePlatform->toLower() == QLatin1String("ios"))
        return true;
    // A payload that does not name iOS itself can still qualify through its source device, if the
    // account lists that device as active with an iOS distribution.
    for (const ZelkoAccountDevice& device : m_account.devices()) {
        if (device.active && device.deviceId == payload.sourceDeviceID && device.distribution &&
            device.distribution->toLower() == QLatin1String("ios"))
            return true;
    }
    return false;
}

std::optional<ZelkoCloudStatus>
ZelkoCloudCoordinator::applyFetchedChanges(const QList<SyncProviderRecord>& records,
                                           const std::optional<QByteArray>& nextCursor, Date reference,
                                           const CancellationToken& token) {
    if (token.isCancelled())
        return std::nullopt;
    const std::optional<double> maxAge = m_historyLimits().maxAge;
    const Date now = m_scheduler.now();
    qint64 accepted = 0;
    qint64 fromPhones = 0;
    for (const SyncProviderRecord& record : records) {
        if (token.isCancelled())
            return std::nullopt;
        const auto payload = decodeRemoteRecord(record);
        if (!payload) {
            qCWarning(lcCloud, "Zelko Cloud skipped an unreadable item %s",
                      qPrintable(uuidUpperString(record.id)));
            continue;
        }
        // The distance counts in both directions: with a maxAge of 100, an item dated 150 ahead of
        // now is skipped like one 150 old. For a deletion the date is the time of deletion.
        if (maxAge && std::abs(payload->date - now) > *maxAge)
            continue;
        // The flag is up just for this call, so that whatever the call triggers directly can tell
        // a remote change from a local one.
        m_isApplyingRemoteChanges = true;
        const bool taken = m_viewModel.applyCloudPayload(*payload);
        m_isApplyingRemoteChanges = false;
        if (!taken)
            continue;
        ++accepted;
        if (isNewPhoneItem(*payload, record, reference)) {
            ++fromPhones;
            // The setting counts as on until a value is stored. The item is counted as unseen
            // whether or not it is announced.
            if (m_defaults.boolValue(itemPreviewDefaultsKey).value_or(true) && m_notifications)
                m_notifications->postRemoteItemNotification(payload->id, payload->sourceDeviceName,
                                                            payload->content);
        }
    }
    publish(m_importedCount, m_importedCount + accepted);
    if (accepted > 0)
        m_lastSyncActivityAt = m_scheduler.now();
    if (fromPhones > 0)
        publish(m_unseenIOSItemCount, m_unseenIOSItemCount + fromPhones);
    // Cancellation returns before this point, so an interrupted list leaves the old cursor in
    // place and can be fetched again.
    if (nextCursor)
        m_cursorStore.save(*nextCursor);
    if (accepted > 0) {
        // The launched coroutine may outlive the account coordinator, hence the QPointer and the
        // check inside.
        QPointer<ZelkoAccountCoordinator> account(&m_account);
        launch([account]() -> QCoro::Task<> {
            if (account)
                co_await account->refreshAccount(AccountRefresh::now);
        });
    }
    downloadFilesAutomatically();
    return std::nullopt;
}

} // namespace zelko
