/*
 * Runs an Xvfb server and an openbox window manager as two child processes. `start` brings up the
 * server first, learns its display number through a pipe and stores it as the name that `apply`
 * puts into an environment. openbox is started with such an environment, so the name has to be set
 * before it. A failed step returns its reason and leaves whatever already runs to `stop`, which
 * the destructor also calls.
 */
#include "common/PrivateDisplay.h"

#include "common/WaitUntil.h"

#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace zelko::testing {

namespace {

// Terminates, waits up to five seconds, then kills. The last wait reaps a killed process and
// returns at once when the first wait already saw it end.
void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
}

} // namespace

PrivateDisplay::~PrivateDisplay() {
    stop();
}

QString PrivateDisplay::start() {
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        return QStringLiteral("Xvfb is not installed");
    // Xvfb picks a free number itself and writes it to the descriptor it is given.
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return QStringLiteral("no pipe for Xvfb");
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    const int writeEnd = pipe[1];
    // A session of its own, as scripts/with-display gives it; only Xvfb gets the write end.
    m_server.setChildProcessModifier([writeEnd] {
        ::setsid();
        ::fcntl(writeEnd, F_SETFD, 0);
    });
    m_server.start(server, {QStringLiteral("-displayfd"), QString::number(writeEnd),
                            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1600x1000x24"),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ::close(pipe[1]);
    if (!m_server.waitForStarted(10000)) {
        ::close(pipe[0]);
        return QStringLiteral("Xvfb did not start");
    }
    QFile numberPipe;
    QByteArray number;
    if (numberPipe.open(pipe[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        number = numberPipe.readLine().trimmed(); // blocks until Xvfb takes clients or ends
    // The parent closed its own write end above, so an Xvfb that dies early ends the read with no
    // data instead of blocking it. A reply of "7" and a newline gives the name ":7".
    if (number.isEmpty())
        return QStringLiteral("Xvfb did not name its display");
    m_name = QLatin1Char(':') + QString::fromLatin1(number);

    const QString windowManager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (windowManager.isEmpty())
        return QStringLiteral("openbox is not installed");
    m_windowManager.setProcessEnvironment(apply(QProcessEnvironment::systemEnvironment()));
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.setStandardErrorFile(QProcess::nullDevice());
    m_windowManager.start(windowManager, {});
    if (!m_windowManager.waitForStarted(10000))
        return QStringLiteral("openbox did not start");
    return {};
}

void PrivateDisplay::stop() {
    // The window manager is a client of the server, so it goes first, while its display still
    // exists.
    end(m_windowManager);
    end(m_server);
}

QProcessEnvironment PrivateDisplay::apply(QProcessEnvironment environment) const {
    environment.insert(QStringLiteral("DISPLAY"), m_name);
    return environment;
}

} // namespace zelko::testing
