/*
 * Tests the index that finds desktop entries by id and works out which entry a window belongs to.
 * The fixture fills two temporary folders with small .desktop files, some of them shadowed, nested
 * or malformed, and each test builds an index on one or both. The order in which folders are
 * passed is their precedence.
 */
#include "platform/linux/DesktopEntryIndex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>
#include <sys/time.h>

namespace zelko {
namespace {

class DesktopEntries : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(first.isValid() && second.isValid());
        write(first, QStringLiteral("org.keepassxc.KeePassXC.desktop"),
              "[Desktop Entry]\nName=KeePassXC\nName[fr]=KeePassXC "
              "FR\nStartupWMClass=keepassxc\nExec=keepassxc\n");
        // A file in a subfolder gets an id in which the slash becomes a dash, here kde-konsole.
        write(first, QStringLiteral("kde/konsole.desktop"), "[Desktop Entry]\nName=Konsole\n");
        // The name stands outside a [Desktop Entry] group, so the file must yield no entry.
        write(first, QStringLiteral("broken.desktop"), "no group here\nName=Broken\n");
        // The action group comes first and has a Name too. Taking the first Name found would give
        // "New Window" instead of "Terminal". The spaces around the equals sign must be dropped as
        // well.
        write(first, QStringLiteral("org.gnome.Terminal.desktop"),
              "# comment\n[Desktop Action new]\nName=New Window\n[Desktop Entry]\nName = Terminal\n"
              "StartupWMClass=Gnome-terminal\n");
        write(second, QStringLiteral("org.keepassxc.KeePassXC.desktop"), "[Desktop Entry]\nName=Shadowed\n");
        write(second, QStringLiteral("bitwarden.desktop"),
              "[Desktop Entry]\nName=Bitwarden\nStartupWMClass=Bitwarden\n");
    }

    static void write(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir first;
    QTemporaryDir second;
};

TEST_F(DesktopEntries, IdsNamesAndPrecedence) {
    const DesktopEntryIndex index({first.path(), second.path()});
    const auto keepass = index.entryForId(QStringLiteral("org.keepassxc.KeePassXC"));
    ASSERT_TRUE(keepass);
    EXPECT_EQ(keepass->name, QStringLiteral("KeePassXC")); // the earlier folder wins
    EXPECT_EQ(keepass->path, first.filePath(QStringLiteral("org.keepassxc.KeePassXC.desktop")));
    EXPECT_TRUE(index.entryForId(QStringLiteral("kde-konsole")));
    EXPECT_FALSE(index.entryForId(QStringLiteral("broken")));
    EXPECT_EQ(index.entryForId(QStringLiteral("org.gnome.Terminal"))->name, QStringLiteral("Terminal"));
    EXPECT_EQ(index.entryForId(QStringLiteral("org.gnome.Terminal"))->startupWMClass,
              QStringLiteral("Gnome-terminal"));

    // The file has no name for fr_CA, just for fr, so the lookup must fall back from the full
    // locale to its language before it takes the plain Name.
    const auto french =
        DesktopEntryIndex::parse(first.filePath(QStringLiteral("org.keepassxc.KeePassXC.desktop")),
                                 QStringLiteral("x"), QStringLiteral("fr_CA"));
    ASSERT_TRUE(french);
    EXPECT_EQ(french->name, QStringLiteral("KeePassXC FR"));
}

TEST_F(DesktopEntries, DesktopIdOfAWindow) {
    const DesktopEntryIndex index({first.path(), second.path()});
    struct Case {
        const char* name;
        WindowApplicationHints hints;
        std::optional<QString> id;
    };
    // The cases go down the order of preference: application id, desktop file, startup class, then
    // the class in lower case. Nautilus, dolphin and xterm have no file in either folder, so an id
    // can be returned without an entry behind it.
    const Case cases[] = {
        {"gtk application id first",
         {"org.gnome.Nautilus", "org.kde.dolphin", "keepassxc", "KeePassXC"},
         QStringLiteral("org.gnome.Nautilus")},
        {"kde desktop file",
         {"", "/usr/share/applications/org.kde.dolphin.desktop", "dolphin", "dolphin"},
         QStringLiteral("org.kde.dolphin")},
        {"startup class", {"", "", "keepassxc", "KeePassXC"}, QStringLiteral("org.keepassxc.KeePassXC")},
        {"startup class ignoring case",
         {"", "", "gnome-terminal-server", "gnome-terminal"},
         QStringLiteral("org.gnome.Terminal")},
        {"startup class from the instance", {"", "", "Bitwarden", "Electron"}, QStringLiteral("bitwarden")},
        {"lower-cased class", {"", "", "xterm", "XTerm"}, QStringLiteral("xterm")},
        {"nothing", {"", "", "", ""}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(index.desktopIdFor(c.hints), c.id) << c.name;
}

TEST_F(DesktopEntries, ReadsAgainWhenAFolderChanges) {
    const DesktopEntryIndex index({first.path()});
    // This lookup comes before the file exists, so the later hit has to come from a new read of
    // the folder.
    EXPECT_FALSE(index.entryForId(QStringLiteral("late")));
    write(first, QStringLiteral("late.desktop"), "[Desktop Entry]\nName=Late\n");
    // Folder times have a coarse resolution on some file systems: make the change visible.
    const timeval later[2] = {{std::time(nullptr) + 5, 0}, {std::time(nullptr) + 5, 0}};
    // Five seconds ahead of now differs from any time the index can have noted for the folder so
    // far.
    ASSERT_EQ(::utimes(QFile::encodeName(first.path()).constData(), later), 0);
    EXPECT_TRUE(index.entryForId(QStringLiteral("late")));
}

} // namespace
} // namespace zelko
