#include "history/DeviceIdProvider.h"
#include "platform/linux/MachineIdFile.h"
#include "platform/memory/FixedMachineIdentity.h"
#include "platform/memory/MemoryKeychain.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zelko;
using Op = MemoryKeychain::Operation;

namespace {

// 32 lower-case hex digits. The expected identifier below was computed from exactly this text, so
// the two change together.
const QString machineId = QStringLiteral("0123456789abcdef0123456789abcdef");
// SHA-256 of "zelko|" + machineId, first 16 bytes, version 5 and RFC 4122 variant bits.
const QString expectedId = QStringLiteral("661c502c-fb16-5958-888c-a2ff7e3dde10");

class DeviceIdTest : public ::testing::Test {
protected:
    // The store works on the fixture's own keychain and on a root inside the temporary directory,
    // so a test can alter either behind the store's back.
    DeviceIdTest()
        : store(keychain,
                LocalMirrorStore(dir.filePath(QStringLiteral("root")), QStringLiteral("app.zelko.Zelko")),
                std::nullopt, QStringLiteral("app.zelko.Zelko")) {}

    // Asks the keychain itself rather than the store, so that checking a value cannot move or
    // rewrite it.
    std::optional<QByteArray> keychainValue() {
        return keychain.item(store.serviceName(), store.accountName(QStringLiteral("deviceId")));
    }
    std::optional<QByteArray> mirrorValue() { return store.mirror().read(QStringLiteral("deviceId")); }
    bool mirrorExists() { return QFile::exists(*store.mirror().fileURL(QStringLiteral("deviceId"))); }
    // Makes a new provider for each call. Equal answers from two calls therefore come from what
    // was stored, not from a value held in the provider.
    QString deviceId() { return DeviceIdProvider(store, machine).deviceId(); }

    QTemporaryDir dir;
    MemoryKeychain keychain;
    FixedMachineIdentity machine;
    // Declared last because its constructor uses the directory and the keychain, and members are
    // built in the order of declaration.
    SecureItemStore store;
};

// Checks the shape alone: lower-case hex in groups of 8-4-4-4-12. Version and variant digits are
// not looked at.
bool isLowerCaseUuid(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return pattern.match(text).hasMatch();
}

} // namespace

TEST_F(DeviceIdTest, DerivedIdentifierHasVersionAndVariantBits) {
    EXPECT_EQ(DeviceIdProvider::derivedId(QStringLiteral("zelko"), machineId), expectedId);
    // Case is folded before hashing, so the same machine identifier in capitals gives the same
    // result.
    EXPECT_EQ(DeviceIdProvider::derivedId(QStringLiteral("zelko"), machineId.toUpper()), expectedId);
    const QString other = DeviceIdProvider::derivedId(QStringLiteral("zelko"), QStringLiteral("ABCDEF-1234"));
    EXPECT_TRUE(isLowerCaseUuid(other));
    // Position 14 opens the third group (8 + 1 + 4 + 1) and holds the version. Position 19 opens
    // the fourth and holds the variant, whose top bits 10 leave 8, 9, a or b.
    EXPECT_EQ(other.at(14), QLatin1Char('5'));
    EXPECT_TRUE(QStringLiteral("89ab").contains(other.at(19)));
    EXPECT_NE(DeviceIdProvider::derivedId(QStringLiteral("other"), machineId), expectedId);
}

TEST_F(DeviceIdTest, MachineIdentifierIsTrimmedAndBlankCountsAsAbsent) {
    machine.setValue(QStringLiteral("  ") + machineId.toUpper() + QStringLiteral("\n"));
    EXPECT_EQ(DeviceIdProvider(store, machine).hardwareDerivedId(), expectedId);
    // A blank value must count as none: hashing it would give the same identifier to all machines
    // that lack one.
    machine.setValue(QStringLiteral(" \n\t"));
    EXPECT_FALSE(DeviceIdProvider(store, machine).hardwareDerivedId().has_value());
    machine.setValue(std::nullopt);
    EXPECT_FALSE(DeviceIdProvider(store, machine).hardwareDerivedId().has_value());
}

TEST_F(DeviceIdTest, DerivedIdentifierIsStoredWithItsMirror) {
    machine.setValue(machineId);
    EXPECT_EQ(deviceId(), expectedId);
    EXPECT_EQ(keychainValue(), expectedId.toUtf8());
    EXPECT_EQ(mirrorValue(), expectedId.toUtf8());
    // A second call finds both copies in place and must leave them unchanged.
    EXPECT_EQ(deviceId(), expectedId);
    EXPECT_EQ(mirrorValue(), expectedId.toUtf8());
}

TEST_F(DeviceIdTest, StoredRandomIdentifierIsReplacedByTheDerivedOne) {
    // Stores a version 4 identifier first, as if it had been chosen before the machine's own could
    // be read. The derived one must then replace it in both places.
    DeviceIdStore(store).write(QStringLiteral("11111111-2222-4333-8444-555555555555"),
                               QStringLiteral("deviceId"));
    machine.setValue(machineId);
    EXPECT_EQ(deviceId(), expectedId);
    EXPECT_EQ(keychainValue(), expectedId.toUtf8());
    EXPECT_EQ(mirrorValue(), expectedId.toUtf8());
}

TEST_F(DeviceIdTest, WithoutMachineIdentifierTheStoredOneStays) {
    const QString stored = QStringLiteral("11111111-2222-4333-8444-555555555555");
    DeviceIdStore(store).write(stored, QStringLiteral("deviceId"));
    // Forgets the calls made by the write above, so that the loop below judges the read alone.
    keychain.clearCalls();
    EXPECT_EQ(deviceId(), stored);
    // Reading an identifier that stays must not update the keychain item.
    for (const auto& call : keychain.calls())
        EXPECT_NE(call.operation, Op::Update);
}

TEST_F(DeviceIdTest, MirrorFileAloneIsMovedIntoTheKeychainAndWrittenAgain) {
    const QString stored = QStringLiteral("11111111-2222-4333-8444-555555555555");
    // Written past the keychain, so the file is the sole copy when the first call starts.
    store.mirror().write(stored.toUtf8(), QStringLiteral("deviceId"));
    EXPECT_EQ(deviceId(), stored);
    EXPECT_EQ(keychainValue(), stored.toUtf8());
    // Moving the value removed the file; the reconciled read writes it again.
    EXPECT_EQ(mirrorValue(), stored.toUtf8());
    EXPECT_EQ(deviceId(), stored);
    EXPECT_TRUE(mirrorExists());
}

TEST_F(DeviceIdTest, NothingStoredGivesOneRandomIdentifier) {
    const QString first = deviceId();
    EXPECT_TRUE(isLowerCaseUuid(first));
    // The random identifier must be stored by the first call, or this second provider would make
    // another.
    EXPECT_EQ(deviceId(), first);
    EXPECT_EQ(keychainValue(), first.toUtf8());
}

TEST_F(DeviceIdTest, KeychainFailuresLeaveTheIdentifierInTheFile) {
    // Updating and adding both fail, so the new identifier cannot reach the keychain and the
    // mirror file has to keep it.
    keychain.scriptAll(Op::Update, keychain_status::notAvailable);
    keychain.scriptAll(Op::Add, keychain_status::notAvailable);
    const QString first = deviceId();
    EXPECT_FALSE(keychainValue().has_value());
    EXPECT_EQ(mirrorValue(), first.toUtf8());

    // A locked keychain: the file still supplies the identifier.
    keychain.scriptAll(Op::Copy, keychain_status::interactionNotAllowed);
    EXPECT_EQ(deviceId(), first);
}

TEST_F(DeviceIdTest, StoredBytesThatAreNotUtf8CountAsNothing) {
    // The byte 0xff never occurs in UTF-8, so the item cannot be decoded. It is treated as absent,
    // and a new identifier overwrites it.
    keychain.setItem(store.serviceName(), store.accountName(QStringLiteral("deviceId")),
                     QByteArray("\xff\xfe", 2));
    const QString id = deviceId();
    EXPECT_TRUE(isLowerCaseUuid(id));
    EXPECT_EQ(keychainValue(), id.toUtf8());
}

TEST(MachineIdFileTest, ReadsTheFirstFileWithAnIdentifier) {
    QTemporaryDir dir;
    const QString blank = dir.filePath(QStringLiteral("blank"));
    const QString real = dir.filePath(QStringLiteral("machine-id"));
    for (const auto& [path, content] :
         {std::pair{blank, QByteArray("\n")}, std::pair{real, machineId.toUtf8() + "\n"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The paths are tried in order: the absent file and the blank one are passed over, and the
    // line break after the identifier is not part of the result.
    EXPECT_EQ(MachineIdFile({dir.filePath(QStringLiteral("absent")), blank, real}).platformUUID(), machineId);
    EXPECT_FALSE(MachineIdFile({blank}).platformUUID().has_value());
}
