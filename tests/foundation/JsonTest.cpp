/*
 * Checks the typed readers and writers for JSON objects, and the errors they raise. A require
 * reader returns the value or throws a JsonError carrying a kind and the key; an optional reader
 * gives nothing for a missing key or null, yet still throws on a bad value. Most reading tests
 * share one constant sample object, while the range, Base64 and writer tests build their own. The
 * writer test closes the circle by serialising an object, parsing it again and reading it with the
 * require functions.
 */
#include "foundation/Json.h"

#include <QJsonDocument>
#include <functional>
#include <gtest/gtest.h>

namespace zelko::json {
namespace {

// Parsed while the program's globals are initialised, so a parse error here would end the run
// before a test starts. The tests look keys up by name and some expect a key to be missing, so
// "absent" must not be added.
const QJsonObject sample = parseObject(R"({
    "text": "hello",
    "empty": "",
    "flag": true,
    "count": 42,
    "negative": -7,
    "half": 1.5,
    "exactLimit": 9007199254740992,
    "pastLimit": 9007199254740993,
    "big": 1e300,
    "date": 788918400.25,
    "id": "123E4567-E89B-12D3-A456-426614174000",
    "badId": "{123e4567-e89b-12d3-a456-426614174000}",
    "data": "aGVsbG8=",
    "badData": "aGVsbG8",
    "nested": {"a": 1},
    "list": [1, 2],
    "nothing": null
})");

// Runs the reader and returns the kind of the JsonError it throws, for the caller to compare. The
// key is checked here with a non-fatal expectation, so one call can report both a wrong key and a
// wrong kind. An exception of another type is not caught and reaches the test framework.
JsonError::Kind failureOf(const std::function<void()>& read, const QString& expectedKey) {
    try {
        read();
    } catch (const JsonError& error) {
        EXPECT_EQ(error.key(), expectedKey);
        // Every string contains the empty string, so without a key this check would prove nothing.
        if (!expectedKey.isEmpty()) {
            EXPECT_TRUE(error.userMessage().contains(expectedKey)) << error.what();
        }
        return error.kind();
    }
    // The failure is recorded here because the Malformed returned below is only a filler: a caller
    // that expects Malformed would otherwise pass although nothing was thrown.
    ADD_FAILURE() << "no JsonError thrown";
    return JsonError::Kind::Malformed;
}

TEST(Json, ReadsPresentValues) {
    EXPECT_EQ(requireString(sample, "text"), QStringLiteral("hello"));
    // An empty string is a present value, not a missing one.
    EXPECT_EQ(requireString(sample, "empty"), QString());
    EXPECT_TRUE(requireBool(sample, "flag"));
    EXPECT_EQ(requireInt64(sample, "count"), 42);
    EXPECT_EQ(requireInt64(sample, "negative"), -7);
    EXPECT_EQ(requireInt64(sample, "exactLimit"), 9007199254740992LL);
    EXPECT_EQ(requireDouble(sample, "half"), 1.5);
    // A whole number also reads as a double; the reverse holds only for values without a fraction.
    EXPECT_EQ(requireDouble(sample, "count"), 42.0);
    EXPECT_EQ(requireDate(sample, "date"), Date(788918400.25));
    // The sample spells the id with capital letters; the comparison is between parsed ids, so case
    // does not matter.
    EXPECT_EQ(requireUuid(sample, "id"),
              QUuid::fromString(QStringLiteral("123e4567-e89b-12d3-a456-426614174000")));
    EXPECT_EQ(requireBase64(sample, "data"), QByteArray("hello"));
    EXPECT_EQ(requireObject(sample, "nested").value("a").toInt(), 1);
    EXPECT_EQ(requireArray(sample, "list").size(), 2);

    // Comparing an optional with a plain value succeeds only if it holds that value, so these
    // lines check presence as well.
    EXPECT_EQ(optionalString(sample, "text"), QStringLiteral("hello"));
    EXPECT_EQ(optionalBool(sample, "flag"), true);
    EXPECT_EQ(optionalInt64(sample, "count"), 42);
    EXPECT_EQ(optionalDouble(sample, "half"), 1.5);
    EXPECT_EQ(optionalDate(sample, "date"), Date(788918400.25));
    EXPECT_TRUE(optionalUuid(sample, "id").has_value());
    EXPECT_EQ(optionalBase64(sample, "data"), QByteArray("hello"));
    EXPECT_TRUE(optionalObject(sample, "nested").has_value());
    EXPECT_TRUE(optionalArray(sample, "list").has_value());
}

TEST(Json, OptionalsAreAbsentWhenMissingOrNull) {
    for (const QString& key : {QStringLiteral("absent"), QStringLiteral("nothing")}) {
        // This asks whether the optional holds a value, not what the value is; a present false
        // would fail the check on the next line.
        EXPECT_FALSE(optionalString(sample, key));
        EXPECT_FALSE(optionalBool(sample, key));
        EXPECT_FALSE(optionalInt64(sample, key));
        EXPECT_FALSE(optionalDouble(sample, key));
        EXPECT_FALSE(optionalDate(sample, key));
        EXPECT_FALSE(optionalUuid(sample, key));
        EXPECT_FALSE(optionalBase64(sample, key));
        EXPECT_FALSE(optionalObject(sample, key));
        EXPECT_FALSE(optionalArray(sample, key));
    }
}

TEST(Json, FailuresNameTheKey) {
    using Kind = JsonError::Kind;
    // The read is stored as a function so that it runs, and throws, inside failureOf and not while
    // the table is built.
    struct Case {
        const char* name;
        std::function<void()> read;
        QString key;
        Kind kind;
    };
    const auto s = [](const char* key) { return QString::fromLatin1(key); };
    // Missing covers null as well as an absent key. WrongType means another JSON type, and
    // Malformed the right type with unusable content: 1.5 is a number, so reading it as an integer
    // is Malformed. The last three rows show that optional readers forgive absence only.
    const std::vector<Case> cases = {
        {"missing", [] { requireString(sample, "absent"); }, s("absent"), Kind::Missing},
        {"null required", [] { requireInt64(sample, "nothing"); }, s("nothing"), Kind::Missing},
        {"number as text", [] { requireString(sample, "count"); }, s("count"), Kind::WrongType},
        {"text as bool", [] { requireBool(sample, "text"); }, s("text"), Kind::WrongType},
        {"bool as number", [] { requireDouble(sample, "flag"); }, s("flag"), Kind::WrongType},
        {"text as date", [] { requireDate(sample, "text"); }, s("text"), Kind::WrongType},
        {"list as object", [] { requireObject(sample, "list"); }, s("list"), Kind::WrongType},
        {"object as list", [] { requireArray(sample, "nested"); }, s("nested"), Kind::WrongType},
        {"number as uuid", [] { requireUuid(sample, "count"); }, s("count"), Kind::WrongType},
        {"fraction as integer", [] { requireInt64(sample, "half"); }, s("half"), Kind::Malformed},
        {"past 2^53", [] { requireInt64(sample, "pastLimit"); }, s("pastLimit"), Kind::Malformed},
        {"huge integer", [] { requireInt64(sample, "big"); }, s("big"), Kind::Malformed},
        {"braced uuid", [] { requireUuid(sample, "badId"); }, s("badId"), Kind::Malformed},
        {"plain text as uuid", [] { requireUuid(sample, "text"); }, s("text"), Kind::Malformed},
        {"unpadded base64", [] { requireBase64(sample, "badData"); }, s("badData"), Kind::Malformed},
        {"optional of wrong type", [] { optionalString(sample, "flag"); }, s("flag"), Kind::WrongType},
        {"optional fraction", [] { optionalInt64(sample, "half"); }, s("half"), Kind::Malformed},
        {"optional bad uuid", [] { optionalUuid(sample, "badId"); }, s("badId"), Kind::Malformed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureOf(c.read, c.key), c.kind) << c.name;
}

TEST(Json, IntegerRangeIsThatOfADouble) {
    struct Case {
        const char* json;
        std::optional<qint64> value;
    };
    // The accepted range is -2^53 to 2^53, both ends included, though qint64 reaches much further.
    // What counts is the value and not its spelling: 1e3 and 2.0 are integers, 0.5 is not.
    // 9007199254740993 has no double of its own and would round to 9007199254740992, so a reader
    // that went straight to double would wrongly accept its negative here.
    const Case cases[] = {
        {R"({"n": 0})", 0},
        {R"({"n": -9007199254740992})", -9007199254740992LL},
        {R"({"n": 9007199254740992})", 9007199254740992LL},
        {R"({"n": -9007199254740993})", std::nullopt},
        {R"({"n": 1e3})", 1000},
        {R"({"n": 2.0})", 2},
        {R"({"n": 0.5})", std::nullopt},
        {R"({"n": -1.5})", std::nullopt},
        {R"({"n": 9223372036854775807})", std::nullopt},
        {R"({"n": 1e19})", std::nullopt},
    };
    for (const auto& c : cases) {
        const QJsonObject object = parseObject(c.json);
        // An empty expectation means the read must throw; which kind it throws is checked in
        // FailuresNameTheKey.
        if (c.value) {
            EXPECT_EQ(requireInt64(object, "n"), *c.value) << c.json;
        } else {
            EXPECT_THROW(requireInt64(object, "n"), JsonError) << c.json;
        }
    }
}

TEST(Json, Base64IsStrict) {
    struct Case {
        const char* text;
        std::optional<QByteArray> value;
    };
    // Three characters and one "=" carry 18 bits for two bytes, so the last two bits must be zero.
    // In "aGk=" the k is 36, binary 100100, and passes; in "aGl=" the l is 37, binary 100101, and
    // leaves a stray 1. "AA==" stands for one zero byte, which is built by length because a
    // literal would end at the zero.
    const Case cases[] = {
        {"", QByteArray()},     {"AA==", QByteArray(1, '\0')}, {"aGk=", QByteArray("hi")},
        {"aGk", std::nullopt},  {"aG k", std::nullopt},        {"aGk=\n", std::nullopt},
        {"aGk*", std::nullopt}, {"aGl=", std::nullopt}, // stray bits in the padding
        {"_-8=", std::nullopt},                         // URL alphabet
    };
    for (const auto& c : cases) {
        QJsonObject object{{"d", QString::fromLatin1(c.text)}};
        if (c.value) {
            EXPECT_EQ(requireBase64(object, "d"), *c.value) << c.text;
        } else {
            EXPECT_THROW(requireBase64(object, "d"), JsonError) << c.text;
        }
    }
}

TEST(Json, ParsingRefusesOtherShapes) {
    using Kind = JsonError::Kind;
    // Errors from parsing a whole document carry no key, hence the empty string. Valid JSON of the
    // wrong outer shape, such as an array where an object is wanted, is Malformed and not
    // WrongType.
    EXPECT_EQ(failureOf([] { parseObject("{"); }, QString()), Kind::Malformed);
    EXPECT_EQ(failureOf([] { parseObject("[1]"); }, QString()), Kind::Malformed);
    EXPECT_EQ(failureOf([] { parseObject(""); }, QString()), Kind::Malformed);
    EXPECT_EQ(failureOf([] { parseArray("{}"); }, QString()), Kind::Malformed);
    EXPECT_EQ(failureOf([] { parseArray("[1,"); }, QString()), Kind::Malformed);
    EXPECT_EQ(parseArray("[1, \"a\"]").size(), 2);
    EXPECT_TRUE(parseObject("{}").isEmpty());
}

TEST(Json, WritersLeaveAbsentValuesOut) {
    // An empty optional must add no key at all; writing null instead would make the object
    // non-empty.
    QJsonObject object;
    insertOptional(object, "s", std::optional<QString>());
    insertOptional(object, "b", std::optional<bool>());
    insertOptional(object, "i", std::optional<qint64>());
    insertOptional(object, "d", std::optional<double>());
    insertOptional(object, "t", std::optional<Date>());
    EXPECT_TRUE(object.isEmpty());

    // Presence is decided by the optional and not by its content, so an empty string and false are
    // written like other values.
    insertOptional(object, "s", std::optional<QString>(QString()));
    insertOptional(object, "b", std::optional<bool>(false));
    // The largest integer requireInt64 accepts, so the round trip is tested at its limit.
    insertOptional(object, "i", std::optional<qint64>(9007199254740992LL));
    insertOptional(object, "d", std::optional<double>(0.25));
    insertOptional(object, "t", std::optional<Date>(Date(-1.5)));
    EXPECT_EQ(object.size(), 5);

    // Everything written reads back the same.
    const QJsonObject reread = parseObject(QJsonDocument(object).toJson(QJsonDocument::Compact));
    EXPECT_EQ(requireString(reread, "s"), QString());
    EXPECT_FALSE(requireBool(reread, "b"));
    EXPECT_EQ(requireInt64(reread, "i"), 9007199254740992LL);
    EXPECT_EQ(requireDouble(reread, "d"), 0.25);
    EXPECT_EQ(requireDate(reread, "t"), Date(-1.5));
}

} // namespace
} // namespace zelko::json
