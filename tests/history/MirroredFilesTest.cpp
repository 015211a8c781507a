/*
 * Checks how copies of files get their names, places and permissions below the storage root. The
 * pure path checks compare text against a made-up root, while the copying tests work on real files
 * in a temporary folder. The name that copyFileIntoMirror returns is fed back into mirroredFileURL
 * to find the copy again, so the two have to agree on the files folder.
 */
#include "history/MirroredFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zelko;

namespace {

// A failed assertion leaves only this helper, so the calling test goes on without the file. The
// bytes are flushed when file is destroyed on return.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool matches(const QString& pattern, const QString& text) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

} // namespace

TEST(MirroredFilesTest, StoredNamesStayInsideTheFilesFolder) {
    const QString root = QStringLiteral("/data/sys-0123456789ab");
    EXPECT_EQ(mirroredFileURL(root, QStringLiteral("report.pdf")),
              root + QStringLiteral("/files/report.pdf"));
    EXPECT_FALSE(mirroredFileURL(std::nullopt, QStringLiteral("report.pdf")).has_value());
    // Bad names are refused, not cleaned up. Even a/b, which would stay below the folder, is
    // rejected: a stored name is a single path component.
    for (const char* bad : {"", ".", "..", "../secret", "a/b", "/etc/passwd"})
        EXPECT_FALSE(mirroredFileURL(root, QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(MirroredFilesTest, UniqueDestinationAddsSixHexDigitsOnCollision) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    EXPECT_EQ(uniqueDestinationURL(folder, QStringLiteral("/src/report.pdf")),
              folder + QStringLiteral("/report.pdf"));

    writeFile(folder + QStringLiteral("/report.pdf"), "x");
    writeFile(folder + QStringLiteral("/README"), "x");
    writeFile(folder + QStringLiteral("/.hidden"), "x");
    // The folder is escaped because a temporary path may hold characters that mean something in a
    // pattern. The digits go before the extension, as in report-1a2b3c.pdf.
    EXPECT_TRUE(matches(QRegularExpression::escape(folder) + "/report-[0-9a-f]{6}\\.pdf",
                        uniqueDestinationURL(folder, QStringLiteral("/src/report.pdf"))));
    EXPECT_TRUE(matches(QRegularExpression::escape(folder) + "/README-[0-9a-f]{6}",
                        uniqueDestinationURL(folder, QStringLiteral("/src/README"))));
    // A leading dot does not start an extension, so the digits follow the whole name:
    // .hidden-1a2b3c.
    EXPECT_TRUE(matches(QRegularExpression::escape(folder) + "/\\.hidden-[0-9a-f]{6}",
                        uniqueDestinationURL(folder, QStringLiteral("/src/.hidden"))));
    // A source without a name gets a random one.
    EXPECT_TRUE(matches(QRegularExpression::escape(folder) + "/[0-9a-f-]{36}",
                        uniqueDestinationURL(folder, QStringLiteral("/"))));
}

TEST(MirroredFilesTest, CopiesNeverReplaceAnotherStoredCopy) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("sys-root"));
    const QString first = dir.filePath(QStringLiteral("a/photo.png"));
    const QString second = dir.filePath(QStringLiteral("b/photo.png"));
    writeFile(first, "first");
    writeFile(second, "second");

    const auto firstName = copyFileIntoMirror(root, first);
    const auto secondName = copyFileIntoMirror(root, second);
    ASSERT_TRUE(firstName && secondName);
    EXPECT_EQ(*firstName, QStringLiteral("photo.png"));
    EXPECT_NE(*secondName, *firstName);
    EXPECT_EQ(readFile(*mirroredFileURL(root, *firstName)), QByteArray("first"));
    EXPECT_EQ(readFile(*mirroredFileURL(root, *secondName)), QByteArray("second"));
    // This is mode 0600. Qt repeats the owner's rights as User flags when the current user owns
    // the file, so both sets are expected.
    EXPECT_EQ(QFile::permissions(*mirroredFileURL(root, *firstName)),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);

    EXPECT_FALSE(copyFileIntoMirror(root, dir.filePath(QStringLiteral("missing.png"))).has_value());
    EXPECT_FALSE(copyFileIntoMirror(std::nullopt, first).has_value());
    // One file for each successful copy: the two failed calls added no entry.
    EXPECT_EQ(QDir(root + QStringLiteral("/files")).entryList(QDir::Files).size(), 2);
}

// Stored copies of files and images are kept in clear: nobody but the user may read them, also
// under a permissive umask and in folders that another program left open.
TEST(MirroredFilesTest, StoredCopiesAreTheUsersAloneWhateverTheUmask) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("sys-root"));
    const QString files = root + QStringLiteral("/files");
    ASSERT_TRUE(QDir().mkpath(files));
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::ExeOther;
    // The folders start at 0755, set explicitly so that the umask of the test run has no say.
    ASSERT_TRUE(QFile::setPermissions(root, open));
    ASSERT_TRUE(QFile::setPermissions(files, open));
    const QString source = dir.filePath(QStringLiteral("shared/picture.png"));
    writeFile(source, "pixels");
    ASSERT_TRUE(QFile::setPermissions(source, open));

    // A umask of 0 takes no rights away, so the copy has to restrict them itself. The umask
    // applies to the whole process and is put back before an assertion can end the test.
    const mode_t before = umask(0);
    const auto name = copyFileIntoMirror(root, source);
    umask(before);
    ASSERT_TRUE(name);
    const auto ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    const auto ownerFolder = ownerOnly | QFileDevice::ExeOwner | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(*mirroredFileURL(root, *name)), ownerOnly);
    // Folders that already exist are tightened too, from 0755 to 0700.
    EXPECT_EQ(QFile::permissions(files), ownerFolder);
    EXPECT_EQ(QFile::permissions(root), ownerFolder);
}

TEST(MirroredFilesTest, CloudFileNames) {
    const QString root = QStringLiteral("/data/sys-0123456789ab");
    const QUuid id = QUuid::fromString(QLatin1String("6B1F0C1E-2B6A-4E43-9D4B-2F7D1A0C9E11"));
    struct Case {
        const char* fileName;
        const char* expected;
    };
    // Cloud names are rewritten where stored names would be refused. Each slash becomes a dash, so
    // a/b/c.txt ends in a-b-c.txt and ../x in ..-x, and an empty name becomes file. The identifier
    // comes out in lower case without braces.
    const Case cases[] = {
        {"photo.png", "cloud-6b1f0c1e-2b6a-4e43-9d4b-2f7d1a0c9e11-photo.png"},
        {"a/b/c.txt", "cloud-6b1f0c1e-2b6a-4e43-9d4b-2f7d1a0c9e11-a-b-c.txt"},
        {"../x", "cloud-6b1f0c1e-2b6a-4e43-9d4b-2f7d1a0c9e11-..-x"},
        {"", "cloud-6b1f0c1e-2b6a-4e43-9d4b-2f7d1a0c9e11-file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cloudMirroredFileURL(root, id, QString::fromLatin1(c.fileName)),
                  root + QStringLiteral("/files/") + QString::fromLatin1(c.expected))
            << c.fileName;
    }
    EXPECT_FALSE(cloudMirroredFileURL(std::nullopt, id, QStringLiteral("x")).has_value());
}
