/*
 * Paints an application icon, or a symbol in the fallback color when the name yields none. The
 * setters only store the value and request a repaint; the icon is looked up during painting,
 * through a cache shared by all items.
 */
#include "settings/AppIconItem.h"

#include "ui/ZelkoSymbolItem.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QQuickWindow>

namespace zelko {

namespace {

QIcon iconFor(const QString& name) {
    static QHash<QString, QIcon> cache;
    const auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    QIcon icon;
    if (QDir::isAbsolutePath(name)) {
        // A QIcon made from a file name is not null even when the file is missing, so this check
        // is what lets paint() fall back to the symbol.
        if (QFileInfo(name).isFile())
            icon = QIcon(name);
    } else if (!name.isEmpty() && QIcon::hasThemeIcon(name)) {
        icon = QIcon::fromTheme(name);
    }
    // Failed lookups are stored as null icons too, so an unknown name is not searched again.
    cache.insert(name, icon);
    return icon;
}

} // namespace

AppIconItem::AppIconItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void AppIconItem::setIconName(const QString& name) {
    if (name == m_iconName)
        return;
    m_iconName = name;
    Q_EMIT iconNameChanged();
    update();
}

void AppIconItem::setFallbackColor(const QColor& color) {
    if (color == m_fallbackColor)
        return;
    m_fallbackColor = color;
    Q_EMIT iconNameChanged();
    update();
}

void AppIconItem::paint(QPainter* painter) {
    const QRectF box = boundingRect();
    const QIcon icon = iconFor(m_iconName);
    if (!icon.isNull()) {
        // A 32-unit box at ratio 1.5 asks for 48 pixels, which keeps the icon sharp on scaled
        // screens.
        const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        const QSize pixels = (box.size() * ratio).toSize();
        // The pixmap can be smaller than requested, so its real size is the source area and is
        // stretched over the box.
        painter->drawPixmap(box, icon.pixmap(pixels), QRectF(QPointF(0, 0), icon.pixmap(pixels).size()));
        return;
    }
    const qreal inset = box.width() * 0.15;
    ZelkoSymbolItem::paintSymbol(*painter, QStringLiteral("macwindow.badge.plus"),
                                 box.adjusted(inset, inset, -inset, -inset), m_fallbackColor);
}

} // namespace zelko
