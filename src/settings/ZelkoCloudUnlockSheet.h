#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace zelko {

class Scheduler;
class ZelkoCloudCoordinator;

// Unlock needs some text besides white space and line breaks; the coordinator judges the rest.
bool recoveryKeyUnlockEnabled(const QString& typed, bool isUnlocking);

// The sheet in which the user types the Recovery Key to open the account's sync key on this
// computer. The key field hides what is typed unless asked; the text is never logged and is
// emptied when the unlock succeeds. Main thread only.
class ZelkoCloudUnlockSheet : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString recoveryKey READ recoveryKey WRITE setRecoveryKey NOTIFY changed)
    Q_PROPERTY(bool showsRecoveryKey READ showsRecoveryKey WRITE setShowsRecoveryKey NOTIFY changed)
    Q_PROPERTY(bool isUnlocking READ isUnlocking NOTIFY changed)
    Q_PROPERTY(bool unlockEnabled READ unlockEnabled NOTIFY changed)
    Q_PROPERTY(bool hasEpoch READ hasEpoch NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
public:
    ZelkoCloudUnlockSheet(ZelkoCloudCoordinator& cloud, Scheduler& scheduler, QObject* parent = nullptr);

    QString recoveryKey() const { return m_recoveryKey; }
    void setRecoveryKey(const QString& key);
    bool showsRecoveryKey() const { return m_showsRecoveryKey; }
    void setShowsRecoveryKey(bool shows);
    bool isUnlocking() const;
    bool unlockEnabled() const { return recoveryKeyUnlockEnabled(m_recoveryKey, isUnlocking()); }
    bool hasEpoch() const;
    // "Encryption epoch N" when the account's state tells N; empty otherwise.
    QString subtitle() const;

    // Passes the key exactly as typed. On success the field is emptied and the sheet asks to
    // close; on failure it stays with the key, and the coordinator's text reaches the pane.
    Q_INVOKABLE void unlock();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    void dismissRequested();

private:
    QPointer<ZelkoCloudCoordinator> m_cloud;
    Scheduler& m_scheduler;
    QString m_recoveryKey;
    bool m_showsRecoveryKey = false;
};

} // namespace zelko
