#include "updates/engine/UpdateFeed.h"
#include "updates/engine/UpdateSignature.h"
#include "updates/engine/UpdateTestArchives.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// Failures are recorded with EXPECT because ASSERT cannot be used in a function that returns a
// value. The caller therefore gets whatever was printed even after a failure, and has to check it.
QByteArray run(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("bash"),
                  QStringList{QStringLiteral(ZELKO_SOURCE_DIR "/scripts/sign-update")} + arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The release script's item is what the updater reads and accepts.
TEST(SignUpdateScript, SignsAnArchiveAndWritesAFeedItemTheUpdaterAccepts) {
    // Holds the key, the archive and the notes, and removes them all when the test ends.
    QTemporaryDir temp;
    const QString key = temp.filePath(QStringLiteral("release-key.pem"));
    QProcess keygen;
    keygen.start(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                             QStringLiteral("ed25519"), QStringLiteral("-out"), key});
    ASSERT_TRUE(keygen.waitForFinished(30000));
    ASSERT_EQ(keygen.exitCode(), 0);
    // The bytes stay in memory as well as on disk, so the length and signature checks at the end
    // compare with exactly what was written.
    const QByteArray archive =
        testing::makeTarXz(testing::standInTree(QStringLiteral("3.1"), QStringLiteral("/dev/null")));
    const QString archivePath = temp.filePath(QStringLiteral("zelko-3.1.tar.xz"));
    QFile file(archivePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(archive);
    // Closing flushes the buffered bytes. The script reads the file from another process and could
    // otherwise see it incomplete.
    file.close();
    const QString notes = temp.filePath(QStringLiteral("notes.html"));
    QFile notesFile(notes);
    ASSERT_TRUE(notesFile.open(QIODevice::WriteOnly));
    // "]]>" would end a CDATA section early and a bare & is not valid XML, so these notes survive
    // only if the script escapes them.
    notesFile.write("<p>Faster ]]> search & more</p>");
    notesFile.close();

    // The trailing newline has to go first, because this decoding mode fails on a character
    // outside the Base64 alphabet instead of skipping it.
    const auto publicKey = QByteArray::fromBase64Encoding(
        run({QStringLiteral("--key"), key, QStringLiteral("--public-key")}).trimmed(),
        QByteArray::AbortOnBase64DecodingErrors);
    ASSERT_TRUE(publicKey);
    EXPECT_EQ(publicKey.decoded.size(), ed25519PublicKeySize);
    const QByteArray item = run(
        {QStringLiteral("--key"), key, QStringLiteral("--archive"), archivePath, QStringLiteral("--version"),
         QStringLiteral("3.1"), QStringLiteral("--url"),
         QStringLiteral("https://zelko.app/u/zelko-3.1.tar.xz"), QStringLiteral("--notes-link"),
         QStringLiteral("https://zelko.app/changelogs?v=3.1&x=1"), QStringLiteral("--description"), notes});
    // An item alone is only a fragment. The wrapper adds the channel and declares the `zelko`
    // namespace prefix.
    const auto items =
        UpdateFeed::parse("<rss version=\"2.0\" xmlns:zelko=\"https://zelko.app/xml-namespaces/update\">"
                          "<channel>" +
                          item + "</channel></rss>");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1);
    const UpdateFeedItem& parsed = items->first();
    EXPECT_EQ(parsed.version, QStringLiteral("3.1"));
    EXPECT_EQ(parsed.description, QStringLiteral("<p>Faster ]]> search & more</p>"));
    EXPECT_EQ(parsed.releaseNotesLink, QUrl(QStringLiteral("https://zelko.app/changelogs?v=3.1&x=1")));
    EXPECT_EQ(parsed.archiveLength, archive.size());
    EXPECT_TRUE(parsed.isInstallable());
    EXPECT_TRUE(isValidEd25519Signature(publicKey.decoded, archive, parsed.signature));
    // One extra byte must break the signature, which shows that the check above does not pass for
    // just anything.
    EXPECT_FALSE(isValidEd25519Signature(publicKey.decoded, archive + "x", parsed.signature));
}

// Plain http is signed for only where the updater fetches it: this machine.
TEST(SignUpdateScript, AnArchiveAddressMustBeHttpsOrThisMachine) {
    QTemporaryDir temp;
    const QString key = temp.filePath(QStringLiteral("release-key.pem"));
    const QString archive = temp.filePath(QStringLiteral("zelko.tar.xz"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"),
                                {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                 QStringLiteral("ed25519"), QStringLiteral("-out"), key}),
              0);
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Seven plain bytes are enough here, as the rows differ only in their address.
    file.write("archive");
    file.close();
    // The host has to match as a whole: names that merely begin with localhost or the loopback
    // address are refused. The loopback exception covers http only, so ftp to the same host is
    // refused too.
    const struct {
        const char* url;
        bool accepted;
    } cases[] = {
        {"https://zelko.app/u/zelko.tar.xz", true},
        {"http://127.0.0.1:8765/zelko.tar.xz", true},
        {"http://localhost/zelko.tar.xz", true},
        {"http://[::1]:8080/zelko.tar.xz", true},
        {"http://zelko.app/u/zelko.tar.xz", false},
        {"http://127.0.0.1.example.com/zelko.tar.xz", false},
        {"http://localhost.example.com/zelko.tar.xz", false},
        {"ftp://127.0.0.1/zelko.tar.xz", false},
    };
    for (const auto& c : cases) {
        // Does not use `run`, which would record the non-zero exit of a refused row as a test
        // failure.
        QProcess process;
        process.start(QStringLiteral("bash"),
                      {QStringLiteral(ZELKO_SOURCE_DIR "/scripts/sign-update"), QStringLiteral("--key"), key,
                       QStringLiteral("--archive"), archive, QStringLiteral("--version"),
                       QStringLiteral("3.1"), QStringLiteral("--url"), QString::fromLatin1(c.url)});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode() == 0, c.accepted) << c.url;
    }
}

} // namespace
} // namespace zelko
