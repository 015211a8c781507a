#pragma once

#include <QString>
#include <QStringList>

namespace zelko {

// What the program was asked to do on its command line. Read before the application object
// exists, so `--help` and `--version` need no display.
struct AppCommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    // The "zelko:" URLs the desktop started the program with (the sign-in callback).
    QStringList urls;
    // The process of the version this one was updated from: it quits right after starting this
    // one, so this one waits for it before it claims the single instance.
    qint64 relaunchedAfterProcess = 0;
    // For Fail: what was wrong, one line.
    QString error;

    // `arguments` as the program got them, the program's own path first.
    static AppCommandLine parse(const QStringList& arguments);
    // The text `--help` prints.
    static QString usage();
};

} // namespace zelko
