/*
 * Checks what the clipboard filter finds, how it groups and numbers the entries, and that its
 * faster search paths agree with a plain one. The fixture builds entries with falling dates and
 * runs the full refresh with a profile cache that lasts for one test. The earlier tests compare
 * short, hand-made histories with written-out results. The last two use generated histories, and
 * take their expected matches from a loop that asks matchesSearch about one entry at a time.
 */
#include "capture/ClipboardFilter.h"
#include "common/HistoryCorpus.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

class ClipboardFilterTest : public ::testing::Test {
protected:
    // Dates far apart, so that nothing groups unless a test wants it.
    ClipboardEntry entry(const QString& content, bool pinned = false, std::optional<QString> kind = {}) {
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = content;
        // The count goes up before it is used, so the first entry is dated 99000, the second
        // 98000, and so on, 1000 seconds apart. A braced list evaluates its items from left to
        // right, so a history written as one runs from newest to oldest.
        fields.date = Date(100000.0 - 1000.0 * double(++count));
        fields.isPinned = pinned;
        fields.declaredContentKind = kind;
        return ClipboardEntry(fields);
    }

    // Calls within a test share the cache. That works because entry() gives each text a new
    // identifier, so a profile kept for one entry cannot be taken for another's.
    ClipboardFilterResult refresh(const QList<ClipboardEntry>& entries, const QString& query,
                                  const QSet<ClipboardContentKind>& kinds = {}) {
        return ClipboardFilter::refreshFilteredEntries(entries, query, kinds, content_kind::kindOf, cache);
    }

    QStringList contents(const QList<ClipboardEntry>& entries) {
        QStringList result;
        for (const auto& e : entries)
            result.append(e.content());
        return result;
    }

    int count = 0;
    ClipboardEntryGroupingProfileCache cache;
};

TEST_F(ClipboardFilterTest, SearchIgnoresCaseAndSurroundingSpaceButNotAccents) {
    const QList<ClipboardEntry> entries = {
        entry(QStringLiteral("HELLO world")), entry(QStringLiteral("say hello")),
        entry(QStringLiteral("h\u00E9llo")), entry(QStringLiteral("goodbye"))};
    // The space and the line break around the query are dropped and case is ignored, but "héllo"
    // stays out because its accent counts.
    EXPECT_EQ(contents(refresh(entries, QStringLiteral("  hello\n")).filteredEntries),
              (QStringList{QStringLiteral("HELLO world"), QStringLiteral("say hello")}));
    // A query of nothing but white space is left empty after trimming and so hides nothing.
    EXPECT_EQ(refresh(entries, QStringLiteral(" \n\t ")).filteredEntries.size(), 4);
    // White space inside the query is kept: "say hello" has an "o" but no "o w".
    EXPECT_EQ(contents(refresh(entries, QStringLiteral("o w")).filteredEntries),
              QStringList{QStringLiteral("HELLO world")});
}

TEST_F(ClipboardFilterTest, SearchUsesCanonicalEquality) {
    struct Case {
        QString content;
        QString query;
        bool matches;
    };
    const QList<Case> cases = {
        {QStringLiteral("caf\u00E9"), QStringLiteral("CAFE\u0301"), true},
        {QStringLiteral("cafe\u0301 au lait"), QStringLiteral("caf\u00C9"), true},
        {QStringLiteral("cafe\u0301"), QStringLiteral("cafe"), false},
        // A letter with a mark that has no composed form is not found by the bare letter.
        {QStringLiteral("q\u0301z"), QStringLiteral("q"), false},
        {QStringLiteral("q\u0301z q"), QStringLiteral("q"), true},
        {QStringLiteral("\u00C5ngstr\u00F6m"), QStringLiteral("a\u030Angstro\u0308m"), true},
    };
    for (const auto& c : cases) {
        const QString query = c.query;
        // matchesSearch gets the query already composed, while filteredEntries below gets it as
        // typed and has to prepare it itself. Both must give the same answer for each case.
        EXPECT_EQ(ClipboardFilter::matchesSearch(c.content, query.normalized(QString::NormalizationForm_C)),
                  c.matches)
            << c.content.toStdString() << " / " << c.query.toStdString();
        // The history holds one entry, so a size of 1 means a match and 0 means none.
        EXPECT_EQ(
            ClipboardFilter::filteredEntries({entry(c.content)}, c.query, {}, content_kind::kindOf).size() ==
                1,
            c.matches)
            << c.content.toStdString();
    }
}

TEST_F(ClipboardFilterTest, CategoriesAndTombstones) {
    // The deleted entry is an address and contains "gone", so both the kind filter and the search
    // below would show it if deletion were not checked.
    auto tomb = entry(QStringLiteral("https://gone.example.com"));
    tomb.setDeletedAt(Date(5.0));
    const QList<ClipboardEntry> entries = {
        entry(QStringLiteral("https://example.com")),
        entry(QStringLiteral("42")),
        entry(QStringLiteral("plain words")),
        entry(QStringLiteral("report.pdf"), false, QStringLiteral("files")),
        entry(QStringLiteral("x"), false, QStringLiteral("code")),
        tomb};
    // Six entries go in and five come out, even with no query and no kinds, because an empty set
    // of kinds does not restrict anything.
    EXPECT_EQ(refresh(entries, QString()).filteredEntries.size(), 5);
    // An entry passes when its kind is one of those chosen. The address is recognised from its
    // text, while "x" counts as code only because it is declared so.
    EXPECT_EQ(contents(refresh(entries, QString(), {ClipboardContentKind::url, ClipboardContentKind::code})
                           .filteredEntries),
              (QStringList{QStringLiteral("https://example.com"), QStringLiteral("x")}));
    EXPECT_EQ(contents(refresh(entries, QStringLiteral("port")).filteredEntries),
              QStringList{QStringLiteral("report.pdf")});
    EXPECT_TRUE(refresh(entries, QStringLiteral("gone")).filteredEntries.isEmpty());
}

TEST_F(ClipboardFilterTest, NumberShortcutsFollowTheDisplayOrder) {
    QList<ClipboardEntry> entries;
    for (int i = 0; i < 12; ++i)
        entries.append(entry(QStringLiteral("recent %1").arg(i)));
    // Pinned entries are shown first even when they come later in the history.
    entries.insert(3, entry(QStringLiteral("pinned a"), true));
    // The history now holds 14 entries, with the pinned ones at index 3 and at the very end. Their
    // dates are 1000 seconds apart like the others, so they form two groups and not one.
    entries.append(entry(QStringLiteral("pinned b"), true));
    const auto result = refresh(entries, QString());
    EXPECT_EQ(result.pinnedGroups.size(), 2);
    EXPECT_EQ(result.regularGroups.size(), 12);
    // The display puts the pinned groups before the regular ones, and the shortcut positions must
    // follow this order, not that of the history.
    const auto displayed = ClipboardFilter::displayedEntries(result.pinnedGroups, result.regularGroups);
    ASSERT_EQ(result.numberShortcutPositions.size(), 9);
    EXPECT_EQ(result.numberShortcutPositions.value(displayed[0].id()), 0);
    EXPECT_EQ(displayed[0].content(), QStringLiteral("pinned a"));
    EXPECT_EQ(result.numberShortcutPositions.value(displayed[1].id()), 1);
    EXPECT_EQ(displayed[1].content(), QStringLiteral("pinned b"));
    // Two of the nine shortcuts go to pinned entries, which leaves positions 2 to 8 for the first
    // seven recent ones. From i = 3 the index skips "pinned a": i = 3 reads entries[4], "recent
    // 3", at position 5. The default of -1 keeps a missing entry from passing as position 0.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(result.numberShortcutPositions.value(entries[i < 3 ? i : i + 1].id(), -1), i + 2) << i;
    // The tenth entry shown, "recent 7", is the first without a shortcut.
    EXPECT_FALSE(result.numberShortcutPositions.contains(displayed[9].id()));
    EXPECT_EQ(contents(ClipboardFilter::pinnedFilteredEntries(result.filteredEntries)),
              (QStringList{QStringLiteral("pinned a"), QStringLiteral("pinned b")}));
}

// One entry is regular and one is pinned, so both lists of groups would have something to show if
// the search let it through.
TEST_F(ClipboardFilterTest, NoMatchGivesEmptyOutputs) {
    const auto result =
        refresh({entry(QStringLiteral("a")), entry(QStringLiteral("b"), true)}, QStringLiteral("zzz"));
    EXPECT_TRUE(result.filteredEntries.isEmpty());
    EXPECT_TRUE(result.pinnedGroups.isEmpty());
    EXPECT_TRUE(result.regularGroups.isEmpty());
    EXPECT_TRUE(result.numberShortcutPositions.isEmpty());
}

// The dates are 10 seconds apart and the addresses share a host, so the two entries form one
// group. Shortcuts count entries, not groups, so the second entry has position 1 inside the same
// group.
TEST_F(ClipboardFilterTest, SimilarRecentCopiesAreGroupedAndShareShortcutOrder) {
    ClipboardEntry::Fields first{QUuid::createUuid(), QStringLiteral("https://example.com/a"), Date(1000.0)};
    ClipboardEntry::Fields second{QUuid::createUuid(), QStringLiteral("https://example.com/b"), Date(990.0)};
    const auto result = refresh({ClipboardEntry(first), ClipboardEntry(second)}, QString());
    ASSERT_EQ(result.regularGroups.size(), 1);
    EXPECT_EQ(result.regularGroups[0].entries.size(), 2);
    EXPECT_EQ(result.numberShortcutPositions.value(second.id), 1);
}

// A kind that is missing is added and one that is present is removed, in a new set: {url} becomes
// {url, code} and then {url} again. The set passed in is left as it was.
TEST_F(ClipboardFilterTest, TogglingAKindTwiceRestoresTheSet) {
    const QSet<ClipboardContentKind> start{ClipboardContentKind::url};
    const auto once = ClipboardFilter::toggledContentKinds(start, ClipboardContentKind::code);
    EXPECT_EQ(once, (QSet<ClipboardContentKind>{ClipboardContentKind::url, ClipboardContentKind::code}));
    EXPECT_EQ(ClipboardFilter::toggledContentKinds(once, ClipboardContentKind::code), start);
}

// Texts kept in Latin-1 are searched without a UTF-16 copy, bytewise for a query of ASCII; the
// matches are those of the search over the UTF-16 text, for every kind of text and query.
TEST_F(ClipboardFilterTest, SearchFindsTheSameWhicheverFormATextIsKeptIn) {
    QStringList texts = corpus::HistoryCorpus(11).texts(600);
    // These texts sit where a bytewise search could differ from one over UTF-16. The micro sign
    // folds to the Greek mu, the Kelvin sign to k, and the capital of ÿ is U+0178, so case pairs
    // cross the edge of Latin-1. The brackets and braces differ by the same bit as ASCII capitals
    // and small letters, but are not case pairs. In "aAxAb" a search for "aB" fails at the first
    // letters and must go on to the end.
    texts += {QStringLiteral("Stra\u00dfe STRASSE"),
              QStringLiteral("\u00b5-metal \u03bc"),
              QStringLiteral("\u00ff\u00c0\u00e0 \u00c9t\u00e9"),
              QStringLiteral("KELVIN kelvin \u212a"),
              QStringLiteral("cafe\u0301 caf\u00e9"),
              QStringLiteral("[{\\}]"),
              QStringLiteral("aAxAb"),
              QStringLiteral("x")};
    // The queries include both cases of the same words, signs next to the letters in ASCII, and
    // characters outside Latin-1. "xx" is longer than the text "x", so it must be refused without
    // reading past the end.
    const QStringList queries{QStringLiteral("e"),
                              QStringLiteral("E"),
                              QStringLiteral("the"),
                              QStringLiteral("THE"),
                              QStringLiteral("https://"),
                              QStringLiteral("Return"),
                              QStringLiteral("1,2"),
                              QStringLiteral("{"),
                              QStringLiteral("@"),
                              QStringLiteral("\u00e9"),
                              QStringLiteral("\u00c9"),
                              QStringLiteral("caf\u00e9"),
                              QStringLiteral("cafe"),
                              QStringLiteral("\u00df"),
                              QStringLiteral("ss"),
                              QStringLiteral("\u00b5"),
                              QStringLiteral("\u03bc"),
                              QStringLiteral("\u212a"),
                              QStringLiteral("k"),
                              QStringLiteral("\u00ff"),
                              QStringLiteral("\u0178"),
                              QStringLiteral("\u00e0"),
                              QStringLiteral("xx"),
                              QStringLiteral("aB"),
                              QStringLiteral("AXA"),
                              QStringLiteral("value_1 = compute"),
                              QStringLiteral("\u043d\u043e\u043c")};
    QList<ClipboardEntry> entries;
    for (const QString& text : texts)
        entries.append(entry(text));
    for (const QString& query : queries) {
        SCOPED_TRACE(query.toStdString());
        // The expected list is made one entry at a time from the canonical text and query, and
        // keeps the order of the history, so the comparison checks order as well as matches.
        QStringList expected;
        for (const ClipboardEntry& e : entries) {
            if (ClipboardFilter::matchesSearch(e.canonicalContent(), text::canonical(query)))
                expected.append(e.content());
        }
        EXPECT_EQ(contents(ClipboardFilter::filterWithoutGroups(entries, query, {}, content_kind::kindOf)
                               .filteredEntries),
                  expected);
    }
}

// A long history is searched in parts side by side: typed or narrowed, the search finds what a
// search of one entry after the other finds, in order, and never a deleted entry.
TEST_F(ClipboardFilterTest, ALongHistorySearchedInPartsFindsWhatEachEntryHolds) {
    QList<ClipboardEntry> entries = corpus::HistoryCorpus(5).entries(5000, 40);
    const QStringList odd{QStringLiteral("cafe\u0301 au lait"), QStringLiteral("KELVIN \u212a"),
                          QStringLiteral("\u043d\u043e\u043c\u0435\u0440 the")};
    // Every 97th entry gets one of the odd texts, which spreads them over the whole history and so
    // over the parts that are searched side by side.
    for (qsizetype i = 0; i < entries.size(); i += 97) {
        ClipboardEntry::Fields fields = entries[i].fields();
        // The text changes under the same identifier. This is done before the first search, so no
        // cache has yet seen the old text.
        fields.content = odd[(i / 97) % odd.size()];
        // Of the replaced entries, every fifth is deleted. As there are three odd texts, the
        // deletions reach each of them in turn: number 4 has text 1, number 9 text 0 and number 14
        // text 2.
        if ((i / 97) % 5 == 4)
            fields.deletedAt = fields.date;
        entries[i] = ClipboardEntry(fields);
    }
    // The query is trimmed here because matchesSearch does not stand in for the whole filter,
    // which drops white space around a query and leaves out deleted entries.
    const auto expected = [&](const QList<ClipboardEntry>& from, const QString& query) {
        QList<QUuid> ids;
        for (const ClipboardEntry& e : from) {
            if (!e.isDeleted() &&
                ClipboardFilter::matchesSearch(e.canonicalContent(), text::canonical(query.trimmed())))
                ids.append(e.id());
        }
        return ids;
    };
    // Identifiers are compared instead of texts because the odd texts repeat, and equal texts
    // would hide a wrong entry or a wrong order.
    const auto idsOf = [](const QList<ClipboardEntry>& from) {
        QList<QUuid> ids;
        for (const ClipboardEntry& e : from)
            ids.append(e.id());
        return ids;
    };
    for (const QString& word :
         {QStringLiteral("the"), QStringLiteral("caf\u00e9"), QStringLiteral("\u043d\u043e")}) {
        // The chain starts from the unsearched history, and each longer beginning of the word is
        // narrowed from the result of the one before. For "the" these are "t", "th" and "the",
        // each checked against a full search as well.
        ClipboardFilterResult shown =
            ClipboardFilter::filterWithoutGroups(entries, QString(), {}, content_kind::kindOf);
        for (qsizetype length = 1; length <= word.size(); ++length) {
            const QString query = word.left(length);
            SCOPED_TRACE(query.toStdString());
            const QList<QUuid> want = expected(entries, query);
            EXPECT_EQ(idsOf(ClipboardFilter::filterWithoutGroups(entries, query, {}, content_kind::kindOf)
                                .filteredEntries),
                      want);
            // The groups are left out, as in the search above, and the result replaces the one it
            // came from. An entry lost at one length would therefore stay missing at the next.
            shown = ClipboardFilter::narrowedQuery(shown, false, query, content_kind::kindOf, cache);
            EXPECT_EQ(idsOf(shown.filteredEntries), want);
        }
    }
}

} // namespace
} // namespace zelko
