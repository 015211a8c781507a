/*
 * Shows one announcement panel at a time and carries its dismissal through to the callbacks.
 * show() stores the update, the action and the close callback, then builds a view whose two exits
 * lead back into dismiss(). dismiss() records the update as seen, starts the fade and leaves the
 * rest to a scheduled step, which removes the panel before it runs the callbacks. The closing flag
 * keeps showings and dismissals from overlapping during the fade.
 */
#include "app/FeaturedUpdatePanelManager.h"

#include "foundation/AppLocaleState.h"
#include "platform/UserDefaults.h"

namespace zelko {

FeaturedUpdatePanelManager::FeaturedUpdatePanelManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)) {}

FeaturedUpdatePanelManager::~FeaturedUpdatePanelManager() = default;

void FeaturedUpdatePanelManager::show(const FeaturedUpdate& update, std::function<void()> primaryAction,
                                      std::function<void()> onClose) {
    // The caller is still told that the announcement is over, so it is not left waiting. The
    // update is not marked as seen here.
    if (m_isClosing || !m_dependencies.hasMainScreen()) {
        if (onClose)
            onClose();
        return;
    }
    m_onClose = std::move(onClose);
    if (m_panel) {
        // A visible panel is only raised and keeps its update and primary action. A hidden one is
        // dropped and built anew.
        if (m_panel->isVisible()) {
            m_panel->bringToFront();
            return;
        }
        m_panel.reset();
    }
    // Both copies are set before the panel is made, because its QML reads the title and texts as
    // constant properties.
    m_activeUpdate = update;
    m_shownUpdate = update;
    m_primaryAction = std::move(primaryAction);
    // The view plays its own fade-out, then ends the panel through the manager.
    m_view = std::make_unique<FeaturedUpdateView>(
        m_dependencies.scheduler, [this] { takePrimaryAction(); }, [this] { close(); });
    m_panel = m_dependencies.makePanel(*this);
    if (m_panel)
        m_panel->present();
}

void FeaturedUpdatePanelManager::dismiss(std::function<void()> action) {
    // Without a panel there is nothing to fade, so the update is marked and both callbacks run at
    // once, in the same order as after a fade.
    if (!m_panel) {
        markActiveUpdateSeen();
        auto onClose = std::exchange(m_onClose, nullptr);
        if (action)
            action();
        if (onClose)
            onClose();
        return;
    }
    if (m_isClosing)
        return;
    m_isClosing = true;
    auto onClose = std::exchange(m_onClose, nullptr);
    // Recorded before the fade, so quitting during it does not bring the announcement back.
    markActiveUpdateSeen();
    LaunchPanelWindow* closing = m_panel.get();
    closing->fadeOut();
    // The weak pointer expires with this manager, and the step then does nothing. The closing flag
    // is cleared before the callbacks run, so they may call show() again.
    m_dependencies.scheduler.schedule(LaunchPanelWindow::fadeOutSeconds,
                                      [this, closing, action = std::move(action),
                                       onClose = std::move(onClose), alive = std::weak_ptr<int>(m_lifetime)] {
                                          if (alive.expired())
                                              return;
                                          closing->orderOut();
                                          if (m_panel.get() == closing)
                                              m_panel.reset();
                                          m_isClosing = false;
                                          if (action)
                                              action();
                                          if (onClose)
                                              onClose();
                                      });
}

void FeaturedUpdatePanelManager::markActiveUpdateSeen() {
    if (!m_activeUpdate)
        return;
    m_dependencies.defaults.setString(lastSeenKey, m_activeUpdate->id);
    m_activeUpdate.reset();
}

QString FeaturedUpdatePanelManager::title() const {
    return m_shownUpdate.title;
}

QString FeaturedUpdatePanelManager::ctaTitle() const {
    return m_shownUpdate.ctaTitle;
}

} // namespace zelko
