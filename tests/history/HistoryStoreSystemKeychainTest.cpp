#include "HistoryStoreFixture.h"

#include "common/LogCapture.h"
#include "platform/linux/SystemKeychain.h"

#include <QDir>

using namespace zelko;
using namespace zelko::testing;

namespace {

// Lends the fixture's memory keychain to one launch as its Secret Service; the items stay with
// the fixture from launch to launch, as they stay in a keyring.
class LentKeychain final : public Keychain {
public:
    explicit LentKeychain(Keychain& keychain) : m_keychain(keychain) {}
    KeychainCopyResult copyMatching(const KeychainQuery& query) override {
        return m_keychain.copyMatching(query);
    }
    KeychainStatus update(const KeychainQuery& query, const QByteArray& data) override {
        return m_keychain.update(query, data);
    }
    KeychainStatus add(const KeychainQuery& query, const QByteArray& data,
                       KeychainAccessibility accessibility) override {
        return m_keychain.add(query, data, accessibility);
    }
    KeychainStatus remove(const KeychainQuery& query) override { return m_keychain.remove(query); }

private:
    Keychain& m_keychain;
};

enum class SecretService { Present, Absent };

// Launches of one user: the Secret Service (the fixture's keychain) is there at some and not at
// others; the private key files and the history file stay.
class HistoryStoreLaunchTest : public HistoryStoreFixture {
protected:
    struct Launch {
        std::unique_ptr<SystemKeychain> keychain;
        std::unique_ptr<SecureItemStore> secureItems;
        std::unique_ptr<HistoryStore> store;
    };

    Launch launch(SecretService secretService) {
        Launch result;
        std::unique_ptr<Keychain> lent;
        if (secretService == SecretService::Present)
            lent = std::make_unique<LentKeychain>(keychain);
        result.keychain = std::make_unique<SystemKeychain>(std::move(lent), keyFolder());
        result.secureItems =
            std::make_unique<SecureItemStore>(*result.keychain, secureItems.mirror(), std::nullopt, scope);
        result.store = std::make_unique<HistoryStore>(defaults, *result.secureItems, clock);
        return result;
    }

    QString keyFolder() const { return dir.filePath(QStringLiteral("data/keychain")); }
    QStringList keyFiles() const {
        return QDir(keyFolder()).entryList({QStringLiteral("*.item*")}, QDir::Files);
    }
    QString keyFilePath() const {
        const QStringList files = keyFiles();
        return files.size() == 1 ? QDir(keyFolder()).filePath(files.front()) : QString();
    }

    const QList<ClipboardEntry> first = {
        ClipboardEntry(QUuid::fromString(QLatin1String("00000000-0000-4000-8000-0000000000c1")),
                       QStringLiteral("first"), Date(1.0), Date(1.0), Date(1.0))};
    const QList<ClipboardEntry> second = entriesOfEveryKind();
};

} // namespace

// The key lives in the Secret Service; a launch without one holds the history back instead of
// moving it aside under a new key in the files.
TEST_F(HistoryStoreLaunchTest, KeyInAnAbsentSecretServiceHoldsTheHistoryBack) {
    launch(SecretService::Present).store->save(first);
    const QByteArray written = fileBytes();
    const auto key = storedKey();
    ASSERT_TRUE(key.has_value());

    {
        Launch without = launch(SecretService::Absent);
        EXPECT_TRUE(without.store->loadEntries().isEmpty());
        EXPECT_TRUE(without.store->isHoldingBack());
        without.store->save(second);
        without.store->waitForPendingWrites();
        EXPECT_EQ(fileBytes(), written);
        EXPECT_EQ(historyFiles(), QStringList{HistoryStore::historyFileName()});
        EXPECT_TRUE(keyFiles().filter(QStringLiteral(".item")).isEmpty())
            << keyFiles().join(u' ').toStdString();
    }

    EXPECT_EQ(launch(SecretService::Present).store->loadEntries(), first);
    EXPECT_EQ(storedKey(), key);
}

// The key lives in the files (a launch without a Secret Service made it): a launch with one uses
// it and moves it there, or, while the Secret Service refuses it, keeps using it from the files.
TEST_F(HistoryStoreLaunchTest, KeyInTheFilesIsUsedAndMovedNeverShadowed) {
    launch(SecretService::Absent).store->save(first);
    ASSERT_FALSE(keyFilePath().isEmpty());
    EXPECT_FALSE(storedKey().has_value());

    keychain.scriptAll(MemoryKeychain::Operation::Add, keychain_status::interactionNotAllowed);
    {
        Launch locked = launch(SecretService::Present);
        EXPECT_EQ(locked.store->loadEntries(), first);
        EXPECT_FALSE(storedKey().has_value());
        EXPECT_FALSE(keyFilePath().isEmpty());
    }
    keychain.clearScripts();
    {
        Launch with = launch(SecretService::Present);
        EXPECT_EQ(with.store->loadEntries(), first);
        EXPECT_TRUE(storedKey().has_value());
        EXPECT_TRUE(keyFiles().filter(QStringLiteral(".item")).isEmpty());
        with.store->save(second);
    }
    EXPECT_TRUE(launch(SecretService::Absent).store->isHoldingBack());
    EXPECT_EQ(launch(SecretService::Present).store->loadEntries(), second);
    EXPECT_EQ(historyFiles(), QStringList{HistoryStore::historyFileName()});
}

// Three bytes cut off the key's file: the file is damaged for good, not locked. It is kept aside,
// the history that only it could open is moved aside, and the new history is saved again.
TEST_F(HistoryStoreLaunchTest, DamagedKeyFileIsKeptAsideAndSavesGoOn) {
    launch(SecretService::Absent).store->save(first);
    const QString path = keyFilePath();
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray cut = file.readAll().chopped(3);
    ASSERT_TRUE(file.resize(cut.size()));
    file.close();

    LogCapture log;
    {
        Launch damaged = launch(SecretService::Absent);
        EXPECT_TRUE(damaged.store->loadEntries().isEmpty());
        EXPECT_FALSE(damaged.store->isHoldingBack());
        damaged.store->save(second);
    }
    EXPECT_EQ(log.count(QStringLiteral("damaged")), 1) << log.messages().join(u'\n').toStdString();
    QFile aside(path + QStringLiteral(".damaged"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), cut);
    EXPECT_EQ(historyFiles().size(), 2);
    EXPECT_EQ(launch(SecretService::Absent).store->loadEntries(), second);
}
