/*
 * Pins down how typed settings behave, using the in-memory store. Getters return an optional that
 * is empty for a missing key and for a value of another type, so contains() is needed to tell
 * these apart. The last test listens to the changed signal while values are written and removed.
 */
#include "platform/memory/MemoryUserDefaults.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(UserDefaults, TellsAbsentFromWronglyTyped) {
    MemoryUserDefaults defaults;
    // The text "true" must not be converted: it reads as a string and not as a bool.
    defaults.plant(QStringLiteral("flag"), DefaultsValue(QStringLiteral("true")));

    EXPECT_FALSE(defaults.boolValue(QStringLiteral("flag")).has_value());
    EXPECT_TRUE(defaults.contains(QStringLiteral("flag")));
    EXPECT_EQ(defaults.stringValue(QStringLiteral("flag")), QStringLiteral("true"));

    EXPECT_FALSE(defaults.boolValue(QStringLiteral("missing")).has_value());
    EXPECT_FALSE(defaults.contains(QStringLiteral("missing")));
}

TEST(UserDefaults, TypedGettersReadOnlyTheirOwnType) {
    MemoryUserDefaults defaults;
    defaults.setBool(QStringLiteral("bool"), false);
    // This is 2^53 + 1, the first whole number that a double cannot hold. Reading it back exactly
    // shows that integers do not pass through a double on the way; read as a double below, it
    // becomes 2^53, ending in 992.
    defaults.setInteger(QStringLiteral("integer"), 9007199254740993LL);
    defaults.setDouble(QStringLiteral("double"), 1.5);
    defaults.setString(QStringLiteral("string"), QStringLiteral("1"));
    // The length is given because the data begins with a zero byte, where a C string would end.
    defaults.setData(QStringLiteral("data"), QByteArray("\0\1", 2));
    defaults.setStringArray(QStringLiteral("strings"), {QStringLiteral("a"), QStringLiteral("b")});
    defaults.setArray(QStringLiteral("mixed"), QJsonArray{QStringLiteral("a"), 1});
    defaults.setDictionary(QStringLiteral("dictionary"), QJsonObject{{QStringLiteral("k"), true}});

    // A stored false must come back as a value. An empty optional would not compare equal to
    // false.
    EXPECT_EQ(defaults.boolValue(QStringLiteral("bool")), false);
    EXPECT_EQ(defaults.integerValue(QStringLiteral("integer")), 9007199254740993LL);
    // Integers are numbers too, but a double is not an integer and text is neither.
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("integer")), 9007199254740992.0);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("double")), 1.5);
    EXPECT_FALSE(defaults.integerValue(QStringLiteral("double")).has_value());
    EXPECT_FALSE(defaults.integerValue(QStringLiteral("string")).has_value());
    EXPECT_FALSE(defaults.doubleValue(QStringLiteral("string")).has_value());
    EXPECT_FALSE(defaults.boolValue(QStringLiteral("integer")).has_value());
    EXPECT_FALSE(defaults.stringValue(QStringLiteral("data")).has_value());
    EXPECT_EQ(defaults.dataValue(QStringLiteral("data")), QByteArray("\0\1", 2));
    EXPECT_EQ(defaults.stringArrayValue(QStringLiteral("strings")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // One element that is not text makes the whole array unreadable as a string list, yet
    // arrayValue still returns both elements.
    EXPECT_FALSE(defaults.stringArrayValue(QStringLiteral("mixed")).has_value());
    EXPECT_EQ(defaults.arrayValue(QStringLiteral("mixed"))->size(), 2);
    EXPECT_FALSE(defaults.stringArrayValue(QStringLiteral("dictionary")).has_value());
    EXPECT_EQ(defaults.dictionaryValue(QStringLiteral("dictionary"))->value(QStringLiteral("k")), true);
}

TEST(UserDefaults, AnnouncesEveryWriteAndRemoval) {
    MemoryUserDefaults defaults;
    QStringList announced;
    QObject::connect(&defaults, &UserDefaults::changed, [&](const QString& key) { announced.append(key); });
    defaults.setBool(QStringLiteral("k"), true);
    defaults.setBool(QStringLiteral("k"), true); // equal value: still announced
    defaults.remove(QStringLiteral("k"));
    // Two writes and one removal make three announcements, all with the same key.
    EXPECT_EQ(announced, QStringList(3, QStringLiteral("k")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("k")));
}

} // namespace
} // namespace zelko
