/*
 * Paints a named catalogue symbol in the largest centred square that fits the item. A new name or
 * colour notifies bindings and schedules a repaint, while setting the same value again does
 * neither.
 */
#include "settings/ZelkoSymbolItem.h"

#include "settings/ZelkoSymbolCatalog.h"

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
    // A 40 by 24 item gives side 24 and a box at x 8, y 0.
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    paintSymbol(*painter, m_name, box, m_color);
}

bool ZelkoSymbolItem::isKnownSymbol(const QString& name) {
    return symbol_catalog::iconName(name).has_value();
}

QStringList ZelkoSymbolItem::knownSymbolNames() {
    return symbol_catalog::symbolNames();
}

void ZelkoSymbolItem::paintSymbol(QPainter& painter, const QString& name, const QRectF& box,
                                  const QColor& color) {
    // A box without positive width and height draws nothing, as when the item has no size yet.
    if (box.isEmpty())
        return;
    symbol_catalog::paint(painter, name, box, color);
}

} // namespace zelko
