#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace zelko {

class Scheduler;
class ZelkoCloudCoordinator;

// The reset runs only after exactly "RESET" was typed (case and spaces count), and not twice.
bool encryptionResetEnabled(const QString& confirmation, bool isResetting);

// What the reset sheet shows under the confirmation field.
enum class EncryptionResetStatusArea { None, Verification, Progress, Error };
EncryptionResetStatusArea encryptionResetStatusArea(bool isResetting, bool isConfirmingAccount,
                                                    bool didAttemptReset, bool hasError);

// The sheet that revokes the Recovery Key and makes a new one after the user typed RESET. It
// follows the coordinator's flags while the replacement runs (with a new sign-in in the middle
// when the account needs one); on success it closes and, a moment later, has the new key shown.
// Main thread only.
class ZelkoCloudResetEncryptionSheet : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY changed)
    Q_PROPERTY(bool resetEnabled READ resetEnabled NOTIFY changed)
    Q_PROPERTY(bool isResetting READ isResetting NOTIFY changed)
    Q_PROPERTY(bool isConfirmingAccount READ isConfirmingAccount NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString statusArea READ statusAreaName NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString resetButtonTitle READ resetButtonTitle NOTIFY changed)
public:
    // Between closing this sheet and showing the new key.
    static constexpr double presentKeyDelay = 0.18;

    ZelkoCloudResetEncryptionSheet(ZelkoCloudCoordinator& cloud, Scheduler& scheduler,
                                   QObject* parent = nullptr);

    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString& text);
    bool didAttemptReset() const { return m_didAttemptReset; }
    bool isResetting() const;
    bool isConfirmingAccount() const;
    bool resetEnabled() const { return encryptionResetEnabled(m_confirmation, isResetting()); }
    QString title() const;
    QString subtitle() const;
    EncryptionResetStatusArea statusArea() const;
    QString statusAreaName() const;
    QString errorText() const;
    QString resetButtonTitle() const;

    Q_INVOKABLE void reset();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    void dismissRequested();

private:
    QPointer<ZelkoCloudCoordinator> m_cloud;
    Scheduler& m_scheduler;
    QString m_confirmation;
    bool m_didAttemptReset = false;
};

} // namespace zelko
