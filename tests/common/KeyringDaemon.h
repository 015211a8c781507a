#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace zelko::testing {

// A private gnome-keyring-daemon (secrets only) on the test's own session bus (scripts/test wraps
// ctest in dbus-run-session), with its files in a temporary home so that no real keyring is
// touched. The home outlives `stop`, so a later `start` finds the same login keyring, as after a
// restart of the daemon or a new login.
class KeyringDaemon {
public:
    enum class Login {
        Unlocked, // the password is given at start: creates the login keyring on the first start
        Locked,   // started with --start and no password: the login keyring stays locked
    };

    static inline const QByteArray password = "zelko-test-keyring";

    KeyringDaemon() = default;
    ~KeyringDaemon();
    KeyringDaemon(const KeyringDaemon&) = delete;
    KeyringDaemon& operator=(const KeyringDaemon&) = delete;

    // Empty once the daemon owns the Secret Service name; otherwise why the test cannot run.
    QString start(Login login = Login::Unlocked);
    // The same on another session bus than the test's own (a program's private bus).
    QString start(Login login, const QString& busAddress, const QDBusConnection& bus);
    // Ends the daemon and waits until the name is gone.
    void stop();
    // Unlocks the running daemon's login keyring with its password, as a login screen would;
    // empty on success, otherwise the error.
    QString unlock();
    // Locks the login keyring again, as a screen locker may; empty on success, otherwise the error.
    QString lock();

    static const QString& serviceName();

private:
    QDBusConnection bus() const;

    QTemporaryDir m_home;
    QString m_busAddress;
    std::optional<QDBusConnection> m_bus;
    QProcess m_process;
};

} // namespace zelko::testing
