/*
 * Turns the coordinator's live flags and the typed confirmation into what the reset sheet shows,
 * and starts the key replacement. The status getters keep no copies: they ask the coordinator on
 * each call, and its changed signal is passed on so that bindings read them again. reset() queues
 * a coroutine that can outlive the sheet. cancel() and a successful replacement emit
 * dismissRequested and leave the closing to whoever listens.
 */
#include "settings/ZelkoCloudResetEncryptionSheet.h"

#include "cloudsync/ZelkoCloudCoordinator.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Scheduler.h"

namespace zelko {

bool encryptionResetEnabled(const QString& confirmation, bool isResetting) {
    return !isResetting && confirmation == QLatin1String("RESET");
}

// A running replacement wins over an old error, so a retry hides that error. An error counts only
// after an attempt from this sheet: (false, false, false, true) gives None, and the same flags
// with didAttemptReset true give Error.
EncryptionResetStatusArea encryptionResetStatusArea(bool isResetting, bool isConfirmingAccount,
                                                    bool didAttemptReset, bool hasError) {
    if (isResetting)
        return isConfirmingAccount ? EncryptionResetStatusArea::Verification
                                   : EncryptionResetStatusArea::Progress;
    if (didAttemptReset && hasError)
        return EncryptionResetStatusArea::Error;
    return EncryptionResetStatusArea::None;
}

ZelkoCloudResetEncryptionSheet::ZelkoCloudResetEncryptionSheet(ZelkoCloudCoordinator& cloud,
                                                               Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_cloud(&cloud), m_scheduler(scheduler) {
    connect(&cloud, &ZelkoCloudCoordinator::changed, this, &ZelkoCloudResetEncryptionSheet::changed);
}

void ZelkoCloudResetEncryptionSheet::setConfirmation(const QString& text) {
    if (m_confirmation == text)
        return;
    m_confirmation = text;
    Q_EMIT changed();
}

bool ZelkoCloudResetEncryptionSheet::isResetting() const {
    return m_cloud && m_cloud->isResettingEncryption();
}

bool ZelkoCloudResetEncryptionSheet::isConfirmingAccount() const {
    return m_cloud && m_cloud->isConfirmingAccountForEncryptionReset();
}

QString ZelkoCloudResetEncryptionSheet::title() const {
    return isConfirmingAccount()
               ? appLocalizedString(QStringLiteral("Confirm your Zelko Account"))
               : appLocalizedString(QStringLiteral("Revoke and create a new Recovery Key?"));
}

QString ZelkoCloudResetEncryptionSheet::subtitle() const {
    return isConfirmingAccount()
               ? appLocalizedString(QStringLiteral("Required before replacing your Recovery Key"))
               : appLocalizedString(QStringLiteral("This replaces the current Zelko Cloud encryption"));
}

EncryptionResetStatusArea ZelkoCloudResetEncryptionSheet::statusArea() const {
    return encryptionResetStatusArea(isResetting(), isConfirmingAccount(), m_didAttemptReset,
                                     m_cloud && m_cloud->encryptionError().has_value());
}

QString ZelkoCloudResetEncryptionSheet::statusAreaName() const {
    switch (statusArea()) {
    case EncryptionResetStatusArea::None:
        return QStringLiteral("none");
    case EncryptionResetStatusArea::Verification:
        return QStringLiteral("verification");
    case EncryptionResetStatusArea::Progress:
        return QStringLiteral("progress");
    case EncryptionResetStatusArea::Error:
        return QStringLiteral("error");
    }
    return QStringLiteral("none");
}

QString ZelkoCloudResetEncryptionSheet::errorText() const {
    return m_cloud ? m_cloud->encryptionError().value_or(QString()) : QString();
}

QString ZelkoCloudResetEncryptionSheet::resetButtonTitle() const {
    if (!isResetting())
        return appLocalizedString(QStringLiteral("Revoke & Create New Key"));
    return isConfirmingAccount() ? appLocalizedString(QStringLiteral("Waiting for Verification…"))
                                 : appLocalizedString(QStringLiteral("Creating New Key…"));
}

void ZelkoCloudResetEncryptionSheet::reset() {
    // resetEnabled() is also false while a replacement runs, so a second press ends here. Without
    // a coordinator isResetting() reads false, hence the separate test.
    if (!resetEnabled() || !m_cloud)
        return;
    // Set before the signal, because statusArea() reads it when the bindings update.
    m_didAttemptReset = true;
    Q_EMIT changed();
    QPointer<ZelkoCloudResetEncryptionSheet> self(this);
    QPointer<ZelkoCloudCoordinator> cloud = m_cloud;
    Scheduler* scheduler = &m_scheduler;
    // Not tied to the sheet: a replacement started before Cancel still completes.
    startLater(m_scheduler, [self, cloud, scheduler]() -> QCoro::Task<> {
        if (!cloud)
            co_return;
        const bool replaced = co_await cloud->replaceRecoveryKey();
        if (!replaced)
            co_return;
        // The sheet may have been destroyed during the await. Clearing the text makes
        // resetEnabled() false again until RESET is typed anew.
        if (self) {
            self->setConfirmation(QString());
            Q_EMIT self->dismissRequested();
        }
        // From here on the sheet may be gone, so the wait uses the captured scheduler pointer and
        // not m_scheduler. The scheduler has to outlive this wait.
        co_await scheduler->sleep(presentKeyDelay);
        if (cloud)
            cloud->presentPendingRecoveryKey();
    });
}

void ZelkoCloudResetEncryptionSheet::cancel() {
    if (isResetting())
        return;
    Q_EMIT dismissRequested();
}

} // namespace zelko
