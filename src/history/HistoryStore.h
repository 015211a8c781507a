#pragma once

#include "foundation/Clock.h"
#include "foundation/Crypto.h"
#include "foundation/Scheduler.h"
#include "history/HistoryStoring.h"
#include "history/SecureItemStore.h"
#include "history/SerialWorkQueue.h"

#include <atomic>
#include <memory>
#include <optional>

namespace zelko {

class UserDefaults;

// Reads bytes as a combined AES-GCM box (12-byte nonce, ciphertext, 16-byte tag). Throws
// crypto::CryptoError for fewer than 28 bytes.
crypto::SealedBox makeSealedBox(const QByteArray& bytes);

// The history on disk: one file in the storage root holding the JSON array of all entries,
// sealed with AES-256-GCM under the key kept as the secure item "historyEncryptionKey". Reads
// once at start-up, keeps the entries in memory and rewrites the whole file on every save, on a
// serial background queue. Main thread.
//
// Nothing it cannot read is ever overwritten: while the key is unavailable the file is held back
// and merged in once the key can be read; a file that does not open with a readable key is
// moved aside (same folder, suffix with the time) and logged before the next write. A key item
// that is not a 256-bit key is damaged: it is kept aside and a new key is made.
//
// A save that cannot get the key keeps the entries in memory and logs that once. When nothing
// is held back it is tried again every `keyRetrySeconds` on the scheduler, if one is given,
// until the key reads; held-back entries are merged by the next save. The end is logged too.
class HistoryStore final : public HistoryStoring {
    Q_OBJECT
public:
    // The user-defaults key of the plain history of older versions.
    static inline const QString key = QStringLiteral("clipboard.history.entries");
    static inline const QString keychainKey = QStringLiteral("historyEncryptionKey");
    static inline const QString ioQueueLabel = QStringLiteral("zelko.history.store.io");
    static constexpr double keyRetrySeconds = 15.0;

    // The history file's name: a fixed digest and the extension "bin".
    static QString historyFileName();

    // Loads the history; the storage root is the one of `secureItems`' mirror store.
    HistoryStore(UserDefaults& defaults, const SecureItemStore& secureItems, const Clock& clock,
                 QObject* parent = nullptr);
    // The same, with retries of saves that waited for the key on `scheduler`, which must outlive
    // the store.
    HistoryStore(UserDefaults& defaults, const SecureItemStore& secureItems, Scheduler& scheduler,
                 QObject* parent = nullptr);
    ~HistoryStore() override;

    const std::optional<QString>& fileURL() const { return m_fileURL; }
    // The file's bytes are held back because the key could not be read at start-up.
    bool isHoldingBack() const { return m_deferredDiskData.has_value(); }
    // The last entries could not be sealed for want of the key; they are tried again.
    bool isWaitingForKey() const { return m_waitingForKey; }

    // Whether the key could be read at the last attempt, and if not, why.
    enum class KeyState { Readable, Locked, Unreachable };
    KeyState keyState() const { return m_keyState; }

    QList<ClipboardEntry> loadEntries() const override { return m_cache; }
    void save(const QList<ClipboardEntry>& entries) override;
    void waitForPendingWrites() override;

    // Held-back entries into current ones: a known id is replaced in place only by a later
    // `updatedAt`; new ids are appended in their order.
    static QList<ClipboardEntry> merge(const QList<ClipboardEntry>& current,
                                       const QList<ClipboardEntry>& heldBack);

Q_SIGNALS:
    void keyStateChanged();

private:
    enum class OpenFailure { None, KeyUnavailable, KeyMissing, Unreadable };
    struct OpenResult {
        OpenFailure failure = OpenFailure::None;
        QList<ClipboardEntry> entries;
        QString reason; // for the log; never contents
    };

    // The entries at start; `openedWithKey` tells that the file opened with the stored key.
    QList<ClipboardEntry> load(bool& openedWithKey);
    QList<ClipboardEntry> loadLegacy();
    SecureItemReadResult readKey() const;
    std::optional<QByteArray> encryptionKey() const;
    // Opens the bytes where they lie: unless the key could not be read, they are gone after.
    OpenResult open(QByteArray& bytes) const;
    static OpenResult openWithKey(const QByteArray& key, QByteArray bytes);
    bool recoverDeferredEntries();
    // Moves the unreadable file out of the way; false when it could not, and then nothing may
    // be written over it.
    bool setAside(const QByteArray& bytes, const QString& reason);
    // Seals and writes `entries` and waits for the disk.
    bool writeNow(const QByteArray& key, const QList<ClipboardEntry>& entries);
    // Encodes, seals and writes `entries` on the queue.
    void enqueueSealedWrite(const QByteArray& key, const QList<ClipboardEntry>& entries);
    // Seals and queues the cache, or waits for the key.
    void writeCache();
    void waitForKey();
    void keyIsReadable();
    // After an attempt to read the key failed with `m_keyFailure`.
    void noteKeyUnavailable();
    void setKeyState(KeyState state);

    UserDefaults& m_defaults;
    const SecureItemStore& m_secureItems;
    const Clock& m_clock;
    Scheduler* m_scheduler = nullptr;
    TimerId m_keyRetry = 0;
    bool m_waitingForKey = false;
    // Why the last attempt had no key, for the log.
    mutable KeychainStatus m_keyFailure = keychain_status::success;
    KeyState m_keyState = KeyState::Readable;
    std::optional<QString> m_storageRoot;
    std::optional<QString> m_fileURL;
    QList<ClipboardEntry> m_cache;
    std::optional<QByteArray> m_deferredDiskData;
    // An unreadable file could not be moved aside: writes stay off for this run.
    bool m_writesBlocked = false;
    // Legacy entries that are not in the file yet; the legacy key goes once they are.
    bool m_legacyAwaitingFile = false;
    std::shared_ptr<std::atomic<bool>> m_lastWriteSucceeded = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<SerialWorkQueue> m_ioQueue;
};

} // namespace zelko
