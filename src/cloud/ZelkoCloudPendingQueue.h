#pragma once

#include "cloud/ZelkoCloudPayload.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace zelko {

class Clock;

// What the upload queue needs of secure storage and of the mirror files.
class ZelkoCloudPendingQueueStorage {
public:
    enum class SecureReadStatus { found, unavailable, missing };
    struct SecureRead {
        SecureReadStatus status = SecureReadStatus::missing;
        QByteArray bytes; // only when found
    };

    virtual ~ZelkoCloudPendingQueueStorage() = default;
    // Reads a secure item (keychain, its fallbacks and its mirror).
    virtual SecureRead readSecureItem(const QString& itemName) = 0;
    // Stores a secure item under the current names, then drops its legacy copies and its
    // mirror file; false when the keychain refused it.
    virtual bool writeSecureItem(const QByteArray& bytes, const QString& itemName) = 0;
    // The raw content of an item's mirror file; nullopt when there is none or it is unreadable.
    virtual std::optional<QByteArray> readMirrorFile(const QString& itemName) = 0;
    // Writes bytes as the item's mirror record ({"dataBase64": ...}), atomically. Failures are silent.
    virtual void writeMirror(const QByteArray& bytes, const QString& itemName) = 0;
    virtual void removeMirror(const QString& itemName) = 0;
};

// The history changes that still have to reach the sync back end. Every change is written
// through to one file in which each payload is sealed with a queue key of this machine.
class ZelkoCloudPendingQueue {
public:
    static const QString defaultStoreKey;       // "zelko.cloud.pendingUploads"
    static const QString defaultLegacyStoreKey; // "zelkoCloudPendingEntries"
    static const QString queueKeyItemName;      // "zelko.cloud.pendingQueueKey"
    static const QByteArray queueLabel;         // associated data of every stored seal

    // Opens a payload stored in the older form sealed with the Cloud sync key; gives the payload
    // JSON or throws.
    using LegacyOpener = std::function<QByteArray(const QByteArray& sealed)>;

    ZelkoCloudPendingQueue(ZelkoCloudPendingQueueStorage& storage, const Clock& clock,
                           LegacyOpener legacyOpener = {}, QString storeKey = defaultStoreKey,
                           QString legacyStoreKey = defaultLegacyStoreKey);

    const QList<PendingZelkoCloudEntry>& entries() const { return m_entries; }
    const QString& storeKey() const { return m_storeKey; }
    const QString& legacyStoreKey() const { return m_legacyStoreKey; }
    // Stored entries that could not be opened because the keychain was unavailable; they are
    // written back unchanged by every save so that they survive until they can be opened.
    qsizetype heldStoredEntryCount() const { return m_heldStoredEntries.size(); }

    // Holds the queue's writes back while it lives, then writes the file once if anything
    // changed: a caller that changes many entries in one go writes the queue once, not once per
    // entry. Scopes nest; the outermost one writes.
    class WriteBatch {
    public:
        explicit WriteBatch(ZelkoCloudPendingQueue& queue);
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;

    private:
        ZelkoCloudPendingQueue& m_queue;
    };

    void enqueue(const ZelkoCloudPayload& payload, bool shouldNotifyLiveActivity);
    void mergeStoredEntries();
    QList<PendingZelkoCloudEntry> eligibleEntries(bool force) const;
    void markAttempted(const QSet<QUuid>& payloadIDs);
    void removeUploaded(const QSet<QUuid>& acknowledgedIDs,
                        const QList<PendingZelkoCloudEntry>& retainedEntries);
    void remove(const QSet<QUuid>& payloadIDs);
    void removeDeletions();
    // Empties the queue and removes the stored files under both item names; writes nothing.
    void clear();

    // The wait before the next attempt after `attemptCount` attempts.
    static double retryDelay(qint64 attemptCount);
    static bool isDue(const PendingZelkoCloudEntry& entry, Date now);

    struct LoadResult {
        QList<PendingZelkoCloudEntry> entries;
        QList<QJsonObject> held; // sealed entries kept for later (keychain unavailable)
        qsizetype dropped = 0;   // damaged elements and payloads that cannot be opened
    };
    LoadResult loadEntries(const QString& itemName);
    // False when nothing was written (an entry could not be sealed).
    bool saveEntries(const QString& itemName, const QList<PendingZelkoCloudEntry>& entries);
    // Seals a payload with the queue key; throws ZelkoCloudCryptoError or crypto::CryptoError.
    QByteArray sealStoredPayload(const PendingZelkoCloudEntry& entry);
    std::optional<QByteArray> queueKey(bool creationAllowed);

private:
    void persist();
    // The position of the entry with this payload id, or -1.
    qsizetype indexOf(const QUuid& id);
    // Whether the stored file is known to hold exactly the entries in memory.
    bool storedFileMatchesMemory();
    // Merges the stored entries into memory; true when memory changed.
    bool mergeStoredIntoMemory();
    std::optional<PendingZelkoCloudEntry> openStoredEntry(const QJsonObject& stored,
                                                          const std::optional<QByteArray>& key);

    ZelkoCloudPendingQueueStorage& m_storage;
    const Clock& m_clock;
    LegacyOpener m_legacyOpener;
    QString m_storeKey;
    QString m_legacyStoreKey;
    QList<PendingZelkoCloudEntry> m_entries;
    QList<QJsonObject> m_heldStoredEntries;
    std::optional<QByteArray> m_cachedKey;
    bool m_keyUnavailableDuringLoad = false;
    bool m_storedEntriesMerged = false;
    // Positions by payload id; rebuilt on demand after a change that moves entries.
    QHash<QUuid, qsizetype> m_positions;
    bool m_positionsValid = false;
    int m_writeBatchDepth = 0;
    bool m_writeHeldBack = false;
    // Each entry's element as last written, kept so that a write seals and encodes only the
    // entries that changed since: a large queue is written once per uploaded batch.
    struct StoredElement {
        PendingZelkoCloudEntry entry;
        QString sealedPayload; // base64
        QByteArray json;
    };
    QHash<QUuid, StoredElement> m_storedElements;
    // The queue bytes of the last write and whether memory has not changed since.
    std::optional<QByteArray> m_lastWritten;
    bool m_memoryMatchesLastWrite = false;
};

} // namespace zelko
