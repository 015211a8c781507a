#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace zelko::testing {

// An X display of the test's own (Xvfb with openbox, as scripts/with-display starts), for a
// program that must not share the test's clipboard, focus or shortcuts with another one.
class PrivateDisplay {
public:
    PrivateDisplay() = default;
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // Empty once the display takes clients; otherwise why the test cannot run.
    QString start();
    void stop();
    // ":N"; empty before `start`.
    const QString& name() const { return m_name; }
    // `environment` with DISPLAY set to this display.
    QProcessEnvironment apply(QProcessEnvironment environment) const;

private:
    QString m_name;
    QProcess m_server;
    QProcess m_windowManager;
};

} // namespace zelko::testing
