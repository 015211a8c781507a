#include "foundation/LocalPath.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelko {
namespace {

TEST(LocalPath, KeepsEveryByteOfAName) {
    struct Case {
        QByteArray bytes;
        bool raw;      // bytes that are not UTF-8
        QString shown; // as a person sees it
    };
    const Case cases[] = {
        {"/tmp/plain.txt", false, QStringLiteral("/tmp/plain.txt")},
        {"/tmp/caf\xc3\xa9 \xf0\x9f\x93\x8e.txt", false, QStringLiteral("/tmp/café 📎.txt")},
        {"/tmp/bad-\xff\xfe-utf8.txt", true, QStringLiteral("/tmp/bad-\uFFFD\uFFFD-utf8.txt")},
        // Latin-1, as an old archive leaves it.
        {"/tmp/r\xe9sum\xe9", true, QStringLiteral("/tmp/r\uFFFDsum\uFFFD")},
        // A sequence cut short, an overlong slash, an encoded surrogate, beyond U+10FFFF.
        {"a\xe2\x82", true, QStringLiteral("a\uFFFD\uFFFD")},
        {"a\xc0\xaf", true, QStringLiteral("a\uFFFD\uFFFD")},
        {"a\xed\xb3\xbf", true, QStringLiteral("a\uFFFD\uFFFD\uFFFD")},
        {"a\xf4\x90\x80\x80", true, QStringLiteral("a\uFFFD\uFFFD\uFFFD\uFFFD")},
        {"line\nbreak\t\r", false, QStringLiteral("line\nbreak\t\r")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const QString path = localpath::fromBytes(c.bytes);
        EXPECT_EQ(localpath::toBytes(path), c.bytes);
        EXPECT_EQ(localpath::holdsRawBytes(path), c.raw);
        EXPECT_EQ(localpath::displayed(path), c.shown);
        if (!c.raw) {
            EXPECT_EQ(path, QString::fromUtf8(c.bytes));
        }
    }
    // A character beyond the BMP whose low surrogate lies among the kept bytes' code units is a
    // character, not a kept byte.
    const QString emoji = QString::fromUtf8("\xf0\x9f\x93\x8e"); // U+1F4CE: D83D DCCE
    EXPECT_FALSE(localpath::holdsRawBytes(emoji));
    EXPECT_EQ(localpath::displayed(emoji), emoji);
}

TEST(LocalPath, GoesThroughFileURLsAsItCame) {
    const QString bad = localpath::fromBytes("/tmp/a dir/bad-\xff\xfe-%#?.txt");
    const QUrl url = localpath::toFileURL(bad);
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toEncoded(), QByteArray("file:///tmp/a%20dir/bad-%FF%FE-%25%23%3F.txt"));
    EXPECT_EQ(localpath::fromFileURL(url), bad);
    EXPECT_EQ(localpath::fromFileURL(QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode)), bad);
    // Other paths as Qt has them.
    for (const QString& path : {QStringLiteral("/tmp/plain"), QStringLiteral("/tmp/café 100%.txt")}) {
        EXPECT_EQ(localpath::toFileURL(path), QUrl::fromLocalFile(path));
        EXPECT_EQ(localpath::fromFileURL(QUrl::fromLocalFile(path)), path);
    }
    EXPECT_EQ(localpath::fromFileURL(QUrl(QStringLiteral("https://example.com/x"))), QString());
}

TEST(LocalPath, ReachesFilesQtCannotName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray base = QFile::encodeName(folder.path()) + "/";
    const QString source = localpath::fromBytes(base + "bad-\xff\xfe.txt");
    const QString copy = localpath::fromBytes(base + "copy-\xff.txt");

    EXPECT_FALSE(localpath::status(source));
    EXPECT_FALSE(localpath::isTaken(source));
    QFile out;
    ASSERT_TRUE(localpath::createForWriting(out, source));
    out.write("contents");
    out.close();
    struct stat facts {};
    ASSERT_EQ(::stat((base + "bad-\xff\xfe.txt").constData(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0600u);
    // Never over an existing file.
    QFile again;
    EXPECT_FALSE(localpath::createForWriting(again, source));

    const auto status = localpath::status(source);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isFile);
    EXPECT_EQ(status->size, 8);
    QFile in;
    ASSERT_TRUE(localpath::openForReading(in, source));
    EXPECT_EQ(in.readAll(), QByteArray("contents"));

    // A copy is readable by its owner only, and never made over a file that is there.
    const QString copied = localpath::fromBytes(base + "copied-\xfe.txt");
    EXPECT_TRUE(localpath::copy(source, copied));
    QFile copiedIn;
    ASSERT_TRUE(localpath::openForReading(copiedIn, copied));
    EXPECT_EQ(copiedIn.readAll(), QByteArray("contents"));
    ASSERT_EQ(::stat(localpath::toBytes(copied).constData(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0600u);
    EXPECT_FALSE(localpath::copy(source, copied));

    // A folder and a pipe are no file to read; the pipe is not waited on.
    const QString pipe = localpath::fromBytes(base + "pipe-\xfe");
    ASSERT_EQ(::mkfifo(localpath::toBytes(pipe).constData(), 0600), 0);
    QFile notAFile;
    EXPECT_FALSE(localpath::openForReading(notAFile, pipe));
    const QString fromPipe = localpath::fromBytes(base + "from-pipe");
    EXPECT_FALSE(localpath::copy(pipe, fromPipe));
    EXPECT_FALSE(localpath::isTaken(fromPipe));
    EXPECT_FALSE(localpath::openForReading(notAFile, localpath::fromBytes(QFile::encodeName(folder.path()))));
    EXPECT_TRUE(localpath::status(localpath::fromBytes(QFile::encodeName(folder.path())))->isDirectory);

    // A link to nothing takes the name but names no file.
    ASSERT_EQ(::symlink("nowhere", localpath::toBytes(copy).constData()), 0);
    EXPECT_TRUE(localpath::isTaken(copy));
    EXPECT_FALSE(localpath::status(copy));
    EXPECT_TRUE(localpath::remove(copy));
    EXPECT_FALSE(localpath::isTaken(copy));
    EXPECT_TRUE(localpath::remove(source));
    EXPECT_FALSE(localpath::remove(source));
}

} // namespace
} // namespace zelko
