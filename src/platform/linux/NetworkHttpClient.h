#pragma once

#include "platform/HttpClient.h"

#include <QPointer>
#include <memory>

class QNetworkAccessManager;

namespace zelko {

// HttpClient over QNetworkAccessManager. Redirects are not followed, so a bearer token never
// travels to another address.
class NetworkHttpClient final : public HttpClient {
public:
    NetworkHttpClient();
    ~NetworkHttpClient() override;
    QCoro::Task<HttpResponse> send(HttpRequest request) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace zelko
