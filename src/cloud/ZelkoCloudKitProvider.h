#pragma once

#include "cloud/ClipboardSyncProvider.h"
#include "cloud/ZelkoCloudCursorStore.h"
#include "cloud/ZelkoCloudKitTransport.h"
#include "foundation/Scheduler.h"
#include "platform/CloudError.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <memory>
#include <optional>

namespace zelko {

class HttpClient;
class UserDefaults;
class ZelkoAccountCoordinator;
class ZelkoCloudKeyStore;
class ZelkoCloudMacNotificationService;
class ZelkoCloudV1APIProvider;

// The sync provider on the cloud database: items and devices live as records in the signed-in
// user's zone, through one transport per user. The sync server still serves six calls: the
// compatibility verdict, bridge copies for devices that read only the server, the phone notice,
// diagnostics, the encryption state and the import of items only the server holds. Main thread;
// operations re-check that the provider still exists after every await.
class ZelkoCloudKitProvider final : public QObject, public ClipboardSyncProvider {
    Q_OBJECT
public:
    struct Dependencies {
        ZelkoAccountCoordinator& account;
        HttpClient& http;
        QUrl serverBaseURL; // the sync server's root; "v1/cloud" is appended
        CloudDatabase& database;
        Scheduler& scheduler;
        UserDefaults& defaults;
        LocalMirrorStore mirror;    // cursor files
        QString temporaryDirectory; // private
        // Loads the stored sync key of an epoch for the server import; none: only a key already
        // active is used.
        ZelkoCloudKeyStore* keyStore = nullptr;
        ZelkoCloudMacNotificationService* notifications = nullptr;
    };

    static inline const QString platformWord = QStringLiteral("macos");
    static constexpr double compatibilityLifeSeconds = 300;
    static constexpr double importSpacingSeconds = 3;
    static constexpr double importRetrySeconds = 300;
    static constexpr double attentionIntervalSeconds = 43200;
    static inline const QString attentionKeyPrefix = QStringLiteral("zelko.cloudkit.error.");

    explicit ZelkoCloudKitProvider(Dependencies dependencies, QObject* parent = nullptr);
    ~ZelkoCloudKitProvider() override;

    ZelkoCloudV1APIProvider& legacyAPI() const;
    const ZelkoCloudCursorStore& legacyCursorStore() const { return m_legacyCursorStore; }
    const std::shared_ptr<ZelkoCloudKitTransport>& transport() const { return m_transport; }
    const std::optional<Date>& legacyMigrationRetryAfter() const { return m_legacyMigrationRetryAfter; }
    const std::optional<Date>& legacyBridgeImportedAt() const { return m_legacyBridgeImportedAt; }

    // --- The sync-provider interface ---
    QCoro::Task<ZelkoCloudDevice> registerDevice() override;
    QCoro::Task<ZelkoCloudEncryptionState> fetchEncryptionState() override;
    QCoro::Task<ZelkoCloudEncryptionState> initializeEncryption(ZelkoCloudKeyEnvelope envelope,
                                                                QByteArray syncKey) override;
    QCoro::Task<ZelkoCloudEncryptionState> resetEncryption(qint64 fromEpoch, ZelkoCloudKeyEnvelope envelope,
                                                           QByteArray syncKey) override;
    QCoro::Task<> bootstrapEncryptionProof(qint64 epoch) override;
    QCoro::Task<> unlockEncryption(qint64 epoch) override;
    // Never makes this computer's device record: after it left, it stays out.
    QCoro::Task<ZelkoCloudSnapshot> fetchStatus() override;
    QCoro::Task<QList<ZelkoCloudDevice>> fetchDevices() override;
    QCoro::Task<ZelkoCloudDevice> removeDevice(QString id) override;
    QCoro::Task<> sendHeartbeat() override;
    QCoro::Task<QList<ZelkoCloudUploadedItem>> uploadItems(QList<ZelkoCloudPayload> payloads,
                                                           QHash<QUuid, QString> files,
                                                           std::optional<QUuid> liveItem) override;
    QCoro::Task<SyncProviderChanges> fetchChanges(std::optional<QByteArray> cursor, int limit) override;
    QCoro::Task<> downloadFile(QString recordName, QString destination,
                               std::function<void(double)> progress) override;
    // May post an attention notice and send a diagnostic.
    ZelkoCloudStatus statusForError(std::exception_ptr error) const override;
    bool requiresReauthentication(std::exception_ptr error) const override;

    // --- Pieces, public for tests ---
    // The transport of the signed-in user, its zone prepared; starts the background upgrade and
    // runs the server import when it is due.
    QCoro::Task<std::shared_ptr<ZelkoCloudKitTransport>> prepareTransport();
    // The sync server's `legacyBridgeRequired`, read at most once per 300 s.
    QCoro::Task<bool> refreshCompatibility();
    QCoro::Task<> importLegacyServerItems(std::shared_ptr<ZelkoCloudKitTransport> transport,
                                          bool bridgeRequired);
    // The item of one server record, opened with the active sync key of `userID`.
    static ZelkoCloudKitItem makeImportedItem(const SyncProviderRecord& record, const QString& userID);
    static ZelkoCloudKitItem makeItem(const ZelkoCloudPayload& payload, const QHash<QUuid, QString>& files);
    static SyncProviderRecord makeRecord(const ZelkoCloudKitItem& item);
    static ZelkoCloudDevice makeDevice(const ZelkoCloudKitDevice& device);

    // The error that stands for a partial failure.
    static CloudError primaryError(const CloudError& error);
    struct Attention {
        QString code;
        bool isError = false; // level "error", else "warning"
    };
    static Attention attentionFor(int cloudErrorCode);
    static QString attentionMessage(const QString& code);
    void reportAttention(const CloudError& error) const;

private:
    QCoro::Task<> runLegacyImportStep(std::shared_ptr<ZelkoCloudKitTransport> transport);
    QString deviceId() const;
    QString deviceName() const;

    ZelkoAccountCoordinator& m_account;
    CloudDatabase& m_database;
    Scheduler& m_scheduler;
    UserDefaults& m_defaults;
    QString m_temporaryDirectory;
    ZelkoCloudKeyStore* m_keyStore;
    QPointer<ZelkoCloudMacNotificationService> m_notifications;
    QPointer<ZelkoCloudV1APIProvider> m_legacyAPI;

    std::shared_ptr<ZelkoCloudKitTransport> m_transport;
    std::optional<QString> m_transportUserID;
    std::optional<Date> m_legacyMigrationRetryAfter;
    std::optional<Date> m_legacyBridgeImportedAt;
    bool m_legacyImportRunning = false;
    ZelkoCloudCursorStore m_legacyCursorStore;
    std::optional<ZelkoCloudCompatibility> m_compatibility;
    std::optional<Date> m_compatibilityCheckedAt;
    mutable QHash<QString, Date> m_diagnosticReportedAt;
};

} // namespace zelko
