/*
 * Runs two flows over one lazily created updater. checkForUpdates() asks for information only, and
 * a found release opens the panel; the panel's install action calls installUpdate(), which
 * schedules a background check whose callbacks take the bridge through its stages. The updater
 * reports through the did and will methods, which post their work to the scheduler, where the
 * apply methods replace the shared state and emit changed().
 */
#include "updates/SoftwareUpdateViewModel.h"

#include "foundation/AppLocaleState.h"
#include "updates/UpdateCustomUIBridge.h"
#include "updates/UpdatePanelManager.h"

namespace zelko {

SoftwareUpdateViewModel::SoftwareUpdateViewModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)) {
    m_statusMessage =
        appLocalizedString(QStringLiteral("Check for updates to see if a new version is available."));
    m_currentVersion =
        m_dependencies.currentVersion.isEmpty() ? QStringLiteral("1.0") : m_dependencies.currentVersion;
}

SoftwareUpdateViewModel::~SoftwareUpdateViewModel() = default;

Updater& SoftwareUpdateViewModel::updater() {
    if (!m_updater) {
        // Created on first use, so a view model that never checks makes no updater. The pointer is
        // stored before start(), so a nested call during it finds this one.
        m_updater = m_dependencies.makeUpdater(m_dependencies.bridge, *this);
        m_updater->start(); // a failure to start is dropped; later calls report through callbacks
    }
    return *m_updater;
}

void SoftwareUpdateViewModel::later(std::function<void()> work) {
    // The weak pointer guards the raw this held in the work: once m_lifetime is gone, the posted
    // call does nothing.
    m_dependencies.scheduler.post([work = std::move(work), alive = std::weak_ptr<int>(m_lifetime)] {
        if (!alive.expired())
            work();
    });
}

void SoftwareUpdateViewModel::checkForUpdates() {
    if (m_isChecking)
        return;
    // Stays true until one of the apply methods clears it, and blocks further checks and installs
    // meanwhile. The last found release is kept, so the section can still show it.
    m_isChecking = true;
    m_errorMessage.reset();
    m_statusMessage = appLocalizedString(QStringLiteral("Checking for updates..."));
    Q_EMIT changed();
    updater().checkForUpdateInformation();
}

std::optional<UpdateReleaseInfo> SoftwareUpdateViewModel::currentReleaseInfo() const {
    if (!m_latestVersion)
        return std::nullopt;
    return UpdateReleaseInfo{m_currentVersion, *m_latestVersion, m_releaseNotes};
}

void SoftwareUpdateViewModel::showUpdatePanel() {
    const auto release = currentReleaseInfo();
    // There is nothing to offer before a release is found, or after applyNoUpdate() and the
    // failure paths drop it.
    if (!release)
        return;
    m_dependencies.bridge.activeRelease = release;
    m_dependencies.panel.showAvailable(
        *release,
        [this, alive = std::weak_ptr<int>(m_lifetime)] {
            if (!alive.expired())
                installUpdate();
        },
        [this, alive = std::weak_ptr<int>(m_lifetime)] {
            if (!alive.expired())
                m_dependencies.panel.dismiss();
        });
}

void SoftwareUpdateViewModel::installUpdate() {
    if (m_isChecking)
        return;
    if (m_dependencies.activateApplication)
        m_dependencies.activateApplication();
    // Must be set before the scheduled check reports, because applyFoundUpdate() reads it to avoid
    // opening the offer again over the running installation.
    m_isRunningInteractiveUpdate = true;
    m_errorMessage.reset();
    m_dependencies.bridge.startWindowSuppression();
    m_dependencies.bridge.showPreparingDownload();
    m_statusMessage = appLocalizedString(QStringLiteral("Preparing update..."));
    Q_EMIT changed();
    m_dependencies.scheduler.schedule(installCheckDelay, [this, alive = std::weak_ptr<int>(m_lifetime)] {
        if (!alive.expired())
            updater().checkForUpdatesInBackground();
    });
}

void SoftwareUpdateViewModel::applyFoundUpdate(const UpdateFeedItem& item) {
    m_latestVersion = item.version;
    // The link to the full notes is preferred, with the plain notes link as the fallback.
    m_releaseNotes = UpdateReleaseNotes::make(
        item.description, item.fullReleaseNotesLink ? item.fullReleaseNotesLink : item.releaseNotesLink);
    m_updateAvailable = true;
    m_isChecking = false;
    m_statusMessage = appLocalizedString(QStringLiteral("A new version is available."));
    Q_EMIT changed();
    if (!m_isRunningInteractiveUpdate)
        showUpdatePanel();
}

void SoftwareUpdateViewModel::applyNoUpdate() {
    m_isRunningInteractiveUpdate = false;
    m_dependencies.bridge.stopWindowSuppression();
    m_latestVersion.reset();
    m_releaseNotes.reset();
    m_updateAvailable = false;
    m_isChecking = false;
    m_statusMessage = appLocalizedString(QStringLiteral("You're up to date."));
    Q_EMIT changed();
}

void SoftwareUpdateViewModel::applyDownloadFailure(const UpdateError& error) {
    // Withdraws the offer: without a version currentReleaseInfo() is empty, and showUpdatePanel()
    // does nothing until a release is found again.
    m_latestVersion.reset();
    m_releaseNotes.reset();
    m_updateAvailable = false;
    m_isChecking = false;
    m_statusMessage = appLocalizedString(QStringLiteral("The update couldn't be downloaded."));
    m_errorMessage = error.description;
    Q_EMIT changed();
}

void SoftwareUpdateViewModel::applyAbort(const UpdateError& error) {
    // That outcome belongs to applyNoUpdate(); going on could replace "You're up to date." with a
    // failure text.
    if (error.isNoUpdate())
        return;
    m_isRunningInteractiveUpdate = false;
    m_dependencies.bridge.stopWindowSuppression();
    m_latestVersion.reset();
    m_releaseNotes.reset();
    m_updateAvailable = false;
    m_isChecking = false;
    if (error.isCancellation()) {
        // The user stopped it: nothing failed, and nothing is on offer until the next check.
        m_statusMessage =
            appLocalizedString(QStringLiteral("Check for updates to see if a new version is available."));
        Q_EMIT changed();
        return;
    }
    m_statusMessage = appLocalizedString(QStringLiteral("The update couldn't be completed."));
    m_errorMessage = error.description;
    Q_EMIT changed();
}

void SoftwareUpdateViewModel::didFindValidUpdate(const UpdateFeedItem& item) {
    // The item is captured by value because the work runs after this call has returned.
    later([this, item] { applyFoundUpdate(item); });
}

void SoftwareUpdateViewModel::didNotFindUpdate() {
    later([this] { applyNoUpdate(); });
}

void SoftwareUpdateViewModel::willDownloadUpdate(const UpdateFeedItem&) {
    later([this] { m_dependencies.bridge.showPreparingDownload(); });
}

void SoftwareUpdateViewModel::didDownloadUpdate(const UpdateFeedItem&) {
    // didDownloadUpdate() and willExtractUpdate() ask for the same stage, as do didExtractUpdate()
    // and willInstallUpdate(), so the bridge moves on at whichever comes first.
    later([this] { m_dependencies.bridge.showExtracting(); });
}

void SoftwareUpdateViewModel::failedToDownloadUpdate(const UpdateFeedItem&, const UpdateError& error) {
    later([this, error] { applyDownloadFailure(error); });
}

void SoftwareUpdateViewModel::willExtractUpdate(const UpdateFeedItem&) {
    later([this] { m_dependencies.bridge.showExtracting(); });
}

void SoftwareUpdateViewModel::didExtractUpdate(const UpdateFeedItem&) {
    later([this] { m_dependencies.bridge.showApplyingUpdate(); });
}

void SoftwareUpdateViewModel::willInstallUpdate(const UpdateFeedItem&) {
    later([this] { m_dependencies.bridge.showApplyingUpdate(); });
}

void SoftwareUpdateViewModel::willRelaunchApplication() {
    later([this] {
        // The interactive run ends here without changed(), as none of the declared properties
        // depends on this flag.
        m_isRunningInteractiveUpdate = false;
        m_dependencies.bridge.dismissPanel();
    });
}

void SoftwareUpdateViewModel::didAbortWithError(const UpdateError& error) {
    later([this, error] { applyAbort(error); });
}

} // namespace zelko
