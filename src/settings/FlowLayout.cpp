/*
 * Arranges child items in wrapping rows. Setters, child changes and width changes only call
 * polish(), so several of them before a frame end in one updatePolish() pass. That pass collects
 * the implicit sizes of the visible children, places them with flowLayoutPlace() and takes its own
 * implicit size from flowLayoutMeasure(). Both functions carry their own row-breaking test, so a
 * change to one must be matched in the other.
 */
#include "settings/FlowLayout.h"

#include <algorithm>
#include <cmath>

namespace zelko {

QSizeF flowLayoutMeasure(const QList<QSizeF>& sizes, double availableWidth, double spacing,
                         double lineSpacing) {
    // std::min would pass a NaN width through to the result; infinity gives a single row instead.
    if (std::isnan(availableWidth))
        availableWidth = INFINITY;
    double rowWidth = 0;
    double rowHeight = 0;
    double widestRow = 0;
    double totalHeight = 0;
    for (const QSizeF& size : sizes) {
        const double w = size.width();
        // The gap counts only between items. Three items of 40 x 10 with both gaps 6 and a width
        // of 100 give rows of 86 and 40, since 86 + 6 + 40 = 132 is too wide; the result is 86 x
        // 26.
        if (rowWidth > 0 && rowWidth + spacing + w > availableWidth) {
            widestRow = std::max(widestRow, rowWidth);
            totalHeight += rowHeight + lineSpacing;
            rowWidth = w;
            rowHeight = 0;
        } else {
            rowWidth = rowWidth > 0 ? rowWidth + spacing + w : w;
        }
        rowHeight = std::max(rowHeight, size.height());
    }
    totalHeight += rowHeight;
    return {std::min(availableWidth, std::max(widestRow, rowWidth)), totalHeight};
}

QList<QPointF> flowLayoutPlace(const QList<QSizeF>& sizes, double width, double spacing, double lineSpacing) {
    QList<QPointF> positions;
    positions.reserve(sizes.size());
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    for (const QSizeF& size : sizes) {
        // x already includes the gap after the previous item: in the example above the third item
        // meets 92 + 40 > 100 and lands at (0, 16).
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += rowHeight + lineSpacing;
            rowHeight = 0;
        }
        positions.append(QPointF(x, y));
        x += size.width() + spacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    return positions;
}

FlowLayout::FlowLayout(QQuickItem* parent) : QQuickItem(parent) {}

void FlowLayout::setSpacing(qreal spacing) {
    if (qFuzzyCompare(spacing, m_spacing))
        return;
    m_spacing = spacing;
    Q_EMIT spacingChanged();
    polish();
}

void FlowLayout::setLineSpacing(qreal lineSpacing) {
    if (qFuzzyCompare(lineSpacing, m_lineSpacing))
        return;
    m_lineSpacing = lineSpacing;
    Q_EMIT lineSpacingChanged();
    polish();
}

void FlowLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange && data.item) {
        QQuickItem* child = data.item;
        for (auto signal : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged,
                            &QQuickItem::visibleChanged})
            connect(child, signal, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange && data.item) {
        // A former child must no longer schedule passes here.
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void FlowLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Height is left out because updatePolish() sets the implicit height, which can change the
    // height and would schedule another pass.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void FlowLayout::componentComplete() {
    QQuickItem::componentComplete();
    polish();
}

QList<QQuickItem*> FlowLayout::laidOutChildren() const {
    QList<QQuickItem*> children;
    // A Repeater is itself a child item and would otherwise take a place and a gap in the row.
    for (QQuickItem* child : childItems())
        if (child->isVisible() && !child->inherits("QQuickRepeater"))
            children.append(child);
    return children;
}

void FlowLayout::updatePolish() {
    const auto children = laidOutChildren();
    QList<QSizeF> sizes;
    sizes.reserve(children.size());
    for (QQuickItem* child : children)
        sizes.append(QSizeF(child->implicitWidth(), child->implicitHeight()));
    // Until there is a width, all children go in one row.
    const double available = width() > 0 ? width() : INFINITY;
    const auto positions = flowLayoutPlace(sizes, available, m_spacing, m_lineSpacing);
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->setPosition(positions[i]);
        children[i]->setSize(sizes[i]);
    }
    // Measured without a limit, so the implicit width does not shrink with the width currently
    // given.
    setImplicitWidth(flowLayoutMeasure(sizes, INFINITY, m_spacing, m_lineSpacing).width());
    setImplicitHeight(flowLayoutMeasure(sizes, available, m_spacing, m_lineSpacing).height());
}

} // namespace zelko
