// Holds the paste key the way Zelko does (a synchronous grab of Ctrl+V on the root window), so a
// test can kill it and see that nothing of the grab outlives the process. The first argument is
// the X key code of "v". Reports "holding" or "refused" on standard output; every grabbed press
// is kept until the process ends, as a hung program would.
#include "platform/linux/X11PasteKeyInterceptor.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const quint32 keyCode = argc > 1 ? QByteArray(argv[1]).toUInt() : 55;
    zelko::X11PasteKeyInterceptor interceptor({});
    zelko::PasteKeyInterceptor::Tap tap;
    tap.keyCode = keyCode;
    tap.modifierCombinations = {Qt::ControlModifier};
    tap.handler = [](const zelko::PasteKeyInterceptor::KeyPress&) {
        QThread::sleep(3600); // a main thread that never answers
        return zelko::PasteKeyInterceptor::Verdict::swallow;
    };
    const bool holding = interceptor.addTap(std::move(tap)) != 0;
    std::puts(holding ? "holding" : "refused");
    std::fflush(stdout);
    return app.exec();
}
