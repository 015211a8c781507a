#include "settings/ZelkoSymbolItem.h"

#include <QPainter>

namespace zelko {

ZelkoSymbolItem::ZelkoSymbolItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ZelkoSymbolItem::setName(const QString& name) {
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
    update();
}

void ZelkoSymbolItem::setColor(const QColor& color) {
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void ZelkoSymbolItem::paint(QPainter* painter) {
    const qreal side = std::min(width(), height());
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    paintSymbol(*painter, m_name, box, m_color);
}

bool ZelkoSymbolItem::isKnownSymbol(const QString&) {
    return false;
}

void ZelkoSymbolItem::paintSymbol(QPainter& painter, const QString&, const QRectF& box, const QColor& color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal d = box.width() * 0.3;
    painter.drawEllipse(QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d));
}

} // namespace zelko
