/*
 * Checks how a history is cut down to its limits on items, age, pins and files. Each case builds a
 * list, runs the full pass, and compares which entries are left, in which order, and which of them
 * are still pinned. Order is part of the result, because live entries go ahead of deleted ones and
 * a pin cap moves pinned entries to the front. A quicker check, which only says whether pruning
 * would change anything, is held to the same cases.
 */
#include "capture/HistoryRetention.h"
#include "ClipboardViewModelTestSupport.h"

namespace zelko::testing {
namespace {

// The same moment is used to date the entries and to prune them, so ages come out exactly as
// written in the cases.
const Date now(800000000.0);
const double day = 86400;

struct PruneCase {
    const char* name;
    // Filled by position in the cases: the item cap first, then the greatest age in seconds, the
    // pin cap and the file cap. Empty braces leave a limit unset, which differs from zero or a
    // negative number.
    HistoryLimits limits;
    // (content, age in seconds, pinned, has file, deleted this many seconds ago or -1)
    std::vector<std::tuple<const char*, double, bool, bool, double>> entries;
    // Contents in the order the pass returns them, so an entry in the wrong place fails the case
    // just like a missing one.
    QStringList expected;
    // The entries that still have their pin afterwards, in the same order. An entry can stay in
    // the history and lose only its pin.
    QStringList expectedPinned;
};

class PruneTest : public ::testing::TestWithParam<PruneCase> {};

TEST_P(PruneTest, PrunesByTheLimits) {
    const PruneCase& c = GetParam();
    QList<ClipboardEntry> list;
    for (const auto& [content, age, pinned, hasFile, deletedAgo] : c.entries) {
        ClipboardEntry entry = hasFile ? fileEntry(QString::fromUtf8(content), now - age)
                                       : textEntry(QString::fromUtf8(content), now - age, pinned);
        // The call that makes a file entry takes no pin, so the pin is set here for both sorts of
        // entry.
        entry.setIsPinned(pinned);
        // Zero would count as deleted at this very moment; only a negative number leaves the entry
        // live.
        if (deletedAgo >= 0)
            entry.setDeletedAt(now - deletedAgo);
        list.append(entry);
    }
    // Pruning can change a list without removing anything: "gone", "live" comes back as "live",
    // "gone". The quick check therefore has to notice a wrong order as well as an exceeded limit,
    // or the full pass would be skipped when it is needed.
    const QList<ClipboardEntry> pruned = HistoryRetention::prunedEntries(list, now, c.limits);
    EXPECT_EQ(contents(pruned), c.expected) << c.name;
    // The quick check that spares the full pass must agree with it.
    EXPECT_EQ(HistoryRetention::pruningChanges(list, now, c.limits), pruned != list) << c.name;
    // Collected from the pruned list, not from the input, since the contents alone cannot show a
    // lost pin. With a pin cap of 1, the entries a, b, c and e go in pinned and all stay, but only
    // a is still pinned.
    QStringList pinned;
    for (const auto& entry : pruned) {
        if (entry.isPinned())
            pinned.append(entry.content());
    }
    EXPECT_EQ(pinned, c.expectedPinned) << c.name;
}

// Pins protect from neither age nor the file cap: with a limit of one day, pinnedOld goes at two
// days, and with two files allowed, f3 goes after f1 and f2. An entry dated two days ahead counts
// as out of range too. Deleted entries do not use up the item cap: with a cap of 3, three live
// entries and one deleted entry all stay. They leave after seven days even when no limit is set. A
// negative number means opposite things: as an item cap it removes nothing, as a pin cap it allows
// no pins.
INSTANTIATE_TEST_SUITE_P(Limits, PruneTest,
                         ::testing::Values(PruneCase{"items count pinned entries like the others",
                                                     {3, {}, {}, {}, {}},
                                                     {{"p1", 0, true, false, -1},
                                                      {"p2", 0, true, false, -1},
                                                      {"u1", 0, false, false, -1},
                                                      {"u2", 0, false, false, -1},
                                                      {"u3", 0, false, false, -1},
                                                      {"u4", 0, false, false, -1}},
                                                     {"p1", "p2", "u1"},
                                                     {"p1", "p2"}},
                                           PruneCase{"tombstones stay seven days, after the live entries",
                                                     {},
                                                     {{"six", 0, false, false, 6 * day},
                                                      {"eight", 0, false, false, 8 * day},
                                                      {"live", 0, false, false, -1}},
                                                     {"live", "six"},
                                                     {}},
                                           PruneCase{"age goes both ways and spares no pin",
                                                     {{}, day, {}, {}, {}},
                                                     {{"old", 2 * day, false, false, -1},
                                                      {"future", -2 * day, false, false, -1},
                                                      {"pinnedOld", 2 * day, true, false, -1},
                                                      {"fresh", 10, false, false, -1}},
                                                     {"fresh"},
                                                     {}},
                                           PruneCase{"files over the cap go, texts between them stay",
                                                     {{}, {}, {}, 2, {}},
                                                     {{"f1", 0, false, true, -1},
                                                      {"t1", 0, false, false, -1},
                                                      {"f2", 0, true, true, -1},
                                                      {"f3", 0, true, true, -1}},
                                                     {"f1", "t1", "f2"},
                                                     {"f2"}},
                                           PruneCase{"pins over the cap lose their pin ahead of the unpinned",
                                                     {{}, {}, 1, {}, {}},
                                                     {{"a", 0, true, false, -1},
                                                      {"b", 0, true, false, -1},
                                                      {"c", 0, true, false, -1},
                                                      {"d", 0, false, false, -1},
                                                      {"e", 0, true, false, -1}},
                                                     {"a", "b", "c", "d", "e"},
                                                     {"a"}},
                                           PruneCase{"a negative item cap keeps everything",
                                                     {-1, {}, {}, {}, {}},
                                                     {{"a", 0, false, false, -1}},
                                                     {"a"},
                                                     {}},
                                           PruneCase{"a history inside every limit is left as it is",
                                                     {3, day, 2, 1, {}},
                                                     {{"p", 10, true, false, -1},
                                                      {"f", 20, false, true, -1},
                                                      {"t", 30, false, false, -1},
                                                      {"gone", 0, false, false, day}},
                                                     {"p", "f", "t", "gone"},
                                                     {"p"}},
                                           PruneCase{"a live entry below a tombstone moves above it",
                                                     {},
                                                     {{"gone", 0, false, false, day},
                                                      {"live", 0, false, false, -1}},
                                                     {"live", "gone"},
                                                     {}},
                                           PruneCase{"under a pin cap a pin below an unpinned entry moves up",
                                                     {{}, {}, 2, {}, {}},
                                                     {{"u", 0, false, false, -1}, {"p", 0, true, false, -1}},
                                                     {"p", "u"},
                                                     {"p"}},
                                           PruneCase{"a negative pin cap unpins every entry",
                                                     {{}, {}, -1, {}, {}},
                                                     {{"a", 0, true, false, -1}},
                                                     {"a"},
                                                     {}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace zelko::testing
