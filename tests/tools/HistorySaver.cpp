// Opens the history in FOLDER (key in FOLDER/keys, history under FOLDER/data) and saves it over
// and over, one new copy at a time, until it is killed. Prints "saving N" before each save and
// "written N" once a save is on disk. Usage: zelko-test-history-saver FOLDER
#include "foundation/Clock.h"
#include "history/HistoryStore.h"
#include "history/SecureItemStore.h"
#include "history/StorageRoot.h"
#include "platform/linux/FileKeychain.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <QCoreApplication>
#include <cstdio>

using namespace zelko;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelko-test-history-saver FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString scope = QStringLiteral("app.zelko.Zelko");
    FileKeychain keychain(folder + QStringLiteral("/keys"));
    const SecureItemStore secureItems(
        keychain, LocalMirrorStore(storageRootDirectory(folder + QStringLiteral("/data"), scope), scope),
        std::nullopt, scope);
    MemoryUserDefaults defaults;
    HistoryStore store(defaults, secureItems, SystemClock::shared());
    QList<ClipboardEntry> entries = store.loadEntries();
    for (int i = 0;; ++i) {
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = QStringLiteral("copy %1").arg(i);
        fields.date = SystemClock::shared().now();
        entries.prepend(ClipboardEntry(std::move(fields)));
        std::printf("saving %d\n", i);
        std::fflush(stdout);
        store.save(entries);
        // Saves sometimes queue up behind one another, as quick copies do.
        if (i % 3 != 0) {
            store.waitForPendingWrites();
            std::printf("written %d\n", i);
            std::fflush(stdout);
        }
    }
}
