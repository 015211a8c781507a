#pragma once

#include "platform/ScreenList.h"

namespace zelko {

// Scripted screens and pointer, already in layout space.
class MemoryScreenList final : public ScreenList {
public:
    QList<ScreenDescription> screens() const override { return screenList; }
    QPointF pointerLocation() const override { return pointer; }

    QList<ScreenDescription> screenList{};
    QPointF pointer{};
};

} // namespace zelko
