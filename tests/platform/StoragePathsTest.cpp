/*
 * Checks the two storage path classes by asking them for folders and then looking at the real file
 * system: where each folder lies, and that nobody but the owner may use it. The tests work inside
 * a QTemporaryDir. Those about XDG folders change process-wide environment variables, so they hold
 * an XdgEnvironment, which must exist before the first change and puts the old values back when
 * the test ends.
 */
#include "platform/linux/XdgStoragePaths.h"
#include "platform/memory/TemporaryStoragePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// A path that does not exist fails as well, because isDir() is false for it. The checks below
// therefore also prove that the folder has been created. The owner's own permissions are not
// looked at.
bool isPrivateFolder(const QString& path) {
    const QFileInfo info(path);
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return info.isDir() && !(info.permissions() & others);
}

// Points the XDG variables somewhere for one test and puts them back afterwards.
class XdgEnvironment {
public:
    // The flag is stored beside the value because qgetenv returns an empty array both for an unset
    // variable and for one set to nothing.
    XdgEnvironment() {
        for (const char* name : names)
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    }
    // Runs also when an ASSERT leaves the test early, so a failing test does not pass its
    // variables on to the next one.
    ~XdgEnvironment() {
        for (const auto& saved : m_saved) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    void set(const char* name, const QString& value) { qputenv(name, value.toLocal8Bit()); }
    void unset(const char* name) { qunsetenv(name); }

private:
    // A variable that a test changes must be listed here, or it keeps the test's value afterwards.
    // HOME is included because the fallback test redirects it.
    static constexpr const char* names[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                            "XDG_RUNTIME_DIR", "HOME"};
    struct Saved {
        // Pointing without copying is enough: the names are string literals, which live as long as
        // the program.
        const char* name;
        QByteArray value;
        bool set;
    };
    QList<Saved> m_saved;
};

TEST(StoragePaths, EnsurePrivateDirectoryMakesParentsAndTightensAnExistingFolder) {
    QTemporaryDir root;
    const QString nested = root.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(ensurePrivateDirectory(nested));
    EXPECT_TRUE(isPrivateFolder(nested));

    // The second half starts from a folder with mode 0705, which others may read and enter.
    // ensurePrivateDirectory has to take those rights away, not just accept that the folder
    // exists.
    const QString open = root.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_TRUE(QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther));
    EXPECT_TRUE(ensurePrivateDirectory(open));
    EXPECT_TRUE(isPrivateFolder(open));

    // A file where the folder should be is a failure, not a folder.
    QFile file(root.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(ensurePrivateDirectory(file.fileName()));
    EXPECT_FALSE(ensurePrivateDirectory(QString()));
}

TEST(StoragePaths, XdgFoldersFollowTheEnvironment) {
    QTemporaryDir root;
    XdgEnvironment environment;
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    // The runtime folder must exist and be private before its path is set. One that is missing or
    // open to others is passed over for the cache folder, as the cases of the next test show.
    ASSERT_TRUE(ensurePrivateDirectory(runtime));
    environment.set("XDG_DATA_HOME", root.filePath(QStringLiteral("data")));
    environment.set("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")));
    environment.set("XDG_RUNTIME_DIR", runtime);
    environment.set("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")));

    const XdgStoragePaths paths;
    EXPECT_EQ(paths.applicationSupportDirectory(), root.filePath(QStringLiteral("data/zelko")));
    EXPECT_EQ(paths.configDirectory(), root.filePath(QStringLiteral("config/zelko")));
    EXPECT_EQ(paths.temporaryDirectory(), root.filePath(QStringLiteral("runtime/zelko")));
    // Cached files outlive the session, so they never go to the runtime folder.
    EXPECT_EQ(paths.cacheDirectory(), root.filePath(QStringLiteral("cache/zelko")));
    // The data, config and cache folders were not made by this test, so these checks also show
    // that XdgStoragePaths creates what it names, parents included.
    EXPECT_TRUE(isPrivateFolder(paths.cacheDirectory()));
    EXPECT_TRUE(isPrivateFolder(paths.applicationSupportDirectory()));
    EXPECT_TRUE(isPrivateFolder(paths.configDirectory()));
    EXPECT_TRUE(isPrivateFolder(paths.temporaryDirectory()));
}

TEST(StoragePaths, XdgFoldersFallBackUnderHome) {
    QTemporaryDir root;
    // Declared after root and so destroyed before it: the variables are restored before the folder
    // they point into is deleted.
    XdgEnvironment environment;
    environment.set("HOME", root.path());
    environment.unset("XDG_DATA_HOME");
    environment.set("XDG_CONFIG_HOME", QStringLiteral("relative/config")); // not absolute: ignored
    environment.unset("XDG_CACHE_HOME");

    // One way in which XDG_RUNTIME_DIR can be unusable. All of them must lead to the same folders.
    struct Case {
        const char* name;
        std::function<void()> prepareRuntime;
    };
    const QString shared = root.filePath(QStringLiteral("shared-runtime"));
    const Case cases[] = {
        {"no runtime folder", [&] { environment.unset("XDG_RUNTIME_DIR"); }},
        {"runtime folder missing",
         [&] { environment.set("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("gone"))); }},
        {"runtime folder open to others",
         [&] {
             QDir().mkpath(shared);
             // Mode 0703: others may write and enter. Such a folder exists and is a directory, so
             // its permissions are what rules it out.
             QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::WriteOther |
                                               QFileDevice::ExeOther);
             environment.set("XDG_RUNTIME_DIR", shared);
         }},
    };
    // The cases share one environment and run in order. Each one sets or unsets XDG_RUNTIME_DIR
    // itself, so nothing is left over from the case before, while the other variables stay as set
    // above.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepareRuntime();
        // Built anew for each case, after the variable has been changed.
        const XdgStoragePaths paths;
        EXPECT_EQ(paths.applicationSupportDirectory(), root.filePath(QStringLiteral(".local/share/zelko")));
        EXPECT_EQ(paths.configDirectory(), root.filePath(QStringLiteral(".config/zelko")));
        // Without a usable runtime folder, temporary files go to a tmp folder inside the cache
        // folder checked on the next line.
        EXPECT_EQ(paths.temporaryDirectory(), root.filePath(QStringLiteral(".cache/zelko/tmp")));
        EXPECT_EQ(paths.cacheDirectory(), root.filePath(QStringLiteral(".cache/zelko")));
        EXPECT_TRUE(isPrivateFolder(paths.temporaryDirectory()));
    }
}

TEST(StoragePaths, TemporaryPathsArePrivateAndGoAwayWithTheObject) {
    // Kept outside the block so that the path can still be checked once the object that owned the
    // folder is gone.
    QString root;
    {
        const TemporaryStoragePaths paths;
        ASSERT_TRUE(paths.isValid());
        root = paths.rootDirectory();
        for (const auto& folder : {paths.applicationSupportDirectory(), paths.temporaryDirectory(),
                                   paths.configDirectory(), paths.cacheDirectory()}) {
            EXPECT_TRUE(folder.startsWith(root));
            EXPECT_TRUE(isPrivateFolder(folder));
        }
        EXPECT_NE(paths.applicationSupportDirectory(), paths.temporaryDirectory());
    }
    EXPECT_FALSE(QFileInfo::exists(root));
}

} // namespace
} // namespace zelko
