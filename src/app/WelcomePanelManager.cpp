/*
 * Carries one launch panel from creation to removal, with delayed scheduler calls between the
 * stages. The start button first clears the appeared flag so that the view can animate out; 0.18
 * seconds later the window starts to fade, and after the fade the panel is destroyed and the close
 * callback runs. The delayed calls hold a weak pointer to m_lifetime and do nothing once the
 * manager is gone.
 */
#include "app/WelcomePanelManager.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"

namespace zelko {

WelcomePanelManager::WelcomePanelManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)) {}

WelcomePanelManager::~WelcomePanelManager() = default;

void WelcomePanelManager::show(std::function<void()> onClose) {
    if (m_hasShownWelcome || m_isClosing)
        return;
    if (!m_dependencies.hasMainScreen())
        return;
    auto panel = m_dependencies.makePanel(*this);
    if (!panel)
        return;
    // State changes only once a panel exists, so a call that found no screen or got no panel
    // leaves a later call free to try again.
    m_onClose = std::move(onClose);
    m_panel = std::move(panel);
    m_hasShownWelcome = true;
    m_isDismissing = false;
    m_panel->present();
    qCInfo(lcApp, "Welcome panel shown");
}

void WelcomePanelManager::bringToFrontIfVisible() {
    if (m_isClosing || !m_panel || !m_panel->isVisible())
        return;
    m_panel->bringToFront();
}

void WelcomePanelManager::dismiss() {
    if (!m_panel || m_isClosing)
        return;
    m_isClosing = true;
    auto onClose = std::exchange(m_onClose, nullptr);
    // The raw pointer stays valid through the fade because m_panel keeps ownership until the
    // callback, and m_isClosing turns away a second dismissal meanwhile.
    LaunchPanelWindow* closing = m_panel.get();
    closing->fadeOut();
    m_dependencies.scheduler.schedule(
        LaunchPanelWindow::fadeOutSeconds,
        [this, closing, onClose = std::move(onClose), alive = std::weak_ptr<int>(m_lifetime)] {
            if (alive.expired())
                return;
            closing->orderOut();
            if (m_panel.get() == closing)
                m_panel.reset();
            // Cleared before the callback, which therefore finds the panel gone and isClosing()
            // false.
            m_isClosing = false;
            if (onClose)
                onClose();
        });
}

void WelcomePanelManager::startUsingZelko() {
    if (m_isDismissing)
        return;
    m_isDismissing = true;
    setAppeared(false);
    m_dependencies.scheduler.schedule(viewCloseSeconds, [this, alive = std::weak_ptr<int>(m_lifetime)] {
        if (!alive.expired())
            dismiss();
    });
}

void WelcomePanelManager::viewDidAppear() {
    setAppeared(true);
}

void WelcomePanelManager::setAppeared(bool appeared) {
    if (m_appeared == appeared)
        return;
    m_appeared = appeared;
    Q_EMIT appearedChanged();
}

QStringList WelcomePanelManager::shortcutCaps() const {
    return m_dependencies.shortcutCaps ? m_dependencies.shortcutCaps() : QStringList();
}

QString WelcomePanelManager::findDetail() const {
    return appLocalizedString(QStringLiteral("Press %1 to search and paste in seconds."))
        .arg(shortcutCaps().join(QLatin1Char('+')));
}

} // namespace zelko
