#include "platform/linux/SystemKeychain.h"

#include "foundation/Log.h"
#include "platform/linux/FileKeychain.h"
#include "platform/linux/SecretServiceKeychain.h"

#include <QDir>

namespace zelko {

std::unique_ptr<Keychain> makeSystemKeychain(const QString& dataFolder) {
    if (SecretServiceKeychain::isAvailableOnSessionBus())
        return std::make_unique<SecretServiceKeychain>();
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("keychain"));
    qCInfo(lcPlatform, "No Secret Service on the session bus; secure items are kept in private files in %s",
           qUtf8Printable(folder));
    return std::make_unique<FileKeychain>(folder);
}

} // namespace zelko
