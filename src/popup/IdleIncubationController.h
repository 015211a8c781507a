#pragma once

#include "foundation/Scheduler.h"

#include <QQmlIncubationController>
#include <functional>
#include <optional>

namespace zelko {

// Builds what a view asked for ahead of need (a list's rows beyond the screen) in short slices
// while the main thread has nothing else to do, so that they are there when the view gets to
// them and a frame waits at most one slice for them. Without a controller an engine builds them
// only when they are needed, all in that frame. Main thread only.
class IdleIncubationController final : public QQmlIncubationController {
public:
    explicit IdleIncubationController(Scheduler& scheduler);
    ~IdleIncubationController() override;
    IdleIncubationController(const IdleIncubationController&) = delete;
    IdleIncubationController& operator=(const IdleIncubationController&) = delete;

    // A slice is well inside the wait before a requested frame is drawn, and the pause between
    // slices lets that frame and the input in.
    static constexpr int sliceMilliseconds = 3;
    static constexpr double slicePause = 0.002;

    // Called after a slice that left nothing to build.
    void setIdleHandler(std::function<void()> handler) { m_idleHandler = std::move(handler); }

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void runSlice();

    Scheduler& m_scheduler;
    std::optional<TimerId> m_nextSlice;
    std::function<void()> m_idleHandler;
};

} // namespace zelko
