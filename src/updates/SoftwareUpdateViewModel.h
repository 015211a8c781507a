/*
 * Declares the state that one changed() signal announces as a whole, the commands that start work
 * and the delegate callbacks that bring its results. A command leads to the updater, the answer to
 * a did or will method, and an outcome from there to an apply method that rewrites the state.
 * Absent values are held as optionals, and the text getters turn them into empty strings for the
 * properties.
 */
#pragma once

#include "foundation/Scheduler.h"
#include "updates/UpdateFramework.h"
#include "updates/UpdateReleaseNotes.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zelko {

class UpdateCustomUIBridge;
class UpdatePanelManager;

// The About section's view of the updater: a check that only asks whether an update exists,
// its outcome for the section, and the installation through the update panel. It owns an
// updater of its own with the shared bridge as driver. Main thread.
class SoftwareUpdateViewModel final : public QObject, public UpdaterDelegate {
    Q_OBJECT
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY changed)
    Q_PROPERTY(QString latestVersion READ latestVersionText NOTIFY changed)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY changed)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
public:
    // The three references are not owned and must outlive this object.
    struct Dependencies {
        Scheduler& scheduler;
        UpdatePanelManager& panel;
        UpdateCustomUIBridge& bridge;
        // Called once, on the first use of the updater, and handed the bridge and this object as
        // delegate.
        UpdaterFactory makeUpdater;
        QString currentVersion;
        // May be empty; installUpdate() tests it before the call.
        std::function<void()> activateApplication;
    };

    explicit SoftwareUpdateViewModel(Dependencies dependencies, QObject* parent = nullptr);
    ~SoftwareUpdateViewModel() override;

    bool updateAvailable() const { return m_updateAvailable; }
    const std::optional<QString>& latestVersion() const { return m_latestVersion; }
    QString latestVersionText() const { return m_latestVersion.value_or(QString()); }
    const std::optional<UpdateReleaseNotes>& releaseNotes() const { return m_releaseNotes; }
    QString statusMessage() const { return m_statusMessage; }
    bool isChecking() const { return m_isChecking; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    QString currentVersion() const { return m_currentVersion; }
    bool isRunningInteractiveUpdate() const { return m_isRunningInteractiveUpdate; }
    // Set by the section on its first display so that later displays start no check of their own.
    bool didLoadInitialState = false;

    std::optional<UpdateReleaseInfo> currentReleaseInfo() const;
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void showUpdatePanel();
    void installUpdate();

    // These act at once, while the delegate methods below post them for a later turn.
    void applyFoundUpdate(const UpdateFeedItem& item);
    void applyNoUpdate();
    void applyDownloadFailure(const UpdateError& error);
    void applyAbort(const UpdateError& error);

    // UpdaterDelegate: each answer runs on a later turn, in order.
    void didFindValidUpdate(const UpdateFeedItem& item) override;
    void didNotFindUpdate() override;
    void willDownloadUpdate(const UpdateFeedItem&) override;
    void didDownloadUpdate(const UpdateFeedItem&) override;
    void failedToDownloadUpdate(const UpdateFeedItem&, const UpdateError& error) override;
    void willExtractUpdate(const UpdateFeedItem&) override;
    void didExtractUpdate(const UpdateFeedItem&) override;
    void willInstallUpdate(const UpdateFeedItem&) override;
    void willRelaunchApplication() override;
    void didAbortWithError(const UpdateError& error) override;

    // The delay before the background check that installs.
    static constexpr double installCheckDelay = 0.1;

Q_SIGNALS:
    void changed();

private:
    // Use this rather than m_updater, which is null until the first call.
    Updater& updater();
    void later(std::function<void()> work);

    Dependencies m_dependencies;
    // Declared after m_dependencies and so destroyed before it.
    std::unique_ptr<Updater> m_updater;
    bool m_updateAvailable = false;
    std::optional<QString> m_latestVersion;
    std::optional<UpdateReleaseNotes> m_releaseNotes;
    QString m_statusMessage;
    bool m_isChecking = false;
    std::optional<QString> m_errorMessage;
    QString m_currentVersion;
    bool m_isRunningInteractiveUpdate = false;
    // Carries no data; callbacks keep a weak pointer to it. As the last member it is destroyed
    // first, so a callback that runs while m_updater is being torn down finds it expired.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace zelko
