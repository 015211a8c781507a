#pragma once

#include "updates/UpdateFramework.h"
#include "updates/UpdatePanelManager.h"

#include <optional>

namespace zelko {

// The program's answers to the updater: every question is answered at once except whether to
// restart into a downloaded update, and every progress report becomes a state of the update
// panel. One bridge serves both updaters (the scheduled checks and the About section's).
// Main thread.
class UpdateCustomUIBridge final : public UpdateUserDriver {
public:
    explicit UpdateCustomUIBridge(UpdatePanelManager& panel);
    ~UpdateCustomUIBridge() override;

    // The release the progress states show; set by whoever offers an update.
    std::optional<UpdateReleaseInfo> activeRelease;

    // Our updater has no windows of its own to keep off the screen; the flag only records
    // whether an update runs through the panel.
    void startWindowSuppression() { m_suppressingWindows = true; }
    void stopWindowSuppression() { m_suppressingWindows = false; }
    bool isSuppressingWindows() const { return m_suppressingWindows; }

    void showPreparingDownload(std::function<void()> cancellation = {});
    void showExtracting();
    void showApplyingUpdate(std::function<void()> retry = {});
    void setExpectedDownloadLength(qint64 length);
    void addDownloadedLength(qint64 length);
    void showExtractionProgress(double progress);
    void dismissPanel(std::function<void()> completion = {});
    // Answers a waiting ready-to-restart question after the panel has faded out; a second
    // answer does nothing.
    void resolveReadyToInstall(Choice choice);

    qint64 expectedContentLength() const { return m_expected; }
    qint64 receivedContentLength() const { return m_received; }

    // UpdateUserDriver
    void showUpdatePermissionRequest(std::function<void(PermissionAnswer)> reply) override;
    void showUserInitiatedUpdateCheck(std::function<void()> cancellation) override;
    void showUpdateFound(const UpdateFeedItem& item, std::function<void(Choice)> reply) override;
    void showUpdateReleaseNotes(const QByteArray&) override {}
    void showUpdateReleaseNotesFailedToDownload(const UpdateError&) override {}
    void showUpdateNotFound(const UpdateError& error, std::function<void()> acknowledgement) override;
    void showUpdaterError(const UpdateError& error, std::function<void()> acknowledgement) override;
    void showDownloadInitiated(std::function<void()> cancellation) override;
    void showDownloadDidReceiveExpectedContentLength(quint64 length) override;
    void showDownloadDidReceiveData(quint64 length) override;
    void showDownloadDidStartExtractingUpdate() override;
    void showExtractionReceivedProgress(double progress) override;
    void showReadyToInstallAndRelaunch(std::function<void(Choice)> reply) override;
    void showInstallingUpdate(bool applicationTerminated,
                              std::function<void()> retryTerminatingApplication) override;
    void showUpdateInstalledAndRelaunched(bool relaunched, std::function<void()> acknowledgement) override;
    void dismissUpdateInstallation() override;
    void showUpdateInFocus() override {}

private:
    void setProgressState(UpdatePanelModel::Phase phase, const QString& message,
                          std::optional<double> progress, std::optional<QString> secondaryTitle = {},
                          std::function<void()> secondaryAction = {});

    UpdatePanelManager& m_panel;
    std::function<void(Choice)> m_readyToInstallReply;
    qint64 m_expected = 0;
    qint64 m_received = 0;
    bool m_suppressingWindows = false;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace zelko
