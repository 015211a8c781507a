#pragma once

#include "cloud/ZelkoCloudDevice.h"
#include "cloud/ZelkoCloudEncryptionState.h"
#include "cloud/ZelkoCloudKeyEnvelope.h"
#include "cloud/ZelkoCloudPayload.h"
#include "cloud/ZelkoCloudStatus.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>
#include <exception>
#include <functional>
#include <optional>

namespace zelko {

// One page of item changes and where the next fetch continues; no next cursor keeps the
// caller's stored cursor as it is.
struct SyncProviderChanges {
    QList<SyncProviderRecord> records;
    std::optional<QByteArray> nextCursor;
};

// The sync back end that the Cloud coordinator drives. Every operation starts and resumes on
// the main thread; the asynchronous ones report failure by throwing, and the provider that threw
// classifies the error with `statusForError` and `requiresReauthentication`, which accept any
// error.
class ClipboardSyncProvider {
public:
    virtual ~ClipboardSyncProvider() = default;

    virtual QCoro::Task<ZelkoCloudDevice> registerDevice() = 0;
    virtual QCoro::Task<ZelkoCloudEncryptionState> fetchEncryptionState() = 0;
    virtual QCoro::Task<ZelkoCloudEncryptionState> initializeEncryption(ZelkoCloudKeyEnvelope envelope,
                                                                        QByteArray syncKey) = 0;
    virtual QCoro::Task<ZelkoCloudEncryptionState>
    resetEncryption(qint64 fromEpoch, ZelkoCloudKeyEnvelope envelope, QByteArray syncKey) = 0;
    virtual QCoro::Task<> bootstrapEncryptionProof(qint64 epoch) = 0;
    virtual QCoro::Task<> unlockEncryption(qint64 epoch) = 0;
    virtual QCoro::Task<ZelkoCloudSnapshot> fetchStatus() = 0;
    virtual QCoro::Task<QList<ZelkoCloudDevice>> fetchDevices() = 0;
    // `id` is the back end's id of this computer's membership.
    virtual QCoro::Task<ZelkoCloudDevice> removeDevice(QString id) = 0;
    virtual QCoro::Task<> sendHeartbeat() = 0;
    // `files` maps an item to the local file uploaded with it; `liveItem` is the one item the
    // phones announce as the newest copy.
    virtual QCoro::Task<QList<ZelkoCloudUploadedItem>> uploadItems(QList<ZelkoCloudPayload> payloads,
                                                                   QHash<QUuid, QString> files,
                                                                   std::optional<QUuid> liveItem) = 0;
    // No cursor starts from the beginning.
    virtual QCoro::Task<SyncProviderChanges> fetchChanges(std::optional<QByteArray> cursor, int limit) = 0;
    // `progress` may be called on any thread with a fraction from 0 to 1.
    virtual QCoro::Task<> downloadFile(QString recordName, QString destination,
                                       std::function<void(double)> progress) = 0;
    // Never fails. The shared default does nothing.
    virtual QCoro::Task<> applyRetentionLimits(QList<SyncProviderRecord> records, qint64 maxItemCount,
                                               std::optional<double> maxAgeSeconds);

    virtual ZelkoCloudStatus statusForError(std::exception_ptr error) const = 0;
    virtual bool requiresReauthentication(std::exception_ptr error) const = 0;
};

} // namespace zelko
