#include "platform/StoragePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace zelko {

bool ensurePrivateDirectory(const QString& path) {
    if (path.isEmpty() || !QDir().mkpath(path))
        return false;
    if (!QFile::setPermissions(path,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    // A folder someone else owns is not private, whatever its mode says.
    const QFileInfo info(path);
    return info.isDir() && info.ownerId() == static_cast<uint>(::geteuid());
}

} // namespace zelko
