/*
 * Builds device records and checks which of them ZelkoCloudKitEncryptionState reports as outdated,
 * meaning still without an encrypted name. The outdated helper turns short Device descriptions
 * into records and calls findOutdatedDevices with a fixed own record and a fixed current time, so
 * ages are exact. The tests cover who is left out, the age limit, how a newer adopted record
 * covers an older plain one, and the sorting of the names. One test calls adoptedDeviceLastSeen
 * directly to see the keys and times behind that covering rule.
 */
#include "cloud/ZelkoCloudKitEncryptionState.h"

#include <gtest/gtest.h>

using namespace zelko;

namespace {

const CloudZoneID zone{QStringLiteral("zelko-cloud-v1-test")};
const CloudRecordID ownID{QStringLiteral("device-own"), zone};
constexpr Date now(10'000'000);
constexpr double day = 86'400;

// The tests fill this by position, so a new member belongs at the end; one inserted earlier would
// shift the meaning of the existing initialisers. The defaults give an active macOS device seen
// one day ago.
struct Device {
    QString record{};
    std::optional<QString> plainName{};
    std::optional<QString> encryptedName{};
    QString platform = QStringLiteral("macos");
    std::optional<Date> lastSeen = now - day;
    bool revoked = false;
};

// Absent values leave their field out of the record altogether instead of storing an empty one.
// The encrypted name goes into the record's encrypted values, apart from the plain fields, and its
// presence is what marks a device as adopted.
CloudRecord deviceRecord(const Device& device) {
    CloudRecord record(QStringLiteral("ZelkoDevice"), {device.record, zone});
    record.fields().set(QStringLiteral("platform"), device.platform);
    if (device.plainName)
        record.fields().set(QStringLiteral("deviceName"), *device.plainName);
    if (device.encryptedName)
        record.encryptedValues().set(QStringLiteral("e2eeDeviceName"), *device.encryptedName);
    if (device.lastSeen)
        record.fields().set(QStringLiteral("lastSeenAt"), *device.lastSeen);
    if (device.revoked)
        record.fields().set(QStringLiteral("revokedAt"), now - 2 * day);
    return record;
}

QStringList outdated(const QList<Device>& devices) {
    QList<CloudRecord> records;
    for (const Device& device : devices)
        records.append(deviceRecord(device));
    return ZelkoCloudKitEncryptionState::findOutdatedDevices(records, ownID, now);
}

TEST(CloudKitEncryptionSummary, OnlyOtherRecentActivePlainDevicesAreListed) {
    EXPECT_TRUE(outdated({{QStringLiteral("device-own"), QStringLiteral("This computer")}}).isEmpty());
    // Each record besides Laptop fails one condition: it is this computer's own, it already has an
    // encrypted name, it is revoked, or it has no last seen time.
    EXPECT_EQ(outdated({
                  {QStringLiteral("device-own"), QStringLiteral("This computer")},
                  {QStringLiteral("device-a"), QStringLiteral("Laptop")},
                  {QStringLiteral("device-b"), QStringLiteral("Adopted"), QStringLiteral("Adopted")},
                  {QStringLiteral("device-c"),
                   QStringLiteral("Revoked"),
                   {},
                   QStringLiteral("macos"),
                   now - day,
                   true},
                  {QStringLiteral("device-d"),
                   QStringLiteral("Never seen"),
                   {},
                   QStringLiteral("macos"),
                   std::nullopt},
              }),
              QStringList{QStringLiteral("Laptop")});
}

// 30 × 86,400 = 2,592,000 seconds. Exactly that age is still listed and one second more is not. A
// last seen time one day ahead of now, as from a clock that runs fast, also counts as recent.
TEST(CloudKitEncryptionSummary, ThirtyDaysIsTheBoundary) {
    const struct {
        double secondsAgo;
        bool listed;
    } cases[] = {{2'592'000, true}, {2'592'001, false}, {-day, true}, {0, true}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.secondsAgo);
        const QStringList names = outdated({{QStringLiteral("device-a"),
                                             QStringLiteral("Laptop"),
                                             {},
                                             QStringLiteral("macos"),
                                             now - testCase.secondsAgo}});
        EXPECT_EQ(!names.isEmpty(), testCase.listed);
    }
}

TEST(CloudKitEncryptionSummary, ANewerAdoptedRecordOfTheSameNameCoversAnOldPlainOne) {
    const Device oldPlain{QStringLiteral("device-old"),
                          QStringLiteral("Kitchen Mac"),
                          {},
                          QStringLiteral("macos"),
                          now - 3 * day};
    // The encrypted name "  kitchen mac \n" equals "Kitchen Mac" once trimmed and compared without
    // case. The plain name of this record, "Mac", would not match, so the encrypted one must be
    // used.
    Device adopted{QStringLiteral("device-new"), QStringLiteral("Mac"), QStringLiteral("  kitchen mac \n"),
                   QStringLiteral("macos"), now - day};
    EXPECT_TRUE(outdated({oldPlain, adopted}).isEmpty());

    adopted.lastSeen = now - 3 * day; // the same time still covers it
    EXPECT_TRUE(outdated({oldPlain, adopted}).isEmpty());
    // Four days ago is earlier than the plain record's three, so the adopted record no longer
    // covers it and the old name is listed again.
    adopted.lastSeen = now - 4 * day;
    EXPECT_EQ(outdated({oldPlain, adopted}), QStringList{QStringLiteral("Kitchen Mac")});

    // Another platform is another device, and a revoked record adopts nothing.
    adopted.lastSeen = now - day;
    adopted.platform = QStringLiteral("ios");
    EXPECT_EQ(outdated({oldPlain, adopted}), QStringList{QStringLiteral("Kitchen Mac")});
    adopted.platform = QStringLiteral("macos");
    adopted.revoked = true;
    EXPECT_EQ(outdated({oldPlain, adopted}), QStringList{QStringLiteral("Kitchen Mac")});
}

TEST(CloudKitEncryptionSummary, AdoptedLastSeenKeepsTheLatestTimePerNameKey) {
    const QList<CloudRecord> records{
        deviceRecord(
            {QStringLiteral("a"), {}, QStringLiteral("Desk"), QStringLiteral("macos"), now - 5 * day}),
        deviceRecord(
            {QStringLiteral("b"), {}, QStringLiteral(" DESK"), QStringLiteral("macos"), now - 2 * day}),
        deviceRecord({QStringLiteral("c"), {}, QStringLiteral("Desk"), QStringLiteral("ios"), std::nullopt}),
        deviceRecord({QStringLiteral("d"), {}, QStringLiteral("   "), QStringLiteral("macos"), now}),
    };
    // Records a and b both reduce to macos|desk, and the later time, two days ago, is kept
    // whatever their order. Record c has no last seen time but still gets its key. Record d has a
    // name of blanks, which gives no key, so four records leave two entries.
    const QHash<QString, Date> adopted = ZelkoCloudKitEncryptionState::adoptedDeviceLastSeen(records);
    EXPECT_EQ(adopted.size(), 2);
    EXPECT_EQ(adopted.value(QStringLiteral("macos|desk")), now - 2 * day);
    EXPECT_TRUE(adopted.contains(QStringLiteral("ios|desk")));
}

TEST(CloudKitEncryptionSummary, UnnamedDevicesAreEachListedAndNamesSortByScalarValues) {
    // Names are not merged: two devices without a name give the same text twice, so the list
    // length still tells how many there are.
    EXPECT_EQ(outdated({{QStringLiteral("a"), std::nullopt}, {QStringLiteral("b"), std::nullopt}}),
              (QStringList{QStringLiteral("Unknown device"), QStringLiteral("Unknown device")}));
    // Capital A is U+0041 and small a is U+0061, so Alpha precedes alpha, and the comparison is
    // not made without case.
    EXPECT_EQ(outdated({{QStringLiteral("a"), QStringLiteral("beta")},
                        {QStringLiteral("b"), QStringLiteral("Alpha")},
                        {QStringLiteral("c"), QStringLiteral("alpha")}}),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("beta")}));
    // Composed and decomposed forms sort alike; a character beyond the BMP sorts after U+FFFD.
    const QString decomposed = QStringLiteral("e\u0301cole");
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // Composed, the first letter of the accented name is U+00E9 and sorts after f (U+0066); left
    // decomposed it would start with e (U+0065) and sort before. The emoji is U+1F600, above
    // U+FFFD, although its first UTF-16 unit, U+D83D, is lower, so comparing code units would swap
    // the last two. The returned name keeps its decomposed form.
    EXPECT_EQ(outdated({{QStringLiteral("a"), emoji},
                        {QStringLiteral("b"), QStringLiteral("\uFFFD")},
                        {QStringLiteral("c"), decomposed},
                        {QStringLiteral("d"), QStringLiteral("f")}}),
              (QStringList{QStringLiteral("f"), decomposed, QStringLiteral("\uFFFD"), emoji}));
}

TEST(CloudKitEncryptionSummary, EncryptedStateIsSharedAndEmpty) {
    EXPECT_TRUE(ZelkoCloudKitEncryptionState::encrypted().isEndToEndEncrypted);
    EXPECT_TRUE(ZelkoCloudKitEncryptionState::encrypted().outdatedDeviceNames.isEmpty());
    // Comparing addresses shows that both calls return the same object, not two equal ones.
    EXPECT_EQ(&ZelkoCloudKitEncryptionState::encrypted(), &ZelkoCloudKitEncryptionState::encrypted());
}

} // namespace
