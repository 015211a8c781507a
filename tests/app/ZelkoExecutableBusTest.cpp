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

TEST(ZelkoExecutable, QuitsInOrderOnSigintAndSigterm) {
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        QTemporaryDir home;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zelko.app.info=true"));

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(executable());
        ASSERT_TRUE(process.waitForStarted(30000));
        // Wait for the line that says the program is up (its signal handlers are in place).
        QByteArray output;
        while (!output.contains("started") && process.waitForReadyRead(30000))
            output += process.readAll();
        ASSERT_TRUE(output.contains("started")) << output.constData();

        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        ASSERT_TRUE(process.waitForFinished(30000));
        output += process.readAll();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.constData();
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(output.contains("Quitting on signal")) << output.constData();
    }
}

} // namespace
} // namespace zelko
