/*
 * Checks how the history changes over time: delayed saves, limits, clearing, deletion, recovery
 * and expiry. The model reads store.stored when it is created, so a test fills the store first,
 * and timed work happens only as the test advances the scheduler. Deleted and expired entries stay
 * in the list as tombstones, while entries beyond the limits leave it at once and are reported
 * through retentionRemovals. Changes that need saving share one delayed save, which is why many
 * tests end by advancing a second and counting saves.
 */
#include "ClipboardViewModelTestSupport.h"
#include "capture/HistoryLimits.h"
#include "history/RetentionSettings.h"

namespace zelko::testing {
namespace {

using HistoryTest = ClipboardViewModelFixture;

// Dates are counted in seconds, so multiples of this can be added to now() directly.
const double day = 86400;

// Each request starts the one-second wait over. Five requests 0.2 seconds apart and an insertion
// therefore give a single save, one second after the insertion.
TEST_F(HistoryTest, SeveralChangesGiveOneSaveOneSecondAfterTheLast) {
    auto& vm = makeModel();
    int enforcements = 0;
    limits.maxItems = 100;
    auto provider = [&] {
        ++enforcements;
        return limits;
    };
    // Counting needs a model with its own limits provider. The first model is destroyed before the
    // second is made, so that two never work on the same store and scheduler; the reference vm
    // must not be used after this.
    model.reset();
    model = std::make_unique<ClipboardViewModel>(
        ClipboardViewModel::Dependencies{store, provider, pasteboard, scheduler, defaults, workspace, paths,
                                         filesDirectory(), runner, &floatingPaste});
    auto& fresh = *model;
    Q_UNUSED(vm);
    // Creating the model already asks for the limits once, which is not part of the count.
    enforcements = 0;
    for (int i = 0; i < 5; ++i) {
        fresh.scheduleSave();
        scheduler.advance(0.2);
    }
    // The limits are applied with each request, not when the save finally happens: five
    // enforcements and still nothing written.
    EXPECT_EQ(enforcements, 5);
    EXPECT_TRUE(store.saves.isEmpty());
    fresh.insertCapturedText(QStringLiteral("last"), std::nullopt, std::nullopt);
    const Date lastCall = now();
    scheduler.advance(0.99);
    EXPECT_TRUE(store.saves.isEmpty());
    // 0.99 and 0.02 seconds make 1.01, just past the wait. The save is still stamped at exactly
    // one second, because the scheduler runs work at its due time.
    scheduler.advance(0.02);
    ASSERT_EQ(store.saves.size(), 1);
    EXPECT_EQ(contents(store.saves.last()), QStringList{QStringLiteral("last")});
    EXPECT_EQ(store.saveTimes.last(), lastCall + 1.0);
}

TEST_F(HistoryTest, CreationWritesBackOnlyAHistoryTheLimitsShrink) {
    store.stored = {textEntry(QStringLiteral("a"), now() - 10), textEntry(QStringLiteral("b"), now() - 20),
                    textEntry(QStringLiteral("c"), now() - 30)};
    limits.maxItems = 2;
    auto& vm = makeModel();
    QList<QList<ClipboardEntry>> removals;
    QObject::connect(&vm, &ClipboardViewModel::retentionRemovals,
                     [&](const QList<ClipboardEntry>& r) { removals.append(r); });
    // This save happens during creation, with no time advanced, unlike the delayed save after
    // later changes.
    ASSERT_EQ(store.saves.size(), 1);
    EXPECT_EQ(contents(store.saves.first()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(contents(vm.filteredEntries()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(removals.count(), 0);

    model.reset();
    store.saves.clear();
    // The store now holds the shortened history, so the second start finds nothing to cut and
    // writes nothing.
    makeModel();
    EXPECT_TRUE(store.saves.isEmpty());
}

// "older" passes the age limit after 500 seconds, but goes only with the first pass at 900, when
// it is 1400 seconds old. "young" is 900 seconds old then and stays until the pass at 1800.
TEST_F(HistoryTest, PrunesEveryNineHundredSecondsAndReportsLiveRemovals) {
    store.stored = {textEntry(QStringLiteral("young"), now()),
                    textEntry(QStringLiteral("older"), now() - 500)};
    limits.maxAge = 1000;
    auto& vm = makeModel();
    QList<QList<ClipboardEntry>> removals;
    QObject::connect(&vm, &ClipboardViewModel::retentionRemovals,
                     [&](const QList<ClipboardEntry>& r) { removals.append(r); });
    // One second before the first pass "older" is 1399 seconds old and still listed, so age alone
    // removes nothing between passes.
    scheduler.advance(899);
    EXPECT_EQ(vm.entries().size(), 2);
    scheduler.advance(1);
    EXPECT_EQ(contents(vm.entries()), QStringList{QStringLiteral("young")});
    ASSERT_EQ(removals.count(), 1);
    EXPECT_EQ(contents(removals.first()), QStringList{QStringLiteral("older")});
    scheduler.advance(900);
    EXPECT_TRUE(vm.entries().isEmpty());
    EXPECT_EQ(removals.count(), 2);
    // Pruning alone writes nothing.
    EXPECT_TRUE(store.saves.isEmpty());
}

TEST_F(HistoryTest, ARetentionChangeAppliesAtOnceAndIsSaved) {
    store.stored = {textEntry(QStringLiteral("now"), now()),
                    textEntry(QStringLiteral("hours"), now() - 2 * 3600),
                    textEntry(QStringLiteral("days"), now() - 3 * day)};
    // This model takes its limits from the stored settings instead of the fixture's limits, so
    // writing a setting is what changes them.
    model = std::make_unique<ClipboardViewModel>(ClipboardViewModel::Dependencies{
        store, [this] { return appHistoryLimits(defaults); }, pasteboard, scheduler, defaults, workspace,
        paths, filesDirectory(), runner, &floatingPaste});
    auto& vm = *model;
    QList<QStringList> removals;
    QObject::connect(&vm, &ClipboardViewModel::retentionRemovals,
                     [&](const QList<ClipboardEntry>& r) { removals.append(contents(r)); });
    // Writes that leave the limits as they are (the pane's appear step) remove and save nothing.
    defaults.setInteger(QString::fromLatin1(retention::maxItemsKey), 500);
    defaults.setString(QString::fromLatin1(retention::maxAgeUnitKey), QStringLiteral("days"));
    defaults.setBool(QStringLiteral("somethingElse"), true);
    scheduler.advance(5);
    EXPECT_EQ(vm.entries().size(), 3);
    EXPECT_TRUE(store.saves.isEmpty());

    // Each write takes effect by itself. Changing the unit first turns the default number of days
    // into as many hours, which removes the three-day-old entry but not the two-hour-old one; the
    // value 1 then removes that one too. Hence two reports with one entry each, in this order.
    defaults.setString(QString::fromLatin1(retention::maxAgeUnitKey), QStringLiteral("hours"));
    defaults.setInteger(QString::fromLatin1(retention::maxAgeValueKey), 1);
    EXPECT_EQ(contents(vm.entries()), QStringList{QStringLiteral("now")});
    EXPECT_EQ(removals, (QList<QStringList>{{QStringLiteral("days")}, {QStringLiteral("hours")}}));
    // Both changes fall within the same wait, so they share one save.
    scheduler.advance(1.0);
    ASSERT_EQ(store.saves.size(), 1);
    EXPECT_EQ(contents(store.stored), QStringList{QStringLiteral("now")});

    // Lifting a limit brings nothing back and writes nothing.
    defaults.setBool(QString::fromLatin1(retention::keepForeverKey), true);
    scheduler.advance(5);
    EXPECT_EQ(store.saves.size(), 1);
}

TEST_F(HistoryTest, AgedOutTombstonesLeaveSilentlyAndUnchangedHistoriesPublishNothing) {
    // The tombstone was deleted 100 seconds short of seven days ago. After 100 seconds it is
    // exactly seven days old and is still kept; one second later it goes.
    store.stored = {textEntry(QStringLiteral("kept"), now()),
                    textEntry(QStringLiteral("gone"), now() - 9 * day, false, now() - 7 * day + 100)};
    auto& vm = makeModel();
    QList<QList<ClipboardEntry>> removals;
    QObject::connect(&vm, &ClipboardViewModel::retentionRemovals,
                     [&](const QList<ClipboardEntry>& r) { removals.append(r); });
    int published = 0;
    QObject::connect(&vm, &ClipboardViewModel::entriesChanged, [&] { ++published; });
    // Enforcing limits that remove nothing must not emit entriesChanged, or observers would be
    // told of a change that did not happen.
    vm.enforceHistoryLimits();
    EXPECT_EQ(published, 0);
    scheduler.advance(100);
    vm.enforceHistoryLimits();
    EXPECT_EQ(vm.entries().size(), 2);
    scheduler.advance(1);
    vm.enforceHistoryLimits();
    EXPECT_EQ(contents(vm.entries()), QStringList{QStringLiteral("kept")});
    // The user already deleted this entry, so its final removal is not reported as one made by the
    // limits.
    EXPECT_EQ(removals.count(), 0);
}

TEST_F(HistoryTest, ClearKeepsPinsUnlessAskedAndAlwaysPublishesAFreshEvent) {
    const ClipboardEntry old = textEntry(QStringLiteral("old tombstone"), now() - 50, false, now() - 40);
    store.stored = {textEntry(QStringLiteral("pinned"), now(), true),
                    textEntry(QStringLiteral("plain"), now()), old};
    auto& vm = makeModel();
    scheduler.advance(5);
    vm.clearHistory(false);
    ASSERT_TRUE(vm.historyClearEvent());
    // Copied, because the next clear replaces the event and its id is compared further down.
    const auto first = *vm.historyClearEvent();
    // Only "plain" is counted: the pinned entry is spared and the old tombstone was deleted
    // before.
    EXPECT_EQ(first.entryIDs.size(), 1);
    EXPECT_TRUE(vm.entries()[0].isPinned());
    EXPECT_FALSE(vm.entries()[0].isDeleted());
    EXPECT_TRUE(vm.entries()[1].isDeleted());
    // Clearing must not stamp an existing tombstone again, or its seven days would start over with
    // every clear.
    EXPECT_EQ(*vm.entries()[2].deletedAt(), *old.deletedAt());
    EXPECT_EQ(vm.entries()[2].updatedAt(), old.updatedAt());

    // Clearing with true removes the pin as well as marking the entry deleted.
    vm.clearHistory(true);
    EXPECT_FALSE(vm.entries()[0].isPinned());
    EXPECT_TRUE(vm.entries()[0].isDeleted());
    EXPECT_EQ(vm.activeEntryCount(), 0);

    // Nothing is left to clear, yet an event is published with an empty list and a new id, so an
    // observer can tell this request from the one before.
    vm.clearHistory(true);
    ASSERT_TRUE(vm.historyClearEvent());
    EXPECT_TRUE(vm.historyClearEvent()->entryIDs.isEmpty());
    EXPECT_NE(vm.historyClearEvent()->id, first.id);
    scheduler.advance(1);
    // All three clears came within one wait and end in one save.
    EXPECT_EQ(store.saves.size(), 1);
}

TEST_F(HistoryTest, MarkingNothingDeletedPublishesNothing) {
    auto& vm = makeModel();
    int published = 0;
    QObject::connect(&vm, &ClipboardViewModel::entriesChanged, [&] { ++published; });
    vm.markEntriesDeleted({}, now());
    EXPECT_EQ(published, 0);
}

TEST_F(HistoryTest, DeletingAFileEntryRemovesItsStoredCopyAndKeepsTheMetadata) {
    QDir().mkpath(filesDirectory());
    QFile copy(filesDirectory() + QStringLiteral("/report.pdf"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.close();
    // The third argument is the name of the stored copy, matching the file made by hand above.
    // Deleting the entry removes that file, while the entry itself stays as a tombstone.
    store.stored = {fileEntry(QStringLiteral("report.pdf"), now(), QStringLiteral("report.pdf"))};
    auto& vm = makeModel();
    vm.deleteEntry(vm.entries().first());
    EXPECT_FALSE(QFile::exists(filesDirectory() + QStringLiteral("/report.pdf")));
    EXPECT_TRUE(vm.entries().first().isDeleted());
    EXPECT_TRUE(vm.entries().first().fileMetadata());
}

TEST_F(HistoryTest, StoredNamesNeverLeadOutOfTheFilesFolder) {
    const QString outside = makeFile(QStringLiteral("precious.txt"), 3);
    // The stored name climbs out of the files folder. If it were simply joined to the folder's
    // path, clearing the history would delete the file it leads to.
    store.stored = {fileEntry(QStringLiteral("x"), now(), QStringLiteral("../docs/precious.txt"))};
    auto& vm = makeModel();
    vm.clearHistory(true);
    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(HistoryTest, RecoveredHistoryIsAdoptedPrunedAndSaved) {
    auto& vm = makeModel();
    bool restoringSeen = false;
    // The flag is gathered with |= because the signal may come more than once, and it is set only
    // while the recovered entries are being taken over.
    QObject::connect(&vm, &ClipboardViewModel::entriesChanged,
                     [&] { restoringSeen |= vm.isRestoringStoredHistory(); });
    // Set after creation, so it can only take effect when the recovered entries are adopted. Both
    // have the same date, and the one listed first is kept.
    limits.maxItems = 1;
    Q_EMIT store.didRecoverEntries(
        {textEntry(QStringLiteral("one"), now()), textEntry(QStringLiteral("two"), now())});
    EXPECT_TRUE(restoringSeen);
    EXPECT_FALSE(vm.isRestoringStoredHistory());
    EXPECT_EQ(contents(vm.entries()), QStringList{QStringLiteral("one")});
    scheduler.advance(1);
    EXPECT_EQ(store.saves.size(), 1);
}

// MARK: Expiry

TEST_F(HistoryTest, AnEntryExpiresHalfASecondAfterItsTime) {
    store.stored = {textEntry(QStringLiteral("short-lived"), now())};
    auto& vm = makeModel();
    const QUuid id = vm.entries().first().id();
    const Date start = now();
    vm.setExpiration(id, 3600);
    EXPECT_EQ(*vm.entries().first().expiresAt(), start + 3600);
    EXPECT_EQ(vm.entries().first().updatedAt(), start);
    // The wait ends at 3600.5 seconds: at 3600.4 the entry is past its time but still active, and
    // 0.1 later it is deleted. The deletion date is the moment of that pass, not the expiry time.
    scheduler.advance(3600.4);
    EXPECT_FALSE(vm.entries().first().isDeleted());
    scheduler.advance(0.1);
    EXPECT_TRUE(vm.entries().first().isDeleted());
    EXPECT_EQ(*vm.entries().first().deletedAt(), start + 3600.5);
    // Setting the lifetime was saved long ago, so the count is taken here to single out the save
    // that the expiry itself causes one second later.
    const int saves = static_cast<int>(store.saves.size());
    scheduler.advance(1.0);
    EXPECT_EQ(store.saves.size(), saves + 1);
    EXPECT_FALSE(vm.hasPendingExpirationTask());
}

TEST_F(HistoryTest, ClearingALifetimeCancelsTheWait) {
    store.stored = {textEntry(QStringLiteral("kept"), now())};
    auto& vm = makeModel();
    const QUuid id = vm.entries().first().id();
    vm.setExpiration(id, 300);
    // No other entry has a lifetime, so nothing is left to wait for and the pending task has to go
    // as well.
    vm.setExpiration(id, std::nullopt);
    EXPECT_FALSE(vm.entries().first().expiresAt());
    EXPECT_FALSE(vm.hasPendingExpirationTask());
    scheduler.advance(1000);
    EXPECT_FALSE(vm.entries().first().isDeleted());
}

TEST_F(HistoryTest, ExpiryThatPassedWhileNotRunningAppliesSoonAfterStart) {
    ClipboardEntry past = textEntry(QStringLiteral("past"), now() - 100, true);
    // The time passed 50 seconds before the start. The half second of delay still applies from the
    // start, so the entry is active at 0.4 and deleted at 0.5. Being pinned does not protect it,
    // and it loses the pin.
    past.setExpiresAt(now() - 50);
    store.stored = {past};
    auto& vm = makeModel();
    scheduler.advance(0.4);
    EXPECT_FALSE(vm.entries().first().isDeleted());
    scheduler.advance(0.1);
    EXPECT_TRUE(vm.entries().first().isDeleted());
    EXPECT_FALSE(vm.entries().first().isPinned());
}

TEST_F(HistoryTest, TwoExpiriesAreTwoPasses) {
    ClipboardEntry a = textEntry(QStringLiteral("a"), now());
    ClipboardEntry b = textEntry(QStringLiteral("b"), now());
    a.setExpiresAt(now() + 10);
    b.setExpiresAt(now() + 20);
    store.stored = {a, b};
    auto& vm = makeModel();
    // Only "a" is due at 10.5 seconds. The pass that deletes it must start a new wait for "b",
    // which is due at 20.5; without that "b" would never expire.
    scheduler.advance(10.5);
    EXPECT_TRUE(entryNamed(vm, QStringLiteral("a")).isDeleted());
    EXPECT_FALSE(entryNamed(vm, QStringLiteral("b")).isDeleted());
    EXPECT_TRUE(vm.hasPendingExpirationTask());
    scheduler.advance(10);
    EXPECT_TRUE(entryNamed(vm, QStringLiteral("b")).isDeleted());
}

TEST_F(HistoryTest, FarFutureExpiriesWaitInStepsWithoutFiringEarly) {
    ClipboardEntry far = textEntry(QStringLiteral("far"), now());
    far.setExpiresAt(now() + 1.0e15);
    store.stored = {far};
    auto& vm = makeModel();
    // The watcher's ticks are not what this test is about.
    vm.stopMonitor();
    // Thirty days is longer than the 24.8 days or so that fit into an int of milliseconds, so a
    // wait that overflowed or was cut short would have fired by now.
    scheduler.advance(30 * day);
    EXPECT_FALSE(vm.entries().first().isDeleted());
    EXPECT_TRUE(vm.hasPendingExpirationTask());
    // One wait at a time, never a pile of timers.
    EXPECT_LE(scheduler.pendingCount(), 4u);

    ClipboardEntry nearer = textEntry(QStringLiteral("three days"), now());
    nearer.setExpiresAt(now() + 3 * day);
    // The recovered history brings an earlier expiry while a step towards the distant one is still
    // pending. The wait has to be set anew for the nearer entry.
    Q_EMIT store.didRecoverEntries({far, nearer});
    const Date start = now();
    scheduler.advance(3 * day - 1);
    EXPECT_FALSE(entryNamed(vm, QStringLiteral("three days")).isDeleted());
    scheduler.advance(1.5);
    const ClipboardEntry& expired = entryNamed(vm, QStringLiteral("three days"));
    EXPECT_TRUE(expired.isDeleted());
    // The two bounds name the same moment from both sides, three days and half a second after the
    // recovery, so the pass may come neither early nor late.
    EXPECT_GE(*expired.deletedAt(), *nearer.expiresAt() + 0.5);
    EXPECT_LE(*expired.deletedAt(), start + 3 * day + 0.5);
    EXPECT_FALSE(entryNamed(vm, QStringLiteral("far")).isDeleted());
}

TEST_F(HistoryTest, ExpiredFileEntryLosesItsStoredCopy) {
    QDir().mkpath(filesDirectory());
    // The prepended slash makes the name "/shot.png", so the file lies directly in the files
    // folder under the name the entry gives below.
    QFile copy(filesDirectory() + QStringLiteral("shot.png").prepend(QLatin1Char('/')));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.close();
    ClipboardEntry entry = fileEntry(QStringLiteral("shot.png"), now(), QStringLiteral("shot.png"));
    // Pinned on purpose: expiry applies to pinned entries too, and takes away the pin along with
    // the stored copy.
    entry.setIsPinned(true);
    entry.setExpiresAt(now() + 60);
    store.stored = {entry};
    auto& vm = makeModel();
    scheduler.advance(60.5);
    EXPECT_TRUE(vm.entries().first().isDeleted());
    EXPECT_FALSE(vm.entries().first().isPinned());
    EXPECT_FALSE(QFile::exists(filesDirectory() + QStringLiteral("/shot.png")));
}

} // namespace
} // namespace zelko::testing

namespace zelko::testing {
namespace {

TEST(ClipboardViewModelLimits, TheApplicationsLimitsFollowTheRetentionSettings) {
    MapUserDefaults defaults;
    HistoryLimits limits = appHistoryLimits(defaults);
    EXPECT_EQ(limits.maxItems, flushDataMaxItemsLimit(defaults));
    EXPECT_EQ(limits.maxAge, flushDataMaxAgeLimit(defaults));
    EXPECT_EQ(limits.maxFiles, 100);
    // An empty value means no limit. Pinned entries and multiple selection have none even with
    // untouched settings.
    EXPECT_FALSE(limits.maxPinned);
    EXPECT_FALSE(limits.maxMultiSelect);
    defaults.setBool(QString::fromLatin1(retention::unlimitedItemsKey), true);
    defaults.setBool(QString::fromLatin1(retention::keepForeverKey), true);
    // The limits are a plain value read once, so they have to be fetched again to see the new
    // settings.
    limits = appHistoryLimits(defaults);
    EXPECT_FALSE(limits.maxItems);
    EXPECT_FALSE(limits.maxAge);
}

} // namespace
} // namespace zelko::testing
