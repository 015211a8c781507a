#pragma once

#include "foundation/Scheduler.h"
#include "platform/Workspace.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

namespace zelko {

class KeyboardLayout;

// The key that types "v" in the current layout: the key of the paste shortcut.
quint32 pasteKeyCode(const KeyboardLayout& layout);

// Gives the keyboard back to `target` (when there is one) and, `delay` seconds after the
// activation has ended, runs `post`, unless `alive` has expired meanwhile. The stroke must
// reach the target, so it waits for the activation, and then for the delay. The popup's paste
// and the paste features all reach their target this way.
QCoro::Task<> postToTargetAfterActivation(Workspace& workspace, Scheduler& scheduler,
                                          std::optional<RunningApplication> target, double delay,
                                          std::function<void()> post, std::weak_ptr<bool> alive);

} // namespace zelko
