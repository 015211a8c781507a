/*
 * Runs the update engine end to end against a loopback HTTP server, a signing key made for the
 * test and a small install tree in a temporary folder. publish() puts a feed and a signed archive
 * on the server, runToEnd() starts one check and waits until the delegate hears that the cycle is
 * finished. The tests then compare the events recorded by the driver and the delegate with the
 * requests the server saw and the files on disk. The configuration is handed over when the engine
 * is built, so a test that needs other settings calls makeEngine() again before it starts a check.
 */
#include "updates/engine/UpdateEngine.h"
#include "common/WaitUntil.h"
#include "updates/engine/UpdateTestArchives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace zelko {
namespace {

using Choice = UpdateUserDriver::Choice;
using testing::ArchiveEntry;

// Serves fixed answers over plain HTTP on 127.0.0.1. A path without an answer stalls: the
// connection stays open and silent.
class LoopbackServer final : public QObject {
public:
    // No port is given, so the system picks a free one and parallel runs do not collide. url()
    // reads that port back.
    LoopbackServer() {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is drained until
            // it gives null.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    // A second call for the same path replaces the body, which lets a test publish a new feed
    // between checks.
    void serve(const QString& path, QByteArray body) { m_bodies[path] = std::move(body); }
    void stall(const QString& path) { m_bodies.erase(path); }
    QStringList requests;

private:
    // The path is the second word of the request line: "GET /appcast.xml HTTP/1.1" gives
    // "/appcast.xml".
    void answer(QTcpSocket* socket) {
        const QByteArray head = socket->readAll();
        const QString path = QString::fromLatin1(head.split(' ').value(1));
        // Noted before the lookup, so a request that stalls is listed too.
        requests.append(path);
        const auto found = m_bodies.find(path);
        if (found == m_bodies.end())
            return; // stall
        // Content-Length is the true size of the body. A wrong length in a test therefore comes
        // from the feed alone, never from the HTTP answer.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      QByteArray::number(found->second.size()) + "\r\nConnection: close\r\n\r\n" +
                      found->second);
        // Closes only after the bytes still waiting have been written, so a large archive is not
        // cut off.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    std::map<QString, QByteArray> m_bodies;
};

// Answers the engine as the bridge would (install, restart) and records what it heard.
class RecordingDriver final : public UpdateUserDriver {
public:
    QStringList events;
    // The answer to the restart question only; a found update is accepted whatever this says.
    Choice restartChoice = Choice::install;

    void showUpdatePermissionRequest(std::function<void(PermissionAnswer)> reply) override { reply({}); }
    void showUserInitiatedUpdateCheck(std::function<void()>) override { events << "userCheck"; }
    // Replies inside the call itself, so the engine goes on to the download before this method
    // returns.
    void showUpdateFound(const UpdateFeedItem& item, std::function<void(Choice)> reply) override {
        events << "found " + item.version;
        reply(Choice::install);
    }
    void showUpdateReleaseNotes(const QByteArray&) override {}
    void showUpdateReleaseNotesFailedToDownload(const UpdateError&) override {}
    void showUpdateNotFound(const UpdateError&, std::function<void()> ack) override {
        events << "notFound";
        ack();
    }
    void showUpdaterError(const UpdateError& error, std::function<void()> ack) override {
        events << QStringLiteral("error %1").arg(error.code);
        ack();
    }
    void showDownloadInitiated(std::function<void()>) override { events << "download"; }
    void showDownloadDidReceiveExpectedContentLength(quint64) override {}
    // Adds up the pieces of a download. The sum stays out of `events` because the number of pieces
    // varies from run to run.
    void showDownloadDidReceiveData(quint64 length) override { received += length; }
    void showDownloadDidStartExtractingUpdate() override { events << "extract"; }
    void showExtractionReceivedProgress(double) override {}
    void showReadyToInstallAndRelaunch(std::function<void(Choice)> reply) override {
        events << "ready";
        reply(restartChoice);
    }
    void showInstallingUpdate(bool, std::function<void()>) override { events << "installing"; }
    void showUpdateInstalledAndRelaunched(bool relaunched, std::function<void()> ack) override {
        events << (relaunched ? "relaunched" : "notRelaunched");
        ack();
    }
    void dismissUpdateInstallation() override { events << "dismiss"; }
    void showUpdateInFocus() override {}

    quint64 received = 0;
};

// Keeps the delegate's side of a session. `finished` is what runToEnd() waits for, and
// `abortError` keeps the whole error so that a failed comparison can print its description.
class RecordingDelegate final : public UpdaterDelegate {
public:
    QStringList events;
    std::optional<UpdateError> abortError;
    bool finished = false;

    void didFindValidUpdate(const UpdateFeedItem& item) override { events << "valid " + item.version; }
    void didNotFindUpdate() override { events << "noUpdate"; }
    void didFinishUpdateCycle(CheckKind, const std::optional<UpdateError>&) override {
        events << "cycleFinished";
        finished = true;
    }
    void willInstallUpdate(const UpdateFeedItem&) override { events << "willInstall"; }
    void willRelaunchApplication() override { events << "willRelaunch"; }
    void didAbortWithError(const UpdateError& error) override {
        events << QStringLiteral("abort %1").arg(error.code);
        abortError = error;
    }
};

// A file that cannot be opened reads as empty, so a comparison with a text that is not empty also
// proves that the file exists.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Entries are written in list order and a file's folder is not made for it, so each folder must
// come before its contents. Anything that is not a directory becomes a regular file, links
// included.
void writeTree(const QString& root, const QList<ArchiveEntry>& entries) {
    for (const ArchiveEntry& entry : entries) {
        const QString path = root + QLatin1Char('/') + entry.path;
        if (entry.type == ArchiveEntry::Type::Directory) {
            QDir().mkpath(path);
            continue;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(entry.content);
        file.close();
        // Qt keeps permissions as hex digits, not octal. An entry with 0755 has the owner's
        // execute bit 0100 and gets 0x7755, rwxr-xr-x; one with 0644 lacks it and gets 0x6644,
        // rw-r--r--.
        QFile::setPermissions(path, QFileDevice::Permissions(entry.mode & 0100 ? 0x7755 : 0x6644));
    }
}

// The order of the members matters. `temp` comes before the paths made from it, and the server,
// driver and delegate come before the engine and updater, so they are destroyed after them.
struct EngineFixture : ::testing::Test {
    QTemporaryDir temp;
    LoopbackServer server;
    testing::TestSigningKey key;
    // The extra folder "opt" holds nothing but the installation. The log and the engine's private
    // folder lie outside it, so anything else found in "opt" was left by an install.
    QString prefix = temp.filePath(QStringLiteral("opt/zelko"));
    QString argumentLog = temp.filePath(QStringLiteral("arguments.log"));
    RecordingDriver driver;
    RecordingDelegate delegate;
    // The engine's quit callback only counts, so the test process lives on and can look at the
    // result.
    int quits = 0;
    std::unique_ptr<UpdateEngine> engine;
    std::unique_ptr<Updater> updater;

    void SetUp() override {
        writeTree(prefix, testing::standInTree(QStringLiteral("3.0"), argumentLog));
        makeEngine([](UpdateEngineConfiguration&) {});
    }

    // Builds engine and updater anew. `adjust` runs after the defaults are filled in, so it can
    // replace any of them.
    void makeEngine(const std::function<void(UpdateEngineConfiguration&)>& adjust) {
        UpdateEngineConfiguration configuration;
        configuration.feedURL = server.url(QStringLiteral("/appcast.xml"));
        configuration.publicKey = key.publicKey();
        configuration.runningVersion = QStringLiteral("3.0");
        // A function rather than a value: the tree is inspected when the engine calls it, not when
        // the configuration is made.
        configuration.installation = [this] {
            return UpdateInstallation::inspect(prefix + QStringLiteral("/bin/zelko"));
        };
        configuration.temporaryDirectory = temp.filePath(QStringLiteral("private"));
        // Short, so that a stalled download fails well before runToEnd() gives up.
        configuration.stallTimeoutSeconds = 1;
        // The new program is really started, as a separate process. Its trace is the line it
        // appends to `argumentLog`.
        configuration.launch = &UpdateEngineConfiguration::launchDetached;
        configuration.quit = [this] { ++quits; };
        adjust(configuration);
        // The old updater goes first, so that it never outlives the engine that made it.
        updater.reset();
        engine = std::make_unique<UpdateEngine>(configuration);
        updater = engine->makeUpdater(driver, delegate);
    }

    // Publishes one release whose archive holds `entries`; the signature and length can be spoiled.
    void publish(const QString& version, const QList<ArchiveEntry>& entries,
                 const QByteArray& signatureOverride = {}, qint64 lengthOverride = -1,
                 const QString& archivePath = QStringLiteral("/zelko.tar.xz")) {
        // Signature and length are taken from these exact bytes unless overridden. An empty
        // override means "sign properly" and a negative length means "use the true size", so 0
        // would count as a spoiled length.
        const QByteArray archive = testing::makeTarXz(entries);
        server.serve(archivePath, archive);
        const QByteArray signature = signatureOverride.isEmpty() ? key.sign(archive) : signatureOverride;
        const qint64 length = lengthOverride >= 0 ? lengthOverride : archive.size();
        // Always written to the path that the default configuration reads, so the latest publish()
        // decides what the next check finds. Version and signature go in unescaped, which suits
        // plain version numbers and base64.
        server.serve(
            QStringLiteral("/appcast.xml"),
            "<?xml version=\"1.0\"?><rss version=\"2.0\" xmlns:zelko=\"https://zelko.app/xml-namespaces/"
            "update\"><channel><item><title>Zelko</title><zelko:shortVersionString>" +
                version.toUtf8() +
                "</zelko:shortVersionString><description>Faster search</description>"
                "<enclosure url=\"" +
                server.url(archivePath).toEncoded() + "\" length=\"" + QByteArray::number(length) +
                "\" type=\"application/x-xz\" zelko:edSignature=\"" + signature.toBase64() +
                "\"/></item></channel></rss>");
    }

    // Takes the kind of check as a member pointer. `delegate.finished` must be false beforehand,
    // or the wait ends at once on the result of an earlier run. False means that the cycle did not
    // finish in time.
    bool runToEnd(void (Updater::*check)()) {
        (updater.get()->*check)();
        return test::waitUntil([this] { return delegate.finished; }, 10000);
    }

    // Covers what a refused or declined update could have changed: the tree, the quit call, a
    // started program and leftovers beside the tree.
    void expectOldInstallationUntouched() {
        EXPECT_EQ(readFile(prefix + QStringLiteral("/share/zelko/version")), "3.0");
        EXPECT_TRUE(QFileInfo(prefix + QStringLiteral("/bin/zelko")).isExecutable());
        EXPECT_EQ(quits, 0);
        EXPECT_FALSE(QFileInfo::exists(argumentLog)) << "nothing was started";
        // Hidden entries are listed as well, since a staging folder may have a name that begins
        // with a dot.
        const QStringList leftovers = QDir(QFileInfo(prefix).absolutePath())
                                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(leftovers, QStringList{QStringLiteral("zelko")}) << "no staging folder is left behind";
    }
};

TEST_F(EngineFixture, AGoodUpdateInstallsAndRelaunchesTheNewProgram) {
    publish(QStringLiteral("3.1"), testing::standInTree(QStringLiteral("3.1"), argumentLog));
    ASSERT_TRUE(runToEnd(&Updater::checkForUpdates));
    // The whole list is compared, so a missing, repeated or reordered step fails as well.
    EXPECT_EQ(driver.events, (QStringList{"userCheck", "found 3.1", "download", "extract", "ready",
                                          "installing", "relaunched"}));
    EXPECT_EQ(delegate.events, (QStringList{"valid 3.1", "willInstall", "willRelaunch", "cycleFinished"}));
    EXPECT_EQ(readFile(prefix + QStringLiteral("/share/zelko/version")), "3.1");
    EXPECT_EQ(quits, 1) << "quits through the shell's path after starting the new program";
    // The program runs detached and writes its line in its own time, after the cycle has finished,
    // so the file has to be waited for.
    ASSERT_TRUE(test::waitUntil([&] { return QFileInfo::exists(argumentLog); }, 5000));
    // The script writes its version and then its arguments joined by spaces, so one line proves
    // both which program ran and how it was called.
    EXPECT_EQ(readFile(argumentLog),
              "3.1 " + UpdateEngineConfiguration::relaunchArguments().join(QLatin1Char(' ')).toUtf8() + "\n");
    EXPECT_GT(driver.received, 0u);
    // The quit callback did not end the process, so the session must have been closed by the
    // engine itself.
    EXPECT_FALSE(engine->sessionInProgress());
}

TEST_F(EngineFixture, AProbeOnlyTellsTheDelegate) {
    publish(QStringLiteral("3.1"), testing::standInTree(QStringLiteral("3.1"), argumentLog));
    ASSERT_TRUE(runToEnd(&Updater::checkForUpdateInformation));
    EXPECT_TRUE(driver.events.isEmpty());
    EXPECT_EQ(delegate.events, (QStringList{"valid 3.1", "cycleFinished"}));
    // The feed alone answers a probe; the archive must not be fetched.
    EXPECT_FALSE(server.requests.contains(QStringLiteral("/zelko.tar.xz")));
    expectOldInstallationUntouched();
}

TEST_F(EngineFixture, NoHigherReleaseIsNoUpdateNeverAnAbort) {
    publish(QStringLiteral("3.0"), testing::standInTree(QStringLiteral("3.0"), argumentLog));
    ASSERT_TRUE(runToEnd(&Updater::checkForUpdates));
    EXPECT_EQ(delegate.events, (QStringList{"noUpdate", "cycleFinished"}));
    EXPECT_EQ(driver.events, (QStringList{"userCheck", "notFound", "dismiss"}))
        << "a user check that finds nothing closes the panel";
    expectOldInstallationUntouched();
}

// The found update is accepted and the archive is fetched and unpacked. Only the restart question
// is declined, so this shows that nothing is swapped in before that answer.
TEST_F(EngineFixture, DeclinedRestartLeavesTheOldVersion) {
    driver.restartChoice = Choice::dismiss;
    publish(QStringLiteral("3.1"), testing::standInTree(QStringLiteral("3.1"), argumentLog));
    ASSERT_TRUE(runToEnd(&Updater::checkForUpdatesInBackground));
    EXPECT_EQ(driver.events.last(), QStringLiteral("dismiss"));
    expectOldInstallationUntouched();
}

// Each case spoils one thing and names the error code expected for it. All cases share one
// installation that is not rebuilt in between, so damage done by one would also show in those
// after it.
TEST_F(EngineFixture, RefusalsLeaveTheOldInstallationUntouched) {
    const auto tree = [this](const QString& version) { return testing::standInTree(version, argumentLog); };
    // The extra entry follows a complete good tree, so a refusal cannot come from a missing
    // program.
    const auto withEntry = [&](ArchiveEntry extra) {
        auto entries = tree(QStringLiteral("3.1"));
        entries.append(std::move(extra));
        return entries;
    };
    const struct {
        const char* name;
        std::function<void()> setUp;
        int code;
    } cases[] = {
        {"a wrong signature",
         [&] { publish(QStringLiteral("3.1"), tree(QStringLiteral("3.1")), key.sign("something else")); },
         UpdateEngine::badSignature},
        {"another key's signature",
         [&] {
             // A well-formed signature over an archive of the same entries, so only the key is
             // wrong.
             const testing::TestSigningKey other;
             publish(QStringLiteral("3.1"), tree(QStringLiteral("3.1")),
                     other.sign(testing::makeTarXz(tree(QStringLiteral("3.1")))));
         },
         UpdateEngine::badSignature},
        {"a length shorter than the archive",
         [&] { publish(QStringLiteral("3.1"), tree(QStringLiteral("3.1")), {}, 100); },
         UpdateEngine::wrongLength},
        {"a length longer than the archive",
         [&] { publish(QStringLiteral("3.1"), tree(QStringLiteral("3.1")), {}, 1000000); },
         UpdateEngine::wrongLength},
        {"an archive with ../",
         [&] {
             // "bin/.." is the root of the tree again, and the second ".." is the folder above it,
             // so the file would land beside the tree.
             publish(QStringLiteral("3.1"),
                     withEntry({QStringLiteral("bin/../../evil"), ArchiveEntry::Type::File, "x", {}, 0644}));
         },
         UpdateEngine::extractionFailed},
        {"an absolute path",
         [&] {
             // The absolute path points into the test's own folder, so even an extractor that
             // obeyed it would write nothing elsewhere.
             publish(
                 QStringLiteral("3.1"),
                 withEntry({temp.filePath(QStringLiteral("evil")), ArchiveEntry::Type::File, "x", {}, 0644}));
         },
         UpdateEngine::extractionFailed},
        {"an escaping link",
         [&] {
             // The target is read from "share": the first ".." is the root of the tree, and the
             // other two lead two levels above it.
             publish(QStringLiteral("3.1"), withEntry({QStringLiteral("share/out"),
                                                       ArchiveEntry::Type::Symlink,
                                                       {},
                                                       QStringLiteral("../../.."),
                                                       0777}));
         },
         UpdateEngine::extractionFailed},
        {"an archive without the program",
         [&] {
             // A sound, properly signed archive that lacks bin/zelko: the signature alone is not
             // enough.
             publish(QStringLiteral("3.1"),
                     {{QStringLiteral("share"), ArchiveEntry::Type::Directory, {}, {}, 0755}});
         },
         UpdateEngine::extractionFailed},
        {"a server that stalls",
         [&] {
             publish(QStringLiteral("3.1"), tree(QStringLiteral("3.1")), {}, -1,
                     QStringLiteral("/stalls.tar.xz"));
             // Must follow publish(), which would otherwise put the body back. The feed still
             // answers, so the check gets as far as the download.
             server.stall(QStringLiteral("/stalls.tar.xz"));
         },
         UpdateEngine::downloadFailed},
        {"a system installation",
         [&] {
             // The release is a good one, so the place of the installation is the only ground for
             // refusal.
             publish(QStringLiteral("3.1"), tree(QStringLiteral("3.1")));
             makeEngine([](UpdateEngineConfiguration& c) {
                 c.installation = [] {
                     return UpdateInstallation::inspect(QStringLiteral("/usr/bin/zelko"));
                 };
             });
         },
         UpdateEngine::systemInstallation},
        {"a plain http feed elsewhere",
         [&] {
             // The same scheme and path as the loopback feed that the other tests use; the host is
             // what differs.
             makeEngine([](UpdateEngineConfiguration& c) {
                 c.feedURL = QUrl(QStringLiteral("http://zelko.app/appcast.xml"));
             });
         },
         UpdateEngine::feedUnavailable},
        {"a feed that is not XML",
         [&] { server.serve(QStringLiteral("/appcast.xml"), "<rss><channel><item>"); },
         UpdateEngine::feedInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Events would otherwise pile up over the cases, and a `finished` left true would end the
        // next wait at once.
        driver = {};
        delegate = {};
        // Undoes what the case before may have configured. It comes before setUp(), which may
        // build yet another engine.
        makeEngine([](UpdateEngineConfiguration&) {});
        c.setUp();
        ASSERT_TRUE(runToEnd(&Updater::checkForUpdates));
        // Stops here when there is no error, since the next line reads through the optional.
        ASSERT_TRUE(delegate.abortError);
        EXPECT_EQ(delegate.abortError->code, c.code) << qPrintable(delegate.abortError->description);
        EXPECT_EQ(driver.events.last(), QStringLiteral("dismiss")) << "the panel is closed after the error";
        EXPECT_TRUE(driver.events.contains(QStringLiteral("error %1").arg(c.code)));
        expectOldInstallationUntouched();
    }
}

TEST_F(EngineFixture, AVersionNotHigherIsNeverDownloaded) {
    // Besides an equal and a lower number, "3.0.0" must count as equal to the running 3.0, and
    // "3.0-beta" as no higher.
    for (const char* version : {"3.0", "2.9", "3.0.0", "3.0-beta"}) {
        delegate = {};
        driver = {};
        publish(QString::fromUtf8(version), testing::standInTree(QString::fromUtf8(version), argumentLog));
        ASSERT_TRUE(runToEnd(&Updater::checkForUpdates));
        EXPECT_EQ(delegate.events, (QStringList{"noUpdate", "cycleFinished"})) << version;
    }
    // The server's list grows over all four rounds, so one look at the end covers them all.
    EXPECT_FALSE(server.requests.contains(QStringLiteral("/zelko.tar.xz")));
    expectOldInstallationUntouched();
}

TEST_F(EngineFixture, OneSessionAtATimeTheSecondHearsBusy) {
    // The archive never comes, so the first session stays in its download.
    publish(QStringLiteral("3.1"), testing::standInTree(QStringLiteral("3.1"), argumentLog), {}, -1,
            QStringLiteral("/slow.tar.xz"));
    server.stall(QStringLiteral("/slow.tar.xz"));
    // Longer than the test needs, so the first session cannot time out while the second one tries.
    makeEngine([](UpdateEngineConfiguration& c) { c.stallTimeoutSeconds = 30; });
    // Started without runToEnd(), because this session is meant never to finish.
    updater->checkForUpdates();
    ASSERT_TRUE(test::waitUntil([&] { return driver.events.contains(QStringLiteral("download")); }, 5000));
    // Declared before `second`, so both are still alive when that updater is destroyed.
    RecordingDriver otherDriver;
    RecordingDelegate other;
    auto second = engine->makeUpdater(otherDriver, other);
    // True before the second updater has started anything: the state belongs to the engine, not to
    // one updater.
    EXPECT_TRUE(second->sessionInProgress());
    second->checkForUpdateInformation();
    // Checked without waiting, so the refusal must arrive inside the call.
    EXPECT_EQ(other.events,
              (QStringList{QStringLiteral("abort %1").arg(UpdateEngine::busy), "cycleFinished"}));
    EXPECT_TRUE(otherDriver.events.isEmpty());
    // The refusal went to the second delegate alone and did not end the first session.
    EXPECT_FALSE(delegate.finished);
}

} // namespace
} // namespace zelko
