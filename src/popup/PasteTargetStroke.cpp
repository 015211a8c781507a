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
    const Date startedAt = scheduler.now();
    if (target) {
        const bool activated = co_await workspace.activate(*target);
        if (alive.expired())
            co_return;
        if (!activated)
            qCInfo(lcPaste, "The paste target did not take the keyboard in time; pasting anyway");
    }
    const double remaining = delay - (scheduler.now() - startedAt);
    if (remaining > 0) {
        co_await scheduler.sleep(remaining);
        if (alive.expired())
            co_return;
    }
    post();
}

} // namespace zelko
