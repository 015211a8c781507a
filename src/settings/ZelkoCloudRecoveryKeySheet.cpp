/*
 * Lets the user copy a recovery key to the clipboard or save it as a text file, and reports when
 * the key has been dealt with. An export takes two calls, beginExport before the file dialog and
 * finishExport with its result, and a flag between them keeps a second one from starting. A saved
 * file or an accepted `done` ends in the same callback. Work put off to the scheduler captures
 * only what it needs, not the sheet, so it still runs after the sheet is gone.
 */
#include "settings/ZelkoCloudRecoveryKeySheet.h"

#include "capture/ClipboardViewModel.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "foundation/Text.h"
#include "platform/Pasteboard.h"
#include "settings/SettingsToastCenter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace zelko {

QString recoveryKeyExportText(const QString& recoveryKey, qint64 encryptionEpoch) {
    // The key stands alone on the third line, so that it can be picked out whole. The text is not
    // translated, and no line break follows the last line.
    return QStringList{
        QStringLiteral("Zelko Cloud Recovery Key"),
        QString(),
        recoveryKey,
        QString(),
        QStringLiteral("Encryption epoch: %1").arg(encryptionEpoch),
        QString(),
        QStringLiteral("Keep this file private. Zelko cannot recover this key. Anyone with this"),
        QStringLiteral("key and access to your Zelko Account may be able to decrypt your"),
        QStringLiteral("synchronized clipboard history.")}
        .join(QLatin1Char('\n'));
}

bool writeRecoveryKeyFile(const QString& path, const QString& text) {
    // Written beside the target and renamed over it: the file never exists with wider rights or
    // half its text, and a file that was there keeps none of its old rights.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set while the file is still empty, so no byte of the key is written under wider rights. If
    // the rights cannot be narrowed, nothing is saved.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // Compared in bytes, not characters. An error, reported as -1, and a short write both fail the
    // test, and cancelling leaves an existing target as it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // Only here does the new file take the target's place; a failure at this last step is returned
    // like the others.
    return file.commit();
}

ZelkoCloudRecoveryKeySheet::ZelkoCloudRecoveryKeySheet(Dependencies d, QObject* parent)
    : QObject(parent), m_presentation(std::move(d.presentation)), m_pasteboard(d.pasteboard),
      m_history(d.history), m_toastCenter(d.toastCenter), m_scheduler(d.scheduler),
      m_onDone(std::move(d.onDone)), m_bringSettingsToFront(std::move(d.bringSettingsToFront)) {}

QString ZelkoCloudRecoveryKeySheet::title() const {
    return requiresConfirmation() ? appLocalizedString(QStringLiteral("Save your Recovery Key"))
                                  : appLocalizedString(QStringLiteral("Your Recovery Key"));
}

QString ZelkoCloudRecoveryKeySheet::subtitle() const {
    return appLocalizedString(QStringLiteral("Encryption epoch %1")).arg(m_presentation.encryptionEpoch);
}

QString ZelkoCloudRecoveryKeySheet::explanation() const {
    return requiresConfirmation()
               ? appLocalizedString(
                     QStringLiteral("Save this key somewhere safe before continuing. You need it to "
                                    "connect another computer, and Zelko cannot recover it."))
               : appLocalizedString(QStringLiteral("Zelko stores this key only in this computer's protected "
                                                   "keyring. You need it to connect "
                                                   "another computer, and Zelko cannot recover it."));
}

QUrl ZelkoCloudRecoveryKeySheet::proposedExportFile() const {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be unset or name something that does not exist. It is not created
    // here; the home folder is proposed instead.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QUrl::fromLocalFile(QDir(folder).filePath(exportFileNameText));
}

void ZelkoCloudRecoveryKeySheet::setConfirmsSaved(bool confirmed) {
    if (m_confirmsSaved == confirmed)
        return;
    m_confirmsSaved = confirmed;
    Q_EMIT changed();
}

void ZelkoCloudRecoveryKeySheet::copy() {
    const QString key = m_presentation.recoveryKey;
    // The secret mark goes first, so that no clipboard manager ever sees the key without it.
    const QList<std::pair<QString, QByteArray>> mark{
        {PasteboardType::passwordManagerHint, QByteArrayLiteral("secret")}};
    // With a history present the write goes through its own writer, with the request to skip text
    // capture. Without one, the same mark and key are put on the pasteboard directly.
    if (m_history) {
        m_history->ownWrites().writeText(key, mark, {.skipsTextCapture = true});
    } else {
        // Cleared before the mark is set, since clearing afterwards would take the mark away
        // again.
        m_pasteboard.clearContents();
        m_pasteboard.setData(mark.first().first, mark.first().second);
        m_pasteboard.setString(key);
    }
    // Further copies write the key again but send no signal, as the property is already true.
    if (!m_copied) {
        m_copied = true;
        Q_EMIT changed();
    }
    // Each copy clears on its own, and only a clipboard that still holds exactly the key.
    QPointer<Pasteboard> pasteboard(&m_pasteboard);
    // Holds the key by value and the pasteboard weakly, so the clearing does not depend on the
    // sheet. If the user has copied something else since, the comparison fails and that content
    // stays.
    m_scheduler.schedule(clipboardClearDelay, [pasteboard, key] {
        if (pasteboard && pasteboard->string() == key)
            pasteboard->clearContents();
    });
}

bool ZelkoCloudRecoveryKeySheet::beginExport() {
    // False tells the caller that an export is already under way, so no second dialog should open.
    if (m_isExporting)
        return false;
    m_isExporting = true;
    Q_EMIT changed();
    bringSettingsToFrontLater();
    return true;
}

void ZelkoCloudRecoveryKeySheet::finishExport(const QUrl& file) {
    // Takes one result per beginExport; a repeated or unexpected one is dropped.
    if (!m_isExporting)
        return;
    // Reset before the result is looked at, so that after a cancelled or failed export the user
    // can try again.
    m_isExporting = false;
    Q_EMIT changed();
    bringSettingsToFrontLater();
    if (file.isEmpty())
        return; // cancelled
    // An address that is not a local file gives an empty path and ends in the same error toast as
    // a failed write.
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    if (path.isEmpty() ||
        !writeRecoveryKeyFile(
            path, recoveryKeyExportText(m_presentation.recoveryKey, m_presentation.encryptionEpoch))) {
        // The log names neither the path nor the key.
        qCWarning(lcSettings, "The Recovery Key file could not be written");
        m_toastCenter.show(appLocalizedString(QStringLiteral("The Recovery Key file could not be saved.")),
                           SettingsToastStyle::Error, 7);
        return;
    }
    // Shown before the callback, which comes last so that nothing here runs after the owner has
    // reacted. Unlike `done`, this way out does not ask doneEnabled.
    m_toastCenter.show(appLocalizedString(QStringLiteral("Recovery Key saved as a TXT file.")),
                       SettingsToastStyle::Success, 5);
    // A saved file counts as the key being kept.
    if (m_onDone)
        m_onDone();
}

void ZelkoCloudRecoveryKeySheet::done() {
    // Checked here too, so the rule holds however the method is called.
    if (!doneEnabled())
        return;
    if (m_onDone)
        m_onDone();
}

void ZelkoCloudRecoveryKeySheet::bringSettingsToFrontLater() {
    if (!m_bringSettingsToFront)
        return;
    // Copied so that the posted call does not reach into the sheet. Posting lets the current event
    // finish before the window is raised.
    auto bring = m_bringSettingsToFront;
    m_scheduler.post([bring] { bring(); });
}

} // namespace zelko
