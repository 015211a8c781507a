#include "history/HistoryStore.h"

#include "foundation/Hashing.h"
#include "foundation/Json.h"
#include "foundation/Log.h"
#include "history/PrivateFiles.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <limits>

namespace zelko {

namespace {

const QString historyFileSalt = QStringLiteral("gnomon|gnomon-bramble-knol-r4");

// The whole file, with room after it for the JSON reader's padding, so that neither the opening
// nor the reading copies it again.
std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    if (size < 0 || size > std::numeric_limits<qsizetype>::max() - ClipboardEntry::jsonReadPadding)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(qsizetype(size) + ClipboardEntry::jsonReadPadding);
    bytes.resize(qsizetype(size));
    adviseHugePages(bytes.data(), bytes.size());
    qint64 done = 0;
    while (done < size) {
        const qint64 read = file.read(bytes.data() + done, size - done);
        if (read <= 0)
            break;
        done += read;
    }
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    // A file that changed its length while read is read again the plain way.
    if (done != size || !file.atEnd()) {
        file.seek(0);
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
    }
    return bytes;
}

// Pieces of the JSON text sealed and written one after the other, so that a large history is
// never held as a whole text, nor sealed into a second copy of it.
constexpr qsizetype writePieceSize = 256 * 1024;

bool writeHistoryFile(const QString& root, const QString& path, const QByteArray& key,
                      const QList<ClipboardEntry>& entries) {
    bool written = false;
    try {
        crypto::AesGcmSealStream seal(key);
        written =
            createPrivateFolder(root) && writePrivateFileAtomically(path, [&](QIODevice& file) {
                QByteArray sealed;
                sealed.reserve(writePieceSize + 64 * 1024);
                const auto put = [&file](const QByteArray& bytes) {
                    return file.write(bytes) == bytes.size();
                };
                return put(seal.nonce()) &&
                       ClipboardEntry::writeListJson(entries, writePieceSize,
                                                     [&](QByteArrayView piece) {
                                                         seal.update(piece.data(), piece.size(), sealed);
                                                         return put(sealed);
                                                     }) &&
                       put(seal.finish());
            });
    } catch (const crypto::CryptoError& error) {
        qCWarning(lcHistory, "The history could not be sealed: %s", error.what());
        return false;
    }
    if (!written)
        qCWarning(lcHistory, "The history file could not be written; the next save tries again");
    return written;
}

} // namespace

crypto::SealedBox makeSealedBox(const QByteArray& bytes) {
    return crypto::SealedBox::fromCombined(bytes);
}

QString HistoryStore::historyFileName() {
    return sha256HexOfText(historyFileSalt) + QStringLiteral(".bin");
}

HistoryStore::HistoryStore(UserDefaults& defaults, const SecureItemStore& secureItems, const Clock& clock,
                           QObject* parent)
    : HistoryStoring(parent), m_defaults(defaults), m_secureItems(secureItems), m_clock(clock),
      m_storageRoot(secureItems.mirror().storageRoot()),
      m_ioQueue(std::make_unique<SerialWorkQueue>(ioQueueLabel)) {
    if (m_storageRoot)
        m_fileURL = QDir(*m_storageRoot).filePath(historyFileName());
    bool openedWithKey = false;
    m_cache = load(openedWithKey);
    // Make sure a key exists, unless the file waits for the one that could not be read or the
    // file was just opened with it: each read of the key may be a round trip to the keyring.
    if (!m_deferredDiskData && !openedWithKey && !encryptionKey())
        noteKeyUnavailable();
}

HistoryStore::HistoryStore(UserDefaults& defaults, const SecureItemStore& secureItems, Scheduler& scheduler,
                           QObject* parent)
    : HistoryStore(defaults, secureItems, scheduler.clock(), parent) {
    m_scheduler = &scheduler;
}

HistoryStore::~HistoryStore() {
    if (m_scheduler && m_keyRetry)
        m_scheduler->cancel(m_keyRetry);
    if (m_waitingForKey)
        qCWarning(lcHistory, "Quitting while the history key cannot be read: the history file stays as it "
                             "was, and the entries since then are not saved");
    // The queue drains before it stops: the last save reaches the disk.
    m_ioQueue.reset();
}

SecureItemReadResult HistoryStore::readKey() const {
    // Any other length is a damaged item: sealing would fail on it at every save.
    return m_secureItems.read(keychainKey,
                              [](const QByteArray& value) { return value.size() == crypto::aesKeySize; });
}

std::optional<QByteArray> HistoryStore::encryptionKey() const {
    const SecureItemReadResult stored = readKey();
    if (stored.isFound())
        return stored.data;
    if (stored.isUnavailable()) {
        m_keyFailure = stored.status;
        return std::nullopt;
    }

    QByteArray fresh;
    try {
        fresh = crypto::randomBytes(crypto::aesKeySize);
    } catch (const crypto::CryptoError& error) {
        qCWarning(lcHistory, "No history key could be made: %s", error.what());
        return std::nullopt;
    }
    // Adding never replaces: if an item turned up since the read, that one is the key.
    KeychainStatus addFailure = keychain_status::notAvailable;
    switch (m_secureItems.addIfAbsent(fresh, keychainKey, &addFailure)) {
    case SecureItemStore::AddOutcome::Added:
        qCInfo(lcHistory, "Made a new history key");
        return fresh;
    case SecureItemStore::AddOutcome::AlreadyExists: {
        const SecureItemReadResult again = readKey();
        if (again.isFound())
            return again.data;
        m_keyFailure = again.status;
        return std::nullopt;
    }
    case SecureItemStore::AddOutcome::Failed:
        break;
    }
    m_keyFailure = addFailure;
    return std::nullopt;
}

HistoryStore::OpenResult HistoryStore::openWithKey(const QByteArray& key, QByteArray bytes) {
    OpenResult result;
    try {
        result.entries = ClipboardEntry::listFromJson(crypto::aesGcmOpenCombined(key, std::move(bytes)));
    } catch (const crypto::CryptoError& error) {
        result.failure = OpenFailure::Unreadable;
        result.reason = QString::fromUtf8(error.what());
    } catch (const JsonError& error) {
        result.failure = OpenFailure::Unreadable;
        result.reason = QStringLiteral("an entry cannot be decoded: ") + QString::fromUtf8(error.what());
    }
    return result;
}

HistoryStore::OpenResult HistoryStore::open(QByteArray& bytes) const {
    const SecureItemReadResult key = readKey();
    if (key.isUnavailable()) {
        m_keyFailure = key.status;
        return {OpenFailure::KeyUnavailable, {}, QStringLiteral("the history key cannot be read now")};
    }
    if (key.isMissing())
        return {OpenFailure::KeyMissing, {}, QStringLiteral("there is no history key")};
    return openWithKey(key.data, std::move(bytes));
}

QList<ClipboardEntry> HistoryStore::load(bool& openedWithKey) {
    if (m_fileURL) {
        if (std::optional<QByteArray> bytes = readFile(*m_fileURL)) {
            const qsizetype size = bytes->size();
            OpenResult opened = open(*bytes);
            switch (opened.failure) {
            case OpenFailure::None:
                openedWithKey = true;
                return opened.entries;
            case OpenFailure::KeyUnavailable:
                // Held back, never overwritten: the key may be readable later.
                qCWarning(lcHistory,
                          "The history key cannot be read now; holding the history file (%lld bytes) back",
                          static_cast<long long>(size));
                m_deferredDiskData = std::move(*bytes);
                noteKeyUnavailable();
                break;
            case OpenFailure::KeyMissing:
                setAside(*bytes, opened.reason);
                break;
            case OpenFailure::Unreadable:
                // Opened where they lay: the bytes are the file's no more, only the file is.
                setAside({}, opened.reason);
                break;
            }
        } else if (QFile::exists(*m_fileURL)) {
            setAside({}, QStringLiteral("the file cannot be read"));
        }
    }
    return loadLegacy();
}

QList<ClipboardEntry> HistoryStore::loadLegacy() {
    const std::optional<QByteArray> legacy = m_defaults.dataValue(key);
    if (!legacy)
        return {};
    QList<ClipboardEntry> entries;
    try {
        entries = ClipboardEntry::listFromJson(*legacy);
    } catch (const JsonError& error) {
        qCWarning(lcHistory, "The older history in the user defaults cannot be decoded (%s); left in place",
                  error.what());
        return {};
    }
    // The plain copy goes only once the entries are in the file.
    m_legacyAwaitingFile = true;
    if (m_fileURL && !m_deferredDiskData && !m_writesBlocked) {
        if (const std::optional<QByteArray> historyKey = encryptionKey();
            historyKey && writeNow(*historyKey, entries)) {
            m_defaults.remove(key);
            m_legacyAwaitingFile = false;
            qCInfo(lcHistory, "Moved %lld entries of the older history into the history file",
                   static_cast<long long>(entries.size()));
        }
    }
    return entries;
}

bool HistoryStore::setAside(const QByteArray& bytes, const QString& reason) {
    const QString stamp = m_clock.now().toQDateTime().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = *m_fileURL + QStringLiteral(".unreadable-") + stamp;
    QString target = base;
    for (int attempt = 2; QFile::exists(target); ++attempt)
        target = base + QLatin1Char('-') + QString::number(attempt);

    bool moved = QFile::rename(*m_fileURL, target);
    // The file is gone already: keep the bytes that were read from it.
    if (!moved && !QFile::exists(*m_fileURL))
        moved = bytes.isEmpty() || writePrivateFileAtomically(target, bytes);
    if (!moved) {
        m_writesBlocked = true;
        qCCritical(lcHistory,
                   "The history file cannot be opened (%s) and cannot be moved aside; it will not be "
                   "overwritten, and this session's history is not saved",
                   qUtf8Printable(reason));
        return false;
    }
    qCWarning(lcHistory, "The history file cannot be opened (%s); moved it aside as %s",
              qUtf8Printable(reason), qUtf8Printable(QFileInfo(target).fileName()));
    return true;
}

QList<ClipboardEntry> HistoryStore::merge(const QList<ClipboardEntry>& current,
                                          const QList<ClipboardEntry>& heldBack) {
    QHash<QUuid, Date> updatedById;
    for (const ClipboardEntry& entry : current)
        updatedById.insert(entry.id(), entry.updatedAt());
    QList<ClipboardEntry> result = current;
    for (const ClipboardEntry& entry : heldBack) {
        const auto known = updatedById.constFind(entry.id());
        if (known == updatedById.constEnd()) {
            result.append(entry);
            updatedById.insert(entry.id(), entry.updatedAt());
            continue;
        }
        if (entry.updatedAt() > *known) {
            // The index follows the replacement, so a repeated id never goes back in time.
            updatedById.insert(entry.id(), entry.updatedAt());
            for (ClipboardEntry& candidate : result) {
                if (candidate.id() == entry.id()) {
                    candidate = entry;
                    break;
                }
            }
        }
    }
    return result;
}

bool HistoryStore::recoverDeferredEntries() {
    if (!m_deferredDiskData)
        return true;
    // A copy is opened: the held bytes stay as they are until they are merged or set aside.
    QByteArray bytes = *m_deferredDiskData;
    OpenResult opened = open(bytes);
    switch (opened.failure) {
    case OpenFailure::KeyUnavailable:
        return false;
    case OpenFailure::KeyMissing:
    case OpenFailure::Unreadable:
        // Readable now, or certainly gone: keep the bytes aside and go on with what we have.
        if (!setAside(*m_deferredDiskData, opened.reason))
            return false;
        m_deferredDiskData.reset();
        return true;
    case OpenFailure::None:
        break;
    }
    m_deferredDiskData.reset();
    m_cache = merge(m_cache, opened.entries);
    qCInfo(lcHistory, "Recovered %lld held-back entries", static_cast<long long>(opened.entries.size()));
    Q_EMIT didRecoverEntries(m_cache);
    return true;
}

void HistoryStore::save(const QList<ClipboardEntry>& entries) {
    m_cache = entries;
    if (!m_fileURL || m_writesBlocked)
        return;
    writeCache();
}

void HistoryStore::writeCache() {
    if (!recoverDeferredEntries()) {
        if (!m_writesBlocked)
            waitForKey();
        return;
    }
    const std::optional<QByteArray> historyKey = encryptionKey();
    if (!historyKey) {
        waitForKey();
        return;
    }
    keyIsReadable();
    enqueueSealedWrite(*historyKey, m_cache);
    if (m_legacyAwaitingFile) {
        waitForPendingWrites();
        if (m_lastWriteSucceeded->load()) {
            m_defaults.remove(key);
            m_legacyAwaitingFile = false;
        }
    }
}

void HistoryStore::waitForKey() {
    noteKeyUnavailable();
    if (!m_waitingForKey) {
        m_waitingForKey = true;
        qCWarning(lcHistory,
                  "The history cannot be saved now: there is no readable history key (status %d). The "
                  "entries stay in memory and are saved once the key can be read",
                  int(m_keyFailure));
    }
    // Held-back entries are merged only by a save, which carries the owner's newest list; a
    // retry from here could merge into an older one.
    if (m_scheduler && !m_keyRetry && !m_deferredDiskData) {
        m_keyRetry = m_scheduler->schedule(keyRetrySeconds, [this] {
            m_keyRetry = 0;
            if (m_waitingForKey && m_fileURL && !m_writesBlocked && !m_deferredDiskData)
                writeCache();
        });
    }
}

void HistoryStore::keyIsReadable() {
    if (m_scheduler && m_keyRetry) {
        m_scheduler->cancel(m_keyRetry);
        m_keyRetry = 0;
    }
    setKeyState(KeyState::Readable);
    if (!m_waitingForKey)
        return;
    m_waitingForKey = false;
    qCInfo(lcHistory, "The history can be saved again");
}

void HistoryStore::noteKeyUnavailable() {
    // A locked keyring says so; anything else (no answer, a bus error) is told as unreachable.
    const bool locked =
        m_keyFailure == keychain_status::interactionNotAllowed || m_keyFailure == keychain_status::authFailed;
    setKeyState(locked ? KeyState::Locked : KeyState::Unreachable);
}

void HistoryStore::setKeyState(KeyState state) {
    if (state == m_keyState)
        return;
    m_keyState = state;
    Q_EMIT keyStateChanged();
}

bool HistoryStore::writeNow(const QByteArray& key, const QList<ClipboardEntry>& entries) {
    enqueueSealedWrite(key, entries);
    waitForPendingWrites();
    return m_lastWriteSucceeded->load();
}

void HistoryStore::enqueueSealedWrite(const QByteArray& key, const QList<ClipboardEntry>& entries) {
    // Entries are immutable and shared: the queue encodes and seals its own snapshot of the list
    // while the main thread goes on.
    m_ioQueue->enqueue(
        [root = *m_storageRoot, path = *m_fileURL, key, entries, succeeded = m_lastWriteSucceeded] {
            succeeded->store(writeHistoryFile(root, path, key, entries));
        });
}

void HistoryStore::waitForPendingWrites() {
    m_ioQueue->drain();
}

} // namespace zelko
