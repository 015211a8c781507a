// Prints the history of the program whose home this runs in, as the program stored it: the
// key is read from that session's keychain, the sealed file from its storage root, and nothing
// is ever written. Output: {"storageRoot": path, "entries": [entry JSON, ...]}; exit status 1 with
// the reason on stderr when there is no history to read yet.
// Usage: zelko-test-history-reader (with HOME and DBUS_SESSION_BUS_ADDRESS of that program)
#include "foundation/Crypto.h"
#include "history/ClipboardEntry.h"
#include "history/HistoryStore.h"
#include "history/SecureItemStore.h"
#include "history/StorageRoot.h"
#include "platform/linux/SystemKeychain.h"
#include "platform/linux/XdgStoragePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <exception>

using namespace zelko;

namespace {

int fail(const char* reason) {
    std::fprintf(stderr, "%s\n", reason);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const XdgStoragePaths paths;
    const std::unique_ptr<Keychain> keychain = makeSystemKeychain(paths.applicationSupportDirectory());
    const SecureItemStore secureItems(*keychain, LocalMirrorStore(storageRootDirectory(paths)));
    const std::optional<QString>& root = secureItems.mirror().storageRoot();
    if (!root)
        return fail("no storage root");
    QFile file(QDir(*root).filePath(HistoryStore::historyFileName()));
    if (!file.open(QIODevice::ReadOnly))
        return fail("no history file");
    const SecureItemReadResult key = secureItems.read(HistoryStore::keychainKey);
    if (!key.isFound())
        return fail("no history key");
    QJsonArray entries;
    try {
        for (const ClipboardEntry& entry :
             ClipboardEntry::listFromJson(crypto::aesGcmOpenCombined(key.data, file.readAll())))
            entries.append(entry.toJson());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the history cannot be opened: %s\n", error.what());
        return 1;
    }
    const QByteArray out = QJsonDocument(QJsonObject{{QStringLiteral("storageRoot"), *root},
                                                     {QStringLiteral("entries"), entries}})
                               .toJson(QJsonDocument::Compact);
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}
