#pragma once

#include "capture/ClipboardViewModelTestSupport.h"
#include "cloud/CloudTestSupport.h"
#include "common/AccountCoordinatorFixture.h"

#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudKeyStore.h"
#include "cloudsync/ZelkoCloudCoordinator.h"
#include "platform/memory/MemoryNetworkPathMonitor.h"
#include "platform/memory/MemoryNotificationCenter.h"
#include "platform/memory/MemoryWakeMonitor.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace zelko {
inline void PrintTo(const ZelkoCloudStatus& status, std::ostream* os) {
    *os << "status " << int(status.statusCase()) << ' ' << status.failureMessage().toStdString();
}
} // namespace zelko

namespace zelko::test {

// A failure whose status the fake provider reports as it is.
struct FakeProviderError : std::runtime_error {
    explicit FakeProviderError(ZelkoCloudStatus s, bool reauth = false)
        : std::runtime_error("fake provider failure"), status(std::move(s)),
          requiresReauthentication(reauth) {}
    ZelkoCloudStatus status;
    bool requiresReauthentication;
};

inline std::exception_ptr
providerFailure(ZelkoCloudStatus status = ZelkoCloudStatus::Case::temporarilyUnavailable,
                bool reauth = false) {
    return std::make_exception_ptr(FakeProviderError(std::move(status), reauth));
}

// A sync back end in memory. With `cloudKit` it behaves as the CloudKit provider does for the
// encryption calls (a fixed, uninitialised state; proofs and unlocks do nothing); otherwise it
// keeps the account's encryption state as a server does. Every call is logged; any call can be
// made to fail or to wait until the test releases it.
class FakeSyncProvider final : public QObject, public ClipboardSyncProvider {
    Q_OBJECT
public:
    enum class Op {
        registerDevice,
        fetchEncryptionState,
        initializeEncryption,
        resetEncryption,
        bootstrapEncryptionProof,
        unlockEncryption,
        fetchStatus,
        fetchDevices,
        removeDevice,
        sendHeartbeat,
        uploadItems,
        fetchChanges,
        downloadFile,
    };

    struct Upload {
        QList<ZelkoCloudPayload> payloads;
        QHash<QUuid, QString> files;
        std::optional<QUuid> liveItem;
        QList<QUuid> ids() const {
            QList<QUuid> result;
            for (const auto& payload : payloads)
                result.append(payload.id);
            return result;
        }
    };

    bool cloudKit = true;
    ZelkoCloudEncryptionState serverState;
    QString deviceEntryID = QStringLiteral("entry-1");
    QString deviceID = QStringLiteral("5f0c8a8e-1111-4222-8333-444455556666");
    std::optional<bool> registeredEncryptionReady = true;
    ZelkoCloudSnapshot snapshot = [] {
        ZelkoCloudSnapshot s;
        s.participates = true;
        s.deviceCount = 1;
        s.encryptionReady = true;
        return s;
    }();
    QList<ZelkoCloudDevice> devices;
    QList<Upload> uploads;
    // The ids the back end acknowledges of a batch; all of them when unset.
    std::function<QList<QUuid>(const Upload&)> acknowledge;
    QList<SyncProviderRecord> records;
    std::optional<QByteArray> nextCursor;
    QList<std::optional<QByteArray>> fetchCursors;
    QList<int> fetchLimits;
    QStringList removedDeviceIDs;
    QList<qint64> unlockedEpochs;
    QList<qint64> bootstrappedEpochs;
    QByteArray downloadBytes = QByteArrayLiteral("file bytes");
    QList<double> downloadProgress;
    QStringList downloadedRecords;
    QList<Op> calls;
    // The signed-in user as each call began, beside `calls`, once `signedInUser` is set.
    std::function<std::optional<QString>()> signedInUser;
    QList<std::optional<QString>> callUsers;
    // When set, the membership answer for the user signed in as the call begins.
    std::function<ZelkoCloudSnapshot(const std::optional<QString>& user)> snapshotFor;
    // An initialisation of an account that has encryption already answers its state.
    bool initializeAnswersExistingState = false;
    // A reset that the back end stores although it answers with a failure.
    bool resetStoresBeforeFailing = false;

    void failNext(Op op, std::exception_ptr error = providerFailure()) { m_failNext[op].push_back(error); }
    void failAlways(Op op, std::exception_ptr error = providerFailure()) { m_failAlways[op] = error; }
    void stopFailing(Op op) { m_failAlways.erase(op); }
    void hold(Op op) { m_held.insert(op); }
    void release(Op op) {
        m_held.erase(op);
        Q_EMIT released();
    }
    int count(Op op) const { return int(std::count(calls.begin(), calls.end(), op)); }

    // A server state whose account encryption exists at `epoch` with `envelope`.
    void initializeServer(qint64 epoch, ZelkoCloudKeyEnvelope envelope, bool proofReady = true) {
        serverState = {};
        serverState.initialized = true;
        serverState.activeEpoch = epoch;
        serverState.envelope = std::move(envelope);
        serverState.proofReady = proofReady;
    }

    QCoro::Task<ZelkoCloudDevice> registerDevice() override {
        co_await enter(Op::registerDevice);
        ZelkoCloudDevice device;
        device.id = deviceEntryID;
        device.deviceID = deviceID;
        device.deviceName = QStringLiteral("Test Laptop");
        device.encryptionReady = registeredEncryptionReady;
        co_return device;
    }
    QCoro::Task<ZelkoCloudEncryptionState> fetchEncryptionState() override {
        co_await enter(Op::fetchEncryptionState);
        co_return cloudKit ? ZelkoCloudEncryptionState::cloudKitFixedState() : copy(serverState);
    }
    QCoro::Task<ZelkoCloudEncryptionState> initializeEncryption(ZelkoCloudKeyEnvelope envelope,
                                                                QByteArray) override {
        co_await enter(Op::initializeEncryption);
        if (cloudKit)
            co_return ZelkoCloudEncryptionState::cloudKitFixedState();
        if (serverState.initialized) {
            if (initializeAnswersExistingState)
                co_return copy(serverState);
            throw FakeProviderError(ZelkoCloudStatus::failed(QStringLiteral("encryption_exists")));
        }
        initializeServer(1, envelope, false);
        co_return copy(serverState);
    }
    QCoro::Task<ZelkoCloudEncryptionState> resetEncryption(qint64 fromEpoch, ZelkoCloudKeyEnvelope envelope,
                                                           QByteArray) override {
        if (resetStoresBeforeFailing && !cloudKit)
            initializeServer(fromEpoch + 1, envelope, false);
        co_await enter(Op::resetEncryption);
        if (cloudKit)
            co_return ZelkoCloudEncryptionState::cloudKitFixedState();
        initializeServer(fromEpoch + 1, envelope, false);
        co_return copy(serverState);
    }
    QCoro::Task<> bootstrapEncryptionProof(qint64 epoch) override {
        co_await enter(Op::bootstrapEncryptionProof);
        bootstrappedEpochs.append(epoch);
        if (!cloudKit)
            serverState.proofReady = true;
    }
    QCoro::Task<> unlockEncryption(qint64 epoch) override {
        co_await enter(Op::unlockEncryption);
        unlockedEpochs.append(epoch);
    }
    QCoro::Task<ZelkoCloudSnapshot> fetchStatus() override {
        // A provider reads the account that is signed in when the call begins.
        const std::optional<ZelkoCloudSnapshot> answer =
            snapshotFor ? std::optional(snapshotFor(currentUser())) : std::nullopt;
        co_await enter(Op::fetchStatus);
        co_return answer ? *answer : copy(snapshot);
    }
    QCoro::Task<QList<ZelkoCloudDevice>> fetchDevices() override {
        co_await enter(Op::fetchDevices);
        co_return copy(devices);
    }
    QCoro::Task<ZelkoCloudDevice> removeDevice(QString id) override {
        removedDeviceIDs.append(id);
        co_await enter(Op::removeDevice);
        ZelkoCloudDevice device;
        device.id = id;
        device.deviceID = deviceID;
        co_return device;
    }
    QCoro::Task<> sendHeartbeat() override { co_await enter(Op::sendHeartbeat); }
    QCoro::Task<QList<ZelkoCloudUploadedItem>> uploadItems(QList<ZelkoCloudPayload> payloads,
                                                           QHash<QUuid, QString> files,
                                                           std::optional<QUuid> liveItem) override {
        Upload upload{payloads, files, liveItem};
        uploads.append(upload);
        co_await enter(Op::uploadItems);
        const QList<QUuid> acknowledged = acknowledge ? acknowledge(upload) : upload.ids();
        QList<ZelkoCloudUploadedItem> result;
        for (const QUuid& id : acknowledged)
            result.append(ZelkoCloudUploadedItem{
                QStringLiteral("server-") + id.toString(QUuid::WithoutBraces), id, Date(0)});
        co_return result;
    }
    QCoro::Task<SyncProviderChanges> fetchChanges(std::optional<QByteArray> cursor, int limit) override {
        fetchCursors.append(cursor);
        fetchLimits.append(limit);
        co_await enter(Op::fetchChanges);
        co_return SyncProviderChanges{records, nextCursor};
    }
    QCoro::Task<> downloadFile(QString recordName, QString destination,
                               std::function<void(double)> progress) override {
        downloadedRecords.append(recordName);
        for (double value : downloadProgress)
            progress(value);
        co_await enter(Op::downloadFile);
        QFile file(destination);
        if (!file.open(QIODevice::WriteOnly))
            throw FakeProviderError(ZelkoCloudStatus::failed(QStringLiteral("cannot write")));
        file.write(downloadBytes);
    }

    ZelkoCloudStatus statusForError(std::exception_ptr error) const override {
        try {
            std::rethrow_exception(error);
        } catch (const FakeProviderError& fake) {
            return fake.status;
        } catch (const ZelkoCloudCryptoError& crypto) {
            if (crypto.kind() == ZelkoCloudCryptoError::Kind::keyUnavailable)
                return ZelkoCloudStatus::Case::encryptionKeyUnavailable;
            return ZelkoCloudStatus::failed(crypto.userMessage());
        } catch (const std::exception& other) {
            return ZelkoCloudStatus::failed(QString::fromUtf8(other.what()));
        }
    }
    bool requiresReauthentication(std::exception_ptr error) const override {
        try {
            std::rethrow_exception(error);
        } catch (const FakeProviderError& fake) {
            return fake.requiresReauthentication;
        } catch (...) {
            return false;
        }
    }

Q_SIGNALS:
    void released();

private:
    // QCoro moves what `co_return` names: hand out copies of the fake's own state.
    template <typename T> static T copy(const T& value) { return value; }

    std::optional<QString> currentUser() const { return signedInUser ? signedInUser() : std::nullopt; }

    QCoro::Task<> enter(Op op) {
        calls.append(op);
        callUsers.append(currentUser());
        while (m_held.count(op))
            co_await qCoro(this, &FakeSyncProvider::released);
        auto next = m_failNext.find(op);
        if (next != m_failNext.end() && !next->second.empty()) {
            auto error = next->second.front();
            next->second.pop_front();
            std::rethrow_exception(error);
        }
        auto always = m_failAlways.find(op);
        if (always != m_failAlways.end())
            std::rethrow_exception(always->second);
    }

    std::map<Op, std::deque<std::exception_ptr>> m_failNext;
    std::map<Op, std::exception_ptr> m_failAlways;
    std::set<Op> m_held;
};

inline ZelkoAccountUser testUser(const QString& id = QStringLiteral("user-1")) {
    return ZelkoAccountUser{id, QStringLiteral("Ada"), QStringLiteral("ada@example.com")};
}

// The coordinator over the fakes: a signed-in account, a history view model, the key store on
// a memory keychain, the queue in memory, the cursor in a temporary folder, the manual clock.
class CoordinatorFixture : public ::testing::Test {
protected:
    CoordinatorFixture() {
        ZelkoCloudCrypto::clearActiveContext(QStringLiteral("user-1"));
        ZelkoCloudCrypto::clearActiveContext(QStringLiteral("user-2"));
        account.signIn(testUser());
        viewModel = std::make_unique<ClipboardViewModel>(ClipboardViewModel::Dependencies{
            historyStore, [this] { return limits; }, pasteboard, scheduler(), defaults(), workspace, paths,
            filesDirectory(), runner, nullptr});
    }
    ~CoordinatorFixture() override {
        coordinator.reset();
        ZelkoCloudCrypto::clearActiveContext(QStringLiteral("user-1"));
        ZelkoCloudCrypto::clearActiveContext(QStringLiteral("user-2"));
    }

    ManualScheduler& scheduler() { return account.scheduler; }
    MemoryUserDefaults& defaults() { return account.defaults; }
    Date now() { return scheduler().now(); }
    QString storageRoot() const { return temp.path() + QStringLiteral("/data"); }
    QString filesDirectory() const { return storageRoot() + QStringLiteral("/files"); }

    // Builds the coordinator; participation as stored (on unless a test turned it off).
    // An operation's result with the status and message it left, taken the moment it returned
    // (before the sync loop it restarted runs).
    template <typename T> struct Observed {
        bool done = false;
        std::optional<T> value;
        ZelkoCloudStatus status;
        std::optional<QString> error;
    };
    template <typename T> std::shared_ptr<Observed<T>> observe(QCoro::Task<T> task) {
        auto out = std::make_shared<Observed<T>>();
        observeInto(std::move(task), out);
        return out;
    }
    template <typename T> QCoro::Task<> observeInto(QCoro::Task<T> task, std::shared_ptr<Observed<T>> out) {
        out->value = co_await std::move(task);
        out->status = coordinator->status();
        out->error = coordinator->encryptionError();
        out->done = true;
    }

    ZelkoCloudCoordinator& make(bool participating = true) {
        if (participating)
            defaults().setBool(ZelkoCloudCoordinator::enabledDefaultsKey, true);
        coordinator = std::make_unique<ZelkoCloudCoordinator>(ZelkoCloudCoordinator::Dependencies{
            *viewModel, account.coordinator, provider, provider.cloudKit, keys, queueStorage,
            LocalMirrorStore(storageRoot()), defaults(), scheduler(), workspace, storageRoot(),
            [this]() -> QCoro::Task<CloudAccountStatus> {
                if (cloudAccountThrows)
                    throw std::runtime_error("no cloud database");
                co_return cloudAccount;
            },
            &notifications, &wake, [this] { return limits; }, [this] { ++popupShows; },
            [this] { ++settingsRaises; },
            [this](QString reason) -> QCoro::Task<OwnerAuthenticationResult> {
                authenticationReasons.append(reason);
                co_return ownerAnswer;
            },
            &network});
        return *coordinator;
    }

    // Runs everything that is due now: posted tasks, and the Qt events that resume coroutines
    // waiting for a signal.
    void settle() {
        for (int round = 0; round < 20; ++round) {
            scheduler().runPending();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        scheduler().runPending();
    }

    // Starts a coordinator operation; it goes on as the manual clock runs.
    template <typename T> std::shared_ptr<detail::Outcome<T>> start(QCoro::Task<T> task) {
        auto outcome = std::make_shared<detail::Outcome<T>>();
        detail::capture(std::move(task), *outcome);
        return outcome;
    }
    template <typename T> T finish(QCoro::Task<T> task) {
        auto outcome = start(std::move(task));
        settle();
        EXPECT_TRUE(outcome->done);
        if (outcome->error)
            std::rethrow_exception(outcome->error);
        if constexpr (!std::is_void_v<T>)
            return *outcome->value;
    }

    ClipboardEntry addText(const QString& text) {
        ClipboardEntry entry = testing::textEntry(text, now());
        QList<ClipboardEntry> entries = viewModel->entries();
        entries.prepend(entry);
        viewModel->setEntries(entries);
        return entry;
    }
    void replaceEntry(const ClipboardEntry& entry) {
        QList<ClipboardEntry> entries = viewModel->entries();
        for (auto& e : entries) {
            if (e.id() == entry.id())
                e = entry;
        }
        viewModel->setEntries(entries);
    }
    void deleteEntry(const QUuid& id) {
        QList<ClipboardEntry> entries = viewModel->entries();
        for (auto& e : entries) {
            if (e.id() == id) {
                e.setDeletedAt(now());
                e.setUpdatedAt(now());
            }
        }
        viewModel->setEntries(entries);
    }
    // A file entry from another device whose file is not on this computer.
    ClipboardEntry remoteFile(std::optional<qint64> size, QString name = QStringLiteral("Photo.jpg"),
                              bool deleted = false) {
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = name;
        fields.date = now();
        fields.createdAt = now();
        fields.updatedAt = now();
        if (deleted)
            fields.deletedAt = now();
        ClipboardFileMetadata file;
        file.displayName = name;
        file.fileSizeBytes = size;
        file.isReferenceOnly = true;
        fields.fileMetadata = file;
        return ClipboardEntry(std::move(fields));
    }
    // Puts payloads into the stored queue, as an earlier run of the program left them; the
    // coordinator merges them in with its first encryption refresh.
    void plantQueue(const QList<std::pair<ZelkoCloudPayload, bool>>& payloads) {
        ZelkoCloudPendingQueue queue(queueStorage, scheduler().clock());
        queue.mergeStoredEntries();
        for (const auto& [payload, notify] : payloads)
            queue.enqueue(payload, notify);
    }
    static ZelkoCloudPayload textPayload(int n, qsizetype bytes = 10) {
        ZelkoCloudPayload payload = cloudtest::samplePayload(n);
        payload.content = QString(bytes, QLatin1Char('x'));
        return payload;
    }
    QList<qsizetype> uploadSizes() const {
        QList<qsizetype> sizes;
        for (const auto& upload : provider.uploads)
            sizes.append(upload.payloads.size());
        return sizes;
    }
    QList<QUuid> queuedIDs() const {
        QList<QUuid> ids;
        for (const auto& entry : coordinator->pendingEntries())
            ids.append(entry.payload.id);
        return ids;
    }
    ZelkoCloudCursorStore cursorStore() const {
        return ZelkoCloudCursorStore::syncCursor(LocalMirrorStore(storageRoot()));
    }
    // A plain (format 0) record of a payload.
    static SyncProviderRecord plainRecord(const ZelkoCloudPayload& payload) {
        SyncProviderRecord record;
        record.id = payload.id;
        record.formatVersion = 0;
        record.encryptedPayload = payload.encodedJson();
        record.updatedAt = payload.updatedAt;
        record.sourceDeviceID = payload.sourceDeviceID;
        return record;
    }
    ZelkoCloudPayload remotePayload(int n, const QString& text) {
        ZelkoCloudPayload payload = cloudtest::samplePayload(n);
        payload.content = text;
        payload.date = now();
        payload.createdAt = now();
        payload.updatedAt = now();
        return payload;
    }

    QTemporaryDir temp;
    AccountCoordinatorFixture account;
    testing::FolderStoragePaths paths{temp.path()};
    testing::RecordingHistoryStore historyStore{account.scheduler};
    MemoryPasteboard pasteboard;
    MemoryWorkspace workspace;
    testing::ManualBackgroundRunner runner;
    HistoryLimits limits;
    std::unique_ptr<ClipboardViewModel> viewModel;
    ZelkoCloudKeyStore keys{account.secureItems, account.defaults};
    cloudtest::MemoryQueueStorage queueStorage;
    MemoryNotificationCenter notificationCenter{account.scheduler};
    ZelkoCloudMacNotificationService notifications{notificationCenter, account.scheduler, account.defaults};
    MemoryWakeMonitor wake;
    MemoryNetworkPathMonitor network;
    FakeSyncProvider provider;
    CloudAccountStatus cloudAccount = CloudAccountStatus::available;
    bool cloudAccountThrows = false;
    OwnerAuthenticationResult ownerAnswer = OwnerAuthenticationResult::authenticated;
    QStringList authenticationReasons;
    int popupShows = 0;
    int settingsRaises = 0;
    std::unique_ptr<ZelkoCloudCoordinator> coordinator;
};

inline const QString user1 = QStringLiteral("user-1");

// The account's encryption kept by a server: a known sync key and Recovery Key per epoch.
class ServerKeysFixture : public CoordinatorFixture {
protected:
    ServerKeysFixture() { provider.cloudKit = false; }

    QByteArray syncKey(qint64 epoch) const { return QByteArray(32, char('a' + epoch)); }
    QByteArray recoveryBytes(qint64 epoch) const { return QByteArray(20, char('0' + epoch)); }
    QString recoveryText(qint64 epoch) const {
        return ZelkoCloudCrypto::formatRecoveryKey(recoveryBytes(epoch));
    }
    const ZelkoCloudKeyEnvelope& envelope(qint64 epoch) {
        auto it = m_envelopes.find(epoch);
        if (it == m_envelopes.end())
            it = m_envelopes
                     .emplace(epoch, ZelkoCloudCrypto::wrapSyncKey(syncKey(epoch), recoveryBytes(epoch),
                                                                   user1, epoch))
                     .first;
        return it->second;
    }
    // This computer holds the sync key (and a Recovery Key copy) of `epoch`.
    void holdKey(qint64 epoch, bool cached = true) {
        keys.storeAndActivateSyncKey(syncKey(epoch), user1, epoch);
        keys.storePendingRecoveryKey(recoveryText(epoch), user1, epoch);
        keys.markPendingRecoveryKeyEpoch(user1, epoch);
        if (!cached)
            ZelkoCloudCrypto::clearActiveContext(user1);
    }
    bool keyActive(qint64 epoch) const { return ZelkoCloudCrypto::hasActiveKey(user1, epoch); }

    static std::optional<ZelkoCloudCryptoError::Kind> cryptoFailure(const std::function<void()>& work) {
        try {
            work();
        } catch (const ZelkoCloudCryptoError& error) {
            return error.kind();
        }
        return std::nullopt;
    }

    // A computer that joined an account at `epoch` and holds its key: Cloud runs.
    void joinedAt(qint64 epoch) {
        provider.initializeServer(epoch, envelope(epoch));
        holdKey(epoch);
        make();
        settle();
        ASSERT_EQ(coordinator->status(), ZelkoCloudStatus(ZelkoCloudStatus::Case::ready));
    }

private:
    std::map<qint64, ZelkoCloudKeyEnvelope> m_envelopes;
};

} // namespace zelko::test
