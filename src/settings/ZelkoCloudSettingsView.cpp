/*
 * Drives the cloud settings pane: free functions map the coordinator's status and flags to
 * symbols, tints, toasts and buttons, and the view feeds them live values. Signals from the
 * coordinator, account, defaults and language notifier come in and leave as changed or
 * sheetsChanged; last seen values decide whether a toast or a call to the coordinator follows.
 * User actions go the other way, to the coordinator or, for the sync mode, into the defaults,
 * whose change signal then reaches the coordinator. The sheets are child objects, replaced through
 * deleteLater.
 */
#include "settings/ZelkoCloudSettingsView.h"

#include "account/ZelkoAccountCoordinator.h"
#include "capture/ClipboardViewModel.h"
#include "cloud/ZelkoCloudFileSizeLimitsEditorModel.h"
#include "cloudsync/ZelkoCloudCoordinator.h"
#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsErrorText.h"
#include "settings/ZelkoCloudPhoneAppCard.h"
#include "settings/ZelkoCloudRecoveryKeySheet.h"
#include "settings/ZelkoCloudResetEncryptionSheet.h"
#include "settings/ZelkoCloudUnlockSheet.h"

#include <QVariantMap>

namespace zelko {

using Case = ZelkoCloudStatus::Case;

// --- Rules ----------------------------------------------------------------------------------------

bool cloudDisplayedParticipation(std::optional<bool> pendingParticipation, bool isParticipating) {
    // A switch value still on its way wins over the coordinator's: pending true with
    // isParticipating false shows the switch on. Without a pending value the real state shows.
    return pendingParticipation.value_or(isParticipating);
}

bool cloudShowsParticipationProgress(bool isUpdatingParticipation, bool isParticipating,
                                     const ZelkoCloudStatus& status, bool isEncryptionBusy) {
    return isUpdatingParticipation ||
           (isParticipating && status.statusCase() == Case::checking && !isEncryptionBusy);
}

bool cloudCanSyncNow(bool isParticipating, bool isSignedIn, bool cloudAccountAvailable,
                     bool hasActiveSyncKey) {
    return isParticipating && isSignedIn && cloudAccountAvailable && hasActiveSyncKey;
}

// A missing text and one that names no mode both give additionsOnly, the mode in which deletions
// stay on this device.
ZelkoCloudSyncMode cloudSyncModeFromStored(const std::optional<QString>& stored) {
    if (!stored)
        return ZelkoCloudSyncMode::additionsOnly;
    return cloudSyncMode::fromStoredText(*stored).value_or(ZelkoCloudSyncMode::additionsOnly);
}

QString cloudStatusSymbol(const ZelkoCloudStatus& status) {
    switch (status.statusCase()) {
    case Case::disabled:
        return QStringLiteral("pause.circle");
    case Case::iCloudRequired:
        return QStringLiteral("icloud.slash");
    case Case::checking:
    case Case::syncing:
        return QStringLiteral("arrow.triangle.2.circlepath");
    case Case::ready:
        return QStringLiteral("checkmark.circle.fill");
    default:
        return QStringLiteral("exclamationmark.triangle.fill");
    }
}

// Keep the groups in step with cloudStatusSymbol(), with one difference: iCloudRequired has its
// own symbol there but takes the default orange here.
CloudStatusTint cloudStatusTint(const ZelkoCloudStatus& status) {
    switch (status.statusCase()) {
    case Case::disabled:
        return CloudStatusTint::Secondary;
    case Case::checking:
    case Case::syncing:
        return CloudStatusTint::Accent;
    case Case::ready:
        return CloudStatusTint::Green;
    default:
        return CloudStatusTint::Orange;
    }
}

QString cloudStatusTintName(CloudStatusTint tint) {
    switch (tint) {
    case CloudStatusTint::Secondary:
        return QStringLiteral("secondary");
    case CloudStatusTint::Orange:
        return QStringLiteral("orange");
    case CloudStatusTint::Accent:
        return QStringLiteral("accent");
    case CloudStatusTint::Green:
        return QStringLiteral("green");
    }
    return QStringLiteral("secondary");
}

// Gives nullopt where no message is due: for the cases left to default, such as ready or syncing,
// for a failure without text, and for a missing key on a computer that doesn't take part.
std::optional<CloudStatusToast> cloudStatusToast(const ZelkoCloudStatus& status, bool isParticipating) {
    constexpr double shortToast = ZelkoCloudSettingsView::statusErrorToastDuration;
    switch (status.statusCase()) {
    case Case::failed:
        if (status.failureMessage().isEmpty())
            return std::nullopt;
        // The coordinator's sentences stand; a bare code gets the Cloud sentence for it.
        return CloudStatusToast{settingsStatusText(status.failureMessage(), SettingsErrorContext::Cloud),
                                SettingsToastStyle::Error, 7};
    case Case::iCloudRequired:
        return CloudStatusToast{
            appLocalizedString(QStringLiteral(
                "Set up the cloud database in ~/.pg_service.conf and ~/.pgpass to use Zelko Cloud.")),
            SettingsToastStyle::Error, shortToast};
    case Case::temporarilyUnavailable:
        return CloudStatusToast{appLocalizedString(QStringLiteral(
                                    "Zelko Cloud can't connect right now. We'll retry automatically.")),
                                SettingsToastStyle::Error, shortToast};
    case Case::rateLimited:
        return CloudStatusToast{
            appLocalizedString(QStringLiteral("Zelko Cloud is busy. We'll try the sync again in a moment.")),
            SettingsToastStyle::Error, shortToast};
    case Case::encryptionKeyUnavailable:
        if (!isParticipating)
            return std::nullopt;
        return CloudStatusToast{
            appLocalizedString(QStringLiteral("Enter your Recovery Key to continue syncing this computer.")),
            SettingsToastStyle::Error, shortToast};
    default:
        return std::nullopt;
    }
}

// The order of the tests decides. A missing database comes before a missing key, so iCloudRequired
// with requiresRecoveryKey true still gives CheckDatabase; the key in turn comes before any sync.
CloudStatusButtonState cloudStatusButton(const ZelkoCloudStatus& status, bool requiresRecoveryKey,
                                         bool isParticipating, bool canSyncNow,
                                         bool isUpdatingParticipation) {
    if (status.statusCase() == Case::iCloudRequired)
        return {CloudStatusButton::CheckDatabase, !isUpdatingParticipation, true};
    if (requiresRecoveryKey)
        return {CloudStatusButton::EnterKey, true, true};
    // With participation off, the canSyncNow that the pane passes is false as well, so the button
    // reads Sync Now but is disabled.
    if (!isParticipating || canSyncNow)
        return {CloudStatusButton::SyncNow, canSyncNow, false};
    const bool enabled = status.statusCase() != Case::checking && !isUpdatingParticipation;
    return {CloudStatusButton::TryAgain, enabled, false};
}

QString cloudStatusButtonTitle(CloudStatusButton button) {
    switch (button) {
    case CloudStatusButton::CheckDatabase:
        return appLocalizedString(QStringLiteral("Check Again"));
    case CloudStatusButton::EnterKey:
        return appLocalizedString(QStringLiteral("Enter Key"));
    case CloudStatusButton::SyncNow:
        return appLocalizedString(QStringLiteral("Sync Now"));
    case CloudStatusButton::TryAgain:
        return appLocalizedString(QStringLiteral("Try Again"));
    }
    return {};
}

// Shows the time of day without a date, in the given zone: a sync at 14:05 UTC reads 16:05 in a
// zone two hours ahead when the locale writes 24-hour times.
QString cloudLastSyncText(const std::optional<Date>& lastSync, const QLocale& locale, const QTimeZone& zone) {
    if (!lastSync)
        return appLocalizedString(QStringLiteral("Not yet"));
    return locale.toString(lastSync->toQDateTime().toTimeZone(zone).time(), QLocale::ShortFormat);
}

// pendingParticipation is what the switch shows until the update ends, participation is what the
// coordinator is asked for. Signed in, true gives true for both; signed out, false gives false for
// both, so switching off needs no sign-in here.
CloudParticipationChoice cloudParticipationChoice(bool value, bool isSignedIn) {
    // Signed out, the coordinator refuses and says why; the switch stays where it was.
    if (value && !isSignedIn)
        return {std::nullopt, true};
    return {value, value};
}

// --- The pane -------------------------------------------------------------------------------------

namespace {

// Plain UTF-8 literals, translated by syncModes() at each call, so the table follows a language
// switch without being rebuilt.
struct SyncModeOption {
    ZelkoCloudSyncMode mode;
    const char* title;
    const char* subtitle;
    const char* symbol;
    const char* hint;
};

// The order here is the order of the list that syncModes() returns.
const SyncModeOption syncModeOptions[] = {
    {ZelkoCloudSyncMode::additionsOnly, "Additions Only", "Share new items only", "plus.circle",
     "New clipboard items are shared. Deleting an item affects only this device."},
    {ZelkoCloudSyncMode::full, "Full Sync", "Share items and deletions", "arrow.triangle.2.circlepath",
     "New clipboard items and deletions are shared with every participating device."},
    {ZelkoCloudSyncMode::receiveOnly, "Receive Only", "Receive only, never send", "arrow.down.circle",
     "This device receives items from your other devices but never sends its own copies or deletions."},
};

} // namespace

ZelkoCloudSettingsView::ZelkoCloudSettingsView(Dependencies d, QObject* parent)
    : QObject(parent), m_account(&d.account), m_cloud(&d.cloud), m_toastCenter(d.toastCenter),
      m_defaults(d.defaults), m_scheduler(d.scheduler), m_pasteboard(d.pasteboard), m_history(d.history),
      m_bringSettingsToFront(std::move(d.bringSettingsToFront)) {
    m_fileLimits = new ZelkoCloudFileSizeLimitsEditorModel(d.defaults, this);
    m_fileLimits->setLocale(currentAppLocale().toQLocale());
    m_phoneCard = new ZelkoCloudPhoneAppCard(d.defaults, d.cloud, d.account, std::move(d.openLink),
                                             std::move(d.startProgram), std::move(d.desktops), this);
    // The present state is the baseline for coordinatorChanged() and defaultsChanged(). An error
    // that was there before the pane was made therefore raises no toast.
    m_lastStatus = d.cloud.status();
    m_lastEncryptionError = d.cloud.encryptionError();
    m_lastUpdatingParticipation = d.cloud.isUpdatingParticipation();
    m_lastSyncMode = d.defaults.stringValue(ZelkoCloudCoordinator::syncModeDefaultsKey);
    m_lastNotificationsEnabled = d.defaults.boolValue(ZelkoCloudCoordinator::itemNotificationsDefaultsKey);
    connect(&d.cloud, &ZelkoCloudCoordinator::changed, this, &ZelkoCloudSettingsView::coordinatorChanged);
    connect(&d.account, &ZelkoAccountCoordinator::userChanged, this, &ZelkoCloudSettingsView::changed);
    connect(&d.defaults, &UserDefaults::changed, this, &ZelkoCloudSettingsView::defaultsChanged);
    connect(&AppLanguageNotifier::shared(), &AppLanguageNotifier::appLanguageDidChange, this,
            &ZelkoCloudSettingsView::changed);
    // A key may already be waiting to be shown from before this object was connected, and no
    // further signal need come for it.
    syncRecoveryKeySheet();
}

ZelkoCloudSettingsView::~ZelkoCloudSettingsView() {
    // Keeps a pending appear coroutine from going on to the permission check after its refresh.
    handleDisappear();
}

// --- What the pane shows ----------------------------------------------------------------------------

bool ZelkoCloudSettingsView::isSignedIn() const {
    return m_account && m_account->isSignedIn();
}

bool ZelkoCloudSettingsView::isParticipating() const {
    return m_cloud && m_cloud->isParticipating();
}

bool ZelkoCloudSettingsView::isUpdatingParticipation() const {
    return m_cloud && m_cloud->isUpdatingParticipation();
}

bool ZelkoCloudSettingsView::displayedParticipation() const {
    return cloudDisplayedParticipation(m_pendingParticipation, isParticipating());
}

bool ZelkoCloudSettingsView::showsParticipationProgress() const {
    return m_cloud &&
           cloudShowsParticipationProgress(m_cloud->isUpdatingParticipation(), m_cloud->isParticipating(),
                                           m_cloud->status(), m_cloud->isEncryptionBusy());
}

bool ZelkoCloudSettingsView::canSyncNow() const {
    return m_cloud && cloudCanSyncNow(m_cloud->isParticipating(), isSignedIn(),
                                      m_cloud->iCloudAccountAvailable(), m_cloud->hasActiveSyncKey());
}

QString ZelkoCloudSettingsView::participationSubtitle() const {
    return displayedParticipation()
               ? appLocalizedString(QStringLiteral("Zelko Cloud sync is on for this computer."))
               : appLocalizedString(
                     QStringLiteral("Sync your clipboard history through your private cloud database."));
}

QString ZelkoCloudSettingsView::statusTitle() const {
    return m_cloud ? m_cloud->status().title() : QString();
}

QString ZelkoCloudSettingsView::statusDetail() const {
    return m_cloud ? m_cloud->status().detail() : QString();
}

QString ZelkoCloudSettingsView::statusSymbol() const {
    return m_cloud ? cloudStatusSymbol(m_cloud->status()) : QString();
}

QString ZelkoCloudSettingsView::statusTint() const {
    return cloudStatusTintName(m_cloud ? cloudStatusTint(m_cloud->status()) : CloudStatusTint::Secondary);
}

CloudStatusButtonState ZelkoCloudSettingsView::statusButton() const {
    if (!m_cloud)
        return {};
    return cloudStatusButton(m_cloud->status(), m_cloud->requiresRecoveryKey(), m_cloud->isParticipating(),
                             canSyncNow(), m_cloud->isUpdatingParticipation());
}

bool ZelkoCloudSettingsView::showsDatabaseSetup() const {
    return m_cloud && m_cloud->status().statusCase() == Case::iCloudRequired;
}

// An account status that isn't known yet and a missing coordinator both count as couldNotDetermine
// and get the general text of the default branch.
QString ZelkoCloudSettingsView::databaseProblemText() const {
    switch (m_cloud ? m_cloud->lastCloudAccountStatus().value_or(CloudAccountStatus::couldNotDetermine)
                    : CloudAccountStatus::couldNotDetermine) {
    case CloudAccountStatus::noAccount:
        return appLocalizedString(QStringLiteral(
            "Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. This "
            "computer has no \"zelko-cloud\" service in ~/.pg_service.conf yet."));
    case CloudAccountStatus::restricted:
        return appLocalizedString(QStringLiteral(
            "Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. The "
            "database turned this computer away: ~/.pgpass has no password for it, or the server refused "
            "the user or the password."));
    default:
        return appLocalizedString(QStringLiteral(
            "Zelko Cloud keeps its records in a PostgreSQL database that all your computers share. Zelko "
            "couldn't open it with this computer's settings: the service or its password is missing, or the "
            "server refused them."));
    }
}

QString ZelkoCloudSettingsView::deviceCountText() const {
    return QString::number(m_cloud ? m_cloud->connectedDeviceCount() : 0);
}

QString ZelkoCloudSettingsView::pendingCountText() const {
    return QString::number(m_cloud ? m_cloud->pendingCount() : 0);
}

QString ZelkoCloudSettingsView::lastSyncText() const {
    return cloudLastSyncText(m_cloud ? m_cloud->lastSyncDate() : std::nullopt,
                             currentAppLocale().toQLocale());
}

QVariantList ZelkoCloudSettingsView::syncModes() const {
    QVariantList modes;
    for (const SyncModeOption& option : syncModeOptions)
        modes.append(
            QVariantMap{{QStringLiteral("storedText"), cloudSyncMode::storedText(option.mode)},
                        {QStringLiteral("title"), appLocalizedString(QString::fromUtf8(option.title))},
                        {QStringLiteral("subtitle"), appLocalizedString(QString::fromUtf8(option.subtitle))},
                        {QStringLiteral("symbol"), QString::fromUtf8(option.symbol)},
                        {QStringLiteral("hint"), appLocalizedString(QString::fromUtf8(option.hint))}});
    return modes;
}

QString ZelkoCloudSettingsView::selectedSyncMode() const {
    // The stored text goes through the mode and back, so that unset or unknown text still selects
    // an entry: it comes out as the text of additionsOnly.
    return cloudSyncMode::storedText(
        cloudSyncModeFromStored(m_defaults.stringValue(ZelkoCloudCoordinator::syncModeDefaultsKey)));
}

// --- Reactions --------------------------------------------------------------------------------------

void ZelkoCloudSettingsView::coordinatorChanged() {
    if (!m_cloud)
        return;
    // The signal doesn't say what changed, so each watched value is compared with the last seen
    // one.
    const ZelkoCloudStatus status = m_cloud->status();
    if (!(status == m_lastStatus)) {
        // Stored before the toast is shown, so that a call coming back in here meanwhile finds the
        // new value and doesn't show the toast twice.
        m_lastStatus = status;
        if (const auto toast = cloudStatusToast(status, m_cloud->isParticipating()))
            m_toastCenter.show(toast->text, toast->style, toast->duration);
    }
    const std::optional<QString> error = m_cloud->encryptionError();
    if (error != m_lastEncryptionError) {
        m_lastEncryptionError = error;
        // An error that goes away is recorded without a toast, so the same text coming back later
        // counts as a change and is shown again.
        if (error)
            m_toastCenter.show(*error, SettingsToastStyle::Error, statusErrorToastDuration);
    }
    const bool updating = m_cloud->isUpdatingParticipation();
    if (updating != m_lastUpdatingParticipation) {
        m_lastUpdatingParticipation = updating;
        // The pending value is kept until the update ends. Dropped at its start, the switch would
        // jump back to the old state while the update runs.
        if (!updating)
            m_pendingParticipation.reset();
    }
    syncRecoveryKeySheet();
    Q_EMIT changed();
}

void ZelkoCloudSettingsView::defaultsChanged(const QString& key) {
    if (!m_cloud)
        return;
    // Applying the mode here, and not in selectSyncMode(), also covers a write to this key from
    // another place.
    if (key == ZelkoCloudCoordinator::syncModeDefaultsKey) {
        const auto stored = m_defaults.stringValue(key);
        if (stored == m_lastSyncMode)
            return;
        m_lastSyncMode = stored;
        m_cloud->applySyncMode(cloudSyncModeFromStored(stored));
        Q_EMIT changed();
    } else if (key == ZelkoCloudCoordinator::itemNotificationsDefaultsKey) {
        const auto stored = m_defaults.boolValue(key);
        if (stored == m_lastNotificationsEnabled)
            return;
        m_lastNotificationsEnabled = stored;
        // Unset counts as on, so removing a stored false turns the notifications on.
        m_cloud->setIOSItemNotificationsEnabled(stored.value_or(true));
    }
}

void ZelkoCloudSettingsView::handleAppear() {
    // Two appearances without a disappearance between them would leave two coroutines that both go
    // on to the permission check; cancelling the first token leaves one.
    handleDisappear();
    CancellationToken token;
    // The member is there for cancelling, the copy in the lambda for asking. The coroutine must
    // not ask m_appearToken, which may belong to a later appearance by then.
    m_appearToken = token;
    QPointer<ZelkoCloudSettingsView> self(this);
    startLater(m_scheduler, [self, token]() -> QCoro::Task<> {
        if (!self || !self->m_cloud)
            co_return;
        QPointer<ZelkoCloudCoordinator> cloud = self->m_cloud;
        // Cancelling the token doesn't stop the refresh; it only decides whether the permission
        // check follows. The pane may be gone after the await, so self is tested again.
        co_await cloud->refresh();
        if (self && !token.isCancelled())
            self->checkNotificationPermission();
    });
}

// Calling this twice, or without an appearance before it, does nothing; handleAppear() and the
// destructor rely on that.
void ZelkoCloudSettingsView::handleDisappear() {
    if (m_appearToken) {
        m_appearToken->cancel();
        m_appearToken.reset();
    }
}

void ZelkoCloudSettingsView::applicationDidBecomeActive() {
    checkNotificationPermission();
}

void ZelkoCloudSettingsView::checkNotificationPermission() {
    if (m_cloud && m_cloud->iOSItemNotificationsEnabled())
        m_cloud->checkNotificationPermission();
}

// --- Actions ------------------------------------------------------------------------------------------

void ZelkoCloudSettingsView::setParticipationSwitch(bool value) {
    // One update at a time: a second press would overwrite the pending value of the one that is
    // running.
    if (!m_cloud || m_cloud->isUpdatingParticipation())
        return;
    const CloudParticipationChoice choice = cloudParticipationChoice(value, isSignedIn());
    // Set and announced before the coordinator is called, so the switch moves at once and a change
    // reported during the call isn't overwritten afterwards. For value true while signed out this
    // is nullopt, and the switch goes on showing the real state.
    m_pendingParticipation = choice.pendingParticipation;
    Q_EMIT changed();
    m_cloud->setParticipation(choice.participation);
}

void ZelkoCloudSettingsView::pressStatusButton() {
    const CloudStatusButtonState state = statusButton();
    if (!m_cloud || !state.enabled)
        return;
    switch (state.button) {
    case CloudStatusButton::CheckDatabase:
        // Off, a new join is the check; on, the membership check asks the database again.
        if (!m_cloud->isParticipating()) {
            // Takes the same path as the switch, so the pending value and the sign-in rule hold
            // here as well.
            setParticipationSwitch(true);
            return;
        }
        [[fallthrough]];
    case CloudStatusButton::TryAgain:
        // CheckDatabase also arrives here while the computer takes part. cloudStatusButton() knows
        // nothing of a running reset, so the press has to be refused here in that case.
        if (!m_cloud->isParticipating() || m_cloud->isUpdatingParticipation() ||
            m_cloud->isResettingEncryption())
            return;
        // Checking is reported before the request starts; once it is the status,
        // cloudStatusButton() disables Try Again, which keeps a second press out.
        m_cloud->applyErrorStatus(ZelkoCloudStatus::Case::checking);
        m_cloud->refreshMembership();
        return;
    case CloudStatusButton::EnterKey:
        setUnlockSheetShown(true);
        return;
    case CloudStatusButton::SyncNow:
        qCInfo(lcSettings, "Sync Now pressed");
        m_cloud->syncNow(true);
        return;
    }
}

void ZelkoCloudSettingsView::selectSyncMode(const QString& storedText) {
    // A text that names no mode is dropped and the stored one stays. Storing is the whole job
    // here: defaultsChanged() then tells the coordinator.
    if (!isParticipating() || !cloudSyncMode::fromStoredText(storedText))
        return;
    m_defaults.setString(ZelkoCloudCoordinator::syncModeDefaultsKey, storedText);
}

// --- Sheets ---------------------------------------------------------------------------------------

void ZelkoCloudSettingsView::syncRecoveryKeySheet() {
    const auto presentation = m_cloud ? m_cloud->recoveryKeyPresentation() : std::nullopt;
    // Same id, same sheet. Making a new one on an unrelated change would lose the ticked box and
    // the state of a running export.
    if (m_recoveryKeySheet && presentation && m_recoveryKeySheet->presentation().id == presentation->id)
        return;
    if (!m_recoveryKeySheet && !presentation)
        return;
    // Not deleted directly, because the call can come from within the old sheet: its onDone calls
    // the coordinator, whose changed signal leads back here.
    if (m_recoveryKeySheet)
        m_recoveryKeySheet->deleteLater();
    m_recoveryKeySheet = nullptr;
    if (presentation) {
        // The closure guards the coordinator by itself and needs nothing of this view.
        QPointer<ZelkoCloudCoordinator> cloud = m_cloud;
        m_recoveryKeySheet = new ZelkoCloudRecoveryKeySheet(
            ZelkoCloudRecoveryKeySheet::Dependencies{.presentation = *presentation,
                                                     .pasteboard = m_pasteboard,
                                                     .history = m_history,
                                                     .toastCenter = m_toastCenter,
                                                     .scheduler = m_scheduler,
                                                     .onDone =
                                                         [cloud] {
                                                             if (cloud)
                                                                 cloud->confirmRecoveryKeySaved();
                                                         },
                                                     .bringSettingsToFront = m_bringSettingsToFront},
            this);
    }
    Q_EMIT sheetsChanged();
}

void ZelkoCloudSettingsView::recoveryKeySheetDismissed() {
    // Only Done or a saved file tell that the key is kept: a sheet closed any other way (the
    // window closes, the pane is rebuilt) shows again next time.
    if (m_recoveryKeySheet && !m_recoveryKeySheet->presentation().requiresSaveConfirmation && m_cloud)
        m_cloud->confirmRecoveryKeySaved();
}

void ZelkoCloudSettingsView::setUnlockSheetShown(bool shown) {
    // A sheet already in the wanted state is left alone, so closing twice emits no second signal.
    // The sheet takes the coordinator by reference, so none can be made without one.
    if (shown == (m_unlockSheet != nullptr) || !m_cloud)
        return;
    // dismissRequested comes from the sheet itself, which has to live until its emit has returned.
    // The pointer is cleared at once, so the pane stops showing the sheet before it is destroyed.
    if (m_unlockSheet)
        m_unlockSheet->deleteLater();
    m_unlockSheet = nullptr;
    if (shown) {
        m_unlockSheet = new ZelkoCloudUnlockSheet(*m_cloud, m_scheduler, this);
        connect(m_unlockSheet, &ZelkoCloudUnlockSheet::dismissRequested, this,
                &ZelkoCloudSettingsView::closeUnlockSheet);
    }
    Q_EMIT sheetsChanged();
}

void ZelkoCloudSettingsView::closeUnlockSheet() {
    setUnlockSheetShown(false);
}

void ZelkoCloudSettingsView::setResetSheetShown(bool shown) {
    if (shown == (m_resetSheet != nullptr) || !m_cloud)
        return;
    // Deleting the sheet doesn't stop a replacement: its coroutine goes on and, on success, asks
    // the coordinator to present the new key, which syncRecoveryKeySheet() then picks up.
    if (m_resetSheet)
        m_resetSheet->deleteLater();
    m_resetSheet = nullptr;
    if (shown) {
        // Each opening makes a new sheet with an empty text and no attempt recorded, so RESET has
        // to be typed again and an error from an earlier attempt stays hidden.
        m_resetSheet = new ZelkoCloudResetEncryptionSheet(*m_cloud, m_scheduler, this);
        connect(m_resetSheet, &ZelkoCloudResetEncryptionSheet::dismissRequested, this,
                &ZelkoCloudSettingsView::closeResetSheet);
    }
    Q_EMIT sheetsChanged();
}

void ZelkoCloudSettingsView::presentEncryptionReset() {
    setResetSheetShown(true);
}

void ZelkoCloudSettingsView::closeResetSheet() {
    setResetSheetShown(false);
}

// The question is a mere flag without a sheet object; nothing is removed before
// confirmRecoveryKeyRemoval().
void ZelkoCloudSettingsView::presentRecoveryKeyRemoval() {
    if (m_showsRecoveryKeyRemoval)
        return;
    m_showsRecoveryKeyRemoval = true;
    Q_EMIT sheetsChanged();
}

void ZelkoCloudSettingsView::cancelRecoveryKeyRemoval() {
    if (!m_showsRecoveryKeyRemoval)
        return;
    m_showsRecoveryKeyRemoval = false;
    Q_EMIT sheetsChanged();
}

void ZelkoCloudSettingsView::confirmRecoveryKeyRemoval() {
    // The question closes before the work starts, whatever comes of it. A removal that returns
    // false shows no toast from here.
    cancelRecoveryKeyRemoval();
    QPointer<ZelkoCloudCoordinator> cloud = m_cloud;
    SettingsToastCenter* toasts = &m_toastCenter;
    QPointer<SettingsToastCenter> toastCenter(toasts);
    // The view isn't captured, so the removal and its toast don't depend on the pane staying open.
    // The toast center may go away during the await, hence its own guarded pointer.
    startLater(m_scheduler, [cloud, toastCenter]() -> QCoro::Task<> {
        if (!cloud)
            co_return;
        const bool removed = co_await cloud->removeStoredRecoveryKey();
        if (removed && toastCenter)
            toastCenter->show(
                appLocalizedString(QStringLiteral(
                    "The Recovery Key was removed. Enter it again to resume Cloud sync on this computer.")),
                SettingsToastStyle::Info, removalToastDuration);
    });
}

} // namespace zelko
