/*
 * Classifies the place a program runs from and, where that is a tree of its own, exchanges the
 * tree for a new one. Inspection starts from System and moves on to Foreign and then UserTree as
 * its tests pass, so an early return leaves the more cautious answer. The result is a snapshot:
 * replaceWith relies on the stored kind and prefix and does not inspect the installed tree again.
 */
#include "updates/engine/UpdateInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelko {

namespace {

const QStringList& systemRoots() {
    static const QStringList roots = {
        QStringLiteral("/usr"), QStringLiteral("/opt"),   QStringLiteral("/bin"),  QStringLiteral("/sbin"),
        QStringLiteral("/lib"), QStringLiteral("/lib64"), QStringLiteral("/snap"), QStringLiteral("/nix"),
        QStringLiteral("/var"), QStringLiteral("/etc"),   QStringLiteral("/app"),
    };
    return roots;
}

bool isUnder(const QString& path, const QString& root) {
    // The added slash keeps the match to whole folder names: /opt covers /opt/zelko but not
    // /optional/zelko.
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

bool ownedByUser(const QString& path) {
    // lstat judges a symbolic link itself, not its target. A path that cannot be examined counts
    // as not owned.
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid == ::getuid();
}

} // namespace

QString UpdateInstallation::executableInTree(const QString& treeRoot) {
    return treeRoot + QStringLiteral("/bin/zelko");
}

bool UpdateInstallation::isInstallTreeEntry(const QString& name) {
    return name == QLatin1String("bin") || name == QLatin1String("share") || name == QLatin1String("lib");
}

UpdateInstallation UpdateInstallation::inspect(const QString& executablePath) {
    UpdateInstallation installation;
    // Resolves symbolic links, so a link in some other folder leads to the real tree. The result
    // is empty when the file does not exist; the given path is then kept and the kind stays
    // System.
    const QString executable = QFileInfo(executablePath).canonicalFilePath();
    installation.executablePath = executable.isEmpty() ? executablePath : executable;
    const QFileInfo binary(installation.executablePath);
    const QDir binFolder = binary.absoluteDir();
    // Two levels up from the program: /home/u/zelko/bin/zelko gives the folder /home/u/zelko/bin
    // and the prefix /home/u/zelko.
    installation.prefix = QFileInfo(binFolder.absolutePath()).absolutePath();
    if (executable.isEmpty())
        return installation;
    for (const QString& root : systemRoots())
        if (isUnder(executable, root))
            return installation;
    if (!ownedByUser(executable))
        return installation;
    // The user's own copy from here on; it updates itself only as a tree of its own.
    installation.kind = Kind::Foreign;
    // Exchanging two names changes the folders that contain them, so the parent of the prefix must
    // be writable, not just the prefix.
    const QString parent = QFileInfo(installation.prefix).absolutePath();
    if (binFolder.dirName() != QLatin1String("bin") || binary.fileName() != QLatin1String("zelko") ||
        installation.prefix == QLatin1String("/") || !ownedByUser(installation.prefix) ||
        !ownedByUser(binFolder.absolutePath()) || ::access(QFile::encodeName(parent).constData(), W_OK) != 0)
        return installation;
    const QDir prefixDir(installation.prefix);
    // An update replaces and then deletes the whole prefix, so one unrelated entry at its top,
    // hidden ones included, rules it out.
    for (const QString& name : prefixDir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!isInstallTreeEntry(name))
            return installation;
    // A shared prefix may also consist of just bin, share and lib. Another program beside zelko in
    // bin gives it away.
    for (const QString& name :
         QDir(binFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (name != QLatin1String("zelko"))
            return installation;
    installation.kind = Kind::UserTree;
    return installation;
}

UpdateInstallation UpdateInstallation::running() {
    return inspect(QCoreApplication::applicationFilePath());
}

// The new tree is checked before anything moves. Its root is set to mode 0755 because the folder
// keeps its own mode when it takes over the name `prefix`. RENAME_EXCHANGE needs both names to
// exist; when it fails, neither has moved.
std::optional<QString> UpdateInstallation::replaceWith(const QString& newTree) const {
    if (!canUpdateInPlace())
        return QStringLiteral("this installation does not update itself");
    const QFileInfo newExecutable(executableInTree(newTree));
    if (!newExecutable.isFile() || !newExecutable.isExecutable())
        return QStringLiteral("the new tree has no program at bin/zelko");
    ::chmod(QFile::encodeName(newTree).constData(), 0755);
    const QByteArray from = QFile::encodeName(newTree);
    const QByteArray to = QFile::encodeName(prefix);
    // One exchange of the two names: never a moment without a complete tree at `prefix`.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) != 0)
        return QStringLiteral("cannot swap the trees: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    // The old tree now lies at `newTree`; a failure to remove it leaves only clutter.
    QDir(newTree).removeRecursively();
    return std::nullopt;
}

} // namespace zelko
