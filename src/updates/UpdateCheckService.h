#pragma once

#include "foundation/Scheduler.h"
#include "updates/UpdateFramework.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace zelko {

class NetworkPathMonitor;
class SystemClockMonitor;
class SystemWakeMonitor;
class UpdateCustomUIBridge;
class UpdatePanelManager;
class UserDefaults;

// Looks for updates in the background, without a window of its own: at start, once in every
// half-day slot of UTC (from 00:00 and 12:00), after a wake, after the clock was set and when the
// network returns; offers a found update in the update panel. Main thread.
class UpdateCheckService final : public QObject, public UpdaterDelegate {
    Q_OBJECT
public:
    static inline const QString lastScheduledCheckKey = QStringLiteral("updater.lastScheduledCheckSlotAt");
    static constexpr double slotLength = 43200;
    // A probe that has not ended by then counts as aborted, so that it never blocks later ones.
    static constexpr double probeTimeout = 120;

    struct Dependencies {
        UserDefaults& defaults;
        Scheduler& scheduler;
        UpdatePanelManager& panel;
        UpdateCustomUIBridge& bridge;
        UpdaterFactory makeUpdater;
        QString currentVersion;
        // Absent monitors report nothing (no network reports: probes wait for none).
        NetworkPathMonitor* network = nullptr;
        SystemWakeMonitor* wake = nullptr;
        SystemClockMonitor* clock = nullptr;
        std::function<void()> activateApplication;
    };

    explicit UpdateCheckService(Dependencies dependencies, QObject* parent = nullptr);
    ~UpdateCheckService() override;

    // Once per process.
    void start();

    // The start of the half-day UTC slot that holds `date`, as seconds since 1970.
    static double scheduledCheckSlotStart(double unixTime);

    bool isStarted() const { return m_monitorStarted; }
    bool isChecking() const { return m_isChecking; }
    bool isRunningInteractiveUpdate() const { return m_isRunningInteractiveUpdate; }
    bool hasPendingInstallRequest() const { return m_pendingInstallRequest; }
    std::optional<double> scheduledSlotInFlight() const { return m_scheduledSlotInFlight; }

    // UpdaterDelegate
    void didFindValidUpdate(const UpdateFeedItem& item) override;
    void didNotFindUpdate() override;
    void didFinishUpdateCycle(CheckKind kind, const std::optional<UpdateError>& error) override;
    void willDownloadUpdate(const UpdateFeedItem&) override;
    void didDownloadUpdate(const UpdateFeedItem&) override;
    void failedToDownloadUpdate(const UpdateFeedItem&, const UpdateError& error) override;
    void willExtractUpdate(const UpdateFeedItem&) override;
    void didExtractUpdate(const UpdateFeedItem&) override;
    void willInstallUpdate(const UpdateFeedItem&) override;
    void willRelaunchApplication() override;
    void didAbortWithError(const UpdateError& error) override;

private:
    Updater& updater();
    void scheduleNextSlotTimer();
    void runDueCheck();
    void runDueCheckAfterWakeOrClockChange();
    void startDueCheckAt(double unixNow);
    void startScheduledCheck(std::optional<double> slot);
    void handlePathUpdate(bool available);
    void beginInteractiveInstall();
    void requestInstall();
    void finishNoUpdate();
    void finishAbortedUpdate(const UpdateError& error);
    double storedSlot() const;
    double nowUnix() const;

    Dependencies m_dependencies;
    std::unique_ptr<Updater> m_updater;
    bool m_isChecking = false;
    bool m_isRunningInteractiveUpdate = false;
    bool m_pendingInstallRequest = false;
    bool m_monitorStarted = false;
    bool m_isNetworkAvailable = false;
    bool m_hasInitialPathState = false;
    TimerId m_slotTimer = 0;
    TimerId m_probeDeadline = 0;
    std::optional<double> m_scheduledSlotInFlight;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace zelko
