#pragma once

#include "foundation/ZelkoError.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <optional>

namespace zelko {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::optional<QByteArray> body; // absent: no body is sent at all
    double timeoutSeconds = 60;
};

struct HttpResponse {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // Header names compare case-insensitively; the first match wins.
    std::optional<QByteArray> header(const QByteArray& name) const;
};

// The request never produced an HTTP answer: no connection, time-out, TLS failure, refused URL.
class HttpTransportError : public ZelkoError {
public:
    enum class Kind { Connection, TimedOut, Tls, InvalidUrl, Cancelled, Other };
    HttpTransportError(Kind kind, QString userMessage) : ZelkoError(std::move(userMessage)), m_kind(kind) {}
    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

// One shared HTTP client for JSON requests. `send` resumes on the main thread and throws
// HttpTransportError when no HTTP response arrived; any status is a response.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual QCoro::Task<HttpResponse> send(HttpRequest request) = 0;
};

} // namespace zelko
