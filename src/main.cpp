#include "app/AppServices.h"
#include "foundation/Log.h"
#include "platform/AppIdentity.h"
#include "platform/linux/DBusUrlHandoff.h"
#include "platform/linux/UnixSignalWatcher.h"

#include <QGuiApplication>
#include <QTextStream>
#include <csignal>
#include <cstring>

int main(int argc, char** argv) {
    const auto identity = zelko::AppIdentity::current();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            QTextStream(stdout) << "Zelko " << identity.version << " (" << identity.build << ")\n";
            return 0;
        }
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Zelko"));
    QGuiApplication::setApplicationVersion(identity.version);
    QGuiApplication::setDesktopFileName(identity.identifier);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // Started by the desktop with a "zelko:" URL (the sign-in callback): hand it to the running
    // Zelko and end. Started again without one: the running Zelko shows its settings, and no
    // second copy watches the clipboard or writes the history.
    bool startedWithUrl = false;
    for (int i = 1; i < argc; ++i) {
        const auto argument = QString::fromLocal8Bit(argv[i]);
        if (!argument.startsWith(QLatin1String("zelko:"), Qt::CaseInsensitive))
            continue;
        startedWithUrl = true;
        if (zelko::DBusUrlHandoff::forwardToRunningInstance(argument))
            return 0;
        qCInfo(lcApp, "No running Zelko took the URL it was started with");
    }
    if (!startedWithUrl && zelko::DBusUrlHandoff::reopenRunningInstance()) {
        qCInfo(lcApp, "Zelko is already running; it shows its settings");
        return 0;
    }

    zelko::UnixSignalWatcher quitSignals({SIGINT, SIGTERM});
    QObject::connect(&quitSignals, &zelko::UnixSignalWatcher::received, &app, [](int signalNumber) {
        qCInfo(lcApp, "Quitting on signal %d", signalNumber);
        QCoreApplication::quit();
    });

    zelko::AppServices services(zelko::AppServices::Platform::Linux);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&services] { services.shutdown(); });
    services.startServices();
    qCInfo(lcApp, "Zelko %s (%s) started", qPrintable(identity.version), qPrintable(identity.build));
    return app.exec();
}
