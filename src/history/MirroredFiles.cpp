/*
 * Stores copies of files in a folder open to its owner only, without replacing a file that is
 * already there. A copy goes through copyFileIntoFolder, which picks a name that looks free,
 * creates the file exclusively and picks again when another writer was faster. Only the bare file
 * name is given back; mirroredFileURL later turns it into a path and refuses names that could lead
 * out of the folder.
 */
#include "history/MirroredFiles.h"

#include "foundation/LocalPath.h"
#include "foundation/Uuid.h"
#include "history/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace zelko {

namespace {

const QString filesFolderName = QStringLiteral("files");
constexpr int maximumNameAttempts = 16;

QString filesFolder(const QString& storageRoot) {
    return QDir(storageRoot).filePath(filesFolderName);
}

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

// At most 8 digits can be asked for, as a hyphen follows them in the UUID's text.
QString randomLowerHex(int length) {
    return uuidLowerString(QUuid::createUuid()).left(length);
}

QString suffixedName(const QString& name) {
    // A leading dot starts a hidden name, not an extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QLatin1Char('-') + randomLowerHex(6);
    // For example "a.tar.gz" becomes "a.tar-1b2c3d.gz", while ".profile" and "notes." get the
    // suffix at the end.
    if (dot <= 0 || dot == name.size() - 1)
        return name + suffix;
    return name.left(dot) + suffix + name.mid(dot);
}

QString sourceName(const QString& source) {
    const QString name = QFileInfo(source).fileName();
    // A stored name is stored as text: one whose bytes are not UTF-8 is not kept.
    return isPlainFileName(name) && !localpath::holdsRawBytes(name) ? name
                                                                    : uuidLowerString(QUuid::createUuid());
}

} // namespace

CopyOutcome copyFileExclusively(const QString& source, const QString& destination) {
    QFile input;
    if (!localpath::openForReading(input, source))
        return CopyOutcome::Failed;
    // errno is read straight after the failed creation, since a call between them could change it;
    // it alone tells a taken name, worth a retry, from a real failure.
    QFile output;
    // Made 0600 by the call that creates it: the copy is never readable by others, not even
    // for a moment, whatever the umask.
    if (!localpath::createForWriting(output, destination))
        return errno == EEXIST ? CopyOutcome::Exists : CopyOutcome::Failed;
    QByteArray buffer;
    while (!input.atEnd()) {
        buffer = input.read(1 << 20);
        if (buffer.isEmpty() && input.error() != QFileDevice::NoError)
            break;
        if (output.write(buffer) != buffer.size())
            break;
    }
    // Buffered bytes may reach the file only here, so a full disk can show up at the flush after a
    // loop without errors.
    const bool complete = input.atEnd() && input.error() == QFileDevice::NoError && output.flush();
    output.close();
    if (!complete || output.error() != QFileDevice::NoError) {
        // Only the file this call created is removed.
        localpath::remove(destination);
        return CopyOutcome::Failed;
    }
    return CopyOutcome::Copied;
}

std::optional<QString> mirroredFileURL(const std::optional<QString>& storageRoot, const QString& name) {
    if (!storageRoot || !isPlainFileName(name))
        return std::nullopt;
    return QDir(filesFolder(*storageRoot)).filePath(name);
}

// The name is only looked up, not reserved, and after 16 taken candidates the last one is returned
// all the same; the exclusive creation in copyFileIntoFolder decides.
QString uniqueDestinationURL(const QString& folder, const QString& source) {
    const QString name = sourceName(source);
    const QDir directory(folder);
    if (!QFile::exists(directory.filePath(name)))
        return directory.filePath(name);
    QString candidate;
    for (int attempt = 0; attempt < maximumNameAttempts; ++attempt) {
        candidate = directory.filePath(suffixedName(name));
        if (!QFile::exists(candidate))
            break;
    }
    return candidate;
}

std::optional<QString> copyFileIntoMirror(const std::optional<QString>& storageRoot, const QString& source) {
    // The root gets its own call because createPrivateFolder restricts just the last folder of a
    // path, not the parents it makes.
    if (!storageRoot || !createPrivateFolder(*storageRoot))
        return std::nullopt;
    return copyFileIntoFolder(filesFolder(*storageRoot), source);
}

std::optional<QString> copyFileIntoFolder(const QString& folder, const QString& source) {
    if (folder.isEmpty() || !createPrivateFolder(folder))
        return std::nullopt;
    for (int attempt = 0; attempt < maximumNameAttempts; ++attempt) {
        const QString destination = uniqueDestinationURL(folder, source);
        switch (copyFileExclusively(source, destination)) {
        case CopyOutcome::Copied:
            return QFileInfo(destination).fileName();
        case CopyOutcome::Exists:
            continue; // another copy took the name meanwhile
        case CopyOutcome::Failed:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<QString> cloudMirroredFileURL(const std::optional<QString>& storageRoot, const QUuid& id,
                                            const QString& fileName) {
    if (!storageRoot)
        return std::nullopt;
    QString part = fileName;
    part.replace(QLatin1Char('/'), QLatin1Char('-'));
    part.remove(QChar(u'\0'));
    if (part.isEmpty())
        part = QStringLiteral("file");
    // The prefix makes an ordinary name even of "..", and "a/b.txt" ends as "a-b.txt"; the same id
    // and name give the same path each time.
    return QDir(filesFolder(*storageRoot))
        .filePath(QStringLiteral("cloud-") + uuidLowerString(id) + QLatin1Char('-') + part);
}

} // namespace zelko
