/*
 * Checks that a cloud cursor is found under its old key, moved to the current one, read in raw
 * form and cleared, and that a store without a folder keeps nothing.
 */
#include "cloud/ZelkoCloudCursorStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zelko;

TEST(CursorStore, ALegacyCursorIsReturnedOnceAndMoved) {
    QTemporaryDir dir;
    const auto store = ZelkoCloudCursorStore::syncCursor(LocalMirrorStore(dir.path()));
    EXPECT_FALSE(store.load());
    // Only the legacy key is filled, so the next load has to fall back to it and move the value.
    store.mirror.write("token", store.legacyStoreKey);
    EXPECT_EQ(store.load(), QByteArray("token"));
    EXPECT_EQ(store.mirror.read(store.storeKey), QByteArray("token"));
    EXPECT_FALSE(QFile::exists(*store.mirror.fileURL(store.legacyStoreKey)));

    // A file of raw bytes, not the JSON form, is returned as those bytes.
    QFile raw(*store.mirror.fileURL(store.storeKey));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
    raw.write("\x01raw");
    // Closing flushes the bytes to disk before load reads the same path.
    raw.close();
    EXPECT_EQ(store.load(), QByteArray("\x01raw"));

    store.clear();
    EXPECT_FALSE(store.load());
}

TEST(CursorStore, WithoutAStoragePlaceNothingIsKept) {
    const auto store = ZelkoCloudCursorStore::legacyBridgeCursor(LocalMirrorStore(std::nullopt));
    store.save("cursor");
    EXPECT_FALSE(store.load());
}
