#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>

namespace zelko {

// Rows of items at their ideal sizes, left to right like words in a paragraph: an item that
// would pass the available width starts a new row, unless it is the first of its row (it then
// stands alone and reaches beyond the edge). Items of a row are aligned at their tops.
// An infinite width measures everything in one row.
QSizeF flowLayoutMeasure(const QList<QSizeF>& sizes, double availableWidth, double spacing,
                         double lineSpacing);
// The top-left corner of each item within a width starting at x = 0.
QList<QPointF> flowLayoutPlace(const QList<QSizeF>& sizes, double width, double spacing, double lineSpacing);

// The layout as a QML item: it places its visible children at their implicit sizes, its
// implicit width is the one row of all of them, its implicit height what they need within its
// width. Main thread.
class FlowLayout : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)
public:
    explicit FlowLayout(QQuickItem* parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qreal lineSpacing);

Q_SIGNALS:
    void spacingChanged();
    void lineSpacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    void componentComplete() override;

private:
    QList<QQuickItem*> laidOutChildren() const;

    qreal m_spacing = 6;
    qreal m_lineSpacing = 6;
};

} // namespace zelko
