#pragma once

#include "foundation/Scheduler.h"
#include "platform/Workspace.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

namespace zelko {

// Gives the keyboard back to `target` (when there is one) and then, at the earliest `delay`
// seconds after the call, runs `post`, unless `alive` has expired meanwhile. The stroke must
// reach the target, so it waits for the activation, not only for the delay.
QCoro::Task<> postToTargetAfterActivation(Workspace& workspace, Scheduler& scheduler,
                                          std::optional<RunningApplication> target, double delay,
                                          std::function<void()> post, std::weak_ptr<bool> alive);

} // namespace zelko
