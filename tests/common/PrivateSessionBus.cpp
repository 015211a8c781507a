/*
 * Runs a dbus-daemon as a child process and opens a named connection to it. `start` reads the
 * address from the daemon's output, keeps it for `apply`, and connects under a fresh name that
 * `connection` later looks up. `stop` drops the connection before ending the daemon.
 */
#include "common/PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QStandardPaths>
#include <QUuid>

namespace zelko::testing {

PrivateSessionBus::~PrivateSessionBus() {
    stop();
}

QString PrivateSessionBus::start() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        return QStringLiteral("dbus-daemon is not installed");
    // Standard output stays readable here, since the address arrives on it.
    m_daemon.setStandardErrorFile(QProcess::nullDevice());
    m_daemon.start(daemon, {QStringLiteral("--config-file=" ZELKO_SOURCE_DIR "/tests/session-bus.conf"),
                            QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(10000))
        return QStringLiteral("dbus-daemon did not start");
    // The daemon prints its address once it takes connections.
    QByteArray line;
    // Output may come in pieces, which are joined until a newline; the loop also ends when nothing
    // arrives for 20 seconds or the daemon exits.
    while (!line.contains('\n') && m_daemon.waitForReadyRead(20000))
        line += m_daemon.readAllStandardOutput();
    m_address = QString::fromUtf8(line).trimmed();
    if (m_address.isEmpty())
        return QStringLiteral("dbus-daemon gave no address");
    m_connectionName = QStringLiteral("private-bus-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Qt keeps the connection registered under its name, so it outlives this local handle.
    const QDBusConnection bus = QDBusConnection::connectToBus(m_address, m_connectionName);
    if (!bus.isConnected() || !bus.interface())
        return QStringLiteral("the private session bus cannot be reached");
    return {};
}

void PrivateSessionBus::stop() {
    if (!m_connectionName.isEmpty()) {
        // Done before the early return below, so the name is released even when the daemon has
        // already died.
        QDBusConnection::disconnectFromBus(m_connectionName);
        m_connectionName.clear();
    }
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000))
        m_daemon.kill();
    m_daemon.waitForFinished(5000);
}

QDBusConnection PrivateSessionBus::connection() const {
    return QDBusConnection(m_connectionName);
}

QProcessEnvironment PrivateSessionBus::apply(QProcessEnvironment environment) const {
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    return environment;
}

} // namespace zelko::testing
