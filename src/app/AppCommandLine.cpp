/*
 * Turns the argument list into one action with its data, in a single pass from left to right.
 * Help, version and an error end the pass at once and drop the URLs gathered so far; otherwise the
 * action stays `Run`.
 */
#include "app/AppCommandLine.h"

namespace zelko {

AppCommandLine AppCommandLine::parse(const QStringList& arguments) {
    AppCommandLine result;
    // Returns a copy of `result`, so a caller can write `return fail(...)` from inside the loop.
    const auto fail = [&result](QString error) {
        result.action = Action::Fail;
        result.urls.clear();
        result.error = std::move(error);
        return result;
    };
    // Starts at 1 to skip the program's own path. An empty list therefore gives a plain `Run`.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.action = Action::ShowHelp;
            result.urls.clear();
            return result;
        }
        if (argument == QLatin1String("--version")) {
            result.action = Action::ShowVersion;
            result.urls.clear();
            return result;
        }
        if (argument == QLatin1String("--relaunched-after")) {
            bool ok = false;
            // With no following argument `ok` stays false, and text that is not a number leaves it
            // false too, so both fail. Zero and negative numbers parse but are refused by the
            // second test.
            const qint64 pid = i + 1 < arguments.size() ? arguments.at(i + 1).toLongLong(&ok) : 0;
            if (!ok || pid <= 0)
                return fail(QStringLiteral("--relaunched-after needs a process id"));
            result.relaunchedAfterProcess = pid;
            // Steps over the number just read; otherwise the next pass would take "4321" for an
            // unexpected argument.
            ++i;
            continue;
        }
        // Must come after the known options, which begin with a dash as well.
        if (argument.startsWith(QLatin1Char('-')))
            return fail(QStringLiteral("unknown option '%1'").arg(argument));
        if (!argument.startsWith(QLatin1String("zelko:"), Qt::CaseInsensitive))
            return fail(QStringLiteral("unexpected argument '%1'").arg(argument));
        result.urls.append(argument);
    }
    return result;
}

QString AppCommandLine::usage() {
    return QStringLiteral("Usage: zelko [OPTION] [zelko://URL]\n"
                          "A clipboard manager: keeps a sealed history of what you copy.\n"
                          "\n"
                          "Started while Zelko runs, it opens the running Zelko's settings, or hands it\n"
                          "the zelko:// URL (the sign-in callback) and ends.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     print this help and end\n"
                          "      --version  print the version and end\n");
}

} // namespace zelko
