/*
 * Checks which worked-out values survive when the cache is pruned to a list of entries. Each case
 * works out values for some letters, prunes to a list, and may repeat this on the same cache, so a
 * later prune builds on the earlier one. At the end a probe asks for the same identifiers with
 * different content, and an answer that still speaks of a link can only be an old value. The probe
 * may leave values of its own in the cache, so it comes last.
 */
#include "capture/EntryPresentationCache.h"
#include "ClipboardViewModelTestSupport.h"

#include <vector>

namespace zelko::testing {
namespace {

// One entry per letter, each with a link for a text; the same letter is the same identifier.
ClipboardEntry lettered(QChar letter, const QString& content = {}) {
    ClipboardEntry::Fields fields = textEntry({}, Date(1000.0)).fields();
    // The letter's code becomes the last two hex digits: 'a' is 97, hex 61, so its identifier ends
    // in 61. A code above 255 would need more digits and no longer give a valid identifier.
    fields.id = QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-0000000000%1")
                                      .arg(letter.unicode(), 2, 16, QLatin1Char('0')));
    // The test is for a null string, not an empty one: leaving the argument out gives the link,
    // while an empty but non-null text would be used as it is.
    fields.content = content.isNull() ? QStringLiteral("https://%1.example").arg(letter) : content;
    return ClipboardEntry(std::move(fields));
}

QList<ClipboardEntry> letteredList(const char* letters) {
    QList<ClipboardEntry> list;
    for (const char* c = letters; *c; ++c)
        list.append(lettered(QLatin1Char(*c)));
    return list;
}

// Whether the cache still answers for the letter's identifier from what it kept: asked with
// other content under the same identifier, a kept value shows through.
QString remembered(EntryPresentationCache& cache, const char* letters) {
    // Letters are collected in the order they are asked for, not in the order of the pruned list.
    QString kept;
    for (const char* c = letters; *c; ++c) {
        const ClipboardEntry other = lettered(QLatin1Char(*c), QStringLiteral("plain words"));
        const bool link = cache.linkURL(other).has_value();
        const bool kind = cache.contentKind(other) == ClipboardContentKind::url;
        const bool preview = cache.entryPreview(other).title != QStringLiteral("plain words");
        EXPECT_TRUE(link == kind && kind == preview) << "every value of '" << *c << "' goes together";
        if (link)
            kept.append(QLatin1Char(*c));
    }
    return kept;
}

struct PruneStep {
    // Values worked out just before the prune.
    const char* cachedBefore;
    // The letters listed at the prune, one entry each. A letter written twice gives two entries
    // with the same identifier.
    const char* list;
};

struct CachePruneCase {
    const char* name;
    std::vector<PruneStep> steps;
    const char* expectedKept;
};

class CachePruneTest : public ::testing::TestWithParam<CachePruneCase> {};

TEST_P(CachePruneTest, KeepsTheValuesOfTheEntriesStillListed) {
    const CachePruneCase& c = GetParam();
    EntryPresentationCache cache;
    for (const PruneStep& step : c.steps) {
        // An empty string runs no round, so such a step prunes without working anything out first.
        for (const char* l = step.cachedBefore; *l; ++l) {
            const ClipboardEntry entry = lettered(QLatin1Char(*l));
            (void)cache.linkURL(entry);
            (void)cache.contentKind(entry);
            (void)cache.entryPreview(entry);
        }
        cache.prune(letteredList(step.list));
    }
    // The probe names each letter the cases use, in this order, and expected results must follow
    // it: pruning to "cab" is expected as "abc".
    EXPECT_EQ(remembered(cache, "abcdex"), QString::fromLatin1(c.expectedKept)) << c.name;
}

// In the middle-change case, values exist for a to e, then x is worked out before it is listed.
// Pruning to "abxde" drops c and keeps x, which gives "abdex".
INSTANTIATE_TEST_SUITE_P(
    Lists, CachePruneTest,
    ::testing::Values(CachePruneCase{"the first prune drops what is not listed", {{"abx", "ab"}}, "ab"},
                      CachePruneCase{"an entry that left goes", {{"abc", "abc"}, {"", "ac"}}, "ac"},
                      CachePruneCase{"a change in the middle", {{"abcde", "abcde"}, {"x", "abxde"}}, "abdex"},
                      CachePruneCase{"a move keeps everything", {{"abc", "abc"}, {"", "cab"}}, "abc"},
                      CachePruneCase{"an identifier listed twice stays while one copy does",
                                     {{"ab", "aba"}, {"", "ab"}, {"", "b"}},
                                     "b"},
                      CachePruneCase{"a value for an entry outside the list goes at the next prune",
                                     {{"a", "a"}, {"x", "a"}},
                                     "a"},
                      CachePruneCase{"an entry worked out before it joined the list stays",
                                     {{"a", "a"}, {"x", "xa"}},
                                     "ax"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace zelko::testing
