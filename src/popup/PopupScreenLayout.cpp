#include "popup/PopupScreenLayout.h"

#include <algorithm>

namespace zelko {

std::optional<ScreenDescription> PopupScreenLayout::screenContainingPoint(const QPointF& point) const {
    for (const ScreenDescription& screen : screens) {
        const QRectF& f = screen.frame;
        if (point.x() >= f.left() && point.x() < f.left() + f.width() && point.y() > f.top() &&
            point.y() <= f.top() + f.height())
            return screen;
    }
    return std::nullopt;
}

std::optional<ScreenDescription> PopupScreenLayout::screenUnderMouse() const {
    if (auto screen = screenContainingPoint(pointer))
        return screen;
    if (primaryIndex && *primaryIndex >= 0 && *primaryIndex < screens.size())
        return screens[*primaryIndex];
    if (!screens.isEmpty())
        return screens.first();
    return std::nullopt;
}

namespace popup_placement {

// In y-up terms a rectangle's top() is its bottom edge (minY) and top() + height() its top edge.
namespace {
double minX(const QRectF& r) {
    return r.x();
}
double maxX(const QRectF& r) {
    return r.x() + r.width();
}
double minY(const QRectF& r) {
    return r.y();
}
double maxY(const QRectF& r) {
    return r.y() + r.height();
}
} // namespace

QPointF followMouseOrigin(const QRectF& panel, const PopupScreenLayout& layout) {
    const QPointF p = layout.pointer;
    auto screen = layout.screenContainingPoint(p);
    if (!screen)
        screen = layout.screenUnderMouse();
    if (!screen)
        return panel.topLeft();
    const QRectF v = screen->visibleFrame;
    const double w = panel.width();
    const double h = panel.height();
    const double gap = std::max(0.06 * std::min(w, h), 8.0);

    const double lowX = minX(v) + edgeInset;
    const double highX = maxX(v) - w - edgeInset;
    const double right = p.x() + gap;
    const double left = p.x() - w - gap;
    const double centred = p.x() - w / 2;
    double x = 0;
    if (maxX(v) - p.x() >= p.x() - minX(v))
        x = right <= highX ? right : left >= lowX ? left : centred;
    else
        x = left >= lowX ? left : right <= highX ? right : centred;

    double y = p.y() + gap;
    if (y + h > maxY(v))
        y = p.y() - h - gap;

    // The upper bound first: a panel larger than the screen keeps to its left and bottom edges.
    x = std::max(lowX, std::min(x, highX));
    y = std::max(minY(v) + edgeInset, std::min(y, maxY(v) - h - edgeInset));
    return {x, y};
}

QPointF centerOrigin(const QRectF& panel, const PopupScreenLayout& layout) {
    const auto screen = layout.screenUnderMouse();
    if (!screen)
        return panel.topLeft();
    const QRectF v = screen->visibleFrame;
    return {v.center().x() - panel.width() / 2, v.center().y() - panel.height() / 2};
}

QPointF cornerOrigin(const QRectF& panel, HistoryPopupPosition position, const QRectF& v) {
    const double w = panel.width();
    const double h = panel.height();
    switch (position) {
    case HistoryPopupPosition::topLeft:
        return {minX(v) + edgeInset, maxY(v) - h - edgeInset};
    case HistoryPopupPosition::topRight:
        return {maxX(v) - w - edgeInset, maxY(v) - h - edgeInset};
    case HistoryPopupPosition::bottomLeft:
        return {minX(v) + edgeInset, minY(v) + edgeInset};
    case HistoryPopupPosition::bottomRight:
        return {maxX(v) - w - edgeInset, minY(v) + edgeInset};
    case HistoryPopupPosition::followMouse:
    case HistoryPopupPosition::center:
        break;
    }
    return panel.topLeft();
}

QPointF popupOrigin(const QRectF& panel, HistoryPopupPosition position, const PopupScreenLayout& layout) {
    switch (position) {
    case HistoryPopupPosition::followMouse:
        return followMouseOrigin(panel, layout);
    case HistoryPopupPosition::center:
        return centerOrigin(panel, layout);
    default:
        break;
    }
    const auto screen = layout.screenUnderMouse();
    if (!screen)
        return panel.topLeft();
    return cornerOrigin(panel, position, screen->visibleFrame);
}

} // namespace popup_placement

} // namespace zelko
