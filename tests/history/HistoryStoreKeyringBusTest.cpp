#include "HistoryStoreFixture.h"

#include "common/DesktopRequirement.h"
#include "common/KeyringDaemon.h"
#include "common/LogCapture.h"
#include "foundation/Scheduler.h"
#include "platform/linux/SecretServiceKeychain.h"

using namespace zelko;
using namespace zelko::testing;

namespace {

// The history over a real gnome-keyring on the test's session bus.
class HistoryStoreKeyringTest : public HistoryStoreFixture {
protected:
    struct Session {
        SecretServiceKeychain keychain;
        SecureItemStore secureItems;
        HistoryStore store;

        Session(HistoryStoreKeyringTest& test, Scheduler& scheduler)
            : secureItems(keychain, test.secureItems.mirror(), std::nullopt, scope),
              store(test.defaults, secureItems, scheduler) {}
    };

    // Text entries with ids and times from `firstIndex` on.
    static QList<ClipboardEntry> entries(std::initializer_list<const char*> texts, int firstIndex = 1) {
        QList<ClipboardEntry> result;
        int index = firstIndex;
        for (const char* text : texts) {
            const QString id =
                QStringLiteral("00000000-0000-4000-8000-%1").arg(index, 12, 10, QLatin1Char('0'));
            result.append(ClipboardEntry(QUuid::fromString(id), QString::fromLatin1(text), Date(index),
                                         Date(index), Date(index)));
            ++index;
        }
        return result;
    }

    KeyringDaemon daemon;
    ManualScheduler scheduler;
};

} // namespace

// After an auto-login the keyring daemon starts with the login keyring locked: the history is held
// back, nothing is moved aside, and once the keyring is unlocked the next save merges it.
TEST_F(HistoryStoreKeyringTest, KeyringLockedFromTheStartHoldsTheHistoryBackUntilUnlocked) {
    if (const QString reason = daemon.start(); !reason.isEmpty())
        ZELKO_SKIP_WITHOUT_DESKTOP(reason.toStdString());
    const QList<ClipboardEntry> before = entries({"one", "two"});
    {
        Session first(*this, scheduler);
        first.store.save(before);
    }
    const QByteArray written = fileBytes();
    daemon.stop();
    ASSERT_EQ(daemon.start(KeyringDaemon::Login::Locked), QString());

    Session locked(*this, scheduler);
    QList<QList<ClipboardEntry>> recovered;
    QObject::connect(&locked.store, &HistoryStore::didRecoverEntries,
                     [&](const QList<ClipboardEntry>& merged) { recovered.append(merged); });
    EXPECT_TRUE(locked.store.loadEntries().isEmpty());
    EXPECT_TRUE(locked.store.isHoldingBack());
    const QList<ClipboardEntry> meanwhile = entries({"three-while-locked"}, 10);
    locked.store.save(meanwhile);
    locked.store.waitForPendingWrites();
    EXPECT_EQ(fileBytes(), written);
    EXPECT_EQ(historyFiles(), QStringList{HistoryStore::historyFileName()});

    ASSERT_EQ(daemon.unlock(), QString());
    locked.store.save(meanwhile);
    locked.store.waitForPendingWrites();
    ASSERT_EQ(recovered.size(), 1);
    const QList<ClipboardEntry> merged = HistoryStore::merge(meanwhile, before);
    EXPECT_EQ(recovered.front(), merged);
    EXPECT_EQ(historyFiles(), QStringList{HistoryStore::historyFileName()});
    EXPECT_EQ(Session(*this, scheduler).store.loadEntries(), merged);
}

// The keyring daemon restarts under a running program: the saves meanwhile are kept, logged once,
// and written when the daemon is back, without another copy.
TEST_F(HistoryStoreKeyringTest, SavesDuringADaemonRestartAreWrittenWhenItIsBack) {
    if (const QString reason = daemon.start(); !reason.isEmpty())
        ZELKO_SKIP_WITHOUT_DESKTOP(reason.toStdString());
    Session running(*this, scheduler);
    running.store.save(entries({"before"}));
    running.store.waitForPendingWrites();
    const QByteArray written = fileBytes();

    LogCapture log;
    daemon.stop();
    const QList<ClipboardEntry> later = entries({"before", "during-the-restart"});
    running.store.save(later);
    running.store.save(later);
    running.store.waitForPendingWrites();
    EXPECT_EQ(fileBytes(), written);
    EXPECT_EQ(log.count(QStringLiteral("cannot be saved now")), 1)
        << log.messages().join(u'\n').toStdString();

    ASSERT_EQ(daemon.start(), QString());
    scheduler.advance(HistoryStore::keyRetrySeconds);
    running.store.waitForPendingWrites();
    EXPECT_FALSE(running.store.isWaitingForKey());
    EXPECT_EQ(Session(*this, scheduler).store.loadEntries(), later);
}
