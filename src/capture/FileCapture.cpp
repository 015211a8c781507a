/*
 * Turns copied file URLs into history entries and later finds the file that an entry can be served
 * from. capture runs the merge on a background thread against a snapshot of the history, and the
 * merge may write stored copies before anyone has accepted its result. carriedOver then applies
 * that result to the current list on the main thread and deletes the copies that lost their entry.
 * A token, a liveness pointer and a shared cancel flag decide whether a finished merge still
 * counts. The remaining methods stage files for pasting and clean up stored copies and cached
 * images.
 */
#include "capture/FileCapture.h"

#include "capture/BackgroundRunner.h"
#include "capture/ClipboardMonitor.h"
#include "capture/PinOrdering.h"
#include "foundation/AppLocaleState.h"
#include "foundation/LocalPath.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"
#include "history/ClipboardExclusionRules.h"
#include "history/FileContentType.h"
#include "history/MirroredFiles.h"
#include "platform/StoragePaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <algorithm>

namespace zelko {

namespace {

// A URL that is not a local file passes through unchanged; capture drops it afterwards.
QUrl standardizedFileURL(const QUrl& url) {
    if (!url.isLocalFile())
        return url;
    return localpath::toFileURL(FileCapture::standardizedPath(url));
}

// The file's content type and size as the file system tells them.
struct FileFacts {
    std::optional<QString> contentType;
    std::optional<qint64> size;
    bool isImage = false;
    bool isVideo = false;
    bool knownNotRegular = false;
};

// Absent only when the status cannot be read. A directory still gives facts, but with neither size
// nor type, and knownNotRegular lets makeFileEntry refuse it.
std::optional<FileFacts> readFileFacts(const QString& path) {
    const auto status = localpath::status(path);
    if (!status)
        return std::nullopt;
    FileFacts facts;
    facts.knownNotRegular = !status->isFile;
    if (status->isFile)
        facts.size = status->size;
    if (!status->isDirectory) {
        if (const auto type = FileContentType::forFile(path)) {
            facts.contentType = type->identifier;
            facts.isImage = type->isImage;
            // Image wins over video, so at most one of the two flags is set and one copy limit
            // applies.
            facts.isVideo = !type->isImage && type->isVideo;
        }
    }
    return facts;
}

// The hash reads from the open device up to its end, so the file need not be held in memory whole.
// A failed open or read gives no fingerprint instead of one for partial content.
std::optional<QString> sha256OfFile(const QString& path) {
    QFile file;
    if (!localpath::openForReading(file, path))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return QString::fromLatin1(hash.result().toHex());
}

// mkpath also succeeds for a folder that exists, so the owner-only permissions are set again on
// each use. They apply to the last folder of the path alone, which is why pasteboardFileURL calls
// this once for the staging folder and once for the entry's folder.
bool makePrivateFolder(const QString& path) {
    if (!QDir().mkpath(path))
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

} // namespace

// The storage paths and the runner are held by reference and must outlive this object.
FileCapture::FileCapture(Dependencies dependencies)
    : m_storagePaths(dependencies.storagePaths), m_filesDirectory(std::move(dependencies.filesDirectory)),
      m_backgroundRunner(dependencies.backgroundRunner) {}

// The background work shares ownership of this flag, so it can still read it after the object is
// gone. The merge checks it before each file.
FileCapture::~FileCapture() {
    *m_cancelled = true;
}

// MARK: Capturing

void FileCapture::capture(const QList<QUrl>& urls, const std::optional<ClipboardSourceApp>& source,
                          const QHash<QString, QString>& fingerprints, const QList<ClipboardEntry>& snapshot,
                          const ClipboardExclusionRules& rules, Date now,
                          std::function<void(const CapturedFilesResult&)> done) {
    QList<QUrl> fileURLs;
    for (const QUrl& url : urls) {
        const QUrl standardized = standardizedFileURL(url);
        if (standardized.isLocalFile())
            fileURLs.append(standardized);
    }
    // Returning before the token is raised means that a copy without local files does not displace
    // a capture still running.
    if (fileURLs.isEmpty())
        return;
    // The newest capture holds the highest number. If capture 1 finishes after capture 2 has
    // started, its token 1 differs from 2 and its result is dropped.
    const quint64 token = ++m_latestToken;
    const std::optional<QString> filesDirectory = m_filesDirectory;
    auto result = std::make_shared<std::optional<CapturedFilesResult>>();

    std::weak_ptr<bool> alive = m_alive;
    // The first function runs in the background and must not touch this object, which may be
    // destroyed meanwhile; it uses its own copies and static methods. The second one reports back
    // and may use the object once the liveness check has passed.
    m_backgroundRunner.run(
        [result, fileURLs, rules, snapshot, source, fingerprints, filesDirectory, now,
         cancelled = m_cancelled] {
            const QList<QUrl> kept = filterFilesByExclusionRules(fileURLs, rules);
            if (kept.isEmpty())
                return;
            // Quitting does not wait for the rest of a long list.
            *result =
                addCapturedFiles(kept, snapshot, source, fingerprints, filesDirectory, now, cancelled.get());
            // An emptied result tells the completion step that there is nothing to deliver, just
            // as when the rules exclude every file.
            if (*cancelled)
                result->reset();
        },
        [this, alive, result, token, done = std::move(done)] {
            // The liveness check has to come first, since the token below is a member of this
            // object.
            if (alive.expired() || !result->has_value())
                return;
            if (token != m_latestToken) {
                // A newer capture started meanwhile: this one is dropped with the copies it made.
                QStringList names;
                // The result holds the whole merged list, so only entries this capture added or
                // refreshed are considered. The stored copies of other entries belong to the
                // history and must stay.
                for (const ClipboardEntry& entry : (*result)->entries) {
                    if ((*result)->entryIDs.contains(entry.id()) && entry.fileMetadata() &&
                        entry.fileMetadata()->mirroredFileName)
                        names.append(*entry.fileMetadata()->mirroredFileName);
                }
                removeStoredFiles(names);
                return;
            }
            done(**result);
        });
}

CapturedFilesResult FileCapture::addCapturedFiles(const QList<QUrl>& urls,
                                                  const QList<ClipboardEntry>& snapshot,
                                                  const std::optional<ClipboardSourceApp>& source,
                                                  const QHash<QString, QString>& fingerprints,
                                                  const std::optional<QString>& filesDirectory, Date now,
                                                  const std::atomic<bool>* cancelled) {
    CapturedFilesResult result;
    QList<ClipboardEntry> working = snapshot;
    // Each file is merged into the working list before the next is looked at, so later files are
    // matched against the entries already added or refreshed here.
    for (const QUrl& url : urls) {
        if (cancelled && cancelled->load())
            break;
        // The fingerprint table is looked up by the standardized path, so its keys must have the
        // same form.
        const QUrl u = standardizedFileURL(url);
        const QString path = localpath::fromFileURL(u);
        result.paths.append(path);
        const auto fingerprintIt = fingerprints.constFind(path);
        const std::optional<QString> f =
            fingerprintIt != fingerprints.constEnd() ? std::optional<QString>(*fingerprintIt) : std::nullopt;

        qsizetype matchIndex = -1;
        for (qsizetype i = 0; i < working.size(); ++i) {
            // The first live match in list order wins. Deleted entries are passed over, so copying
            // such a file again makes a new entry.
            if (!working[i].isDeleted() && fileEntryMatches(working[i], u, f)) {
                matchIndex = i;
                break;
            }
        }
        const std::optional<ClipboardEntry> made = makeFileEntry(u, source, f, filesDirectory, now);
        // A file that is missing or not regular adds no entry, though its path is already in the
        // result.
        if (!made)
            continue;
        if (matchIndex >= 0) {
            // A copy is taken because the working list is changed below while the old values are
            // still needed.
            const ClipboardEntry match = working[matchIndex];
            ClipboardEntry::Fields fields;
            // The refreshed entry keeps the identity, creation date and pin of the match; content,
            // file metadata, source and the other dates come from this capture. The new identifier
            // made by makeFileEntry is not used.
            fields.id = match.id();
            fields.content = made->content();
            fields.date = now;
            fields.createdAt = match.createdAt();
            fields.updatedAt = now;
            fields.isPinned = match.isPinned();
            fields.fileMetadata = made->fileMetadata();
            fields.sourceApp = source;
            const ClipboardEntry refreshed(std::move(fields));
            const auto& oldName = match.fileMetadata()->mirroredFileName;
            const auto& newName = refreshed.fileMetadata()->mirroredFileName;
            // The old copy is only listed here, because the current history still refers to it
            // until carriedOver has replaced the entry. If the old name is "a" and the new one
            // "b", "a" is listed; it is also listed when the file has grown past the limit and has
            // no new copy.
            if (oldName && (!newName || *newName != *oldName))
                result.obsoleteMirroredFileNames.append(*oldName);
            if (refreshed.fileMetadata()->contentFingerprint)
                result.fingerprints.append(*refreshed.fileMetadata()->contentFingerprint);
            // A pinned entry stays where it is. An unpinned one is taken out first, so that the
            // insertion index is worked out on a list without it.
            if (match.isPinned()) {
                working[matchIndex] = refreshed;
            } else {
                working.removeAt(matchIndex);
                working.insert(PinOrdering::insertionIndex(refreshed, working), refreshed);
            }
            result.entryIDs.append(refreshed.id());
            result.refreshedEntryIDs.insert(refreshed.id());
            continue;
        }
        if (made->fileMetadata()->contentFingerprint)
            result.fingerprints.append(*made->fileMetadata()->contentFingerprint);
        working.insert(PinOrdering::insertionIndex(*made, working), *made);
        result.entryIDs.append(made->id());
    }
    result.entries = std::move(working);
    return result;
}

std::optional<QList<ClipboardEntry>> FileCapture::carriedOver(const QList<ClipboardEntry>& current,
                                                              const CapturedFilesResult& result) const {
    // The merge ran on a snapshot; the history may have changed since (a text capture, a
    // deletion, a pin, Cloud items). Only the added and refreshed entries are carried over,
    // each placed by the usual rules on the current list, so those changes are kept.
    QHash<QUuid, ClipboardEntry> resultEntries;
    // Indexed by identifier so that each carried entry is found without a search through the
    // merged list.
    for (const ClipboardEntry& entry : result.entries)
        resultEntries.insert(entry.id(), entry);
    QList<ClipboardEntry> updated = current;
    QSet<QUuid> carried;
    QStringList orphanedNames;
    for (const QUuid& id : result.entryIDs) {
        // An identifier is listed twice when two copied files match the same history entry; the
        // merged list already holds the last state, so one pass is enough.
        if (carried.contains(id) || !resultEntries.contains(id))
            continue;
        carried.insert(id);
        ClipboardEntry entry = resultEntries.value(id);
        const auto found = std::find_if(updated.begin(), updated.end(),
                                        [&id](const ClipboardEntry& e) { return e.id() == id; });
        const bool refreshed = result.refreshedEntryIDs.contains(id);
        if (refreshed && (found == updated.end() || found->isDeleted())) {
            // Deleted or pruned while the file was being prepared: the deletion stands.
            if (entry.fileMetadata()->mirroredFileName)
                orphanedNames.append(*entry.fileMetadata()->mirroredFileName);
            continue;
        }
        if (found != updated.end()) {
            const qsizetype index = found - updated.begin();
            // The pin is read from the current list, since the user may have changed it after the
            // snapshot was taken.
            entry.setIsPinned(found->isPinned());
            if (entry.isPinned()) {
                updated[index] = entry;
                continue;
            }
            // Removal comes before the insertion index is worked out, as that index must fit the
            // list without the old entry.
            updated.removeAt(index);
        }
        updated.insert(PinOrdering::insertionIndex(entry, updated), entry);
    }
    // This comes before the early return: a refresh that was refused leaves the list unchanged,
    // yet its new copy has to go.
    removeStoredFiles(orphanedNames);
    // Nothing was replaced, so the old copies listed as obsolete are left alone; entries may still
    // use them.
    if (updated == current)
        return std::nullopt;

    QStringList obsolete;
    for (const QString& name : result.obsoleteMirroredFileNames) {
        // A name that some entry still uses is kept.
        const bool inUse = std::any_of(updated.begin(), updated.end(), [&name](const ClipboardEntry& e) {
            // Entries marked as deleted count as well. One whose refresh was refused above still
            // names its old copy, which therefore stays.
            return e.fileMetadata() && e.fileMetadata()->mirroredFileName == name;
        });
        if (!inUse)
            obsolete.append(name);
    }
    removeStoredFiles(obsolete);
    return updated;
}
std::optional<ClipboardEntry> FileCapture::makeFileEntry(const QUrl& url,
                                                         const std::optional<ClipboardSourceApp>& source,
                                                         const std::optional<QString>& fingerprint,
                                                         const std::optional<QString>& filesDirectory,
                                                         Date now) {
    const QString path = localpath::fromFileURL(url);
    const auto facts = readFileFacts(path);
    if (!facts || facts->knownNotRegular)
        return std::nullopt;

    // A fingerprint handed in is used as it is. Otherwise only images are hashed, and a failed
    // hash leaves the field absent without stopping the capture.
    std::optional<QString> contentFingerprint = fingerprint;
    if (!contentFingerprint && facts->isImage)
        contentFingerprint = sha256OfFile(path);

    // The limits are inclusive. A file of 12 MiB is copied if it is a video (15 MiB), but is only
    // referenced if it is an image (5 MiB) or another file (10 MiB).
    const qint64 limit =
        facts->isImage ? imageCopyLimitBytes : (facts->isVideo ? videoCopyLimitBytes : fileCopyLimitBytes);
    std::optional<QString> mirroredFileName;
    // An empty file, a file over the limit and a copy that fails all end the same way: no stored
    // name, so the entry becomes reference-only below.
    if (facts->size && *facts->size >= 1 && *facts->size <= limit)
        mirroredFileName = copyFileIntoMirror(path, filesDirectory);

    ClipboardFileMetadata metadata;
    // Shown with U+FFFD for bytes that are not UTF-8; originalPath keeps them.
    metadata.displayName = localpath::displayed(text::lastPathComponent(path));
    const QString extension = localpath::displayed(text::pathExtension(path)).toLower();
    if (!extension.isEmpty())
        metadata.fileExtension = extension;
    metadata.contentTypeIdentifier = facts->contentType;
    // The size of an empty file is left out, and fileEntryMatches then does not compare sizes for
    // it.
    if (facts->size && *facts->size >= 1)
        metadata.fileSizeBytes = facts->size;
    metadata.originalPath = path;
    metadata.mirroredFileName = mirroredFileName;
    metadata.contentFingerprint = contentFingerprint;
    metadata.isReferenceOnly = !mirroredFileName.has_value();
    metadata.isImage = facts->isImage;
    metadata.isVideo = facts->isVideo;

    ClipboardEntry::Fields fields;
    fields.id = QUuid::createUuid();
    // The name is read here, before the metadata is moved away below.
    fields.content = metadata.displayName;
    fields.date = now;
    fields.createdAt = now;
    fields.updatedAt = now;
    fields.fileMetadata = std::move(metadata);
    fields.sourceApp = source;
    return ClipboardEntry(std::move(fields));
}

// Tests go from cheap to costly: the same path, then the same image fingerprint, and only then the
// file system for name, size and type.
bool FileCapture::fileEntryMatches(const ClipboardEntry& entry, const QUrl& url,
                                   const std::optional<QString>& fingerprint) {
    const auto& metadata = entry.fileMetadata();
    if (!metadata)
        return false;
    const QString path = standardizedPath(url);
    // An equal path is enough, even if the file's content has changed since; the entry is then
    // refreshed.
    if (path == metadata->originalPath)
        return true;
    if (metadata->isImage && metadata->contentFingerprint && fingerprint &&
        *metadata->contentFingerprint == *fingerprint)
        return true;
    const auto facts = readFileFacts(path);
    if (!facts)
        return false;
    // Names are compared without regard to case, so "Report.pdf" and "report.pdf" pass this test.
    const QLocale locale;
    if (locale.toLower(localpath::displayed(text::lastPathComponent(path))) !=
        locale.toLower(metadata->displayName))
        return false;
    // A size or type unknown on either side does not count as a difference. Known sizes of 2048
    // and 2049 bytes rule the match out.
    if (metadata->fileSizeBytes && facts->size && *metadata->fileSizeBytes != *facts->size)
        return false;
    if (metadata->contentTypeIdentifier && facts->contentType)
        return *metadata->contentTypeIdentifier == *facts->contentType;
    return true;
}

// MARK: Serving the files

std::optional<QUrl> FileCapture::fileURL(const ClipboardEntry& entry) const {
    const auto& metadata = entry.fileMetadata();
    if (!metadata)
        return std::nullopt;
    if (metadata->mirroredFileName) {
        // A name that is refused, or a copy that has vanished, does not end the search; the
        // original path is tried next.
        if (const auto stored = mirroredFilePath(*metadata->mirroredFileName)) {
            const QUrl url = QUrl::fromLocalFile(*stored);
            if (isExistingRegularFile(url))
                return url;
        }
    }
    if (!text::trimmedWhitespaceAndNewlines(metadata->originalPath).isEmpty()) {
        const QUrl url = localpath::toFileURL(metadata->originalPath);
        if (isExistingRegularFile(url))
            return url;
    }
    return std::nullopt;
}

bool FileCapture::isExistingRegularFile(const QUrl& url) {
    if (!url.isLocalFile())
        return false;
    const auto status = localpath::status(localpath::fromFileURL(url));
    return status && status->isFile;
}

std::optional<QString> FileCapture::stagingDirectory() const {
    const QString temporary = m_storagePaths.temporaryDirectory();
    if (temporary.isEmpty())
        return std::nullopt;
    return text::appendingPathComponent(temporary, stagingFolderName);
}

// Once a file to serve is found, each later failure falls back to it unstaged, so a problem with
// the temporary folder does not stop the paste. Absent means that neither the stored copy nor the
// original exists. usedNames gathers the names given out and should be shared by the entries of
// one paste.
std::optional<QUrl> FileCapture::pasteboardFileURL(const ClipboardEntry& entry,
                                                   QSet<QString>& usedNames) const {
    const auto& metadata = entry.fileMetadata();
    if (!metadata)
        return std::nullopt;
    if (metadata->isReferenceOnly)
        return fileURL(entry);
    const auto stored = fileURL(entry);
    if (!stored)
        return std::nullopt;
    const auto staging = stagingDirectory();
    if (!staging)
        return stored;
    // Each entry has its own folder, so clearing a leftover below cannot remove a file staged for
    // another entry.
    const QString folder = text::appendingPathComponent(*staging, uuidUpperString(entry.id()));
    if (!makePrivateFolder(*staging) || !makePrivateFolder(folder))
        return stored;
    // The copy takes the original's own name, bytes that are not UTF-8 included, when that is
    // the name shown.
    const QString originalName = text::lastPathComponent(metadata->originalPath);
    const QUrl destination = uniqueStagingFileURL(
        folder,
        localpath::displayed(originalName) == metadata->displayName ? originalName : metadata->displayName,
        usedNames);
    const QString destinationPath = localpath::fromFileURL(destination);
    // An earlier paste of this entry may have left a file here. It has to go first, because the
    // copy below does not overwrite an existing one.
    if (localpath::isTaken(destinationPath) && !localpath::remove(destinationPath))
        return stored;
    if (copyFileExclusively(localpath::fromFileURL(*stored), destinationPath) != CopyOutcome::Copied)
        return stored;
    return destination;
}

QUrl FileCapture::uniqueStagingFileURL(const QString& folder, const QString& displayName,
                                       QSet<QString>& usedNames) {
    QString name = text::lastPathComponent(text::trimmedWhitespaceAndNewlines(displayName));
    // Names can come from another device: anything that is not one plain file name is replaced.
    if (!isSafeFileName(name))
        name = uuidUpperString(QUuid::createUuid());
    // Names are kept in lower case, so two that differ only in case are treated as the same.
    const QLocale locale;
    if (!usedNames.contains(locale.toLower(name))) {
        usedNames.insert(locale.toLower(name));
        return localpath::toFileURL(text::appendingPathComponent(folder, name));
    }
    const QString base = text::deletingPathExtension(name);
    const QString extension = text::pathExtension(name);
    // Numbering starts at 2 and goes before the extension: if "photo.jpg" is taken, "Photo.jpg"
    // becomes "Photo-2.jpg", then "Photo-3.jpg". The loop ends because the set of used names is
    // finite.
    for (int n = 2;; ++n) {
        QString candidate = base + QLatin1Char('-') + QString::number(n);
        if (!extension.isEmpty())
            candidate += QLatin1Char('.') + extension;
        if (!usedNames.contains(locale.toLower(candidate))) {
            usedNames.insert(locale.toLower(candidate));
            return localpath::toFileURL(text::appendingPathComponent(folder, candidate));
        }
    }
}

QString FileCapture::missingFileMessage(const ClipboardEntry& entry) {
    // Without a stored copy the original is what went missing; otherwise the message speaks of the
    // stored copy.
    if (!entry.fileMetadata() || entry.fileMetadata()->isReferenceOnly)
        return appLocalizedString(QStringLiteral("Original file is no longer available."));
    return appLocalizedString(QStringLiteral("Stored file copy is no longer available."));
}

// MARK: Stored copies and copied images

void FileCapture::deleteStoredFileCopies(const QList<ClipboardEntry>& entries,
                                         const QList<ClipboardEntry>& history) const {
    QStringList names;
    QSet<QString> images;
    QSet<QUuid> ids;
    // The closing slash limits the prefix test to the folder itself: "/c/img/" does not match
    // "/c/img2/a.png".
    const QString imagesFolder = capturedImagesDirectory() + QLatin1Char('/');
    for (const ClipboardEntry& entry : entries) {
        if (!entry.fileMetadata())
            continue;
        if (entry.fileMetadata()->mirroredFileName)
            names.append(*entry.fileMetadata()->mirroredFileName);
        if (entry.fileMetadata()->originalPath.startsWith(imagesFolder)) {
            images.insert(entry.fileMetadata()->originalPath);
            ids.insert(entry.id());
        }
    }
    removeStoredFiles(names);
    if (images.isEmpty())
        return;
    // Only the image of these entries: a capture that is still running may own others.
    for (const ClipboardEntry& entry : history) {
        // The history may still contain the entries being deleted, so their own identifiers are
        // skipped; otherwise each would keep its own image alive.
        if (!ids.contains(entry.id()) && !entry.isDeleted() && entry.fileMetadata())
            images.remove(entry.fileMetadata()->originalPath);
    }
    for (const QString& path : images)
        QFile::remove(path);
}

QString FileCapture::capturedImagesDirectory() const {
    return text::appendingPathComponent(m_storagePaths.cacheDirectory(), ClipboardMonitor::imageFolderName);
}

void FileCapture::removeUnneededCapturedImages(const QList<ClipboardEntry>& history) const {
    const QString folder = capturedImagesDirectory();
    // Hidden and system files are asked for as well, since a plain listing would pass over such
    // leftovers.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (names.isEmpty())
        return;
    QSet<QString> needed;
    for (const ClipboardEntry& entry : history) {
        const auto& metadata = entry.fileMetadata();
        // Only a live entry without a stored copy depends on its original path. The comparison
        // below is by exact text, so that path must be spelled as the folder and file name joined
        // here.
        if (metadata && !entry.isDeleted() && !metadata->mirroredFileName)
            needed.insert(metadata->originalPath);
    }
    for (const QString& name : names) {
        const QString path = text::appendingPathComponent(folder, name);
        if (!needed.contains(path))
            QFile::remove(path);
    }
}

void FileCapture::removeStoredFiles(const QStringList& names) const {
    for (const QString& name : names) {
        // A name that does not resolve inside the files folder is skipped, and the others are
        // still removed.
        if (const auto path = mirroredFilePath(name))
            QFile::remove(*path);
    }
}

std::optional<QString> FileCapture::mirroredFilePath(const QString& name) const {
    return mirroredFilePath(m_filesDirectory, name);
}

std::optional<QString> FileCapture::mirroredFilePath(const std::optional<QString>& filesDirectory,
                                                     const QString& name) {
    // With no files folder there is no path for any name, so callers neither read nor delete
    // anything.
    if (!filesDirectory || filesDirectory->isEmpty() || !isSafeFileName(name))
        return std::nullopt;
    return text::appendingPathComponent(*filesDirectory, name);
}

std::optional<QString> FileCapture::copyFileIntoMirror(const QString& sourcePath,
                                                       const std::optional<QString>& filesDirectory) {
    // Never replaces another entry's stored copy: the copy is created exclusively.
    if (!filesDirectory)
        return std::nullopt;
    return copyFileIntoFolder(*filesDirectory, sourcePath);
}

bool FileCapture::isSafeFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // The length is counted in bytes, not characters: 128 letters of two bytes each make 256 and
    // are refused.
    if (localpath::toBytes(name).size() > 255)
        return false;
    for (const QChar c : name) {
        // The range below 0x20 includes NUL, tab and line breaks; 0x7f is the delete character.
        if (c == QLatin1Char('/') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// File names are bytes: a path keeps those that are not UTF-8 (see LocalPath.h).
QString FileCapture::standardizedPath(const QUrl& url) {
    // Captured paths are stored in this form, which lets fileEntryMatches compare them as plain
    // text.
    return text::standardizingPath(localpath::fromFileURL(url));
}

} // namespace zelko
