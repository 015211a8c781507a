#include "app/AppCommandLine.h"
#include "app/AppServices.h"
#include "app/ZelkoApp.h"
#include "foundation/Log.h"
#include "platform/AppIdentity.h"
#include "platform/PlatformServices.h"
#include "platform/linux/DBusSingleInstance.h"
#include "platform/linux/LinuxPlatformServices.h"
#include "platform/linux/UnixSignalWatcher.h"
#include "platform/linux/X11DirectRendering.h"

#include <QApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QTextStream>
#include <cerrno>
#include <csignal>
#include <unistd.h>

int main(int argc, char** argv) {
    const auto identity = zelko::AppIdentity::current();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const auto commandLine = zelko::AppCommandLine::parse(arguments);
    switch (commandLine.action) {
    case zelko::AppCommandLine::Action::ShowHelp:
        QTextStream(stdout) << zelko::AppCommandLine::usage();
        return 0;
    case zelko::AppCommandLine::Action::ShowVersion:
        QTextStream(stdout) << "Zelko " << identity.version << " (" << identity.build << ")\n";
        return 0;
    case zelko::AppCommandLine::Action::Fail:
        QTextStream(stderr) << "zelko: " << commandLine.error
                            << "\nTry 'zelko --help' for more information.\n";
        return 2;
    case zelko::AppCommandLine::Action::Run:
        break;
    }

    // A QApplication, not a QGuiApplication: the tray icon needs it.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelko"));
    QApplication::setApplicationVersion(identity.version);
    QApplication::setDesktopFileName(identity.identifier);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/hicolor/48x48/apps/app.zelko.Zelko.png")));
    QApplication::setQuitOnLastWindowClosed(false);
    // Before the first window: the renderer is chosen once per process.
    if (zelko::prefersSoftwareQuickRendering(zelko::X11DirectRendering::query(),
                                             [](const char* name) { return qEnvironmentVariable(name); })) {
        qCInfo(lcApp,
               "The X server offers no hardware drawing; Zelko's windows are drawn by Qt's own renderer");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    // Started by an update: the version it replaced saves and quits first; wait for it, so that
    // this one takes over the single instance instead of handing itself to the one going away.
    if (commandLine.relaunchedAfterProcess > 0) {
        const auto pid = pid_t(commandLine.relaunchedAfterProcess);
        for (int waited = 0; waited < 300 && (::kill(pid, 0) == 0 || errno == EPERM); ++waited)
            ::usleep(50 * 1000);
    }

    // Started by the desktop with a "zelko:" URL (the sign-in callback), or started again: the
    // running Zelko takes the URL or shows its settings, and no second copy watches the
    // clipboard or writes the history.
    QStringList refusedUrls;
    switch (zelko::DBusSingleInstance::claim(commandLine.urls, &refusedUrls)) {
    case zelko::DBusSingleInstance::Outcome::Refused:
        // The link's text is not repeated: it came from outside and may be long or hostile.
        QTextStream(stderr) << "zelko: Zelko is already running and was not given "
                            << (refusedUrls.size() == 1 ? QStringLiteral("the link")
                                                        : QStringLiteral("%1 links").arg(refusedUrls.size()))
                            << " this start was asked to open: only zelko: links of at most 8192 characters"
                               " are handed over\n";
        return 1;
    case zelko::DBusSingleInstance::Outcome::HandedOver:
        qCInfo(lcApp, "Zelko is already running; it took the request");
        return 0;
    case zelko::DBusSingleInstance::Outcome::Unanswered:
        qCWarning(lcApp, "Another Zelko owns the session-bus name but does not answer");
        return 1;
    case zelko::DBusSingleInstance::Outcome::NoBus:
        qCWarning(lcApp, "No session bus: Zelko cannot tell whether another copy runs");
        break;
    case zelko::DBusSingleInstance::Outcome::Primary:
        if (!commandLine.urls.isEmpty())
            qCInfo(lcApp, "No running Zelko took the URL it was started with");
        break;
    }

    zelko::UnixSignalWatcher quitSignals({SIGINT, SIGTERM});
    QObject::connect(&quitSignals, &zelko::UnixSignalWatcher::received, &app, [](int signalNumber) {
        qCInfo(lcApp, "Quitting on signal %d", signalNumber);
        QCoreApplication::quit();
    });

    // The one place that picks the real desktop's implementations.
    zelko::AppServices services(zelko::makeLinuxPlatformServices());
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&services] { services.shutdown(); });
    zelko::ZelkoApp zelkoApp(services);
    qCInfo(lcApp, "Zelko %s (%s) started", qPrintable(identity.version), qPrintable(identity.build));
    return app.exec();
}
