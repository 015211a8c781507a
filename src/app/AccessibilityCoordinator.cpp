#include "app/AccessibilityCoordinator.h"

#include "app/WelcomePanelManager.h"
#include "foundation/Log.h"

namespace zelko {

AccessibilityCoordinator::AccessibilityCoordinator(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)) {}

AccessibilityCoordinator::~AccessibilityCoordinator() {
    stopPolling();
}

bool AccessibilityCoordinator::isAccessibilityTrusted(AccessibilityCheck check) {
    const bool trusted = m_dependencies.isTrusted();
    if (!trusted && check == AccessibilityCheck::prompting && m_dependencies.prompt)
        m_dependencies.prompt();
    return trusted;
}

void AccessibilityCoordinator::explain() {
    if (m_dependencies.prompt)
        m_dependencies.prompt();
}

void AccessibilityCoordinator::startTrustedServices() {
    if (m_dependencies.registerShortcut)
        m_dependencies.registerShortcut();
    if (isAccessibilityTrusted(AccessibilityCheck::silent) && m_dependencies.startTrustedFeatures)
        m_dependencies.startTrustedFeatures();
}

void AccessibilityCoordinator::requestAccessIfNeeded(double delay) {
    if (isAccessibilityTrusted(AccessibilityCheck::silent)) {
        startTrustedServices();
        return;
    }
    if (m_didRequestPermission)
        return;
    m_didRequestPermission = true;
    m_dependencies.scheduler.schedule(delay, [this, alive = std::weak_ptr<int>(m_lifetime)] {
        if (alive.expired())
            return;
        if (isAccessibilityTrusted(AccessibilityCheck::silent)) {
            startTrustedServices();
            return;
        }
        isAccessibilityTrusted(AccessibilityCheck::prompting);
        startPermissionPolling();
    });
}

void AccessibilityCoordinator::refresh() {
    if (isAccessibilityTrusted(AccessibilityCheck::silent)) {
        stopPolling();
        startTrustedServices();
    } else {
        startPermissionPolling();
    }
    bringWelcomePanelForward();
}

void AccessibilityCoordinator::bringWelcomePanelForward() {
    if (m_dependencies.isPopupShown && m_dependencies.isPopupShown())
        return;
    m_dependencies.welcomePanelManager.bringToFrontIfVisible();
}

void AccessibilityCoordinator::startPermissionPolling() {
    if (isPolling())
        return;
    // Like a task, the first pass runs on the next turn.
    m_pollingStarting = true;
    m_pollingTimer = m_dependencies.scheduler.post([this, alive = std::weak_ptr<int>(m_lifetime)] {
        if (alive.expired())
            return;
        m_pollingStarting = false;
        pollingPass(1);
    });
}

void AccessibilityCoordinator::pollingPass(int pass) {
    m_pollingTimer = 0;
    if (isAccessibilityTrusted(AccessibilityCheck::silent)) {
        qCInfo(lcApp, "Pasting into other programs works now");
        startTrustedServices();
        bringWelcomePanelForward();
        return;
    }
    // Each pass sleeps after its test; the last sleep ends the polling.
    m_pollingTimer = m_dependencies.scheduler.schedule(pollingInterval,
                                                       [this, pass, alive = std::weak_ptr<int>(m_lifetime)] {
                                                           if (alive.expired())
                                                               return;
                                                           if (pass >= maxPollingPasses) {
                                                               m_pollingTimer = 0;
                                                               return;
                                                           }
                                                           pollingPass(pass + 1);
                                                       });
}

void AccessibilityCoordinator::stopPolling() {
    if (m_pollingTimer != 0)
        m_dependencies.scheduler.cancel(m_pollingTimer);
    m_pollingTimer = 0;
    m_pollingStarting = false;
}

} // namespace zelko
