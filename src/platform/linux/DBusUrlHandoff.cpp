#include "platform/linux/DBusUrlHandoff.h"

#include "foundation/Log.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QUrl>

namespace zelko {

namespace {
constexpr qsizetype maximumUrlLength = 8192;
constexpr int forwardTimeoutMs = 5000;
} // namespace

DBusUrlHandoff::DBusUrlHandoff(QDBusConnection connection, QObject* parent)
    : UrlHandoff(parent), m_connection(std::move(connection)) {}

DBusUrlHandoff::~DBusUrlHandoff() {
    if (m_registered)
        m_connection.unregisterObject(objectPath);
}

bool DBusUrlHandoff::registerOnBus() {
    if (m_registered)
        return true;
    if (!m_connection.isConnected()) {
        qCWarning(lcPlatform, "No session bus; sign-in callbacks cannot reach Zelko");
        return false;
    }
    if (!m_connection.registerObject(objectPath, interfaceName, this,
                                     QDBusConnection::ExportScriptableSlots |
                                         QDBusConnection::ExportAllSlots)) {
        qCWarning(lcPlatform, "Could not register the URL handoff object");
        return false;
    }
    const auto reply =
        m_connection.interface()->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                                  QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        m_connection.unregisterObject(objectPath);
        qCInfo(lcPlatform, "The bus name %s is owned by another process", qPrintable(serviceName));
        return false;
    }
    m_registered = true;
    return true;
}

bool DBusUrlHandoff::forwardToRunningInstance(const QString& urlText, QDBusConnection connection) {
    if (!connection.isConnected() || !isAcceptable(urlText))
        return false;
    auto message =
        QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName, QStringLiteral("HandleUrl"));
    message << urlText;
    const QDBusReply<bool> reply = connection.call(message, QDBus::BlockWithGui, forwardTimeoutMs);
    return reply.isValid() && reply.value();
}

bool DBusUrlHandoff::reopenRunningInstance(QDBusConnection connection) {
    if (!connection.isConnected())
        return false;
    const auto message =
        QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName, QStringLiteral("Reopen"));
    const QDBusReply<bool> reply = connection.call(message, QDBus::BlockWithGui, forwardTimeoutMs);
    return reply.isValid() && reply.value();
}

bool DBusUrlHandoff::isAcceptable(const QString& urlText) {
    // The scheme is compared case-insensitively here; the receiver checks the exact form.
    return urlText.size() <= maximumUrlLength &&
           urlText.startsWith(QLatin1String("zelko:"), Qt::CaseInsensitive) &&
           QUrl(urlText, QUrl::StrictMode).isValid();
}

bool DBusUrlHandoff::HandleUrl(const QString& text) {
    if (!isAcceptable(text)) {
        qCInfo(lcPlatform, "Ignored a handed-over URL that is not Zelko's");
        return false;
    }
    Q_EMIT urlReceived(text);
    return true;
}

} // namespace zelko

namespace zelko {

bool DBusUrlHandoff::Reopen() {
    Q_EMIT reopenRequested();
    return true;
}

} // namespace zelko
