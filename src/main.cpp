#include "app/AppServices.h"
#include "foundation/Log.h"
#include "platform/AppIdentity.h"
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
