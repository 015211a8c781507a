/*
 * Writes each form of a copy to a file, starts the helper program with one TARGET=path argument
 * per form, and reads its standard output to learn which targets were requested. The output
 * gathers in one growing buffer that is searched whole, so an earlier request is still found
 * later.
 */
#include "common/ClipboardOwnerProcess.h"

#include "common/WaitUntil.h"

#include <QDir>
#include <QFile>

namespace zelko::test {

ClipboardOwnerProcess::ClipboardOwnerProcess(const QString& folder, const ClipboardForms& forms,
                                             const QStringList& options,
                                             const QProcessEnvironment& environment) {
    // A file per form and owner: an owner still running reads its own, never the next copy's.
    static int written = 0;
    QDir().mkpath(folder);
    QStringList arguments = options;
    for (const auto& [type, bytes] : forms) {
        const QString path = QDir(folder).filePath(QStringLiteral("form-%1").arg(++written));
        QFile file(path);
        // After a failed or short write the process is not started and isStarted() stays false.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return;
        arguments << type + QLatin1Char('=') + path;
    }
    m_process.setProcessEnvironment(environment);
    m_process.start(QStringLiteral(ZELKO_BINARY_DIR "/tests/zelko-test-clipboard-owner"), arguments);
    m_started = m_process.waitForStarted(5000);
}

ClipboardOwnerProcess::~ClipboardOwnerProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

const QByteArray& ClipboardOwnerProcess::said() {
    m_said += m_process.readAllStandardOutput();
    return m_said;
}

bool ClipboardOwnerProcess::wasAsked(const QString& target) {
    const QByteArray name = target.toUtf8() + '\n';
    // said() first drains the pipe into m_said, which the second search reuses. The newline ends
    // the name, so asking for TEXT does not match a line for TEXT_LONG.
    return said().contains("served " + name) || m_said.contains("ignored " + name);
}

bool ClipboardOwnerProcess::waitUntilAsked(const QString& target, int timeoutMilliseconds) {
    return waitUntil([&] { return wasAsked(target); }, timeoutMilliseconds);
}

} // namespace zelko::test
