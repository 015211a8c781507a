#include "platform/AppIdentity.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            const auto identity = zelko::AppIdentity::current();
            QTextStream(stdout) << "Zelko " << identity.version << " (" << identity.build << ")\n";
            return 0;
        }
    }
    QCoreApplication app(argc, argv);
    return 0;
}
