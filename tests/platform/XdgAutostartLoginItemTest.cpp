/*
 * Runs the login item against a temporary configuration folder, so the user's own autostart
 * entries stay untouched. The item gets its folder, entry name and program path from the test,
 * which then switches it with setEnabled and compares status with the desktop file on disk.
 * setEnabled returns nothing on success and a message on failure. The quoting of the program path
 * is checked by itself, without an item.
 */
#include "platform/linux/XdgAutostartLoginItem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The ASSERT leaves only this helper, not the calling test. The file closes on return, so its text
// is written out before the item reads it.
void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(XdgAutostartLoginItem, QuotesTheProgramPathByTheDesktopEntryRules) {
    struct Case {
        const char* path;
        const char* exec;
    };
    // Two layers of escaping add up: quoting puts a backslash before a quote, dollar, backtick or
    // backslash, and the entry's string rules then double each backslash. So $ becomes \\$ and a
    // single backslash becomes four. A percent sign is doubled because a single one starts a field
    // code.
    const Case cases[] = {
        {"/usr/bin/zelko", "\"/usr/bin/zelko\""},
        {"/home/a b/zelko", "\"/home/a b/zelko\""},
        {"/opt/100%/zelko", "\"/opt/100%%/zelko\""},
        {"/opt/$x`y/zelko", "\"/opt/\\\\$x\\\\`y/zelko\""},
        {"/opt/q\"t\\s/zelko", "\"/opt/q\\\\\"t\\\\\\\\s/zelko\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XdgAutostartLoginItem::quotedExecArgument(QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.exec))
            << c.path;
}

TEST(XdgAutostartLoginItem, WritesAndRemovesTheEntryAndReadsHiddenAsOff) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    XdgAutostartLoginItem item(config.path(), QStringLiteral("app.zelko.Zelko"),
                               [] { return QStringLiteral("/opt/My Apps/zelko"); });
    const QString entry = config.path() + QStringLiteral("/autostart/app.zelko.Zelko.desktop");
    EXPECT_EQ(item.entryPath(), entry);
    EXPECT_EQ(item.status(), LoginItem::Status::NotRegistered);

    EXPECT_EQ(item.setEnabled(true), std::nullopt);
    EXPECT_EQ(item.status(), LoginItem::Status::Enabled);
    const QString text = readFile(entry);
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/My Apps/zelko\"\n")));

    // The desktop's own settings may switch it off by hiding the entry.
    writeFile(entry, "[Desktop Entry]\nType=Application\nExec=zelko\nHidden=true\n");
    EXPECT_EQ(item.status(), LoginItem::Status::NotRegistered);
    EXPECT_EQ(item.setEnabled(true), std::nullopt);
    EXPECT_EQ(item.status(), LoginItem::Status::Enabled);

    EXPECT_EQ(item.setEnabled(false), std::nullopt);
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_EQ(item.status(), LoginItem::Status::NotRegistered);
    // Switching off an item that has no entry counts as success.
    EXPECT_EQ(item.setEnabled(false), std::nullopt);
}

TEST(XdgAutostartLoginItem, AnUnknownProgramPathIsNotFoundAndEnablingFailsVisibly) {
    QTemporaryDir config;
    // A line break in the path would end the Exec line early, so enabling must refuse it as it
    // does an empty or relative path.
    for (const QString& path : {QString(), QStringLiteral("relative/zelko"), QStringLiteral("/a\nb")}) {
        XdgAutostartLoginItem item(config.path(), QStringLiteral("app.zelko.Zelko"), [path] { return path; });
        if (!path.contains(QLatin1Char('\n'))) {
            EXPECT_EQ(item.status(), LoginItem::Status::NotFound);
        }
        const auto failure = item.setEnabled(true);
        ASSERT_TRUE(failure.has_value());
        EXPECT_FALSE(failure->isEmpty());
        EXPECT_FALSE(QFile::exists(item.entryPath()));
    }
}

TEST(XdgAutostartLoginItem, AnUnwritableFolderFails) {
    QTemporaryDir config;
    // A file where the autostart folder should be.
    writeFile(config.path() + QStringLiteral("/autostart"), "not a folder");
    XdgAutostartLoginItem item(config.path(), QStringLiteral("app.zelko.Zelko"),
                               [] { return QStringLiteral("/usr/bin/zelko"); });
    EXPECT_TRUE(item.setEnabled(true).has_value());
    EXPECT_EQ(item.status(), LoginItem::Status::NotRegistered);
}

} // namespace
} // namespace zelko
