#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace zelko::testing {

// A session bus of the test's own (dbus-daemon with tests/session-bus.conf), for a program whose
// bus name, keyring and accessibility bus must not meet another one's.
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty once the bus answers; otherwise why the test cannot run.
    QString start();
    void stop();
    const QString& address() const { return m_address; }
    // The test's own connection to this bus.
    QDBusConnection connection() const;
    // `environment` with DBUS_SESSION_BUS_ADDRESS set to this bus.
    QProcessEnvironment apply(QProcessEnvironment environment) const;

private:
    QString m_address;
    QString m_connectionName;
    QProcess m_daemon;
};

} // namespace zelko::testing
