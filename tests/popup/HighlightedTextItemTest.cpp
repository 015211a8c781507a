// The cards' text item: plain text cut at its line limit with an ellipsis. It lays out only the
// beginning that its lines can show, so a long text must show exactly what it showed whole.
#include "popup/HighlightedTextItem.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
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

// A title in a script the card's font lacks is drawn in a taller fallback font (CJK here): the
// item is as tall as those lines, so that their glyphs are neither cut at the top nor drawn
// over what follows.
TEST(HighlightedTextItem, LinesInATallerFallbackFontAreNotCut) {
    QFont font = cardFont();
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    for (const int lines : {1, 2}) {
        const QString text = QStringLiteral("会议记录：周五发布弹出窗口 Meeting 東京 회의 notes");
        HighlightedTextItem item;
        item.setFont(font);
        item.setMaximumLineCount(lines);
        item.setWidth(width);
        item.setText(lines == 1 ? text : text + QLatin1Char('\n') + text);
        // The same text laid out on its own, as tall as its fonts make it.
        QTextLayout layout(item.shownText().replace(QLatin1Char('\n'), QChar::LineSeparator), font);
        layout.beginLayout();
        double bottom = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, bottom));
            bottom += line.height();
        }
        layout.endLayout();
        SCOPED_TRACE(lines);
        EXPECT_GE(item.implicitHeight(), bottom - 0.5);
    }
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

// Items share what they laid out lately; an item showing the same text in another box, or the
// same item after its box changed, shows what that box shows.
TEST(HighlightedTextItem, OneTextInOtherBoxesShowsWhatEachBoxShows) {
    const QString text = repeated("several words of prose ", 2'000);
    const auto shownIn = [&text](HighlightedTextItem& item, double boxWidth, int pixelSize, int lines) {
        QFont font;
        font.setPixelSize(pixelSize);
        item.setFont(font);
        item.setMaximumLineCount(lines);
        item.setWidth(boxWidth);
        item.setText(text);
        return Shown{item.shownText(), item.lineCount()};
    };
    HighlightedTextItem first;
    const Shown wide = shownIn(first, 240, 11, 2);
    HighlightedTextItem second;
    const Shown narrow = shownIn(second, 120, 11, 2);
    const Shown larger = shownIn(second, 240, 22, 2);
    const Shown moreLines = shownIn(second, 240, 11, 4);
    EXPECT_EQ(shownIn(second, 240, 11, 2), wide);
    EXPECT_LT(narrow.text.size(), wide.text.size());
    EXPECT_LT(larger.text.size(), wide.text.size());
    EXPECT_GT(moreLines.text.size(), wide.text.size());
    EXPECT_EQ(moreLines.lines, 4);
    EXPECT_EQ(shownIn(first, 120, 11, 2), narrow);
}

TEST(HighlightedTextItem, MarksBeyondTheShownBeginningAreLeftOut) {
    const QString text = repeated("needle in a haystack ", 50'000);
    const QVariantList ranges{QVariantList{0, 6}, QVariantList{40'000, 6}, QVariantList{-3, 2}};
    const Shown shown = shownFor(text, 2, ranges);
    EXPECT_TRUE(shown.text.startsWith("needle in a haystack"));
    EXPECT_EQ(shown.lines, 2);
}

// Columns of the line's top row that carry the mark colour, drawn the way the scene draws the item.
QList<bool> markedColumns(HighlightedTextItem& item) {
    QImage image(int(item.width()), int(item.implicitHeight()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter);
    painter.end();
    QList<bool> columns;
    for (int x = 0; x < image.width(); ++x)
        columns.append(image.pixelColor(x, 0) == QColor(Qt::red));
    return columns;
}

// A new search moves the marks over a text that stays: each time exactly the marked letters are
// tinted, and what is shown does not change.
TEST(HighlightedTextItem, MarksFollowEachNewSearchOverTheSameText) {
    const QString text = QStringLiteral("needle in a haystack");
    HighlightedTextItem item;
    item.setFont(cardFont());
    item.setWidth(width);
    item.setMarkColor(Qt::red);
    item.setText(text);
    const QString shown = item.shownText();
    const QFontMetricsF metrics(cardFont());
    struct Case {
        qsizetype start;
        qsizetype length;
    };
    for (const Case& mark : {Case{0, 6}, Case{12, 3}, Case{7, 2}, Case{15, 1000}}) {
        SCOPED_TRACE(mark.start);
        const QVariantList ranges{QVariant(QVariantList{mark.start, mark.length})};
        item.setRanges(ranges);
        EXPECT_EQ(item.shownText(), shown);
        EXPECT_EQ(item.ranges(), ranges);
        const double from = metrics.horizontalAdvance(text.left(mark.start));
        const double to =
            metrics.horizontalAdvance(text.left(std::min(mark.start + mark.length, text.size())));
        const QList<bool> columns = markedColumns(item);
        for (int x = 0; x < columns.size(); ++x) {
            // Edge columns are partly covered.
            if (x + 1 < from || x > to + 1) {
                EXPECT_FALSE(columns[x]) << x;
            } else if (x > from + 1 && x + 1 < to) {
                EXPECT_TRUE(columns[x]) << x;
            }
        }
    }
    item.setRanges({});
    EXPECT_FALSE(markedColumns(item).contains(true));
}

} // namespace
} // namespace zelko
