#include "popup/PopupResizeSession.h"

#include <cmath>

namespace zelko {

double PopupResizeSession::refreshInterval(double refreshRate) {
    return 1.0 / (refreshRate >= 1 ? refreshRate : 60.0);
}

PopupResizeSession::Step PopupResizeSession::update(const QPointF& p, const QSizeF& minimum,
                                                    double refreshRate, double now) {
    const QRectF& f = startFrame;
    const QSizeF& c = startContentSize;
    const QSizeF chrome(f.width() - c.width(), f.height() - c.height());
    double dx = p.x() - startMouseLocation.x();
    if (corner == HistoryPopupResizeCorner::bottomLeft)
        dx = -dx;
    const double dy = p.y() - startMouseLocation.y();
    // Dragging down (y falls) makes the popup taller.
    double width = c.width() + dx;
    double height = c.height() - dy;
    if (width <= minimum.width())
        width = minimum.width();
    if (height <= minimum.height())
        height = minimum.height();

    Step step;
    step.contentSize = QSizeF(width, height);
    const QSizeF frameSize(width + chrome.width(), height + chrome.height());
    const double topEdge = f.y() + f.height();
    const double x =
        corner == HistoryPopupResizeCorner::bottomRight ? f.x() : f.x() + f.width() - frameSize.width();
    step.frame = QRectF(QPointF(x, topEdge - frameSize.height()), frameSize);

    if (!didChangeSize)
        didChangeSize = std::abs(width - c.width()) >= changeThreshold ||
                        std::abs(height - c.height()) >= changeThreshold;
    step.redrawDue = now - lastDisplayedAt >= refreshInterval(refreshRate);
    if (step.redrawDue)
        lastDisplayedAt = now;
    return step;
}

} // namespace zelko
