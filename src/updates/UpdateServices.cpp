#include "updates/UpdateServices.h"

#include "updates/AboutSettingsView.h"
#include "updates/SoftwareUpdateViewModel.h"
#include "updates/UpdateCheckService.h"
#include "updates/UpdateCustomUIBridge.h"
#include "updates/UpdatePanelManager.h"
#include "updates/engine/UpdateInstallation.h"

namespace zelko {

UpdateServices::UpdateServices(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {
    auto& d = m_dependencies;
    m_panel = std::make_unique<UpdatePanelManager>(
        UpdatePanelManager::Dependencies{d.scheduler, d.makePanel, d.hasMainScreen});
    m_bridge = std::make_unique<UpdateCustomUIBridge>(*m_panel);
    m_checkService = std::make_unique<UpdateCheckService>(UpdateCheckService::Dependencies{
        d.defaults, d.scheduler, *m_panel, *m_bridge, d.makeUpdater, d.currentVersion, d.network, d.wake,
        d.clock, d.activateApplication});
}

UpdateServices::~UpdateServices() = default;

std::unique_ptr<SoftwareUpdateViewModel> UpdateServices::makeSoftwareUpdateViewModel() {
    auto& d = m_dependencies;
    return std::make_unique<SoftwareUpdateViewModel>(SoftwareUpdateViewModel::Dependencies{
        d.scheduler, *m_panel, *m_bridge, d.makeUpdater, d.currentVersion, d.activateApplication});
}

AboutSettingsView* UpdateServices::makeAboutSettingsView(SettingsToastCenter& toasts, UrlOpener& urlOpener,
                                                         Pasteboard& pasteboard, QObject* parent) {
    const auto kind =
        m_dependencies.installation ? m_dependencies.installation().kind : UpdateInstallation::Kind::System;
    return new AboutSettingsView(
        AboutSettingsView::Dependencies{makeSoftwareUpdateViewModel(), toasts, urlOpener, pasteboard, kind},
        parent);
}

} // namespace zelko
