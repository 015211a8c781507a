/*
 * Holds the uploads that wait to be sent and mirrors them to storage as a JSON array with sealed
 * payloads. The mutating methods change the entries in memory and then go through persist, which
 * first merges what is already stored, waits while a write batch is open, and otherwise calls
 * saveEntries. Loading runs the other way, from mergeStoredIntoMemory through loadEntries and
 * openStoredEntry. Both directions share the key from queueKey. A position index, a cache of
 * written elements and a copy of the last written bytes save repeated work, and must be reset or
 * refreshed when the entries change.
 */
#include "cloud/ZelkoCloudPendingQueue.h"

#include "cloud/ZelkoCloudCryptoError.h"
#include "foundation/Clock.h"
#include "foundation/Crypto.h"
#include "foundation/Json.h"
#include "foundation/Log.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zelko {

// These names locate existing data. Under a new store key the old queue would no longer be found,
// and under a new key item name queueKey would see a missing key and create another.
const QString ZelkoCloudPendingQueue::defaultStoreKey = QStringLiteral("zelko.cloud.pendingUploads");
const QString ZelkoCloudPendingQueue::defaultLegacyStoreKey = QStringLiteral("zelkoCloudPendingEntries");
const QString ZelkoCloudPendingQueue::queueKeyItemName = QStringLiteral("zelko.cloud.pendingQueueKey");
// 22 ASCII characters; changing it makes every stored queue unreadable.
const QByteArray ZelkoCloudPendingQueue::queueLabel = QByteArrayLiteral("zelko.cloud.pending.v1");

namespace {

// The presence of this key marks a sealed element; loadEntries reads an element without it as the
// plain form. The other four names match the keys of that plain form.
const QString kEncryptedPayload = QStringLiteral("encryptedPayload");
const QString kEnqueuedAt = QStringLiteral("enqueuedAt");
const QString kLastAttemptAt = QStringLiteral("lastAttemptAt");
const QString kAttemptCount = QStringLiteral("attemptCount");
const QString kNotify = QStringLiteral("shouldNotifyLiveActivity");

// The queue bytes inside a mirror record, an older mirror record, or the bare content.
QByteArray unwrapMirror(const QByteArray& content) {
    // A bare queue is a JSON array, not an object, so it falls through to the end and is returned
    // as it came. The same happens to a record whose base64 does not decode; loadEntries then
    // finds no array in it and reports the queue as unreadable.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonValue value = document.object().value(QStringLiteral("dataBase64"));
        if (value.isString()) {
            const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            if (decoded)
                return *decoded;
        }
    }
    return content;
}

// Keeps the remaining entries in their order, which is also the order in which they are written
// and handed out.
QList<PendingZelkoCloudEntry> withoutIDs(const QList<PendingZelkoCloudEntry>& entries,
                                         const QSet<QUuid>& ids) {
    QList<PendingZelkoCloudEntry> kept;
    kept.reserve(entries.size());
    for (const auto& entry : entries) {
        if (!ids.contains(entry.payload.id))
            kept.append(entry);
    }
    return kept;
}

} // namespace

// Reads nothing from storage. Stored entries come in with mergeStoredEntries or, failing that,
// with the first persist.
ZelkoCloudPendingQueue::ZelkoCloudPendingQueue(ZelkoCloudPendingQueueStorage& storage, const Clock& clock,
                                               LegacyOpener legacyOpener, QString storeKey,
                                               QString legacyStoreKey)
    : m_storage(storage), m_clock(clock), m_legacyOpener(std::move(legacyOpener)),
      m_storeKey(std::move(storeKey)), m_legacyStoreKey(std::move(legacyStoreKey)) {}

// Seconds to wait after the last attempt, by the number of attempts made. From the fourth attempt
// on it stays at one hour.
double ZelkoCloudPendingQueue::retryDelay(qint64 attemptCount) {
    switch (attemptCount) {
    case 0:
        return 0;
    case 1:
        return 60;
    case 2:
        return 300;
    case 3:
        return 900;
    default:
        return 3600;
    }
}

// An entry never attempted is due at once. With two attempts the delay is 300 seconds: 299 seconds
// after the last one it still waits, at 300 it is due.
bool ZelkoCloudPendingQueue::isDue(const PendingZelkoCloudEntry& entry, Date now) {
    if (!entry.lastAttemptAt)
        return true;
    const double elapsed = now - *entry.lastAttemptAt;
    // If the clock was set back, the last attempt lies in the future and elapsed is negative; the
    // entry then waits, even where the delay is 0.
    return elapsed >= 0 && elapsed >= retryDelay(entry.attemptCount);
}

// Batches may nest, since they count depth on the queue. The queue must outlive the batch, because
// the destructor calls back into it.
ZelkoCloudPendingQueue::WriteBatch::WriteBatch(ZelkoCloudPendingQueue& queue) : m_queue(queue) {
    ++m_queue.m_writeBatchDepth;
}

ZelkoCloudPendingQueue::WriteBatch::~WriteBatch() {
    // An inner batch leaves the held-back flag for the outermost one, which writes once for all
    // the changes. A batch without changes writes nothing.
    if (--m_queue.m_writeBatchDepth > 0 || !m_queue.m_writeHeldBack)
        return;
    m_queue.m_writeHeldBack = false;
    m_queue.persist();
}

// Rebuilds the index lazily, so whatever removes or reorders entries must clear m_positionsValid
// or lookups would return wrong positions. If an id occurs twice, the first position counts.
// Returns -1 for an unknown id.
qsizetype ZelkoCloudPendingQueue::indexOf(const QUuid& id) {
    if (!m_positionsValid) {
        m_positions.clear();
        m_positions.reserve(m_entries.size());
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            if (!m_positions.contains(m_entries[i].payload.id))
                m_positions.insert(m_entries[i].payload.id, i);
        m_positionsValid = true;
    }
    return m_positions.value(id, -1);
}

void ZelkoCloudPendingQueue::enqueue(const ZelkoCloudPayload& payload, bool shouldNotifyLiveActivity) {
    const qsizetype existing = indexOf(payload.id);
    // The flag is sticky: once an entry asks for the notification, a later enqueue with false does
    // not withdraw it.
    const bool keepsFlag = existing >= 0 && m_entries[existing].shouldNotifyLiveActivity.value_or(false);
    // A fresh entry has no last attempt and a count of 0, so new content is due immediately
    // instead of inheriting the old delay.
    PendingZelkoCloudEntry entry{payload, m_clock.now(), std::nullopt, 0,
                                 keepsFlag || shouldNotifyLiveActivity};
    if (existing >= 0) {
        // Content older than the queued version is ignored, and an equal time replaces it. With
        // 100 queued, 99 is dropped while 100 and 101 are taken.
        if (payload.updatedAt < m_entries[existing].payload.updatedAt)
            return;
        m_entries[existing] = std::move(entry);
    } else {
        // indexOf has just made the index valid, so it can be extended instead of rebuilt. The
        // insert must precede the append: with three entries the size is 3, the position the new
        // one will get.
        m_positions.insert(payload.id, m_entries.size());
        m_entries.append(std::move(entry));
    }
    persist();
}

void ZelkoCloudPendingQueue::mergeStoredEntries() {
    if (mergeStoredIntoMemory())
        persist();
}

bool ZelkoCloudPendingQueue::mergeStoredIntoMemory() {
    // Set before anything is read, so a persist that follows this merge does not load the stored
    // queue a second time.
    m_storedEntriesMerged = true;
    // Merging what this queue wrote itself, unchanged since, changes nothing.
    if (storedFileMatchesMemory())
        return false;
    LoadResult loaded = loadEntries(m_storeKey);
    // Replaces the earlier held list, so elements that can be opened by now become entries and are
    // no longer written back as raw objects.
    m_heldStoredEntries = loaded.held;
    if (loaded.entries.isEmpty())
        return false;
    // Works on a copy so that the result can be compared with memory; if nothing changed, the
    // caller is spared a write.
    QList<PendingZelkoCloudEntry> merged = m_entries;
    QHash<QUuid, qsizetype> positions;
    positions.reserve(merged.size() + loaded.entries.size());
    for (qsizetype i = 0; i < merged.size(); ++i)
        if (!positions.contains(merged[i].payload.id))
            positions.insert(merged[i].payload.id, i);
    for (const auto& stored : loaded.entries) {
        const auto it = positions.constFind(stored.payload.id);
        if (it == positions.constEnd()) {
            positions.insert(stored.payload.id, merged.size());
            // Appending also records the position, so a second stored element with the same id is
            // compared with the first instead of being added twice. On a tie in updatedAt, the
            // version already merged stays.
            merged.append(stored);
        } else if (stored.payload.updatedAt > merged[*it].payload.updatedAt) {
            merged[*it] = stored;
        }
    }
    if (merged == m_entries)
        return false;
    m_entries = std::move(merged);
    m_positionsValid = false;
    return true;
}

bool ZelkoCloudPendingQueue::storedFileMatchesMemory() {
    // Held elements rule out the shortcut even if the file is unchanged, because the key may be
    // readable by now and they need another try at loading.
    if (!m_memoryMatchesLastWrite || !m_lastWritten || !m_heldStoredEntries.isEmpty())
        return false;
    const auto content = m_storage.readMirrorFile(m_storeKey);
    // Compares the queue bytes without their mirror record, since m_lastWritten holds the bare
    // array as saveEntries built it.
    return content && unwrapMirror(*content) == *m_lastWritten;
}

QList<PendingZelkoCloudEntry> ZelkoCloudPendingQueue::eligibleEntries(bool force) const {
    // A forced run ignores the retry delays and returns entries that were attempted a moment ago
    // as well.
    if (force)
        return m_entries;
    QList<PendingZelkoCloudEntry> due;
    for (const auto& entry : m_entries) {
        if (isDue(entry, m_clock.now()))
            due.append(entry);
    }
    return due;
}

// Takes the time once so that the entries of one attempt share it. Payloads stay untouched, so the
// following save can reuse their sealed text.
void ZelkoCloudPendingQueue::markAttempted(const QSet<QUuid>& payloadIDs) {
    const Date now = m_clock.now();
    for (auto& entry : m_entries) {
        if (payloadIDs.contains(entry.payload.id)) {
            entry.lastAttemptAt = now;
            entry.attemptCount += 1;
        }
    }
    persist();
}

// Puts the retained entries first, then the rest in their old order. With A, B, C, D queued, A
// acknowledged and C retained, the result is C, B, D.
void ZelkoCloudPendingQueue::removeUploaded(const QSet<QUuid>& acknowledgedIDs,
                                            const QList<PendingZelkoCloudEntry>& retainedEntries) {
    // Retained ids are excluded from the old list because their entries are already in the new
    // one; without this they would appear twice. An id that is both acknowledged and retained
    // stays queued.
    QSet<QUuid> excluded = acknowledgedIDs;
    for (const auto& retained : retainedEntries)
        excluded.insert(retained.payload.id);
    QList<PendingZelkoCloudEntry> next = retainedEntries;
    next.append(withoutIDs(m_entries, excluded));
    m_entries = std::move(next);
    m_positionsValid = false;
    persist();
}

void ZelkoCloudPendingQueue::remove(const QSet<QUuid>& payloadIDs) {
    if (payloadIDs.isEmpty())
        return;
    m_entries = withoutIDs(m_entries, payloadIDs);
    m_positionsValid = false;
    persist();
}

void ZelkoCloudPendingQueue::removeDeletions() {
    const auto before = m_entries.size();
    m_entries.removeIf([](const PendingZelkoCloudEntry& entry) { return entry.payload.isTombstone(); });
    // Without a tombstone in the queue nothing moved, so the index stays valid and no write is
    // needed.
    if (m_entries.size() == before)
        return;
    m_positionsValid = false;
    persist();
}

void ZelkoCloudPendingQueue::clear() {
    // Counts the stored entries as merged, so the next persist does not try to load them again.
    m_storedEntriesMerged = true;
    m_entries.clear();
    m_positionsValid = false;
    // Held elements have to go too, or the next save would write them back into the new file.
    m_heldStoredEntries.clear();
    m_storedElements.clear();
    // The files are gone: nothing held back is left to write, and nothing is known to be stored.
    m_writeHeldBack = false;
    m_lastWritten.reset();
    m_memoryMatchesLastWrite = false;
    m_storage.removeMirror(m_storeKey);
    m_storage.removeMirror(m_legacyStoreKey);
}

void ZelkoCloudPendingQueue::persist() {
    // Memory has changed by now, so the last written bytes no longer vouch for it. This stays
    // false during a batch, and after a save that could not seal.
    m_memoryMatchesLastWrite = false;
    // A change before the stored entries were merged would otherwise overwrite them.
    if (!m_storedEntriesMerged)
        mergeStoredIntoMemory();
    // Comes after the merge, so even inside a batch the stored entries are in memory from the
    // first change on.
    if (m_writeBatchDepth > 0) {
        m_writeHeldBack = true;
        return;
    }
    m_memoryMatchesLastWrite = saveEntries(m_storeKey, m_entries);
}

ZelkoCloudPendingQueue::LoadResult ZelkoCloudPendingQueue::loadEntries(const QString& itemName) {
    LoadResult result;
    const auto content = m_storage.readMirrorFile(itemName);
    if (!content)
        return result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(unwrapMirror(*content), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        qCWarning(lcCloud, "Zelko Cloud could not read the pending upload queue");
        return result;
    }
    // Each element on its own: a damaged one costs that element, not the queue.
    std::optional<std::optional<QByteArray>> key; // looked up once, on the first sealed element
    for (const QJsonValue& element : document.array()) {
        if (!element.isObject()) {
            ++result.dropped;
            continue;
        }
        const QJsonObject object = element.toObject();
        if (!object.contains(kEncryptedPayload)) {
            try {
                result.entries.append(PendingZelkoCloudEntry::fromJson(object));
            } catch (const ZelkoError&) {
                ++result.dropped;
            }
            continue;
        }
        if (!key) {
            // Reset just before the lookup, so that the flag tells about this load and not about
            // an earlier one.
            m_keyUnavailableDuringLoad = false;
            // Loading never creates a key, since a new one could not open elements that were
            // sealed before it existed.
            key = queueKey(false);
        }
        if (auto entry = openStoredEntry(object, *key)) {
            // Reached without a key as well, when the legacy opener could read the element.
            result.entries.append(std::move(*entry));
        } else if (!*key && m_keyUnavailableDuringLoad) {
            // Kept as the raw object, so that saveEntries writes it back and a later load can try
            // again. With the key missing instead of unavailable, waiting would not help, and the
            // element counts as dropped.
            result.held.append(object);
        } else {
            ++result.dropped;
        }
    }
    if (result.dropped > 0)
        qCWarning(lcCloud, "Zelko Cloud skipped %lld unreadable pending uploads", qlonglong(result.dropped));
    if (!result.held.isEmpty())
        qCInfo(lcCloud, "Zelko Cloud keeps %lld pending uploads until the keychain is available",
               qlonglong(result.held.size()));
    return result;
}

std::optional<PendingZelkoCloudEntry>
ZelkoCloudPendingQueue::openStoredEntry(const QJsonObject& stored, const std::optional<QByteArray>& key) {
    try {
        const QByteArray sealed = json::requireBase64(stored, kEncryptedPayload);
        PendingZelkoCloudEntry entry;
        // The bookkeeping lies beside the sealed payload in the clear. It is read first, so a
        // malformed value rejects the element before any decryption.
        entry.enqueuedAt = json::requireDate(stored, kEnqueuedAt);
        entry.lastAttemptAt = json::optionalDate(stored, kLastAttemptAt);
        entry.attemptCount = json::requireInt64(stored, kAttemptCount);
        entry.shouldNotifyLiveActivity = json::optionalBool(stored, kNotify);

        std::optional<QByteArray> plaintext;
        if (key) {
            try {
                plaintext = crypto::aesGcmOpen(*key, crypto::SealedBox::fromCombined(sealed), queueLabel);
            } catch (const crypto::CryptoError&) {
            }
        }
        if (plaintext) {
            // Opened but undecodable: no second attempt.
            entry.payload = ZelkoCloudPayload::fromEncodedJson(*plaintext);
            return entry;
        }
        // Reached without a key or after a failed opening. The opener signals failure by throwing,
        // which the outer handler turns into nullopt.
        if (!m_legacyOpener)
            return std::nullopt;
        entry.payload = ZelkoCloudPayload::fromEncodedJson(m_legacyOpener(sealed));
        return entry;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool ZelkoCloudPendingQueue::saveEntries(const QString& itemName,
                                         const QList<PendingZelkoCloudEntry>& entries) {
    if (itemName == m_storeKey)
        m_memoryMatchesLastWrite = false;
    // The compact JSON array, element by element: an entry unchanged since the last write keeps
    // the element it was written as.
    QHash<QUuid, StoredElement> elements;
    elements.reserve(entries.size());
    QByteArray bytes("[");
    const auto appendElement = [&bytes](const QByteArray& element) {
        // The opening bracket makes the size 1, so the first element gets no comma. An empty queue
        // without held elements is written as "[]".
        if (bytes.size() > 1)
            bytes += ',';
        bytes += element;
    };
    for (const auto& entry : entries) {
        const auto cached = m_storedElements.constFind(entry.payload.id);
        const bool known = cached != m_storedElements.constEnd();
        if (known && cached->entry == entry) {
            appendElement(cached->json);
            elements.insert(entry.payload.id, *cached);
            continue;
        }
        QString sealed;
        if (known && cached->entry.payload == entry.payload) {
            // When markAttempted raises a count from 0 to 1, the entry differs but its payload
            // does not, so just the JSON around the ciphertext is rebuilt.
            sealed = cached->sealedPayload; // only its attempts or flags changed
        } else {
            try {
                sealed = QString::fromLatin1(sealStoredPayload(entry).toBase64());
            } catch (const std::exception&) {
                // The previous file stays; the entries in memory are complete and the next save
                // retries.
                qCWarning(lcCloud,
                          "Zelko Cloud could not seal the pending upload queue; keeping the stored copy");
                return false;
            }
        }
        QJsonObject object;
        object.insert(kEncryptedPayload, sealed);
        object.insert(kEnqueuedAt, entry.enqueuedAt.toJson());
        json::insertOptional(object, kLastAttemptAt, entry.lastAttemptAt);
        object.insert(kAttemptCount, entry.attemptCount);
        json::insertOptional(object, kNotify, entry.shouldNotifyLiveActivity);
        const QByteArray element = QJsonDocument(object).toJson(QJsonDocument::Compact);
        appendElement(element);
        elements.insert(entry.payload.id, StoredElement{entry, sealed, element});
    }
    if (itemName == m_storeKey) {
        // Held elements are not in the entries, so leaving them out would erase them from storage
        // with the first save.
        for (const QJsonObject& held : m_heldStoredEntries)
            appendElement(QJsonDocument(held).toJson(QJsonDocument::Compact));
    }
    bytes += ']';
    m_storedElements = std::move(elements);
    m_storage.writeMirror(bytes, itemName);
    // Remembers the exact bytes for storedFileMatchesMemory, which uses them to skip loading this
    // queue's own file.
    if (itemName == m_storeKey)
        m_lastWritten = std::move(bytes);
    return true;
}

// Uses the same label as openStoredEntry; the two must agree for the text to open again. Its
// exceptions end the save in saveEntries, before anything is written.
QByteArray ZelkoCloudPendingQueue::sealStoredPayload(const PendingZelkoCloudEntry& entry) {
    const auto key = queueKey(true);
    if (!key)
        throw ZelkoCloudCryptoError(ZelkoCloudCryptoError::Kind::keyUnavailable);
    const crypto::SealedBox box = crypto::aesGcmSeal(*key, entry.payload.encodedJson(), queueLabel);
    // The combined form is split again by fromCombined when loading, so a nonce or tag of another
    // size is refused here, before it is stored.
    if (box.nonce.size() != crypto::gcmNonceSize || box.tag.size() != crypto::gcmTagSize)
        throw ZelkoCloudCryptoError(ZelkoCloudCryptoError::Kind::failedToSealPayload);
    return box.combined();
}

// Returns nullopt if there is no usable key. Failures are not cached, so the next call asks the
// storage again.
std::optional<QByteArray> ZelkoCloudPendingQueue::queueKey(bool creationAllowed) {
    if (m_cachedKey)
        return m_cachedKey;
    const auto read = m_storage.readSecureItem(queueKeyItemName);
    switch (read.status) {
    case ZelkoCloudPendingQueueStorage::SecureReadStatus::found:
        m_cachedKey = read.bytes;
        return m_cachedKey;
    case ZelkoCloudPendingQueueStorage::SecureReadStatus::unavailable:
        // Never replace a key that may well exist.
        m_keyUnavailableDuringLoad = true;
        return std::nullopt;
    case ZelkoCloudPendingQueueStorage::SecureReadStatus::missing:
        break;
    }
    if (!creationAllowed)
        return std::nullopt;
    const QByteArray key = crypto::randomBytes(crypto::aesKeySize);
    // The key is cached after it has been stored. Entries sealed with a key that was never saved
    // could not be opened after a restart.
    if (!m_storage.writeSecureItem(key, queueKeyItemName))
        return std::nullopt;
    m_cachedKey = key;
    return m_cachedKey;
}

} // namespace zelko
