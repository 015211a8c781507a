#pragma once

#include "foundation/Scheduler.h"
#include "platform/AccessibilityProbe.h"

#include <functional>

namespace zelko {

class WelcomePanelManager;

// Tests at launch and on every activation whether pasting into other programs can work, asks
// for it at most once per run, polls for it for a while, and starts what needs it the moment it
// is there. On Linux there is no per-program permission: it needs an X11 session, and the
// "prompt" is the program's own explanation of that. Main thread.
class AccessibilityCoordinator {
public:
    struct Dependencies {
        Scheduler& scheduler;
        WelcomePanelManager& welcomePanelManager;
        // The platform's test.
        std::function<bool()> isTrusted;
        // Shows the explanation of what is missing (the "prompt").
        std::function<void()> prompt;
        // Registers the global shortcut (does nothing after the first time).
        std::function<void()> registerShortcut;
        // Starts Field Sense and refreshes Smart Paste; run on every grant and activation.
        std::function<void()> startTrustedFeatures;
        // Whether the history popup is up: showing it activates the program, and it keeps the
        // keyboard then, so the welcome panel is not brought in front of it.
        std::function<bool()> isPopupShown{};
    };

    static constexpr int maxPollingPasses = 60;
    static constexpr double pollingInterval = 0.5;

    explicit AccessibilityCoordinator(Dependencies dependencies);
    ~AccessibilityCoordinator();
    AccessibilityCoordinator(const AccessibilityCoordinator&) = delete;
    AccessibilityCoordinator& operator=(const AccessibilityCoordinator&) = delete;

    // Once per launch: tests now, and when missing asks `delay` seconds later (once per run).
    void requestAccessIfNeeded(double delay);
    // On every activation: tests again without asking; polls while missing.
    void refresh();
    void startTrustedServices();
    // Prompting, a missing permission also shows the explanation.
    bool isAccessibilityTrusted(AccessibilityCheck check);
    // Shows the explanation of what is missing, whatever the test says (Field Sense also needs
    // the desktop's accessibility bus, which the test does not cover).
    void explain();

    bool isPolling() const { return m_pollingTimer != 0 || m_pollingStarting; }
    bool didRequestPermission() const { return m_didRequestPermission; }

private:
    void bringWelcomePanelForward();
    void startPermissionPolling();
    void pollingPass(int pass);
    void stopPolling();

    Dependencies m_dependencies;
    TimerId m_pollingTimer = 0;
    bool m_pollingStarting = false;
    bool m_didRequestPermission = false;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace zelko
