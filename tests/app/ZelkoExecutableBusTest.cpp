/*
 * Starts the built program as a separate process and judges it from outside, by its exit code, its
 * output, the signals it obeys and the windows it shows. Most of the tests give it a temporary
 * home and wait for a log line such as "started" before they act, since acting sooner would race
 * with its launch. Starts that share one environment share that home, which is how the tests set a
 * second start against a running one, or a later start against an earlier one. Output is gathered
 * in one growing buffer per process, so a line that came early still counts later.
 */
#include "common/ProgramWindows.h"
#include "common/WaitUntil.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// The build directory is compiled in, so the tests run this build's program whatever the working
// directory or PATH.
QString executable() {
    return QStringLiteral(ZELKO_BINARY_DIR "/zelko");
}

TEST(ZelkoExecutable, PrintsItsVersion) {
    QProcess process;
    process.start(executable(), {QStringLiteral("--version")});
    // False on a timeout as well as on a failed start; the exit status and code mean something
    // only once the process has ended.
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    // The whole output is compared, the final newline included, so any extra line on standard
    // output fails the test.
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              QStringLiteral("Zelko %1 (%2)\n")
                  .arg(QStringLiteral(ZELKO_VERSION), QStringLiteral(ZELKO_BUILD_NUMBER)));
}

TEST(ZelkoExecutable, PrintsUsageOnHelpAndRefusesUnknownOptions) {
    QProcess help;
    help.start(executable(), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(30000));
    EXPECT_EQ(help.exitCode(), 0);
    const auto usage = QString::fromUtf8(help.readAllStandardOutput());
    EXPECT_TRUE(usage.startsWith(QLatin1String("Usage: zelko"))) << usage.toStdString();
    EXPECT_TRUE(usage.contains(QLatin1String("--version")));

    QProcess unknown;
    unknown.start(executable(), {QStringLiteral("--frobnicate")});
    ASSERT_TRUE(unknown.waitForFinished(30000));
    EXPECT_EQ(unknown.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(unknown.exitCode(), 0);
    // The channels are kept apart here, to show that the complaint goes to standard error and
    // nothing to standard output.
    EXPECT_TRUE(unknown.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(unknown.readAllStandardError().contains("unknown option '--frobnicate'"));
}

// A private home, the program's log lines on, and the given platform plugin.
QProcessEnvironment programEnvironment(const QTemporaryDir& home, const QString& platform) {
    // The XDG variables take precedence over HOME where they are set. Left in place, they would
    // lead the program to the user's real data and settings, so they are removed and the defaults
    // under the private home apply.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // Switches on the info lines of this logging category, for tests that follow the program by
    // its log.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zelko.app.info=true"));
    return environment;
}

// Reads the merged output until it holds `text`; false when the process goes quiet first.
bool waitForOutput(QProcess& process, QByteArray& output, const char* text) {
    output += process.readAll(); // what came while the caller waited for something else
    // The 30 seconds limit each silence, not the whole wait: every new piece of output starts them
    // afresh. Searching the whole buffer finds a text split over two reads, such as "sta" and then
    // "rted". The loop also ends when the process does.
    while (!output.contains(text) && process.waitForReadyRead(30000))
        output += process.readAll();
    return output.contains(text);
}

// Starts the program with its output and errors merged into one channel.
void startProgram(QProcess& process, const QProcessEnvironment& environment) {
    process.setProcessEnvironment(environment);
    // With one channel, readAll() returns log lines and errors together, so a test has a single
    // buffer to search and print.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(executable());
}

TEST(ZelkoExecutable, QuitsInOrderOnSigintAndSigterm) {
    // Each signal gets a new process and a new home, so the second round owes nothing to the
    // first.
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        QTemporaryDir home;
        QProcess process;
        startProgram(process, programEnvironment(home, QStringLiteral("offscreen")));
        ASSERT_TRUE(process.waitForStarted(30000));
        // Wait for the line that says the program is up (its signal handlers are in place).
        QByteArray output;
        ASSERT_TRUE(waitForOutput(process, output, "started")) << output.constData();

        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        ASSERT_TRUE(process.waitForFinished(30000));
        output += process.readAll();
        // A signal left to its default action would end the process as a crash exit. A normal exit
        // with code 0 shows that the program handled the signal and left by itself.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.constData();
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(output.contains("Quitting on signal")) << output.constData();
    }
}

TEST(ZelkoExecutable, CtrlCUnderAPrivateDisplayQuitsBeforeTheDisplayGoes) {
    QTemporaryDir home;
    // The xcb platform needs an X display. With DISPLAY removed, the program can't fall back on
    // the test's own display and depends on the one the script provides.
    auto environment = programEnvironment(home, QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    QProcess script;
    script.setProcessEnvironment(environment);
    script.setProcessChannelMode(QProcess::MergedChannels);
    // A process group of its own, as a shell gives a command it starts in the terminal.
    script.start(QStringLiteral("setsid"),
                 {QStringLiteral(ZELKO_SOURCE_DIR "/scripts/with-display"), executable()});
    // QProcess's child is no group leader, so setsid turns into the script without forking. Its
    // process id is then also the id of the new group, which the negative pid in the kill below
    // relies on; the test's own group is not signalled.
    ASSERT_TRUE(script.waitForStarted(30000));
    QByteArray output;
    ASSERT_TRUE(waitForOutput(script, output, "started")) << output.constData();

    // Ctrl+C: the terminal signals the whole foreground process group.
    ::kill(-static_cast<pid_t>(script.processId()), SIGINT);
    ASSERT_TRUE(script.waitForFinished(30000));
    // Read after the script has ended, so that messages from the shutdown itself are included.
    // Xlib reports a lost display with an XIO error, which the last check looks for.
    output += script.readAll();
    EXPECT_EQ(script.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(script.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("Quitting on signal")) << output.constData();
    // The display stayed until the program had ended.
    EXPECT_FALSE(output.contains("XIO") || output.contains("X11 connection broke")) << output.constData();
}

TEST(ZelkoExecutable, StartingItAgainShowsTheRunningOnesSettings) {
    QTemporaryDir home;
    const auto environment = programEnvironment(home, QStringLiteral("xcb"));
    QProcess running;
    startProgram(running, environment);
    ASSERT_TRUE(running.waitForStarted(30000));
    QByteArray output;
    ASSERT_TRUE(waitForOutput(running, output, "started")) << output.constData();

    // The same environment, and so the same home and display, makes this a second start of the
    // running program and not an independent one.
    QProcess second;
    startProgram(second, environment);
    // Nobody signals the second process: it has to end by itself, and with code 0, as handing over
    // is a success.
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.readAll().contains("started")); // it never became a second copy
    // Looked for in the first process's output, because that is where the window must open.
    EXPECT_TRUE(waitForOutput(running, output, "Settings window opened")) << output.constData();

    ::kill(static_cast<pid_t>(running.processId()), SIGTERM);
    EXPECT_TRUE(running.waitForFinished(30000));
}

TEST(ZelkoExecutable, ASecondStartWithARefusedLinkSaysSoAndTheRunningOneDoesNothing) {
    QTemporaryDir home;
    const auto environment = programEnvironment(home, QStringLiteral("xcb"));
    QProcess running;
    startProgram(running, environment);
    ASSERT_TRUE(running.waitForStarted(30000));
    QByteArray output;
    ASSERT_TRUE(waitForOutput(running, output, "started")) << output.constData();

    // Two links that must be refused: one with a space and a percent sign that begins no valid
    // escape, and one of 9025 characters, 25 of them before the run of 9000.
    for (const QString& link :
         {QStringLiteral("zelko://auth/apple?code=a b%"),
          QStringLiteral("zelko://auth/apple?state=") + QString(9000, QLatin1Char('a'))}) {
        SCOPED_TRACE(link.left(40).toStdString());
        QProcess second;
        // startProgram() isn't used here because it passes no arguments and merges the channels,
        // while this test reads standard error alone.
        second.setProcessEnvironment(environment);
        second.start(executable(), {link});
        ASSERT_TRUE(second.waitForFinished(30000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        // Unlike a plain second start, which ends with 0, a refused link has to show in the exit
        // code.
        EXPECT_NE(second.exitCode(), 0);
        const QByteArray errors = second.readAllStandardError();
        EXPECT_TRUE(errors.contains("was not given the link")) << errors.constData();
        // Eight letters in a row can come only from the long link, so even a shortened echo of it
        // would be caught.
        EXPECT_FALSE(errors.contains("aaaaaaaa")) << "the link is not echoed";
    }
    // Well past the moment a taken start would have shown the settings.
    running.waitForFinished(2000);
    // The wait above is meant to time out and serves as a pause; what the program wrote meanwhile
    // is collected here before the checks that certain lines are absent.
    output += running.readAll();
    EXPECT_FALSE(output.contains("Settings window opened")) << output.constData();
    EXPECT_FALSE(output.contains("handed-over URL")) << output.constData();
    EXPECT_EQ(running.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(running.processId()), SIGTERM);
    EXPECT_TRUE(running.waitForFinished(30000));
}

TEST(ZelkoExecutable, TwoStartsAtOnceLeaveExactlyOneRunning) {
    QTemporaryDir home;
    const auto environment = programEnvironment(home, QStringLiteral("xcb"));
    QProcess first;
    QProcess second;
    startProgram(first, environment);
    // Started without waiting for the first, so that both launches overlap and either may win.
    startProgram(second, environment);
    ASSERT_TRUE(first.waitForStarted(30000));
    ASSERT_TRUE(second.waitForStarted(30000));

    // One of them hands its start to the other and ends.
    test::waitUntil(
        [&] { return first.state() == QProcess::NotRunning || second.state() == QProcess::NotRunning; },
        60000);
    // If neither has ended, second is taken as the loser and the assertion below reports that both
    // still run. If both have ended, first is the loser and the check that the winner is running
    // fails.
    const bool firstEnded = first.state() == QProcess::NotRunning;
    QProcess& loser = firstEnded ? first : second;
    QProcess& winner = firstEnded ? second : first;
    ASSERT_EQ(loser.state(), QProcess::NotRunning) << "both are still running";
    const QByteArray loserOutput = loser.readAll();
    EXPECT_EQ(loser.exitCode(), 0) << loserOutput.constData();
    // The loser must give way before it gets as far as the line that says it is up.
    EXPECT_FALSE(loserOutput.contains("started")) << loserOutput.constData();

    // The other one runs on and shows its settings for the second start.
    QByteArray output;
    EXPECT_TRUE(waitForOutput(winner, output, "Settings window opened")) << output.constData();
    // No new wait is needed: the buffer holds everything since launch, and so also a "started"
    // that came before the settings line.
    EXPECT_TRUE(output.contains("started")) << output.constData();
    EXPECT_EQ(winner.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(winner.processId()), SIGTERM);
    EXPECT_TRUE(winner.waitForFinished(30000));
}

TEST(ZelkoExecutable, FreshHomeWelcomesOnlyOnTheFirstStart) {
    // Declared outside the loop on purpose: the second round must find what the first one left in
    // this home.
    QTemporaryDir home;
    const auto environment = programEnvironment(home, QStringLiteral("xcb"));
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first start" : "second start");
        QProcess process;
        startProgram(process, environment);
        ASSERT_TRUE(process.waitForStarted(30000));
        QByteArray output;
        ASSERT_TRUE(waitForOutput(process, output, "started")) << output.constData();
        if (first) {
            EXPECT_TRUE(waitForOutput(process, output, "Welcome panel shown")) << output.constData();
        } else {
            // Well past the moment the first start showed it.
            process.waitForFinished(2000);
            // The line's absence can be judged only after a pause, for which the 2 second wait
            // above is used; it is expected to time out.
            output += process.readAll();
            EXPECT_FALSE(output.contains("Welcome panel shown")) << output.constData();
        }
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        // The process must be gone before the next round, or that start would meet a running
        // program instead of being a later launch.
        ASSERT_TRUE(process.waitForFinished(30000));
    }
}

TEST(ZelkoExecutable, TheShortcutOpensThePopupAndClosesItAgain) {
    // execute() gives a negative value when the tool can't be started, so a missing xdotool and a
    // failing one both skip the test.
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) != 0)
        GTEST_SKIP() << "needs xdotool";
    QTemporaryDir home;
    const auto environment = programEnvironment(home, QStringLiteral("xcb"));
    // A first start shows the welcome panel; the second has no window until the shortcut.
    for (const bool first : {true, false}) {
        QProcess process;
        startProgram(process, environment);
        ASSERT_TRUE(process.waitForStarted(30000));
        QByteArray output;
        // The first round goes on only once the panel has been shown, so that the welcome is over
        // and done with before the second start.
        ASSERT_TRUE(waitForOutput(process, output, first ? "Welcome panel shown" : "started"))
            << output.constData();
        if (!first) {
            process.waitForFinished(1500); // past the launch steps that grab the shortcut
            // With no window to begin with, any window seen after the first press can be put down
            // to the shortcut.
            ASSERT_TRUE(test::visibleWindows(process).isEmpty());
            int press = 0;
            // Open, close and open again: the third press shows that closing leaves the shortcut
            // working. The traces read "press 1 opens", "press 2 closes" and "press 3 opens".
            for (const auto wanted : {test::WindowsWanted::someShown, test::WindowsWanted::noneShown,
                                      test::WindowsWanted::someShown}) {
                SCOPED_TRACE(QStringLiteral("press %1 %2")
                                 .arg(++press)
                                 .arg(wanted == test::WindowsWanted::someShown ? "opens" : "closes")
                                 .toStdString());
                EXPECT_TRUE(test::pressShortcutUntil(process, wanted))
                    << (output + process.readAll()).constData();
            }
        }
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        // Waits for the end, so that the second round is a start of its own and isn't handed to a
        // program still running.
        ASSERT_TRUE(process.waitForFinished(30000));
    }
}

} // namespace
} // namespace zelko
