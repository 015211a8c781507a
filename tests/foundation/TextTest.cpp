/*
 * Checks the text and path helpers against Qt's own whole-text results and against hand-written
 * tables. Canonical forms are compared with QString's NFC, lowering with toLower, needle search
 * with one contains call per needle, and grapheme splitting with QTextBoundaryFinder. Most tests
 * loop over a local table of inputs and expected values, while others sweep ranges of code points
 * to cover the shortcuts that simple text takes. The prefix tests build their expected values from
 * graphemes(), which a further test compares with the boundary finder, so a fault in splitting can
 * show up in several tests at once.
 */
#include "foundation/Text.h"
#include "common/HistoryCorpus.h"
#include "foundation/TextNeedleSet.h"

#include <QDir>
#include <QSet>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>
#include <unordered_set>

namespace zelko::text {
namespace {

// Reads up to the terminating zero, so a literal holding U+0000 would be cut there. Escapes above
// U+FFFF arrive as surrogate pairs, which is why sizes in these tests count UTF-16 code units and
// not characters.
QString u(const char16_t* text) {
    return QString::fromUtf16(text);
}

const QString precomposedE = u(u"caf\u00E9"); // é as one code point
const QString decomposedE = u(u"cafe\u0301"); // e + combining acute

TEST(TextCanonical, EqualityFollowsCanonicalEquivalence) {
    struct Case {
        QString a;
        QString b;
        bool equal;
    };
    const Case cases[] = {
        {precomposedE, decomposedE, true},
        {QStringLiteral("abc"), QStringLiteral("abc"), true},
        {QString(), QString(), true},
        {QString(), QStringLiteral(""), true},
        // Hangul syllable and its jamo.
        {u(u"\uD55C"), u(u"\u1112\u1161\u11AB"), true},
        // Order of combining marks of different classes does not matter.
        {u(u"a\u0323\u0301"), u(u"a\u0301\u0323"), true},
        // Case, compatibility forms and trimming are not canonical equivalence.
        {QStringLiteral("abc"), QStringLiteral("ABC"), false},
        {u(u"\uFB01"), QStringLiteral("fi"), false},
        {QStringLiteral("abc "), QStringLiteral("abc"), false},
        {precomposedE, QStringLiteral("cafe"), false},
    };
    // Each pair is tried in both directions and again through CanonicalKey, because containers
    // rely on key equality agreeing with canonicallyEqual.
    for (const auto& c : cases) {
        EXPECT_EQ(canonicallyEqual(c.a, c.b), c.equal) << c.a.toStdString() << " / " << c.b.toStdString();
        EXPECT_EQ(canonicallyEqual(c.b, c.a), c.equal);
        EXPECT_EQ(CanonicalKey(c.a) == CanonicalKey(c.b), c.equal);
    }
}

TEST(TextCanonical, CanonicalFormIsPrecomposed) {
    EXPECT_EQ(canonical(decomposedE), precomposedE);
    EXPECT_EQ(canonical(precomposedE), precomposedE);
    // Four code units are c, a, f and U+00E9; the decomposed input has five.
    EXPECT_EQ(canonical(decomposedE).size(), 4);
}

TEST(TextCanonical, LongRunsOfMarksAreReorderedThirtyAtATime) {
    // "a" and 32,000 pairs of U+0301 (class 230) U+0316 (class 220), as a copied text gives them.
    QByteArray bytes("a");
    // Each round adds four bytes, the UTF-8 of U+0301 (CC 81) and of U+0316 (CC 96), so the
    // decoded text is one "a" followed by 64,000 marks.
    for (int i = 0; i < 32000; ++i)
        bytes += "\xCC\x81\xCC\x96";
    const QString marks = QString::fromUtf8(bytes);
    const QString form = canonical(marks);

    // Every 30 marks a combining grapheme joiner, and each block in canonical order: the first
    // block's first acute joins the "a"; 64,000 marks leave a last block of 10.
    const auto block = [](int pairs) {
        // The marks of class 220 come before those of class 230, since canonical order sorts a run
        // by ascending combining class.
        return QString(pairs, QChar(0x0316)) + QString(pairs, QChar(0x0301));
    };
    // The first 30 marks hold 15 of each kind. Marks of a lower class do not block the acute from
    // the base, so one acute composes with "a" into U+00E1 and 14 remain.
    QString expected = QChar(0x00E1) + QString(15, QChar(0x0316)) + QString(14, QChar(0x0301));
    // 64000 / 30 is 2133 in integer division. The first block is already written, so the loop adds
    // 2132 more; 2133 * 30 = 63,990 marks are then covered and the last 10 make block(5).
    for (int i = 1; i < 64000 / 30; ++i)
        expected += QChar(0x034F) + block(15);
    expected += QChar(0x034F) + block(5);
    EXPECT_EQ(form, expected);
    // Forming must be idempotent: the joiners already present have combining class 0 and so
    // restart the run, and no second set may be inserted. The next check requires the original to
    // stay equal to its form although the form holds extra code points.
    EXPECT_EQ(canonical(form), form);
    EXPECT_TRUE(canonicallyEqual(marks, form));

    // Runs people write are reordered whole, as the Unicode canonical form has them.
    for (const int length : {2, 29, 30}) {
        QString run = QStringLiteral("e");
        for (int i = 0; i < length; ++i)
            run += QChar(i % 2 ? 0x0316 : 0x0301);
        EXPECT_EQ(canonical(run), run.normalized(QString::NormalizationForm_C)) << length;
    }
    // No precomposed x with acute exists, so all 31 marks stay visible. The joiner falls after the
    // 30th mark, which shows that the base letter is not counted; a run of exactly 30 gets none,
    // as the loop above checks.
    QString thirtyOne = QStringLiteral("x") + QString(31, QChar(0x0301));
    EXPECT_EQ(canonical(thirtyOne),
              QStringLiteral("x") + QString(30, QChar(0x0301)) + QChar(0x034F) + QChar(0x0301));
}

// Texts below U+0300 are taken as their own form without the normalization.
TEST(TextCanonical, TextsBelowCombiningMarksAreTheirOwnForm) {
    // Starts at 1, so U+0000 is not part of the sample. Changing case can take the text out of the
    // range below U+0300, for instance U+00B5 uppercases to U+039C, so the variants reach both
    // sides of the shortcut.
    QString all;
    for (char16_t c = 1; c < 0x300; ++c)
        all += QChar(c);
    for (const QString& text :
         {all, all.toLower(), all.toUpper(), QString(all).replace(QChar(0x130), QChar(0x2FF))})
        EXPECT_EQ(canonical(text), text.normalized(QString::NormalizationForm_C));
}

// A text taken as plainly canonical is its own form: no code point of it decomposes, moves, or
// composes with the one before it (checked against every composition there is).
TEST(TextCanonical, PlainlyCanonicalTextsAreTheirOwnForm) {
    // Gives one code unit for code points up to U+FFFF and a surrogate pair above.
    const auto ofCodePoint = [](char32_t c) { return QString::fromUcs4(&c, 1); };
    QString plain;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogate values are not code points of their own and cannot be turned into valid text,
        // so they are left out here; the last check of this test covers one.
        if (QChar::isSurrogate(c))
            continue;
        const QString text = ofCodePoint(c);
        if (isPlainlyCanonical(text)) {
            // ASSERT ends the test at the first mismatch, so that a broken rule does not print a
            // message for every code point in the sweep.
            ASSERT_EQ(text.normalized(QString::NormalizationForm_C), text) << std::hex << int(c);
            plain += text;
        }
        if (QChar::decompositionTag(c) == QChar::Canonical) {
            // Counted in code points rather than code units, so that a pair of parts above U+FFFF
            // still has size 2. The second part is the one that can compose with whatever stands
            // before it: U+00E9 gives U+0065 and U+0301, so U+0301 must not pass as plain, while
            // U+0065 may.
            const QList<uint> parts = QChar::decomposition(c).toUcs4();
            if (parts.size() == 2) {
                ASSERT_FALSE(isPlainlyCanonical(ofCodePoint(parts[1]))) << std::hex << int(c);
            }
        }
    }
    // Hangul syllables compose from their jamo by rule rather than by table.
    for (char32_t c : {char32_t(0x1161), char32_t(0x1175), char32_t(0x11A8), char32_t(0x11C2)})
        EXPECT_FALSE(isPlainlyCanonical(ofCodePoint(c)));
    // Joins the accepted code points in ascending order, which checks that plain neighbours also
    // leave each other unchanged and not just that each is stable alone.
    EXPECT_EQ(canonical(plain), plain);
    EXPECT_FALSE(isPlainlyCanonical(decomposedE));
    // An unpaired surrogate must disqualify a text even when the rest of it is ASCII.
    EXPECT_FALSE(isPlainlyCanonical(QString(QChar(0xD800)) + QStringLiteral("a")));
}

// Only the stretches around marks and other code points that are not plainly canonical are
// normalized; the form is that of the whole text.
TEST(TextCanonical, StretchesAroundMarksFormAsTheWholeText) {
    QStringList texts = corpus::HistoryCorpus(5).texts(1500);
    // The gaps of 0, 62, 63, 64 and 128 plain letters make the marked stretches stand directly
    // together, close by or far apart, so that both joined and separate handling must give the
    // same form.
    const QString gap62(62, QLatin1Char('x'));
    const QString gap63(63, QLatin1Char('x'));
    const QString gap64(64, QLatin1Char('x'));
    for (const QString& gap : {QString(), gap62, gap63, gap64, gap64 + gap64}) {
        // The samples mix the ways NFC can change a text: a single code point replaced by another
        // (U+212B becomes U+00C5), marks that split (U+0344 becomes U+0308 U+0301), Hangul that
        // composes by rule (U+AC00 U+11A8 becomes U+AC01), and code points that decompose without
        // being composed again, such as U+1D15E.
        texts += {
            u(u"\u0301") + gap + u(u"e\u0301"),
            u(u"e\u0301") + gap + u(u"\u212B") + gap + u(u"o\u0308\u0301"),
            u(u"\u1100") + gap + u(u"\u1100\u1161\u11A8") + gap + u(u"\uAC00\u11A8"),
            u(u"a\u0344") + gap + u(u"\u0F73\u0F71") + gap + u(u"\u00C5\u0323\u0301"),
            u(u"\u4F1A\u0301\U0001D15E") + gap + u(u"\U0001D165\U0001D16E a\u0328\u0301"),
            gap + u(u"\u0915\u093C") + gap + u(u"\u09C7\u09BE") + gap + u(u"\u0301"),
        };
    }
    for (const QString& text : std::as_const(texts)) {
        // Comparing with plain NFC works for texts whose runs have at most 30 marks; a longer run
        // would gain joiners and differ, so such samples belong in the separate checks below.
        ASSERT_EQ(canonical(text), text.normalized(QString::NormalizationForm_C))
            << text.left(60).toStdString();
        // Ending inside or right after a stretch.
        for (const qsizetype end : {text.size() / 3, text.size() / 2, text.size() - 1}) {
            // The cut can fall between a base and its mark or inside a surrogate pair, leaving a
            // lone high surrogate at the end. For an empty text the last length is -1, for which
            // left() returns the whole, still empty text.
            const QString part = text.left(end);
            ASSERT_EQ(canonical(part), part.normalized(QString::NormalizationForm_C)) << end;
        }
    }
    // Long runs of marks get their joiners stretch by stretch as the whole text would.
    const QString run = QStringLiteral("a") + u(u"\u0316\u0301").repeated(40);
    // Each run has 80 marks and so gets two joiners, after the 30th and the 60th. The letters of
    // the gap end a run, so counting must start anew in the second one, whatever the length of the
    // gap.
    EXPECT_EQ(canonical(run + gap64 + run), canonical(run) + gap64 + canonical(run));
    EXPECT_EQ(canonical(run + gap62 + run), canonical(run) + gap62 + canonical(run));
    // A lone surrogate leaves the text whole to the normalization.
    const QString lone = QString(QChar(0xD800)) + u(u"e\u0301") + gap64 + u(u"e\u0301");
    EXPECT_EQ(canonical(lone), lone.normalized(QString::NormalizationForm_C));
}

// Lowering a code point at a time gives what lowering the whole text gives.
TEST(TextCase, LoweredAsTheWholeText) {
    QString all;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const QString text = QString::fromUcs4(&c, 1);
        ASSERT_EQ(lowered(text), text.toLower()) << std::hex << int(c);
        all += text;
    }
    // The sweep above lowers single code points; here their neighbours are present as well, so a
    // mapping that depended on context would show.
    EXPECT_EQ(lowered(all), all.toLower());
    // These are the inputs where context could matter: a capital sigma at the end and at the start
    // of a word, U+0130, whose lower case takes two code units, and surrogates that are unpaired
    // because letters stand between them or the text ends.
    for (const QString& text :
         {u(u"\u039F\u0394\u039F\u03A3 \u03A3\u0391"), u(u"\u0130STANBUL"),
          QString(QChar(0xD801)) + QStringLiteral("AB") + QChar(0xDC00), QStringLiteral("AB") + QChar(0xD801),
          QString(QChar(0xDC00)) + QStringLiteral("AB")})
        EXPECT_EQ(lowered(text), text.toLower());
}

// One pass finds the needles that searching for each would, with and without case.
TEST(TextNeedles, FindWhatSearchingForEachFinds) {
    const std::array<const char*, 12> needles{"{",      "i",   "k",   "if", "else",   "#include",
                                              "print(", "```", "-- ", "=>", "class ", "ki"};
    // Bit i of a result stands for needles[i], so the order of the array is part of the expected
    // values, and the quint64 masks have room for 64 needles at most. Several needles overlap on
    // purpose: finding "if" must also report "i", and "ki" must also report "k" and "i".
    const TextNeedleSet set(needles);
    QStringList texts = corpus::HistoryCorpus(9).texts(600);
    texts += {QString(),
              QStringLiteral("i"),
              QStringLiteral("ELSE"),
              QStringLiteral("x if"),
              QStringLiteral("#INCLUDE <x>"),
              u(u"\u0130f \u0130 \u212Ai \u212A"),
              u(u"pr\u0130nt( CLASS\u00a0class\tclass "),
              QStringLiteral("-- =>``"),
              QStringLiteral("```"),
              QStringLiteral("{\r\n}")};
    for (const QString& text : std::as_const(texts)) {
        quint64 expected = 0;
        quint64 expectedIgnoringCase = 0;
        // Searching the lowered text is enough because the needles hold no capitals. In the sample
        // with U+0130 and U+212A, the former lowers to i plus U+0307, so "if" is not found, while
        // the Kelvin sign lowers to k. With case only "i" matches (mask 2); without it "i", "k"
        // and "ki" do (2 + 4 + 2048 = 2054).
        const QString lower = text.toLower();
        for (size_t i = 0; i < needles.size(); ++i) {
            expected |= text.contains(QLatin1String(needles[i])) ? quint64(1) << i : 0;
            expectedIgnoringCase |= lower.contains(QLatin1String(needles[i])) ? quint64(1) << i : 0;
        }
        ASSERT_EQ(set.find(text), expected) << text.left(60).toStdString();
        ASSERT_EQ(set.findIgnoringCase(text), expectedIgnoringCase) << text.left(60).toStdString();
    }
}

TEST(TextCanonical, KeysHashAndOrderByCanonicalForm) {
    QSet<CanonicalKey> qtSet{CanonicalKey(precomposedE), CanonicalKey(decomposedE)};
    EXPECT_EQ(qtSet.size(), 1);
    std::unordered_set<CanonicalKey> stdSet{CanonicalKey(precomposedE), CanonicalKey(decomposedE)};
    EXPECT_EQ(stdSet.size(), 1u);
    // Equal keys must hash alike, or the sets above would keep both spellings as separate entries.
    EXPECT_EQ(qHash(CanonicalKey(precomposedE)), qHash(CanonicalKey(decomposedE)));
    EXPECT_TRUE(CanonicalKey(QStringLiteral("a")) < CanonicalKey(QStringLiteral("b")));
    // Neither key may be less than the other, otherwise an ordered container would treat the two
    // spellings as different.
    EXPECT_FALSE(CanonicalKey(precomposedE) < CanonicalKey(decomposedE));
    EXPECT_FALSE(CanonicalKey(decomposedE) < CanonicalKey(precomposedE));
}

// The clusters, joined in order, must give back the text, because the prefix checks build their
// expected strings from them.
struct GraphemeCase {
    const char* name;
    QString text;
    QStringList clusters;
};

// Code points and clusters differ in number in many rows: four regional indicators make two flags,
// and the family of three people with two joiners is one cluster of eight code units.
std::vector<GraphemeCase> graphemeCases() {
    return {
        {"empty", QString(), {}},
        {"ascii", QStringLiteral("abc"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"CR LF is one",
         QStringLiteral("a\r\nb"),
         {QStringLiteral("a"), QStringLiteral("\r\n"), QStringLiteral("b")}},
        {"LF CR is two", QStringLiteral("\n\r"), {QStringLiteral("\n"), QStringLiteral("\r")}},
        {"combining mark",
         decomposedE,
         {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("f"), u(u"e\u0301")}},
        {"surrogate pair", u(u"x\U0001F600"), {QStringLiteral("x"), u(u"\U0001F600")}},
        {"flag",
         u(u"\U0001F1E7\U0001F1F7\U0001F1EB\U0001F1F7"),
         {u(u"\U0001F1E7\U0001F1F7"), u(u"\U0001F1EB\U0001F1F7")}},
        {"skin tone", u(u"\U0001F44D\U0001F3FD!"), {u(u"\U0001F44D\U0001F3FD"), QStringLiteral("!")}},
        {"zwj family",
         u(u"\U0001F468\u200D\U0001F469\u200D\U0001F467"),
         {u(u"\U0001F468\u200D\U0001F469\u200D\U0001F467")}},
        {"hangul jamo", u(u"\u1112\u1161\u11AB"), {u(u"\u1112\u1161\u11AB")}},
    };
}

TEST(TextGraphemes, CountsListsAndPrefixesUserPerceivedCharacters) {
    for (const auto& c : graphemeCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(graphemes(c.text), c.clusters);
        EXPECT_EQ(graphemeCount(c.text), c.clusters.size());
        // Goes one past the number of clusters, so that asking for too many returns the whole
        // text. For "a\r\nb" a prefix of 2 is "a\r\n", which is three code units long.
        for (qsizetype n = 0; n <= c.clusters.size() + 1; ++n)
            EXPECT_EQ(graphemePrefix(c.text, n), c.clusters.mid(0, n).join(QString())) << n;
    }
}

// Prefixes of long texts are found in a leading window; clusters that cross its end, long
// runs of marks and surrogate pairs at its edge must still come out whole.
TEST(TextGraphemes, PrefixesOfLongTextsMatchTheFullAnalysis) {
    std::vector<QString> texts;
    // The thumb with its skin tone takes four code units. Moving the first one from offset 56 to
    // 72 puts an edge near 64 before, inside and after a cluster, and also between the halves of a
    // surrogate pair; with 62 letters it covers units 62 to 65.
    for (int lead = 56; lead <= 72; ++lead)
        texts.push_back(QString(lead, QLatin1Char('a')) + u(u"\U0001F44D\U0001F3FD").repeated(40));
    // Three clusters, the middle one of 501 code units: a prefix of 2 must reach 502 units, far
    // beyond what its count suggests.
    texts.push_back(QStringLiteral("x") + QStringLiteral("e") + u(u"\u0301").repeated(500) +
                    QStringLiteral("y"));
    // An odd number of regional indicators, 201, gives 100 flags and one left alone. Pairing
    // depends on counting from the start of the run.
    texts.push_back(u(u"\U0001F1E7\U0001F1F7").repeated(100) + u(u"\U0001F1E7"));
    texts.push_back(QStringLiteral("ab\r\n").repeated(100));
    texts.push_back(u(u"\U0001F468\u200D\U0001F469\u200D\U0001F467").repeated(30));
    for (const auto& text : texts) {
        const QStringList clusters = graphemes(text);
        // The clusters serve as the reference below, so they must first be shown to lose or repeat
        // nothing.
        ASSERT_EQ(clusters.join(QString()), text);
        EXPECT_EQ(graphemeCount(text), clusters.size());
        for (qsizetype n = 0; n <= clusters.size() + 1; ++n)
            ASSERT_EQ(graphemePrefix(text, n), clusters.mid(0, n).join(QString())) << text.size() << " " << n;
    }
}

// A prefix of code units below U+0300 is taken without the analysis: it must end where the
// analysis ends, also when a mark or the LF of CR+LF follows right at its end.
TEST(TextGraphemes, PrefixesOfSimpleTextsEndWhereTheAnalysisEnds) {
    // The count of code units and of characters part ways right at a prefix's end here. For "abc"
    // with an acute, a prefix of 3 needs four units; in "ab\r\r\n\n" a prefix of 3 ends after the
    // first CR, but a prefix of 4 takes the second CR with its LF. In the last text, 64 characters
    // are 65 units.
    const QString texts[] = {
        QStringLiteral("abc"),
        u(u"abc\u0301d"),
        u(u"ab\u0301\u0302cd"),
        QStringLiteral("ab\r\ncd"),
        QStringLiteral("ab\r\r\n\n"),
        QStringLiteral("\r\n\r\n"),
        u(u"\r\n\u0301"),
        u(u"a\u00e9\u0301\u00ff\u02ff"),
        u(u"ab\U0001F44D\U0001F3FDc"),
        u(u"ab\u200D\u00e9"),
        u(u"ab\u1161c"),
        QString(64, QLatin1Char('a')) + u(u"\u0301"),
    };
    for (const QString& text : texts) {
        const QStringList clusters = graphemes(text);
        for (qsizetype n = 0; n <= clusters.size() + 1; ++n)
            EXPECT_EQ(graphemePrefix(text, n), clusters.mid(0, n).join(QString())) << text.size() << " " << n;
    }
}

// The user-perceived characters as the boundary analysis of the whole text finds them.
QStringList analysedGraphemes(const QString& text) {
    QStringList result;
    // Serves as a reference that does not go through graphemes(), so the two can be compared.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    // The finder starts at 0 and returns -1 when no boundary is left, which is not greater than
    // from and ends the loop. An empty text therefore gives an empty list.
    for (qsizetype next = finder.toNextBoundary(); next > from; next = finder.toNextBoundary()) {
        result.append(text.mid(from, next - from));
        from = next;
    }
    return result;
}

// A lone code unit is split from every neighbour that is one, of each kind of character such
// neighbours can be: letters and others, line breaks, controls and pictographs.
TEST(TextGraphemes, LoneCodeUnitsAreCharactersOfTheirOwn) {
    // The counter is wider than a code unit because a char16_t would wrap to 0 after 0xFFFF and
    // never end the loop.
    for (char32_t c = 0; c < 0x10000; ++c) {
        const char16_t unit = char16_t(c);
        // CR and LF are left out because the text below puts them next to each other's kind, and
        // CR followed by LF is one character.
        if (!isLoneCodeUnit(unit) || unit == u'\r' || unit == u'\n')
            continue;
        const QString lone(QChar{unit});
        const QString text = QStringLiteral("a") + lone + lone + QStringLiteral("\n") + lone +
                             QStringLiteral("\r") + lone + QChar(0x01) + lone + QChar(0x00A9) + lone +
                             QChar(0x4E00);
        // As many characters as code units, twelve, means that a boundary lies between every two
        // neighbours, on both sides of the unit under test.
        ASSERT_EQ(analysedGraphemes(text).size(), text.size()) << std::hex << int(c);
    }
}

// Only the stretches around code units that are not lone are analysed; the characters are
// those of the analysis of the whole text.
TEST(TextGraphemes, SplitAsTheAnalysisOfTheWholeText) {
    QStringList texts = corpus::HistoryCorpus(7).texts(1500);
    // Adds sequences whose splitting depends on more than two neighbours, such as three regional
    // indicators in a row or pictographs linked by U+200D, together with marks after line breaks
    // and unpaired surrogates.
    texts += {
        u(u"\u2764\u200D\U0001F525 \u00A9\u200D\u00A9 \u2764\uFE0F!"),
        u(u"\U0001F1E7\U0001F1F7\U0001F1EB x \U0001F1F7\U0001F1E7"),
        u(u"\u0E01\u0E33\u0E01 \u0EB3a \u0600\u0661 \u06DDx \u070Fy"),
        u(u"\uAC00\u11A8 \u1100\u1161 \uD7A3 \uA960\uAC00"),
        u(u"\uFF76\uFF9E \u200Cx\u200C \u0915\u094D\u0937"),
        u(u"e\u0301\r\ne\r\u0301\n\u0301 \r\n\r\n"),
        u(u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466 a\U0001F3FD"),
        QString(QChar(0xD800)) + QStringLiteral("a") + QChar(0xDC00) + QChar(0xDC00) + QChar(0xD800),
        QStringLiteral("x") + u(u"\u0301").repeated(300) + QStringLiteral("y"),
    };
    for (const QString& text : std::as_const(texts))
        ASSERT_EQ(graphemes(text), analysedGraphemes(text)) << text.left(60).toStdString();
}

TEST(TextGraphemes, CharacterTests) {
    struct Case {
        QString character;
        bool newline;
        bool whitespace;
    };
    // The functions take a whole user-perceived character, so CR+LF passes as one newline and a
    // space stays white space with a mark on it. Newlines count as white space too, and the empty
    // string is neither.
    const Case cases[] = {
        {QStringLiteral("\r\n"), true, true}, {QStringLiteral("\n"), true, true},
        {QStringLiteral("\r"), true, true},   {u(u"\u2029"), true, true},
        {QStringLiteral(" "), false, true},   {u(u" \u0301"), false, true},
        {QStringLiteral("a"), false, false},  {QString(), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isNewlineCharacter(c.character), c.newline) << c.character.toStdString();
        EXPECT_EQ(isWhitespaceCharacter(c.character), c.whitespace) << c.character.toStdString();
    }
    // CR+LF is one character, and it is not a line feed.
    EXPECT_NE(graphemes(QStringLiteral("\r\n")).first(), QStringLiteral("\n"));
}

TEST(TextGraphemes, NegativePrefixIsEmpty) {
    // A negative count gives nothing, unlike QString::left(), which returns the whole string for
    // it.
    EXPECT_EQ(graphemePrefix(QStringLiteral("abc"), -1), QString());
}

TEST(TextCharacters, ClassifiesWhiteSpaceAndNewlines) {
    struct Case {
        char16_t c;
        bool newline;
        bool whitespace; // not a newline
    };
    // The two flags are never both set, since isWhitespaceNotNewline excludes newlines. The
    // invisible U+200B and U+FEFF count as neither, and so does U+0000.
    const Case cases[] = {
        {u'\n', true, false},   {u'\r', true, false},   {u'\v', true, false},  {u'\f', true, false},
        {0x0085, true, false},  {0x2028, true, false},  {0x2029, true, false}, {u' ', false, true},
        {u'\t', false, true},   {0x00A0, false, true},  {0x3000, false, true}, {0x2003, false, true},
        {0x202F, false, true},  {0x1680, false, true},  {u'a', false, false},  {0x200B, false, false},
        {0xFEFF, false, false}, {0x0000, false, false}, {u'.', false, false},
    };
    // ASCII is answered without the character tables.
    for (char16_t c = 0; c < 0x80; ++c)
        EXPECT_EQ(isWhitespaceNotNewline(QChar(c)),
                  c == u'\t' || QChar(c).category() == QChar::Separator_Space)
            << int(c);
    for (const auto& c : cases) {
        const QChar ch(c.c);
        EXPECT_EQ(isNewline(ch), c.newline) << std::hex << int(c.c);
        EXPECT_EQ(isWhitespaceNotNewline(ch), c.whitespace) << std::hex << int(c.c);
        // The combined test must be exactly the union of the other two.
        EXPECT_EQ(isWhitespaceOrNewline(ch), c.newline || c.whitespace) << std::hex << int(c.c);
    }
}

TEST(TextTrimming, TrimsBothEndsOnly) {
    struct Case {
        QString text;
        QString withNewlines;
        QString withoutNewlines;
    };
    // Without newlines, trimming stops at the first newline it meets from either end: "\r\n a \n"
    // stays whole although spaces lie behind the line breaks, and "\n a\t" loses just its tab.
    // Inner white space stays in both variants.
    const Case cases[] = {
        {QString(), QString(), QString()},
        {QStringLiteral("  \t "), QString(), QString()},
        {QStringLiteral(" a b "), QStringLiteral("a b"), QStringLiteral("a b")},
        {QStringLiteral("\r\n a \n"), QStringLiteral("a"), QStringLiteral("\r\n a \n")},
        {QStringLiteral("\n a\t"), QStringLiteral("a"), QStringLiteral("\n a")},
        {u(u"\u3000\u00A0x\u2029"), QStringLiteral("x"), u(u"x\u2029")},
        {u(u"\u200Bx\u200B"), u(u"\u200Bx\u200B"), u(u"\u200Bx\u200B")},
        {QStringLiteral("a\n\nb"), QStringLiteral("a\n\nb"), QStringLiteral("a\n\nb")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimmedWhitespaceAndNewlines(c.text), c.withNewlines) << c.text.toStdString();
        EXPECT_EQ(trimmedWhitespace(c.text), c.withoutNewlines) << c.text.toStdString();
    }
}

TEST(TextPaths, ComponentsAndExtensions) {
    struct Case {
        const char* path;
        const char* last;
        const char* extension;
        const char* withoutExtension;
        const char* parent;
    };
    // Repeated and trailing slashes are dropped even where just the extension is removed, so
    // "//tmp//lock//" becomes "/tmp/lock". The root is its own last component and its own parent,
    // while a single relative name has an empty parent. Dots in a directory name, as in "/a.d/b",
    // start no extension, and of several dots the last one counts.
    const Case cases[] = {
        {"/tmp/scratch.tiff", "scratch.tiff", "tiff", "/tmp/scratch", "/tmp"},
        {"/tmp/scratch", "scratch", "", "/tmp/scratch", "/tmp"},
        {"/tmp/", "tmp", "", "/tmp", "/"},
        {"/tmp", "tmp", "", "/tmp", "/"},
        {"/", "/", "", "/", "/"},
        {"", "", "", "", ""},
        {"scratch.tiff", "scratch.tiff", "tiff", "scratch", ""},
        {"scratch///", "scratch", "", "scratch", ""},
        {"//tmp//lock//", "lock", "", "/tmp/lock", "/tmp"},
        {"/a/b.tar.gz", "b.tar.gz", "gz", "/a/b.tar", "/a"},
        {"/a.d/b", "b", "", "/a.d/b", "/a.d"},
        // Hidden files: the leading dot starts no extension.
        {".bashrc", ".bashrc", "", ".bashrc", ""},
        {"/home/me/.bashrc", ".bashrc", "", "/home/me/.bashrc", "/home/me"},
        {".bashrc.txt", ".bashrc.txt", "txt", ".bashrc", ""},
        // A trailing dot starts no extension either, so nothing is deleted.
        {"a.", "a.", "", "a.", ""},
        {"/x/a..", "a..", "", "/x/a..", "/x"},
        {"..", "..", "", "..", ""},
        {"scratch..tiff", "scratch..tiff", "tiff", "scratch.", ""},
        {"/x/a b.PDF", "a b.PDF", "PDF", "/x/a b", "/x"},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        SCOPED_TRACE(c.path);
        EXPECT_EQ(lastPathComponent(path), QString::fromUtf8(c.last));
        EXPECT_EQ(pathExtension(path), QString::fromUtf8(c.extension));
        EXPECT_EQ(deletingPathExtension(path), QString::fromUtf8(c.withoutExtension));
        EXPECT_EQ(deletingLastPathComponent(path), QString::fromUtf8(c.parent));
    }
}

TEST(TextPaths, AppendingComponents) {
    struct Case {
        const char* path;
        const char* component;
        const char* result;
    };
    // A leading slash in the component does not make it absolute: "/tmp" and "/a//b/" give
    // "/tmp/a/b". An empty path adds no slash, so the result stays relative.
    const Case cases[] = {
        {"/tmp", "scratch.tiff", "/tmp/scratch.tiff"},
        {"/tmp/", "scratch.tiff", "/tmp/scratch.tiff"},
        {"/", "scratch.tiff", "/scratch.tiff"},
        {"", "scratch.tiff", "scratch.tiff"},
        {"/tmp", "", "/tmp"},
        {"/tmp", "/a//b/", "/tmp/a/b"},
        {"a", "b", "a/b"},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(appendingPathComponent(QString::fromUtf8(c.path), QString::fromUtf8(c.component)),
                  QString::fromUtf8(c.result))
            << c.path << " + " << c.component;
}

TEST(TextPaths, Standardizing) {
    // Taken at run time because the expected values depend on the account that runs the tests.
    const QString home = QDir::homePath();
    struct Case {
        QString path;
        QString result;
    };
    // In an absolute path ".." removes the component before it and stops at the root: in
    // "/a/../../b" the first takes away "a", the second has nothing left to remove, and "/b"
    // remains. A tilde is expanded just at the start, and an unknown user leaves the path as it
    // was. The "~root" row expects a system where root's home is /root. Names such as "..." are
    // ordinary components.
    const Case cases[] = {
        {QStringLiteral("/a/b/../c"), QStringLiteral("/a/c")},
        {QStringLiteral("/a/./b/"), QStringLiteral("/a/b")},
        {QStringLiteral("//a///b//"), QStringLiteral("/a/b")},
        {QStringLiteral("/.."), QStringLiteral("/")},
        {QStringLiteral("/a/../../b"), QStringLiteral("/b")},
        {QStringLiteral("/"), QStringLiteral("/")},
        {QString(), QString()},
        {QStringLiteral("~"), home},
        {QStringLiteral("~/"), home},
        {QStringLiteral("~/notes/./a.txt"), home + QStringLiteral("/notes/a.txt")},
        {QStringLiteral("~root/x"), QStringLiteral("/root/x")},
        {QStringLiteral("~no-such-user-zelko/x"), QStringLiteral("~no-such-user-zelko/x")},
        {QStringLiteral("/a/~/b"), QStringLiteral("/a/~/b")},
        // Relative paths keep ".." (their parent is unknown) but lose "." and extra slashes.
        {QStringLiteral("a/./b//"), QStringLiteral("a/b")},
        {QStringLiteral("a/../b"), QStringLiteral("a/../b")},
        {QStringLiteral("./"), QStringLiteral(".")},
        {QStringLiteral("/a/.bashrc/"), QStringLiteral("/a/.bashrc")},
        {QStringLiteral("/a/...b/..."), QStringLiteral("/a/...b/...")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(standardizingPath(c.path), c.result) << c.path.toStdString();
}

} // namespace
} // namespace zelko::text
