/*
 * Checks where a secret item is looked up, how it moves to its current place and when older copies
 * may be deleted. A read tries the primary keychain item, then the same names without an access
 * group, then the legacy service names and at last the mirror file, and what it finds in a later
 * place is stored under the primary names. Older copies go only after the value is held in the
 * primary place. The in-memory keychain can be scripted to fail chosen operations, and it records
 * its calls so that the tests can inspect the queries.
 */
#include "history/SecureItemStore.h"
#include "history/LocalMirrorStore.h"
#include "history/StorageRoot.h"
#include "platform/memory/MemoryKeychain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zelko;
using Op = MemoryKeychain::Operation;

namespace {

// Independent of the program's own hashing helper.
QString hex(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Gives the permission bits without the file type. A failed stat gives 0, which can't pass for the
// expected 0600 or 0700.
unsigned modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

bool isLowerHex(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]+$"));
    return pattern.match(text).hasMatch();
}

const QString scope = QStringLiteral("app.zelko.Zelko");
const QString itemName = QStringLiteral("historyEncryptionKey");

// Each test gets its own fixture object, and with it an empty keychain and temporary folder. The
// stores made by store() work on that one keychain, so a test can prepare items and check the
// effects directly.
class SecureItemStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Only a path: the folder does not exist until a mirror file is written.
    QString root() const { return dir.filePath(QStringLiteral("sys-root")); }
    LocalMirrorStore mirror() const { return LocalMirrorStore(root(), scope); }
    SecureItemStore store(std::optional<QString> group = std::nullopt) {
        return SecureItemStore(keychain, mirror(), std::move(group), scope);
    }
    QString mirrorPath() const { return *mirror().fileURL(itemName); }
    // Writes the bytes as they are, bypassing LocalMirrorStore, so that tests can plant older or
    // malformed contents.
    void writeMirrorFile(const QByteArray& bytes) {
        QDir().mkpath(root());
        QFile file(mirrorPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A missing item compares unequal to any value, so this is false for it too.
    bool primaryHolds(const QByteArray& value) {
        const SecureItemStore s = store();
        return keychain.item(s.serviceName(), s.accountName(itemName)) == value;
    }

    QTemporaryDir dir;
    MemoryKeychain keychain;
};

} // namespace

TEST(StorageScopeTest, TrimsTheIdentifierAndFallsBackToDirect) {
    EXPECT_EQ(storageScopeIdentifier(QString()), QStringLiteral("direct"));
    EXPECT_EQ(storageScopeIdentifier(QStringLiteral(" \n\t")), QStringLiteral("direct"));
    EXPECT_EQ(storageScopeIdentifier(QStringLiteral("  app.zelko.Zelko\n")), scope);
    // Without an argument the scope is the program's own identifier, the one the fixture uses.
    EXPECT_EQ(storageScopeIdentifier(), scope);
}

TEST(StorageScopeTest, StorageRootIsSysAndTwelveDigitsInTheDataFolder) {
    EXPECT_FALSE(storageRootDirectory(QString(), scope).has_value());
    const auto root = storageRootDirectory(QStringLiteral("/home/u/.local/share/zelko"), scope);
    ASSERT_TRUE(root.has_value());
    const QString name = QFileInfo(*root).fileName();
    EXPECT_EQ(name.size(), 16);
    // The expected text is spelled out here, prefix included, because the name decides where data
    // is found: a changed prefix would lead to another folder. The length is 4 characters for sys-
    // plus 12 digits, 16 in all.
    EXPECT_EQ(name, QStringLiteral("sys-") + hex(QStringLiteral("cinder-gloam-fjor-r4|") + scope).left(12));
    EXPECT_EQ(QFileInfo(*root).path(), QStringLiteral("/home/u/.local/share/zelko"));
    EXPECT_NE(*storageRootDirectory(QStringLiteral("/d"), QStringLiteral("direct")),
              *storageRootDirectory(QStringLiteral("/d"), scope));
}

TEST_F(SecureItemStoreTest, NamesAreHashedWithTheScope) {
    const SecureItemStore s = store();
    EXPECT_EQ(s.serviceName().size(), 32);
    EXPECT_TRUE(isLowerHex(s.serviceName()));
    EXPECT_EQ(s.serviceName(), hex(QStringLiteral("quartz-moorland-bud-r4|") + scope).left(32));
    EXPECT_EQ(s.accountName(itemName).size(), 64);
    // The account name keeps the full 64 digits and also covers the item name, while the service
    // name is cut to 32 and depends on the scope alone.
    EXPECT_EQ(s.accountName(itemName),
              hex(QStringLiteral("quartz-moorland-bud-r4|") + scope + "|" + itemName));

    const QFileInfo mirrorFile(mirrorPath());
    EXPECT_EQ(mirrorFile.path(), root());
    EXPECT_EQ(mirrorFile.suffix(), QStringLiteral("state"));
    EXPECT_EQ(mirrorFile.completeBaseName(),
              hex(QStringLiteral("ochre|ochre-bramble-knol-r4|") + scope + "|" + itemName));

    // Legacy names do not depend on the scope. The last one looks like a current service name, 32
    // digits, but its hash covers neither the separator nor the scope, so the two differ.
    const QStringList legacy = SecureItemStore::legacyServiceNames();
    ASSERT_EQ(legacy.size(), 3);
    EXPECT_TRUE(legacy[0].contains(QLatin1Char('.')));
    EXPECT_EQ(legacy[1], QStringLiteral("zelko.") + hex(QStringLiteral("quartz-moorland-bud-r4")).left(16));
    EXPECT_EQ(legacy[2], hex(QStringLiteral("quartz-moorland-bud-r4")).left(32));

    const SecureItemStore other(keychain, mirror(), std::nullopt, QStringLiteral("direct"));
    EXPECT_NE(other.serviceName(), s.serviceName());
    EXPECT_NE(other.accountName(itemName), s.accountName(itemName));
}

TEST_F(SecureItemStoreTest, QueriesWithAndWithoutAccessGroup) {
    const SecureItemStore linuxStore = store();
    EXPECT_EQ(linuxStore.itemQuery(itemName), linuxStore.itemQueryWithoutAccessGroup(itemName));
    EXPECT_FALSE(linuxStore.itemQuery(itemName).accessGroup.has_value());

    // A group of nothing but spaces counts as no group; others are trimmed.
    EXPECT_FALSE(store(QStringLiteral("  ")).itemQuery(itemName).accessGroup.has_value());
    const SecureItemStore grouped = store(QStringLiteral(" team.group\n"));
    EXPECT_EQ(grouped.itemQuery(itemName).accessGroup, QStringLiteral("team.group"));
    EXPECT_FALSE(grouped.itemQueryWithoutAccessGroup(itemName).accessGroup.has_value());

    // Legacy items are filed under the plain item name, not under its hash.
    const KeychainQuery legacy = SecureItemStore::legacyQuery(QStringLiteral("svc"), itemName);
    EXPECT_EQ(legacy.account, itemName);
    EXPECT_TRUE(SecureItemStore::nonInteractiveQuery(legacy).interactionNotAllowed);
}

TEST_F(SecureItemStoreTest, CopyDataMapsStatuses) {
    struct Case {
        KeychainStatus status;
        SecureItemReadResult::Kind kind;
    };
    // Only itemNotFound may read as missing. Any other failure leaves open whether the item
    // exists, and taking it for missing would let a caller go on as if there were no value.
    const Case cases[] = {
        {keychain_status::itemNotFound, SecureItemReadResult::Kind::Missing},
        {keychain_status::interactionNotAllowed, SecureItemReadResult::Kind::Unavailable},
        {keychain_status::notAvailable, SecureItemReadResult::Kind::Unavailable},
        {keychain_status::authFailed, SecureItemReadResult::Kind::Unavailable},
        {keychain_status::inDarkWake, SecureItemReadResult::Kind::Unavailable},
        // Statuses outside the named ones (a bus error, a time-out) are not "missing" either.
        {keychain_status::param, SecureItemReadResult::Kind::Unavailable},
        {-34018, SecureItemReadResult::Kind::Unavailable},
    };
    const SecureItemStore s = store();
    const KeychainQuery query = s.itemQuery(itemName);
    for (const Case& c : cases) {
        keychain.clearScripts();
        keychain.scriptAll(Op::Copy, c.status);
        const SecureItemReadResult result = s.copyData(query);
        EXPECT_EQ(result.kind, c.kind) << c.status;
        if (c.kind == SecureItemReadResult::Kind::Unavailable) {
            EXPECT_EQ(result.status, c.status);
        }
    }
    // With the scripts gone the keychain answers from its items again.
    keychain.clearScripts();
    keychain.setItem(query.service, query.account, "v");
    EXPECT_EQ(s.copyData(query), SecureItemReadResult::found("v"));
}

TEST_F(SecureItemStoreTest, EveryKeychainCallIsNonInteractive) {
    const SecureItemStore s = store();
    s.write("value", itemName);
    s.read(itemName);
    // An absent item sends the read through the fallback lookups, so their queries are covered as
    // well.
    s.read(QStringLiteral("absent"));
    s.addIfAbsent("other", QStringLiteral("new"));
    s.remove(itemName);
    // Without any recorded call the loop below would pass without checking anything.
    ASSERT_FALSE(keychain.calls().empty());
    for (const auto& call : keychain.calls())
        EXPECT_TRUE(call.query.interactionNotAllowed);
}

TEST_F(SecureItemStoreTest, ReadFindsThePrimaryItemAndDropsTheMirror) {
    const SecureItemStore s = store();
    ASSERT_TRUE(s.write("value", itemName));
    // Planted after the write, because a successful write removes the mirror file itself.
    writeMirrorFile("stale");
    EXPECT_EQ(s.read(itemName), SecureItemReadResult::found("value"));
    EXPECT_FALSE(QFile::exists(mirrorPath()));
    EXPECT_EQ(s.read(QStringLiteral("nothing")), SecureItemReadResult::missing());
}

TEST_F(SecureItemStoreTest, WithoutAccessGroupThePlainLookupFindsNothingNew) {
    const SecureItemStore s = store();
    s.read(itemName);
    const auto calls = keychain.calls();
    ASSERT_GE(calls.size(), 2u);
    // With no access group the second lookup repeats the first query exactly, so it can't turn up
    // another item.
    EXPECT_EQ(calls[0].query, calls[1].query);
}

TEST_F(SecureItemStoreTest, PlainItemIsCopiedUnderThePrimaryQuery) {
    const SecureItemStore grouped = store(QStringLiteral("team.group"));
    const KeychainQuery plain = grouped.itemQueryWithoutAccessGroup(itemName);
    // Only the group-less lookup matches: the primary one asks for a group it is not in.
    keychain.setItem(plain.service, plain.account, "value", QStringLiteral("other.group"));
    // Three places hold three different values, so the result shows which one won.
    keychain.setItem(SecureItemStore::legacyServiceNames()[1], itemName, "old");
    writeMirrorFile("mirror");

    // The read also stores the value in the group the store asks for, and only then drops the
    // legacy item and the mirror file.
    EXPECT_EQ(grouped.read(itemName), SecureItemReadResult::found("value"));
    EXPECT_EQ(keychain.item(plain.service, plain.account, QStringLiteral("team.group")), QByteArray("value"));
    EXPECT_FALSE(keychain.item(SecureItemStore::legacyServiceNames()[1], itemName).has_value());
    EXPECT_FALSE(QFile::exists(mirrorPath()));
}

TEST_F(SecureItemStoreTest, PlainItemIsReturnedEvenWhenTheCopyFails) {
    const SecureItemStore grouped = store(QStringLiteral("team.group"));
    const KeychainQuery plain = grouped.itemQueryWithoutAccessGroup(itemName);
    keychain.setItem(plain.service, plain.account, "value", QStringLiteral("other.group"));
    // A write tries an update and then an add, so both have to fail for the copy to fail.
    keychain.scriptAll(Op::Update, keychain_status::notAvailable);
    keychain.scriptAll(Op::Add, keychain_status::notAvailable);
    EXPECT_EQ(grouped.read(itemName), SecureItemReadResult::found("value"));
}

TEST_F(SecureItemStoreTest, LegacyItemsMoveToTheCurrentNames) {
    for (const QString& service : SecureItemStore::legacyServiceNames()) {
        SCOPED_TRACE(service.toStdString());
        // A new keychain for each legacy name: in a shared one, the item moved in the round before
        // would answer the read.
        MemoryKeychain fresh;
        const SecureItemStore s(fresh, mirror(), std::nullopt, scope);
        fresh.setItem(service, itemName, "legacy");
        EXPECT_EQ(s.read(itemName), SecureItemReadResult::found("legacy"));
        EXPECT_EQ(fresh.item(s.serviceName(), s.accountName(itemName)), QByteArray("legacy"));
        EXPECT_FALSE(fresh.item(service, itemName).has_value());
    }
}

TEST_F(SecureItemStoreTest, LegacyItemThatCannotMoveReadsUnavailableAndStays) {
    const QString service = SecureItemStore::legacyServiceNames()[0];
    keychain.setItem(service, itemName, "legacy");
    keychain.scriptAll(Op::Update, keychain_status::notAvailable);
    keychain.scriptAll(Op::Add, keychain_status::notAvailable);
    // Unlike a plain item, a legacy value is not handed out unless it could be moved. The status
    // is the store's own ioError, not the notAvailable of the failed write, and the item stays for
    // a later attempt.
    EXPECT_EQ(store().read(itemName), SecureItemReadResult::unavailable(keychain_status::ioError));
    EXPECT_EQ(keychain.item(service, itemName), QByteArray("legacy"));
}

TEST_F(SecureItemStoreTest, UnavailableKeychainStopsBeforeTheMirror) {
    const SecureItemStore s = store();
    writeMirrorFile(R"({"dataBase64":"dmFsdWU="})");
    // Only lookups under the current service name fail here. The mirror file holds a usable value,
    // but an item may still exist in the keychain that can't be read now, so the file is neither
    // used nor removed.
    keychain.script(Op::Copy, s.serviceName(), {}, keychain_status::interactionNotAllowed);
    EXPECT_EQ(s.read(itemName), SecureItemReadResult::unavailable(keychain_status::interactionNotAllowed));
    EXPECT_TRUE(QFile::exists(mirrorPath()));

    // The first unavailable status is the one reported, also when a later lookup fails otherwise.
    keychain.clearScripts();
    // The primary item and the first legacy name simply find nothing, so the first failure comes
    // from the second legacy name.
    keychain.script(Op::Copy, SecureItemStore::legacyServiceNames()[1], {}, keychain_status::notAvailable);
    keychain.script(Op::Copy, SecureItemStore::legacyServiceNames()[2], {}, keychain_status::authFailed);
    EXPECT_EQ(s.read(itemName), SecureItemReadResult::unavailable(keychain_status::notAvailable));
    EXPECT_TRUE(QFile::exists(mirrorPath()));
}

TEST_F(SecureItemStoreTest, MirrorFilesAreMovedIntoTheKeychain) {
    struct Case {
        const char* label;
        QByteArray fileBytes;
        QByteArray value;
    };
    // Only an object with valid base64 under dataBase64 is unwrapped, and extra keys such as
    // fingerprint are ignored. Anything else is taken whole as the value, so the file with ***
    // comes back as its complete JSON text.
    const Case cases[] = {
        {"current form", R"({"dataBase64":"dmFsdWU="})", "value"},
        {"older form", R"({"dataBase64":"b2xk","fingerprint":"abc"})", "old"},
        {"raw bytes", "\x01\x02not json", "\x01\x02not json"},
        {"JSON of another shape", R"({"other":1})", R"({"other":1})"},
        {"bad base64", R"({"dataBase64":"***"})", R"({"dataBase64":"***"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MemoryKeychain fresh;
        const SecureItemStore s(fresh, mirror(), std::nullopt, scope);
        writeMirrorFile(c.fileBytes);
        EXPECT_EQ(s.read(itemName), SecureItemReadResult::found(c.value));
        EXPECT_EQ(fresh.item(s.serviceName(), s.accountName(itemName)), c.value);
        EXPECT_FALSE(QFile::exists(mirrorPath()));
    }
}

TEST_F(SecureItemStoreTest, MirrorValueThatCannotBeStoredReadsMissingAndStays) {
    writeMirrorFile(R"({"dataBase64":"dmFsdWU="})");
    keychain.scriptAll(Op::Update, keychain_status::notAvailable);
    keychain.scriptAll(Op::Add, keychain_status::notAvailable);
    // The result differs from that for a legacy item: a mirror value that can't be stored reads as
    // missing, not unavailable. The file has to survive, as it is the only copy.
    EXPECT_EQ(store().read(itemName), SecureItemReadResult::missing());
    EXPECT_TRUE(QFile::exists(mirrorPath()));
}

TEST_F(SecureItemStoreTest, WriteUpdatesOrAddsAndCleansUp) {
    const SecureItemStore s = store();
    keychain.setItem(SecureItemStore::legacyServiceNames()[2], itemName, "old");
    writeMirrorFile("mirror");
    // No primary item exists yet, so this write has to add one; the second write below finds it
    // and updates it.
    EXPECT_TRUE(s.write("first", itemName));
    EXPECT_TRUE(primaryHolds("first"));
    EXPECT_FALSE(keychain.item(SecureItemStore::legacyServiceNames()[2], itemName).has_value());
    EXPECT_FALSE(QFile::exists(mirrorPath()));

    EXPECT_TRUE(s.write("second", itemName));
    EXPECT_TRUE(primaryHolds("second"));
    // One item left proves that the second write replaced the first and that the legacy item is
    // gone.
    EXPECT_EQ(keychain.items().size(), 1);
}

TEST_F(SecureItemStoreTest, FailedWriteDeletesNothing) {
    const SecureItemStore s = store();
    keychain.setItem(SecureItemStore::legacyServiceNames()[0], itemName, "old");
    writeMirrorFile("mirror");
    // An update that finds nothing is the normal way to the add, so here the write fails at its
    // last step. The older copies must stay, since the new value was not stored.
    keychain.scriptAll(Op::Update, keychain_status::itemNotFound);
    keychain.scriptAll(Op::Add, keychain_status::notAvailable);
    EXPECT_FALSE(s.write("value", itemName));
    EXPECT_TRUE(keychain.item(SecureItemStore::legacyServiceNames()[0], itemName).has_value());
    EXPECT_TRUE(QFile::exists(mirrorPath()));

    // An update refused for another reason does not fall back to adding a second item.
    keychain.clearScripts();
    // Drops the calls of the first write, which did include an add.
    keychain.clearCalls();
    keychain.scriptAll(Op::Update, keychain_status::interactionNotAllowed);
    EXPECT_FALSE(s.write("value", itemName));
    for (const auto& call : keychain.calls())
        EXPECT_NE(call.operation, Op::Add);
}

TEST_F(SecureItemStoreTest, AddIfAbsentNeverReplacesAnItem) {
    const SecureItemStore s = store();
    EXPECT_EQ(s.addIfAbsent("first", itemName), SecureItemStore::AddOutcome::Added);
    EXPECT_EQ(s.addIfAbsent("second", itemName), SecureItemStore::AddOutcome::AlreadyExists);
    EXPECT_TRUE(primaryHolds("first"));

    keychain.scriptAll(Op::Add, keychain_status::notAvailable);
    // The name is still free, so Failed comes from the scripted status and not from a duplicate.
    EXPECT_EQ(s.addIfAbsent("x", QStringLiteral("other")), SecureItemStore::AddOutcome::Failed);
}

TEST_F(SecureItemStoreTest, DeleteRemovesEverySpelling) {
    const SecureItemStore s = store();
    ASSERT_TRUE(s.write("value", itemName));
    for (const QString& service : SecureItemStore::legacyServiceNames())
        keychain.setItem(service, itemName, "old");
    // An item of the same service under another account, to show that the removal goes by account
    // as well.
    keychain.setItem(s.serviceName(), s.accountName(QStringLiteral("keep")), "keep");
    writeMirrorFile("mirror");

    s.remove(itemName);
    // Of five items the primary and the three legacy ones are gone. The assertion also guards the
    // front() call below.
    ASSERT_EQ(keychain.items().size(), 1);
    EXPECT_EQ(keychain.items().front().data, QByteArray("keep"));
    EXPECT_FALSE(QFile::exists(mirrorPath()));

    // Removing an absent item is allowed and touches nothing else.
    s.remove(itemName);
    EXPECT_EQ(keychain.items().size(), 1);
}

TEST_F(SecureItemStoreTest, MirrorFilesArePrivateCompactJson) {
    const LocalMirrorStore m = mirror();
    // The length is given because the value starts with a zero byte, which would otherwise end it
    // at once. Such bytes have to survive the trip through base64.
    m.write(QByteArray("\x00\xff value", 8), itemName);
    QFile file(mirrorPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes, QByteArray(R"({"dataBase64":")") + QByteArray("\x00\xff value", 8).toBase64() + "\"}");
    EXPECT_EQ(m.read(itemName), QByteArray("\x00\xff value", 8));
    EXPECT_EQ(modeOf(mirrorPath()), 0600u);
    // The write created this folder itself, and only its owner may enter it.
    EXPECT_EQ(modeOf(root()), 0700u);
    m.remove(itemName);
    EXPECT_FALSE(m.read(itemName).has_value());
    // A second removal, with the file already gone, has to pass quietly.
    m.remove(itemName);
}

TEST_F(SecureItemStoreTest, MirrorWithoutStorageRootDoesNothing) {
    const LocalMirrorStore m(std::nullopt, scope);
    EXPECT_FALSE(m.fileURL(itemName).has_value());
    // Without a root there is no path, so the write is dropped silently and the read below finds
    // nothing.
    m.write("value", itemName);
    EXPECT_FALSE(m.read(itemName).has_value());
    // The store still works on the keychain alone, and a missing mirror reads as missing, not as a
    // failure.
    const SecureItemStore s(keychain, m, std::nullopt, scope);
    EXPECT_EQ(s.read(itemName), SecureItemReadResult::missing());
}
