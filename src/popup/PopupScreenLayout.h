#pragma once

#include "platform/ScreenList.h"
#include "popup/HistoryPopupPresentationMode.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace zelko {

// The screens and the pointer, in placement coordinates (y up).
struct PopupScreenLayout {
    // In the desktop's order; the primary screen is the placement origin.
    QList<ScreenDescription> screens;
    std::optional<qsizetype> primaryIndex;
    QPointF pointer;

    // The first screen whose frame holds the point (left and top edges inside, right and bottom
    // edges outside, as a pixel under the pointer).
    std::optional<ScreenDescription> screenContainingPoint(const QPointF& point) const;
    // The screen under the pointer, else the primary one, else the first; none without screens.
    std::optional<ScreenDescription> screenUnderMouse() const;
};

namespace popup_placement {

inline constexpr double edgeInset = 10;

// `panel` is the panel's current frame (its origin is the fallback without screens).
QPointF followMouseOrigin(const QRectF& panel, const PopupScreenLayout& layout);
QPointF centerOrigin(const QRectF& panel, const PopupScreenLayout& layout);
QPointF cornerOrigin(const QRectF& panel, HistoryPopupPosition position, const QRectF& visibleFrame);
QPointF popupOrigin(const QRectF& panel, HistoryPopupPosition position, const PopupScreenLayout& layout);

} // namespace popup_placement

} // namespace zelko
