/*
 * Covers the steps from a downloaded archive to a replaced installation: checking the signature,
 * unpacking the tree, deciding whether an installation may be updated in place, and swapping the
 * trees. Archives are built in memory from lists of entries, so a row can contain a path or file
 * type that an ordinary tool would not pack. `extract` and `replaceWith` return an optional error
 * text, where an empty optional means success. Tests that write files do so in a temporary folder
 * of their own and share no state.
 */
#include "updates/engine/UpdateArchiveExtractor.h"
#include "updates/engine/UpdateInstallation.h"
#include "updates/engine/UpdateSignature.h"
#include "updates/engine/UpdateTestArchives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zelko {
namespace {

using testing::ArchiveEntry;
using Type = ArchiveEntry::Type;

// Creates missing parent folders and replaces the content of a file that already exists. The file
// is closed on return, so the bytes are on disk before the caller uses the path.
QString writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(UpdateSignature, AcceptsOnlyTheKeysSignatureOfTheExactBytes) {
    const testing::TestSigningKey key;
    const testing::TestSigningKey otherKey;
    const QByteArray archive = "archive bytes";
    const QByteArray signature = key.sign(archive);
    EXPECT_TRUE(isValidEd25519Signature(key.publicKey(), archive, signature));

    QByteArray flipped = signature;
    // Flips the lowest bit of one byte. The length stays right, so this row is refused for its
    // content and not for its size.
    flipped[5] = char(flipped[5] ^ 1);
    // Each row departs from the accepted call in one argument only. An Ed25519 signature has 64
    // bytes and a public key 32, so the 63-byte and 31-byte rows are each one byte short and must
    // give false like any other mismatch.
    const struct {
        const char* name;
        QByteArray publicKey, message, signature;
    } refused[] = {
        {"another key", otherKey.publicKey(), archive, signature},
        {"one byte more", key.publicKey(), archive + "x", signature},
        {"one byte less", key.publicKey(), archive.chopped(1), signature},
        {"a changed signature", key.publicKey(), archive, flipped},
        {"a short signature", key.publicKey(), archive, signature.left(63)},
        {"no signature", key.publicKey(), archive, {}},
        {"a short key", key.publicKey().left(31), archive, signature},
        {"no key", {}, archive, signature},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(isValidEd25519Signature(c.publicKey, c.message, c.signature)) << c.name;
}

// Both rules work on the text of the names alone, and nothing is created on disk. The test for ..
// looks at whole path components: "..hidden" is an ordinary name, while "bin/.." is refused
// although it does not climb above the root.
TEST(UpdateArchiveExtractor, PathAndLinkRules) {
    const struct {
        const char* path;
        bool safe;
    } paths[] = {
        {"bin/zelko", true}, {"./bin/zelko", true},  {"bin//zelko", true}, {"/etc/passwd", false},
        {"../x", false},     {"bin/../../x", false}, {"bin/..", false},    {"", false},
        {".", false},        {"a/./b", true},        {"..hidden", true},
    };
    for (const auto& c : paths)
        EXPECT_EQ(UpdateArchiveExtractor::isSafeEntryPath(QString::fromUtf8(c.path)), c.safe) << c.path;

    // A target is followed from the folder that holds the link. For "share/a/b/c" the target
    // "../../x" climbs from share/a/b to share and stays inside, while "../.." from "bin/l" goes
    // one level above the root. "sub/.." is refused although it looks harmless as text, because
    // `sub` could itself be a link and then .. would lead somewhere else.
    const struct {
        const char* entry;
        const char* target;
        bool safe;
    } links[] = {
        {"bin/zelko-link", "zelko", true},
        {"share/icons/a", "../b/c", true},
        {"share/a/b/c", "../../x", true},
        {"bin/l", "../..", false},
        {"l", "..", false},
        {"l", "/usr/bin/zelko", false},
        {"share/l", "sub/../../..", false},
        {"share/l", "sub/..", false},
        {"share/l", "", false},
    };
    for (const auto& c : links)
        EXPECT_EQ(
            UpdateArchiveExtractor::isSafeLinkTarget(QString::fromUtf8(c.entry), QString::fromUtf8(c.target)),
            c.safe)
            << c.entry << " -> " << c.target;
}

TEST(UpdateArchiveExtractor, ExtractsATreeAndRefusesEntriesThatLeaveIt) {
    QTemporaryDir temp;
    const QString log = temp.filePath(QStringLiteral("args.log"));
    QList<ArchiveEntry> good = testing::standInTree(QStringLiteral("3.1"), log);
    good.append({QStringLiteral("bin/zelko-alias"), Type::Symlink, {}, QStringLiteral("zelko"), 0777});
    // A hard link names its target from the root of the archive, unlike the symbolic link above,
    // whose target is relative to its own folder.
    good.append({QStringLiteral("share/zelko/copy"),
                 Type::Hardlink,
                 {},
                 QStringLiteral("share/zelko/version"),
                 0644});
    good.append({QStringLiteral("share/zelko/setuid"), Type::File, "x", {}, 04755});
    const QString goodArchive =
        writeFile(temp.filePath(QStringLiteral("good.tar.xz")), testing::makeTarXz(good));
    const QString tree = temp.filePath(QStringLiteral("tree"));
    QDir().mkpath(tree);
    // Starts at a value that is not a fraction, so the check for 1.0 also fails if the callback is
    // never called.
    double lastProgress = -1;
    const auto goodResult =
        UpdateArchiveExtractor::extract(goodArchive, tree, [&](double f) { lastProgress = f; });
    EXPECT_EQ(goodResult, std::nullopt) << goodResult.value_or(QString()).toStdString();
    EXPECT_EQ(lastProgress, 1.0);
    EXPECT_TRUE(QFileInfo(tree + QStringLiteral("/bin/zelko")).isExecutable());
    // Qt returns the target as an absolute path, even though the link itself stores just "zelko".
    EXPECT_EQ(QFileInfo(tree + QStringLiteral("/bin/zelko-alias")).symLinkTarget(),
              tree + QStringLiteral("/bin/zelko"));
    QFile copy(tree + QStringLiteral("/share/zelko/copy"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "3.1");
    // Plain `stat` is used because Qt's permission flags do not include the set-id bits.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(tree + QStringLiteral("/share/zelko/setuid")).constData(), &info), 0);
    // The mask covers the set-user-ID, set-group-ID and sticky bits. The entry was packed as
    // 04755, so 04000 would remain here if the mode were applied unchanged.
    EXPECT_EQ(info.st_mode & 07000, 0u) << "set-id bits are dropped";

    // Devices and FIFOs are refused for their type alone, even with a harmless path. The row about
    // a hard link to a link points at `bin/inside`, which the loop below adds.
    const struct {
        const char* name;
        ArchiveEntry entry;
    } refused[] = {
        {"an absolute path", {QStringLiteral("/tmp/zelko-escape"), Type::File, "x", {}, 0644}},
        {"a path with ..", {QStringLiteral("bin/../../escape"), Type::File, "x", {}, 0644}},
        {"a link out of the tree",
         {QStringLiteral("bin/out"), Type::Symlink, {}, QStringLiteral("../../.."), 0777}},
        {"an absolute link", {QStringLiteral("bin/out"), Type::Symlink, {}, QStringLiteral("/etc"), 0777}},
        {"a hard link out of the tree",
         {QStringLiteral("bin/hard"), Type::Hardlink, {}, QStringLiteral("../outside"), 0644}},
        {"a hard link to a link",
         {QStringLiteral("second-name"), Type::Hardlink, {}, QStringLiteral("bin/inside"), 0644}},
        {"a device node", {QStringLiteral("bin/null"), Type::CharacterDevice, {}, {}, 0666}},
        {"a FIFO", {QStringLiteral("bin/pipe"), Type::Fifo, {}, {}, 0666}},
    };
    for (const auto& c : refused) {
        // Each row starts from a tree that unpacks without error, plus a link that stays inside
        // it. The entry added last is then the only reason for a refusal.
        QList<ArchiveEntry> entries = testing::standInTree(QStringLiteral("3.1"), log);
        entries.append({QStringLiteral("bin/inside"), Type::Symlink, {}, QStringLiteral("../share"), 0777});
        entries.append(c.entry);
        const QString archive =
            writeFile(temp.filePath(QStringLiteral("bad.tar.xz")), testing::makeTarXz(entries));
        const QString target = temp.filePath(QStringLiteral("bad-tree"));
        // The entries before the refused one may already have been unpacked, so each row needs an
        // emptied target folder.
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        const auto error = UpdateArchiveExtractor::extract(archive, target);
        EXPECT_TRUE(error.has_value()) << c.name;
        // Names the spot that "bin/../../escape" would reach: from bad-tree/bin up two levels is
        // the temporary folder itself. An error alone is not enough, as the file could have been
        // written before it was reported.
        EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("escape")))) << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/zelko-escape")));

    // A damaged archive is an error, not a partial success.
    QByteArray damaged = testing::makeTarXz(good);
    // Cuts the compressed stream in half, so the entries at the front may still be readable while
    // the end is missing.
    damaged.truncate(damaged.size() / 2);
    const QString damagedArchive = writeFile(temp.filePath(QStringLiteral("damaged.tar.xz")), damaged);
    const QString damagedTree = temp.filePath(QStringLiteral("damaged-tree"));
    QDir().mkpath(damagedTree);
    EXPECT_TRUE(UpdateArchiveExtractor::extract(damagedArchive, damagedTree).has_value());
}

TEST(UpdateInstallation, OnlyATreeOfItsOwnIsUpdatedInPlace) {
    QTemporaryDir temp;
    // Builds a minimal installed tree, version 3.0, and returns the path of its program, which is
    // what `inspect` takes. `extraFiles` adds files that do not belong to the application.
    const auto tree = [&](const QString& prefix, const QStringList& extraFiles = {}) {
        writeFile(prefix + QStringLiteral("/bin/zelko"), "#!/bin/sh\n");
        QFile::setPermissions(prefix + QStringLiteral("/bin/zelko"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(prefix + QStringLiteral("/share/zelko/version"), "3.0");
        for (const QString& file : extraFiles)
            writeFile(prefix + QLatin1Char('/') + file, "x");
        return UpdateInstallation::executableInTree(prefix);
    };
    const auto own = UpdateInstallation::inspect(tree(temp.filePath(QStringLiteral("opt/zelko"))));
    EXPECT_EQ(own.kind, UpdateInstallation::Kind::UserTree);
    // The temporary folder may itself be reached through a link, so the expected prefix is
    // resolved to its canonical form before the comparison.
    EXPECT_EQ(own.prefix, QFileInfo(temp.filePath(QStringLiteral("opt/zelko"))).canonicalFilePath());

    // A single stranger in `bin`, or in a folder next to it as in the case after this, makes the
    // prefix a shared one. Replacing the whole tree would delete those files, so it must not count
    // as a `UserTree`.
    EXPECT_EQ(UpdateInstallation::inspect(
                  tree(temp.filePath(QStringLiteral("local")), {QStringLiteral("bin/other-tool")}))
                  .kind,
              UpdateInstallation::Kind::Foreign);
    EXPECT_EQ(UpdateInstallation::inspect(
                  tree(temp.filePath(QStringLiteral("mixed")), {QStringLiteral("include/x.h")}))
                  .kind,
              UpdateInstallation::Kind::Foreign);
    EXPECT_EQ(UpdateInstallation::inspect(QStringLiteral("/usr/bin/zelko")).kind,
              UpdateInstallation::Kind::System);
    EXPECT_EQ(UpdateInstallation::inspect(QStringLiteral("/usr/local/bin/zelko")).kind,
              UpdateInstallation::Kind::System);
    // A program that does not exist is reported as `System`, so it is not taken for a tree that
    // can be updated either.
    EXPECT_EQ(UpdateInstallation::inspect(temp.filePath(QStringLiteral("missing/bin/zelko"))).kind,
              UpdateInstallation::Kind::System);
    const QString build = temp.filePath(QStringLiteral("build/zelko"));
    writeFile(build, "#!/bin/sh\n");
    EXPECT_EQ(UpdateInstallation::inspect(build).kind, UpdateInstallation::Kind::Foreign)
        << "not in a bin folder";

    // The swap: the new tree takes the installed one's place and the old one is gone.
    const QString staged = QFileInfo(own.prefix).absolutePath() + QStringLiteral("/.zelko.update-test");
    tree(staged);
    // The helper wrote 3.0 as in the installed tree. Without a different version here, the check
    // after the swap could not tell the two trees apart.
    writeFile(staged + QStringLiteral("/share/zelko/version"), "3.1");
    EXPECT_EQ(own.replaceWith(staged), std::nullopt);
    QFile version(own.prefix + QStringLiteral("/share/zelko/version"));
    ASSERT_TRUE(version.open(QIODevice::ReadOnly));
    EXPECT_EQ(version.readAll(), "3.1");
    EXPECT_FALSE(QFileInfo::exists(staged));

    // A tree without a program is never swapped in.
    const QString empty = QFileInfo(own.prefix).absolutePath() + QStringLiteral("/.zelko.update-empty");
    writeFile(empty + QStringLiteral("/share/zelko/version"), "3.2");
    EXPECT_TRUE(own.replaceWith(empty).has_value());
    // The refused swap must also leave the installed program where it was, not just report an
    // error.
    EXPECT_TRUE(QFileInfo(own.prefix + QStringLiteral("/bin/zelko")).isFile());
}

} // namespace
} // namespace zelko
