/*
 * Checks a settings store backed by a JSON file: typed values must survive a restart, writes must
 * be batched, and a file the store can't use must be kept and not overwritten. Building a second
 * store on the same path stands for a restart, since it knows only what the first one put on disk.
 * Changes get there when the scheduler runs, on synchronize(), or when the store is destroyed.
 * Results are read through a new store, or from the raw JSON where the store hides what it holds.
 */
#include "platform/linux/JsonFileUserDefaults.h"
#include "platform/memory/TemporaryStoragePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zelko {
namespace {

// The tests keep their stores in local variables or temporaries, so these are gone before the
// fixture's folder and scheduler are destroyed. A store saves on destruction and still needs both
// at that point.
class JsonFileUserDefaultsTest : public ::testing::Test {
protected:
    QString settingsPath() const {
        return paths.configDirectory() + QLatin1Char('/') + JsonFileUserDefaults::fileName();
    }
    // Each call reads the file anew. A store opened while another is alive sees just what has been
    // saved by then, not the other's pending changes.
    std::unique_ptr<JsonFileUserDefaults> open() {
        return std::make_unique<JsonFileUserDefaults>(settingsPath(), scheduler);
    }
    // Replaces the whole file, and closes it on return so that a store opened next sees all the
    // bytes. ASSERT_TRUE needs a void function, and on failure it leaves this helper but not the
    // calling test.
    void writeFile(const QByteArray& bytes) {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that can't be opened gives an empty array, the same as an empty file.
    QByteArray readFile() {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TemporaryStoragePaths paths;
    ManualScheduler scheduler;
};

TEST_F(JsonFileUserDefaultsTest, EveryTypeSurvivesARestart) {
    const QJsonObject dictionary{{QStringLiteral("nested"), QJsonArray{1, QStringLiteral("two")}}};
    {
        // The inner scope destroys this store before the next one opens, so the values below can
        // come from the file alone.
        auto defaults = open();
        defaults->setBool(QStringLiteral("bool"), true);
        // 2^63 - 1 doesn't fit the 53-bit precision of a double. A value passed through one would
        // come back as 2^63, so this catches integers saved as plain floating-point numbers.
        defaults->setInteger(QStringLiteral("big"), std::numeric_limits<qint64>::max());
        defaults->setInteger(QStringLiteral("negative"), -42);
        defaults->setDouble(QStringLiteral("double"), 0.1);
        // JSON has no number for infinity, so the store must write it in some other form and still
        // return it as a double.
        defaults->setDouble(QStringLiteral("infinite"), -std::numeric_limits<double>::infinity());
        defaults->setString(QStringLiteral("string"), QStringLiteral("true"));
        // The length is given because the bytes start with a NUL, where a C string would end. 0xff
        // is not valid UTF-8 either, so the bytes can't be saved as plain text.
        defaults->setData(QStringLiteral("data"), QByteArray("\0\xff", 2));
        defaults->setStringArray(QStringLiteral("languages"), {QStringLiteral("fr")});
        defaults->setDictionary(QStringLiteral("dictionary"), dictionary);
        defaults->synchronize();
    }
    auto reopened = open();
    EXPECT_EQ(reopened->boolValue(QStringLiteral("bool")), true);
    EXPECT_EQ(reopened->integerValue(QStringLiteral("big")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(reopened->integerValue(QStringLiteral("negative")), -42);
    // The comparison is exact, so the file must hold enough digits to give back the same double.
    EXPECT_EQ(reopened->doubleValue(QStringLiteral("double")), 0.1);
    EXPECT_EQ(reopened->doubleValue(QStringLiteral("infinite")), -std::numeric_limits<double>::infinity());
    // A stored type is not converted on reading: 0.1 is not rounded to an integer, it reads as no
    // value.
    EXPECT_FALSE(reopened->integerValue(QStringLiteral("double")).has_value());
    // Text that looks like a Boolean stays text.
    EXPECT_FALSE(reopened->boolValue(QStringLiteral("string")).has_value());
    EXPECT_EQ(reopened->stringValue(QStringLiteral("string")), QStringLiteral("true"));
    EXPECT_EQ(reopened->dataValue(QStringLiteral("data")), QByteArray("\0\xff", 2));
    EXPECT_EQ(reopened->stringArrayValue(QStringLiteral("languages")), QStringList{QStringLiteral("fr")});
    EXPECT_EQ(reopened->dictionaryValue(QStringLiteral("dictionary")), dictionary);
    EXPECT_EQ(reopened->keys().size(), 9);
}

TEST_F(JsonFileUserDefaultsTest, SavesChangesTogetherOnTheNextTurn) {
    auto defaults = open();
    defaults->setBool(QStringLiteral("a"), true);
    defaults->setInteger(QStringLiteral("b"), 2);
    // Setting a value only schedules a save. The second change joins the save already waiting, so
    // one task is pending and not two.
    EXPECT_FALSE(QFile::exists(settingsPath()));
    EXPECT_EQ(scheduler.pendingCount(), 1u);

    scheduler.runPending();
    EXPECT_EQ(open()->integerValue(QStringLiteral("b")), 2);

    // A removal must schedule a save of its own, because the earlier one has already run.
    defaults->remove(QStringLiteral("a"));
    scheduler.runPending();
    EXPECT_FALSE(open()->contains(QStringLiteral("a")));
}

TEST_F(JsonFileUserDefaultsTest, SynchronizeSavesAtOnceAndCancelsTheScheduledSave) {
    auto defaults = open();
    defaults->setString(QStringLiteral("k"), QStringLiteral("v"));
    defaults->synchronize();
    // With the save still scheduled, the same data would be written a second time on the next
    // turn.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    EXPECT_EQ(open()->stringValue(QStringLiteral("k")), QStringLiteral("v"));
}

TEST_F(JsonFileUserDefaultsTest, FileAndFolderArePrivate) {
    auto defaults = open();
    defaults->setBool(QStringLiteral("k"), true);
    defaults->synchronize();
    // Qt also reports the current user's own rights as separate flags. The mask drops those, so
    // the comparison sees just the owner, group and other bits, which must come to 0600.
    const auto ownerGroupOther = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                 QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(settingsPath()).permissions() & ownerGroupOther,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const auto folderPermissions = QFileInfo(paths.configDirectory()).permissions();
    EXPECT_FALSE(folderPermissions &
                 (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
}

TEST_F(JsonFileUserDefaultsTest, AnnouncesEveryWriteAndRemoval) {
    auto defaults = open();
    QStringList announced;
    QObject::connect(defaults.get(), &UserDefaults::changed,
                     [&](const QString& key) { announced.append(key); });
    defaults->setInteger(QStringLiteral("k"), 1);
    // Writing an equal value is still announced, so listeners can't take the signal as proof that
    // the value differs.
    defaults->setInteger(QStringLiteral("k"), 1);
    defaults->remove(QStringLiteral("k"));
    // Two writes and one removal make three signals. They must arrive during the calls themselves,
    // as no event loop runs here.
    EXPECT_EQ(announced, QStringList(3, QStringLiteral("k")));
}

TEST_F(JsonFileUserDefaultsTest, WronglyTypedEntriesInTheFileReadAsTheirOwnType) {
    // The type recorded in the file decides, not the look of the value: "true" marked as a string
    // is no Boolean, yet the key exists.
    writeFile(R"({"version":1,"values":{"flag":{"type":"string","value":"true"},
                  "count":{"type":"integer","value":12}}})");
    auto defaults = open();
    EXPECT_FALSE(defaults->boolValue(QStringLiteral("flag")).has_value());
    EXPECT_TRUE(defaults->contains(QStringLiteral("flag")));
    EXPECT_EQ(defaults->integerValue(QStringLiteral("count")), 12);
}

TEST_F(JsonFileUserDefaultsTest, DamagedFileIsMovedAsideAndKept) {
    struct Case {
        const char* name;
        QByteArray contents;
    };
    // Each of these can be read in full but is not a settings object with a numeric version and a
    // values member. The empty file counts as damaged too, unlike a missing one, which is simply a
    // first start.
    const Case cases[] = {
        {"not JSON", "{\"version\":1,\"values\":{"},
        {"an array", "[1,2]"},
        {"no values", "{\"version\":1}"},
        {"a version that is no number", "{\"version\":\"2\",\"values\":{}}"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the settings file and the set-aside copy of the previous round, so that each case
        // starts from an empty folder.
        for (const auto& name : QDir(paths.configDirectory()).entryList(QDir::Files))
            QFile::remove(paths.configDirectory() + QLatin1Char('/') + name);
        writeFile(c.contents);

        auto defaults = open();
        EXPECT_TRUE(defaults->keys().isEmpty());
        ASSERT_FALSE(defaults->movedAsidePath().isEmpty());
        QFile aside(defaults->movedAsidePath());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), c.contents);
        EXPECT_TRUE(defaults->movedAsidePath().startsWith(settingsPath() + QStringLiteral(".damaged-")));

        // The program goes on with a fresh file.
        defaults->setBool(QStringLiteral("k"), true);
        // The store is still alive when the next line opens another one, so the value has to be on
        // disk by now.
        defaults->synchronize();
        EXPECT_EQ(open()->boolValue(QStringLiteral("k")), true);
    }
}

TEST_F(JsonFileUserDefaultsTest, SecondDamagedFileInTheSameSecondGetsItsOwnName) {
    // The temporary store moves the file aside while it is being built, which frees the path for
    // the second write. Both moves usually fall within one second, so a name made from the time
    // alone could repeat and the second file would collide with the first.
    writeFile("x");
    const QString first = open()->movedAsidePath();
    writeFile("y");
    const QString second = open()->movedAsidePath();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
}

TEST_F(JsonFileUserDefaultsTest, AnOversizedFileIsMovedAsideUnread) {
    // Valid settings padded to a size: up to 1 MiB is read, one byte more is set aside whole.
    const auto padded = [](qsizetype size) {
        // The padding sits in an extra top-level member, so the content stays valid and size is
        // the only difference between the two files. The head has 64 bytes and the tail 2, so a
        // size of 1048576 takes 1048510 filler bytes.
        const QByteArray head = R"({"version":1,"values":{"k":{"type":"bool","value":true}},"pad":")";
        const QByteArray tail = "\"}";
        return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
    };
    writeFile(padded(1024 * 1024));
    EXPECT_EQ(open()->boolValue(QStringLiteral("k")), true);

    const QByteArray oversized = padded(1024 * 1024 + 1);
    writeFile(oversized);
    auto defaults = open();
    EXPECT_TRUE(defaults->keys().isEmpty());
    ASSERT_FALSE(defaults->movedAsidePath().isEmpty());
    QFile aside(defaults->movedAsidePath());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), oversized);
    // Moving the file leaves the path empty; a new file appears only once there is a change to
    // save.
    EXPECT_FALSE(QFileInfo::exists(settingsPath()));
}

TEST_F(JsonFileUserDefaultsTest, UnreadableEntriesAreKeptOnSave) {
    // One entry has a type the store doesn't know, one has a known type with a value that doesn't
    // fit it, and one is good. The first two must not make the whole file count as damaged.
    writeFile(R"({"version":1,"values":{"future":{"type":"date","value":3},
                  "broken":{"type":"bool","value":"yes"},"ok":{"type":"bool","value":true}}})");
    {
        auto defaults = open();
        EXPECT_FALSE(defaults->contains(QStringLiteral("future")));
        EXPECT_FALSE(defaults->contains(QStringLiteral("broken")));
        EXPECT_EQ(defaults->boolValue(QStringLiteral("ok")), true);
        defaults->setBool(QStringLiteral("other"), false);
        defaults->synchronize();
    }
    // The raw JSON is read because the store reports the two unreadable entries as absent. A save
    // that wrote only the known values would lose them.
    const auto values =
        QJsonDocument::fromJson(readFile()).object().value(QStringLiteral("values")).toObject();
    EXPECT_EQ(values.value(QStringLiteral("future")).toObject().value(QStringLiteral("type")),
              QStringLiteral("date"));
    EXPECT_EQ(values.value(QStringLiteral("broken")).toObject().value(QStringLiteral("value")),
              QStringLiteral("yes"));
    EXPECT_TRUE(values.contains(QStringLiteral("other")));
}

TEST_F(JsonFileUserDefaultsTest, AFileOfANewerFormatIsKeptAsideUntouched) {
    // The spaces after the colons matter: a copy that had been parsed and written again would lose
    // them and fail the byte comparison.
    const QByteArray newer = R"({"version": 2, "values": {"k": {"type": "bool", "value": true}}})";
    writeFile(newer);
    auto defaults = open();
    EXPECT_TRUE(defaults->keys().isEmpty());
    // The suffix tells a newer format from damage. The numeric version 2 leads here, while the
    // string "2" is treated as damaged.
    ASSERT_TRUE(defaults->movedAsidePath().startsWith(settingsPath() + QStringLiteral(".newer-")));
    QFile aside(defaults->movedAsidePath());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), newer);

    defaults->setBool(QStringLiteral("other"), true);
    defaults->synchronize();
    EXPECT_EQ(open()->boolValue(QStringLiteral("other")), true);
}

TEST_F(JsonFileUserDefaultsTest, UnknownTopLevelMembersAreCarriedThroughASave) {
    writeFile(R"({"version": 1, "values": {"k": {"type": "bool", "value": true}},
                  "syncedAt": "2026-01-01", "profiles": [{"name": "work"}]})");
    {
        auto defaults = open();
        // Extra top-level members are no damage, so the file stays in place and is updated there.
        EXPECT_TRUE(defaults->movedAsidePath().isEmpty());
        defaults->setBool(QStringLiteral("other"), false);
        defaults->synchronize();
    }
    const QJsonObject root = QJsonDocument::fromJson(readFile()).object();
    EXPECT_EQ(root.value(QStringLiteral("version")), 1);
    EXPECT_EQ(root.value(QStringLiteral("syncedAt")), QStringLiteral("2026-01-01"));
    const QJsonArray profiles{QJsonObject{{QStringLiteral("name"), QStringLiteral("work")}}};
    EXPECT_EQ(root.value(QStringLiteral("profiles")), profiles);
    const QJsonObject values = root.value(QStringLiteral("values")).toObject();
    EXPECT_TRUE(values.contains(QStringLiteral("k")));
    EXPECT_TRUE(values.contains(QStringLiteral("other")));
}

TEST_F(JsonFileUserDefaultsTest, AFileThatCannotBeReadIsNeverReplaced) {
    // Something that exists but cannot be read as a file: the store runs in memory only.
    ASSERT_TRUE(QDir().mkpath(settingsPath() + QStringLiteral("/inside")));
    // The folder made above takes the place of the settings file. It is neither moved aside nor
    // replaced on saving, and its subfolder shows at the end that the content was left alone.
    auto defaults = open();
    defaults->setBool(QStringLiteral("k"), true);
    EXPECT_EQ(defaults->boolValue(QStringLiteral("k")), true);
    defaults->synchronize();
    EXPECT_TRUE(QFileInfo(settingsPath() + QStringLiteral("/inside")).isDir());
    EXPECT_TRUE(defaults->movedAsidePath().isEmpty());
}

TEST_F(JsonFileUserDefaultsTest, PendingChangesAreSavedWhenTheStoreCloses) {
    // The temporary store is destroyed at the end of this statement. Its destructor must save the
    // change and also cancel the scheduled task, which would otherwise run for a store that no
    // longer exists.
    open()->setString(QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    EXPECT_EQ(open()->stringValue(QStringLiteral("k")), QStringLiteral("v"));
}

} // namespace
} // namespace zelko
