#pragma once

namespace zelko {

// How a feature asks whether it may paste: silently, or showing what is missing when it is not.
enum class AccessibilityCheck { silent, prompting };

// Whether the program may watch and type keys for the user: on Linux that needs an X11 session
// (X11 or XWayland) with the XTEST and XInput 2 extensions. A pure Wayland session has neither.
class AccessibilityProbe {
public:
    enum class Status { trusted, noX11Session, noXTest, noXInput2 };

    virtual ~AccessibilityProbe() = default;

    virtual Status status() const = 0;
    bool isTrusted() const { return status() == Status::trusted; }
};

} // namespace zelko
