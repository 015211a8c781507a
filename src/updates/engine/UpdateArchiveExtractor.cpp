/*
 * Unpacks an xz-compressed tar archive entry by entry through two libarchive handles, one that
 * reads the archive and one that writes to disk. For each header the name, type and link target
 * are checked first, then the entry is rewritten to an absolute path under the destination, and
 * then its data is copied. The first problem ends the run with a text, and whatever was already
 * unpacked stays in the destination, so the caller has to remove it.
 */
#include "updates/engine/UpdateArchiveExtractor.h"

#include <QFile>
#include <QFileInfo>
#include <archive.h>
#include <archive_entry.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace zelko {

namespace {

QStringList pathComponents(const QString& path) {
    // Empty and "." parts vanish, so "a//./b" gives [a, b] and "./" gives an empty list. ".." is
    // kept for the callers to judge.
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    return parts;
}

} // namespace

// The path must have at least one real component, so a bare "./" entry for the root is refused
// too, and with it the whole archive.
bool UpdateArchiveExtractor::isSafeEntryPath(const QString& path) {
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return false;
    const QStringList parts = pathComponents(path);
    return !parts.isEmpty() && !parts.contains(QStringLiteral(".."));
}

bool UpdateArchiveExtractor::isSafeLinkTarget(const QString& entryPath, const QString& target) {
    if (target.isEmpty() || target.startsWith(QLatin1Char('/')) || target.contains(QChar(0)))
        return false;
    // The number of folders above the link: "bin/tool" has depth 1, so "../lib/x" (one climb)
    // passes and "../../x" (two) does not. An entry path without components gives -1, which
    // refuses every target.
    const qsizetype depth = pathComponents(entryPath).size() - 1;
    qsizetype climbs = 0;
    bool pastLeading = false;
    for (const QString& part : pathComponents(target)) {
        if (part == QLatin1String("..")) {
            // In "lib/../x", "lib" may itself be a link, and ".." would then resolve from wherever
            // it points. Counting components is reliable only while the ".." parts come first.
            if (pastLeading)
                return false;
            ++climbs;
        } else {
            pastLeading = true;
        }
    }
    return climbs <= depth;
}

std::optional<QString> UpdateArchiveExtractor::extract(const QString& archivePath, const QString& destination,
                                                       const Progress& progress) {
    using Archive = std::unique_ptr<archive, int (*)(archive*)>;
    // The deleters free both handles at every early return below.
    Archive reader(archive_read_new(), &archive_read_free);
    Archive writer(archive_write_disk_new(), &archive_write_free);
    if (!reader || !writer)
        return QStringLiteral("libarchive could not start");
    archive_read_support_filter_xz(reader.get());
    archive_read_support_format_tar(reader.get());
    // libarchive's own guards as a second line behind the checks below (entries are written at
    // absolute paths under the root, so its check against absolute paths cannot be used).
    archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM |
                                                     ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                     ARCHIVE_EXTRACT_SECURE_SYMLINKS);
    const QByteArray archiveFile = QFile::encodeName(archivePath);
    if (archive_read_open_filename(reader.get(), archiveFile.constData(), 64 * 1024) != ARCHIVE_OK)
        return QStringLiteral("cannot open the archive: %1")
            .arg(QString::fromUtf8(archive_error_string(reader.get())));
    // At least 1, so that the progress division has no zero divisor.
    const double totalBytes = double(std::max<qint64>(1, QFileInfo(archivePath).size()));
    // Without links in the root's own path: libarchive refuses to write through any link.
    const QString root = QFileInfo(destination).canonicalFilePath();
    // canonicalFilePath() is empty when the folder does not exist; the destination must be made
    // beforehand.
    if (root.isEmpty())
        return QStringLiteral("no folder to extract into");

    // Owned by the reader and reused for each header, so it is not freed here.
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        // Stricter than libarchive needs: ARCHIVE_WARN also ends the extraction.
        if (status != ARCHIVE_OK)
            return QStringLiteral("damaged archive: %1")
                .arg(QString::fromUtf8(archive_error_string(reader.get())));
        const char* rawPath = archive_entry_pathname(entry);
        // A name that libarchive cannot supply becomes an empty string, which the next check
        // refuses.
        const QString path = rawPath ? QString::fromUtf8(rawPath) : QString();
        if (!isSafeEntryPath(path))
            return QStringLiteral("refused entry path \"%1\"").arg(path);
        // A hard link names another entry of the tree; its own type may be left unset.
        if (const char* rawHardlink = archive_entry_hardlink(entry)) {
            const QString target = QString::fromUtf8(rawHardlink);
            // Only to a regular file already unpacked: a second name for a link would resolve
            // from another folder, and so could leave the tree.
            const QByteArray targetPath = QFile::encodeName(root + QLatin1Char('/') + target);
            struct stat targetInfo {};
            // lstat() does not follow a link in the last component, so a symbolic link fails
            // S_ISREG. A target that comes later in the archive does not exist yet and is refused
            // as well, so order in the archive matters.
            if (!isSafeEntryPath(target) || ::lstat(targetPath.constData(), &targetInfo) != 0 ||
                !S_ISREG(targetInfo.st_mode))
                return QStringLiteral("refused hard link \"%1\" to \"%2\"").arg(path, target);
            // Made absolute like the path below; a relative target would be looked up from the
            // process's working directory.
            archive_entry_set_hardlink(entry, targetPath.constData());
        } else {
            switch (archive_entry_filetype(entry)) {
            case AE_IFREG:
            case AE_IFDIR:
                break;
            case AE_IFLNK: {
                const char* rawTarget = archive_entry_symlink(entry);
                const QString target = rawTarget ? QString::fromUtf8(rawTarget) : QString();
                if (!isSafeLinkTarget(path, target))
                    return QStringLiteral("refused link \"%1\" to \"%2\"").arg(path, target);
                break;
            }
            default:
                return QStringLiteral("refused special file \"%1\"").arg(path);
            }
        }
        // Built from the checked string and not from the raw name, so the path that was judged is
        // the path that is written.
        archive_entry_set_pathname(entry, QFile::encodeName(root + QLatin1Char('/') + path).constData());
        // Keeps at most rwxr-xr-x: 04775 becomes 0755 and 0666 becomes 0644, so write access for
        // group and others goes along with the set-id bits.
        archive_entry_set_perm(entry, archive_entry_perm(entry) & 0755);
        archive_entry_set_uid(entry, getuid());
        archive_entry_set_gid(entry, getgid());
        if (archive_write_header(writer.get(), entry) != ARCHIVE_OK)
            return QStringLiteral("cannot write \"%1\": %2")
                .arg(path, QString::fromUtf8(archive_error_string(writer.get())));
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        for (;;) {
            const int read = archive_read_data_block(reader.get(), &block, &size, &offset);
            if (read == ARCHIVE_EOF)
                break;
            if (read != ARCHIVE_OK)
                return QStringLiteral("damaged archive: %1")
                    .arg(QString::fromUtf8(archive_error_string(reader.get())));
            // The offset is passed on because blocks of a sparse file need not be adjacent.
            if (archive_write_data_block(writer.get(), block, size, offset) != ARCHIVE_OK)
                return QStringLiteral("cannot write \"%1\": %2")
                    .arg(path, QString::fromUtf8(archive_error_string(writer.get())));
        }
        if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK)
            return QStringLiteral("cannot finish \"%1\": %2")
                .arg(path, QString::fromUtf8(archive_error_string(writer.get())));
        // Filter -1 counts the compressed bytes taken from the file, the same unit as totalBytes.
        // It is reported once per entry, so a large file moves the fraction in one step.
        if (progress)
            progress(std::min(1.0, double(archive_filter_bytes(reader.get(), -1)) / totalBytes));
    }
    // libarchive applies the final modes and times of folders on closing, so an error can still
    // appear here. Leaving it to the deleter would lose that error.
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        return QStringLiteral("cannot finish the extraction: %1")
            .arg(QString::fromUtf8(archive_error_string(writer.get())));
    if (progress)
        progress(1.0);
    return std::nullopt;
}

} // namespace zelko
