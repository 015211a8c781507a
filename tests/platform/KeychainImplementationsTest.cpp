#include "platform/linux/FileKeychain.h"
#include "platform/memory/MemoryKeychain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using namespace zelko;

namespace {

KeychainQuery query(const QString& service, const QString& account) {
    KeychainQuery q;
    q.service = service;
    q.account = account;
    q.interactionNotAllowed = true;
    return q;
}

unsigned modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

constexpr auto accessibility = KeychainAccessibility::AfterFirstUnlockThisDeviceOnly;

// The contract both keychains share.
void exerciseContract(Keychain& keychain) {
    const KeychainQuery a = query(QStringLiteral("svc"), QStringLiteral("a"));
    const KeychainQuery b = query(QStringLiteral("svc"), QStringLiteral("b"));
    EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::itemNotFound);
    EXPECT_FALSE(keychain.copyMatching(a).data.has_value());
    EXPECT_EQ(keychain.update(a, "x"), keychain_status::itemNotFound);
    EXPECT_EQ(keychain.remove(a), keychain_status::itemNotFound);

    EXPECT_EQ(keychain.add(a, QByteArray("\x00\xff", 2), accessibility), keychain_status::success);
    EXPECT_EQ(keychain.copyMatching(a).data, QByteArray("\x00\xff", 2));
    EXPECT_EQ(keychain.add(a, "other", accessibility), keychain_status::duplicateItem);
    EXPECT_EQ(keychain.copyMatching(a).data, QByteArray("\x00\xff", 2));
    EXPECT_EQ(keychain.copyMatching(b).status, keychain_status::itemNotFound);
    EXPECT_EQ(keychain.copyMatching(query(QStringLiteral("svc2"), QStringLiteral("a"))).status,
              keychain_status::itemNotFound);

    EXPECT_EQ(keychain.update(a, "new"), keychain_status::success);
    EXPECT_EQ(keychain.copyMatching(a).data, QByteArray("new"));
    EXPECT_EQ(keychain.add(b, "", accessibility), keychain_status::success);
    EXPECT_EQ(keychain.copyMatching(b).data, QByteArray(""));

    EXPECT_EQ(keychain.remove(a), keychain_status::success);
    EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::itemNotFound);
    EXPECT_EQ(keychain.copyMatching(b).status, keychain_status::success);
}

} // namespace

TEST(KeychainContractTest, MemoryKeychain) {
    MemoryKeychain keychain;
    exerciseContract(keychain);
}

TEST(KeychainContractTest, FileKeychain) {
    QTemporaryDir dir;
    FileKeychain keychain(dir.filePath(QStringLiteral("data/keychain")));
    exerciseContract(keychain);
}

TEST(FileKeychainTest, FolderAndFilesArePrivate) {
    QTemporaryDir dir;
    FileKeychain keychain(dir.filePath(QStringLiteral("keychain")));
    ASSERT_EQ(keychain.add(query(QStringLiteral("s"), QStringLiteral("a")), "secret", accessibility),
              keychain_status::success);
    EXPECT_EQ(modeOf(keychain.folder()), 0700u);
    const QStringList files = QDir(keychain.folder()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(modeOf(QDir(keychain.folder()).filePath(files.front())), 0600u);
}

TEST(FileKeychainTest, DamagedFilesAreUnavailableNotMissing) {
    QTemporaryDir dir;
    FileKeychain keychain(dir.filePath(QStringLiteral("keychain")));
    const KeychainQuery a = query(QStringLiteral("s"), QStringLiteral("a"));
    ASSERT_EQ(keychain.add(a, "secret", accessibility), keychain_status::success);
    const QString path =
        QDir(keychain.folder()).filePath(QDir(keychain.folder()).entryList(QDir::Files).front());

    for (const QByteArray& damage : {QByteArray("not json"), QByteArray(R"({"service":"s","account":"a"})"),
                                     QByteArray(R"({"service":"other","account":"a","data":"c2VjcmV0"})")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage);
        file.close();
        EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::notAvailable) << damage.constData();
        // A damaged item is still an item: adding does not overwrite it.
        EXPECT_EQ(keychain.add(a, "new", accessibility), keychain_status::duplicateItem);
    }
}

TEST(MemoryKeychainTest, ScriptedStatusesAndGroups) {
    MemoryKeychain keychain;
    const KeychainQuery a = query(QStringLiteral("s"), QStringLiteral("a"));
    keychain.setItem(QStringLiteral("s"), QStringLiteral("a"), "v", QStringLiteral("group"));

    // Without a group a query matches any group; with one, only that group.
    EXPECT_EQ(keychain.copyMatching(a).data, QByteArray("v"));
    KeychainQuery grouped = a;
    grouped.accessGroup = QStringLiteral("other");
    EXPECT_EQ(keychain.copyMatching(grouped).status, keychain_status::itemNotFound);

    keychain.script(MemoryKeychain::Operation::Copy, QStringLiteral("s"), {},
                    keychain_status::interactionNotAllowed, 2);
    EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::interactionNotAllowed);
    EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::interactionNotAllowed);
    EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::success);

    keychain.scriptAll(MemoryKeychain::Operation::Update, keychain_status::notAvailable);
    EXPECT_EQ(keychain.update(a, "changed"), keychain_status::notAvailable);
    EXPECT_EQ(keychain.item(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("group")),
              QByteArray("v"));
    keychain.clearScripts();
    EXPECT_EQ(keychain.update(a, "changed"), keychain_status::success);

    const auto calls = keychain.calls();
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls.back().operation, MemoryKeychain::Operation::Update);
    EXPECT_EQ(calls.back().query, a);
}
