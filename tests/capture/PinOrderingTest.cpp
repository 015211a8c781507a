/*
 * Runs a table of targets, pinned counts and optional caps through PinOrdering::toggledPin and
 * compares the three-way answer: true pins, false unpins, and no value means the cap refuses.
 */
#include "capture/PinOrdering.h"
#include "ClipboardViewModelTestSupport.h"

namespace zelko::testing {
namespace {

TEST(PinOrdering, ATogglePinsWhenOneTargetIsUnpinnedAndTheCapRefusesOnlyPinning) {
    const Date now(800000000.0);
    const ClipboardEntry pinned = textEntry(QStringLiteral("pinned"), now, true);
    const ClipboardEntry unpinned = textEntry(QStringLiteral("unpinned"), now);
    struct Case {
        const char* name;
        QList<ClipboardEntry> targets;
        qsizetype pinnedCount;
        std::optional<qint64> cap;
        std::optional<bool> expected;
    };
    // With a cap of 2, a count of 1 leaves room and a count of 2 does not. The mixed rows count as
    // pinning, so they meet the cap just as a lone unpinned entry does.
    const Case cases[] = {
        {"unpinned, no cap", {unpinned}, 40, std::nullopt, true},
        {"unpinned, room under the cap", {unpinned}, 1, 2, true},
        {"unpinned, at the cap", {unpinned}, 2, 2, std::nullopt},
        {"unpinned, over a lowered cap", {unpinned}, 3, 2, std::nullopt},
        {"pinned, at the cap: unpinning is never refused", {pinned}, 2, 2, false},
        {"mixed: pins all", {pinned, unpinned}, 1, 2, true},
        {"mixed, at the cap", {pinned, unpinned}, 2, 2, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PinOrdering::toggledPin(c.targets, c.pinnedCount, c.cap), c.expected) << c.name;
}

} // namespace
} // namespace zelko::testing
