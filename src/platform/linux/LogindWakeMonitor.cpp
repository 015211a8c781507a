#include "platform/linux/LogindWakeMonitor.h"

#include "foundation/Log.h"

#include <QDBusConnection>

namespace zelko {

LogindWakeMonitor::LogindWakeMonitor(QObject* parent) : SystemWakeMonitor(parent) {
    auto bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        qCInfo(lcPlatform, "No system bus; wake from sleep is not observed");
        return;
    }
    m_connected =
        bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                    SLOT(handlePrepareForSleep(bool)));
    if (!m_connected)
        qCInfo(lcPlatform, "Could not watch logind for wake from sleep");
}

void LogindWakeMonitor::handlePrepareForSleep(bool start) {
    if (!start)
        Q_EMIT didWake();
}

} // namespace zelko
