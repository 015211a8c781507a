#include "settings/ZelkoSymbolItem.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace zelko {

namespace {

// Every symbol draws in a unit square (0..1 on both axes) with a pen about as heavy as
// semibold text.
constexpr qreal strokeWidth = 0.085;

struct Canvas {
    QPainter& p;
    QColor color;

    void pen(qreal width = strokeWidth) {
        QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    }
    void fill() {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
    }
    // Following drawings cut holes into what is already drawn.
    void erase() {
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
    }
    void eraseStroke(qreal width = strokeWidth) {
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    }
    void paintOver() { p.setCompositionMode(QPainter::CompositionMode_SourceOver); }

    void line(qreal x1, qreal y1, qreal x2, qreal y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void polyline(std::initializer_list<QPointF> points) {
        p.drawPolyline(points.begin(), int(points.size()));
    }
    void circle(qreal cx, qreal cy, qreal r) { p.drawEllipse(QPointF(cx, cy), r, r); }
    void roundRect(qreal x1, qreal y1, qreal x2, qreal y2, qreal radius) {
        p.drawRoundedRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), radius, radius);
    }
};

using Drawing = std::function<void(Canvas&)>;

void check(Canvas& c, qreal cx, qreal cy, qreal s) {
    c.polyline({QPointF(cx - 0.5 * s, cy), QPointF(cx - 0.15 * s, cy + 0.35 * s),
                QPointF(cx + 0.5 * s, cy - 0.35 * s)});
}

void plus(Canvas& c, qreal cx, qreal cy, qreal s) {
    c.line(cx - s / 2, cy, cx + s / 2, cy);
    c.line(cx, cy - s / 2, cx, cy + s / 2);
}

void person(Canvas& c, qreal cx, qreal cy, qreal r) {
    c.circle(cx, cy - 0.22 * r, 0.33 * r);
    QPainterPath shoulders;
    shoulders.moveTo(cx - 0.62 * r, cy + 0.72 * r);
    shoulders.cubicTo(cx - 0.45 * r, cy + 0.22 * r, cx + 0.45 * r, cy + 0.22 * r, cx + 0.62 * r,
                      cy + 0.72 * r);
    c.p.drawPath(shoulders);
}

void personCircle(Canvas& c, qreal cx, qreal cy, qreal r) {
    c.pen();
    c.circle(cx, cy, r);
    person(c, cx, cy, r);
}

void personCircleFilled(Canvas& c, qreal cx, qreal cy, qreal r) {
    c.fill();
    c.circle(cx, cy, r);
    c.erase();
    c.circle(cx, cy - 0.22 * r, 0.36 * r);
    QPainterPath shoulders;
    shoulders.moveTo(cx - 0.68 * r, cy + 0.74 * r);
    shoulders.cubicTo(cx - 0.5 * r, cy + 0.18 * r, cx + 0.5 * r, cy + 0.18 * r, cx + 0.68 * r, cy + 0.74 * r);
    shoulders.quadTo(cx, cy + 1.1 * r, cx - 0.68 * r, cy + 0.74 * r);
    c.p.drawPath(shoulders);
    c.paintOver();
}

// A small round badge at the lower right with a ring cut around it.
void badgeBackground(Canvas& c, qreal cx, qreal cy, qreal r) {
    c.erase();
    c.circle(cx, cy, r + 0.07);
    c.paintOver();
    c.fill();
    c.circle(cx, cy, r);
}

void cloudOutline(Canvas& c, qreal dx, qreal dy, qreal scale) {
    QPainterPath cloud;
    cloud.addEllipse(QPointF(dx + 0.33 * scale, dy + 0.60 * scale), 0.19 * scale, 0.19 * scale);
    QPainterPath top;
    top.addEllipse(QPointF(dx + 0.55 * scale, dy + 0.48 * scale), 0.25 * scale, 0.25 * scale);
    QPainterPath right;
    right.addEllipse(QPointF(dx + 0.77 * scale, dy + 0.63 * scale), 0.16 * scale, 0.16 * scale);
    QPainterPath base;
    base.addRect(
        QRectF(QPointF(dx + 0.33 * scale, dy + 0.55 * scale), QPointF(dx + 0.77 * scale, dy + 0.79 * scale)));
    c.p.drawPath(cloud.united(top).united(right).united(base).simplified());
}

const QHash<QString, Drawing>& drawings() {
    static const QHash<QString, Drawing> table{
        {"person.crop.circle", [](Canvas& c) { personCircle(c, 0.5, 0.5, 0.42); }},
        {"person.crop.circle.badge.plus",
         [](Canvas& c) {
             personCircle(c, 0.44, 0.44, 0.38);
             c.erase();
             c.circle(0.8, 0.8, 0.22);
             c.paintOver();
             c.pen(0.09);
             plus(c, 0.8, 0.8, 0.26);
         }},
        {"person.crop.circle.fill.badge.checkmark",
         [](Canvas& c) {
             personCircleFilled(c, 0.44, 0.44, 0.4);
             badgeBackground(c, 0.8, 0.8, 0.18);
             c.eraseStroke(0.07);
             check(c, 0.8, 0.8, 0.2);
             c.paintOver();
         }},
        {"apple.logo",
         [](Canvas& c) {
             QPainterPath body;
             body.moveTo(0.5, 0.33);
             body.cubicTo(0.38, 0.25, 0.13, 0.26, 0.15, 0.56);
             body.cubicTo(0.17, 0.80, 0.32, 0.96, 0.42, 0.94);
             body.cubicTo(0.47, 0.93, 0.53, 0.93, 0.58, 0.94);
             body.cubicTo(0.68, 0.96, 0.80, 0.84, 0.85, 0.70);
             body.cubicTo(0.74, 0.64, 0.72, 0.46, 0.82, 0.38);
             body.cubicTo(0.74, 0.27, 0.6, 0.27, 0.5, 0.33);
             c.fill();
             c.p.drawPath(body);
             c.p.save();
             c.p.translate(0.6, 0.15);
             c.p.rotate(40);
             c.p.drawEllipse(QPointF(0, 0), 0.07, 0.14);
             c.p.restore();
         }},
        {"arrow.clockwise",
         [](Canvas& c) {
             const QRectF ring(0.16, 0.2, 0.68, 0.68);
             QPainterPath arc;
             arc.arcMoveTo(ring, 35);
             arc.arcTo(ring, 35, -300);
             c.pen();
             c.p.drawPath(arc);
             const QPointF end = arc.currentPosition();
             c.fill();
             const QPointF head[] = {end + QPointF(0.17, 0), end + QPointF(-0.03, -0.14),
                                     end + QPointF(-0.03, 0.14)};
             c.p.drawPolygon(head, 3);
         }},
        {"rectangle.portrait.and.arrow.right",
         [](Canvas& c) {
             c.pen();
             c.polyline({QPointF(0.56, 0.3), QPointF(0.56, 0.12), QPointF(0.14, 0.12), QPointF(0.14, 0.88),
                         QPointF(0.56, 0.88), QPointF(0.56, 0.7)});
             c.line(0.36, 0.5, 0.9, 0.5);
             c.polyline({QPointF(0.75, 0.35), QPointF(0.9, 0.5), QPointF(0.75, 0.65)});
         }},
        {"desktopcomputer",
         [](Canvas& c) {
             c.pen();
             c.roundRect(0.08, 0.14, 0.92, 0.68, 0.07);
             c.line(0.5, 0.7, 0.5, 0.84);
             c.line(0.3, 0.86, 0.7, 0.86);
         }},
        {"laptopcomputer",
         [](Canvas& c) {
             c.pen();
             c.roundRect(0.18, 0.2, 0.82, 0.66, 0.05);
             c.line(0.04, 0.8, 0.96, 0.8);
         }},
        {"iphone",
         [](Canvas& c) {
             c.pen();
             c.roundRect(0.28, 0.06, 0.72, 0.94, 0.1);
             c.line(0.44, 0.17, 0.56, 0.17);
         }},
        {"chevron.up",
         [](Canvas& c) {
             c.pen(0.11);
             c.polyline({QPointF(0.18, 0.66), QPointF(0.5, 0.34), QPointF(0.82, 0.66)});
         }},
        {"chevron.down",
         [](Canvas& c) {
             c.pen(0.11);
             c.polyline({QPointF(0.18, 0.34), QPointF(0.5, 0.66), QPointF(0.82, 0.34)});
         }},
        {"gearshape",
         [](Canvas& c) {
             QPainterPath gear;
             gear.addEllipse(QPointF(0.5, 0.5), 0.33, 0.33);
             for (int i = 0; i < 8; ++i) {
                 QTransform turn;
                 turn.translate(0.5, 0.5);
                 turn.rotate(i * 45.0);
                 QPainterPath tooth;
                 tooth.addRoundedRect(QRectF(-0.075, -0.46, 0.15, 0.2), 0.03, 0.03);
                 gear = gear.united(turn.map(tooth));
             }
             c.fill();
             c.p.drawPath(gear.simplified());
             c.erase();
             c.circle(0.5, 0.5, 0.14);
             c.paintOver();
         }},
        {"slider.horizontal.3",
         [](Canvas& c) {
             const qreal rows[] = {0.22, 0.5, 0.78};
             const qreal knobs[] = {0.66, 0.32, 0.56};
             c.pen();
             for (qreal y : rows)
                 c.line(0.1, y, 0.9, y);
             for (int i = 0; i < 3; ++i) {
                 c.erase();
                 c.circle(knobs[i], rows[i], 0.13);
                 c.paintOver();
                 c.fill();
                 c.circle(knobs[i], rows[i], 0.085);
             }
         }},
        {"checklist",
         [](Canvas& c) {
             c.pen(0.08);
             const qreal rows[] = {0.22, 0.5, 0.78};
             for (int i = 0; i < 3; ++i) {
                 if (i < 2)
                     check(c, 0.2, rows[i], 0.2);
                 else
                     c.circle(0.2, rows[i], 0.02);
                 c.line(0.42, rows[i], 0.9, rows[i]);
             }
         }},
        {"text.viewfinder",
         [](Canvas& c) {
             c.pen(0.075);
             const qreal a = 0.08, b = 0.92, l = 0.22;
             c.polyline({QPointF(a, a + l), QPointF(a, a), QPointF(a + l, a)});
             c.polyline({QPointF(b - l, a), QPointF(b, a), QPointF(b, a + l)});
             c.polyline({QPointF(a, b - l), QPointF(a, b), QPointF(a + l, b)});
             c.polyline({QPointF(b - l, b), QPointF(b, b), QPointF(b, b - l)});
             c.line(0.3, 0.36, 0.7, 0.36);
             c.line(0.3, 0.5, 0.7, 0.5);
             c.line(0.3, 0.64, 0.58, 0.64);
         }},
        {"doc.on.clipboard",
         [](Canvas& c) {
             c.pen(0.075);
             c.roundRect(0.18, 0.14, 0.82, 0.94, 0.08);
             c.fill();
             c.roundRect(0.34, 0.06, 0.66, 0.22, 0.05);
             c.pen(0.07);
             c.line(0.34, 0.44, 0.66, 0.44);
             c.line(0.34, 0.6, 0.66, 0.6);
             c.line(0.34, 0.76, 0.54, 0.76);
         }},
        {"rectangle.on.rectangle",
         [](Canvas& c) {
             c.pen(0.075);
             c.roundRect(0.3, 0.14, 0.92, 0.62, 0.07);
             c.erase();
             c.roundRect(0.04, 0.34, 0.74, 0.92, 0.09);
             c.paintOver();
             c.pen(0.075);
             c.roundRect(0.08, 0.38, 0.7, 0.86, 0.07);
         }},
        {"cloud",
         [](Canvas& c) {
             c.pen(0.075);
             cloudOutline(c, 0.0, 0.0, 1.0);
         }},
        {"externaldrive.badge.timemachine",
         [](Canvas& c) {
             c.pen(0.075);
             c.roundRect(0.06, 0.46, 0.74, 0.84, 0.08);
             c.fill();
             c.circle(0.6, 0.65, 0.04);
             c.erase();
             c.circle(0.74, 0.3, 0.27);
             c.paintOver();
             c.pen(0.065);
             QPainterPath arc;
             const QRectF ring(0.57, 0.13, 0.34, 0.34);
             arc.arcMoveTo(ring, 150);
             arc.arcTo(ring, 150, -300);
             c.p.drawPath(arc);
             c.polyline({QPointF(0.74, 0.22), QPointF(0.74, 0.3), QPointF(0.8, 0.34)});
         }},
        {"info.circle",
         [](Canvas& c) {
             c.pen(0.075);
             c.circle(0.5, 0.5, 0.42);
             c.fill();
             c.circle(0.5, 0.3, 0.055);
             c.pen(0.1);
             c.line(0.5, 0.46, 0.5, 0.72);
         }},
        {"info.circle.fill",
         [](Canvas& c) {
             c.fill();
             c.circle(0.5, 0.5, 0.46);
             c.erase();
             c.circle(0.5, 0.29, 0.06);
             c.eraseStroke(0.11);
             c.line(0.5, 0.46, 0.5, 0.73);
             c.paintOver();
         }},
        {"checkmark.circle.fill",
         [](Canvas& c) {
             c.fill();
             c.circle(0.5, 0.5, 0.46);
             c.eraseStroke(0.1);
             check(c, 0.5, 0.52, 0.44);
             c.paintOver();
         }},
        {"exclamationmark.triangle.fill",
         [](Canvas& c) {
             QPainterPath triangle;
             triangle.moveTo(0.5, 0.1);
             triangle.lineTo(0.94, 0.88);
             triangle.lineTo(0.06, 0.88);
             triangle.closeSubpath();
             c.p.setPen(QPen(c.color, 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             c.p.setBrush(c.color);
             c.p.drawPath(triangle);
             c.eraseStroke(0.1);
             c.line(0.5, 0.38, 0.5, 0.6);
             c.erase();
             c.circle(0.5, 0.75, 0.055);
             c.paintOver();
         }},
        {"exclamationmark.triangle",
         [](Canvas& c) {
             QPainterPath triangle;
             triangle.moveTo(0.5, 0.12);
             triangle.lineTo(0.92, 0.86);
             triangle.lineTo(0.08, 0.86);
             triangle.closeSubpath();
             c.pen(0.075);
             c.p.drawPath(triangle);
             c.line(0.5, 0.4, 0.5, 0.6);
             c.fill();
             c.circle(0.5, 0.73, 0.045);
         }},
        {"xmark",
         [](Canvas& c) {
             c.pen(0.1);
             c.line(0.24, 0.24, 0.76, 0.76);
             c.line(0.76, 0.24, 0.24, 0.76);
         }},
        {"checkmark",
         [](Canvas& c) {
             c.pen(0.1);
             check(c, 0.5, 0.52, 0.64);
         }},
        {"plus",
         [](Canvas& c) {
             c.pen(0.1);
             plus(c, 0.5, 0.5, 0.66);
         }},
        {"trash",
         [](Canvas& c) {
             c.pen(0.075);
             c.line(0.14, 0.24, 0.86, 0.24);
             c.polyline({QPointF(0.38, 0.22), QPointF(0.4, 0.1), QPointF(0.6, 0.1), QPointF(0.62, 0.22)});
             c.polyline({QPointF(0.22, 0.28), QPointF(0.28, 0.9), QPointF(0.72, 0.9), QPointF(0.78, 0.28)});
             c.line(0.42, 0.42, 0.43, 0.74);
             c.line(0.58, 0.42, 0.57, 0.74);
         }},
    };
    return table;
}

} // namespace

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
    paintSymbol(*painter, m_name, box, m_color);
}

bool ZelkoSymbolItem::isKnownSymbol(const QString& name) {
    return drawings().contains(name);
}

QStringList ZelkoSymbolItem::knownSymbolNames() {
    QStringList names = drawings().keys();
    names.sort();
    return names;
}

void ZelkoSymbolItem::paintSymbol(QPainter& painter, const QString& name, const QRectF& box,
                                  const QColor& color) {
    if (box.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    painter.scale(box.width(), box.height());
    Canvas canvas{painter, color};
    const auto found = drawings().constFind(name);
    if (found != drawings().constEnd()) {
        found.value()(canvas);
    } else {
        canvas.fill();
        canvas.circle(0.5, 0.5, 0.16);
    }
    painter.restore();
}

} // namespace zelko
