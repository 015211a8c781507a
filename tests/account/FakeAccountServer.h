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

// A small HTTP/1.1 account server on loopback for tests. It keeps a tiny account (tokens,
// user, devices, push subscription) and can be told to fail, rotate tokens, end sessions and
// hold answers until the test releases them.
class FakeAccountServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString path;                          // e.g. "/v1/auth/refresh"
        QHash<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
        bool hasBody = false;
        QString route() const { return QString::fromLatin1(method) + QLatin1Char(' ') + path; }
        QJsonObject json() const;
        QString bearer() const;
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
    };

    FakeAccountServer();
    ~FakeAccountServer() override;

    // The server root; the account client talks to root + "/v1".
    QUrl baseURL() const;

    QList<Request> requests;
    QStringList routes() const;
    int count(const QString& route) const;

    // One-shot answers for a route ("POST /v1/auth/refresh"), used in order before the model.
    void enqueue(const QString& route, Reply reply);
    void enqueueError(const QString& route, int status, const QString& message);
    // Requests of the route wait until `release` (or the server is destroyed).
    void hold(const QString& route) { m_held.insert(route); }
    void release(const QString& route);
    int heldCount() const { return m_waiting.size(); }
    // The next answer of any route carries rotated-token headers.
    void rotateOnNextResponse(const QString& token, const QByteArray& expiresIn);

    // The account model.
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

private:
    void handleConnection();
    void process(QTcpSocket* socket);
    Reply answer(const Request& request);
    void respond(QTcpSocket* socket, Reply reply);
    QString issueAccessToken();
    QString issueRefreshToken();
    std::optional<Reply> checkBearer(const Request& request) const;

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QMap<QString, QList<Reply>> m_queued;
    QSet<QString> m_held;
    QList<QPair<QPointer<QTcpSocket>, Request>> m_waiting;
    std::optional<QPair<QString, QByteArray>> m_rotation;
    int m_serial = 0;
    bool m_sessionExpired = false;
};

} // namespace zelko::test
