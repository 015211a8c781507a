#pragma once

#include "foundation/Scheduler.h"
#include "platform/LaunchPanelWindow.h"
#include "updates/UpdateAppcastPreviewLoader.h"
#include "updates/UpdatePanelModel.h"

#include <functional>
#include <memory>
#include <variant>

namespace zelko {

// Owns the one update panel and puts it into its offered, error and ready-to-restart states;
// the bridge writes the progress states into the same model and presents it. Main thread.
class UpdatePanelManager final {
public:
    struct Dependencies {
        Scheduler& scheduler;
        std::function<std::unique_ptr<LaunchPanelWindow>(UpdatePanelManager&)> makePanel;
        std::function<bool()> hasMainScreen;
    };
    using Action = std::function<void()>;
    // The release-preview loader's errors show their own text; any other error the fixed sentence.
    using Error = std::variant<UpdateAppcastPreviewLoader::LoaderError, QString>;

    explicit UpdatePanelManager(Dependencies dependencies);
    ~UpdatePanelManager();

    UpdatePanelModel& model() { return m_model; }

    void showAvailable(const UpdateReleaseInfo& release, Action install, Action remindLater);
    // "OK" runs the acknowledgement first, then dismisses.
    void showError(const Error& error, Action acknowledgement);
    void showReadyToRestart(const std::optional<UpdateReleaseInfo>& release, Action restart, Action later);
    // Shows the panel, making and fading it in when there is none; else brings it to the front.
    void present();
    // Fades the panel out and forgets it, then runs `completion` (at once without a panel).
    void dismiss(Action completion = {});
    void cancelPreview() {}

    bool hasPanel() const { return m_panel != nullptr; }
    static QString errorText(const Error& error);

private:
    Dependencies m_dependencies;
    UpdatePanelModel m_model;
    std::unique_ptr<LaunchPanelWindow> m_panel;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace zelko
