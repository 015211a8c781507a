/*
 * Runs one shared set of checks against the in-memory, file and system keychains, so that callers
 * can swap them. Further tests cover what is particular to the file keychain, such as private
 * modes and damaged files, and the scripted failures of the in-memory one. The shared checks
 * expect an empty keychain, so each run gets its own instance and, where files are used, its own
 * folder.
 */
#include "platform/linux/FileKeychain.h"
#include "platform/linux/SystemKeychain.h"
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

// interactionNotAllowed is set so that a keychain reports a status and doesn't wait for the user
// to unlock it.
KeychainQuery query(const QString& service, const QString& account) {
    KeychainQuery q;
    q.service = service;
    q.account = account;
    q.interactionNotAllowed = true;
    return q;
}

// Returns 0 if the path can't be examined, which matches neither of the expected modes, so a
// missing file fails the check. The mask drops the file type bits that st_mode also holds.
unsigned modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

constexpr auto accessibility = KeychainAccessibility::AfterFirstUnlockThisDeviceOnly;

// The contract both keychains share.
void exerciseContract(Keychain& keychain) {
    // The two queries share a service and differ in the account. The keychain must hold neither at
    // the start, as the first checks expect both reading and changing to find nothing.
    const KeychainQuery a = query(QStringLiteral("svc"), QStringLiteral("a"));
    const KeychainQuery b = query(QStringLiteral("svc"), QStringLiteral("b"));
    EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::itemNotFound);
    EXPECT_FALSE(keychain.copyMatching(a).data.has_value());
    EXPECT_EQ(keychain.update(a, "x"), keychain_status::itemNotFound);
    EXPECT_EQ(keychain.remove(a), keychain_status::itemNotFound);

    // The value starts with a NUL and isn't valid UTF-8, so a keychain that handled it as text
    // would damage it.
    EXPECT_EQ(keychain.add(a, QByteArray("\x00\xff", 2), accessibility), keychain_status::success);
    EXPECT_EQ(keychain.copyMatching(a).data, QByteArray("\x00\xff", 2));
    // Adding never overwrites: the second add is refused and the first value stays. Replacing a
    // value takes update().
    EXPECT_EQ(keychain.add(a, "other", accessibility), keychain_status::duplicateItem);
    EXPECT_EQ(keychain.copyMatching(a).data, QByteArray("\x00\xff", 2));
    EXPECT_EQ(keychain.copyMatching(b).status, keychain_status::itemNotFound);
    // The account name alone doesn't identify an item; the same account under another service is a
    // different one.
    EXPECT_EQ(keychain.copyMatching(query(QStringLiteral("svc2"), QStringLiteral("a"))).status,
              keychain_status::itemNotFound);

    EXPECT_EQ(keychain.update(a, "new"), keychain_status::success);
    EXPECT_EQ(keychain.copyMatching(a).data, QByteArray("new"));
    // An empty value is a stored item. It must read back as present and empty, not as missing.
    EXPECT_EQ(keychain.add(b, "", accessibility), keychain_status::success);
    EXPECT_EQ(keychain.copyMatching(b).data, QByteArray(""));

    EXPECT_EQ(keychain.remove(a), keychain_status::success);
    EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::itemNotFound);
    // Removing one account leaves the other item of the same service in place.
    EXPECT_EQ(keychain.copyMatching(b).status, keychain_status::success);
}

} // namespace

TEST(KeychainContractTest, MemoryKeychain) {
    MemoryKeychain keychain;
    exerciseContract(keychain);
}

TEST(KeychainContractTest, FileKeychain) {
    QTemporaryDir dir;
    // The parent folder "data" doesn't exist yet either, so the keychain has to create both
    // levels.
    FileKeychain keychain(dir.filePath(QStringLiteral("data/keychain")));
    exerciseContract(keychain);
}

TEST(FileKeychainTest, FolderAndFilesArePrivate) {
    QTemporaryDir dir;
    FileKeychain keychain(dir.filePath(QStringLiteral("keychain")));
    ASSERT_EQ(keychain.add(query(QStringLiteral("s"), QStringLiteral("a")), "secret", accessibility),
              keychain_status::success);
    EXPECT_EQ(modeOf(keychain.folder()), 0700u);
    // One item makes one file. A leftover temporary file would show up in this count.
    const QStringList files = QDir(keychain.folder()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(modeOf(QDir(keychain.folder()).filePath(files.front())), 0600u);
}

// A file that was read in full but is not the item never will be: it is kept aside with its
// bytes and the item reads as missing, so that its owner's rules for a missing item apply. A
// file that cannot be read now stays and reads as unavailable.
TEST(FileKeychainTest, DamagedFilesAreKeptAsideAndReadAsMissing) {
    QTemporaryDir dir;
    FileKeychain keychain(dir.filePath(QStringLiteral("keychain")));
    const KeychainQuery a = query(QStringLiteral("s"), QStringLiteral("a"));
    ASSERT_EQ(keychain.add(a, "secret", accessibility), keychain_status::success);
    const QString path = keychain.itemPath(a);
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Keeps the bytes of a good file so that the first case can cut off its end.
    const QByteArray intact = original.readAll();
    original.close();

    struct Case {
        // The suffix depends on the order of the cases. Earlier copies stay in the folder, so the
        // second gets "-2", the third "-3" and so on; a case added in the middle shifts the ones
        // after it.
        const char* label;
        QByteArray bytes;
        const char* asideSuffix;
    };
    const Case cases[] = {
        {"three bytes cut off", intact.chopped(3), ".damaged"},
        {"not json", "not json", ".damaged-2"},
        {"no data", R"({"service":"s","account":"a"})", ".damaged-3"},
        {"data not base64", R"({"service":"s","account":"a","data":"c2V*"})", ".damaged-4"},
        {"another item", R"({"service":"other","account":"a","data":"c2VjcmV0"})", ".damaged-5"},
        {"empty", "", ".damaged-6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        // The read itself moves the file aside, and does so before it reports the item as missing.
        EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::itemNotFound);
        QFile aside(path + QLatin1String(c.asideSuffix));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), c.bytes);
        // The kept copy may still hold a secret, so it must stay as private as the item was.
        EXPECT_EQ(modeOf(aside.fileName()), 0600u);
        // Adding works because the path is free again. It also leaves a good file, which the next
        // round overwrites.
        EXPECT_EQ(keychain.add(a, "new", accessibility), keychain_status::success);
        EXPECT_EQ(keychain.copyMatching(a).data, QByteArray("new"));
    }

    // A folder where the file should be cannot be read, now or later: it may hold the item.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::notAvailable);
    EXPECT_TRUE(QFileInfo(path).isDir());
    // The item may still exist behind the unreadable path, so adding is refused and nothing there
    // is replaced.
    EXPECT_EQ(keychain.add(a, "new", accessibility), keychain_status::duplicateItem);
}

TEST(KeychainContractTest, SystemKeychainWithAndWithoutSecretService) {
    QTemporaryDir dir;
    // The in-memory keychain plays the part of the secret service and is owned by the system
    // keychain. The second instance gets none and must meet the same contract with just its folder
    // to work with.
    SystemKeychain withSecretService(std::make_unique<MemoryKeychain>(),
                                     dir.filePath(QStringLiteral("with")));
    exerciseContract(withSecretService);
    SystemKeychain withoutSecretService(nullptr, dir.filePath(QStringLiteral("without")));
    exerciseContract(withoutSecretService);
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

    // The count of 2 makes exactly the next two reads fail; the third reaches the item again.
    keychain.script(MemoryKeychain::Operation::Copy, QStringLiteral("s"), {},
                    keychain_status::interactionNotAllowed, 2);
    EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::interactionNotAllowed);
    EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::interactionNotAllowed);
    EXPECT_EQ(keychain.copyMatching(a).status, keychain_status::success);

    keychain.scriptAll(MemoryKeychain::Operation::Update, keychain_status::notAvailable);
    EXPECT_EQ(keychain.update(a, "changed"), keychain_status::notAvailable);
    // A scripted failure must return before anything is changed, so the old value is still there.
    EXPECT_EQ(keychain.item(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("group")),
              QByteArray("v"));
    // The script for updates has to be cleared before the next update can reach the item.
    keychain.clearScripts();
    EXPECT_EQ(keychain.update(a, "changed"), keychain_status::success);

    const auto calls = keychain.calls();
    // Five reads and two updates make seven. Scripted failures are logged like other calls, while
    // setItem() and item() are not.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls.back().operation, MemoryKeychain::Operation::Update);
    EXPECT_EQ(calls.back().query, a);
}
