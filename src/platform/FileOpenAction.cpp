#include "platform/FileOpenAction.h"

#include "foundation/LocalPath.h"

#include <QFile>
#include <QMimeDatabase>
#include <QMimeType>
#include <unistd.h>

namespace zelko {

namespace {

// Types whose default handler runs them (or installs something) instead of showing them.
bool isRunnableType(const QMimeType& type) {
    static const QStringList runnable{
        QStringLiteral("application/x-executable"),
        QStringLiteral("application/x-sharedlib"),
        QStringLiteral("application/x-pie-executable"),
        QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/x-desktop"),
        QStringLiteral("application/x-ms-dos-executable"),
        QStringLiteral("application/x-msdownload"),
        QStringLiteral("application/vnd.microsoft.portable-executable"),
        QStringLiteral("application/x-msi"),
        QStringLiteral("application/x-ms-shortcut"),
        QStringLiteral("application/x-java-archive"),
        QStringLiteral("application/x-java-jnlp-file"),
        QStringLiteral("application/vnd.appimage"),
        QStringLiteral("application/x-iso9660-appimage"),
        QStringLiteral("application/vnd.flatpak"),
        QStringLiteral("application/vnd.flatpak.ref"),
        QStringLiteral("application/vnd.flatpak.repo"),
        QStringLiteral("application/x-deb"),
        QStringLiteral("application/vnd.debian.binary-package"),
        QStringLiteral("application/x-rpm"),
        QStringLiteral("application/x-perl"),
        QStringLiteral("application/x-ruby"),
        QStringLiteral("application/javascript"),
        QStringLiteral("text/javascript"),
        QStringLiteral("application/x-python-bytecode"),
        QStringLiteral("text/x-python"),
        QStringLiteral("text/x-python3"),
        QStringLiteral("application/x-csh"),
        QStringLiteral("text/x-tcl"),
        QStringLiteral("application/x-powershell"),
        QStringLiteral("application/x-bat"),
    };
    if (runnable.contains(type.name()))
        return true;
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.begin(), ancestors.end(), [](const QString& name) {
        return name == QLatin1String("application/x-executable") ||
               name == QLatin1String("application/x-desktop") ||
               name == QLatin1String("application/x-shellscript") ||
               name == QLatin1String("application/x-sharedlib");
    });
}

} // namespace

FileOpenAction fileOpenAction(const QString& path) {
    // Through the name's bytes: Qt's file classes find no file whose name is not UTF-8.
    const auto status = localpath::status(path);
    if (status && status->isDirectory)
        return FileOpenAction::open;
    // Anything marked executable is revealed, whatever its name says.
    if (status && ::access(localpath::toBytes(path).constData(), X_OK) == 0)
        return FileOpenAction::reveal;
    // The name may claim a harmless type while the content is a program, and the other way
    // round: name and content must both be harmless.
    const QMimeDatabase database;
    if (isRunnableType(database.mimeTypeForFile(path, QMimeDatabase::MatchExtension)))
        return FileOpenAction::reveal;
    QFile file;
    if (status && localpath::openForReading(file, path) && isRunnableType(database.mimeTypeForData(&file)))
        return FileOpenAction::reveal;
    return FileOpenAction::open;
}

bool isOpenableLink(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

} // namespace zelko
