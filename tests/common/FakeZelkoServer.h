#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <functional>
#include <optional>

namespace zelko::test {

// A small HTTP/1.1 Zelko server on loopback for tests. It serves the account API below "/v1"
// and the sync API below "/v1/cloud", keeps a tiny account and a tiny sync service in memory,
// logs every request, and can be told to fail in any way: any status or body, expired tokens,
// ended sessions, rejected cursors, answers held until the test releases them, and connections
// closed without an answer.
class FakeZelkoServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString target;                        // the request line's target, query included
        QString path;                          // e.g. "/v1/auth/refresh"
        QList<QPair<QString, QString>> query;  // decoded query items, in order
        QHash<QByteArray, QByteArray> headers; // lower-case names
        QList<QByteArray> headerOrder;         // lower-case names as they arrived
        QByteArray body;
        bool hasBody = false;
        QString route() const { return QString::fromLatin1(method) + QLatin1Char(' ') + path; }
        QJsonObject json() const;
        QString bearer() const;
        QString header(const QByteArray& name) const { return QString::fromUtf8(headers.value(name)); }
        std::optional<QString> queryItem(const QString& name) const;
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
    };

    FakeZelkoServer();
    ~FakeZelkoServer() override;

    // The server root; the account client talks to root + "/v1", the sync client to
    // root + "/v1/cloud".
    QUrl baseURL() const;
    QUrl cloudURL() const;
    // The web sign-in page: it signs the visitor in at once and sends the browser on to the
    // program's callback "zelko://auth/apple" with the attempt's state and a made-up identity.
    QUrl signInPageURL() const;

    QList<Request> requests;
    QStringList routes() const;
    int count(const QString& route) const;
    QList<Request> requestsFor(const QString& route) const;
    const Request& last(const QString& route) const;

    // One-shot answers for a route ("POST /v1/auth/refresh"), used in order before the model.
    void enqueue(const QString& route, Reply reply);
    // {"message": message}: the account server's error body.
    void enqueueError(const QString& route, int status, const QString& message);
    // The sync server's error body: {"error": error, "message": message}, each left out when
    // absent (error may be text or an object).
    void enqueueEnvelope(const QString& route, int status, std::optional<QJsonValue> error,
                         std::optional<QString> message = std::nullopt);
    // Requests of the route wait until `release` (or the server is destroyed).
    void hold(const QString& route) { m_held.insert(route); }
    void release(const QString& route);
    int heldCount() const { return m_waiting.size(); }
    // Requests of the route are read and then the connection is closed without an answer.
    void dropConnections(const QString& route) { m_dropped.insert(route); }
    // The next answer of any route carries rotated-token headers.
    void rotateOnNextResponse(const QString& token, const QByteArray& expiresIn);
    // Every answer carries rotated-token headers with a new token each time.
    bool rotateOnEveryResponse = false;

    // --- The account model ---
    QJsonObject user{{QStringLiteral("id"), QStringLiteral("user-1")},
                     {QStringLiteral("displayName"), QStringLiteral("Ada")}};
    QJsonArray devices;
    qint64 maxDevices = 3;
    double expiresIn = 3600;
    bool rotateRefreshTokens = true;
    bool wrapProfile = true;
    QSet<QString> accessTokens;
    QSet<QString> refreshTokens;
    std::optional<QJsonObject> pushSubscription;
    // Makes every access token rejected with "token_expired".
    void expireAccessTokens() { accessTokens.clear(); }
    // Ends the session: refresh tokens are refused with "session_expired".
    void expireSession();
    QString lastIssuedAccessToken;
    QString lastIssuedRefreshToken;
    // Starts a session as if the user had signed in before.
    void seedSession(const QString& accessToken, const QString& refreshToken);

    // --- The sync model (/v1/cloud) ---
    // The label that key proofs sign; the client must use the same one.
    static const QString proofLabel;

    struct CloudDevice {
        QString id;
        QString deviceId;
        QJsonObject registration; // the body the device registered with
        bool encryptionReady = false;
        QString joinedAt;
        std::optional<QString> lastSeenAt;
        std::optional<QString> lastSyncAt;
        QJsonObject toJson() const;
    };
    QList<CloudDevice> cloudDevices;
    // Registers a device directly, as if it had called "devices/register".
    CloudDevice& addCloudDevice(const QString& deviceId, const QString& name);
    CloudDevice* cloudDevice(const QString& deviceId);

    // Items are kept as the RemoteItem objects that "items/sync" returns, in change order.
    struct StoredItem {
        qint64 sequence = 0;
        QJsonObject remote;
    };
    QList<StoredItem> items;
    // Stores (or replaces, by clientItemId in any case) an item as a new change.
    void putItem(const QJsonObject& remoteItem);
    std::optional<QJsonObject> item(const QString& clientItemId) const;
    // How many changes one "items/sync" answer holds.
    int pageSize = 100;
    // Every cursor handed out so far is refused with "invalid_cursor".
    void invalidateCursors() { ++m_cursorGeneration; }
    // "items/*", "notifications/item" and "devices/heartbeat" ask for a registered device.
    bool requireRegisteredDevice = false;

    // The account's encryption state, as "encryption" answers it.
    QJsonObject encryption{{QStringLiteral("initialized"), false}};
    QMap<qint64, QString> proofVerifiers; // by epoch
    struct Challenge {
        QString action;
        qint64 epoch = 0;
        QString nonce;
        QString deviceId;
    };
    QMap<QString, Challenge> challenges; // open challenges by id
    QStringList acceptedProofs;          // "action:epoch" of every proof that checked out

    QJsonObject compatibility{{QStringLiteral("minimumCloudKitVersion"), QStringLiteral("1.0")},
                              {QStringLiteral("legacyBridgeRequired"), false},
                              {QStringLiteral("outdatedDeviceCount"), 0}};
    QList<QJsonObject> batches;           // every accepted "items/batch" body
    QList<QJsonObject> itemNotifications; // every "notifications/item" body
    QList<QJsonObject> diagnostics;       // every "diagnostics" body

    // The server's clock: each change is stamped one second after the previous one, in the
    // ISO 8601 form with milliseconds.
    QString stamp();

private:
    void handleConnection();
    void process(QTcpSocket* socket);
    Reply answer(const Request& request);
    Reply answerAccount(const Request& request);
    Reply answerCloud(const Request& request, const QString& path);
    Reply answerCloudItems(const Request& request, const QString& path);
    Reply answerCloudEncryption(const Request& request, const QString& path);
    std::optional<Reply> checkProof(const Request& request, const QString& action, qint64 epoch,
                                    const QString& challengeId, const QString& proof);
    void respond(QTcpSocket* socket, Reply reply);
    QString issueAccessToken();
    QString issueRefreshToken();
    std::optional<Reply> checkBearer(const Request& request) const;

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QMap<QString, QList<Reply>> m_queued;
    QSet<QString> m_held;
    QSet<QString> m_dropped;
    QList<QPair<QPointer<QTcpSocket>, Request>> m_waiting;
    std::optional<QPair<QString, QByteArray>> m_rotation;
    QHash<QString, Reply> m_idempotent; // answers by Idempotency-Key
    int m_serial = 0;
    bool m_sessionExpired = false;
    qint64 m_sequence = 0;
    int m_cursorGeneration = 1;
    qint64 m_clock = 0;
};

} // namespace zelko::test
