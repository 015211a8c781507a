#include "common/HistoryCorpus.h"
#include "common/PlainClassification.h"
#include "foundation/Text.h"
#include "history/ClipboardContentKind.h"

#include <gtest/gtest.h>

using namespace zelko;
namespace ck = zelko::content_kind;

namespace {

// Texts at the edges of each fast path: where a number, a link or code is decided, line breaks
// of each kind, digits outside ASCII, and characters made of several code points.
QStringList edgeTexts() {
    return {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("\n"),
        QStringLiteral("1\n2"),
        QStringLiteral("1\r\n2"),
        QStringLiteral("1\r2"),
        QStringLiteral("\u0661\u0662\u0663"),
        QStringLiteral("\u0661.\u0662"),
        QStringLiteral("R$ 1.234,56"),
        QStringLiteral("R 12"),
        QStringLiteral("1e5"),
        QStringLiteral("1E-5"),
        QStringLiteral("E5"),
        QStringLiteral("eee1"),
        QStringLiteral("12 345"),
        QStringLiteral("12\u00a0345,5"),
        QStringLiteral("12\u2009345"),
        QStringLiteral("1,2"),
        QStringLiteral("+"),
        QStringLiteral("-1"),
        QStringLiteral("1.5%"),
        QStringLiteral("\u20ac 9,99"),
        QStringLiteral("\u00a3"),
        QStringLiteral("\U0001D7CF\U0001D7D0"), // mathematical digits, outside the BMP
        QStringLiteral("\U0001D7CF.\U0001D7D0"),
        QStringLiteral("1\u0301"),
        QStringLiteral("1.\u0301"),
        QStringLiteral("\u2167.\u2168"), // letter numbers
        QStringLiteral("https://example.com"),
        QStringLiteral("HTTPS://EXAMPLE.COM/A"),
        QStringLiteral("hTtP:x"),
        QStringLiteral("ftp:"),
        QStringLiteral("mailto:"),
        QStringLiteral("  https://a.example/b c  "),
        QStringLiteral("httpx://a"),
        QStringLiteral("http//a"),
        QStringLiteral("//example.com/path"),
        QStringLiteral("a:b://c"),
        QStringLiteral("see https://example.com"),
        QStringLiteral("if (x) {\r\n    y();\r\n}"),
        QStringLiteral("if (x) {\n\ty();\n}\n"),
        QStringLiteral("{\u0301}\u0301;\u0301"),
        QStringLiteral(" \u0301 a \u0301 b"),
        QStringLiteral("let \U0001F600 = 1"),
        QStringLiteral("<div>caf\u00e9</div>"),
        QStringLiteral("<p>x</p>"),
        QStringLiteral("a = b"),
        QStringLiteral("a b c"),
        QStringLiteral("x();"),
        QStringLiteral("```"),
        QStringLiteral("-- comment"),
        QStringLiteral("\u0130f (x) {"),    // a capital that lower-cases to two code units
        QStringLiteral("\u017Fwitch case"), // long s
        QStringLiteral("pac\u212Age main"), // the Kelvin sign lower-cases to k
        QStringLiteral("PACKAGE main\nIMPORT x"),
        QStringLiteral("pr\u0130nt(x)"),
        QStringLiteral("x = 1 \u0130"),
        QStringLiteral("one\u2028two\u2028three\u2028four"),
        QStringLiteral("    indented\n    twice\n    thrice"),
        QStringLiteral("\r\n\r\n{}"),
        QStringLiteral("\u1100\u1161\u11a8 {}"),
        QStringLiteral("\U0001F44D\U0001F3FD;;"),
        // Where the one pass over the text can stop: the score passing the threshold with and
        // without a token or keyword, at the last character, and lines that count only whole.
        QStringLiteral("x // y // z ```"),
        QStringLiteral("// -- # /* */"),
        QStringLiteral("one two three four five six ``` ```"),
        QStringLiteral("a\nb\nc\n    d else"),
        QStringLiteral("a\nb\nc\n    d els"),
        QStringLiteral("if x {"),
        QStringLiteral("if x"),
        QStringLiteral("{}IF X"),
        QStringLiteral("a\r\n    b\r\nc\r\nd;"),
        QStringLiteral("a\n    \nb\n\t\nc;"),
        QStringLiteral("a\n\u2003\u3000\nb\n\u00a0\nc {"),
        QStringLiteral("\n\n\n    x\n"),
        QStringLiteral("x\r\n\r\ny\r\n\r\nz =>"),
        QStringLiteral("x\n\u0301\ny\nz ->"),
        // Patterns that need a character the text may lack: a call, an assignment, a tag pair.
        QStringLiteral("call\u2003(x) and more words here"),
        QStringLiteral("\u00e9t\u00e9(x) and more words here"),
        QStringLiteral("value = other and more words here"),
        QStringLiteral("value == other and more words here"),
        QStringLiteral("value\u00a0=\u00a0other and more words"),
        QStringLiteral("<b>bold</b> and more words here"),
        QStringLiteral("<b>bold< /b> and more words here"),
        QStringLiteral("</b> <b and more words here"),
        QStringLiteral("<\u00e9>x</\u00e9> and more words"),
        QStringLiteral("print(\"x\") # comment"),
        QStringLiteral("SELECT * FROM t WHERE a = 1"),
        QStringLiteral("\u212Aey = val\u212A\u0130 \u0130F"),
    };
}

} // namespace

// The classifier's fast paths (early refusals, no splitting of simple texts into characters,
// stopping once the code score is decided) give the answers of the plain classifier.
TEST(ContentKindFastPaths, AgreeWithThePlainClassifier) {
    QStringList texts = edgeTexts();
    texts += corpus::HistoryCorpus(3).texts(2500);
    for (const QString& text : std::as_const(texts)) {
        const QString trimmed = text::trimmedWhitespaceAndNewlines(text);
        SCOPED_TRACE(text.left(80).toStdString());
        EXPECT_EQ(ck::classifyText(text), plain::classifyText(text));
        EXPECT_EQ(ck::looksLikeURL(trimmed), plain::looksLikeURL(trimmed));
        EXPECT_EQ(ck::looksLikeNumber(text), plain::looksLikeNumber(text));
        EXPECT_EQ(ck::looksLikeCode(text), plain::looksLikeCode(text));
        EXPECT_EQ(ck::codeScore(trimmed), plain::codeScore(trimmed));
    }
}

TEST(ContentKindFastPaths, TheCorpusHoldsEveryKind) {
    QSet<ClipboardContentKind> kinds;
    for (const QString& text : corpus::HistoryCorpus(3).texts(500))
        kinds.insert(ck::classifyText(text));
    EXPECT_EQ(kinds, (QSet<ClipboardContentKind>{ClipboardContentKind::url, ClipboardContentKind::code,
                                                 ClipboardContentKind::number, ClipboardContentKind::text}));
}
