// Installs an update archive over an installed tree the way the updater does (unpack beside
// it, then swap), for the tests that kill it at random moments.
#include "updates/engine/UpdateArchiveExtractor.h"
#include "updates/engine/UpdateInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: zelko-test-update-installer ARCHIVE PREFIX\n");
        return 2;
    }
    const auto installation = zelko::UpdateInstallation::inspect(arguments[2] + QStringLiteral("/bin/zelko"));
    if (!installation.canUpdateInPlace())
        return 3;
    const QString staging = QFileInfo(installation.prefix).absolutePath() +
                            QStringLiteral("/.zelko.update-%1").arg(QCoreApplication::applicationPid());
    if (!QDir().mkpath(staging))
        return 4;
    if (zelko::UpdateArchiveExtractor::extract(arguments[1], staging))
        return 5;
    if (installation.replaceWith(staging))
        return 6;
    return 0;
}
