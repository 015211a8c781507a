/*
 * Gives each history test its own temporary folder, memory keychain, defaults and fixed clock,
 * joined by one SecureItemStore. Stores made from it share all of these, so destroying one store
 * and making another plays a restart of the program. Helpers read the key and the file behind the
 * store's back, so tests can check what was really kept.
 */
#pragma once

#include "foundation/Clock.h"
#include "history/ClipboardEntry.h"
#include "history/HistoryStore.h"
#include "history/SecureItemStore.h"
#include "history/StorageRoot.h"
#include "platform/memory/MemoryKeychain.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zelko::testing {

// Time stands still unless a test assigns a new value, so names that carry a time stamp can be
// predicted: files set aside end in 20270115-080000.
class FixedClock final : public Clock {
public:
    Date now() const override { return value; }
    Date value = Date::fromUnixTime(1'800'000'000.0); // 2027-01-15T08:00:00Z
};

// One history of every kind an entry can be.
QList<ClipboardEntry> entriesOfEveryKind();

class HistoryStoreFixture : public ::testing::Test {
public:
    static inline const QString scope = QStringLiteral("app.zelko.Zelko");

    HistoryStoreFixture()
        : secureItems(
              keychain,
              LocalMirrorStore(storageRootDirectory(dir.filePath(QStringLiteral("data")), scope), scope),
              std::nullopt, scope) {}

    QString root() const { return *secureItems.mirror().storageRoot(); }
    QString historyPath() const { return root() + QLatin1Char('/') + HistoryStore::historyFileName(); }
    // The store works on the fixture's members, so it must not outlive the fixture.
    std::unique_ptr<HistoryStore> makeStore() {
        return std::make_unique<HistoryStore>(defaults, secureItems, clock);
    }
    std::optional<QByteArray> storedKey() {
        return keychain.item(secureItems.serviceName(), secureItems.accountName(HistoryStore::keychainKey));
    }
    // A missing file and an empty one both give an empty array; use historyFiles() to tell them
    // apart.
    QByteArray fileBytes() const {
        QFile file(historyPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes) const;
    // Files in the storage root whose names start with the history file's name, sorted.
    QStringList historyFiles() const;

    QTemporaryDir dir;
    MemoryKeychain keychain;
    MemoryUserDefaults defaults;
    FixedClock clock;
    // Stays below dir and keychain: members are initialized in the order of declaration, and the
    // constructor uses both to build this one.
    SecureItemStore secureItems;
};

} // namespace zelko::testing
