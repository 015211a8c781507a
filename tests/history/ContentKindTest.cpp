/*
 * Pins exact answers of the content kind code with small tables of inputs and expected results.
 * The link, number and code tests are checked on their own first, then as classifyText combines
 * them, and kindOf adds what an entry brings along: a declared word and file metadata, which come
 * before its text. The later tests cover the comma-separated lists in which kinds are stored and
 * the order they give the filter. Settings come from a HistoryTestDefaults made inside the test,
 * so values set by one test do not reach another.
 */
#include "history/ClipboardContentKind.h"
#include "history/ClipboardEntry.h"
#include "history/HistoryTestDefaults.h"

#include <gtest/gtest.h>

using namespace zelko;
using zelko::testing::HistoryTestDefaults;
using Kind = ClipboardContentKind;
namespace ck = zelko::content_kind;

namespace {

// Without a declared word the entry carries nothing but its text, so its kind has to come from
// classification.
ClipboardEntry textEntry(const QString& content, std::optional<QString> declared = std::nullopt) {
    return ClipboardEntry(ClipboardEntry::Fields{
        .id = QUuid::createUuid(), .content = content, .date = Date(1), .declaredContentKind = declared});
}

} // namespace

TEST(ContentKindBasics, RawValuesTitlesAndOrder) {
    EXPECT_EQ(ck::allCases(), (QList<Kind>{Kind::url, Kind::code, Kind::number, Kind::text, Kind::files}));
    for (const auto kind : ck::allCases())
        EXPECT_EQ(ck::fromRawValue(ck::rawValue(kind)), kind);
    // Raw values match exactly, with no case folding or trimming. Declared words are looser: "URL"
    // is refused here but accepted by declaredKind.
    EXPECT_FALSE(ck::fromRawValue(QStringLiteral("URL")));
    EXPECT_FALSE(ck::fromRawValue(QStringLiteral(" code")));
    EXPECT_EQ(ck::title(Kind::url), QStringLiteral("Links"));
    EXPECT_EQ(ck::title(Kind::number), QStringLiteral("Numbers"));
    EXPECT_TRUE(ck::accentColor(Kind::files).isValid());
}

struct DeclaredCase {
    const char* declared;
    // Empty when the word is not recognised, which leaves the decision to the other rules of
    // kindOf.
    std::optional<Kind> kind;
};

TEST(ContentKindDeclared, MapsDeclaredWords) {
    // Case is ignored but spaces are not trimmed, so " text" gives no kind. An image counts as
    // files. Both "file" and "files" are known, while the plural "numbers" is not.
    const DeclaredCase cases[] = {
        {"link", Kind::url},   {"URL", Kind::url},      {"code", Kind::code},   {"Number", Kind::number},
        {"file", Kind::files}, {"files", Kind::files},  {"IMAGE", Kind::files}, {"text", Kind::text},
        {"pdf", std::nullopt}, {" text", std::nullopt}, {"", std::nullopt},     {"numbers", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ck::declaredKind(textEntry(QStringLiteral("x"), QString::fromUtf8(c.declared))), c.kind)
            << c.declared;
    EXPECT_FALSE(ck::declaredKind(textEntry(QStringLiteral("x"))));
}

TEST(ContentKindOfEntry, DeclaredThenFilesThenClassified) {
    // A recognised word wins over what the text looks like: "hello world" declared as an image is
    // files, and the link declared as text below stays text.
    EXPECT_EQ(ck::kindOf(textEntry(QStringLiteral("hello world"), QStringLiteral("Image"))), Kind::files);
    // "pdf" is not a recognised word, so the entry is treated as undeclared and "42" is classified
    // by its content.
    EXPECT_EQ(ck::kindOf(textEntry(QStringLiteral("42"), QStringLiteral("pdf"))), Kind::number);
    EXPECT_EQ(ck::kindOf(textEntry(QStringLiteral("https://example.com"), QStringLiteral("text"))),
              Kind::text);
    EXPECT_EQ(ck::kindOf(textEntry(QStringLiteral("  https://example.com \n"))), Kind::url);

    // By its text alone this entry would be code, since "let x = 1" scores 7 in the table of
    // scores below. File metadata is looked at before the text, so the kind is files.
    auto fields = textEntry(QStringLiteral("let x = 1")).fields();
    fields.fileMetadata =
        ClipboardFileMetadata{.displayName = QStringLiteral("a.swift"), .originalPath = "/a.swift"};
    EXPECT_EQ(ck::kindOf(ClipboardEntry(fields)), Kind::files);
}

struct TextCase {
    const char* text;
    bool expected;
};

TEST(ContentKindLink, SchemesAndParsing) {
    const TextCase cases[] = {
        {"https://example.com/a?b=c", true},  {"HTTP://EXAMPLE.COM", true},
        {"mailto:someone@example.com", true}, {"mailto:", true},
        {"ftp://files.example.com/x", true},  {"example.com", false},
        {"www.example.com/path", false},      {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},       {"", false},
        {"see https://example.com", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ck::looksLikeURL(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(ContentKindNumber, ExampleCases) {
    // Comma and dot both serve as separators, and spaces, including the no-break space, may group
    // digits. A separator needs digits on both sides, which rules out "1." and ".5". A currency
    // sign may stand in front and a percent sign behind, but a sign without digits is no number.
    // White space around the text is ignored, while a line break inside it, as in "1\n2", is not.
    // A phone number such as "+1 555 1234" passes.
    const TextCase cases[] = {
        {"42", true},          {"-3.5", true},        {"1,5", true},
        {"1.5", true},         {"0.5", true},         {"1,000", true},
        {"1.234,56", true},    {"R$ 1.234,56", true}, {"\u20ac 12", true},
        {"\u00a3 7", true},    {"12 %", true},        {"5%", true},
        {"1 000", true},       {"1\u00a0000", true},  {"1E5", true},
        {"+1 555 1234", true}, {"  42\n", true},      {"\u0664\u0662", true}, // Arabic-Indic digits
        {"12.34.56", false},   {"1.", false},         {".5", false},
        {"1e", false},         {"12:30", false},      {"100 EUR", false},
        {"$", false},          {"-", false},          {"1\n2", false},
        {"", false},           {"   ", false},        {"12ab", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ck::looksLikeNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Score and verdict are listed side by side so that a change of weights shows up even where the
// verdict stays the same.
struct ScoreCase {
    const char* text;
    int score;
    bool isCode;
};

TEST(ContentKindCode, ExampleScores) {
    // In these rows 6 and above is code, 4 and below is not. The leading "let" lifts "x = 1" from
    // 1 to 7, and plain words go below zero. A change to any weight moves these numbers, so they
    // have to be worked out again with it.
    const ScoreCase cases[] = {
        {"let x = 1", 7, true},
        {"x = 1", 1, false},
        {"let x = foo();", 14, true},
        {"SELECT * FROM users", 6, true},
        {"a == b", 4, false},
        {"hello world", -3, false},
        {"red\ngreen\nblue", -1, false},
        {"one two\nthree four\nfive six", 2, false},
        {"<b>bold</b>", 7, true},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ck::codeScore(text), c.score) << c.text;
        EXPECT_EQ(ck::looksLikeCode(text), c.isCode) << c.text;
    }
}

TEST(ContentKindCode, LinksNumbersAndEmptyAreNeverCode) {
    EXPECT_FALSE(ck::looksLikeCode(QString()));
    // The call and the semicolon would speak for code, but a text that is a link as a whole is
    // refused whatever it contains.
    EXPECT_FALSE(ck::looksLikeCode(QStringLiteral("https://example.com/f(x);")));
    EXPECT_FALSE(ck::looksLikeCode(QStringLiteral("1,000")));
}

TEST(ContentKindCode, LinesIndentationAndFences) {
    // Three lines with an indented one and a fence.
    const QString block = QStringLiteral("```\nif ready {\n    go()\n}\n```");
    EXPECT_TRUE(ck::looksLikeCode(block));
    // A carriage return and line feed is one character that is not a line feed: one line.
    EXPECT_EQ(ck::codeScore(QStringLiteral("red\r\ngreen\r\nblue")), -3);
}

// The text is trimmed before the tests, so line breaks around a link do no harm. A text that
// passes none of the tests, the empty one included, is plain text, as is "example.com" for want of
// a scheme.
TEST(ContentKindClassify, TrimsThenTestsInOrder) {
    EXPECT_EQ(ck::classifyText(QStringLiteral("\n https://a.example \n")), Kind::url);
    EXPECT_EQ(ck::classifyText(QStringLiteral(" 1,5 ")), Kind::number);
    EXPECT_EQ(ck::classifyText(QStringLiteral("let x = foo();")), Kind::code);
    EXPECT_EQ(ck::classifyText(QStringLiteral("example.com")), Kind::text);
    EXPECT_EQ(ck::classifyText(QString()), Kind::text);
}

TEST(ContentKindLists, ParseList) {
    // An absent list gives no kinds even when missing ones are to be appended. An empty string is
    // a present list, so below it is filled up with all the kinds.
    EXPECT_TRUE(ck::parseList(std::nullopt, ck::MissingKinds::appended).isEmpty());
    // Empty items and unknown words are dropped, a repeated kind is kept once, and the stored
    // order stays.
    EXPECT_EQ(ck::parseList(QStringLiteral("files,, code,code,url,bogus"), ck::MissingKinds::left),
              (QList<Kind>{Kind::files, Kind::code, Kind::url}));
    EXPECT_EQ(ck::parseList(QString(), ck::MissingKinds::appended), ck::allCases());
    // The kinds not named follow the named ones in the order of allCases: url, code, number.
    EXPECT_EQ(ck::parseList(QStringLiteral("files,text"), ck::MissingKinds::appended),
              (QList<Kind>{Kind::files, Kind::text, Kind::url, Kind::code, Kind::number}));
    EXPECT_EQ(ck::joinedRawValues({Kind::text, Kind::url}), QStringLiteral("text,url"));
    EXPECT_EQ(ck::parseList(ck::joinedRawValues(ck::allCases()), ck::MissingKinds::left), ck::allCases());
}

TEST(ContentKindLists, StoredFilterKinds) {
    HistoryTestDefaults defaults;
    // With nothing stored, the filter shows all kinds in their default order.
    EXPECT_EQ(ck::storedFilterKinds(defaults), ck::allCases());

    struct Case {
        const char* visible;
        QList<Kind> expected;
    };
    // The visible list chooses kinds but does not order them: "text,url" comes out as url, text. A
    // list that names no known kind counts as all kinds, so the filter does not end up empty.
    const Case cases[] = {
        {"files,bogus", {Kind::files}},
        {"", ck::allCases()},
        {"bogus", ck::allCases()},
        {"text,url", {Kind::url, Kind::text}},
    };
    for (const auto& c : cases) {
        defaults.setString(QString::fromLatin1(ck::filterVisibleKindsKey), QString::fromUtf8(c.visible));
        EXPECT_EQ(ck::storedFilterKinds(defaults), c.expected) << c.visible;
    }

    // The stored order is filled up to text, number, url, code, files. Keeping the visible ones
    // then leaves text, url, files.
    defaults.setString(QString::fromLatin1(ck::filterOrderKey), QStringLiteral("text,number"));
    defaults.setString(QString::fromLatin1(ck::filterVisibleKindsKey), QStringLiteral("url,text,files"));
    EXPECT_EQ(ck::storedFilterKinds(defaults), (QList<Kind>{Kind::text, Kind::url, Kind::files}));

    // A value of another type reads as absent.
    defaults.setInteger(QString::fromLatin1(ck::filterVisibleKindsKey), 3);
    // The order set above still applies here, so the result is not in the order of allCases and
    // its size is compared instead.
    EXPECT_EQ(ck::storedFilterKinds(defaults).size(), 5);
}

TEST(ContentKindLists, FavoritesFirst) {
    const auto order = ck::allCases();
    struct Case {
        const char* favorites;
        QList<Kind> expected;
    };
    // Favorites move to the front but keep their order from the given list: "code,url" yields url
    // before code. Items are not trimmed, so " code" matches no kind and the order stays as it
    // was.
    const Case cases[] = {
        {"text", {Kind::text, Kind::url, Kind::code, Kind::number, Kind::files}},
        {"code,url", {Kind::url, Kind::code, Kind::number, Kind::text, Kind::files}},
        {" code", order},
        {"", order},
        {",,", order},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ck::favoritesFirst(order, QString::fromUtf8(c.favorites)), c.expected) << c.favorites;

    // Both settings together: the visible list leaves url and files, then the favorite moves files
    // ahead of url.
    HistoryTestDefaults defaults;
    defaults.setString(QString::fromLatin1(ck::favoritesKey), QStringLiteral("files"));
    defaults.setString(QString::fromLatin1(ck::filterVisibleKindsKey), QStringLiteral("url,files"));
    EXPECT_EQ(ck::filterKinds(defaults), (QList<Kind>{Kind::files, Kind::url}));
}

TEST(ContentKindLists, CommaSeparatedItems) {
    // Empty items vanish and repeats keep their first place. Spaces are part of an item, so " a"
    // stays beside "a".
    EXPECT_EQ(commaSeparatedItems(QStringLiteral("a,,b, a,a,b")), (QStringList{"a", "b", " a"}));
    EXPECT_TRUE(commaSeparatedItems(QString()).isEmpty());
}
