/*
 * Works out the user's data, settings, cache and temporary folders once, at construction, and
 * creates each one when it is asked for. Later changes to the environment have no effect on an
 * existing object.
 */
#include "platform/linux/XdgStoragePaths.h"

#include "foundation/Log.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace zelko {

namespace {

const QString folderName = QStringLiteral("zelko");

// An XDG variable counts only when it holds an absolute path.
QString baseFolder(const char* variable, const QString& fallbackUnderHome) {
    // /srv/data/ gives /srv/data, while a relative value such as data is passed over for the
    // fallback under the home folder.
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + fallbackUnderHome);
}

// The runtime folder is usable when it is ours and private, as the XDG rules require of it.
QString usableRuntimeFolder() {
    const QString value = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (value.isEmpty() || !QDir::isAbsolutePath(value))
        return {};
    const QFileInfo info(value);
    const auto othersAccess = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // One permission bit for group or others is enough to turn the folder down: mode 0700 passes,
    // 0750 does not.
    if (!info.isDir() || info.ownerId() != static_cast<uint>(::geteuid()) ||
        (info.permissions() & othersAccess))
        return {};
    return QDir::cleanPath(value);
}

// The path is returned even when the folder could not be made; the caller then meets the failure
// on first use.
QString ensured(const QString& path) {
    if (!ensurePrivateDirectory(path))
        qCWarning(lcPlatform, "Cannot create the private folder %s", qPrintable(path));
    return path;
}

} // namespace

XdgStoragePaths::XdgStoragePaths() {
    m_data = baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QLatin1Char('/') + folderName;
    m_config = baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QLatin1Char('/') + folderName;
    m_cache = baseFolder("XDG_CACHE_HOME", QStringLiteral(".cache")) + QLatin1Char('/') + folderName;
    // The fallback is built from `m_cache`, which therefore has to be set before this point.
    const QString runtime = usableRuntimeFolder();
    m_temporary =
        runtime.isEmpty() ? m_cache + QStringLiteral("/tmp") : runtime + QLatin1Char('/') + folderName;
}

QString XdgStoragePaths::applicationSupportDirectory() const {
    return ensured(m_data);
}

QString XdgStoragePaths::temporaryDirectory() const {
    return ensured(m_temporary);
}

QString XdgStoragePaths::configDirectory() const {
    return ensured(m_config);
}

QString XdgStoragePaths::cacheDirectory() const {
    return ensured(m_cache);
}

} // namespace zelko
