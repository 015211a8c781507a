#pragma once

#include "popup/HistoryPopupPresentationMode.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace zelko {

// One screen in the popup's placement coordinates.
struct PopupScreen {
    QRectF frame;
    // Without panels and docks.
    QRectF visibleFrame;
    // Frames per second; 0 when the screen does not tell.
    double refreshRate = 0;

    friend bool operator==(const PopupScreen&, const PopupScreen&) = default;
};

// The screens and the pointer, in placement coordinates (y up).
struct PopupScreenLayout {
    // In the desktop's order; the primary screen is the placement origin.
    QList<PopupScreen> screens;
    std::optional<qsizetype> primaryIndex;
    QPointF pointer;

    // The first screen whose frame holds the point (left and top edges inside, right and bottom
    // edges outside, as a pixel under the pointer).
    std::optional<PopupScreen> screenContainingPoint(const QPointF& point) const;
    // The screen under the pointer, else the primary one, else the first; none without screens.
    std::optional<PopupScreen> screenUnderMouse() const;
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
