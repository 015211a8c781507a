/*
 * Coroutine that activates the target, waits out what is left of the delay and runs the stroke,
 * checking after each wait that the caller still lives.
 */
#include "paste/PasteTargetStroke.h"

namespace zelko {

QCoro::Task<> postToTargetAfterActivation(Workspace& workspace, Scheduler& scheduler,
                                          std::optional<RunningApplication> target, double delay,
                                          std::function<void()> post, std::weak_ptr<bool> alive) {
    const Date startedAt = scheduler.now();
    if (target) {
        co_await workspace.activate(*target);
        if (alive.expired())
            co_return;
    }
    // Time spent activating counts towards the delay: with 0.12 asked and 0.05 used, 0.07 is
    // slept.
    const double remaining = delay - (scheduler.now() - startedAt);
    if (remaining > 0) {
        co_await scheduler.sleep(remaining);
        if (alive.expired())
            co_return;
    }
    post();
}

} // namespace zelko
