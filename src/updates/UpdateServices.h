#pragma once

#include "updates/UpdateFramework.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace zelko {

class AboutSettingsView;
class LaunchPanelWindow;
class Pasteboard;
class SettingsToastCenter;
class UrlOpener;
class NetworkPathMonitor;
class Scheduler;
class SoftwareUpdateViewModel;
class SystemClockMonitor;
class SystemWakeMonitor;
class UpdateCheckService;
class UpdateCustomUIBridge;
class UpdatePanelManager;
class UserDefaults;
struct UpdateInstallation;

// The update road's shared parts, made once by the composition root: the update panel, the
// bridge both updaters drive it through, the updater itself and the scheduled checks.
// Main thread.
class UpdateServices {
public:
    struct Dependencies {
        Scheduler& scheduler;
        UserDefaults& defaults;
        std::function<std::unique_ptr<LaunchPanelWindow>(UpdatePanelManager&)> makePanel;
        std::function<bool()> hasMainScreen;
        UpdaterFactory makeUpdater;
        QString currentVersion;
        NetworkPathMonitor* network = nullptr;
        SystemWakeMonitor* wake = nullptr;
        SystemClockMonitor* clock = nullptr;
        std::function<void()> activateApplication;
        // Where the program is installed (the About section tells whether it updates itself).
        std::function<UpdateInstallation()> installation;
    };

    explicit UpdateServices(Dependencies dependencies);
    ~UpdateServices();

    UpdatePanelManager& panel() { return *m_panel; }
    UpdateCustomUIBridge& bridge() { return *m_bridge; }
    UpdateCheckService& checkService() { return *m_checkService; }
    // A new view model for an About section, with an updater of its own.
    std::unique_ptr<SoftwareUpdateViewModel> makeSoftwareUpdateViewModel();
    // A new About section, with a view model of its own.
    AboutSettingsView* makeAboutSettingsView(SettingsToastCenter& toasts, UrlOpener& urlOpener,
                                             Pasteboard& pasteboard, QObject* parent);

private:
    Dependencies m_dependencies;
    std::unique_ptr<UpdatePanelManager> m_panel;
    std::unique_ptr<UpdateCustomUIBridge> m_bridge;
    std::unique_ptr<UpdateCheckService> m_checkService;
};

} // namespace zelko
