/*
 * Checks how a list of clipboard entries is cut into runs: an entry joins the one before it when
 * both have the same kind, lie at most 75 seconds apart and are similar by that kind's rule. The
 * tests build entries with chosen texts and dates, group them, and compare run sizes, titles,
 * subtitles and identifiers. Others look directly at the profiles and scores behind the similarity
 * rules. The last two form the groups piece by piece, passing the position one call returns as the
 * start of the next, and require the same result as a single pass without needless classification.
 */
#include "capture/ClipboardEntryGrouping.h"
#include "foundation/Uuid.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

// GoogleTest makes a new fixture object for each test, so the profile cache starts empty every
// time. Within one test the calls to group() share it, and a profile inserted by hand affects the
// groupings that follow.
class ClipboardEntryGroupingTest : public ::testing::Test {
protected:
    // Every call makes a new identifier, so two entries with equal text are still distinct.
    // Without a kind the declared kind stays unset, and content_kind::kindOf has to work from the
    // rest of the entry.
    ClipboardEntry entry(const QString& content, double date, std::optional<QString> kind = {}) {
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = content;
        fields.date = Date(date);
        fields.declaredContentKind = kind;
        return ClipboardEntry(fields);
    }

    QList<ClipboardEntryGroup> group(const QList<ClipboardEntry>& entries) {
        return groupSimilarEntries(entries, content_kind::kindOf, cache);
    }

    QList<qsizetype> sizes(const QList<ClipboardEntryGroup>& groups) {
        QList<qsizetype> result;
        for (const auto& g : groups)
            result.append(g.entries.size());
        return result;
    }

    ClipboardEntryGroupingProfileCache cache;
};

TEST_F(ClipboardEntryGroupingTest, LinksToOneHostWithinTheWindowFormABlock) {
    const auto a = entry(QStringLiteral("https://example.com/one"), 1000);
    // The host is written in capitals here, so the two links group only if hosts are compared
    // without regard to case.
    const auto b = entry(QStringLiteral("https://EXAMPLE.COM/two"), 1030);
    const auto groups = group({a, b});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].title, QStringLiteral("Links Block"));
    EXPECT_EQ(groups[0].subtitle, QStringLiteral("2 consecutive copies"));
    // The identifier of a run is made of its first and last entries' identifiers in list order; a
    // run that gains an entry at either end therefore gets a new one.
    EXPECT_EQ(groups[0].id, uuidUpperString(a.id()) + QLatin1Char('-') + uuidUpperString(b.id()));

    // 1076 - 1000 is 76 seconds, one more than the window allows, so the same host is not enough.
    // A run of one has the plain title and no subtitle.
    const auto late = group({a, entry(QStringLiteral("https://example.com/two"), 1076)});
    ASSERT_EQ(late.size(), 2);
    EXPECT_EQ(late[0].title, QStringLiteral("Links"));
    EXPECT_FALSE(late[0].subtitle);
    // 75 s apart still groups, in either direction.
    EXPECT_EQ(group({a, entry(QStringLiteral("https://example.com/x"), 925)}).size(), 1);
    // The limit is not rounded to whole seconds: 75.001 already splits the pair.
    EXPECT_EQ(group({a, entry(QStringLiteral("https://example.com/x"), 1075.001)}).size(), 2);
}

TEST_F(ClipboardEntryGroupingTest, SimilarityRulesPerKind) {
    struct Case {
        const char* name;
        QString first;
        QString second;
        std::optional<QString> kind;
        bool groups;
    };
    // For numbers the count of digits matters, not the separators: "+1 555 0100" has 8 digits and
    // "+1 555 0199 00" has 10, and a difference of 2 groups, while "1 000" against "1 000 000" is
    // 4 against 7, and a difference of 3 does not. The two files have identical text and still
    // stay apart, as do links that have no host to compare.
    const QList<Case> cases = {
        {"links without a host", QStringLiteral("mailto:a@example.com"),
         QStringLiteral("mailto:b@example.com"), QStringLiteral("url"), false},
        {"numbers of equal length", QStringLiteral("1234"), QStringLiteral("1299"), {}, true},
        {"numbers three digits apart", QStringLiteral("12"), QStringLiteral("12345"), {}, false},
        {"numbers in groups", QStringLiteral("+1 555 0100"), QStringLiteral("+1 555 0199 00"),
         QStringLiteral("number"), true},
        {"numbers three digits longer", QStringLiteral("1 000"), QStringLiteral("1 000 000"), {}, false},
        {"texts with one prefix",
         QStringLiteral("Meeting notes for Monday"),
         QStringLiteral("Meeting notes for Tuesday"),
         {},
         true},
        {"texts sharing two words",
         QStringLiteral("Call Maria about invoice"),
         QStringLiteral("Maria sent the invoice"),
         {},
         true},
        {"unrelated texts", QStringLiteral("Groceries"), QStringLiteral("Quarterly report"), {}, false},
        {"code with one signature", QStringLiteral("let x = 1\nreturn x"),
         QStringLiteral("let y = 2\nreturn y"), QStringLiteral("code"), true},
        {"text then code", QStringLiteral("let it be"), QStringLiteral("let it be"), QStringLiteral("code"),
         false},
        {"two files", QStringLiteral("a.txt"), QStringLiteral("a.txt"), QStringLiteral("files"), false},
    };
    for (const auto& c : cases) {
        auto first = entry(c.first, 1000, c.kind);
        // The "text then code" case declares only the second entry.
        if (QByteArray(c.name) == "text then code")
            first = entry(c.first, 1000, QStringLiteral("text"));
        // Ten seconds lie between the two entries, well inside the window, so the outcome depends
        // on kind and similarity alone.
        const auto groups = group({first, entry(c.second, 1010, c.kind)});
        EXPECT_EQ(groups.size() == 1, c.groups) << c.name;
    }
}

TEST_F(ClipboardEntryGroupingTest, RunsDriftAndBreakOnAnotherKind) {
    // B resembles A and C resembles B, but C does not resemble A.
    const auto a = entry(QStringLiteral("alpha beta gamma"), 1000);
    // A and B share beta and gamma, 2 of 4 distinct words. A and C share just gamma, 1 of 5, and
    // are 100 seconds apart, so C can join only because it is compared with its neighbour B and
    // not with the start of the run.
    const auto b = entry(QStringLiteral("beta gamma delta"), 1050);
    const auto c = entry(QStringLiteral("gamma delta epsilon"), 1100);
    EXPECT_FALSE(ClipboardEntryGroupingProfile::isSimilar(ClipboardEntryGroupingProfile(a.content()),
                                                          ClipboardEntryGroupingProfile(c.content()),
                                                          ClipboardContentKind::text));
    const auto groups = group({a, b, c});
    ASSERT_EQ(sizes(groups), (QList<qsizetype>{3}));
    EXPECT_EQ(groups[0].title, QStringLiteral("Text Block"));
    EXPECT_EQ(groups[0].subtitle, QStringLiteral("3 consecutive copies"));

    // The link is 60 seconds from A and 10 from B, so time does not part them; the change of kind
    // does. A and B, which group when adjacent, are not joined across it.
    const auto link = entry(QStringLiteral("https://example.com"), 1060);
    EXPECT_EQ(sizes(group({a, link, b})), (QList<qsizetype>{1, 1, 1}));
    EXPECT_TRUE(group({}).isEmpty());
}

TEST_F(ClipboardEntryGroupingTest, ASingleEntryGroup) {
    const auto only = entry(QStringLiteral("hello"), 1000);
    const auto groups = group({only});
    ASSERT_EQ(groups.size(), 1);
    // With a single entry the identifier is that entry's own, not the same one twice with a dash
    // between.
    EXPECT_EQ(groups[0].id, uuidUpperString(only.id()));
    EXPECT_EQ(groups[0].title, QStringLiteral("Text"));
    EXPECT_FALSE(groups[0].subtitle);
}

TEST_F(ClipboardEntryGroupingTest, ProfileFields) {
    const ClipboardEntryGroupingProfile profile(QStringLiteral("  The life of Func 42\t\u0663!"));
    // Digits are recognised beyond ASCII: the Arabic-Indic three is kept as it stands in digits
    // and becomes # in the pattern, like 4 and 2. The tab turns into a space there, while the
    // leading spaces stay.
    EXPECT_EQ(profile.digits, QStringLiteral("42\u0663"));
    EXPECT_EQ(profile.digitPattern, QStringLiteral("  The life of Func ## #!"));
    // Code words are found inside longer words too: "if" comes from "life". "Func" matches in
    // spite of its capital.
    EXPECT_EQ(profile.codeSignature, QStringLiteral("func|if"));
    // "the" and "of" are left out as too common to show likeness, and the numbers are not counted
    // as words either.
    EXPECT_EQ(profile.significantWords, (QSet<QString>{QStringLiteral("life"), QStringLiteral("func")}));
    EXPECT_EQ(profile.normalizedPrefix, QStringLiteral("the life of func"));
    EXPECT_FALSE(profile.urlHost);
    EXPECT_EQ(ClipboardEntryGroupingProfile(QStringLiteral(" https://Sub.Example.org/a \n")).urlHost,
              QStringLiteral("sub.example.org"));

    // Canonically equal texts have equal profiles.
    const ClipboardEntryGroupingProfile composed(QStringLiteral("caf\u00E9 cr\u00E8me"));
    // The decomposed text has 12 code units against 10 in the composed one, because each accent is
    // a separate unit. Comparing raw units would make the two differ at the first accent.
    const ClipboardEntryGroupingProfile decomposed(QStringLiteral("cafe\u0301 cre\u0300me"));
    EXPECT_EQ(composed.significantWords, decomposed.significantWords);
    EXPECT_EQ(composed.normalizedPrefix, decomposed.normalizedPrefix);
    EXPECT_EQ(composed.contentLength, 10);
    EXPECT_DOUBLE_EQ(ClipboardEntryGroupingProfile::prefixRatio(composed, decomposed), 1.0);
}

TEST_F(ClipboardEntryGroupingTest, Scores) {
    const ClipboardEntryGroupingProfile a(QStringLiteral("one two three"));
    const ClipboardEntryGroupingProfile b(QStringLiteral("two three four"));
    // {two, three} shared of {one, two, three, four}.
    EXPECT_DOUBLE_EQ(ClipboardEntryGroupingProfile::textScore(a, b), 0.5);
    EXPECT_DOUBLE_EQ(ClipboardEntryGroupingProfile::textScore(a, a), 1.0);
    const ClipboardEntryGroupingProfile x(QStringLiteral(" ab!cd "));
    const ClipboardEntryGroupingProfile y(QStringLiteral("ab!xy12"));
    // After trimming, "ab!cd" and "ab!xy12" share the 3 characters "ab!", and the ratio is taken
    // over the longer text's 7 characters, not the shorter one's 5.
    EXPECT_DOUBLE_EQ(ClipboardEntryGroupingProfile::prefixRatio(x, y), 3.0 / 7.0);
    // A blank text is empty once trimmed and shares no prefix, which must give 0.
    EXPECT_DOUBLE_EQ(
        ClipboardEntryGroupingProfile::prefixRatio(x, ClipboardEntryGroupingProfile(QStringLiteral(" "))), 0);
}

TEST_F(ClipboardEntryGroupingTest, SharedWordsCountAsTheWordSetsDo) {
    const QStringList texts{QStringLiteral("one two three"),
                            QStringLiteral("two three four"),
                            QStringLiteral("Call Maria about the invoice"),
                            QStringLiteral("Maria sent the invoice"),
                            QStringLiteral("caf\u00E9 cr\u00E8me"),
                            QStringLiteral("cafe\u0301 au lait"),
                            QStringLiteral("!!"),
                            QStringLiteral("alpha beta gamma delta epsilon")};
    for (const QString& left : texts) {
        for (const QString& right : texts) {
            const ClipboardEntryGroupingProfile a(left);
            const ClipboardEntryGroupingProfile b(right);
            // The intersection of the two word sets is the reference. The loops cover both orders
            // of each pair and each text with itself, so the count must not depend on which side
            // is left.
            const qsizetype expected = (a.significantWords & b.significantWords).size();
            EXPECT_EQ(ClipboardEntryGroupingProfile::sharedWordCount(a, b, 100), expected)
                << left.toStdString();
            // The last argument is a limit at which counting may stop: two shared words, as in the
            // two sentences about Maria, give 2 with a limit of 100 and 1 with a limit of 1.
            EXPECT_EQ(ClipboardEntryGroupingProfile::sharedWordCount(a, b, 1),
                      std::min<qsizetype>(expected, 1));
            // Words set by hand are counted too.
            ClipboardEntryGroupingProfile byHand;
            // This profile has no text behind it, so the count has to come from the set itself and
            // not from anything prepared when a profile is made from text.
            byHand.significantWords = a.significantWords;
            EXPECT_EQ(ClipboardEntryGroupingProfile::sharedWordCount(byHand, b, 100), expected);
        }
    }
}

// Profiles are made for the comparison and dropped: a long history is not held again as
// profiles. Profiles the caller keeps are read instead of made.
TEST_F(ClipboardEntryGroupingTest, ProfilesAreMadeForComparedNeighboursAndDropped) {
    const auto a = entry(QStringLiteral("first text"), 1000);
    const auto far = entry(QStringLiteral("second text"), 2000);
    const auto file = entry(QStringLiteral("f.txt"), 2001, QStringLiteral("files"));
    EXPECT_EQ(sizes(group({a, far, file})), (QList<qsizetype>{1, 1, 1}));
    const auto near = entry(QStringLiteral("first text again"), 1010);
    const auto other = entry(QStringLiteral("nothing alike whatsoever"), 1020);
    EXPECT_EQ(sizes(group({a, near, other})), (QList<qsizetype>{2, 1}));
    EXPECT_TRUE(cache.isEmpty());

    // The profile stored for this entry deliberately disagrees with its text. The entry joins the
    // run only if the stored profile is used; one made from the text would leave it apart, as just
    // above.
    cache.insert(other.id(), ClipboardEntryGroupingProfile(QStringLiteral("first text again")));
    EXPECT_EQ(sizes(group({a, near, other})), (QList<qsizetype>{3}));
    EXPECT_EQ(cache.size(), 1);
}

// The list forms groups from the top only as far as it shows: formed in pieces of any size, the
// groups are those formed at once, and a piece ends only where a run closes.
TEST_F(ClipboardEntryGroupingTest, FormingInPiecesGivesTheGroupsFormedAtOnce) {
    // Runs of 1 to 6 similar copies (each its own kind), a break in time or kind between runs,
    // and a long run, so that piece ends fall inside runs of every length.
    const QStringList runTexts{QStringLiteral("https://example.com/page%1"), QStringLiteral("4711%1"),
                               QStringLiteral("Meeting notes for day %1"),
                               QStringLiteral("let v%1 = 1\nreturn v%1")};
    QList<ClipboardEntry> entries;
    double date = 100000;
    // The four texts take turns, so adjacent runs always differ in kind and cannot merge, whatever
    // the time between them.
    const QList<int> runLengths{1, 3, 1, 1, 6, 2, 1, 4, 12, 1, 2, 5, 1};
    for (qsizetype run = 0; run < runLengths.size(); ++run) {
        const QString& text = runTexts[run % runTexts.size()];
        for (int i = 0; i < runLengths[run]; ++i) {
            entries.append(
                entry(text.arg(i), date,
                      run % runTexts.size() == 3 ? QStringLiteral("code") : std::optional<QString>()));
            // Dates fall as the list goes on, newest first, with 10 seconds between copies of one
            // run. With the step after the run, the gap to the next run is 20 or 1010 seconds.
            date -= 10;
        }
        // Every other run stays within the time window of the next one, which differs in kind.
        date -= run % 2 == 0 ? 10 : 1000;
    }
    ClipboardEntryGroupingProfileCache wholeCache;
    const auto whole = groupSimilarEntries(entries, content_kind::kindOf, wholeCache);
    // Stops the test if the single pass does not give the intended runs, since everything below is
    // measured against it.
    ASSERT_EQ(sizes(whole), (QList<qsizetype>{1, 3, 1, 1, 6, 2, 1, 4, 12, 1, 2, 5, 1}));

    // The same entries picked out of a longer list, each after one that is not picked.
    QList<ClipboardEntry> longer;
    QList<qsizetype> positions;
    // Picked entries land at the odd positions 1, 3, 5 and so on. The fillers between them carry
    // the same dates, so reading one by mistake would change the groups through its text and not
    // through time.
    for (const ClipboardEntry& picked : std::as_const(entries)) {
        longer.append(entry(QStringLiteral("not picked"), picked.date().secondsSince(Date(0))));
        positions.append(longer.size());
        longer.append(picked);
    }
    // The list has 40 entries, so the last two sizes ask for exactly all of them and for more than
    // there are.
    for (const qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(5), qsizetype(8),
                                  qsizetype(13), entries.size(), entries.size() + 10}) {
        for (const bool picked : {false, true}) {
            SCOPED_TRACE(::testing::Message() << piece << (picked ? ", picked" : ""));
            const ClipboardEntryPicks source = picked ? ClipboardEntryPicks(longer, positions) : entries;
            for (const bool withDigests : {false, true}) {
                // Both caches live through all pieces of one combination, so what an earlier piece
                // leaves in them must not alter a later one.
                ClipboardEntryGroupingProfileCache profiles;
                ClipboardEntryGroupingDigestCache digests;
                QList<ClipboardEntryGroup> groups;
                qsizetype formed = 0;
                while (formed < entries.size()) {
                    const qsizetype groupsBefore = groups.size();
                    // The end passed in is a minimum: a run that crosses it is completed. With
                    // pieces of 2, the first call ends inside the run of 3 that starts at position
                    // 1, so it returns 4 with two groups. The next call has to start from that
                    // returned position, or it would cut a run in two.
                    const qsizetype reached =
                        appendSimilarEntryGroups(source, formed, formed + piece, content_kind::kindOf,
                                                 profiles, withDigests ? &digests : nullptr, groups);
                    // As a piece is at least 1, this also guarantees progress; a call that stood
                    // still would otherwise keep the loop going forever.
                    ASSERT_GE(reached, std::min(formed + piece, entries.size()));
                    // What was formed so far is a start of the whole grouping, up to a run's end.
                    ASSERT_GT(groups.size(), groupsBefore);
                    qsizetype covered = 0;
                    for (qsizetype g = 0; g < groups.size(); ++g) {
                        EXPECT_EQ(groups[g].id, whole[g].id);
                        EXPECT_EQ(groups[g].title, whole[g].title);
                        EXPECT_EQ(groups[g].subtitle, whole[g].subtitle);
                        covered += groups[g].entries.size();
                    }
                    // The groups must account for every entry up to the returned position, with
                    // none skipped or taken twice between pieces.
                    EXPECT_EQ(covered, reached);
                    formed = reached;
                }
                EXPECT_EQ(groups.size(), whole.size());
                // Starting at the end of the list is allowed: the call returns the list's size and
                // appends no group.
                EXPECT_EQ(appendSimilarEntryGroups(source, formed, formed + piece, content_kind::kindOf,
                                                   profiles, nullptr, groups),
                          entries.size())
                    << "nothing is left to form";
                EXPECT_EQ(groups.size(), whole.size());
            }
        }
    }
}

// Forming the first screen classifies no entry beyond the first one of the next run.
TEST_F(ClipboardEntryGroupingTest, FormingAPieceReadsNoFurtherThanTheNextRunsFirstEntry) {
    QList<ClipboardEntry> entries;
    for (int i = 0; i < 50; ++i)
        entries.append(entry(QStringLiteral("text number %1 of many").arg(i), 100000 - 1000.0 * i));
    // A set of identifiers, because an entry may be classified more than once; what matters is how
    // far down the list the reading goes.
    QSet<QUuid> classified;
    const ContentKindOf kindOf = [&classified](const ClipboardEntry& e) {
        classified.insert(e.id());
        return content_kind::kindOf(e);
    };
    QList<ClipboardEntryGroup> groups;
    // The entries are 1000 seconds apart, so each is a run of its own and ten entries make ten
    // groups.
    EXPECT_EQ(appendSimilarEntryGroups(entries, 0, 10, kindOf, cache, nullptr, groups), 10);
    EXPECT_EQ(groups.size(), 10);
    // Ten entries formed, plus at most the eleventh, which may be looked at to learn that the
    // tenth run has closed.
    EXPECT_LE(classified.size(), 11);
}

} // namespace
} // namespace zelko
