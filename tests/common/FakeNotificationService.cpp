/*
 * Takes the notification service name on a session bus connection of its own and exports this
 * object's slots and signals there, so that calls to the name arrive at the slots. Starting first
 * checks that the name is free; destruction undoes both registrations and then closes the
 * connection.
 */
#include "common/FakeNotificationService.h"

#include "platform/linux/FreedesktopNotificationCenter.h"

#include <QDBusConnectionInterface>

namespace zelko::testing {

namespace {
// The service's own connection, so that the program under test talks to it as to another client.
const QString connectionName = QStringLiteral("fake-notifications");
} // namespace

FakeNotificationService::~FakeNotificationService() {
    if (!m_bus)
        return;
    m_bus->unregisterService(FreedesktopNotificationCenter::serviceName);
    m_bus->unregisterObject(FreedesktopNotificationCenter::objectPath);
    // Qt keeps a connection open while a QDBusConnection still refers to it, so the member is
    // cleared before the named connection is dropped.
    m_bus.reset();
    QDBusConnection::disconnectFromBus(connectionName);
}

QString FakeNotificationService::missing() {
    if (!QDBusConnection::sessionBus().isConnected())
        return QStringLiteral("no session bus");
    if (QDBusConnection::sessionBus().interface()->isServiceRegistered(
            FreedesktopNotificationCenter::serviceName))
        return QStringLiteral("a real notification service runs on this bus");
    return {};
}

QString FakeNotificationService::start() {
    if (QString why = missing(); !why.isEmpty())
        return why;
    m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
    // The object is exported before the name is taken, so a client that sees the name already
    // finds the object.
    if (!m_bus->registerObject(FreedesktopNotificationCenter::objectPath, this,
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals))
        return QStringLiteral("the notification object cannot be exported");
    if (!m_bus->registerService(FreedesktopNotificationCenter::serviceName))
        return QStringLiteral("the notification service name cannot be taken");
    return {};
}

} // namespace zelko::testing
