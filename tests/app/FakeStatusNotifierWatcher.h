#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

namespace zelko::test {

// The tray host's side of StatusNotifierItem, as a desktop panel runs it: items register with it
// by their bus name, and it says a host is there, so that Qt shows icons through it.
class FakeStatusNotifierWatcher final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    static inline const QString serviceName = QStringLiteral("org.kde.StatusNotifierWatcher");

    // Takes the watcher's name on the session bus, on a connection of its own (another peer,
    // as a panel is); false when that fails.
    bool start() {
        QDBusConnection bus = connection();
        return bus.isConnected() &&
               bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                                  QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                      QDBusConnection::ExportAllProperties) &&
               bus.registerService(serviceName);
    }
    ~FakeStatusNotifierWatcher() override {
        QDBusConnection bus = connection();
        bus.unregisterService(serviceName);
        bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        QDBusConnection::disconnectFromBus(connectionName);
    }

    QStringList registeredItems() const { return items; }
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

    // The bus name each item registered from, and what it gave.
    QStringList items;
    QStringList senders;

    // The panel's own connection, to read what items offer as a panel does.
    static QDBusConnection connection() {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
    }

private:
    static inline const QString connectionName = QStringLiteral("fake-status-notifier-watcher");

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service) {
        items.append(service);
        senders.append(calledFromDBus() ? message().service() : QString());
        Q_EMIT StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();
};

} // namespace zelko::test
