#pragma once

#include "cloud/ClipboardSyncProvider.h"
#include "cloud/ZelkoCloudCursorStore.h"
#include "cloud/ZelkoCloudV1Error.h"
#include "cloud/ZelkoCloudV1Records.h"
#include "foundation/Json.h"
#include "platform/HttpClient.h"

#include <QObject>
#include <QUrl>
#include <optional>
#include <utility>

namespace zelko {

class ZelkoAccountCoordinator;

// The client of the Zelko sync server (version 1) and the server implementation of the sync
// provider. Every request carries the account's access token and this computer's device id; a
// rejected token is refreshed once and the request resent once with the same headers; every
// answer's rotated token goes back to the account client. Main thread.
class ZelkoCloudV1APIProvider final : public QObject, public ClipboardSyncProvider {
    Q_OBJECT
public:
    static constexpr double requestTimeoutSeconds = 60;
    // The label that key proofs sign; the server checks against the same 17 characters.
    static inline const QString proofLabel = QStringLiteral("zelko-cloud-proof");

    // `baseURL` is the root of the Cloud interface (see `cloudBaseURL`); the account
    // coordinator and the HTTP client must outlive the provider.
    ZelkoCloudV1APIProvider(ZelkoAccountCoordinator& account, HttpClient& http, QUrl baseURL,
                            ZelkoCloudCursorStore cursorStore, QObject* parent = nullptr);
    ~ZelkoCloudV1APIProvider() override;

    // The server root with "v1" and "cloud" appended.
    static QUrl cloudBaseURL(const QUrl& serverBaseURL);
    const QUrl& baseURL() const { return m_baseURL; }
    const ZelkoCloudCursorStore& cursorStore() const { return m_cursorStore; }

    // --- The sync-provider interface ---
    QCoro::Task<ZelkoCloudDevice> registerDevice() override;
    QCoro::Task<ZelkoCloudEncryptionState> fetchEncryptionState() override;
    QCoro::Task<ZelkoCloudEncryptionState> initializeEncryption(ZelkoCloudKeyEnvelope envelope,
                                                                QByteArray syncKey) override;
    QCoro::Task<ZelkoCloudEncryptionState> resetEncryption(qint64 fromEpoch, ZelkoCloudKeyEnvelope envelope,
                                                           QByteArray syncKey) override;
    QCoro::Task<> bootstrapEncryptionProof(qint64 epoch) override;
    QCoro::Task<> unlockEncryption(qint64 epoch) override;
    QCoro::Task<ZelkoCloudSnapshot> fetchStatus() override;
    QCoro::Task<QList<ZelkoCloudDevice>> fetchDevices() override;
    QCoro::Task<ZelkoCloudDevice> removeDevice(QString id) override;
    QCoro::Task<> sendHeartbeat() override;
    QCoro::Task<QList<ZelkoCloudUploadedItem>> uploadItems(QList<ZelkoCloudPayload> payloads,
                                                           QHash<QUuid, QString> files,
                                                           std::optional<QUuid> liveItem) override;
    // Recovers once from a rejected cursor by clearing the stored cursor and starting over; the
    // limit is not used: a page holds what the server sends.
    QCoro::Task<SyncProviderChanges> fetchChanges(std::optional<QByteArray> cursor, int limit) override;
    // The sync server holds no files: always fails.
    QCoro::Task<> downloadFile(QString recordName, QString destination,
                               std::function<void(double)> progress) override;
    ZelkoCloudStatus statusForError(std::exception_ptr error) const override;
    bool requiresReauthentication(std::exception_ptr error) const override;

    // --- Calls of the CloudKit provider ---
    // Copies for devices that still read the server; notifications suppressed.
    QCoro::Task<QList<ZelkoCloudUploadedItem>> uploadLegacyBridgeItems(QList<ZelkoCloudPayload> payloads);
    // Tells the phones about a new item; nothing for a deletion.
    QCoro::Task<> sendItemNotification(ZelkoCloudPayload payload);
    QCoro::Task<> reportDiagnostic(QString code, QString severity);
    QCoro::Task<ZelkoCloudCompatibility> fetchCompatibility();

    // --- Pieces, public for tests ---
    QCoro::Task<SyncProviderChanges> fetchChangesPage(std::optional<QByteArray> cursor);
    // A sealed batch item of the signed-in user's payload; a tombstone carries no content.
    // Throws ZelkoCloudCryptoError, sealing errors, and ZelkoCloudV1Error for a payload without
    // an identifier.
    cloudv1::BatchItem makeBatchItem(const ZelkoCloudPayload& payload, bool includePresentation) const;
    // action|…: label, "1", action, user, device, epoch, challenge id, nonce.
    static QString proofMessage(const QString& action, const QString& userID, const QString& deviceID,
                                qint64 epoch, const QString& challengeId, const QString& nonce);
    // The error of an answer (never throws).
    static ZelkoCloudV1Error serverError(const QByteArray& body, int status);
    static bool isTokenRejection(const QByteArray& body, int status);
    static std::optional<QString> errorText(const std::optional<QString>& code,
                                            const std::optional<QString>& message);

    // The request frame: URL, time-out, headers, token. Throws sessionExpired without a
    // session, HttpTransportError(InvalidUrl) for a URL that cannot be formed.
    QCoro::Task<HttpRequest> makeRequest(QString path, QList<std::pair<QString, QString>> query = {});
    // Sends with the single refresh and resend; any status is returned.
    QCoro::Task<HttpResponse> perform(HttpRequest request);
    // Sends and checks status and error bodies; the body of a good answer.
    QCoro::Task<QByteArray> sendChecked(HttpRequest request);

private:
    // A good answer's record; a body that does not decode is "Invalid Zelko Cloud response.".
    template <typename Record> static Record decodeAnswer(const QByteArray& body) {
        try {
            return Record::fromJson(json::parseObject(body));
        } catch (const JsonError& error) {
            throwInvalidAnswer(error);
        }
    }
    [[noreturn]] static void throwInvalidAnswer(const JsonError& error);
    struct Proof {
        QString challengeId;
        QString proof;
    };
    QCoro::Task<std::optional<Proof>> requestProof(QString action, qint64 epoch, bool wanted);
    QString deviceId() const;
    QString deviceName() const;
    std::optional<QString> signedInUserID() const;
    void setJsonBody(HttpRequest& request, const QJsonObject& body) const;

    ZelkoAccountCoordinator& m_account;
    HttpClient& m_http;
    QUrl m_baseURL;
    ZelkoCloudCursorStore m_cursorStore;
};

} // namespace zelko
