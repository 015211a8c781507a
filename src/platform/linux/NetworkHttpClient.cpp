#include "platform/linux/NetworkHttpClient.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <chrono>
#include <cmath>

namespace zelko {

namespace {

enum class Timing { inTime, tooLong };

HttpTransportError transportError(QNetworkReply::NetworkError error, Timing timing) {
    using Kind = HttpTransportError::Kind;
    if (timing == Timing::tooLong || error == QNetworkReply::TimeoutError)
        return {Kind::TimedOut,
                appLocalizedString(QStringLiteral("The server took too long to answer. Please try again."))};
    const auto unreachable =
        appLocalizedString(QStringLiteral("Zelko couldn't reach the server. Check your internet "
                                          "connection and try again."));
    switch (error) {
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::UnknownNetworkError:
        return {Kind::Tls, unreachable};
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return {Kind::InvalidUrl, unreachable};
    case QNetworkReply::OperationCanceledError:
        return {Kind::Cancelled, unreachable};
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return {Kind::Connection, unreachable};
    default:
        return {Kind::Other, unreachable};
    }
}

} // namespace

NetworkHttpClient::NetworkHttpClient() : m_manager(std::make_unique<QNetworkAccessManager>()) {}

NetworkHttpClient::~NetworkHttpClient() = default;

QCoro::Task<HttpResponse> NetworkHttpClient::send(HttpRequest request) {
    QNetworkRequest networkRequest(request.url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);
    const auto timeoutMs =
        std::chrono::milliseconds(qint64(std::ceil(std::max(0.001, request.timeoutSeconds) * 1000)));
    networkRequest.setTransferTimeout(int(timeoutMs.count()));
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);

    QPointer<QNetworkReply> reply;
    if (request.body)
        reply = m_manager->sendCustomRequest(networkRequest, request.method, *request.body);
    else
        reply = m_manager->sendCustomRequest(networkRequest, request.method);
    const auto started = std::chrono::steady_clock::now();

    co_await reply.get();
    if (!reply)
        throw transportError(QNetworkReply::OperationCanceledError, Timing::inTime);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owner(
        reply.get(), [](QNetworkReply* r) { r->deleteLater(); });

    const auto statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Errors below 200 are connection-level: the answer, if any began, is incomplete.
    const int errorCode = int(reply->error());
    if (!statusValue.isValid() || (errorCode > 0 && errorCode < 200)) {
        // A transfer time-out shows up as a cancelled operation.
        const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError &&
                              std::chrono::steady_clock::now() - started >= timeoutMs;
        qCWarning(lcPlatform, "HTTP %s request failed: network error %d", request.method.constData(),
                  int(reply->error()));
        throw transportError(reply->error(), timedOut ? Timing::tooLong : Timing::inTime);
    }

    HttpResponse response;
    response.status = statusValue.toInt();
    for (const auto& pair : reply->rawHeaderPairs())
        response.headers.append(pair);
    response.body = reply->readAll();
    co_return response;
}

} // namespace zelko
