/*
 * Builds the parts of the update feature and wires them to one another. The scheduled checks and
 * each About section's view model get the same panel and bridge, so whatever either of them
 * reports appears in one place. The dependencies are kept after construction because About
 * sections are made later, on request, from the same set.
 */
#include "updates/UpdateServices.h"

#include "updates/AboutSettingsView.h"
#include "updates/SoftwareUpdateViewModel.h"
#include "updates/UpdateCheckService.h"
#include "updates/UpdateCustomUIBridge.h"
#include "updates/UpdatePanelManager.h"
#include "updates/engine/UpdateInstallation.h"

namespace zelko {

UpdateServices::UpdateServices(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {
    // The parameter has been moved from by now, so everything below reads the stored copy. It is
    // passed on without std::move, since makeSoftwareUpdateViewModel needs the factory and the
    // version again.
    auto& d = m_dependencies;
    // The order is fixed: the bridge needs the panel, and the check service needs both. The
    // members are declared in this order too, so they are destroyed in reverse and none outlives
    // what it refers to.
    m_panel = std::make_unique<UpdatePanelManager>(UpdatePanelManager::Dependencies{
        .scheduler = d.scheduler, .makePanel = d.makePanel, .hasMainScreen = d.hasMainScreen});
    m_bridge = std::make_unique<UpdateCustomUIBridge>(*m_panel);
    m_checkService = std::make_unique<UpdateCheckService>(
        UpdateCheckService::Dependencies{.defaults = d.defaults,
                                         .scheduler = d.scheduler,
                                         .panel = *m_panel,
                                         .bridge = *m_bridge,
                                         .makeUpdater = d.makeUpdater,
                                         .currentVersion = d.currentVersion,
                                         .network = d.network,
                                         .wake = d.wake,
                                         .clock = d.clock,
                                         .activateApplication = d.activateApplication});
}

// Defined here, where the member classes are complete; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
UpdateServices::~UpdateServices() = default;

std::unique_ptr<SoftwareUpdateViewModel> UpdateServices::makeSoftwareUpdateViewModel() {
    auto& d = m_dependencies;
    // The panel is handed over by reference, so this object has to outlive the view models it
    // makes.
    return std::make_unique<SoftwareUpdateViewModel>(
        SoftwareUpdateViewModel::Dependencies{.scheduler = d.scheduler,
                                              .panel = *m_panel,
                                              .bridge = *m_bridge,
                                              .makeUpdater = d.makeUpdater,
                                              .currentVersion = d.currentVersion,
                                              .activateApplication = d.activateApplication});
}

AboutSettingsView* UpdateServices::makeAboutSettingsView(SettingsToastCenter& toasts, UrlOpener& urlOpener,
                                                         Pasteboard& pasteboard, QObject* parent) {
    // Asked anew for each section; without an installation function the kind is taken as System.
    const auto kind =
        m_dependencies.installation ? m_dependencies.installation().kind : UpdateInstallation::Kind::System;
    return new AboutSettingsView(AboutSettingsView::Dependencies{.updater = makeSoftwareUpdateViewModel(),
                                                                 .toastCenter = toasts,
                                                                 .urlOpener = urlOpener,
                                                                 .pasteboard = pasteboard,
                                                                 .installation = kind},
                                 parent);
}

} // namespace zelko
