/*
 * Checks the list of change IDs still waiting to be synced, which is held in memory and written
 * whole to the user defaults under one key. Inserting merges new IDs into the list in memory,
 * trims it to its newest 2000 and saves it, while loading reads the stored texts back and drops
 * those that are no UUIDs. The tests look at both sides, since an insert starts from the list in
 * memory and not from the stored one.
 */
#include "CloudTestSupport.h"

#include "cloud/ZelkoCloudUnsyncedChanges.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::cloudtest;

namespace {
const QString kKey = QStringLiteral("zelko.cloud.unsyncedChangeIDs");

// Counts change signals from the moment it is built, so writes that prepare a test must come
// first. The connection captures this object's address and is tied to the defaults, so the counter
// has to stay in place while they are written.
struct WriteCounter {
    explicit WriteCounter(UserDefaults& defaults) {
        QObject::connect(&defaults, &UserDefaults::changed, &defaults, [this](const QString&) { ++count; });
    }
    int count = 0;
};
} // namespace

TEST(UnsyncedChangeListTest, EmptyInsertWritesNothing) {
    MemoryUserDefaults defaults;
    // The stored ID differs from the one in memory, so an unwanted save would also show up in the
    // loaded list.
    defaults.setStringArray(kKey, {uuidUpperString(uuid(9))});
    ZelkoCloudUnsyncedChanges changes{{uuid(1)}};
    WriteCounter spy(defaults);
    changes.insert({}, defaults);
    EXPECT_EQ(spy.count, 0);
    EXPECT_EQ(ZelkoCloudUnsyncedChanges::load(defaults), QList<QUuid>{uuid(9)});
}

TEST(UnsyncedChangeListTest, InsertAppendsNewIdsOnceInOrder) {
    MemoryUserDefaults defaults;
    ZelkoCloudUnsyncedChanges changes{{uuid(2)}};
    // Starting from [2], the first 1 is appended, 2 is already present and the second 1 is now a
    // duplicate, leaving [2, 1].
    changes.insert({uuid(1), uuid(2), uuid(1)}, defaults);
    EXPECT_EQ(changes.ids, (QList<QUuid>{uuid(2), uuid(1)}));
    EXPECT_EQ(ZelkoCloudUnsyncedChanges::load(defaults), changes.ids);

    WriteCounter spy(defaults);
    changes.insert({uuid(1)}, defaults); // already listed: still written
    EXPECT_EQ(spy.count, 1);
}

TEST(UnsyncedChangeListTest, KeepsTheNewest2000) {
    MemoryUserDefaults defaults;
    ZelkoCloudUnsyncedChanges changes;
    for (int i = 0; i < 1999; ++i)
        changes.ids.append(uuid(i));
    // 1999 + 1 reaches the limit exactly, so nothing is dropped yet.
    changes.insert({uuid(5000)}, defaults);
    EXPECT_EQ(changes.ids.size(), 2000);
    EXPECT_EQ(changes.ids.first(), uuid(0));
    // The list would grow to 2002, so the two oldest, 0 and 1, leave from the front and 2 becomes
    // the first.
    changes.insert({uuid(5001), uuid(5002)}, defaults);
    EXPECT_EQ(changes.ids.size(), 2000);
    EXPECT_EQ(changes.ids.first(), uuid(2));
    EXPECT_EQ(changes.ids.last(), uuid(5002));
}

TEST(UnsyncedChangeListTest, LoadSkipsBadTextsAndSaveWritesUpperCase) {
    MemoryUserDefaults defaults;
    defaults.setStringArray(
        kKey, {"00000000-0000-4000-8000-00000000000a", "not-a-uuid", "00000000-0000-4000-8000-00000000000a"});
    ZelkoCloudUnsyncedChanges changes{ZelkoCloudUnsyncedChanges::load(defaults)};
    EXPECT_EQ(changes.ids.size(), 2); // duplicates in storage are kept
    changes.save(defaults);
    EXPECT_EQ(defaults.stringArrayValue(kKey),
              (QStringList{"00000000-0000-4000-8000-00000000000A", "00000000-0000-4000-8000-00000000000A"}));

    // Saving an empty list replaces the stored one, so old IDs don't come back on the next load.
    changes.ids.clear();
    changes.save(defaults);
    EXPECT_EQ(defaults.stringArrayValue(kKey), QStringList{});

    // A value of another type, or an array without texts, loads as an empty list and not as an
    // error.
    defaults.setString(kKey, "oops");
    EXPECT_TRUE(ZelkoCloudUnsyncedChanges::load(defaults).isEmpty());
    defaults.setArray(kKey, QJsonArray{1, 2});
    EXPECT_TRUE(ZelkoCloudUnsyncedChanges::load(defaults).isEmpty());
}
