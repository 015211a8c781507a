/*
 * Checks how the history store keeps its sealed file, its key and its entries in step through
 * restarts, damage and keychain trouble. Most tests follow one path: save through one store,
 * change the file or the keychain, open a second store and compare what it loads. Saves finish in
 * the background, so a test waits for pending writes or destroys the store before it looks at the
 * file. Keychain failures are scripted per operation and last until the scripts are cleared or
 * used up. Later tests cover log messages, merging and the split of a sealed box.
 */
#include "HistoryStoreFixture.h"

#include "common/LogCapture.h"
#include "foundation/Crypto.h"
#include "foundation/Scheduler.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

using namespace zelko;
using namespace zelko::testing;
using Op = MemoryKeychain::Operation;

namespace {

// Returns the permission bits without the file type. A path that cannot be examined gives 0, which
// matches none of the expected modes, so a missing file fails the test too.
unsigned modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

// The other two dates stay at 100, so entries built here differ in their id, text and time of
// update, the last being what merging goes by.
ClipboardEntry textEntry(const char* id, const QString& text, double updatedAt) {
    return ClipboardEntry(QUuid::fromString(QLatin1String(id)), text, Date(100.0), Date(100.0),
                          Date(updatedAt));
}

using HistoryStoreTest = HistoryStoreFixture;

} // namespace

TEST_F(HistoryStoreTest, HistoryOfEveryKindSurvivesARestart) {
    const QList<ClipboardEntry> entries = entriesOfEveryKind();
    {
        auto store = makeStore();
        // Nothing is stored yet, which has to read as an empty history and not as a failure.
        EXPECT_TRUE(store->loadEntries().isEmpty());
        store->save(entries);
        // Asked for without waiting for the write: the store answers with the list it was just
        // given.
        EXPECT_EQ(store->loadEntries(), entries);
    }
    // Forgets the calls of the first store, so that the count below covers the reopening alone.
    keychain.clearCalls();
    auto reopened = makeStore();
    EXPECT_EQ(reopened->loadEntries(), entries);
    EXPECT_FALSE(reopened->isHoldingBack());
    // The key is read once: each read may be a round trip to the keyring, and the key that
    // opened the file is known to exist.
    const std::vector<MemoryKeychain::Call> calls = keychain.calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const MemoryKeychain::Call& call) {
                                return call.operation == MemoryKeychain::Operation::Copy;
                            }),
              1);
}

TEST_F(HistoryStoreTest, FileNameFolderAndModes) {
    const QString expectedName = QString::fromLatin1(
        QCryptographicHash::hash("gnomon|gnomon-bramble-knol-r4", QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(HistoryStore::historyFileName(), expectedName + QStringLiteral(".bin"));
    auto store = makeStore();
    ASSERT_TRUE(store->fileURL().has_value());
    EXPECT_EQ(*store->fileURL(), historyPath());
    // The modes and the size are checked after a real save, because the folder and the file are
    // the store's own work here and not made by writeFile().
    store->save(entriesOfEveryKind());
    store->waitForPendingWrites();
    EXPECT_EQ(modeOf(historyPath()), 0600u);
    EXPECT_EQ(modeOf(root()), 0700u);
    // Nonce, ciphertext as long as the JSON, tag.
    EXPECT_EQ(fileBytes().size(), 12 + ClipboardEntry::listToJson(entriesOfEveryKind()).size() + 16);
}

// Each save must draw a fresh nonce, since using one twice under the same key breaks AES-GCM.
// Equal lists therefore give different files, which is why the test compares the opened plaintexts
// and not the sealed bytes.
TEST_F(HistoryStoreTest, TwoSavesOfOneListDifferButOpenTheSame) {
    const QList<ClipboardEntry> entries = entriesOfEveryKind();
    auto store = makeStore();
    store->save(entries);
    store->waitForPendingWrites();
    // Read after waiting; otherwise these could be the bytes from before the save, or none.
    const QByteArray first = fileBytes();
    store->save(entries);
    store->waitForPendingWrites();
    const QByteArray second = fileBytes();
    EXPECT_NE(first, second);
    EXPECT_NE(first.left(12), second.left(12));

    // Puts each version back in turn, so the earlier file is shown to open as well, although the
    // later one had replaced it.
    for (const QByteArray& bytes : {first, second}) {
        writeFile(bytes);
        EXPECT_EQ(makeStore()->loadEntries(), entries);
    }
    // Encoded and sealed off the main thread, the two plaintexts are the same bytes.
    const QByteArray key = *storedKey();
    EXPECT_EQ(crypto::aesGcmOpen(key, makeSealedBox(first)), crypto::aesGcmOpen(key, makeSealedBox(second)));
    EXPECT_EQ(crypto::aesGcmOpen(key, makeSealedBox(first)), ClipboardEntry::listToJson(entries));
}

TEST_F(HistoryStoreTest, KeyIsMadeOnceAndKept) {
    EXPECT_FALSE(storedKey().has_value());
    // The store is destroyed at once, so this shows that opening one is enough to make the key,
    // before anything is saved.
    makeStore();
    const auto key = storedKey();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->size(), 32);
    makeStore()->save(entriesOfEveryKind());
    EXPECT_EQ(storedKey(), key);
}

// Each case plants a file that cannot be opened or decoded while the key itself is readable. The
// store has to rename it when it is opened, so that the save that follows cannot overwrite the
// sole copy.
TEST_F(HistoryStoreTest, UnreadableFilesAreMovedAsideBeforeAnyWrite) {
    struct Case {
        const char* label;
        std::function<QByteArray(HistoryStoreTest&)> fileBytes;
    };
    // Seals with the right key, so the box opens and it is the decoding of its content that fails.
    // Making a store first ensures that there is a key to use.
    const auto sealWithStoredKey = [](HistoryStoreTest& test, const QByteArray& plaintext) {
        test.makeStore();
        return crypto::aesGcmSeal(*test.storedKey(), plaintext).combined();
    };
    const Case cases[] = {
        {"fewer than 28 bytes", [](HistoryStoreTest&) { return QByteArray(27, 'x'); }},
        {"empty file", [](HistoryStoreTest&) { return QByteArray(); }},
        {"tampered box",
         [](HistoryStoreTest& test) {
             auto store = test.makeStore();
             store->save(entriesOfEveryKind());
             // Destroying the store completes the write before the bytes are read.
             store.reset();
             QByteArray bytes = test.fileBytes();
             // Byte 20 lies behind the 12-byte nonce, inside the ciphertext. One flipped bit there
             // is enough for the tag check to fail.
             bytes[20] = char(bytes[20] ^ 1);
             return bytes;
         }},
        {"sealed under another key",
         [](HistoryStoreTest&) { return crypto::aesGcmSeal(QByteArray(32, '\x07'), "[]").combined(); }},
        {"an undecodable entry",
         [sealWithStoredKey](HistoryStoreTest& test) {
             return sealWithStoredKey(test,
                                      R"([{"id":"not a uuid","content":"x","date":1,"isPinned":false}])");
         }},
        {"not an array",
         [sealWithStoredKey](HistoryStoreTest& test) { return sealWithStoredKey(test, "{}"); }},
    };
    makeStore(); // a readable key exists throughout
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HistoryStoreTest& test = *this;
        // Clears what the previous case left behind, or the count of files below would include it.
        // The key stays, as it lives in the memory keychain.
        QDir(root()).removeRecursively();
        const QByteArray bad = c.fileBytes(test);
        writeFile(bad);

        auto store = makeStore();
        EXPECT_TRUE(store->loadEntries().isEmpty());
        // Holding back is meant for a key that cannot be read for now. Here the key reads well and
        // the file is at fault, so waiting would not help.
        EXPECT_FALSE(store->isHoldingBack());
        const QStringList files = historyFiles();
        // Checked before any save, so the single file is the renamed one and the renaming is the
        // work of opening the store.
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(files.front(),
                  HistoryStore::historyFileName() + QStringLiteral(".unreadable-20270115-080000"));
        QFile aside(QDir(root()).filePath(files.front()));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), bad);

        store->save(entriesOfEveryKind());
        store.reset();
        // The new history and the copy set aside, side by side.
        EXPECT_EQ(historyFiles().size(), 2);
        EXPECT_EQ(makeStore()->loadEntries(), entriesOfEveryKind());
    }
}

// The fixed clock gives both files the same time stamp. The second must get a suffix, here -2,
// instead of replacing the first one, whose bytes would be lost.
TEST_F(HistoryStoreTest, SecondUnreadableFileOnTheSameSecondGetsItsOwnName) {
    writeFile("short");
    makeStore();
    writeFile("short again");
    makeStore();
    EXPECT_EQ(
        historyFiles(),
        QStringList({HistoryStore::historyFileName() + QStringLiteral(".unreadable-20270115-080000"),
                     HistoryStore::historyFileName() + QStringLiteral(".unreadable-20270115-080000-2")}));
}

// A key that is gone for good differs from one that is locked: no later attempt could open the
// file, so it is set aside unchanged and a new key is made right away.
TEST_F(HistoryStoreTest, MissingKeyWithAFileKeepsTheFileAndMakesANewKey) {
    {
        auto store = makeStore();
        store->save(entriesOfEveryKind());
    }
    const QByteArray sealed = fileBytes();
    keychain.remove(SecureItemStore::nonInteractiveQuery(secureItems.itemQuery(HistoryStore::keychainKey)));

    auto store = makeStore();
    EXPECT_TRUE(store->loadEntries().isEmpty());
    ASSERT_TRUE(storedKey().has_value());
    // One file means that the old one was renamed and not copied, and that opening the store wrote
    // no new history yet.
    ASSERT_EQ(historyFiles().size(), 1);
    QFile aside(QDir(root()).filePath(historyFiles().front()));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), sealed);
}

// A locked keychain must not be taken for a missing key. While it lasts, the file stays untouched
// and saves are kept in memory; the first save that can read the key merges both sides and
// announces the result.
TEST_F(HistoryStoreTest, UnavailableKeyHoldsTheFileBackAndMergesItLater) {
    const ClipboardEntry a = textEntry("00000000-0000-4000-8000-00000000000a", QStringLiteral("a"), 10);
    const ClipboardEntry b = textEntry("00000000-0000-4000-8000-00000000000b", QStringLiteral("b"), 10);
    const ClipboardEntry newerA = textEntry("00000000-0000-4000-8000-00000000000a", QStringLiteral("a2"), 20);
    const ClipboardEntry c = textEntry("00000000-0000-4000-8000-00000000000c", QStringLiteral("c"), 30);
    // The temporary store is destroyed at the end of this statement, so the file is complete when
    // it is read on the next line.
    makeStore()->save({a, b});
    const QByteArray onDisk = fileBytes();
    const QByteArray key = *storedKey();

    // Set before the store is made, because the key is first read when the store opens.
    keychain.scriptAll(Op::Copy, keychain_status::interactionNotAllowed);
    auto store = makeStore();
    QList<QList<ClipboardEntry>> recovered;
    QObject::connect(store.get(), &HistoryStore::didRecoverEntries,
                     [&](const QList<ClipboardEntry>& merged) { recovered.append(merged); });
    EXPECT_TRUE(store->loadEntries().isEmpty());
    EXPECT_TRUE(store->isHoldingBack());

    store->save({c, newerA});
    store->waitForPendingWrites();
    EXPECT_EQ(fileBytes(), onDisk);
    EXPECT_EQ(recovered.count(), 0);
    // The saves must not have made a new key either, as that would leave the file on disk
    // unreadable for good.
    EXPECT_EQ(storedKey(), key);
    EXPECT_TRUE(historyFiles().size() == 1);

    keychain.clearScripts();
    store->save({c, newerA});
    // Looked at without waiting: the signal has to arrive before save() returns.
    ASSERT_EQ(recovered.count(), 1);
    // The order comes from the current list: c stays first, the newer a (updated at 20) wins over
    // the one on disk (10), and b, known just to the file, is appended.
    const QList<ClipboardEntry> merged{c, newerA, b};
    EXPECT_EQ(recovered.front(), merged);
    EXPECT_EQ(store->loadEntries(), merged);
    EXPECT_FALSE(store->isHoldingBack());
    store.reset();
    EXPECT_EQ(makeStore()->loadEntries(), merged);
}

// The file is sealed under one key while the keychain holds another. With the keychain unavailable
// the store cannot know this yet and holds the file back; the mismatch shows once the key reads
// again.
TEST_F(HistoryStoreTest, HeldBackFileThatTurnsOutUnreadableIsMovedAside) {
    writeFile(crypto::aesGcmSeal(QByteArray(32, '\x01'), "[]").combined());
    keychain.setItem(secureItems.serviceName(), secureItems.accountName(HistoryStore::keychainKey),
                     QByteArray(32, '\x02'));
    keychain.scriptAll(Op::Copy, keychain_status::notAvailable);
    auto store = makeStore();
    EXPECT_TRUE(store->isHoldingBack());

    keychain.clearScripts();
    const QList<ClipboardEntry> entries = entriesOfEveryKind();
    // This save reads the key, fails to open the held-back file, moves it aside and then writes
    // the new list, which makes the two files counted below.
    store->save(entries);
    store.reset();
    EXPECT_EQ(historyFiles().size(), 2);
    EXPECT_EQ(makeStore()->loadEntries(), entries);
}

// A keychain can wrongly answer that an item does not exist. Were the store to put a new key over
// the old one on that answer, the existing history could no longer be opened, so the stored key
// must stay the same and the save must still succeed under it.
TEST_F(HistoryStoreTest, KeyThatIsMisreadAsMissingIsNeverReplaced) {
    const QList<ClipboardEntry> entries = entriesOfEveryKind();
    auto store = makeStore();
    const QByteArray key = *storedKey();
    // The next two lookups (primary and plain) wrongly answer "not found".
    keychain.script(Op::Copy, secureItems.serviceName(), secureItems.accountName(HistoryStore::keychainKey),
                    keychain_status::itemNotFound, 2);
    store->save(entries);
    store.reset();
    EXPECT_EQ(storedKey(), key);
    EXPECT_EQ(makeStore()->loadEntries(), entries);
}

// Covers two ways to be without a key: one that exists but cannot be read, and one that is missing
// and cannot be added. Neither may change or create a file.
TEST_F(HistoryStoreTest, NoKeyMeansNoWrite) {
    auto store = makeStore();
    store->save(entriesOfEveryKind());
    store->waitForPendingWrites();
    const QByteArray before = fileBytes();
    keychain.scriptAll(Op::Copy, keychain_status::authFailed);
    // An empty list is the hardest case: it takes effect in memory, as the last check of this part
    // shows, while the full history on disk stays as it was.
    store->save({});
    store->waitForPendingWrites();
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(store->loadEntries().isEmpty());

    // Missing and cannot be added either.
    keychain.clearScripts();
    // Removes the file of the first part, so that the check at the end can tell whether a new one
    // was written.
    QDir(root()).removeRecursively();
    keychain.remove(SecureItemStore::nonInteractiveQuery(secureItems.itemQuery(HistoryStore::keychainKey)));
    // A new key that cannot be stored must not seal anything, because the file could not be opened
    // after a restart.
    keychain.scriptAll(Op::Add, keychain_status::notAvailable);
    store->save(entriesOfEveryKind());
    store->waitForPendingWrites();
    EXPECT_FALSE(QFile::exists(historyPath()));
}

TEST_F(HistoryStoreTest, LegacyDefaultsMoveIntoTheFile) {
    const QList<ClipboardEntry> entries = entriesOfEveryKind();
    // The older form is the plain JSON list kept in the defaults, without any sealing.
    defaults.plant(HistoryStore::key, ClipboardEntry::listToJson(entries));
    EXPECT_EQ(makeStore()->loadEntries(), entries);
    EXPECT_FALSE(defaults.contains(HistoryStore::key));
    EXPECT_TRUE(QFile::exists(historyPath()));
    // The defaults entry is gone by now, so this second load can come from nowhere but the file.
    EXPECT_EQ(makeStore()->loadEntries(), entries);
}

// Data that cannot be decoded is neither loaded nor deleted; removing the entry would destroy the
// last copy of it.
TEST_F(HistoryStoreTest, UndecodableLegacyDefaultsStayInPlace) {
    defaults.plant(HistoryStore::key, QByteArray(R"([{"id":"x"}])"));
    EXPECT_TRUE(makeStore()->loadEntries().isEmpty());
    EXPECT_TRUE(defaults.contains(HistoryStore::key));
}

// The defaults hold the sole lasting copy until the file is written, so they may be cleared only
// after that. With the key locked the entries still load, but opening the store and saving both
// leave the defaults in place.
TEST_F(HistoryStoreTest, LegacyDefaultsStayUntilTheyReachTheFile) {
    const QList<ClipboardEntry> entries = entriesOfEveryKind();
    defaults.plant(HistoryStore::key, ClipboardEntry::listToJson(entries));
    keychain.scriptAll(Op::Copy, keychain_status::interactionNotAllowed);
    auto store = makeStore();
    EXPECT_EQ(store->loadEntries(), entries);
    EXPECT_TRUE(defaults.contains(HistoryStore::key));
    store->save(entries);
    EXPECT_TRUE(defaults.contains(HistoryStore::key));

    keychain.clearScripts();
    store->save(entries);
    // Checked without waiting for pending writes: the old entry has to be gone by the time save()
    // returns.
    EXPECT_FALSE(defaults.contains(HistoryStore::key));
    store.reset();
    EXPECT_EQ(makeStore()->loadEntries(), entries);
}

// Twenty saves in a row differ in the text of one last entry, from "0" to "19". After the loop the
// variable holds the last list, so a write that overtook a later one would leave a smaller number
// in the file.
TEST_F(HistoryStoreTest, WritesAreDrainedInOrder) {
    QList<ClipboardEntry> entries = entriesOfEveryKind();
    {
        auto store = makeStore();
        const QList<ClipboardEntry> base = entries;
        for (int i = 0; i < 20; ++i) {
            // Starts from the base list again, so that entries with the same id do not pile up.
            entries = base;
            entries.append(textEntry("00000000-0000-4000-8000-0000000000ff", QString::number(i), i));
            store->save(entries);
        }
        // Destroying the store waits for the last write.
    }
    EXPECT_EQ(makeStore()->loadEntries(), entries);
}

// A save that cannot reach the disk must neither throw nor leave the store stuck; the next save
// has to work once the obstacle is gone.
TEST_F(HistoryStoreTest, FailedWriteIsSilentAndTheNextSaveTriesAgain) {
    auto store = makeStore();
    // A plain file where the storage folder should be.
    QDir().mkpath(QFileInfo(root()).path());
    {
        QFile blocker(root());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    store->save(entriesOfEveryKind());
    store->waitForPendingWrites();
    // Without the blocking file the second save can create the folder itself.
    QFile::remove(root());
    store->save(entriesOfEveryKind());
    store.reset();
    EXPECT_EQ(makeStore()->loadEntries(), entriesOfEveryKind());
}

// Without a folder there is no file to write, yet saving and loading must go on working for as
// long as the store lives.
TEST_F(HistoryStoreTest, WithoutStorageRootTheHistoryLivesInMemory) {
    const SecureItemStore rootless(keychain, LocalMirrorStore(std::nullopt, scope), std::nullopt, scope);
    HistoryStore store(defaults, rootless, clock);
    EXPECT_FALSE(store.fileURL().has_value());
    store.save(entriesOfEveryKind());
    store.waitForPendingWrites();
    EXPECT_EQ(store.loadEntries(), entriesOfEveryKind());
}

// A key item that is not 32 bytes would make every seal fail: it is kept aside, never becomes
// the key, and a new key takes its place; the file it cannot open is moved aside as usual.
TEST(HistoryStoreDamagedKeyTest, DamagedKeyIsKeptAsideAndANewOneMade) {
    struct Case {
        const char* label;
        std::function<void(HistoryStoreFixture&)> damage;
        QByteArray damagedBytes;
        // Tells where the damaged bytes are expected afterwards: in a file beside the mirror file,
        // or in a keychain item with a longer name.
        bool inMirror;
    };
    const auto replaceKey = [](const QByteArray& bytes) {
        return [bytes](HistoryStoreFixture& f) {
            f.keychain.setItem(f.secureItems.serviceName(),
                               f.secureItems.accountName(HistoryStore::keychainKey), bytes);
        };
    };
    // The text breaks off inside a string value, so it does not parse as JSON.
    const QByteArray damagedMirror = R"({"dataBase64":"QkJC)";
    const Case cases[] = {
        {"a 31-byte key item", replaceKey(QByteArray(31, '\x31')), QByteArray(31, '\x31'), false},
        {"an empty key item", replaceKey(QByteArray()), QByteArray(), false},
        {"a damaged mirror file and no item",
         [damagedMirror](HistoryStoreFixture& f) {
             // The keychain item has to go, so that the store falls back on the mirror file
             // damaged below.
             f.keychain.remove(
                 SecureItemStore::nonInteractiveQuery(f.secureItems.itemQuery(HistoryStore::keychainKey)));
             QFile mirror(*f.secureItems.mirror().fileURL(HistoryStore::keychainKey));
             ASSERT_TRUE(mirror.open(QIODevice::WriteOnly));
             mirror.write(damagedMirror);
         },
         damagedMirror, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case needs a fresh folder and keychain, which a TEST_F would share among all of
        // them. The empty TestBody is there because the base class declares it pure virtual and
        // could not be created otherwise.
        struct Fixture : HistoryStoreFixture {
            void TestBody() override {}
        } f;
        const QList<ClipboardEntry> before = entriesOfEveryKind();
        f.makeStore()->save(before);
        const QByteArray oldKey = *f.storedKey();
        c.damage(f);

        // Starts after the damage is done, so the messages counted below come from the reopening.
        LogCapture log;
        auto store = f.makeStore();
        EXPECT_TRUE(store->loadEntries().isEmpty());
        const auto key = f.storedKey();
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->size(), 32);
        EXPECT_NE(*key, oldKey);
        EXPECT_EQ(log.count(QStringLiteral("damaged")), 1) << log.messages().join(u'\n').toStdString();
        if (c.inMirror) {
            QFile aside(*f.secureItems.mirror().fileURL(HistoryStore::keychainKey) +
                        QStringLiteral(".damaged"));
            ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
            EXPECT_EQ(aside.readAll(), c.damagedBytes);
        } else {
            EXPECT_EQ(f.keychain.item(
                          f.secureItems.serviceName(),
                          f.secureItems.accountName(HistoryStore::keychainKey + QStringLiteral(".damaged"))),
                      c.damagedBytes);
        }
        // The file that the lost key sealed is kept, and the history goes on under the new key.
        EXPECT_EQ(f.historyFiles(), QStringList{HistoryStore::historyFileName() +
                                                QStringLiteral(".unreadable-20270115-080000")});
        const QList<ClipboardEntry> after{
            textEntry("00000000-0000-4000-8000-0000000000a1", QStringLiteral("new"), 5)};
        store->save(after);
        store.reset();
        EXPECT_EQ(f.makeStore()->loadEntries(), after);
        // The new key has to last: saving and opening again must not make yet another one.
        EXPECT_EQ(f.storedKey(), key);
    }
}

// The keyring daemon went away: saves keep the entries, say so once, and the store writes them on
// its own once the key reads again, without waiting for another copy.
TEST_F(HistoryStoreTest, SaveWithoutKeyIsLoggedOnceAndRetriedOnTheClock) {
    ManualScheduler manual;
    Scheduler& scheduler = manual; // the store's clock is then the scheduler's
    HistoryStore store(defaults, secureItems, scheduler);
    const QList<ClipboardEntry> first{
        textEntry("00000000-0000-4000-8000-0000000000b1", QStringLiteral("1"), 1)};
    store.save(first);
    store.waitForPendingWrites();
    const QByteArray written = fileBytes();

    LogCapture log;
    // From here on the key cannot be read, although it is still there.
    keychain.scriptAll(Op::Copy, keychain_status::notAvailable);
    QList<ClipboardEntry> later = first;
    for (int i = 2; i <= 4; ++i) {
        // Puts the newest entry first, with ids ending in b2, b3 and b4. The temporary byte array
        // lives until the call is complete, so the pointer into it stays valid while the id is
        // read.
        later.prepend(
            textEntry(QByteArray("00000000-0000-4000-8000-0000000000b").append(char('0' + i)).constData(),
                      QString::number(i), i));
        store.save(later);
    }
    // Four retry periods pass with the key still out of reach. The store must keep trying without
    // writing and without logging the same message again.
    manual.advance(HistoryStore::keyRetrySeconds * 4);
    store.waitForPendingWrites();
    EXPECT_EQ(fileBytes(), written);
    EXPECT_TRUE(store.isWaitingForKey());
    EXPECT_EQ(log.count(QStringLiteral("cannot be saved now")), 1)
        << log.messages().join(u'\n').toStdString();

    keychain.clearScripts();
    // One more period and no further save: the retry alone has to write the waiting list.
    manual.advance(HistoryStore::keyRetrySeconds);
    store.waitForPendingWrites();
    EXPECT_FALSE(store.isWaitingForKey());
    EXPECT_EQ(log.count(QStringLiteral("can be saved again")), 1);
    // With the list written, no timer may be left running.
    EXPECT_EQ(manual.pendingCount(), 0u);
    EXPECT_EQ(makeStore()->loadEntries(), later);
}

// A keyring that is locked before any key exists refuses the add at every save; that is one
// state, logged when it starts and when it ends.
TEST_F(HistoryStoreTest, RefusedKeyIsLoggedOncePerState) {
    // Just adding is refused; reading gives the normal answer that no key exists, so the store
    // tries to make one each time.
    keychain.scriptAll(Op::Add, keychain_status::interactionNotAllowed);
    LogCapture log;
    auto store = makeStore();
    for (int i = 0; i < 5; ++i)
        store->save(entriesOfEveryKind());
    EXPECT_FALSE(QFile::exists(historyPath()));
    keychain.clearScripts();
    store->save(entriesOfEveryKind());
    // Five more saves after the recovery must add no message, as the state no longer changes.
    for (int i = 0; i < 5; ++i)
        store->save(entriesOfEveryKind());
    store->waitForPendingWrites();
    EXPECT_TRUE(QFile::exists(historyPath()));
    const QStringList messages = log.messages();
    EXPECT_EQ(messages.size(), 3) << messages.join(u'\n').toStdString(); // new key, waiting, readable
    EXPECT_EQ(log.count(QStringLiteral("cannot be saved now")), 1);
    EXPECT_EQ(log.count(QStringLiteral("can be saved again")), 1);
}

TEST(HistoryStoreMergeTest, LaterUpdateWinsInPlaceAndNewIdsAreAppended) {
    // The id is the last hex digit of the UUID, and the text joins it with the time, so entry('a',
    // 2) reads "a2". An entry taken from the wrong side thus differs in its text as well as in its
    // date.
    const auto entry = [](char id, double updatedAt) {
        return textEntry(QByteArray("00000000-0000-4000-8000-00000000000").append(id).constData(),
                         QString(QLatin1Char(id)) + QString::number(updatedAt), updatedAt);
    };
    struct Case {
        const char* label;
        QList<ClipboardEntry> current;
        QList<ClipboardEntry> heldBack;
        QList<ClipboardEntry> expected;
    };
    // In the last case the held-back list repeats one id with the times 1, 3 and 2. The first is
    // appended, the second replaces it in place, and the third is older and is dropped, which
    // leaves a single entry with 3.
    const Case cases[] = {
        {"later replaces in place",
         {entry('a', 1), entry('b', 1)},
         {entry('a', 2)},
         {entry('a', 2), entry('b', 1)}},
        {"equal keeps current", {entry('a', 1)}, {entry('a', 1.0)}, {entry('a', 1)}},
        {"earlier keeps current", {entry('a', 5)}, {entry('a', 2)}, {entry('a', 5)}},
        {"new ids appended in order",
         {entry('a', 1)},
         {entry('c', 1), entry('b', 1)},
         {entry('a', 1), entry('c', 1), entry('b', 1)}},
        {"both empty", {}, {}, {}},
        {"repeated held-back id", {}, {entry('a', 1), entry('a', 3), entry('a', 2)}, {entry('a', 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(HistoryStore::merge(c.current, c.heldBack), c.expected);
    }
}

TEST(MakeSealedBoxTest, SplitsTheCombinedForm) {
    // A nonce of 12 and a tag of 16 bytes need 28 in all, so 27 bytes cannot be split and have to
    // be refused.
    EXPECT_THROW(makeSealedBox(QByteArray(27, 'x')), crypto::CryptoError);
    EXPECT_THROW(makeSealedBox(QByteArray()), crypto::CryptoError);
    // Three different fillings show where each part begins and ends: 12 bytes of nonce, 4 of
    // ciphertext and 16 of tag.
    const QByteArray bytes = QByteArray(12, 'n') + QByteArray("body") + QByteArray(16, 't');
    const crypto::SealedBox box = makeSealedBox(bytes);
    EXPECT_EQ(box.nonce, QByteArray(12, 'n'));
    EXPECT_EQ(box.ciphertext, QByteArray("body"));
    EXPECT_EQ(box.tag, QByteArray(16, 't'));
    // Exactly 28 bytes is the smallest valid box, with nothing between the nonce and the tag.
    EXPECT_TRUE(makeSealedBox(QByteArray(28, 'x')).ciphertext.isEmpty());
}
