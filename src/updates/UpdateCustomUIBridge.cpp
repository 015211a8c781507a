/*
 * Translates the updater's driver calls into states of one update panel. Progress calls pass
 * through small show methods into setProgressState, which builds a complete state around
 * activeRelease and presents it. The byte counts behind the download percentage are zeroed by
 * showPreparingDownload, so that has to come before each download. The reply to the restart
 * question is held until a button is pressed; the other questions are answered on the spot.
 */
#include "updates/UpdateCustomUIBridge.h"

#include "foundation/AppLocaleState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelko {

namespace {

// "Downloading 33%": the whole percentage of a fraction already clamped to 0..1.
QString percentMessage(const char* englishKey, double fraction) {
    // Truncated, not rounded, so 0.999 shows 99 and 100 appears only for a complete fraction. In
    // the key "Downloading %1%", arg replaces %1 and the last percent sign stays.
    return appLocalizedString(QString::fromUtf8(englishKey)).arg(qint64(std::trunc(fraction * 100)));
}

} // namespace

UpdateCustomUIBridge::UpdateCustomUIBridge(UpdatePanelManager& panel) : m_panel(panel) {}

UpdateCustomUIBridge::~UpdateCustomUIBridge() = default;

void UpdateCustomUIBridge::setProgressState(UpdatePanelModel::Phase phase, const QString& message,
                                            std::optional<double> progress,
                                            std::optional<QString> secondaryTitle,
                                            std::function<void()> secondaryAction) {
    // Built from a fresh state each time, so no button, action or progress value of an earlier
    // phase lingers.
    UpdatePanelModel::State state;
    state.release = activeRelease;
    state.phase = phase;
    state.message = message;
    state.progress = progress;
    // The primary button repeats the message and is disabled: during progress it serves as a
    // label.
    state.primaryButtonTitle = message;
    state.primaryButtonEnabled = false;
    // The action decides, not the title: a "Cancel" or "Retry" title passed with an empty action
    // gives way to a disabled "Remind Later...".
    if (secondaryAction) {
        state.secondaryButtonTitle = std::move(secondaryTitle);
        state.secondaryAction = std::move(secondaryAction);
    } else {
        state.secondaryButtonTitle = appLocalizedString(QStringLiteral("Remind Later..."));
        state.secondaryButtonEnabled = false;
    }
    m_panel.model().setState(std::move(state));
    m_panel.present();
}

void UpdateCustomUIBridge::showPreparingDownload(std::function<void()> cancellation) {
    startWindowSuppression();
    // Without this reset, the bytes of an earlier download would count towards the new one.
    m_expected = 0;
    m_received = 0;
    setProgressState(UpdatePanelModel::Phase::downloading,
                     appLocalizedString(QStringLiteral("Preparing download...")), std::nullopt,
                     appLocalizedString(QStringLiteral("Cancel")), std::move(cancellation));
}

void UpdateCustomUIBridge::showExtracting() {
    startWindowSuppression();
    setProgressState(UpdatePanelModel::Phase::extracting,
                     appLocalizedString(QStringLiteral("Extracting files...")), std::nullopt);
}

void UpdateCustomUIBridge::showApplyingUpdate(std::function<void()> retry) {
    startWindowSuppression();
    setProgressState(UpdatePanelModel::Phase::installing,
                     appLocalizedString(QStringLiteral("Applying update...")), std::nullopt,
                     appLocalizedString(QStringLiteral("Retry")), std::move(retry));
}

void UpdateCustomUIBridge::setExpectedDownloadLength(qint64 length) {
    // Zero stands for an unknown length. In that case the panel is left as it is, and
    // addDownloadedLength shows a message without a percentage once data arrives.
    m_expected = std::max<qint64>(0, length);
    if (length <= 0)
        return;
    setProgressState(UpdatePanelModel::Phase::downloading, percentMessage("Downloading %1%", 0), 0.0);
}

void UpdateCustomUIBridge::addDownloadedLength(qint64 length) {
    if (length < 1)
        return;
    m_received += length;
    if (m_expected < 1) {
        setProgressState(UpdatePanelModel::Phase::downloading,
                         appLocalizedString(QStringLiteral("Downloading update...")), std::nullopt);
        return;
    }
    // 250 of 1000 bytes gives 0.25 and "Downloading 25%". The cap holds the display at 100% when
    // more arrives than was announced, such as 1500 of 1000.
    const double fraction = std::min(1.0, double(m_received) / double(m_expected));
    setProgressState(UpdatePanelModel::Phase::downloading, percentMessage("Downloading %1%", fraction),
                     fraction);
}

void UpdateCustomUIBridge::showExtractionProgress(double progress) {
    // NaN is caught first because std::clamp would pass it through, and converting it to an
    // integer for the message is undefined. Infinite values are clamped to 0 or 1.
    const double fraction = std::isnan(progress) ? 0.0 : std::clamp(progress, 0.0, 1.0);
    setProgressState(UpdatePanelModel::Phase::extracting, percentMessage("Extracting %1%", fraction),
                     fraction);
}

void UpdateCustomUIBridge::dismissPanel(std::function<void()> completion) {
    stopWindowSuppression();
    m_panel.dismiss(std::move(completion));
}

void UpdateCustomUIBridge::resolveReadyToInstall(Choice choice) {
    if (!m_readyToInstallReply)
        return;
    // The member is emptied before the panel is dismissed, so a second press, or a call made from
    // within the reply, finds nothing to answer. The completion owns the reply and does not touch
    // the bridge.
    auto reply = std::exchange(m_readyToInstallReply, nullptr);
    dismissPanel([reply = std::move(reply), choice] { reply(choice); });
}

void UpdateCustomUIBridge::showUpdatePermissionRequest(std::function<void(PermissionAnswer)> reply) {
    // Automatic checks on; no system information is ever sent.
    reply(PermissionAnswer{true});
}

void UpdateCustomUIBridge::showUserInitiatedUpdateCheck(std::function<void()> cancellation) {
    showPreparingDownload(std::move(cancellation));
}

void UpdateCustomUIBridge::showUpdateFound(const UpdateFeedItem&, std::function<void(Choice)> reply) {
    // When the check service starts the install, the user has already accepted the offer in the
    // panel, so asking again would repeat the question.
    reply(Choice::install);
}

void UpdateCustomUIBridge::showUpdateNotFound(const UpdateError&, std::function<void()> acknowledgement) {
    // Calling an empty std::function throws, so a missing acknowledgement is skipped. The panel is
    // not touched here; didNotFindUpdate in the check service closes it.
    if (acknowledgement)
        acknowledgement();
}

void UpdateCustomUIBridge::showUpdaterError(const UpdateError& error, std::function<void()> acknowledgement) {
    startWindowSuppression();
    m_panel.showError(error.description, std::move(acknowledgement));
}

void UpdateCustomUIBridge::showDownloadInitiated(std::function<void()> cancellation) {
    showPreparingDownload(std::move(cancellation));
}

void UpdateCustomUIBridge::showDownloadDidReceiveExpectedContentLength(quint64 length) {
    // Capped before the conversion to a signed type: a length above the qint64 maximum would
    // otherwise turn negative and be treated as unknown.
    setExpectedDownloadLength(qint64(std::min<quint64>(length, quint64(std::numeric_limits<qint64>::max()))));
}

void UpdateCustomUIBridge::showDownloadDidReceiveData(quint64 length) {
    // The same cap applies here, as addDownloadedLength ignores a negative length.
    addDownloadedLength(qint64(std::min<quint64>(length, quint64(std::numeric_limits<qint64>::max()))));
}

void UpdateCustomUIBridge::showDownloadDidStartExtractingUpdate() {
    showExtracting();
}

void UpdateCustomUIBridge::showExtractionReceivedProgress(double progress) {
    showExtractionProgress(progress);
}

void UpdateCustomUIBridge::showReadyToInstallAndRelaunch(std::function<void(Choice)> reply) {
    m_panel.showReadyToRestart(
        activeRelease,
        [this, alive = std::weak_ptr<int>(m_lifetime)] {
            if (!alive.expired())
                resolveReadyToInstall(Choice::install);
        },
        [this, alive = std::weak_ptr<int>(m_lifetime)] {
            if (!alive.expired())
                resolveReadyToInstall(Choice::dismiss);
        });
    m_readyToInstallReply = std::move(reply);
}

void UpdateCustomUIBridge::showInstallingUpdate(bool applicationTerminated,
                                                std::function<void()> retryTerminatingApplication) {
    // Once the application has terminated there is nothing left to retry. The empty action makes
    // setProgressState show its disabled secondary button in place of "Retry".
    showApplyingUpdate(applicationTerminated ? std::function<void()>()
                                             : std::move(retryTerminatingApplication));
}

void UpdateCustomUIBridge::showUpdateInstalledAndRelaunched(bool, std::function<void()> acknowledgement) {
    // The updater gets its acknowledgement before the panel is asked to close, so it does not wait
    // for the dismissal.
    if (acknowledgement)
        acknowledgement();
    dismissPanel();
}

void UpdateCustomUIBridge::dismissUpdateInstallation() {
    dismissPanel();
}

} // namespace zelko
