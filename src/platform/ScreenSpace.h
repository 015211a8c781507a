#pragma once

#include <QPointF>
#include <QRectF>

namespace zelko {

// The popup's layout works in a desktop-wide space whose y axis grows upwards from the bottom
// left corner of the primary screen (points = device-independent pixels). Qt and X11 use y
// downwards from the top left of the virtual desktop. Every conversion between the two goes
// through here. The conversion is its own inverse.
class ScreenSpace {
public:
    // `primaryGeometry` is the primary screen's geometry in Qt's coordinates.
    explicit ScreenSpace(const QRectF& primaryGeometry)
        : m_flipY(primaryGeometry.y() + primaryGeometry.height()) {}

    QPointF fromQt(const QPointF& point) const { return {point.x(), m_flipY - point.y()}; }
    QPointF toQt(const QPointF& point) const { return fromQt(point); }
    QRectF fromQt(const QRectF& rect) const {
        return {rect.x(), m_flipY - rect.y() - rect.height(), rect.width(), rect.height()};
    }
    QRectF toQt(const QRectF& rect) const { return fromQt(rect); }

private:
    double m_flipY;
};

} // namespace zelko
