#pragma once

#include "popup/HistoryPopupViewRules.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <memory>

class QTextLayout;

namespace zelko {

class HistoryPopupRowModel;

// Clipboard text drawn as plain text, never read as markup, with the search matches marked by a
// background: wrapped to the item's width, cut at `maximumLineCount` lines with an ellipsis.
// `ranges` holds [start, length] pairs in UTF-16 units.
// Given a row model, the item reads the text and its marks of a card there itself, and again when
// the model says they changed: long texts and lists of marks never pass through the view's script,
// whose collector they kept busy while a list handed its rows around.
class HighlightedTextItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList ranges READ ranges WRITE setRanges NOTIFY layoutChanged)
    // A HistoryPopupRowModel; the text is then the `part` of the card at `row` (kept while the
    // row is -1, as for a card on its way out).
    Q_PROPERTY(QObject* rowModel READ rowModel WRITE setRowModel NOTIFY sourceChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY sourceChanged)
    Q_PROPERTY(Part part READ part WRITE setPart NOTIFY sourceChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY layoutChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY layoutChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY layoutChanged)
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor NOTIFY layoutChanged)
    Q_PROPERTY(QColor markTextColor READ markTextColor WRITE setMarkTextColor NOTIFY layoutChanged)
    Q_PROPERTY(int maximumLineCount READ maximumLineCount WRITE setMaximumLineCount NOTIFY layoutChanged)
    Q_PROPERTY(double lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY layoutChanged)
    // What is drawn: the text, or its cut form ending in an ellipsis.
    Q_PROPERTY(QString shownText READ shownText NOTIFY layoutChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY layoutChanged)
public:
    enum class Part { Title, Body };
    Q_ENUM(Part)

    explicit HighlightedTextItem(QQuickItem* parent = nullptr);
    ~HighlightedTextItem() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QVariantList ranges() const;
    void setRanges(const QVariantList& ranges);
    const QList<popup_view::TextRange>& marks() const { return m_marks; }
    QObject* rowModel() const;
    void setRowModel(QObject* model);
    int row() const { return m_row; }
    void setRow(int row);
    Part part() const { return m_part; }
    void setPart(Part part);
    bool isEmpty() const { return m_text.isEmpty(); }
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor markColor() const { return m_markColor; }
    void setMarkColor(const QColor& color);
    QColor markTextColor() const { return m_markTextColor; }
    void setMarkTextColor(const QColor& color);
    int maximumLineCount() const { return m_maximumLineCount; }
    void setMaximumLineCount(int count);
    double lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(double spacing);
    QString shownText() const { return m_shownText; }
    int lineCount() const { return m_lineCount; }

    void paint(QPainter* painter) override;

    // The fonts given to these items so far, in the order they came.
    static const QList<QFont>& fontsInUse();

    // How many UTF-16 units of a text can matter to what `maximumLines` lines of `width` show.
    static qsizetype shownTextLimit(const QFont& font, double width, int maximumLines);
    // How many UTF-16 units of an ordinary text the lines show: laid out first, the whole limit
    // only when this part does not settle what is shown.
    static qsizetype likelyShownTextLimit(const QFont& font, double width, int maximumLines);

Q_SIGNALS:
    void layoutChanged();
    void sourceChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void relayout();
    void marksChanged();
    // Takes the text and marks of the card the source names, laid out anew only if they differ.
    void readSource();
    // Lays out the text's first `limit` units and takes the result, unless the part cannot tell
    // what the whole text shows and this is not the last try; false then.
    bool layOutPart(qsizetype limit, double width, bool lastTry);
    // Lays `shown` out at `width`, up to one line past `maximumLines`; the number of lines made.
    int layOut(QTextLayout& layout, const QString& shown, double width, int maximumLines) const;

    QString m_text;
    QList<popup_view::TextRange> m_marks;
    QPointer<HistoryPopupRowModel> m_rowModel;
    QMetaObject::Connection m_dataConnection;
    QMetaObject::Connection m_resetConnection;
    int m_row = -1;
    Part m_part = Part::Title;
    // The entry whose text is shown: a row that only moves keeps it.
    QUuid m_entry;
    // The entry's text or marks changed while its row showed another entry.
    bool m_stale = false;
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_markColor = QColor(255, 149, 0, 56);
    QColor m_markTextColor = Qt::black;
    int m_maximumLineCount = 1;
    double m_lineSpacing = 0;
    QString m_shownText;
    int m_lineCount = 0;
    // Shared with the other items that showed the same text in the same box lately.
    std::shared_ptr<const QTextLayout> m_layout;
};

} // namespace zelko
