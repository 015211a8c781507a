/*
 * Feeds the account pane from the coordinator: its signals are passed on as this object's own, and
 * the getters read it afresh on each call. Two things are kept here, the last known sign-in state,
 * so that its change can be noticed, and the state of the devices section. Reloads go through the
 * scheduler into the static refresh, which holds the coordinator and not the pane. The coordinator
 * is held weakly, so once it is gone the getters fall back to empty values and the actions do
 * nothing. handleAppear and handleDisappear bracket the one reload that is tied to the pane being
 * visible.
 */
#include "settings/ZelkoAccountSettingsView.h"

#include "account/ZelkoAccountCoordinator.h"
#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Scheduler.h"
#include "settings/SettingsToastCenter.h"

namespace zelko {

ZelkoAccountSettingsView::ZelkoAccountSettingsView(ZelkoAccountCoordinator& account,
                                                   SettingsToastCenter& toastCenter, Scheduler& scheduler,
                                                   QString thisDeviceId, QObject* parent)
    : QObject(parent), m_account(&account), m_toastCenter(toastCenter), m_scheduler(scheduler),
      m_thisDeviceId(std::move(thisDeviceId)) {
    // Read before any signal is connected: an account already signed in is the starting state, not
    // a change, so it causes neither isSignedInChanged nor a reload. handleAppear does the first
    // reload in that case.
    m_isSignedIn = account.isSignedIn();
    using Coordinator = ZelkoAccountCoordinator;
    // Both this signal and isLoadingChanged lead to updateSignedIn. It compares with the stored
    // state, so being called twice for one sign-in does no harm.
    connect(&account, &Coordinator::userChanged, this, [this] {
        Q_EMIT userTextChanged();
        updateSignedIn();
    });
    connect(&account, &Coordinator::isLoadingChanged, this, [this] {
        Q_EMIT isLoadingChanged();
        updateSignedIn();
    });
    connect(&account, &Coordinator::isSignInAttemptRunningChanged, this,
            &ZelkoAccountSettingsView::isWaitingForBrowserChanged);
    connect(&account, &Coordinator::isLoadingDevicesChanged, this,
            &ZelkoAccountSettingsView::isLoadingDevicesChanged);
    // The loading row depends on two values of the coordinator, this flag and the devices status
    // message, so the handler for that message emits the same signal.
    connect(&account, &Coordinator::hasLoadedRemoteDevicesChanged, this,
            &ZelkoAccountSettingsView::showsDevicesLoadingRowChanged);
    connect(&account, &Coordinator::devicesChanged, this, &ZelkoAccountSettingsView::deviceCountChanged);
    connect(&account, &Coordinator::statusMessageChanged, this, [this] {
        if (m_account)
            showStatusToast(m_account->statusMessage(), SettingsErrorContext::Account);
    });
    connect(&account, &Coordinator::devicesStatusMessageChanged, this, [this] {
        Q_EMIT showsDevicesLoadingRowChanged();
        if (m_account)
            showStatusToast(m_account->devicesStatusMessage(), SettingsErrorContext::Devices);
    });
    // Texts made here follow a change of the interface language.
    connect(&AppLanguageNotifier::shared(), &AppLanguageNotifier::appLanguageDidChange, this, [this] {
        // The title can be the translated fallback and the device count text is translated, so
        // both are announced again although the account itself did not change.
        Q_EMIT userTextChanged();
        Q_EMIT deviceCountChanged();
    });
}

ZelkoAccountSettingsView::~ZelkoAccountSettingsView() {
    // Only the on-appear reload carries a token to cancel. Reloads and sign-outs started by a
    // press go on, since they need only the coordinator.
    handleDisappear();
}

// --- What the pane shows --------------------------------------------------------------------------

QString ZelkoAccountSettingsView::titleText() const {
    if (m_account && m_account->user() && m_account->user()->displayName)
        return *m_account->user()->displayName;
    return appLocalizedString(QStringLiteral("Connected with Apple"));
}

QString ZelkoAccountSettingsView::emailText() const {
    if (m_account && m_account->user())
        return m_account->user()->email.value_or(QString());
    return {};
}

// Tells a missing address from an empty one, which emailText returns alike as an empty string.
bool ZelkoAccountSettingsView::hasEmail() const {
    return m_account && m_account->user() && m_account->user()->email.has_value();
}

bool ZelkoAccountSettingsView::isLoading() const {
    return m_account && m_account->isLoading();
}

bool ZelkoAccountSettingsView::isWaitingForBrowser() const {
    return m_account && m_account->isSignInAttemptRunning();
}

bool ZelkoAccountSettingsView::isLoadingDevices() const {
    return m_account && m_account->isLoadingDevices();
}

bool ZelkoAccountSettingsView::showsDevicesLoadingRow() const {
    // A failed first load leaves hasLoadedRemoteDevices false but sets a message, and that alone
    // takes the row away.
    return m_account && !m_account->hasLoadedRemoteDevices() && !m_account->devicesStatusMessage();
}

int ZelkoAccountSettingsView::deviceCount() const {
    return m_account ? int(m_account->devices().size()) : 0;
}

QString ZelkoAccountSettingsView::deviceCountText() const {
    // The number goes in after the translation lookup, so one key serves each count: 3 gives "3
    // Devices" in English.
    return appLocalizedString(QStringLiteral("%1 Devices")).arg(deviceCount());
}

// Turns the coordinator's signals into one event per real change. Signing out only emits; signing
// in also reloads.
void ZelkoAccountSettingsView::updateSignedIn() {
    const bool signedIn = m_account && m_account->isSignedIn();
    if (signedIn == m_isSignedIn)
        return;
    // Stored before the signal, so that a handler reading isSignedIn gets the new value.
    m_isSignedIn = signedIn;
    Q_EMIT isSignedInChanged();
    // A sign-in that completes while the pane is shown loads the account and its devices.
    if (signedIn) {
        // No token is passed, so leaving the pane does not stop this reload.
        QPointer<ZelkoAccountCoordinator> account = m_account;
        startLater(m_scheduler, [account] { return refresh(account, false); });
    }
}

// --- Refresh -----------------------------------------------------------------------------------------

QCoro::Task<> ZelkoAccountSettingsView::refresh(QPointer<ZelkoAccountCoordinator> account, bool force,
                                                CancellationToken token) {
    // These checks stand before the cool-down is begun, so that a cancelled or signed-out call
    // does not use it up. An appearance while signed out thus leaves it free for the reload that
    // follows the sign-in.
    if (!account || token.isCancelled() || !account->isSignedIn())
        co_return;
    // Applies to forced calls as well: force only selects `now` over `whenDue` for a call that
    // gets past this point.
    if (!account->beginAccountSettingsRefreshCooldown())
        co_return;
    const AccountRefresh when = force ? AccountRefresh::now : AccountRefresh::whenDue;
    co_await account->refreshAccount(when);
    // The coordinator may have been destroyed, the user signed out or the pane closed during the
    // wait, so everything is checked again. The token is looked at only between the steps; a
    // reload already running is not told of it.
    if (!account || token.isCancelled() || !account->isSignedIn())
        co_return;
    co_await account->refreshDevices(when);
}

void ZelkoAccountSettingsView::handleAppear() {
    // Ends the reload of an earlier appearance, so that two appearances in a row leave one live
    // token.
    handleDisappear();
    CancellationToken token;
    m_appearToken = token;
    QPointer<ZelkoAccountCoordinator> account = m_account;
    startLater(m_scheduler, [account, token] { return refresh(account, false, token); });
}

void ZelkoAccountSettingsView::handleDisappear() {
    if (m_appearToken) {
        // The running refresh holds a copy of this token and sees the cancellation through it. The
        // reset makes a second call do nothing.
        m_appearToken->cancel();
        m_appearToken.reset();
    }
}

void ZelkoAccountSettingsView::runTask(std::function<QCoro::Task<>()> action) {
    startLater(m_scheduler, std::move(action));
}

void ZelkoAccountSettingsView::refreshPressed() {
    QPointer<ZelkoAccountCoordinator> account = m_account;
    runTask([account] { return refresh(account, true); });
}

void ZelkoAccountSettingsView::signOutPressed() {
    QPointer<ZelkoAccountCoordinator> account = m_account;
    // The coordinator is checked when the task runs, not at the press, because it may go away in
    // between.
    runTask([account]() -> QCoro::Task<> {
        if (account)
            co_await account->signOut();
    });
}

void ZelkoAccountSettingsView::continueWithApple() {
    // The coordinator ignores a second start while one runs.
    if (m_account)
        m_account->beginSignInWithApple();
}

void ZelkoAccountSettingsView::cancelSignIn() {
    if (m_account)
        m_account->cancelSignIn();
}

// --- Toasts -----------------------------------------------------------------------------------------

void ZelkoAccountSettingsView::showStatusToast(const std::optional<QString>& message,
                                               SettingsErrorContext context) {
    // The coordinator also signals when a message is cleared; that shows no toast.
    if (!message)
        return;
    m_toastCenter.show(settingsStatusText(message, context), SettingsToastStyle::Error, errorToastDuration);
}

// --- The devices section ------------------------------------------------------------------------

void ZelkoAccountSettingsView::toggleDevices() {
    // Each press makes the callbacks of earlier presses stale. Opening at 0 takes revision 1 and
    // plans the reveal for 0.32; closing at 0.1 takes revision 2 and collapses at 0.24. The reveal
    // then compares 1 with 2 and does nothing.
    const int revision = ++m_devicesToggleRevision;
    QPointer<ZelkoAccountSettingsView> self(this);
    if (m_isDevicesExpanded) {
        // Fade the list out first, then take away its room.
        setDevicesContentVisible(false);
        m_scheduler.schedule(closeDelay, [self, revision] {
            if (self && self->m_devicesToggleRevision == revision)
                self->setDevicesExpanded(false);
        });
    } else {
        // Make room first, then fade the list in.
        setDevicesExpanded(true);
        m_scheduler.schedule(revealDelay, [self, revision] {
            if (self && self->m_devicesToggleRevision == revision && self->m_isDevicesExpanded)
                self->setDevicesContentVisible(true);
        });
    }
}

void ZelkoAccountSettingsView::setDevicesExpanded(bool expanded) {
    if (m_isDevicesExpanded == expanded)
        return;
    if (expanded && m_account) {
        // Each opening shows a new list; the last one stays until then, so that views leaving
        // with the collapse never see it vanish under them.
        DevicesSettingsView* previous = m_devicesList;
        // Built only while the coordinator lives; without it the section still opens and keeps the
        // list it had.
        m_devicesList = new DevicesSettingsView(*m_account, m_thisDeviceId, false, false,
                                                DevicesSettingsSource::Account, this);
        // Sent while the previous list still exists and before isDevicesExpandedChanged, so that
        // bindings move to the new list first and the opened section finds it in place.
        Q_EMIT devicesListChanged();
        if (previous)
            previous->deleteLater();
    }
    m_isDevicesExpanded = expanded;
    Q_EMIT isDevicesExpandedChanged();
}

void ZelkoAccountSettingsView::setDevicesContentVisible(bool visible) {
    // Closing before the list was revealed ends here, as the content is still hidden.
    if (m_isDevicesContentVisible == visible)
        return;
    m_isDevicesContentVisible = visible;
    Q_EMIT isDevicesContentVisibleChanged();
}

} // namespace zelko
