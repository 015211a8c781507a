#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace zelko {

// One screen, in the popup's layout space (y up, origin at the primary screen's bottom left;
// see ScreenSpace).
struct ScreenDescription {
    QString name{};
    QRectF frame{};
    // The frame without the desktop's panels and docks.
    QRectF visibleFrame{};
    double refreshRate = 60.0; // Hz
    bool isPrimary = false;

    friend bool operator==(const ScreenDescription&, const ScreenDescription&) = default;
};

// The screens and the pointer. Main thread only.
class ScreenList {
public:
    virtual ~ScreenList() = default;

    // The primary screen first, then the others in the desktop's order. Empty without screens.
    virtual QList<ScreenDescription> screens() const = 0;
    // Where the pointer is, in layout space.
    virtual QPointF pointerLocation() const = 0;
};

} // namespace zelko
