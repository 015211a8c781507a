/*
 * Maps an application identifier to its storage folder by way of a scope string and a salted
 * SHA-256, so equal scopes under one data folder lead to the same path in every run.
 */
#include "history/StorageRoot.h"

#include "foundation/Hashing.h"
#include "platform/AppIdentity.h"
#include "platform/StoragePaths.h"

#include <QDir>

namespace zelko {

namespace {
// Part of the hash input: another salt gives another folder name, and data under the old name is
// no longer found.
const QString folderSalt = QStringLiteral("cinder-gloam-fjor-r4|");
}

QString storageScopeIdentifier(const QString& applicationIdentifier) {
    const QString trimmed = applicationIdentifier.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("direct") : trimmed;
}

QString storageScopeIdentifier() {
    static const QString scope = storageScopeIdentifier(AppIdentity::current().identifier);
    return scope;
}

std::optional<QString> storageRootDirectory(const QString& dataFolder, const QString& scope) {
    if (dataFolder.isEmpty())
        return std::nullopt;
    const QString folderName = QStringLiteral("sys-") + sha256HexOfText(folderSalt + scope).left(12);
    return QDir(dataFolder).filePath(folderName);
}

std::optional<QString> storageRootDirectory(const StoragePaths& paths) {
    return storageRootDirectory(paths.applicationSupportDirectory(), storageScopeIdentifier());
}

} // namespace zelko
