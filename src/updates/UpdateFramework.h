#pragma once

#include "updates/engine/UpdateFeed.h"

#include <QString>
#include <functional>
#include <memory>

namespace zelko {

// What goes wrong in an update. The updater's own domain with code 1001 means "no update".
struct UpdateError {
    static inline const QString updaterDomain = QStringLiteral("app.zelko.Zelko.updater");
    static constexpr int noUpdateCode = 1001;
    static constexpr int cancelledCode = 13;

    QString domain = updaterDomain;
    int code = 0;
    QString description; // English, for the log and the error toast's mapping

    bool isNoUpdate() const { return domain == updaterDomain && code == noUpdateCode; }
    // The user cancelled: the panel closes without an error.
    bool isCancellation() const { return domain == updaterDomain && code == cancelledCode; }
};

// The updater's questions and progress, answered and shown by the program (the bridge).
// Every call arrives on the main thread; every reply, acknowledgement, cancellation and retry
// handed over is honoured by the updater, at most once.
class UpdateUserDriver {
public:
    enum class Choice { install, dismiss };
    struct PermissionAnswer {
        bool automaticChecks = true;
    };

    virtual ~UpdateUserDriver() = default;
    virtual void showUpdatePermissionRequest(std::function<void(PermissionAnswer)> reply) = 0;
    virtual void showUserInitiatedUpdateCheck(std::function<void()> cancellation) = 0;
    virtual void showUpdateFound(const UpdateFeedItem& item, std::function<void(Choice)> reply) = 0;
    virtual void showUpdateReleaseNotes(const QByteArray& data) = 0;
    virtual void showUpdateReleaseNotesFailedToDownload(const UpdateError& error) = 0;
    virtual void showUpdateNotFound(const UpdateError& error, std::function<void()> acknowledgement) = 0;
    virtual void showUpdaterError(const UpdateError& error, std::function<void()> acknowledgement) = 0;
    virtual void showDownloadInitiated(std::function<void()> cancellation) = 0;
    virtual void showDownloadDidReceiveExpectedContentLength(quint64 length) = 0;
    virtual void showDownloadDidReceiveData(quint64 length) = 0;
    virtual void showDownloadDidStartExtractingUpdate() = 0;
    virtual void showExtractionReceivedProgress(double progress) = 0;
    virtual void showReadyToInstallAndRelaunch(std::function<void(Choice)> reply) = 0;
    virtual void showInstallingUpdate(bool applicationTerminated,
                                      std::function<void()> retryTerminatingApplication) = 0;
    virtual void showUpdateInstalledAndRelaunched(bool relaunched, std::function<void()> acknowledgement) = 0;
    virtual void dismissUpdateInstallation() = 0;
    virtual void showUpdateInFocus() = 0;
};

// What an updater's owner hears of its sessions. Main thread; every default does nothing.
class UpdaterDelegate {
public:
    enum class CheckKind { updates, updatesInBackground, updateInformation };

    virtual ~UpdaterDelegate() = default;
    virtual void didFindValidUpdate(const UpdateFeedItem&) {}
    virtual void didNotFindUpdate() {}
    virtual void didFinishUpdateCycle(CheckKind, const std::optional<UpdateError>&) {}
    virtual void willDownloadUpdate(const UpdateFeedItem&) {}
    virtual void didDownloadUpdate(const UpdateFeedItem&) {}
    virtual void failedToDownloadUpdate(const UpdateFeedItem&, const UpdateError&) {}
    virtual void willExtractUpdate(const UpdateFeedItem&) {}
    virtual void didExtractUpdate(const UpdateFeedItem&) {}
    virtual void willInstallUpdate(const UpdateFeedItem&) {}
    virtual void willRelaunchApplication() {}
    virtual void didAbortWithError(const UpdateError&) {}
};

// One owner's handle on the updater. Sessions of all handles run one at a time.
class Updater {
public:
    virtual ~Updater() = default;
    // False when the updater cannot run here (the caller goes on all the same).
    virtual bool start() = 0;
    // A session of any handle is running.
    virtual bool sessionInProgress() const = 0;
    // Finds out whether an update exists; tells only the delegate, never the driver.
    virtual void checkForUpdateInformation() = 0;
    // The user asked: the driver shows the check, the offer, the download and the restart.
    virtual void checkForUpdates() = 0;
    // Like checkForUpdates without the driver's check step.
    virtual void checkForUpdatesInBackground() = 0;
};

using UpdaterFactory = std::function<std::unique_ptr<Updater>(UpdateUserDriver&, UpdaterDelegate&)>;

} // namespace zelko
