#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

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
    void stop();
    // Turns the desktop's accessibility switch (`org.a11y.Status.IsEnabled`); true on success.
    static bool setEnabled(bool enabled);

private:
    QTemporaryDir m_runtime;
    QProcess m_process;
};

} // namespace zelko::testing
