#include "popup/HighlightedTextItem.h"

#include "popup/HistoryPopupRowModel.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace zelko {

namespace {

// What a text looks like laid out in a box.
struct LayoutKey {
    QString text;
    QFont font;
    double width = 0;
    int maximumLineCount = 0;
    double lineSpacing = 0;
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
};

size_t qHash(const LayoutKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.font, key.width, key.maximumLineCount, key.lineSpacing);
}

struct LaidOutText {
    std::shared_ptr<const QTextLayout> layout;
    QString shownText;
    int lineCount = 0;
};

// The texts laid out lately. A search hands the cards' items new entries on every keystroke, and
// typing on or taking a letter back mostly shows entries shown a moment before: shaping them again
// was most of a keystroke's work. Items live on the main thread, and a layout is only read once
// made, also while the scene graph paints from another thread with the main thread waiting.
QCache<LayoutKey, LaidOutText>& recentLayouts() {
    // A few pages of cards, each with a title and a body.
    static QCache<LayoutKey, LaidOutText> cache(400);
    return cache;
}

QList<QFont>& usedFonts() {
    static QList<QFont> fonts;
    return fonts;
}

} // namespace

HighlightedTextItem::HighlightedTextItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    relayout();
}

HighlightedTextItem::~HighlightedTextItem() = default;

void HighlightedTextItem::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    relayout();
}

QVariantList HighlightedTextItem::ranges() const {
    QVariantList list;
    list.reserve(m_marks.size());
    for (const auto& mark : m_marks)
        list.append(QVariant(QVariantList{qlonglong(mark.start), qlonglong(mark.length)}));
    return list;
}

void HighlightedTextItem::setRanges(const QVariantList& ranges) {
    QList<popup_view::TextRange> marks;
    marks.reserve(ranges.size());
    for (const QVariant& value : ranges) {
        const QVariantList pair = value.toList();
        if (pair.size() == 2)
            marks.append({pair[0].toLongLong(), pair[1].toLongLong()});
    }
    if (marks == m_marks)
        return;
    m_marks = std::move(marks);
    marksChanged();
}

QObject* HighlightedTextItem::rowModel() const {
    return m_rowModel.data();
}

void HighlightedTextItem::setRowModel(QObject* model) {
    auto* rows = qobject_cast<HistoryPopupRowModel*>(model);
    if (rows == m_rowModel)
        return;
    disconnect(m_dataConnection);
    disconnect(m_resetConnection);
    m_rowModel = rows;
    if (rows) {
        m_dataConnection = connect(
            rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                const bool title = m_part == Part::Title;
                const int textRole = title ? HistoryPopupRowModel::TitleRole : HistoryPopupRowModel::BodyRole;
                const int marksRole =
                    title ? HistoryPopupRowModel::TitleRangesRole : HistoryPopupRowModel::BodyRangesRole;
                if (!roles.isEmpty() && !roles.contains(textRole) && !roles.contains(marksRole))
                    return;
                // A row that shows another entry now belongs to another card: this one waits in a
                // list's pool for a row of its own, and reads its entry again when it gets one,
                // even the same entry at another row.
                if (m_rowModel->entryIDAt(m_row) != m_entry) {
                    m_stale = true;
                    return;
                }
                if (m_row >= from.row() && m_row <= to.row())
                    readSource();
            });
        m_resetConnection =
            connect(rows, &QAbstractItemModel::modelReset, this, &HighlightedTextItem::readSource);
    }
    readSource();
    Q_EMIT sourceChanged();
}

void HighlightedTextItem::setRow(int row) {
    if (row == m_row)
        return;
    m_row = row;
    // The rows a list moves keep their cards, and a change of what a card shows comes as a change
    // of its row's data: a card whose entry only moved reads nothing (a search moves many rows
    // many times).
    if (!m_rowModel || m_entry.isNull() || m_stale || m_rowModel->entryIDAt(row) != m_entry)
        readSource();
    Q_EMIT sourceChanged();
}

void HighlightedTextItem::setPart(Part part) {
    if (part == m_part)
        return;
    m_part = part;
    readSource();
    Q_EMIT sourceChanged();
}

void HighlightedTextItem::readSource() {
    if (!m_rowModel || m_row < 0 || m_row >= m_rowModel->count())
        return;
    m_entry = m_rowModel->entryIDAt(m_row);
    m_stale = false;
    auto card = m_rowModel->cardText(m_row, m_part == Part::Title ? HistoryPopupRowModel::CardTextPart::title
                                                                  : HistoryPopupRowModel::CardTextPart::body);
    if (card.text == m_text) {
        if (card.marks == m_marks)
            return;
        m_marks = std::move(card.marks);
        marksChanged();
        return;
    }
    m_text = std::move(card.text);
    m_marks = std::move(card.marks);
    relayout();
}

void HighlightedTextItem::marksChanged() {
    // The marks are drawn over the laid-out lines: a keystroke that only moves them shapes nothing.
    update();
    Q_EMIT layoutChanged();
}

const QList<QFont>& HighlightedTextItem::fontsInUse() {
    return usedFonts();
}

void HighlightedTextItem::setFont(const QFont& font) {
    if (font == m_font)
        return;
    m_font = font;
    if (!usedFonts().contains(font))
        usedFonts().append(font);
    relayout();
}

void HighlightedTextItem::setColor(const QColor& color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT layoutChanged();
}

void HighlightedTextItem::setMarkColor(const QColor& color) {
    if (color == m_markColor)
        return;
    m_markColor = color;
    marksChanged();
}

void HighlightedTextItem::setMarkTextColor(const QColor& color) {
    if (color == m_markTextColor)
        return;
    m_markTextColor = color;
    marksChanged();
}

void HighlightedTextItem::setMaximumLineCount(int count) {
    count = std::max(1, count);
    if (count == m_maximumLineCount)
        return;
    m_maximumLineCount = count;
    relayout();
}

void HighlightedTextItem::setLineSpacing(double spacing) {
    if (spacing == m_lineSpacing)
        return;
    m_lineSpacing = spacing;
    relayout();
}

void HighlightedTextItem::componentComplete() {
    QQuickPaintedItem::componentComplete();
    relayout();
}

void HighlightedTextItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

int HighlightedTextItem::layOut(QTextLayout& layout, const QString& shown, double width,
                                int maximumLines) const {
    layout.setText(shown);
    layout.setFont(m_font);
    QTextOption option;
    option.setWrapMode(m_maximumLineCount == 1 ? QTextOption::NoWrap
                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetricsF metrics(m_font);
    int lines = 0;
    double y = 0;
    layout.beginLayout();
    // One line past the limit tells that the text overflows; the rest is never shown. A line in
    // a taller fallback font (CJK, emoji) takes its own height rather than the font's, so that
    // nothing of it is cut off or drawn over the next line.
    for (QTextLine line = layout.createLine(); line.isValid() && lines <= maximumLines;
         line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += std::max(line.height(), metrics.height()) + m_lineSpacing;
        ++lines;
    }
    layout.endLayout();
    return lines;
}

qsizetype HighlightedTextItem::shownTextLimit(const QFont& font, double width, int maximumLines) {
    // No glyph is narrower than a tenth of the line height, so a line holds at most `perLine`
    // characters; the lines shown and the tail that ends the last one come from this prefix.
    // Twice as many UTF-16 units leave room for surrogate pairs and combining marks.
    const double lineHeight = std::max(1.0, QFontMetricsF(font).height());
    const qsizetype perLine = qsizetype(std::ceil(width * 10 / lineHeight)) + 1;
    return 2 * ((maximumLines + 1) * perLine + 1);
}

qsizetype HighlightedTextItem::likelyShownTextLimit(const QFont& font, double width, int maximumLines) {
    // Lines of text seldom hold glyphs narrower than half the average on average.
    const double narrow = std::max(0.5, QFontMetricsF(font).averageCharWidth() / 2);
    const qsizetype perLine = qsizetype(std::ceil(width / narrow)) + 1;
    return (maximumLines + 1) * perLine + 1;
}

bool HighlightedTextItem::layOutPart(qsizetype limit, double width, bool lastTry) {
    const bool cut = m_text.size() > limit;
    qsizetype kept = std::min(m_text.size(), limit);
    if (cut && m_text.at(kept - 1).isHighSurrogate())
        --kept;
    // Line separators become line breaks the layout understands; nothing else is interpreted.
    QString shown = m_text.left(kept);
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>();
    int lines = layOut(*layout, shown, width, m_maximumLineCount);
    const QFontMetricsF metrics(m_font);
    const bool overflows =
        cut || lines > m_maximumLineCount ||
        (m_maximumLineCount == 1 && lines == 1 && layout->lineAt(0).naturalTextWidth() > width);
    if (overflows) {
        // Keep the lines that fit; the last one ends in an ellipsis.
        const QTextLine last = layout->lineAt(std::min(lines, m_maximumLineCount) - 1);
        const int lastStart = last.textStart();
        QString tail = shown.mid(lastStart);
        tail.replace(QChar::LineSeparator, QLatin1Char(' '));
        // A part of the text settles what is shown only when it overflows the lines and the rest
        // it ends the last line with is wider than the line: more text would change neither.
        const bool beyondLines = lines > m_maximumLineCount ||
                                 (m_maximumLineCount == 1 && layout->lineAt(0).naturalTextWidth() > width);
        if (cut && !lastTry && (!beyondLines || metrics.horizontalAdvance(tail) <= width))
            return false;
        // The kept part of a cut text may fit; the text still goes on.
        if (cut)
            tail += QChar(0x2026);
        const QString elided = metrics.elidedText(tail, Qt::ElideRight, width);
        shown = shown.left(lastStart) + elided;
        lines = std::min(layOut(*layout, shown, width, m_maximumLineCount), m_maximumLineCount);
    }
    m_layout = std::move(layout);
    m_lineCount = std::min(lines, m_maximumLineCount);
    m_shownText = shown;
    m_shownText.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return true;
}

void HighlightedTextItem::relayout() {
    // A view sets the properties one by one while it builds the item: one layout at the end.
    if (!isComponentComplete())
        return;
    const double width = std::max(1.0, this->width());
    LayoutKey key{m_text, m_font, width, m_maximumLineCount, m_lineSpacing};
    if (const LaidOutText* recent = recentLayouts().object(key)) {
        m_layout = recent->layout;
        m_shownText = recent->shownText;
        m_lineCount = recent->lineCount;
    } else {
        // Only what the lines can show is laid out, however long the text; and first only what
        // they likely show, as the bound for any glyphs is several times that.
        const qsizetype limit = shownTextLimit(m_font, width, m_maximumLineCount);
        const qsizetype likely = likelyShownTextLimit(m_font, width, m_maximumLineCount);
        if (likely >= limit || !layOutPart(likely, width, false))
            layOutPart(limit, width, true);
        recentLayouts().insert(std::move(key), new LaidOutText{m_layout, m_shownText, m_lineCount});
    }
    const QFontMetricsF metrics(m_font);
    double height = metrics.height();
    if (m_lineCount > 0 && m_layout->lineCount() >= m_lineCount) {
        const QTextLine last = m_layout->lineAt(m_lineCount - 1);
        height = last.y() + std::max(last.height(), metrics.height());
    }
    setImplicitHeight(std::ceil(height));
    setImplicitWidth(std::ceil(m_layout->lineCount() > 0 ? m_layout->lineAt(0).naturalTextWidth() : 0));
    update();
    Q_EMIT layoutChanged();
}

void HighlightedTextItem::paint(QPainter* painter) {
    if (!m_layout)
        return;
    painter->setClipRect(boundingRect());
    // The marks are drawn over the laid-out lines rather than laid out with them, so that a new
    // search reshapes nothing: first their backgrounds, then each glyph once in its own colour.
    const int shownSize = int(m_layout->text().size());
    QList<std::pair<int, int>> marks;
    for (const auto& mark : m_marks) {
        if (mark.start < 0 || mark.start >= shownSize || mark.length <= 0)
            continue;
        const int start = int(mark.start);
        const int end = start + int(std::min<qsizetype>(mark.length, shownSize - start));
        marks.append({start, end});
    }
    std::sort(marks.begin(), marks.end());
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        const int lineStart = line.textStart();
        const int lineEnd = lineStart + line.textLength();
        for (const auto& [start, end] : marks) {
            const int from = std::max(start, lineStart);
            const int to = std::min(end, lineEnd);
            if (from >= to)
                continue;
            const double left = line.cursorToX(from);
            const double right = line.cursorToX(to);
            painter->fillRect(QRectF(std::min(left, right), line.y(), std::abs(right - left), line.height()),
                              m_markColor);
        }
        // A line without marks is drawn whole, as most are.
        const bool marked = std::any_of(marks.cbegin(), marks.cend(), [&](const auto& mark) {
            return mark.first < lineEnd && mark.second > lineStart;
        });
        if (!marked) {
            painter->setPen(m_color);
            line.draw(painter, QPointF(0, 0));
            continue;
        }
        // The line's runs between and within the marks, each in its colour.
        int at = lineStart;
        const auto drawRuns = [&](int from, int to, const QColor& color) {
            if (from >= to)
                return;
            painter->setPen(color);
            for (const QGlyphRun& run : line.glyphRuns(from, to - from))
                painter->drawGlyphRun(QPointF(0, 0), run);
        };
        for (const auto& [start, end] : marks) {
            const int from = std::max(start, at);
            const int to = std::min(end, lineEnd);
            if (from >= to)
                continue;
            drawRuns(at, from, m_color);
            drawRuns(from, to, m_markTextColor);
            at = to;
        }
        drawRuns(at, lineEnd, m_color);
    }
}

} // namespace zelko
