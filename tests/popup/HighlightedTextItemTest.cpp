// The cards' text item: plain text cut at its line limit with an ellipsis. It lays out only the
// beginning that its lines can show, so a long text must show exactly what it showed whole.
#include "popup/HighlightedTextItem.h"

#include <QFont>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace zelko {
namespace {

constexpr double width = 240;

QFont cardFont() {
    QFont font;
    font.setPixelSize(11);
    return font;
}

struct Shown {
    QString text;
    int lines = 0;
    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown shownFor(const QString& text, int lines, const QVariantList& ranges = {}) {
    HighlightedTextItem item;
    item.setFont(cardFont());
    item.setMaximumLineCount(lines);
    item.setWidth(width);
    item.setRanges(ranges);
    item.setText(text);
    return {item.shownText(), item.lineCount()};
}

// `unit` repeated until the text has `length` UTF-16 units (never splitting `unit`).
QString repeated(const QString& unit, qsizetype length) {
    QString text;
    while (text.size() + unit.size() <= length)
        text += unit;
    return text;
}

TEST(HighlightedTextItem, ShortTextsShowWholeAndLongOnesEndInAnEllipsisWithinTheLimit) {
    EXPECT_EQ(shownFor("Meeting notes", 1), (Shown{"Meeting notes", 1}));
    EXPECT_EQ(shownFor("first line\nsecond line", 2), (Shown{"first line\nsecond line", 2}));
    for (const int lines : {1, 2, 5}) {
        SCOPED_TRACE(lines);
        const Shown shown = shownFor(repeated("a long sentence of words ", 100'000), lines);
        EXPECT_TRUE(shown.text.endsWith(QChar(0x2026)));
        EXPECT_EQ(shown.lines, lines);
        EXPECT_LT(shown.text.size(), 200 * lines);
    }
}

// Texts just short of the laid-out beginning show the same as when much more follows.
TEST(HighlightedTextItem, ALongTextShowsWhatItsBeginningShows) {
    struct Case {
        const char* name;
        QString unit;
    };
    const Case cases[] = {
        {"prose", "Zelko keeps what you copy, "},
        {"one long word", "x"},
        {"short lines", "ab\n"},
        {"decomposed accents", QString::fromUtf8("cafe\xcc\x81 ")},
        {"emoji", QString::fromUtf8("\xf0\x9f\x93\x8b ")},
        {"CJK", QString::fromUtf8("\xe5\x89\xaa\xe8\xb4\xb4\xe6\x9d\xbf")},
    };
    for (const Case& c : cases) {
        for (const int lines : {1, 2, 5}) {
            SCOPED_TRACE(std::string(c.name) + ", lines " + std::to_string(lines));
            const qsizetype limit = HighlightedTextItem::shownTextLimit(cardFont(), width, lines);
            const QString whole = repeated(c.unit, limit - 1);
            const QString longer = whole + repeated(c.unit, 20 * limit);
            ASSERT_GT(longer.size(), limit);
            EXPECT_EQ(shownFor(longer, lines), shownFor(whole, lines));
        }
    }
}

// The item lays out the part of a text that lines likely show first: around the end of that
// part, a text shows what its lines show of it, with the last line filled to its end.
TEST(HighlightedTextItem, TextsAroundTheLikelyPartShowWhatTheirLinesShow) {
    const QFontMetricsF metrics(cardFont());
    for (const int lines : {1, 2, 3}) {
        const qsizetype likely = HighlightedTextItem::likelyShownTextLimit(cardFont(), width, lines);
        ASSERT_LT(likely, HighlightedTextItem::shownTextLimit(cardFont(), width, lines));
        for (const qsizetype length : {likely - 1, likely, likely + 1, likely + 50, 3 * likely}) {
            SCOPED_TRACE("lines " + std::to_string(lines) + ", length " + std::to_string(length));
            // Short lines: the last line shown holds the rest of the text with spaces for the
            // breaks, cut at the width.
            const QString shortLines = repeated("ab\n", length);
            QString rest = repeated("ab ", length - 3 * (lines - 1));
            rest.chop(1);
            const QString expected =
                repeated("ab\n", 3 * (lines - 1)) + metrics.elidedText(rest, Qt::ElideRight, width);
            EXPECT_EQ(shownFor(shortLines, lines), (Shown{expected, lines}));
            // Invisible characters take up the part but not the first line: the last line still
            // gets the rest that the part leaves out.
            if (lines == 2) {
                const QString first = QStringLiteral("a") + QString(length - 10, QChar(0x200B));
                const QString words = repeated("cdefg ", 200);
                const Shown shown = shownFor(first + QStringLiteral("\nab\n") + words, lines);
                EXPECT_EQ(shown,
                          (Shown{first + QLatin1Char('\n') +
                                     metrics.elidedText(QStringLiteral("ab ") + words, Qt::ElideRight, width),
                                 lines}));
            }
            // One long word is cut anywhere, the same however long.
            const Shown word = shownFor(QString(length, QLatin1Char('x')), lines);
            EXPECT_EQ(word, shownFor(QString(20 * length, QLatin1Char('x')), lines));
            EXPECT_TRUE(word.text.endsWith(QChar(0x2026)));
        }
    }
}

TEST(HighlightedTextItem, MarksBeyondTheShownBeginningAreLeftOut) {
    const QString text = repeated("needle in a haystack ", 50'000);
    const QVariantList ranges{QVariantList{0, 6}, QVariantList{40'000, 6}, QVariantList{-3, 2}};
    const Shown shown = shownFor(text, 2, ranges);
    EXPECT_TRUE(shown.text.startsWith("needle in a haystack"));
    EXPECT_EQ(shown.lines, 2);
}

} // namespace
} // namespace zelko
