#include "capture/ClipboardEntryGrouping.h"
#include "common/HistoryCorpus.h"
#include "common/PlainClassification.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace zelko {
namespace {

using Profile = ClipboardEntryGroupingProfile;

ClipboardEntry withDate(const ClipboardEntry& entry, double date) {
    ClipboardEntry::Fields fields = entry.fields();
    fields.date = Date(date);
    return ClipboardEntry(std::move(fields));
}

QList<ClipboardEntry> corpusWithEdges() {
    QList<ClipboardEntry> entries = corpus::HistoryCorpus(11).entries(1500);
    // Neighbours that the fast paths treat apart: line breaks, marks, texts without words.
    const QStringList edges{
        QStringLiteral("ab\r\ncd"), QStringLiteral("ab\rcd"), QStringLiteral("ab\r\nce"),
        QStringLiteral("!!"), QStringLiteral("!?"), QStringLiteral("cafe\u0301 au lait"),
        QStringLiteral("caf\u00e9 au lait"), QStringLiteral("12\r\n34"), QStringLiteral("12\r34"),
        QStringLiteral("\u0661\u0662\u0663"), QStringLiteral("//example.com/a"),
        QStringLiteral("//example.com/b"), QStringLiteral("x://host/"), QStringLiteral("x://host/y"),
        QStringLiteral("\u0130stanbul notes"), QStringLiteral("\u0130STANBUL NOTES"),
        // Code words and words in any case, repeated, next to stop words.
        QStringLiteral("IF x ELSE Return; the THE The this para PARA"),
        QStringLiteral("notes Notes NOTES notes, nOtes; and-and-and"),
        QStringLiteral("\u0130f x el\u0130se \u0130MPORT"),
        QStringLiteral("\u212Aey pac\u212Age \u212Aelvin"),
        QStringLiteral("\u023Aa \u023E\u023E\u023E \u0181\u0186\u0189 DZ \u01C4\u01C5\u01C6"),
        QStringLiteral("abc\u0301 \u00c9T\u00c9 e\u0301te\u0301"),
        QStringLiteral("1\u0301 2\u00a03\u20034 \u0661\u0662"),
        QStringLiteral("one\r\ntwo\rthree\nfour\r\n\r\n"), QStringLiteral("abcdefghijklmnopq\r\nrest"),
        QStringLiteral("abcdefghijklmnopqr\u0301st"), QStringLiteral("ABCDEFGHIJKLMNOPQ\u0130 rest")};
    QStringList texts = edges;
    // Every code unit below U+0300, where the profile lowers a text one code unit at a time.
    for (char16_t first = 0x20; first < 0x300; first += 48) {
        QString text;
        for (char16_t c = first; c < std::min<char16_t>(first + 48, 0x300); ++c) {
            text += QChar(c);
            if (c % 4 == 0)
                text += QLatin1Char(' ');
        }
        texts.append(text);
    }
    double date = 0;
    for (const QString& text : texts) {
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = text;
        fields.date = Date(date -= 1);
        entries.append(ClipboardEntry(std::move(fields)));
    }
    return entries;
}

// The grouping builds only the parts of a profile that the kind compares, and splits simple
// texts without the character analysis; the runs it finds are those of the plain profiles.
TEST(ClipboardEntryGroupingFastPaths, RunsAgreeWithThePlainProfiles) {
    const QList<ClipboardEntry> entries = corpusWithEdges();
    ClipboardEntryGroupingProfileCache cache;
    const QList<ClipboardEntryGroup> groups = groupSimilarEntries(entries, content_kind::kindOf, cache);

    QList<qsizetype> plainSizes;
    ClipboardContentKind lastKind = plain::classifyText(entries.first().content());
    plainSizes.append(1);
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const ClipboardContentKind kind = plain::classifyText(entries[i].content());
        const bool joins = kind == lastKind &&
                           std::abs(entries[i].date().secondsSince(entries[i - 1].date())) <= 75 &&
                           plain::Profile::isSimilar(plain::Profile(entries[i].content()),
                                                     plain::Profile(entries[i - 1].content()), kind);
        lastKind = kind;
        if (joins)
            ++plainSizes.last();
        else
            plainSizes.append(1);
    }
    QList<qsizetype> sizes;
    for (const auto& group : groups)
        sizes.append(group.entries.size());
    EXPECT_EQ(sizes, plainSizes);
    EXPECT_LT(sizes.size(), entries.size()); // the corpus has runs to find
}

// Every neighbouring pair, as if copied in the same second: the similarity of each kind, the
// fields of full profiles and the prefix ratio are those of the plain profiles.
TEST(ClipboardEntryGroupingFastPaths, NeighboursCompareAsThePlainProfilesDo) {
    const QList<ClipboardEntry> entries = corpusWithEdges();
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const ClipboardEntry& a = entries[i - 1];
        const ClipboardEntry& b = entries[i];
        SCOPED_TRACE(a.content().left(60).toStdString() + " / " + b.content().left(60).toStdString());
        const plain::Profile plainA(a.content());
        const plain::Profile plainB(b.content());
        const ClipboardContentKind kind = plain::classifyText(b.content());
        for (const auto declared : {ClipboardContentKind::url, ClipboardContentKind::code,
                                    ClipboardContentKind::number, ClipboardContentKind::text}) {
            // Both declared of one kind, so the kind's comparison decides.
            QList<ClipboardEntry> pair{withDate(a, 0), withDate(b, 0)};
            ClipboardEntryGroupingProfileCache cache;
            const auto groups = groupSimilarEntries(
                pair, [declared](const ClipboardEntry&) { return declared; }, cache);
            EXPECT_EQ(groups.size() == 1, plain::Profile::isSimilar(plainA, plainB, declared))
                << content_kind::rawValue(declared).toStdString();
        }
        if (kind == ClipboardContentKind::files)
            continue;
        const Profile fastA(a.content());
        const Profile fastB(b.content());
        EXPECT_EQ(fastB.urlHost, plainB.urlHost);
        EXPECT_EQ(fastB.digits, plainB.digits);
        EXPECT_EQ(fastB.digitPattern, plainB.digitPattern);
        EXPECT_EQ(fastB.digitsLength, plainB.digitsLength);
        EXPECT_EQ(fastB.codeSignature, plainB.codeSignature);
        EXPECT_EQ(fastB.significantWords, plainB.significantWords);
        EXPECT_EQ(fastB.normalizedPrefix, plainB.normalizedPrefix);
        EXPECT_EQ(fastB.contentLength, plainB.contentLength);
        EXPECT_DOUBLE_EQ(Profile::prefixRatio(fastA, fastB), plain::Profile::prefixRatio(plainA, plainB));
    }
}

// The digests kept across passes decide every neighbouring pair of every kind as the plain
// profiles do, also when the pair is made by a filter (neighbours that were apart).
TEST(ClipboardEntryGroupingFastPaths, KeptDigestsCompareAsThePlainProfilesDo) {
    QList<ClipboardEntry> entries;
    std::vector<plain::Profile> plainProfiles;
    for (const ClipboardEntry& entry : corpusWithEdges()) {
        entries.append(withDate(entry, 0));
        plainProfiles.emplace_back(entry.content());
    }
    for (const auto declared : {ClipboardContentKind::url, ClipboardContentKind::code,
                                ClipboardContentKind::number, ClipboardContentKind::text}) {
        SCOPED_TRACE(content_kind::rawValue(declared).toStdString());
        ClipboardEntryGroupingDigestCache digests;
        const ContentKindOf kindOf = [declared](const ClipboardEntry&) { return declared; };
        for (const int stride : {1, 3}) {
            QList<ClipboardEntry> list;
            std::vector<const plain::Profile*> plainList;
            for (qsizetype i = 0; i < entries.size(); i += stride) {
                list.append(entries[i]);
                plainList.push_back(&plainProfiles[size_t(i)]);
            }
            ClipboardEntryGroupingProfileCache profiles;
            const auto groups = groupSimilarEntries(list, kindOf, profiles, &digests);
            QList<qsizetype> sizes;
            for (const auto& group : groups)
                sizes.append(group.entries.size());
            QList<qsizetype> plainSizes{1};
            for (qsizetype i = 1; i < list.size(); ++i) {
                if (plain::Profile::isSimilar(*plainList[size_t(i)], *plainList[size_t(i - 1)], declared))
                    ++plainSizes.last();
                else
                    plainSizes.append(1);
            }
            EXPECT_EQ(sizes, plainSizes) << "every " << stride;
        }
    }
}

// A kept digest is of the text it was made from: an entry whose text or kind changed under the
// same identifier is compared by its new text.
TEST(ClipboardEntryGroupingFastPaths, AKeptDigestFollowsTheEntrysText) {
    const auto entry = [](const QUuid& id, const QString& text) {
        ClipboardEntry::Fields fields;
        fields.id = id;
        fields.content = text;
        fields.date = Date(1000);
        return ClipboardEntry(std::move(fields));
    };
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    ClipboardEntryGroupingDigestCache digests;
    ClipboardEntryGroupingProfileCache profiles;
    const auto sizes = [&](const QList<ClipboardEntry>& list, ClipboardContentKind kind) {
        QList<qsizetype> result;
        for (const auto& group : groupSimilarEntries(
                 list, [kind](const ClipboardEntry&) { return kind; }, profiles, &digests))
            result.append(group.entries.size());
        return result;
    };
    const auto a = entry(first, QStringLiteral("Meeting notes for Monday"));
    EXPECT_EQ(
        sizes({a, entry(second, QStringLiteral("Meeting notes for Tuesday"))}, ClipboardContentKind::text),
        (QList<qsizetype>{2}));
    EXPECT_EQ(
        sizes({a, entry(second, QStringLiteral("Something else entirely"))}, ClipboardContentKind::text),
        (QList<qsizetype>{1, 1}));
    EXPECT_EQ(
        sizes({a, entry(second, QStringLiteral("Meeting notes for Friday"))}, ClipboardContentKind::text),
        (QList<qsizetype>{2}));
    EXPECT_EQ(sizes({entry(first, QStringLiteral("1234")), entry(second, QStringLiteral("1299"))},
                    ClipboardContentKind::number),
              (QList<qsizetype>{2}));
    EXPECT_TRUE(profiles.isEmpty());
}

// Adding a digest to the kept ones can move those already there, also the one of the entry
// just before: each pair must still be decided by both entries' digests. A short list keeps all
// of them in one block of the table, which moves as it fills.
TEST(ClipboardEntryGroupingFastPaths, KeptDigestsStayTheirEntrysWhileMoreAreAdded) {
    const ContentKindOf kindOf = [](const ClipboardEntry&) { return ClipboardContentKind::text; };
    for (const int count : {49, 60, 200}) {
        QList<ClipboardEntry> entries;
        for (int i = 0; i < count; ++i) {
            ClipboardEntry::Fields fields;
            fields.id = QUuid::createUuid();
            fields.content = (i / 3) % 2 ? QStringLiteral("meeting notes %1 draft").arg(i / 3)
                                         : QStringLiteral("%1 invoice order shipping").arg(i);
            fields.date = Date(1000);
            entries.append(ClipboardEntry(std::move(fields)));
        }
        ClipboardEntryGroupingProfileCache profiles;
        QList<qsizetype> expected;
        for (const auto& group : groupSimilarEntries(entries, kindOf, profiles))
            expected.append(group.entries.size());
        ClipboardEntryGroupingDigestCache digests;
        QList<qsizetype> sizes;
        for (const auto& group : groupSimilarEntries(entries, kindOf, profiles, &digests))
            sizes.append(group.entries.size());
        EXPECT_EQ(sizes, expected) << count;
    }
}

TEST(ClipboardEntryGroupingFastPaths, ProfilesHoldOnlyThePartsAsked) {
    Profile profile(QStringLiteral("https://example.com/12-the-meeting"), Profile::hostPart);
    EXPECT_EQ(profile.urlHost, QStringLiteral("example.com"));
    EXPECT_TRUE(profile.digits.isEmpty());
    EXPECT_TRUE(profile.significantWords.isEmpty());
    profile.complete(Profile::digitsPart | Profile::wordsPart);
    EXPECT_EQ(profile.digits, QStringLiteral("12"));
    EXPECT_TRUE(profile.significantWords.contains(QStringLiteral("meeting")));
    EXPECT_TRUE(profile.codeSignature.isEmpty());
    EXPECT_EQ(profile.parts, unsigned(Profile::hostPart | Profile::digitsPart | Profile::wordsPart));
}

} // namespace
} // namespace zelko
