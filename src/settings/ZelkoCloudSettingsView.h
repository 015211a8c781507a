#pragma once

#include "cloud/ZelkoCloudFileSizeLimitsEditorModel.h"
#include "cloud/ZelkoCloudStatus.h"
#include "cloud/ZelkoCloudSyncMode.h"
#include "foundation/CancellationToken.h"
#include "foundation/Date.h"
#include "settings/SettingsToastCenter.h"
#include "settings/ZelkoCloudPhoneAppCard.h"
#include "settings/ZelkoCloudRecoveryKeySheet.h"
#include "settings/ZelkoCloudResetEncryptionSheet.h"
#include "settings/ZelkoCloudUnlockSheet.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimeZone>
#include <QVariantList>
#include <functional>
#include <optional>

namespace zelko {

class Pasteboard;
class Scheduler;
class UserDefaults;
class ZelkoAccountCoordinator;
class ZelkoCloudCoordinator;
class ClipboardViewModel;

// --- The pane's rules, each a plain function of what the coordinators publish -----------------------

// What the participation switch shows: the position the user chose while the coordinator carries
// it out, else the coordinator's own.
bool cloudDisplayedParticipation(std::optional<bool> pendingParticipation, bool isParticipating);
bool cloudShowsParticipationProgress(bool isUpdatingParticipation, bool isParticipating,
                                     const ZelkoCloudStatus& status, bool isEncryptionBusy);
bool cloudCanSyncNow(bool isParticipating, bool isSignedIn, bool cloudAccountAvailable,
                     bool hasActiveSyncKey);
// The stored sync-mode text as a mode; anything but the three stored texts is additionsOnly.
ZelkoCloudSyncMode cloudSyncModeFromStored(const std::optional<QString>& stored);

// How the status row draws a status.
enum class CloudStatusTint { Secondary, Orange, Accent, Green };
QString cloudStatusSymbol(const ZelkoCloudStatus& status);
CloudStatusTint cloudStatusTint(const ZelkoCloudStatus& status);
QString cloudStatusTintName(CloudStatusTint tint);

// The toast a new status brings, if any.
struct CloudStatusToast {
    QString text;
    SettingsToastStyle style = SettingsToastStyle::Error;
    double duration = 0;
    bool operator==(const CloudStatusToast&) const = default;
};
std::optional<CloudStatusToast> cloudStatusToast(const ZelkoCloudStatus& status, bool isParticipating);

// The one button at the end of the status row.
enum class CloudStatusButton {
    // The cloud database is not reachable with this computer's files: check it again once they
    // are set up.
    CheckDatabase,
    EnterKey,
    SyncNow,
    TryAgain,
};
struct CloudStatusButtonState {
    CloudStatusButton button = CloudStatusButton::SyncNow;
    bool enabled = false;
    bool primary = false;
    bool operator==(const CloudStatusButtonState&) const = default;
};
CloudStatusButtonState cloudStatusButton(const ZelkoCloudStatus& status, bool requiresRecoveryKey,
                                         bool isParticipating, bool canSyncNow, bool isUpdatingParticipation);
QString cloudStatusButtonTitle(CloudStatusButton button);

// "Not yet", or the time alone (short style) in `locale` and `zone`.
QString cloudLastSyncText(const std::optional<Date>& lastSync, const QLocale& locale,
                          const QTimeZone& zone = QTimeZone::systemTimeZone());

// The switch position the user chose and what the pane then asks of the coordinator.
struct CloudParticipationChoice {
    std::optional<bool> pendingParticipation;
    bool participation = false; // the value passed to setParticipation
};
CloudParticipationChoice cloudParticipationChoice(bool value, bool isSignedIn);

// --- The pane ------------------------------------------------------------------------------------

// The Cloud section: joining and leaving, the status with Sync Now, the sync mode, the file size
// limits, the phone app and the item notifications, and the Recovery Key sheets. It keeps no sync
// state: it shows what the Cloud and account coordinators publish and calls them for every
// action; each new status or error they publish becomes a toast. Main thread only.
class ZelkoCloudSettingsView : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY changed)
    Q_PROPERTY(bool displayedParticipation READ displayedParticipation NOTIFY changed)
    Q_PROPERTY(bool isUpdatingParticipation READ isUpdatingParticipation NOTIFY changed)
    Q_PROPERTY(bool isParticipating READ isParticipating NOTIFY changed)
    Q_PROPERTY(bool showsProgressCard READ showsProgressCard NOTIFY changed)
    Q_PROPERTY(bool canSyncNow READ canSyncNow NOTIFY changed)
    Q_PROPERTY(QString participationSubtitle READ participationSubtitle NOTIFY changed)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY changed)
    Q_PROPERTY(QString statusDetail READ statusDetail NOTIFY changed)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed)
    Q_PROPERTY(QString statusTint READ statusTint NOTIFY changed)
    Q_PROPERTY(QString statusButtonTitle READ statusButtonTitle NOTIFY changed)
    Q_PROPERTY(bool statusButtonEnabled READ statusButtonEnabled NOTIFY changed)
    Q_PROPERTY(bool statusButtonPrimary READ statusButtonPrimary NOTIFY changed)
    Q_PROPERTY(bool showsDatabaseSetup READ showsDatabaseSetup NOTIFY changed)
    Q_PROPERTY(QString databaseProblemText READ databaseProblemText NOTIFY changed)
    Q_PROPERTY(QString deviceCountText READ deviceCountText NOTIFY changed)
    Q_PROPERTY(QString pendingCountText READ pendingCountText NOTIFY changed)
    Q_PROPERTY(QString lastSyncText READ lastSyncText NOTIFY changed)
    Q_PROPERTY(QVariantList syncModes READ syncModes NOTIFY changed)
    Q_PROPERTY(QString selectedSyncMode READ selectedSyncMode NOTIFY changed)
    Q_PROPERTY(zelko::ZelkoCloudPhoneAppCard* phoneCard READ phoneCard CONSTANT)
    Q_PROPERTY(zelko::ZelkoCloudFileSizeLimitsEditorModel* fileLimits READ fileLimits CONSTANT)
    Q_PROPERTY(zelko::ZelkoCloudRecoveryKeySheet* recoveryKeySheet READ recoveryKeySheet NOTIFY sheetsChanged)
    Q_PROPERTY(zelko::ZelkoCloudUnlockSheet* unlockSheet READ unlockSheet NOTIFY sheetsChanged)
    Q_PROPERTY(zelko::ZelkoCloudResetEncryptionSheet* resetSheet READ resetSheet NOTIFY sheetsChanged)
    Q_PROPERTY(bool showsRecoveryKeyRemoval READ showsRecoveryKeyRemoval NOTIFY sheetsChanged)
    Q_PROPERTY(zelko::SettingsToastCenter* toastCenter READ toastCenter CONSTANT)
public:
    struct Dependencies {
        ZelkoAccountCoordinator& account;
        ZelkoCloudCoordinator& cloud;
        SettingsToastCenter& toastCenter;
        UserDefaults& defaults;
        Scheduler& scheduler;
        Pasteboard& pasteboard;
        // The history whose capture the copied Recovery Key must not become; may be null.
        ClipboardViewModel* history = nullptr;
        // Opens a web link; false when nothing took it.
        std::function<bool(const QUrl&)> openLink;
        // Starts a program with fixed arguments, no shell; false when it could not start.
        std::function<bool(const QString&, const QStringList&)> startProgram;
        // The desktop names of XDG_CURRENT_DESKTOP.
        QStringList desktops;
        std::function<void()> bringSettingsToFront;
    };

    static constexpr double statusErrorToastDuration = 5;
    static constexpr double removalToastDuration = 5;

    explicit ZelkoCloudSettingsView(Dependencies dependencies, QObject* parent = nullptr);
    ~ZelkoCloudSettingsView() override;

    bool isSignedIn() const;
    bool isParticipating() const;
    bool isUpdatingParticipation() const;
    std::optional<bool> pendingParticipation() const { return m_pendingParticipation; }
    bool displayedParticipation() const;
    bool showsParticipationProgress() const;
    bool showsProgressCard() const { return displayedParticipation() && showsParticipationProgress(); }
    bool canSyncNow() const;
    QString participationSubtitle() const;
    QString statusTitle() const;
    QString statusDetail() const;
    QString statusSymbol() const;
    QString statusTint() const;
    CloudStatusButtonState statusButton() const;
    QString statusButtonTitle() const { return cloudStatusButtonTitle(statusButton().button); }
    bool statusButtonEnabled() const { return statusButton().enabled; }
    bool statusButtonPrimary() const { return statusButton().primary; }
    // The cloud database cannot be opened with this computer's files: the pane shows what to put
    // in them, also while Cloud is off (a failed join turns it off again).
    bool showsDatabaseSetup() const;
    // What stands in the way, above the set-up steps.
    QString databaseProblemText() const;
    QString deviceCountText() const;
    QString pendingCountText() const;
    QString lastSyncText() const;
    QVariantList syncModes() const;
    QString selectedSyncMode() const;
    ZelkoCloudPhoneAppCard* phoneCard() const { return m_phoneCard; }
    ZelkoCloudFileSizeLimitsEditorModel* fileLimits() const { return m_fileLimits; }
    ZelkoCloudRecoveryKeySheet* recoveryKeySheet() const { return m_recoveryKeySheet; }
    ZelkoCloudUnlockSheet* unlockSheet() const { return m_unlockSheet; }
    ZelkoCloudResetEncryptionSheet* resetSheet() const { return m_resetSheet; }
    bool showsRecoveryKeyRemoval() const { return m_showsRecoveryKeyRemoval; }
    // The sheets show its messages themselves, over the window's.
    SettingsToastCenter* toastCenter() const { return &m_toastCenter; }

    // The pane came on screen: refresh Cloud, then check the notification permission.
    Q_INVOKABLE void handleAppear();
    Q_INVOKABLE void handleDisappear();
    // One of Zelko's windows became active while the pane shows.
    Q_INVOKABLE void applicationDidBecomeActive();
    Q_INVOKABLE void setParticipationSwitch(bool value);
    Q_INVOKABLE void pressStatusButton();
    Q_INVOKABLE void selectSyncMode(const QString& storedText);
    // The sheets and the removal confirmation. Nothing in the pane offers the reset or the
    // removal; they open as soon as their state is set.
    Q_INVOKABLE void presentEncryptionReset();
    Q_INVOKABLE void presentRecoveryKeyRemoval();
    Q_INVOKABLE void closeUnlockSheet();
    Q_INVOKABLE void closeResetSheet();
    // The Recovery Key sheet went away other than by Done or a saved file.
    Q_INVOKABLE void recoveryKeySheetDismissed();
    Q_INVOKABLE void cancelRecoveryKeyRemoval();
    Q_INVOKABLE void confirmRecoveryKeyRemoval();

    void checkNotificationPermission();

Q_SIGNALS:
    void changed();
    void sheetsChanged();

private:
    void coordinatorChanged();
    void defaultsChanged(const QString& key);
    void syncRecoveryKeySheet();
    void setUnlockSheetShown(bool shown);
    void setResetSheetShown(bool shown);

    QPointer<ZelkoAccountCoordinator> m_account;
    QPointer<ZelkoCloudCoordinator> m_cloud;
    SettingsToastCenter& m_toastCenter;
    UserDefaults& m_defaults;
    Scheduler& m_scheduler;
    Pasteboard& m_pasteboard;
    QPointer<ClipboardViewModel> m_history;
    std::function<void()> m_bringSettingsToFront;

    std::optional<bool> m_pendingParticipation;
    ZelkoCloudFileSizeLimitsEditorModel* m_fileLimits = nullptr;
    ZelkoCloudPhoneAppCard* m_phoneCard = nullptr;
    ZelkoCloudRecoveryKeySheet* m_recoveryKeySheet = nullptr;
    ZelkoCloudUnlockSheet* m_unlockSheet = nullptr;
    ZelkoCloudResetEncryptionSheet* m_resetSheet = nullptr;
    bool m_showsRecoveryKeyRemoval = false;
    std::optional<CancellationToken> m_appearToken;

    // What the coordinator published last, so that reactions follow changes only.
    ZelkoCloudStatus m_lastStatus;
    std::optional<QString> m_lastEncryptionError;
    bool m_lastUpdatingParticipation = false;
    std::optional<QString> m_lastSyncMode;
    std::optional<bool> m_lastNotificationsEnabled;
};

} // namespace zelko
