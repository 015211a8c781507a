#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace zelko {
namespace {

QString executable() {
    return QStringLiteral(ZELKO_BINARY_DIR "/zelko");
}

TEST(ZelkoExecutable, PrintsItsVersion) {
    QProcess process;
    process.start(executable(), {QStringLiteral("--version")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              QStringLiteral("Zelko %1 (%2)\n")
                  .arg(QStringLiteral(ZELKO_VERSION), QStringLiteral(ZELKO_BUILD_NUMBER)));
}

// A private home, the program's log lines on, and the given platform plugin.
QProcessEnvironment programEnvironment(const QTemporaryDir& home, const QString& platform) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zelko.app.info=true"));
    return environment;
}

// Reads the merged output until it holds `text`; false when the process goes quiet first.
bool waitForOutput(QProcess& process, QByteArray& output, const char* text) {
    while (!output.contains(text) && process.waitForReadyRead(30000))
        output += process.readAll();
    return output.contains(text);
}

TEST(ZelkoExecutable, QuitsInOrderOnSigintAndSigterm) {
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        QTemporaryDir home;
        QProcess process;
        process.setProcessEnvironment(programEnvironment(home, QStringLiteral("offscreen")));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(executable());
        ASSERT_TRUE(process.waitForStarted(30000));
        // Wait for the line that says the program is up (its signal handlers are in place).
        QByteArray output;
        ASSERT_TRUE(waitForOutput(process, output, "started")) << output.constData();

        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        ASSERT_TRUE(process.waitForFinished(30000));
        output += process.readAll();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.constData();
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(output.contains("Quitting on signal")) << output.constData();
    }
}

TEST(ZelkoExecutable, StartingItAgainShowsTheRunningOnesSettings) {
    QTemporaryDir home;
    const auto environment = programEnvironment(home, QStringLiteral("xcb"));
    QProcess running;
    running.setProcessEnvironment(environment);
    running.setProcessChannelMode(QProcess::MergedChannels);
    running.start(executable());
    ASSERT_TRUE(running.waitForStarted(30000));
    QByteArray output;
    ASSERT_TRUE(waitForOutput(running, output, "started")) << output.constData();

    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(executable());
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.readAll().contains("started")); // it never became a second copy
    EXPECT_TRUE(waitForOutput(running, output, "Settings window opened")) << output.constData();

    ::kill(static_cast<pid_t>(running.processId()), SIGTERM);
    EXPECT_TRUE(running.waitForFinished(30000));
}

} // namespace
} // namespace zelko
