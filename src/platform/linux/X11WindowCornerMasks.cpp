/*
 * Cuts rounded windows to shape from an event filter on the application object: a Show or Resize
 * of a window leads to `update`, which asks the X server whether a compositing manager runs and
 * then clears or sets the mask. `install` makes the object a child of the application, which owns
 * it and where a second call finds it.
 */
#include "platform/linux/X11WindowCornerMasks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include <X11/Xlib.h>

namespace zelko {

void X11WindowCornerMasks::install() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && !app->findChild<X11WindowCornerMasks*>(QString(), Qt::FindDirectChildrenOnly))
        new X11WindowCornerMasks(app);
}

X11WindowCornerMasks::X11WindowCornerMasks(QObject* parent) : QObject(parent) {
    if (m_x.isOpen()) {
        // The selection has one name per X screen: _NET_WM_CM_S0 for screen 0.
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(m_x.display()));
        m_managerSelection = m_x.atom(name.constData());
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

X11WindowCornerMasks::~X11WindowCornerMasks() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

QRegion X11WindowCornerMasks::roundedRegion(QSize size, double radius) {
    const int width = size.width();
    const int height = size.height();
    // At most half the shorter side, so that the rows cut at the top and at the bottom never
    // overlap.
    const int r = std::clamp(int(std::lround(radius)), 0, std::min(width, height) / 2);
    if (r == 0)
        return QRegion(0, 0, width, height);
    QRegion region(0, r, width, height - 2 * r);
    for (int row = 0; row < r; ++row) {
        const double dy = r - row - 0.5;
        // For a 10x10 window with radius 4, row 0 has dy 3.5 and ceil(4 - 1.94 - 0.5) gives an
        // inset of 2; row 1 gets 1, rows 2 and 3 get 0.
        const int inset = int(std::ceil(r - std::sqrt(double(r) * r - dy * dy) - 0.5));
        region += QRect(inset, row, width - 2 * inset, 1);
        region += QRect(inset, height - 1 - row, width - 2 * inset, 1);
    }
    return region;
}

bool X11WindowCornerMasks::compositingManagerRuns() const {
    return m_x.isOpen() && XGetSelectionOwner(m_x.display(), m_managerSelection) != None;
}

void X11WindowCornerMasks::update(QWindow& window) {
    const double radius = window.property("cornerRadius").toDouble();
    // A window without the property reads as 0 and is left alone.
    if (radius <= 0 || !m_x.isOpen())
        return;
    if (compositingManagerRuns()) {
        if (!window.mask().isEmpty())
            window.setMask(QRegion());
        return;
    }
    const QRegion mask = roundedRegion(window.size(), radius);
    if (window.mask() != mask)
        window.setMask(mask);
}

bool X11WindowCornerMasks::eventFilter(QObject* watched, QEvent* event) {
    // A compositing manager may come or go between two showings.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) && watched->isWindowType())
        update(*static_cast<QWindow*>(watched));
    return false;
}

} // namespace zelko
