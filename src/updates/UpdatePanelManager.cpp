/*
 * Puts the update panel on screen by writing a whole state into the model and then showing the
 * window. The state goes in before present(), so a window made there finds its content ready and
 * an open one only has to be raised. Windows are made on demand and given up on dismissal, while
 * the model lives as long as the manager and keeps its last state.
 */
#include "updates/UpdatePanelManager.h"

#include "foundation/AppLocaleState.h"

namespace zelko {

namespace {

QString remindLater() {
    return appLocalizedString(QStringLiteral("Remind Later..."));
}

} // namespace

UpdatePanelManager::UpdatePanelManager(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

UpdatePanelManager::~UpdatePanelManager() = default;

QString UpdatePanelManager::errorText(const Error& error) {
    if (const auto* loaderError = std::get_if<UpdateAppcastPreviewLoader::LoaderError>(&error))
        return loaderError->localizedDescription();
    return appLocalizedString(QStringLiteral("Zelko couldn't complete the update. Please try again later."));
}

void UpdatePanelManager::showAvailable(const UpdateReleaseInfo& release, Action install,
                                       Action remindLaterAction) {
    cancelPreview();
    UpdatePanelModel::State state;
    state.release = release;
    state.phase = UpdatePanelModel::Phase::available;
    state.primaryButtonTitle = appLocalizedString(QStringLiteral("Install"));
    state.primaryAction = std::move(install);
    state.secondaryButtonTitle = remindLater();
    state.secondaryAction = std::move(remindLaterAction);
    m_model.setState(std::move(state));
    present();
}

void UpdatePanelManager::showError(const Error& error, Action acknowledgement) {
    UpdatePanelModel::State state;
    // setState replaces everything, so the release is carried over by hand; without it the version
    // line would fall back to the program's own version.
    state.release = m_model.state().release;
    state.phase = UpdatePanelModel::Phase::error;
    state.message = errorText(error);
    state.primaryButtonTitle = QStringLiteral("OK");
    // The acknowledgement may destroy this manager. The weak pointer to m_lifetime expires with
    // it, so dismiss() is called only on a manager that still exists.
    state.primaryAction = [this, acknowledgement = std::move(acknowledgement),
                           alive = std::weak_ptr<int>(m_lifetime)] {
        if (acknowledgement)
            acknowledgement();
        if (!alive.expired())
            dismiss();
    };
    state.secondaryButtonEnabled = false;
    m_model.setState(std::move(state));
    present();
}

void UpdatePanelManager::showReadyToRestart(const std::optional<UpdateReleaseInfo>& release, Action restart,
                                            Action later) {
    UpdatePanelModel::State state;
    state.release = release;
    state.phase = UpdatePanelModel::Phase::readyToRestart;
    state.progress = 1.0;
    state.primaryButtonTitle = appLocalizedString(QStringLiteral("Restart Zelko..."));
    state.primaryAction = std::move(restart);
    state.secondaryButtonTitle = remindLater();
    state.secondaryAction = std::move(later);
    m_model.setState(std::move(state));
    present();
}

void UpdatePanelManager::present() {
    if (m_panel) {
        m_panel->bringToFront();
        return;
    }
    // An unset hasMainScreen counts as having a screen. Without a screen no window is made, but
    // the model keeps the state, so a later present() can still show it.
    if (m_dependencies.hasMainScreen && !m_dependencies.hasMainScreen())
        return;
    m_panel = m_dependencies.makePanel ? m_dependencies.makePanel(*this) : nullptr;
    if (m_panel)
        m_panel->present();
}

void UpdatePanelManager::dismiss(Action completion) {
    cancelPreview();
    if (!m_panel) {
        if (completion)
            completion();
        return;
    }
    // The fading panel leaves the manager at once, so that a state shown during the fade gets a
    // panel of its own instead of one that is about to be ordered out.
    std::shared_ptr<LaunchPanelWindow> closing(std::move(m_panel));
    closing->fadeOut();
    // The callback holds the window through `closing` until the fade ends, and does not capture
    // `this`, so the manager may go away meanwhile. The pointer is shared because std::function
    // needs a copyable callable.
    m_dependencies.scheduler.schedule(LaunchPanelWindow::fadeOutSeconds,
                                      [closing, completion = std::move(completion)] {
                                          closing->orderOut();
                                          if (completion)
                                              completion();
                                      });
}

} // namespace zelko
