#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace zelko {

// The corner handle the user drags.
enum class HistoryPopupResizeCorner { bottomLeft, bottomRight };

// A running resize drag. Frames and pointer locations are in placement coordinates (y up).
struct PopupResizeSession {
    // A size change smaller than this in both directions does not count as a resize.
    static constexpr double changeThreshold = 0.5;

    HistoryPopupResizeCorner corner = HistoryPopupResizeCorner::bottomRight;
    QRectF startFrame;
    QSizeF startContentSize;
    QPointF startMouseLocation;
    // Seconds on the scheduler's clock of the last redraw during the drag.
    double lastDisplayedAt = 0;
    bool didChangeSize = false;

    struct Step {
        QRectF frame;
        QSizeF contentSize;
        // The panel is redrawn (and the new size published) at this step.
        bool redrawDue = false;
    };

    // The frame for pointer `p`: the top edge and the side away from the handle stay; the
    // content keeps at least `minimum`. Redraws are due at most once per refresh interval of a
    // screen with `refreshRate` frames per second. Updates `didChangeSize` and `lastDisplayedAt`.
    Step update(const QPointF& p, const QSizeF& minimum, double refreshRate, double now);

    // 1 / the rate, or 1/60 s for a screen that reports less than 1.
    static double refreshInterval(double refreshRate);
};

} // namespace zelko
