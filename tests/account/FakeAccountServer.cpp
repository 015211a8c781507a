/*
 * Answers the account API over HTTP on a loopback port, so that real network code can be tested
 * against state held in plain fields. Bytes from each socket gather in m_buffers, process cuts
 * complete requests out of them, answer turns a request into a reply and changes the state, and
 * respond writes it out. Tests steer it with queued replies that replace the normal answer, with
 * held routes that wait for release, and with an access token sent in the headers of the next
 * response. It works from Qt socket signals, so it serves requests only while its thread's event
 * loop runs.
 */
#include "FakeAccountServer.h"

#include <QJsonDocument>

namespace zelko::test {

namespace {

QByteArray jsonBytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

FakeAccountServer::Reply error(int status, const QString& message) {
    return {status, jsonBytes({{QStringLiteral("message"), message}}), {}};
}

FakeAccountServer::Reply ok(const QJsonObject& object) {
    return {200, jsonBytes(object), {}};
}

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

QJsonObject FakeAccountServer::Request::json() const {
    // A body that isn't a JSON object becomes an empty object, so the key checks in answer treat
    // it like one with missing fields.
    return QJsonDocument::fromJson(body).object();
}

QString FakeAccountServer::Request::bearer() const {
    const auto value = headers.value("authorization");
    if (!value.startsWith("Bearer "))
        return {};
    // Seven is the length of "Bearer " with its space: "Bearer access-1" gives "access-1". Other
    // schemes give an empty token.
    return QString::fromUtf8(value.mid(7));
}

FakeAccountServer::FakeAccountServer() {
    connect(&m_server, &QTcpServer::newConnection, this, &FakeAccountServer::handleConnection);
    // Port 0 lets the system pick a free port, so servers in parallel tests don't collide; baseURL
    // reads back the one chosen.
    m_server.listen(QHostAddress::LocalHost, 0);
}

FakeAccountServer::~FakeAccountServer() {
    // Aborting emits disconnected, whose handler removes the socket from m_buffers. keys() is a
    // separate list, so the loop isn't disturbed.
    for (auto* socket : m_buffers.keys())
        socket->abort();
}

QUrl FakeAccountServer::baseURL() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

QStringList FakeAccountServer::routes() const {
    QStringList list;
    for (const auto& request : requests)
        list.append(request.route());
    return list;
}

int FakeAccountServer::count(const QString& route) const {
    return int(routes().count(route));
}

void FakeAccountServer::enqueue(const QString& route, Reply reply) {
    m_queued[route].append(std::move(reply));
}

void FakeAccountServer::enqueueError(const QString& route, int status, const QString& message) {
    enqueue(route, error(status, message));
}

void FakeAccountServer::release(const QString& route) {
    m_held.remove(route);
    // The list is taken out first so that requests for other routes can be put back, in their old
    // order, while looping.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (auto& [socket, request] : waiting) {
        if (request.route() != route) {
            m_waiting.append({socket, request});
            continue;
        }
        // The answer is worked out now, not on arrival, so it reflects tokens and fields as they
        // stand at release. If the client has disconnected, the request is dropped and changes no
        // state.
        if (socket)
            respond(socket, answer(request));
    }
}

void FakeAccountServer::rotateOnNextResponse(const QString& token, const QByteArray& expiresIn) {
    m_rotation = qMakePair(token, expiresIn);
}

void FakeAccountServer::expireSession() {
    // With this flag, rejected tokens are answered with session_expired instead of token_expired
    // or invalid_refresh_token. A new sign-in or seedSession clears it.
    m_sessionExpired = true;
    refreshTokens.clear();
    accessTokens.clear();
}

void FakeAccountServer::seedSession(const QString& accessToken, const QString& refreshToken) {
    accessTokens.insert(accessToken);
    refreshTokens.insert(refreshToken);
    m_sessionExpired = false;
}

void FakeAccountServer::handleConnection() {
    // One signal may stand for several waiting connections, so all of them are taken.
    while (auto* socket = m_server.nextPendingConnection()) {
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { process(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            // The socket is still emitting its signal here, so it can't be deleted directly.
            socket->deleteLater();
        });
    }
}

void FakeAccountServer::process(QTcpSocket* socket) {
    auto& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // One read may bring part of a request or several at once. The loop serves each complete one
    // and leaves the rest in the buffer for the next readyRead.
    for (;;) {
        const auto headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const auto lines = buffer.left(headerEnd).split('\n');
        Request request;
        const auto requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        // The query string is dropped, so routes match on method and path alone.
        request.path = QUrl(QString::fromLatin1(requestLine.value(1))).path();
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const auto line = lines[i].trimmed();
            const auto colon = line.indexOf(':');
            if (colon < 0)
                continue;
            // HTTP header names ignore case; storing them in lower case is what lets bearer look
            // up "authorization".
            const auto name = line.left(colon).trimmed().toLower();
            const auto value = line.mid(colon + 1).trimmed();
            request.headers.insert(name, value);
            if (name == "content-length") {
                length = value.toLongLong();
                request.hasBody = true;
            }
        }
        // The 4 is the blank line's "\r\n\r\n". With the headers ending at 100 and a body of 20,
        // 124 bytes are needed. Until then nothing is removed, and the headers are parsed again on
        // the next read.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        // Recorded before the hold check, so a test can see that a held request has arrived.
        requests.append(request);
        if (m_held.contains(request.route())) {
            m_waiting.append({QPointer<QTcpSocket>(socket), request});
            continue;
        }
        respond(socket, answer(request));
    }
}

void FakeAccountServer::respond(QTcpSocket* socket, Reply reply) {
    // The rotated token goes out with whichever response is next, errors and queued replies
    // included, and just once. It is accepted from then on, and earlier access tokens stay valid.
    if (m_rotation) {
        reply.headers.append({"X-Zelko-Access-Token", m_rotation->first.toUtf8()});
        reply.headers.append({"X-Zelko-Access-Token-Expires-In", m_rotation->second});
        accessTokens.insert(m_rotation->first);
        m_rotation.reset();
    }
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    bool hasContentType = false;
    for (const auto& [name, value] : reply.headers) {
        out += name + ": " + value + "\r\n";
        hasContentType |= name.toLower() == "content-type";
    }
    // A queued reply may bring its own content type, for example to pose as an HTML page; JSON is
    // the fallback.
    if (!hasContentType)
        out += "Content-Type: application/json\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: keep-alive\r\n\r\n";
    out += reply.body;
    socket->write(out);
    socket->flush();
}

QString FakeAccountServer::issueAccessToken() {
    // Both kinds of token share one counter, so no number repeats: with m_serial at 4, a sign-in
    // issues access-5 and then refresh-6.
    lastIssuedAccessToken = QStringLiteral("access-%1").arg(++m_serial);
    accessTokens.insert(lastIssuedAccessToken);
    return lastIssuedAccessToken;
}

QString FakeAccountServer::issueRefreshToken() {
    lastIssuedRefreshToken = QStringLiteral("refresh-%1").arg(++m_serial);
    refreshTokens.insert(lastIssuedRefreshToken);
    return lastIssuedRefreshToken;
}

std::optional<FakeAccountServer::Reply> FakeAccountServer::checkBearer(const Request& request) const {
    const auto token = request.bearer();
    if (token.isEmpty())
        return error(401, QStringLiteral("missing_access_token"));
    if (!accessTokens.contains(token))
        return error(401,
                     m_sessionExpired ? QStringLiteral("session_expired") : QStringLiteral("token_expired"));
    return std::nullopt;
}

FakeAccountServer::Reply FakeAccountServer::answer(const Request& request) {
    const auto route = request.route();
    auto queued = m_queued.find(route);
    // A queued reply comes before the token check and the route's own effects, so a queued error
    // for logout leaves the tokens in place. Each is used once, in the order added.
    if (queued != m_queued.end() && !queued->isEmpty())
        return queued->takeFirst();

    if (route == QLatin1String("POST /v1/auth/apple")) {
        const auto body = request.json();
        for (const auto* key : {"identityToken", "authorizationCode", "nonce"}) {
            if (!body.value(QLatin1String(key)).isString())
                return error(400, QStringLiteral("invalid_request"));
        }
        if (!body.value(QStringLiteral("device")).isObject())
            return error(400, QStringLiteral("invalid_request"));
        m_sessionExpired = false;
        return ok({{QStringLiteral("accessToken"), issueAccessToken()},
                   {QStringLiteral("refreshToken"), issueRefreshToken()},
                   {QStringLiteral("expiresIn"), expiresIn},
                   {QStringLiteral("user"), user}});
    }
    if (route == QLatin1String("POST /v1/auth/refresh")) {
        const auto token = request.json().value(QStringLiteral("refreshToken")).toString();
        // Refreshing is handled ahead of the bearer check because its credential is in the body,
        // and the access token has usually expired by then.
        if (!refreshTokens.contains(token))
            return error(401, m_sessionExpired ? QStringLiteral("session_expired")
                                               : QStringLiteral("invalid_refresh_token"));
        QJsonObject body{{QStringLiteral("accessToken"), issueAccessToken()},
                         {QStringLiteral("expiresIn"), expiresIn}};
        // With rotation the old refresh token stops working at once, and sending it again gets a
        // 401. Without it the reply has no refreshToken key and the old one stays valid.
        if (rotateRefreshTokens) {
            refreshTokens.remove(token);
            body.insert(QStringLiteral("refreshToken"), issueRefreshToken());
        }
        return ok(body);
    }
    // Every route below needs a known access token, so an unknown path without one gets 401, not
    // 404.
    if (const auto denied = checkBearer(request))
        return *denied;
    if (route == QLatin1String("POST /v1/auth/apple/reauthenticate") ||
        route == QLatin1String("POST /v1/auth/device"))
        return ok({{QStringLiteral("ok"), true}});
    if (route == QLatin1String("POST /v1/auth/logout")) {
        // Logging out drops every token but doesn't set m_sessionExpired.
        accessTokens.clear();
        refreshTokens.clear();
        return ok({{QStringLiteral("ok"), true}});
    }
    if (route == QLatin1String("GET /v1/me"))
        return ok(wrapProfile ? QJsonObject{{QStringLiteral("user"), user}} : user);
    // The list is sent as the test set it, inactive devices included, so filtering is left to the
    // client.
    if (route == QLatin1String("GET /v1/licenses/devices"))
        return ok({{QStringLiteral("devices"), devices}, {QStringLiteral("maxDevices"), maxDevices}});
    if (route == QLatin1String("POST /v1/me/push-subscription")) {
        pushSubscription = request.json();
        return ok({{QStringLiteral("ok"), true}});
    }
    if (route == QLatin1String("DELETE /v1/me/push-subscription")) {
        pushSubscription.reset();
        return ok({{QStringLiteral("ok"), true}});
    }
    return error(404, QStringLiteral("not_found"));
}

} // namespace zelko::test
