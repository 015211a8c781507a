#pragma once

#include "platform/ScreenList.h"
#include "platform/ScreenSpace.h"

namespace zelko {

// The screens as Qt reports them (the visible frame is Qt's available geometry, which follows
// the desktop's _NET_WORKAREA) and the pointer, turned into layout space.
class X11ScreenList final : public ScreenList {
public:
    QList<ScreenDescription> screens() const override;
    QPointF pointerLocation() const override;

    // The conversion for the current primary screen.
    static ScreenSpace currentScreenSpace();
};

} // namespace zelko
