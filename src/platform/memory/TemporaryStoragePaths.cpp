/*
 * Each getter names a subfolder of one temporary root and passes it through ensurePrivateDirectory
 * before returning its path.
 */
#include "platform/memory/TemporaryStoragePaths.h"

namespace zelko {

TemporaryStoragePaths::TemporaryStoragePaths() = default;

QString TemporaryStoragePaths::subfolder(const char* name) const {
    const QString path = m_root.filePath(QLatin1String(name));
    // Runs on every request for a folder, not once at construction.
    ensurePrivateDirectory(path);
    return path;
}

QString TemporaryStoragePaths::applicationSupportDirectory() const {
    return subfolder("data");
}

QString TemporaryStoragePaths::temporaryDirectory() const {
    return subfolder("tmp");
}

QString TemporaryStoragePaths::configDirectory() const {
    return subfolder("config");
}

QString TemporaryStoragePaths::cacheDirectory() const {
    return subfolder("cache");
}

} // namespace zelko
