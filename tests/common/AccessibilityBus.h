#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace zelko::testing {

// A private AT-SPI accessibility bus (at-spi-bus-launcher) on the test's own session bus
// (scripts/test wraps ctest in dbus-run-session), enabled as on a desktop where assistive
// technologies are on. Programs started after `start` join it. Its socket and settings stay in a
// temporary folder, so no real desktop setting is touched.
class AccessibilityBus {
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Empty once the bus answers; otherwise why the test cannot run.
    QString start();
    // The same on another session bus than the test's own: `environment` names that bus (and
    // the display) for the launcher, `bus` is the test's connection to it.
    QString start(const QProcessEnvironment& environment, const QDBusConnection& bus);
    void stop();
    // Turns the desktop's accessibility switch (`org.a11y.Status.IsEnabled`); true on success.
    static bool setEnabled(bool enabled);

    // The address of the accessibility bus; empty when it does not answer.
    QString address() const;

private:
    QDBusConnection bus() const;

    QTemporaryDir m_runtime;
    std::optional<QProcessEnvironment> m_environment;
    std::optional<QDBusConnection> m_bus;
    QProcess m_process;
};

} // namespace zelko::testing
