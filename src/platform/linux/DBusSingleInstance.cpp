#include "platform/linux/DBusSingleInstance.h"

#include "foundation/Log.h"
#include "platform/linux/DBusUrlHandoff.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QThread>

namespace zelko {

DBusSingleInstance::Outcome DBusSingleInstance::claim(const QStringList& urls, QDBusConnection connection,
                                                      std::chrono::milliseconds patience) {
    if (!connection.isConnected() || !connection.interface())
        return Outcome::NoBus;
    const QDeadlineTimer deadline(patience);
    QStringList pending;
    for (const QString& url : urls) {
        if (DBusUrlHandoff::isAcceptable(url))
            pending.append(url);
        else
            qCInfo(lcPlatform, "Ignored a start URL that is not Zelko's");
    }
    // Without a URL to hand over, the request is a reopen.
    const bool reopen = pending.isEmpty();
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
                return Outcome::HandedOver;
        }
        if (deadline.hasExpired())
            return Outcome::Unanswered;
        QThread::msleep(100);
    }
}

} // namespace zelko
