/*
 * Probes for updates in the background and carries an accepted offer into an interactive install.
 * Start, slot timer, wake, clock and network triggers all lead to startScheduledCheck, which lets
 * one probe run at a time; the updater then reports back through the delegate methods. A slot is
 * stored when its cycle finishes, not when it begins, so an aborted probe is repeated at a later
 * trigger. Delayed callbacks hold a weak reference to m_lifetime and do nothing once the service
 * is gone.
 */
#include "updates/UpdateCheckService.h"

#include "foundation/Log.h"
#include "platform/NetworkPathMonitor.h"
#include "platform/SystemClockMonitor.h"
#include "platform/SystemWakeMonitor.h"
#include "platform/UserDefaults.h"
#include "updates/UpdateCustomUIBridge.h"
#include "updates/UpdatePanelManager.h"

#include <cmath>

namespace zelko {

UpdateCheckService::UpdateCheckService(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)) {}

UpdateCheckService::~UpdateCheckService() {
    m_dependencies.scheduler.cancel(m_slotTimer);
    m_dependencies.scheduler.cancel(m_probeDeadline);
}

double UpdateCheckService::scheduledCheckSlotStart(double unixTime) {
    // Otherwise the time is rounded down to a multiple of 43200: 100000 / 43200 is about 2.3, so
    // the slot starts at 86400. A time that is not finite comes back unchanged.
    if (!std::isfinite(unixTime))
        return unixTime;
    return std::floor(unixTime / slotLength) * slotLength;
}

double UpdateCheckService::nowUnix() const {
    return m_dependencies.scheduler.now().unixTime();
}

double UpdateCheckService::storedSlot() const {
    // With nothing stored the result is 0, the first slot of 1970, which differs from any
    // present-day slot, so the first due check goes ahead.
    return m_dependencies.defaults.doubleValue(lastScheduledCheckKey).value_or(0);
}

Updater& UpdateCheckService::updater() {
    // The updater is made on first use and then kept, with the bridge as its driver and this
    // service as its delegate.
    if (!m_updater) {
        m_updater = m_dependencies.makeUpdater(m_dependencies.bridge, *this);
        m_updater->start(); // a failure to start is ignored: the updater is used all the same
    }
    return *m_updater;
}

void UpdateCheckService::start() {
    if (m_monitorStarted)
        return;
    m_monitorStarted = true;
    if (m_dependencies.wake)
        connect(m_dependencies.wake, &SystemWakeMonitor::didWake, this,
                &UpdateCheckService::runDueCheckAfterWakeOrClockChange);
    if (m_dependencies.clock)
        connect(m_dependencies.clock, &SystemClockMonitor::clockChanged, this,
                &UpdateCheckService::runDueCheckAfterWakeOrClockChange);
    if (m_dependencies.network) {
        // Connected before the monitor is started, so that a report sent during its start is
        // heard.
        connect(m_dependencies.network, &NetworkPathMonitor::pathUpdated, this,
                &UpdateCheckService::handlePathUpdate);
        m_dependencies.network->start();
        // The monitor is shared: its first report may have gone out before this service listened.
        if (const auto known = m_dependencies.network->lastReport())
            m_dependencies.scheduler.post([this, usable = *known, alive = std::weak_ptr<int>(m_lifetime)] {
                // A live report may arrive before this posted one runs; the older value must not
                // overwrite it.
                if (!alive.expired() && !m_hasInitialPathState)
                    handlePathUpdate(usable);
            });
    }
    scheduleNextSlotTimer();
    // This check carries no slot: it runs even if the current slot is already stored, and it
    // stores none itself.
    m_dependencies.scheduler.schedule(1.0, [this, alive = std::weak_ptr<int>(m_lifetime)] {
        if (!alive.expired())
            startScheduledCheck(std::nullopt);
    });
}

void UpdateCheckService::scheduleNextSlotTimer() {
    // Cancelling first keeps a single slot timer, however often this is called.
    m_dependencies.scheduler.cancel(m_slotTimer);
    const double now = nowUnix();
    const double next = scheduledCheckSlotStart(now) + slotLength;
    // At 100000 the next slot starts at 129600, so the wait is 29600 seconds. The floor of one
    // second keeps the timer from firing in quick succession close to a boundary.
    const double interval = std::max(1.0, next - now);
    m_slotTimer = m_dependencies.scheduler.schedule(interval, [this, alive = std::weak_ptr<int>(m_lifetime)] {
        if (alive.expired())
            return;
        m_slotTimer = 0;
        runDueCheck();
    });
}

void UpdateCheckService::startDueCheckAt(double unixNow) {
    const double slot = scheduledCheckSlotStart(unixNow);
    // Compared for inequality, not for a later slot, so a clock set back also makes a check due:
    // with 129600 stored and the time now 100000, slot 86400 is probed.
    if (slot != storedSlot())
        startScheduledCheck(slot);
}

void UpdateCheckService::runDueCheck() {
    startDueCheckAt(nowUnix());
    scheduleNextSlotTimer();
}

void UpdateCheckService::runDueCheckAfterWakeOrClockChange() {
    const double now = nowUnix();
    // The armed interval was computed from the time before the sleep or clock change, so it is
    // replaced with one that fits the new time.
    scheduleNextSlotTimer();
    startDueCheckAt(now);
}

void UpdateCheckService::startScheduledCheck(std::optional<double> slot) {
    // A trigger that meets one of these conditions is dropped, not queued. updater() stands last
    // so that no updater is created while the network is down.
    if (m_isChecking || m_isRunningInteractiveUpdate || !m_isNetworkAvailable ||
        updater().sessionInProgress())
        return;
    m_isChecking = true;
    m_scheduledSlotInFlight = slot;
    // A probe that never ends must not block every later one: after the deadline it counts as
    // aborted (its slot is not stored, so the next trigger probes again).
    m_dependencies.scheduler.cancel(m_probeDeadline);
    m_probeDeadline =
        m_dependencies.scheduler.schedule(probeTimeout, [this, alive = std::weak_ptr<int>(m_lifetime)] {
            if (alive.expired())
                return;
            m_probeDeadline = 0;
            // The user may have accepted the offer before the probe's session ended; the deadline
            // must not abort the install that is then under way. Without an interactive update,
            // finishAbortedUpdate shows no error.
            if (m_isChecking && !m_isRunningInteractiveUpdate) {
                qCWarning(lcUpdates, "An update check did not end in time");
                finishAbortedUpdate(
                    UpdateError{UpdateError::updaterDomain, 1, QStringLiteral("check timed out")});
            }
        });
    m_dependencies.scheduler.post([this, alive = std::weak_ptr<int>(m_lifetime)] {
        // The probe may have been aborted between posting and running, so the flag is checked
        // again.
        if (!alive.expired() && m_isChecking)
            updater().checkForUpdateInformation();
    });
}

void UpdateCheckService::handlePathUpdate(bool available) {
    // The first report sets the starting state and probes without a slot. Later ones count only
    // when the network goes from unavailable to available, and then only if the current slot is
    // not stored yet.
    if (!m_hasInitialPathState) {
        m_hasInitialPathState = true;
        m_isNetworkAvailable = available;
        if (available)
            startScheduledCheck(std::nullopt);
        return;
    }
    const bool was = m_isNetworkAvailable;
    m_isNetworkAvailable = available;
    if (available && !was)
        startDueCheckAt(nowUnix());
}

void UpdateCheckService::didFindValidUpdate(const UpdateFeedItem& item) {
    // During an interactive update the panel already shows progress, which a second offer would
    // replace.
    if (m_isRunningInteractiveUpdate)
        return;
    UpdateReleaseInfo release;
    release.currentVersion =
        m_dependencies.currentVersion.isEmpty() ? QStringLiteral("1.0") : m_dependencies.currentVersion;
    release.latestVersion = item.version;
    release.releaseNotes = UpdateReleaseNotes::make(
        item.description, item.fullReleaseNotesLink ? item.fullReleaseNotesLink : item.releaseNotesLink);
    // The bridge puts this release into its progress states, so it is set before the user can
    // accept the offer.
    m_dependencies.bridge.activeRelease = release;
    m_dependencies.panel.showAvailable(
        release,
        [this, alive = std::weak_ptr<int>(m_lifetime)] {
            if (!alive.expired())
                beginInteractiveInstall();
        },
        [this, alive = std::weak_ptr<int>(m_lifetime)] {
            if (!alive.expired())
                m_dependencies.panel.dismiss();
        });
}

void UpdateCheckService::beginInteractiveInstall() {
    if (m_dependencies.activateApplication)
        m_dependencies.activateApplication();
    // Set before requestInstall, which drops the request when no interactive update is running.
    // The panel shows the preparing state at once, even if the install has to wait for another
    // session.
    m_isRunningInteractiveUpdate = true;
    m_dependencies.bridge.startWindowSuppression();
    m_dependencies.bridge.showPreparingDownload();
    requestInstall();
}

void UpdateCheckService::requestInstall() {
    if (!m_isRunningInteractiveUpdate) {
        m_pendingInstallRequest = false;
        return;
    }
    // The probe that found the update may still be in session when the user accepts. The request
    // is then remembered, and didFinishUpdateCycle takes it up again.
    if (updater().sessionInProgress()) {
        m_pendingInstallRequest = true;
        return;
    }
    m_pendingInstallRequest = false;
    updater().checkForUpdates();
}

void UpdateCheckService::didNotFindUpdate() {
    finishNoUpdate();
}

void UpdateCheckService::finishNoUpdate() {
    // Read before it is cleared, since it decides whether the panel is closed. After a background
    // probe the panel is left alone.
    const bool wasInteractive = m_isRunningInteractiveUpdate;
    m_isRunningInteractiveUpdate = false;
    m_pendingInstallRequest = false;
    if (wasInteractive)
        m_dependencies.bridge.dismissPanel();
    else
        m_dependencies.bridge.stopWindowSuppression();
}

void UpdateCheckService::didFinishUpdateCycle(CheckKind, const std::optional<UpdateError>&) {
    m_isChecking = false;
    m_dependencies.scheduler.cancel(m_probeDeadline);
    m_probeDeadline = 0;
    // Empty for a check without a slot and after an abort, so in both cases the stored slot stays
    // as it was.
    if (m_scheduledSlotInFlight)
        m_dependencies.defaults.setDouble(lastScheduledCheckKey, *m_scheduledSlotInFlight);
    m_scheduledSlotInFlight.reset();
    if (m_pendingInstallRequest)
        m_dependencies.scheduler.post([this, alive = std::weak_ptr<int>(m_lifetime)] {
            if (!alive.expired())
                requestInstall();
        });
}

void UpdateCheckService::willDownloadUpdate(const UpdateFeedItem&) {
    m_dependencies.bridge.showPreparingDownload();
}

void UpdateCheckService::didDownloadUpdate(const UpdateFeedItem&) {
    m_dependencies.bridge.showExtracting();
}

void UpdateCheckService::failedToDownloadUpdate(const UpdateFeedItem&, const UpdateError& error) {
    m_dependencies.bridge.startWindowSuppression();
    m_dependencies.panel.showError(error.description, {});
}

void UpdateCheckService::willExtractUpdate(const UpdateFeedItem&) {
    m_dependencies.bridge.showExtracting();
}

void UpdateCheckService::didExtractUpdate(const UpdateFeedItem&) {
    m_dependencies.bridge.showApplyingUpdate();
}

void UpdateCheckService::willInstallUpdate(const UpdateFeedItem&) {
    m_dependencies.bridge.showApplyingUpdate();
}

void UpdateCheckService::willRelaunchApplication() {
    m_isRunningInteractiveUpdate = false;
    m_dependencies.bridge.dismissPanel();
}

void UpdateCheckService::didAbortWithError(const UpdateError& error) {
    finishAbortedUpdate(error);
}

void UpdateCheckService::finishAbortedUpdate(const UpdateError& error) {
    // Shared by the updater's abort and the probe deadline. The slot is dropped unstored and the
    // waiting install forgotten, so a didFinishUpdateCycle that follows finds nothing to store or
    // resume.
    m_isChecking = false;
    m_scheduledSlotInFlight.reset();
    m_pendingInstallRequest = false;
    m_dependencies.scheduler.cancel(m_probeDeadline);
    m_probeDeadline = 0;
    if (m_isRunningInteractiveUpdate) {
        // A cancelled update closes its panel without an error.
        if (!error.isCancellation())
            m_dependencies.panel.showError(error.description, {});
        m_isRunningInteractiveUpdate = false;
    }
    m_dependencies.bridge.stopWindowSuppression();
}

} // namespace zelko
