// A refresh after a change of the history reuses the previous result for the entries that stayed;
// on random histories and edits it must give exactly what a refresh from scratch gives.
#include "capture/ClipboardFilter.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// The texts come in near pairs: two addresses on one host and one on another, numbers that begin
// alike, sentences and code that differ in a word, and an accent written both composed and as a
// separate mark. Random picks from them often repeat or resemble each other, which gives grouping
// and search something to work on.
const QStringList contentPool{
    QStringLiteral("https://example.com/one"),
    QStringLiteral("https://example.com/two"),
    QStringLiteral("https://other.org/page"),
    QStringLiteral("1234"),
    QStringLiteral("1299"),
    QStringLiteral("12345678"),
    QStringLiteral("Meeting notes for Monday"),
    QStringLiteral("Meeting notes for Tuesday"),
    QStringLiteral("Call Maria about invoice"),
    QStringLiteral("Maria sent the invoice"),
    QStringLiteral("Groceries"),
    QStringLiteral("caf\u00e9 cr\u00e8me"),
    QStringLiteral("cafe\u0301 au lait"),
    QStringLiteral("let x = 1\nreturn x"),
    QStringLiteral("let y = 2\nreturn y"),
    QStringLiteral("report.pdf"),
};

// The helpers share one generator and one clock, so adding or removing a single draw changes the
// rest of the sequence in that test. GoogleTest builds a new fixture for each test, so the draws
// of one test do not shift those of another.
class ClipboardFilterChangeTest : public ::testing::Test {
protected:
    // The clock moves on before the date is read, so entries made one after the other never go
    // back in time, though two may share a date. About one in six is pinned and one in ten is
    // already deleted.
    ClipboardEntry randomEntry() {
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = contentPool[random.bounded(contentPool.size())];
        // A quarter of the texts get a number from 0 to 99 at the end. This makes texts that are
        // alike but not equal, and lets a search for "12" also match something like "Groceries
        // 12".
        if (random.bounded(4) == 0)
            fields.content += QStringLiteral(" %1").arg(random.bounded(100));
        // Close dates group, far ones do not.
        clock += random.bounded(3) == 0 ? 200.0 : double(random.bounded(60));
        fields.date = Date(clock);
        fields.isPinned = random.bounded(6) == 0;
        // The comparison is with the whole text, so "report.pdf 7" goes to the other branch and
        // gets no file metadata. The else keeps an entry with a file from being declared as code
        // too.
        if (fields.content == QStringLiteral("report.pdf")) {
            ClipboardFileMetadata file;
            file.displayName = fields.content;
            file.originalPath = QStringLiteral("/tmp/report.pdf");
            fields.fileMetadata = file;
        } else if (random.bounded(10) == 0) {
            fields.declaredContentKind = QStringLiteral("code");
        }
        if (random.bounded(10) == 0)
            fields.deletedAt = Date(clock);
        return ClipboardEntry(std::move(fields));
    }

    QList<ClipboardEntry> randomHistory(qsizetype size) {
        QList<ClipboardEntry> entries;
        for (qsizetype i = 0; i < size; ++i)
            entries.append(randomEntry());
        return entries;
    }

    // With orEnd the result may equal the size, which is valid for an insertion but not for
    // reading. Without it the list must hold at least one entry, because an empty list has no
    // valid index.
    qsizetype position(const QList<ClipboardEntry>& entries, bool orEnd) {
        return random.bounded(int(entries.size() + (orEnd ? 1 : 0)));
    }

    // One to three edits of the kinds the view model makes; the content of an identifier never
    // changes, as the caches expect.
    QList<ClipboardEntry> edited(QList<ClipboardEntry> entries) {
        const int edits = 1 + random.bounded(3);
        for (int e = 0; e < edits; ++e) {
            // An empty list can draw nothing but case 0, the insertion, since the other cases need
            // an entry to act on. Emptiness is checked again for each edit, so a list that case 5
            // has emptied can still take the next one.
            switch (random.bounded(entries.isEmpty() ? 1 : 8)) {
            case 0:
                entries.insert(position(entries, true), randomEntry());
                break;
            case 1:
                entries.removeAt(position(entries, false));
                break;
            case 2: {
                // The list came in by value and detaches on this non-const access, so the caller's
                // list keeps its own elements. The test needs both the old and the new list
                // afterwards.
                ClipboardEntry& entry = entries[position(entries, false)];
                entry.setIsPinned(!entry.isPinned());
                break;
            }
            case 3: {
                ClipboardEntry& entry = entries[position(entries, false)];
                // This works both ways: a live entry is marked deleted and a deleted one comes
                // back, so visible entries change while the list keeps its length.
                entry.setDeletedAt(entry.isDeleted() ? std::nullopt : std::optional<Date>(Date(clock)));
                break;
            }
            case 4: {
                // An entry copied again keeps its identifier but gets a newer date and a new
                // place, in front about half the time. The fields are copied before the removal,
                // and the second position is drawn after it, so it fits the shortened list even
                // when that is empty.
                const qsizetype from = position(entries, false);
                ClipboardEntry::Fields fields = entries[from].fields();
                fields.date = Date(clock += random.bounded(80));
                entries.removeAt(from);
                entries.insert(random.bounded(2) == 0 ? 0 : position(entries, true), ClipboardEntry(fields));
                break;
            }
            case 5:
                // The new size is below the old one, so at least one entry goes from the end. With
                // 10 entries, 0 to 9 remain.
                entries.resize(position(entries, false));
                break;
            case 6: {
                ClipboardEntry& entry = entries[position(entries, false)];
                entry.setUpdatedAt(Date(clock));
                break;
            }
            default: {
                // A change that leaves the list as it was but for fresh copies of its entries.
                const qsizetype at = position(entries, false);
                // The new entry equals the old one but does not share its data, and sharedEnds
                // counts shared entries, not equal ones. The refresh therefore sees a change here
                // although the result must stay the same.
                entries[at] = ClipboardEntry(entries[at].fields());
                break;
            }
            }
        }
        return entries;
    }

    // A cache of its own: an identifier never changes its text here, so profiles can be kept.
    ClipboardFilterResult fromScratch(const QList<ClipboardEntry>& entries, const QString& query,
                                      const QSet<ClipboardContentKind>& kinds) {
        return ClipboardFilter::refreshFilteredEntries(entries, query, kinds, content_kind::kindOf,
                                                       scratchProfiles);
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so callers look at
    // HasFailure afterwards.
    static void expectSame(const ClipboardFilterResult& actual, const ClipboardFilterResult& expected) {
        EXPECT_EQ(actual.filteredEntries, expected.filteredEntries);
        EXPECT_EQ(actual.numberShortcutPositions, expected.numberShortcutPositions);
        for (const auto& [got, want] : {std::pair{&actual.pinnedGroups, &expected.pinnedGroups},
                                        std::pair{&actual.regularGroups, &expected.regularGroups}}) {
            // The sizes must agree before the loop, which indexes both lists with the same g.
            ASSERT_EQ(got->size(), want->size());
            for (qsizetype g = 0; g < got->size(); ++g) {
                EXPECT_EQ((*got)[g].id, (*want)[g].id) << g;
                EXPECT_EQ((*got)[g].title, (*want)[g].title) << g;
                EXPECT_EQ((*got)[g].subtitle, (*want)[g].subtitle) << g;
                EXPECT_EQ((*got)[g].entries, (*want)[g].entries) << g;
            }
        }
    }

    ClipboardEntryGroupingProfileCache scratchProfiles;
    // The fixed seed repeats the same edits and texts on every run, so a failing trial and step
    // can be found again. The identifiers come from QUuid::createUuid and still differ between
    // runs.
    QRandomGenerator random{20261216};
    double clock = 800000000.0;
};

// Each trial carries one result and one cache through 25 edits, so a mistake that shows only after
// several reuses has a chance to appear.
TEST_F(ClipboardFilterChangeTest, RefreshAfterAChangeMatchesARefreshFromScratch) {
    const QList<QString> queries{QString(), QStringLiteral("e"), QStringLiteral(" example "),
                                 QStringLiteral("caf\u00e9"), QStringLiteral("12")};
    const QList<QSet<ClipboardContentKind>> kindSets{
        {}, {ClipboardContentKind::url}, {ClipboardContentKind::text, ClipboardContentKind::code}};
    for (int trial = 0; trial < 20; ++trial) {
        // The query changes with each trial and the kinds after every five, so the first 15 trials
        // cover each pairing once. Trial 7, for example, takes query 7 % 5 = 2, " example ", and
        // kind set 7 / 5 = 1, the addresses.
        const QString query = queries[trial % queries.size()];
        const auto kinds = kindSets[(trial / queries.size()) % kindSets.size()];
        // The size is 0 to 39, so a trial may begin with an empty history.
        QList<ClipboardEntry> entries = randomHistory(random.bounded(40));
        ClipboardEntryGroupingProfileCache cache;
        ClipboardFilterResult result =
            ClipboardFilter::refreshFilteredEntries(entries, query, kinds, content_kind::kindOf, cache);
        for (int step = 0; step < 25; ++step) {
            SCOPED_TRACE(::testing::Message() << "trial " << trial << " step " << step);
            const QList<ClipboardEntry> next = edited(entries);
            // The previous result must belong to the list given as the second argument. It is
            // moved in and replaced by the new one, so nothing may read the old result after this
            // call.
            result = ClipboardFilter::refreshChangedEntries(next, entries, std::move(result), query, kinds,
                                                            content_kind::kindOf, cache);
            expectSame(result, fromScratch(next, query, kinds));
            // The next step would build on the wrong result and report the same mistake again, so
            // the test ends at the first difference.
            if (::testing::Test::HasFailure())
                return;
            // The old list moves on only now, together with the result that was made from the new
            // one.
            entries = next;
        }
    }
}

// Typing the search a character at a time: each result made from the previous one when the new
// text narrows it must be what a search from scratch finds, groups included.
TEST_F(ClipboardFilterChangeTest, NarrowedSearchMatchesASearchFromScratch) {
    // Letters of the pool's texts in both cases, accents composed and not, white space, a mark
    // of its own and the iota a mark folds to.
    const QStringList typed{QStringLiteral("e"),      QStringLiteral("E"),      QStringLiteral("a"),
                            QStringLiteral("M"),      QStringLiteral("t"),      QStringLiteral(" "),
                            QStringLiteral("1"),      QStringLiteral("2"),      QStringLiteral("/"),
                            QStringLiteral("\u00e9"), QStringLiteral("\u0301"), QStringLiteral("\u0399"),
                            QStringLiteral("o"),      QStringLiteral("n"),      QStringLiteral("r")};
    const QList<QSet<ClipboardContentKind>> kindSets{{}, {ClipboardContentKind::text}};
    for (int trial = 0; trial < 30; ++trial) {
        const auto kinds = kindSets[trial % kindSets.size()];
        // At least 10 entries are made, so there is always one to take the fields from below.
        QList<ClipboardEntry> entries = randomHistory(10 + random.bounded(60));
        // Some texts with the mark and the iota the typed ones are compared with.
        for (const QString& odd : {QStringLiteral("Meeting \u0345notes"), QStringLiteral("e\u0301t\u0399")}) {
            ClipboardEntry::Fields fields = entries[random.bounded(entries.size())].fields();
            // The copy gets an identifier of its own because its text changes, and the caches
            // expect one identifier to keep one text.
            fields.id = QUuid::createUuid();
            fields.content = odd;
            entries.insert(random.bounded(entries.size() + 1), ClipboardEntry(std::move(fields)));
        }
        ClipboardEntryGroupingProfileCache profiles;
        // Both caches last for the whole trial and serve the first refresh and the narrowed
        // searches alike, so what an earlier query left in them is used by later ones.
        ClipboardEntryGroupingDigestCache digests;
        QString query;
        ClipboardFilterResult result = ClipboardFilter::refreshFilteredEntries(
            entries, query, kinds, content_kind::kindOf, profiles, &digests);
        for (int step = 0; step < 8; ++step) {
            const QString next = query + typed[random.bounded(typed.size())];
            SCOPED_TRACE(::testing::Message() << "trial " << trial << " query " << next.toStdString());
            const ClipboardFilterResult expected = fromScratch(entries, next, kinds);
            // Some additions change what the last letter means: "e" followed by the mark U+0301 is
            // a search for another letter, and its matches need not be among those for "e". The
            // result from scratch then becomes the base for the next character, and query must
            // move with it.
            if (!ClipboardFilter::narrows(query, next)) {
                result = expected;
                query = next;
                continue;
            }
            // The result is passed without a move because it is narrowed a second time below, with
            // groups.
            const ClipboardFilterResult withoutGroups =
                ClipboardFilter::narrowedQuery(result, false, next, content_kind::kindOf, profiles, &digests);
            EXPECT_EQ(withoutGroups.filteredEntries, expected.filteredEntries);
            EXPECT_EQ(withoutGroups.numberShortcutPositions, expected.numberShortcutPositions);
            // expectSame does not look at the pinned positions, so they are worked out here as
            // indexes into the expected filtered list.
            QList<qsizetype> pinnedPositions;
            for (qsizetype i = 0; i < expected.filteredEntries.size(); ++i)
                if (expected.filteredEntries[i].isPinned())
                    pinnedPositions.append(i);
            EXPECT_EQ(withoutGroups.pinnedPositions, pinnedPositions);
            EXPECT_TRUE(withoutGroups.pinnedGroups.isEmpty() && withoutGroups.regularGroups.isEmpty());
            result =
                ClipboardFilter::narrowedQuery(result, true, next, content_kind::kindOf, profiles, &digests);
            expectSame(result, expected);
            if (::testing::Test::HasFailure())
                return;
            query = next;
        }
    }
}

// A query narrows an earlier one when its matches are sure to lie among the earlier matches. The
// accent case shows why a longer text is not enough: a text holding only "é" is not found by "e",
// so a result for "e" would lack it.
TEST_F(ClipboardFilterChangeTest, AQueryNarrowsTheOneItGoesOnFrom) {
    struct Case {
        const char* name;
        QString before;
        QString after;
        bool narrows;
    };
    const QList<Case> cases{
        {"from nothing", QString(), QStringLiteral("e"), true},
        {"a letter more", QStringLiteral("e"), QStringLiteral("en"), true},
        {"the same", QStringLiteral("en"), QStringLiteral("en"), true},
        {"white space around is not searched", QStringLiteral(" en"), QStringLiteral("en "), true},
        {"a letter taken back", QStringLiteral("en"), QStringLiteral("e"), false},
        {"another letter", QStringLiteral("en"), QStringLiteral("ex"), false},
        {"an accent on the last letter", QStringLiteral("e"), QStringLiteral("e\u0301"), false},
        {"a mark without a composed form", QStringLiteral("q"), QStringLiteral("q\u0303"), false},
        {"a capital iota, which a mark folds to", QStringLiteral("e"), QStringLiteral("e\u0399"), false},
        {"the second half of a pair", QStringLiteral("a\xd83d"), QStringLiteral("a\xd83d\xde00"), false},
        {"a character after a pair", QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600a"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardFilter::narrows(c.before, c.after), c.narrows) << c.name;
}

// The front is counted first and the back takes only what is left, so front and back together
// never exceed the shorter list. From {a, b} to {a, a, b} the front is 1 and the back is 1. For
// equal lists of three the front takes 3 and leaves 0 for the back.
TEST_F(ClipboardFilterChangeTest, SharedEndsNeverOverlap) {
    const auto a = randomEntry();
    const auto b = randomEntry();
    struct Case {
        const char* name;
        QList<ClipboardEntry> left;
        QList<ClipboardEntry> right;
        qsizetype front;
        qsizetype back;
    };
    const QList<Case> cases{
        {"equal lists", {a, b, a}, {a, b, a}, 3, 0},
        {"one added in front", {a, b}, {b, a, b}, 0, 2},
        {"one added in the middle", {a, b}, {a, a, b}, 1, 1},
        {"both empty", {}, {}, 0, 0},
        {"equal but not shared", {a}, {ClipboardEntry(a.fields())}, 0, 0},
    };
    for (const auto& c : cases) {
        const auto ends = ClipboardFilter::sharedEnds(c.left, c.right);
        EXPECT_EQ(ends.front, c.front) << c.name;
        EXPECT_EQ(ends.back, c.back) << c.name;
    }
}

} // namespace
} // namespace zelko
