#pragma once

#include "platform/AccessibilityProbe.h"

#include <QByteArray>

namespace zelko {

// Asks the X server once, at construction: a session stays what it is.
class X11AccessibilityProbe final : public AccessibilityProbe {
public:
    // An empty name means $DISPLAY.
    explicit X11AccessibilityProbe(const QByteArray& displayName = {});

    Status status() const override { return m_status; }

private:
    Status m_status = Status::noX11Session;
};

} // namespace zelko
