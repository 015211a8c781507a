#pragma once

#include "cloud/ZelkoCloudEncryptionState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

namespace zelko {

class ClipboardViewModel;
class Pasteboard;
class Scheduler;
class SettingsToastCenter;

// The text of the exported Recovery Key file: nine lines, no final line feed.
QString recoveryKeyExportText(const QString& recoveryKey, qint64 encryptionEpoch);
// Writes `text` as UTF-8 to `path`, readable and writable by the owner alone (also when the file
// was there with wider rights). False when it could not be written whole.
bool writeRecoveryKeyFile(const QString& path, const QString& text);

// The sheet that shows a Recovery Key to keep: copy it, save it as a text file, confirm that it is
// kept, close. In the form that asks for the confirmation only Done (after ticking the box) or a
// saved file close it. It never closes itself: `onDone` does. Main thread only.
class ZelkoCloudRecoveryKeySheet : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString explanation READ explanation CONSTANT)
    Q_PROPERTY(QString recoveryKey READ recoveryKey CONSTANT)
    Q_PROPERTY(bool requiresConfirmation READ requiresConfirmation CONSTANT)
    Q_PROPERTY(bool confirmsSaved READ confirmsSaved WRITE setConfirmsSaved NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY changed)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY changed)
    Q_PROPERTY(bool doneEnabled READ doneEnabled NOTIFY changed)
    Q_PROPERTY(bool closesOnEscape READ closesOnEscape CONSTANT)
    Q_PROPERTY(QString exportFileName READ exportFileName CONSTANT)
    Q_PROPERTY(QUrl proposedExportFile READ proposedExportFile CONSTANT)
public:
    struct Dependencies {
        ZelkoCloudRecoveryKeyPresentation presentation;
        Pasteboard& pasteboard;
        QPointer<ClipboardViewModel> history;
        SettingsToastCenter& toastCenter;
        Scheduler& scheduler;
        std::function<void()> onDone;
        std::function<void()> bringSettingsToFront;
    };

    // How long the copied key stays on the clipboard.
    static constexpr double clipboardClearDelay = 90;
    static inline const QString exportFileNameText = QStringLiteral("Zelko-Recovery-Key.txt");

    explicit ZelkoCloudRecoveryKeySheet(Dependencies dependencies, QObject* parent = nullptr);

    const ZelkoCloudRecoveryKeyPresentation& presentation() const { return m_presentation; }
    QString title() const;
    QString subtitle() const;
    QString explanation() const;
    QString recoveryKey() const { return m_presentation.recoveryKey; }
    bool requiresConfirmation() const { return m_presentation.requiresSaveConfirmation; }
    bool confirmsSaved() const { return m_confirmsSaved; }
    void setConfirmsSaved(bool confirmed);
    bool copied() const { return m_copied; }
    bool isExporting() const { return m_isExporting; }
    bool doneEnabled() const { return !requiresConfirmation() || m_confirmsSaved; }
    bool closesOnEscape() const { return !requiresConfirmation(); }
    QString exportFileName() const { return exportFileNameText; }
    // Where the save panel starts: the file name in the documents folder (the home without one).
    QUrl proposedExportFile() const;

    // Puts the key on the clipboard, marked as a secret for clipboard managers, and clears it 90 s
    // later if the clipboard still holds exactly the key.
    Q_INVOKABLE void copy();
    // Save as TXT pressed: true when the file panel should open (not while one is open).
    Q_INVOKABLE bool beginExport();
    // The panel closed: with the chosen file, or cancelled (empty URL).
    Q_INVOKABLE void finishExport(const QUrl& file);
    Q_INVOKABLE void done();

Q_SIGNALS:
    void changed();

private:
    void bringSettingsToFrontLater();

    ZelkoCloudRecoveryKeyPresentation m_presentation;
    Pasteboard& m_pasteboard;
    QPointer<ClipboardViewModel> m_history;
    SettingsToastCenter& m_toastCenter;
    Scheduler& m_scheduler;
    std::function<void()> m_onDone;
    std::function<void()> m_bringSettingsToFront;
    bool m_confirmsSaved = false;
    bool m_copied = false;
    bool m_isExporting = false;
};

} // namespace zelko
