/*
 * Checks the address, starts the launcher as a separate process and watches for its exit. A
 * failure is reported in one of two ways, never both: `openUrl` returns false when nothing was
 * started, or returns true and calls `failed` later.
 */
#include "platform/linux/DesktopUrlOpener.h"

#include "foundation/Log.h"

#include <QProcess>

namespace zelko {

namespace {
constexpr int startTimeoutMs = 5000;
} // namespace

DesktopUrlOpener::DesktopUrlOpener(QString launcher) : m_launcher(std::move(launcher)) {}

// Blocks the calling thread until the launcher has started, at most `startTimeoutMs`.
bool DesktopUrlOpener::openUrl(const QUrl& url, FailureHandler failed) {
    const auto scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        qCWarning(lcPlatform, "Refused to open an address with scheme \"%s\"", qPrintable(scheme));
        return false;
    }
    // No parent: the process object lives until the launcher ends, and is never destroyed
    // (which would kill the browser) when the program quits first.
    auto* process = new QProcess;
    process->setProgram(m_launcher);
    // The address is one argument and passes through no shell. Its encoded form is plain ASCII, so
    // the Latin-1 conversion loses nothing.
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(startTimeoutMs)) {
        qCWarning(lcPlatform, "Could not start the browser launcher %s", qPrintable(m_launcher));
        // The exit handler is not connected yet, so the object must be deleted here.
        delete process;
        return false;
    }
    QObject::connect(
        process, &QProcess::finished, process,
        [process, launcher = m_launcher, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status == QProcess::NormalExit && code == 0)
                return;
            // A crash has no meaningful exit code and is logged as -1.
            qCWarning(lcPlatform, "The browser launcher %s could not open the address (status %d)",
                      qPrintable(launcher), status == QProcess::NormalExit ? code : -1);
            if (failed)
                failed();
        });
    return true;
}

} // namespace zelko
