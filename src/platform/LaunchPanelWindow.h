#pragma once

#include <functional>
#include <memory>

namespace zelko {

// The borderless window of a launch panel (welcome, featured update, update), as its manager
// drives it. The desktop one is a QML window; tests use a fake. Main thread.
class LaunchPanelWindow {
public:
    static constexpr double fadeInSeconds = 0.3;
    static constexpr double fadeOutSeconds = 0.2;

    virtual ~LaunchPanelWindow() = default;

    // Centres the window on the main screen, activates the program, makes it key and fades it in.
    virtual void present() = 0;
    // Starts the fade to transparent; the manager orders it out when the fade has run.
    virtual void fadeOut() = 0;
    virtual void orderOut() = 0;
    virtual bool isVisible() const = 0;
    // Activates the program and makes the window key, in front.
    virtual void bringToFront() = 0;
};

} // namespace zelko
