/*
 * Hands the typed Recovery Key to the Cloud coordinator in a scheduled coroutine and asks to be
 * closed once the coordinator reports success. The busy state and the epoch are read from the
 * coordinator on each call, so its changed signal is passed on as the sheet's own.
 */
#include "settings/ZelkoCloudUnlockSheet.h"

#include "cloudsync/ZelkoCloudCoordinator.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Scheduler.h"
#include "foundation/Text.h"

namespace zelko {

bool recoveryKeyUnlockEnabled(const QString& typed, bool isUnlocking) {
    return !isUnlocking && !text::trimmedWhitespaceAndNewlines(typed).isEmpty();
}

ZelkoCloudUnlockSheet::ZelkoCloudUnlockSheet(ZelkoCloudCoordinator& cloud, Scheduler& scheduler,
                                             QObject* parent)
    : QObject(parent), m_cloud(&cloud), m_scheduler(scheduler) {
    connect(&cloud, &ZelkoCloudCoordinator::changed, this, &ZelkoCloudUnlockSheet::changed);
}

void ZelkoCloudUnlockSheet::setRecoveryKey(const QString& key) {
    if (m_recoveryKey == key)
        return;
    m_recoveryKey = key;
    Q_EMIT changed();
}

void ZelkoCloudUnlockSheet::setShowsRecoveryKey(bool shows) {
    if (m_showsRecoveryKey == shows)
        return;
    m_showsRecoveryKey = shows;
    Q_EMIT changed();
}

bool ZelkoCloudUnlockSheet::isUnlocking() const {
    return m_cloud && m_cloud->isUnlockingEncryption();
}

// subtitle() dereferences the state and the epoch on the strength of this test alone.
bool ZelkoCloudUnlockSheet::hasEpoch() const {
    return m_cloud && m_cloud->encryptionState() && m_cloud->encryptionState()->activeEpoch;
}

QString ZelkoCloudUnlockSheet::subtitle() const {
    if (!hasEpoch())
        return {};
    return appLocalizedString(QStringLiteral("Encryption epoch %1"))
        .arg(*m_cloud->encryptionState()->activeEpoch);
}

void ZelkoCloudUnlockSheet::unlock() {
    if (!unlockEnabled() || !m_cloud)
        return;
    QPointer<ZelkoCloudUnlockSheet> self(this);
    QPointer<ZelkoCloudCoordinator> cloud = m_cloud;
    // A copy, so edits to the field while the task waits don't alter the key being tried.
    const QString typed = m_recoveryKey;
    // Not tied to the sheet: an unlock started before Cancel still completes.
    startLater(m_scheduler, [self, cloud, typed]() -> QCoro::Task<> {
        if (!cloud)
            co_return;
        const bool unlocked = co_await cloud->unlockEncryption(typed);
        // The sheet may have been destroyed during the await, so it is tested again before its
        // members are touched.
        if (!unlocked || !self)
            co_return;
        self->setRecoveryKey(QString());
        // Comes last because a receiver may close the sheet in response.
        Q_EMIT self->dismissRequested();
    });
}

void ZelkoCloudUnlockSheet::cancel() {
    Q_EMIT dismissRequested();
}

} // namespace zelko
