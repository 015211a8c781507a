/*
 * Plays an account server over HTTP/1.1 on a loopback port, driven by the event loop. Bytes
 * collect per socket until a request is complete; the request is then recorded and dropped, held
 * back or answered. An answer comes from the replies queued for its route, or else from the
 * built-in sign-in, cloud and account handling, and a rotated access token is added on the way out
 * when one is due. The account routes share the sets of valid access and refresh tokens, so a
 * token counts only while it is in its set.
 */
#include "common/FakeZelkoServer.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QUrlQuery>

namespace zelko::test {

namespace {

QByteArray jsonBytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

FakeZelkoServer::Reply error(int status, const QString& message) {
    return {status, jsonBytes({{QStringLiteral("message"), message}}), {}};
}

FakeZelkoServer::Reply ok(const QJsonObject& object) {
    return {200, jsonBytes(object), {}};
}

// A status not listed still gets a complete status line: 418 goes out as "HTTP/1.1 418 Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 409:
        return "Conflict";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

// Malformed JSON, or JSON that is not an object, gives an empty object, so callers see missing
// fields rather than a parse error.
QJsonObject FakeZelkoServer::Request::json() const {
    return QJsonDocument::fromJson(body).object();
}

// The first match wins when a name repeats. A name sent without '=' gives a null string, while an
// absent one gives nullopt.
std::optional<QString> FakeZelkoServer::Request::queryItem(const QString& name) const {
    for (const auto& [key, value] : query) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

// Empty both without the header and with another scheme. The match is case-sensitive, and 7 is the
// length of "Bearer " with its space.
QString FakeZelkoServer::Request::bearer() const {
    const auto value = headers.value("authorization");
    if (!value.startsWith("Bearer "))
        return {};
    return QString::fromUtf8(value.mid(7));
}

FakeZelkoServer::FakeZelkoServer() {
    connect(&m_server, &QTcpServer::newConnection, this, &FakeZelkoServer::handleConnection);
    // Port 0 lets the system pick a free port, so servers can run side by side; baseURL() reads
    // the port that was picked.
    m_server.listen(QHostAddress::LocalHost, 0);
}

FakeZelkoServer::~FakeZelkoServer() {
    // keys() is a copy, which matters because abort() emits disconnected and that handler removes
    // the socket's entry from m_buffers during the loop.
    for (auto* socket : m_buffers.keys())
        socket->abort();
}

QUrl FakeZelkoServer::baseURL() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

QUrl FakeZelkoServer::signInPageURL() const {
    return QUrl(baseURL().toString() + QStringLiteral("/sign-in"));
}

QUrl FakeZelkoServer::cloudURL() const {
    return QUrl(baseURL().toString() + QStringLiteral("/v1/cloud"));
}

QStringList FakeZelkoServer::routes() const {
    QStringList list;
    for (const auto& request : requests)
        list.append(request.route());
    return list;
}

int FakeZelkoServer::count(const QString& route) const {
    return int(routes().count(route));
}

QList<FakeZelkoServer::Request> FakeZelkoServer::requestsFor(const QString& route) const {
    QList<Request> list;
    for (const auto& request : requests) {
        if (request.route() == route)
            list.append(request);
    }
    return list;
}

// Searches from the newest request back. Without a match it returns a shared empty request, so a
// caller can read fields without a check. A reference to a match points into requests and should
// not be kept while more requests can arrive.
const FakeZelkoServer::Request& FakeZelkoServer::last(const QString& route) const {
    for (auto it = requests.crbegin(); it != requests.crend(); ++it) {
        if (it->route() == route)
            return *it;
    }
    static const Request none;
    return none;
}

// Replies queued for a route are used up in order, one per request. They come before the built-in
// answer and its token checks, so a queued 200 is sent even to a request without a token.
void FakeZelkoServer::enqueue(const QString& route, Reply reply) {
    m_queued[route].append(std::move(reply));
}

void FakeZelkoServer::enqueueError(const QString& route, int status, const QString& message) {
    enqueue(route, error(status, message));
}

void FakeZelkoServer::enqueueEnvelope(const QString& route, int status, std::optional<QJsonValue> error,
                                      std::optional<QString> message) {
    QJsonObject body;
    if (error)
        body.insert(QStringLiteral("error"), *error);
    if (message)
        body.insert(QStringLiteral("message"), *message);
    enqueue(route, {status, jsonBytes(body), {}});
}

void FakeZelkoServer::release(const QString& route) {
    m_held.remove(route);
    // The list is moved out and refilled with the requests of routes not released, which keeps
    // their order and avoids changing a list while walking it.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (auto& [socket, request] : waiting) {
        if (request.route() != route) {
            m_waiting.append({socket, request});
            continue;
        }
        // The pointer is null when the socket was deleted while its request waited. No answer is
        // made then, so no queued reply is used up.
        if (socket)
            respond(socket, answer(request));
    }
}

// Applies to the next response on whatever route and is sent once; a second call before that
// replaces the first.
void FakeZelkoServer::rotateOnNextResponse(const QString& token, const QByteArray& expiresIn) {
    m_rotation = qMakePair(token, expiresIn);
}

// Besides emptying both sets, the flag changes the reason in later refusals to session_expired.
// The built-in Apple sign-in and seedSession clear it.
void FakeZelkoServer::expireSession() {
    m_sessionExpired = true;
    refreshTokens.clear();
    accessTokens.clear();
}

void FakeZelkoServer::seedSession(const QString& accessToken, const QString& refreshToken) {
    accessTokens.insert(accessToken);
    refreshTokens.insert(refreshToken);
    m_sessionExpired = false;
}

void FakeZelkoServer::handleConnection() {
    // Several clients may be pending by the time the signal is handled, so the loop takes them
    // all.
    while (auto* socket = m_server.nextPendingConnection()) {
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { process(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            // The socket is still emitting the signal here, so it must not be deleted at once.
            socket->deleteLater();
        });
    }
}

// One read may bring part of a request or several together. The loop takes complete requests off
// the front of the buffer and leaves an incomplete rest for the next readyRead.
void FakeZelkoServer::process(QTcpSocket* socket) {
    auto& buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const auto headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        // Lines are split at the line feed only; the trimmed() calls below remove the carriage
        // return.
        const auto lines = buffer.left(headerEnd).split('\n');
        Request request;
        const auto requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = QString::fromLatin1(requestLine.value(1));
        const QUrl target(request.target);
        request.path = target.path();
        // '+' stays '+': only percent escapes are decoded.
        for (const auto& part :
             target.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            // Splits at the first '=', so a=b=c gives the name a and the value b=c. Without one,
            // left(-1) returns the whole part as the name.
            const auto equals = part.indexOf(QLatin1Char('='));
            const auto decode = [](const QString& text) {
                return QUrl::fromPercentEncoding(text.toLatin1());
            };
            request.query.append(
                {decode(part.left(equals)), equals < 0 ? QString() : decode(part.mid(equals + 1))});
        }
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const auto line = lines[i].trimmed();
            const auto colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const auto name = line.left(colon).trimmed().toLower();
            const auto value = line.mid(colon + 1).trimmed();
            request.headers.insert(name, value);
            request.headerOrder.append(name);
            if (name == "content-length") {
                length = value.toLongLong();
                request.hasBody = true;
            }
        }
        // The 4 is the blank line's "\r\n\r\n". With headerEnd at 60 and a Content-Length of 20
        // the request takes 84 bytes; with fewer, nothing is removed and the headers are parsed
        // again when more arrives. Without the header the length is 0.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        // Recorded before the checks below, so dropped and held requests are counted as well.
        requests.append(request);
        if (m_dropped.contains(request.route())) {
            // This ends the life of the entry that buffer refers to, so the function must return
            // without touching it again.
            m_buffers.remove(socket);
            socket->abort();
            socket->deleteLater();
            return;
        }
        if (m_held.contains(request.route())) {
            m_waiting.append({QPointer<QTcpSocket>(socket), request});
            continue;
        }
        respond(socket, answer(request));
    }
}

void FakeZelkoServer::respond(QTcpSocket* socket, Reply reply) {
    // A rotation set by a test goes out before an automatic one is made.
    if (!m_rotation && rotateOnEveryResponse)
        m_rotation = qMakePair(QStringLiteral("rotated-%1").arg(++m_serial), QByteArray("900"));
    if (m_rotation) {
        reply.headers.append({"X-Zelko-Access-Token", m_rotation->first.toUtf8()});
        reply.headers.append({"X-Zelko-Access-Token-Expires-In", m_rotation->second});
        // The new token is valid as soon as it is announced. Earlier ones are not removed, so
        // requests already under way with them still pass.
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
    if (!hasContentType)
        out += "Content-Type: application/json\r\n";
    // The connection stays open, so the length is what tells the client where the body ends, even
    // when it is 0.
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: keep-alive\r\n\r\n";
    out += reply.body;
    socket->write(out);
    socket->flush();
}

// Access tokens, refresh tokens and sign-in codes draw on one serial, so a number shows the order
// of issue. With the serial at 4, a sign-in gives access-5 and refresh-6.
QString FakeZelkoServer::issueAccessToken() {
    lastIssuedAccessToken = QStringLiteral("access-%1").arg(++m_serial);
    accessTokens.insert(lastIssuedAccessToken);
    return lastIssuedAccessToken;
}

QString FakeZelkoServer::issueRefreshToken() {
    lastIssuedRefreshToken = QStringLiteral("refresh-%1").arg(++m_serial);
    refreshTokens.insert(lastIssuedRefreshToken);
    return lastIssuedRefreshToken;
}

// nullopt lets the request go on. The 401 names its reason, so a client can tell a token worth
// refreshing from a session that has ended.
std::optional<FakeZelkoServer::Reply> FakeZelkoServer::checkBearer(const Request& request) const {
    const auto token = request.bearer();
    if (token.isEmpty())
        return error(401, QStringLiteral("missing_access_token"));
    if (!accessTokens.contains(token))
        return error(401,
                     m_sessionExpired ? QStringLiteral("session_expired") : QStringLiteral("token_expired"));
    return std::nullopt;
}

FakeZelkoServer::Reply FakeZelkoServer::answer(const Request& request) {
    const auto route = request.route();
    auto queued = m_queued.find(route);
    // Taking the last reply leaves an empty list in the map, hence the second test before the
    // built-in answer is chosen.
    if (queued != m_queued.end() && !queued->isEmpty())
        return queued->takeFirst();
    if (route == QLatin1String("GET /sign-in")) {
        QUrlQuery callback;
        callback.addQueryItem(QStringLiteral("state"),
                              request.queryItem(QStringLiteral("state")).value_or(QString()));
        callback.addQueryItem(QStringLiteral("id_token"), QStringLiteral("identity-%1").arg(++m_serial));
        // The serial is not raised again, so the code carries the same number as the identity
        // token beside it.
        callback.addQueryItem(QStringLiteral("code"), QStringLiteral("code-%1").arg(m_serial));
        QUrl location(QStringLiteral("zelko://auth/apple"));
        location.setQuery(callback);
        return Reply{302, {}, {{"Location", location.toEncoded()}, {"Content-Type", "text/plain"}}};
    }
    const QString cloudRoot = QStringLiteral("/v1/cloud/");
    // Only the part after the root is passed on: /v1/cloud/a/b gives a/b.
    if (request.path.startsWith(cloudRoot))
        return answerCloud(request, request.path.mid(cloudRoot.size()));
    return answerAccount(request);
}

FakeZelkoServer::Reply FakeZelkoServer::answerAccount(const Request& request) {
    const auto route = request.route();
    if (route == QLatin1String("POST /v1/auth/apple")) {
        const auto body = request.json();
        for (const auto* key : {"identityToken", "authorizationCode", "nonce"}) {
            if (!body.value(QLatin1String(key)).isString())
                return error(400, QStringLiteral("invalid_request"));
        }
        if (!body.value(QStringLiteral("device")).isObject())
            return error(400, QStringLiteral("invalid_request"));
        // Cleared only after the body has passed its checks, so a rejected sign-in leaves an
        // expired session expired.
        m_sessionExpired = false;
        return ok({{QStringLiteral("accessToken"), issueAccessToken()},
                   {QStringLiteral("refreshToken"), issueRefreshToken()},
                   {QStringLiteral("expiresIn"), expiresIn},
                   {QStringLiteral("user"), user}});
    }
    if (route == QLatin1String("POST /v1/auth/refresh")) {
        const auto token = request.json().value(QStringLiteral("refreshToken")).toString();
        if (!refreshTokens.contains(token))
            return error(401, m_sessionExpired ? QStringLiteral("session_expired")
                                               : QStringLiteral("invalid_refresh_token"));
        QJsonObject body{{QStringLiteral("accessToken"), issueAccessToken()},
                         {QStringLiteral("expiresIn"), expiresIn}};
        // With rotation on, a refresh token works once: the used one is removed and its successor
        // sent. Otherwise the reply has no refreshToken field and the old one stays valid. Access
        // tokens issued earlier are kept either way.
        if (rotateRefreshTokens) {
            refreshTokens.remove(token);
            body.insert(QStringLiteral("refreshToken"), issueRefreshToken());
        }
        return ok(body);
    }
    // Sign-in and refresh are handled above because a client calls them without a valid access
    // token. Everything below needs one, so an unknown route answers 401 without it and 404 with
    // it.
    if (const auto denied = checkBearer(request))
        return *denied;
    if (route == QLatin1String("POST /v1/auth/apple/reauthenticate") ||
        route == QLatin1String("POST /v1/auth/device"))
        return ok({{QStringLiteral("ok"), true}});
    if (route == QLatin1String("POST /v1/auth/logout")) {
        // Ends all sessions, not just the caller's. The expired flag is left as it was, so logging
        // out does not itself make later refusals say session_expired.
        accessTokens.clear();
        refreshTokens.clear();
        return ok({{QStringLiteral("ok"), true}});
    }
    if (route == QLatin1String("GET /v1/me"))
        return ok(wrapProfile ? QJsonObject{{QStringLiteral("user"), user}} : user);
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
