/*
 * Downloads the files of synced entries into a folder under the storage root and lets callers wait
 * for the result. Direct requests and the automatic pass both go through downloadFile, which lists
 * a task under the entry's id and launches runFileDownload. The task table keeps one id from being
 * downloaded twice at once and tells late progress reports from current ones. When a run ends, it
 * leaves either a local file or an error text and signals those waiting.
 */
#include "cloudsync/ZelkoCloudCoordinator.h"

#include "capture/ClipboardViewModel.h"
#include "cloud/ZelkoCloudFileSizeLimits.h"
#include "foundation/AppLocaleState.h"
#include "foundation/LocalPath.h"
#include "foundation/Scheduler.h"
#include "foundation/Uuid.h"
#include "foundation/ZelkoError.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

namespace zelko {

namespace {

QString filesFolder(const QString& storageRoot) {
    return QDir(storageRoot).filePath(QStringLiteral("files"));
}

bool isRegularFile(const QString& path) {
    const auto status = localpath::status(path);
    return status && status->isFile;
}

// The first `limit` UTF-8 bytes of `text`, cut at a character boundary.
QString utf8Prefix(const QString& text, qsizetype limit) {
    QString result;
    qsizetype used = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A character outside the basic plane takes two QChars, and splitting the pair would leave
        // invalid text.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        const qsizetype bytes = character.toUtf8().size();
        // With a limit of 5, the text "a", a four-byte emoji and "b" reaches 1, then 5, then would
        // reach 6, so "b" is left out.
        if (used + bytes > limit)
            break;
        result += character;
        used += bytes;
        i += length;
    }
    return result;
}

// Rethrows the stored exception to learn its type. A ZelkoError supplies its user message, other
// standard exceptions their what() text, and anything else the general message at the end.
QString describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const ZelkoError& zelko) {
        return zelko.userMessage();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
    }
    return appLocalizedString(QStringLiteral("The file could not be downloaded."));
}

} // namespace

// Makes a name that is a single path component and unique to the entry through its id. A display
// name of "a/b.txt" ends up as the prefix followed by "a-b.txt".
QString ZelkoCloudCoordinator::cloudDownloadFileName(const QUuid& id, const QString& displayName) {
    QString part;
    part.reserve(displayName.size());
    for (const QChar c : displayName) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            continue;
        part += u == u'/' ? QChar(u'-') : c;
    }
    // Tested after the filtering, because a name made of control characters alone is empty only by
    // now.
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
        part = QStringLiteral("file");
    const QString prefix = QStringLiteral("cloud-") + uuidLowerString(id) + QLatin1Char('-');
    // The limit is in bytes, so the prefix and the name are both measured as UTF-8.
    const qsizetype room = fileNameByteLimit - prefix.toUtf8().size();
    if (part.toUtf8().size() > room) {
        // Keep a short extension so the file still opens with the right application.
        const qsizetype dot = part.lastIndexOf(QLatin1Char('.'));
        // The extension may be 16 units long including its dot, and "archive.tar.gz" keeps ".gz".
        // A name whose only dot comes first, such as ".profile", counts as having none.
        const QString extension = dot > 0 && part.size() - dot <= 16 ? part.mid(dot) : QString();
        const QString stem = extension.isEmpty() ? part : part.left(dot);
        // The stem gives way and the extension stays whole; its bytes are taken off the room first
        // so that the two together still fit.
        part = utf8Prefix(stem, room - extension.toUtf8().size()) + extension;
    }
    return prefix + part;
}

// Accepts either the mirrored copy in the files folder or the original path, and checks the disk
// for both, so a recorded name whose file has gone does not count.
bool ZelkoCloudCoordinator::hasLocalFile(const ClipboardEntry& entry) const {
    const auto& file = entry.fileMetadata();
    if (!file)
        return false;
    if (file->mirroredFileName && m_storageRoot &&
        isRegularFile(QDir(filesFolder(*m_storageRoot)).filePath(*file->mirroredFileName)))
        return true;
    return !file->originalPath.trimmed().isEmpty() && isRegularFile(file->originalPath);
}

// Returns the path at once if the file is here, otherwise downloads it and waits. The entry is
// taken by value because a reference might not outlive the waits.
QCoro::Task<std::optional<QString>> ZelkoCloudCoordinator::resolveFileURL(ClipboardEntry entry) {
    const auto current = [this, &entry]() -> std::optional<QString> {
        // The entry is looked up again by id because a finished download is recorded in the view
        // model, not in the copy held here. That copy serves only when the history no longer has
        // the entry.
        for (const ClipboardEntry& candidate : m_viewModel.entries()) {
            if (candidate.id() == entry.id()) {
                if (const auto url = m_viewModel.fileURL(candidate))
                    return localpath::fromFileURL(*url);
                return std::nullopt;
            }
        }
        if (const auto url = m_viewModel.fileURL(entry))
            return localpath::fromFileURL(*url);
        return std::nullopt;
    };
    if (const auto url = current())
        co_return url;
    // A download already running is joined, even an automatic one. If downloadFile declines to
    // start, no task is listed, the loop below ends at once and the result is empty.
    if (!m_fileDownloadTasks.contains(entry.id()))
        downloadFile(entry, false);
    QPointer<ZelkoCloudCoordinator> self(this);
    // The signal is sent for whichever download ends, so the loop checks its own id again after
    // waking.
    while (self && m_fileDownloadTasks.contains(entry.id()))
        co_await qCoro(this, &ZelkoCloudCoordinator::fileDownloadEnded);
    if (!self)
        co_return std::nullopt;
    co_return current();
}

void ZelkoCloudCoordinator::downloadFile(const ClipboardEntry& entry, bool automatic) {
    const auto& file = entry.fileMetadata();
    // Returns quietly when there is no file, when it is already here or on its way, or when there
    // is no place to store it.
    if (!file || m_viewModel.fileURL(entry) || m_fileDownloadTasks.contains(entry.id()) || !m_storageRoot)
        return;
    const QString folder = filesFolder(*m_storageRoot);
    if (!QDir().mkpath(folder))
        return;
    const QString destination = QDir(folder).filePath(cloudDownloadFileName(entry.id(), file->displayName));

    // A new attempt clears the previous retry time and error, so an old failure is not shown
    // beside the new progress.
    m_fileAutomaticRetryAfter.remove(entry.id());
    if (m_fileDownloadErrors.remove(entry.id()) > 0)
        Q_EMIT changed();
    m_fileDownloadProgress.insert(entry.id(), 0);
    Q_EMIT changed();
    const QString recordName = QStringLiteral("item-") + uuidLowerString(entry.id());
    FileDownload download{TaskHandle{}, ++m_nextDownloadGeneration};
    // Listed before launch because runFileDownload reads its token from this table, and
    // resolveFileURL looks here as soon as downloadFile returns.
    m_fileDownloadTasks.insert(entry.id(), download);
    QPointer<ZelkoCloudCoordinator> self(this);
    const quint64 generation = download.generation;
    const QString displayName = file->displayName;
    launch([self, recordName, destination, entry, automatic, displayName, generation]() -> QCoro::Task<> {
        if (self)
            co_await self->runFileDownload(recordName, destination, entry, automatic, displayName,
                                           generation);
    });
}

QCoro::Task<> ZelkoCloudCoordinator::runFileDownload(QString recordName, QString destination,
                                                     ClipboardEntry entry, bool automatic,
                                                     QString displayName, quint64 generation) {
    QPointer<ZelkoCloudCoordinator> self(this);
    const QUuid id = entry.id();
    // Copied before the wait, since the table entry may be gone or replaced by the time the
    // transfer ends.
    const CancellationToken token = m_fileDownloadTasks.value(id).handle.token;
    std::exception_ptr failure;
    // Named, not a temporary of the co_await expression: GCC 12 destroys such a temporary twice.
    std::function<void(double)> progress = [self, id, generation](double value) {
        // Reported on any thread; applied on the main thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, id, generation, value] {
                if (self)
                    self->reportDownloadProgress(id, generation, value);
            },
            Qt::QueuedConnection);
    };
    try {
        co_await m_provider.downloadFile(recordName, destination, progress);
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancelled run touches neither the tables nor the file, as the id may by then belong to a
    // newer download.
    if (!self || token.isCancelled())
        co_return;
    m_fileDownloadProgress.remove(id);
    // Has to come before fileDownloadEnded is emitted, or resolveFileURL would still find the id
    // listed and go back to waiting.
    m_fileDownloadTasks.remove(id);
    if (!failure) {
        // Whatever another device sent is for reading only: never executable, never shared.
        QFile::setPermissions(destination, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_viewModel.markFileDownloaded(id, QFileInfo(destination).fileName());
        m_fileAutomaticRetryAfter.remove(id);
        if (!automatic && m_notifications)
            m_notifications->postFileReadyNotification(id, displayName);
    } else {
        // A failed transfer can leave part of a file behind, which must not be mistaken for the
        // complete one.
        QFile::remove(destination);
        QString text;
        // An automatic failure sets a time before which it is not tried again and shows a retry
        // message. A direct request shows the cause and sets no such time, so the next automatic
        // pass may try straight away.
        if (automatic) {
            m_fileAutomaticRetryAfter.insert(id, m_scheduler.now() + automaticRetryDelay);
            text =
                appLocalizedString(QStringLiteral("Automatic download will retry when Zelko syncs again."));
        } else {
            text = describe(failure);
        }
        m_fileDownloadErrors.insert(id, text);
    }
    Q_EMIT changed();
    Q_EMIT fileDownloadEnded(id);
}

void ZelkoCloudCoordinator::reportDownloadProgress(const QUuid& id, quint64 generation, double value) {
    // A report that arrives after its download ended (or from an earlier download) is dropped.
    const auto it = m_fileDownloadTasks.constFind(id);
    if (it == m_fileDownloadTasks.constEnd() || it->generation != generation)
        return;
    m_fileDownloadProgress.insert(id, value);
    Q_EMIT changed();
}

// Goes through the history and starts a download for each live file that fits the size limits, is
// not here yet and is not waiting out a retry delay.
void ZelkoCloudCoordinator::downloadFilesAutomatically() {
    const Date now = m_scheduler.now();
    const ZelkoCloudFileSizeLimits limits = ZelkoCloudFileSizeLimits::load(m_defaults);
    // Kept in a local list because downloadFile emits changed() during the loop, and a connected
    // slot could alter the history.
    const QList<ClipboardEntry> entries = m_viewModel.entries();
    for (const ClipboardEntry& entry : entries) {
        const auto& file = entry.fileMetadata();
        // A deleted item's file is never fetched.
        if (!file || entry.isDeleted())
            continue;
        // An unknown size is tested as 0, so the lower limit decides whether such a file is
        // fetched.
        if (!ZelkoCloudFileSizeLimits::matches(file->fileSizeBytes.value_or(0),
                                               limits.autoDownloadMinMegabytes,
                                               limits.autoDownloadMaxMegabytes))
            continue;
        if (hasLocalFile(entry) || m_fileDownloadTasks.contains(entry.id()))
            continue;
        const auto retry = m_fileAutomaticRetryAfter.constFind(entry.id());
        // The delay is over once the time is reached: with a retry time of 500, a pass at 499
        // skips the entry and one at 500 downloads it.
        if (retry != m_fileAutomaticRetryAfter.constEnd() && *retry > now)
            continue;
        downloadFile(entry, true);
    }
}

} // namespace zelko
