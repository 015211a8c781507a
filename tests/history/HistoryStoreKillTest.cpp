#include "common/HistoryCorpus.h"
#include "foundation/Clock.h"
#include "history/HistoryStore.h"
#include "history/SecureItemStore.h"
#include "history/StorageRoot.h"
#include "platform/linux/FileKeychain.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <random>

using namespace zelko;

namespace {

// The key and the history of one folder, as the saver program opens them.
struct FolderHistory {
    explicit FolderHistory(const QString& folder)
        : keychain(folder + QStringLiteral("/keys")),
          secureItems(keychain,
                      LocalMirrorStore(storageRootDirectory(folder + QStringLiteral("/data"), scope), scope),
                      std::nullopt, scope) {}
    std::unique_ptr<HistoryStore> open() {
        return std::make_unique<HistoryStore>(defaults, secureItems, SystemClock::shared());
    }
    static inline const QString scope = QStringLiteral("app.zelko.Zelko");
    FileKeychain keychain;
    SecureItemStore secureItems;
    MemoryUserDefaults defaults;
};

} // namespace

// A program killed at any point of its saves (while encoding, sealing, writing or renaming)
// leaves a history that opens, holding at least every save it had finished.
TEST(HistoryStoreKilled, KillsDuringSavesNeverLeaveAHistoryThatDoesNotOpen) {
    QTemporaryDir dir;
    constexpr int initialCount = 3000; // a few MB of mixed texts, so that each save takes a while
    {
        FolderHistory history(dir.path());
        auto store = history.open();
        store->save(corpus::HistoryCorpus(17).entries(initialCount));
        store->waitForPendingWrites();
    }

    std::mt19937 random(4);
    int lastCopy = -1;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        QProcess saver;
        saver.start(QStringLiteral(ZELKO_BINARY_DIR "/tests/zelko-test-history-saver"), {dir.path()});
        ASSERT_TRUE(saver.waitForStarted(10000));
        // Kill after a few saves, at a moment that varies within the save under way.
        const int savesBeforeKill = 1 + int(random() % 4);
        int saving = 0;
        int written = -1;
        const QDeadlineTimer deadline(60000);
        while (saving < savesBeforeKill && !deadline.hasExpired()) {
            if (!saver.canReadLine() && !saver.waitForReadyRead(int(deadline.remainingTime())))
                break;
            while (saver.canReadLine()) {
                const QByteArray line = saver.readLine().trimmed();
                if (line.startsWith("saving "))
                    ++saving;
                else if (line.startsWith("written "))
                    written = line.mid(8).toInt();
            }
        }
        ASSERT_GE(saving, savesBeforeKill) << saver.readAllStandardError().toStdString();
        QThread::usleep(random() % 40000);
        saver.kill();
        ASSERT_TRUE(saver.waitForFinished(10000));
        while (saver.canReadLine()) {
            const QByteArray line = saver.readLine().trimmed();
            if (line.startsWith("written "))
                written = line.mid(8).toInt();
        }

        FolderHistory history(dir.path());
        auto store = history.open();
        EXPECT_FALSE(store->isHoldingBack());
        const QList<ClipboardEntry> entries = store->loadEntries();
        ASSERT_GE(entries.size(), initialCount);
        // Every copy whose save had reached the disk is there.
        if (written >= 0) {
            ASSERT_TRUE(entries.first().content().startsWith(QStringLiteral("copy ")));
            EXPECT_GE(entries.first().content().mid(5).toInt(), written);
        }
        if (entries.first().content().startsWith(QStringLiteral("copy ")))
            lastCopy = entries.first().content().mid(5).toInt();
        const QStringList setAside =
            QDir(*history.secureItems.mirror().storageRoot()).entryList({QStringLiteral("*.unreadable-*")});
        EXPECT_TRUE(setAside.isEmpty()) << setAside.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_GE(lastCopy, 0);
}
