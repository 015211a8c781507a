#include "platform/linux/DBusSingleInstance.h"

#include "foundation/Log.h"
#include "platform/linux/DBusUrlHandoff.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QThread>

namespace zelko {

DBusSingleInstance::Outcome DBusSingleInstance::claim(const QStringList& urls, QStringList* refusedUrls,
                                                      QDBusConnection connection,
                                                      std::chrono::milliseconds patience) {
    if (!connection.isConnected() || !connection.interface())
        return Outcome::NoBus;
    const QDeadlineTimer deadline(patience);
    QStringList pending;
    QStringList refused;
    for (const QString& url : urls) {
        if (DBusUrlHandoff::isAcceptable(url))
            pending.append(url);
        else
            refused.append(url);
    }
    if (refusedUrls)
        *refusedUrls = refused;
    // Without any URL the request is a reopen; URLs that were all refused ask for nothing.
    const bool reopen = urls.isEmpty();
    for (;;) {
        const auto reply = connection.interface()->registerService(
            DBusUrlHandoff::serviceName, QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid()) {
            qCWarning(lcPlatform, "The session bus refused the name %s: %s",
                      qPrintable(DBusUrlHandoff::serviceName), qPrintable(reply.error().message()));
            return Outcome::NoBus;
        }
        if (reply.value() == QDBusConnectionInterface::ServiceRegistered)
            return Outcome::Primary;
        if (!reopen && pending.isEmpty())
            return Outcome::Refused;
        // The owner answers once its handoff object is registered; until then, and while it is
        // busy starting, a call fails and is tried again.
        if (reopen) {
            if (DBusUrlHandoff::reopenRunningInstance(connection))
                return Outcome::HandedOver;
        } else {
            pending.removeIf([&connection](const QString& url) {
                return DBusUrlHandoff::forwardToRunningInstance(url, connection);
            });
            if (pending.isEmpty())
                return refused.isEmpty() ? Outcome::HandedOver : Outcome::Refused;
        }
        if (deadline.hasExpired())
            return Outcome::Unanswered;
        QThread::msleep(100);
    }
}

} // namespace zelko
