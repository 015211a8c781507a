#include "popup/PasteTargetStroke.h"

#include "foundation/Log.h"
#include "platform/KeyboardLayout.h"

namespace zelko {

quint32 pasteKeyCode(const KeyboardLayout& layout) {
    return layout.keyCodeForCharacter(QStringLiteral("v")).value_or(KeyCodes::fallbackV);
}

QCoro::Task<> postToTargetAfterActivation(Workspace& workspace, Scheduler& scheduler,
                                          std::optional<RunningApplication> target, double delay,
                                          std::function<void()> post, std::weak_ptr<bool> alive) {
    if (target) {
        const bool activated = co_await workspace.activate(*target);
        if (alive.expired())
            co_return;
        if (!activated)
            qCInfo(lcPaste, "The paste target did not take the keyboard in time; pasting anyway");
    }
    // A window that has just taken the keyboard may not read keys yet: the delay runs from here.
    if (delay > 0) {
        co_await scheduler.sleep(delay);
        if (alive.expired())
            co_return;
    }
    post();
}

} // namespace zelko
