/*
 * Checks how Smart Paste counts which content is pasted into which application, and how those
 * counts survive in the settings. An entry is reduced to a key, recording raises that key's count
 * in the application's profile and saves the whole store as JSON text under one settings key, and
 * loading builds an equal store from it. The settings are replaced by a map that counts writes, so
 * a test can plant a stored value, read the text back and see whether anything was saved.
 */
#include "paste/SmartPasteUsageStore.h"
#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QMap>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// Settings in a map, counting writes.
class RecordingDefaults final : public UserDefaults {
public:
    // A missing key gives nullopt, which is how loading meets a first start.
    std::optional<DefaultsValue> value(const QString& key) const override {
        const auto found = values.constFind(key);
        return found == values.cend() ? std::nullopt : std::optional<DefaultsValue>(*found);
    }
    // Counts every call, even one that stores an equal value; removals are not counted.
    void setValue(const QString& key, const DefaultsValue& value) override {
        values.insert(key, value);
        ++writes;
    }
    void remove(const QString& key) override { values.remove(key); }
    QStringList keys() const override { return values.keys(); }

    // Expects a string to be stored: std::get throws if the value has another type.
    QString storedText() const { return std::get<QString>(values.value(SmartPasteUsageStore::defaultsKey)); }

    // Open to the tests, so that a value can be planted without counting as a write.
    QMap<QString, DefaultsValue> values;
    int writes = 0;
};

// Each entry gets a new id, so two equal keys can only come from equal content.
ClipboardEntry textEntry(const QString& content) {
    return ClipboardEntry(QUuid::createUuid(), content, Date(1000.0));
}

// Name and content are the same for every file, which leaves the path and the fingerprint as the
// only things that can change the key.
ClipboardEntry fileEntry(const QString& path, std::optional<QString> fingerprint) {
    ClipboardFileMetadata metadata;
    metadata.displayName = QStringLiteral("name");
    metadata.originalPath = path;
    metadata.contentFingerprint = fingerprint;
    ClipboardEntry::Fields fields;
    fields.id = QUuid::createUuid();
    fields.content = QStringLiteral("name");
    fields.date = Date(1000.0);
    fields.fileMetadata = metadata;
    return ClipboardEntry(fields);
}

TEST(SmartPasteUsageStoreTest, UsageKeys) {
    // The key is written out because it is kept in the settings. If it were computed differently,
    // counts stored earlier would no longer match their entries.
    EXPECT_EQ(SmartPasteUsageStore::smartPasteFingerprint(textEntry(QStringLiteral("abc"))),
              QStringLiteral("a3a39fd61b0ccbe4"));
    // Canonically equal texts share their key.
    EXPECT_EQ(SmartPasteUsageStore::smartPasteFingerprint(textEntry(QStringLiteral("e") + QChar(0x0301))),
              SmartPasteUsageStore::smartPasteFingerprint(textEntry(QString(QChar(0x00E9)))));
    // With a content fingerprint the path plays no part, so a moved file keeps its count; without
    // one, the same path gives a different key.
    const auto byPath = fileEntry(QStringLiteral("/home/u/a.txt"), std::nullopt);
    const auto byContent = fileEntry(QStringLiteral("/home/u/a.txt"), QStringLiteral("ff00"));
    EXPECT_NE(SmartPasteUsageStore::smartPasteFingerprint(byPath),
              SmartPasteUsageStore::smartPasteFingerprint(byContent));
    EXPECT_EQ(SmartPasteUsageStore::smartPasteFingerprint(byContent),
              SmartPasteUsageStore::smartPasteFingerprint(
                  fileEntry(QStringLiteral("/elsewhere"), QStringLiteral("ff00"))));
}

TEST(SmartPasteUsageStoreTest, RecordingCountsPerApplicationAndSaves) {
    RecordingDefaults defaults;
    SmartPasteUsageStore store;
    const auto hello = textEntry(QStringLiteral("hello"));
    const QString key = SmartPasteUsageStore::smartPasteFingerprint(hello);
    // Only the first entry of a paste is counted. The blank and the line break around the
    // application's name are cut off, so this call and the next share one profile and the count
    // reaches 2.
    store.recordSmartPasteUsage({hello, textEntry(QStringLiteral("second is not counted"))},
                                QStringLiteral(" org.gnome.gedit\n"), defaults);
    store.recordSmartPasteUsage({hello}, QStringLiteral("org.gnome.gedit"), defaults);
    store.recordSmartPasteUsage({hello}, QStringLiteral("firefox"), defaults);

    ASSERT_EQ(store.appProfiles.size(), 2);
    const auto gedit = store.appProfiles.value(QStringLiteral("org.gnome.gedit"));
    EXPECT_EQ(gedit.lastUsedFingerprint, key);
    EXPECT_EQ(gedit.usageCounts, (QMap<QString, qint64>{{key, 2}}));
    EXPECT_EQ(store.appProfiles.value(QStringLiteral("firefox")).usageCounts.value(key), 1);
    // One write for each recording, so nothing waits for a later save.
    EXPECT_EQ(defaults.writes, 3);
    EXPECT_EQ(SmartPasteUsageStore::loadSmartPasteUsage(defaults), store);
}

TEST(SmartPasteUsageStoreTest, NothingIsRecordedWithoutAnApplicationOrEntries) {
    RecordingDefaults defaults;
    SmartPasteUsageStore store;
    // After trimming, this name is empty and counts as no application. In none of the three cases
    // is anything written.
    store.recordSmartPasteUsage({textEntry(QStringLiteral("x"))}, QStringLiteral("  \n"), defaults);
    store.recordSmartPasteUsage({textEntry(QStringLiteral("x"))}, std::nullopt, defaults);
    store.recordSmartPasteUsage({}, QStringLiteral("app"), defaults);
    EXPECT_TRUE(store.appProfiles.isEmpty());
    EXPECT_EQ(defaults.writes, 0);
}

TEST(SmartPasteUsageStoreTest, StoredFormLeavesAnAbsentLastKeyOut) {
    SmartPasteUsageStore store;
    // Filled in directly, because recording would also have set the last key.
    store.appProfiles.insert(QStringLiteral("app"),
                             SmartPasteAppProfile{std::nullopt, {{QStringLiteral("k"), 3}}});
    RecordingDefaults defaults;
    store.saveSmartPasteUsage(defaults);
    const auto object = QJsonDocument::fromJson(defaults.storedText().toUtf8()).object();
    const auto profile =
        object.value(QStringLiteral("appProfiles")).toObject().value(QStringLiteral("app")).toObject();
    EXPECT_FALSE(profile.contains(QStringLiteral("lastUsedFingerprint")));
    EXPECT_EQ(profile.value(QStringLiteral("usageCounts")).toObject().value(QStringLiteral("k")).toInt(), 3);
    // The key left out comes back as nullopt, so the loaded store equals the saved one.
    EXPECT_EQ(SmartPasteUsageStore::loadSmartPasteUsage(defaults), store);
}

TEST(SmartPasteUsageStoreTest, UnreadableStoredValuesLoadEmptyAndAreOverwrittenLater) {
    // In order: broken JSON, a profile without counts, a count that is no number, an object
    // without appProfiles, and a value that is not text. One bad part empties the whole store.
    const QList<DefaultsValue> unreadable = {
        DefaultsValue(QStringLiteral("{not json")),
        DefaultsValue(QStringLiteral(R"({"appProfiles":{"app":{"lastUsedFingerprint":"k"}}})")),
        DefaultsValue(QStringLiteral(R"({"appProfiles":{"app":{"usageCounts":{"k":"many"}}}})")),
        DefaultsValue(QStringLiteral(R"({"profiles":{}})")),
        DefaultsValue(qint64(5)),
    };
    for (const auto& value : unreadable) {
        RecordingDefaults defaults;
        defaults.values.insert(SmartPasteUsageStore::defaultsKey, value);
        auto store = SmartPasteUsageStore::loadSmartPasteUsage(defaults);
        EXPECT_TRUE(store.appProfiles.isEmpty());
        // Loading leaves the unreadable value as it is; only the next recording replaces it.
        EXPECT_EQ(defaults.values.value(SmartPasteUsageStore::defaultsKey), value);
        store.recordSmartPasteUsage({textEntry(QStringLiteral("x"))}, QStringLiteral("app"), defaults);
        EXPECT_EQ(SmartPasteUsageStore::loadSmartPasteUsage(defaults).appProfiles.size(), 1);
    }
    RecordingDefaults empty;
    EXPECT_TRUE(SmartPasteUsageStore::loadSmartPasteUsage(empty).appProfiles.isEmpty());
}

} // namespace
} // namespace zelko
