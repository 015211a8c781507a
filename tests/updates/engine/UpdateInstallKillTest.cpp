/*
 * Kills a real installer process at random moments and checks that the tree on disk is always one
 * whole version, old or new. Two archives are made whose files all carry their version, and one
 * uncut run measures how long an installation takes. After that, each round installs the version
 * not present, kills the installer after a random delay and reads the tree back with
 * completeVersion(). The installer runs as a separate process, so the kill does not touch the test
 * itself.
 */
#include "updates/engine/UpdateInstallation.h"
#include "updates/engine/UpdateTestArchives.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <random>

namespace zelko {
namespace {

using testing::ArchiveEntry;

// Shared by versionedTree() and completeVersion(), so that every data file written is also
// checked. Many files give a kill more places to fall between two writes.
constexpr int dataFiles = 300;

// A tree whose every file names its version, so that a mixture of two versions shows.
QList<ArchiveEntry> versionedTree(const QString& version) {
    QList<ArchiveEntry> entries = testing::standInTree(version, QStringLiteral("/dev/null"));
    entries.append({QStringLiteral("share/zelko/data"), ArchiveEntry::Type::Directory, {}, {}, 0755});
    for (int i = 0; i < dataFiles; ++i)
        entries.append({QStringLiteral("share/zelko/data/%1").arg(i),
                        ArchiveEntry::Type::File,
                        version.toUtf8() + QByteArray(4096, 'x'),
                        {},
                        0644});
    return entries;
}

// The version the tree at `prefix` holds, when it is one complete version; else empty.
QString completeVersion(const QString& prefix) {
    // This file names the version that all the others are then measured against.
    QFile versionFile(prefix + QStringLiteral("/share/zelko/version"));
    if (!versionFile.open(QIODevice::ReadOnly))
        return {};
    const QByteArray version = versionFile.readAll();
    if (!QFileInfo(prefix + QStringLiteral("/bin/zelko")).isExecutable())
        return {};
    QFile program(prefix + QStringLiteral("/bin/zelko"));
    // The line break belongs to the match: without it "3.1" would also be found in a program that
    // names 3.10.
    if (!program.open(QIODevice::ReadOnly) || !program.readAll().contains("# zelko " + version + "\n"))
        return {};
    for (int i = 0; i < dataFiles; ++i) {
        QFile data(prefix + QStringLiteral("/share/zelko/data/%1").arg(i));
        // The start shows which version wrote the file and the size shows that it is whole: for
        // "3.1" that is 3 + 4096 = 4099 bytes.
        if (!data.open(QIODevice::ReadOnly) || !data.readAll().startsWith(version) ||
            data.size() != version.size() + 4096)
            return {};
    }
    return QString::fromUtf8(version);
}

// Without a delay the installer runs to its end. True means only that the process started and
// ended, killed or not; what it did to the tree is for completeVersion() to tell.
bool runInstaller(const QString& archive, const QString& prefix, std::optional<int> killAfterMicroseconds) {
    QProcess installer;
    installer.start(QStringLiteral(ZELKO_BINARY_DIR "/tests/zelko-test-update-installer"), {archive, prefix});
    if (!installer.waitForStarted(10000))
        return false;
    if (killAfterMicroseconds) {
        QThread::usleep(ulong(*killAfterMicroseconds));
        // On Unix this is SIGKILL, which a process cannot catch, so the installer gets no chance
        // to tidy up.
        installer.kill();
    }
    return installer.waitForFinished(30000);
}

TEST(UpdateInstallKilled, AKillAtAnyMomentLeavesOneCompleteVersion) {
    QTemporaryDir temp;
    const QString prefix = temp.filePath(QStringLiteral("opt/zelko"));
    const QString archives[2] = {temp.filePath(QStringLiteral("a.tar.xz")),
                                 temp.filePath(QStringLiteral("b.tar.xz"))};
    const QString versions[2] = {QStringLiteral("3.1"), QStringLiteral("3.2")};
    for (int i = 0; i < 2; ++i) {
        // The file closes at the end of each pass, so the archive is fully written before an
        // installer reads it.
        QFile file(archives[i]);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testing::makeTarXz(versionedTree(versions[i])));
    }
    // The first installation, uncut, also tells how long one takes.
    QDir().mkpath(prefix + QStringLiteral("/bin"));
    // The seed has no version file, so completeVersion() finds nothing in it and the version seen
    // after the first run must come from the installer.
    QFile seed(prefix + QStringLiteral("/bin/zelko"));
    ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
    seed.write("#!/bin/sh\n");
    seed.close();
    seed.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(runInstaller(archives[0], prefix, std::nullopt));
    // In microseconds, as the kill delay is. The floor of 2000 keeps the range of delays from
    // shrinking to almost nothing.
    const qint64 fullRun = std::max<qint64>(timer.nsecsElapsed() / 1000, 2000);
    ASSERT_EQ(completeVersion(prefix), versions[0]);

    // A fixed seed gives the same series of random numbers on each run, though the delays still
    // scale with the measured time.
    std::mt19937 random(31);
    int completed = 0;
    int cut = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const QString before = completeVersion(prefix);
        // The other version is installed each time, so a finished installation can be told from a
        // cut one.
        const int next = before == versions[0] ? 1 : 0;
        // Delays reach a fifth beyond a full run: with 10000 measured they lie between 0 and
        // 11999, so some installers finish before the kill.
        ASSERT_TRUE(runInstaller(archives[next], prefix, int(random() % quint64(fullRun * 1.2))));
        const QString after = completeVersion(prefix);
        // A mixed or damaged tree reads as empty, which equals neither version.
        ASSERT_TRUE(after == before || after == versions[next]) << "found " << after.toStdString();
        (after == before ? cut : completed) += 1;
        // Staging folders a killed installer leaves beside the tree are clutter, never the tree.
        for (const QString& name : QDir(temp.filePath(QStringLiteral("opt")))
                                       .entryList(QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot))
            if (name != QLatin1String("zelko"))
                QDir(temp.filePath(QStringLiteral("opt/") + name)).removeRecursively();
    }
    // Both outcomes happened, so the kills fell inside installations.
    EXPECT_GT(cut, 0);
    EXPECT_GT(completed, 0);
}

} // namespace
} // namespace zelko
