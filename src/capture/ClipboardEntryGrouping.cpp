/*
 * Splits a list of clipboard entries into runs of similar neighbours and turns each run into a
 * titled group. An entry is compared only with the one right before it, first by kind and date and
 * then by content. The content test works on one of two forms: a profile, which keeps the words
 * themselves, or a digest, which keeps only their hashes. Both are built by the same helpers for
 * hosts, prefixes, words and code words, and they use the same thresholds. Costly parts are made
 * on demand, and the digests are stored in the caller's cache for later passes. Two more entry
 * points take existing groups and form again only the runs that a change can have affected.
 */
#include "capture/ClipboardEntryGrouping.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Text.h"
#include "foundation/TextNeedleSet.h"

#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace zelko {

namespace {

// Counted in user-perceived characters, not code units, as are the two limits below.
constexpr qsizetype prefixLength = 18;
constexpr qsizetype wordMinimumLength = 3;
constexpr qsizetype similarLengthDifference = 18;

// The position of a word is its bit in the found mask and its place in the signature, so
// reordering the list changes both. A digest narrows the mask to 32 bits, which limits how long
// the list can grow.
const std::array<QLatin1StringView, 18> codeWords{
    QLatin1StringView("func"),   QLatin1StringView("let"),    QLatin1StringView("var"),
    QLatin1StringView("const"),  QLatin1StringView("class"),  QLatin1StringView("struct"),
    QLatin1StringView("enum"),   QLatin1StringView("return"), QLatin1StringView("if"),
    QLatin1StringView("else"),   QLatin1StringView("for"),    QLatin1StringView("while"),
    QLatin1StringView("switch"), QLatin1StringView("case"),   QLatin1StringView("import"),
    QLatin1StringView("export"), QLatin1StringView("def"),    QLatin1StringView("print"),
};

// Each word here has 3 or 4 letters, and `isStopWord` relies on that to turn other lengths away at
// once. A longer or shorter word added here would not be found until those bounds change too.
const std::array<QLatin1StringView, 9> stopWords{
    QLatin1StringView("the"), QLatin1StringView("and"),  QLatin1StringView("para"),
    QLatin1StringView("com"), QLatin1StringView("that"), QLatin1StringView("this"),
    QLatin1StringView("uma"), QLatin1StringView("que"),  QLatin1StringView("por")};

// Compares exactly, so the word has to be in lower case already.
bool isStopWord(QStringView word) {
    if (word.size() < 3 || word.size() > 4)
        return false;
    return std::any_of(stopWords.begin(), stopWords.end(),
                       [word](QLatin1StringView stopWord) { return word == stopWord; });
}

// Built on the first call and then shared. The set is made from `codeWords` in order, which is why
// bit i of a search result can be read as `codeWords[i]`.
const text::TextNeedleSet& codeWordSet() {
    static const text::TextNeedleSet set(codeWords);
    return set;
}

// An empty view gives 0, which is neither letter nor number and so ends a word. A lone surrogate
// is returned as it is.
char32_t firstCodePoint(QStringView grapheme) {
    if (grapheme.size() >= 2 && grapheme.at(0).isHighSurrogate() && grapheme.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(grapheme.at(0), grapheme.at(1));
    return grapheme.isEmpty() ? 0 : grapheme.at(0).unicode();
}

// `isNumber` covers more than the decimal digits: a fraction such as ½ or a Roman numeral sign
// also counts as part of a word.
bool isWordCharacter(char32_t c) {
    return QChar::isLetter(c) || QChar::isNumber(c);
}

// Calls `visit(character)` for every user-perceived character; a simple text is read a code unit
// at a time (CR+LF as one).
template <typename Visit> void forEachCharacter(QStringView text, Visit visit) {
    if (!text::isSimpleText(text)) {
        text::forEachGrapheme(text, [&](QStringView character) {
            visit(character);
            return true;
        });
        return;
    }
    // For "a", CR, LF, "b" the visitor is called three times, with views of 1, 2 and 1 code units.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n');
        visit(text.mid(i, pair ? 2 : 1));
        i += pair ? 1 : 0;
    }
}

// The text in lower case and canonical form, as `canonical(text.toLower())` has it. Below U+0300
// the lower case is its own canonical form.
QString loweredCanonical(const QString& text) {
    // The test has to look at the lowered text, not at the original: U+0130 is below the limit,
    // but its lower case is "i" followed by the combining dot U+0307, which is not.
    QString lower = text::lowered(text);
    return text::isSimpleText(lower) ? lower : text::canonical(lower);
}

// Which code words the canonical text holds, bit i for the i-th; with the text in lower case
// when it is at hand.
quint64 codeWordsIn(const QString& canonicalContent, const QString* lowered) {
    // `lowered` has to be the `loweredCanonical` form of the same text; passing it only saves
    // lowering the text again.
    if (lowered)
        return codeWordSet().find(*lowered);
    // A simple text holds no Kelvin sign, so its needles in any case are those of its lower case.
    if (text::isSimpleText(canonicalContent))
        return codeWordSet().findIgnoringCase(canonicalContent);
    return codeWordSet().find(loweredCanonical(canonicalContent));
}

// The code words found, in their order, joined by "|".
QString codeSignatureOf(quint64 found) {
    // The order comes from the table and not from the text: with bits 1 and 3 set the result is
    // "let|const", wherever and however often the words occur. A mask of 0 gives an empty
    // signature, which the comparisons treat as no signature at all.
    QString signature;
    for (size_t i = 0; i < codeWords.size(); ++i) {
        if (found & (quint64(1) << i)) {
            if (!signature.isEmpty())
                signature += QLatin1Char('|');
            signature += codeWords[i];
        }
    }
    return signature;
}

// The distinct significant words of a text in lower case (runs of letters and numbers of 3 or
// more characters, stop words left out) with their hashes by `seed`, ordered by hash and then
// by word. The words are pieces of `lowered`.
std::vector<std::pair<size_t, QStringView>> significantWordsOf(QStringView lowered, size_t seed) {
    std::vector<std::pair<size_t, QStringView>> words;
    // `start` is an offset in code units, while `length` counts characters, so the minimum word
    // length holds for what the user sees even where a character takes several code units.
    qsizetype start = 0;
    qsizetype length = 0;
    // Called at the first character after a word and once more at the end of the text. With
    // `length` at 0 it adds nothing, so the extra call does no harm when the text ends in a
    // separator.
    const auto endWord = [&](qsizetype end) {
        if (length >= wordMinimumLength) {
            const QStringView word = lowered.mid(start, end - start);
            if (!isStopWord(word))
                words.emplace_back(qHash(word, seed), word);
        }
        length = 0;
    };
    const auto visit = [&](qsizetype at, char32_t first) {
        if (isWordCharacter(first)) {
            if (length++ == 0)
                start = at;
        } else if (length > 0) {
            endWord(at);
        }
    };
    if (text::isSimpleText(lowered)) {
        // Every code unit is a character; the CR of CR+LF is no word character either way.
        for (qsizetype at = 0; at < lowered.size(); ++at)
            visit(at, lowered[at].unicode());
    } else {
        // The character views point into `lowered`, so subtracting the data pointers gives the
        // offset that `mid` needs.
        forEachCharacter(lowered, [&](QStringView character) {
            visit(character.data() - lowered.data(), firstCodePoint(character));
        });
    }
    // A word that runs up to the end of the text has no separator after it to close it.
    endWord(lowered.size());

    // Each word once, found by its hash in an open table rather than by sorting every repeat.
    std::vector<std::pair<size_t, QStringView>> distinct;
    // A power of two lets a mask stand in for the remainder, and at least two slots per word keep
    // the table half empty, so a probe is sure to reach a free slot. For 20 words the size goes
    // 16, 32, 64 and stops there, as 64 is not below 40.
    size_t capacity = 16;
    while (capacity < words.size() * 2)
        capacity *= 2;
    // Slots hold indexes into `distinct`; -1 marks a free one.
    std::vector<qsizetype> table(capacity, -1);
    for (const auto& word : words) {
        size_t slot = word.first & (capacity - 1);
        // Hash and word are compared together, so two different words with the same hash both stay
        // in the result, in different slots.
        while (table[slot] >= 0 && distinct[size_t(table[slot])] != word)
            slot = (slot + 1) & (capacity - 1);
        if (table[slot] < 0) {
            table[slot] = qsizetype(distinct.size());
            distinct.push_back(word);
        }
    }
    // The order by hash is what `sharedWordCount` and `sharedHashCount` need to walk two lists
    // side by side. Ordering equal hashes by word makes the result independent of where the words
    // stood in the text.
    std::sort(distinct.begin(), distinct.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    return distinct;
}

// The cut comes before the trimming, so leading white space uses up part of the 18 characters: a
// text that starts with 4 spaces keeps at most 14. Lowering can leave the canonical form, so that
// form is restored before prefixes are compared.
QString normalizedPrefixOf(const QString& canonicalContent) {
    return text::trimmedWhitespaceAndNewlines(
        text::canonical(text::graphemePrefix(canonicalContent, prefixLength).toLower()));
}

// Gives the host alone, in lower case and in its encoded form, so links that differ in path, port
// or user name still compare equal. A text with no host gives no value, as with a file URL that
// has three slashes after its colon.
std::optional<QString> hostOf(const QString& content) {
    const QString trimmed = text::trimmedWhitespaceAndNewlines(content);
    // A host follows "//", at the start or right after the scheme's ":"; the scheme ends at the
    // first ":". Other texts need no parsing.
    const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
    // A text such as "note: buy milk" has a colon but no "//" after it and is turned away here
    // without the cost of parsing.
    if (!trimmed.startsWith(QLatin1String("//")) &&
        (colon < 0 || !QStringView(trimmed).mid(colon + 1).startsWith(QLatin1String("//"))))
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty())
        return std::nullopt;
    return host;
}

} // namespace

ClipboardEntryGroupingProfile::ClipboardEntryGroupingProfile(const QString& entryContent, unsigned wanted)
    : ClipboardEntryGroupingProfile(entryContent, text::canonical(entryContent), wanted) {}

// For callers that already have the canonical form; it has to belong to `entryContent`, because
// some parts are read from one text and some from the other. With `wanted` at 0 only the two texts
// are kept, which is enough for `prefixRatio`.
ClipboardEntryGroupingProfile::ClipboardEntryGroupingProfile(const QString& entryContent,
                                                             const QString& canonicalContent, unsigned wanted)
    : content(entryContent), m_canonicalContent(canonicalContent) {
    complete(wanted);
}

// The parts a first comparison of this kind reads. Code asks for its signature only, although
// `isSimilar` may go on to the words; the caller has to complete `wordsPart` when the signatures
// do not settle it.
unsigned ClipboardEntryGroupingProfile::partsFor(ClipboardContentKind kind) {
    switch (kind) {
    case ClipboardContentKind::url:
        return hostPart;
    case ClipboardContentKind::code:
        return signaturePart;
    case ClipboardContentKind::number:
        return digitsPart;
    case ClipboardContentKind::text:
        return wordsPart;
    case ClipboardContentKind::files:
        return 0;
    }
    return 0;
}

// Adds the parts not made so far and can be called again with any mix of them. Parts already
// present are masked out first, which matters because the digits and the pattern are appended to:
// making them twice would double them.
void ClipboardEntryGroupingProfile::complete(unsigned wanted) {
    wanted &= ~parts;
    if (wanted == 0)
        return;
    parts |= wanted;
    if (wanted & hostPart)
        urlHost = hostOf(content);

    // For "12 345" this gives the digits "12345", a length of 5 and the pattern "## ###". The
    // pattern keeps the shape of a number with its separators, whatever the digits are.
    if (wanted & digitsPart) {
        if (text::isSimpleText(m_canonicalContent)) {
            // One pattern character per code unit but CR+LF, which is white space.
            digitPattern.resize(m_canonicalContent.size());
            QChar* out = digitPattern.data();
            // `out` falls one place behind `i` at each CR+LF, since the pair becomes a single
            // space.
            for (qsizetype i = 0; i < m_canonicalContent.size(); ++i) {
                const QChar c = m_canonicalContent[i];
                if (QChar::isNumber(c.unicode())) {
                    digits += c;
                    ++digitsLength;
                    *out++ = QLatin1Char('#');
                } else if (text::isWhitespaceOrNewline(c)) {
                    *out++ = QLatin1Char(' ');
                    if (c == QLatin1Char('\r') && i + 1 < m_canonicalContent.size() &&
                        m_canonicalContent[i + 1] == QLatin1Char('\n'))
                        ++i;
                } else {
                    *out++ = c;
                }
            }
            // Drops the tail left unwritten because of CR+LF pairs. `constData` does not detach,
            // so both pointers are into the same buffer.
            digitPattern.truncate(out - digitPattern.constData());
        } else {
            forEachCharacter(m_canonicalContent, [&](QStringView character) {
                if (QChar::isNumber(firstCodePoint(character))) {
                    digits += character;
                    ++digitsLength;
                    digitPattern += QLatin1Char('#');
                } else if (text::isWhitespaceCharacter(character)) {
                    digitPattern += QLatin1Char(' ');
                } else {
                    digitPattern += character;
                }
            });
        }
    }

    // Without the words there is no need for a lowered copy of the whole text, and the signature
    // can be searched in the canonical text directly.
    if ((wanted & wordsPart) == 0) {
        if (wanted & signaturePart)
            codeSignature = codeSignatureOf(codeWordsIn(m_canonicalContent, nullptr));
        return;
    }
    // The views returned by `significantWordsOf` point into this string, so it has to live until
    // the loop below has copied them.
    const QString lowered = loweredCanonical(m_canonicalContent);
    if (wanted & signaturePart)
        codeSignature = codeSignatureOf(codeWordsIn(m_canonicalContent, &lowered));

    // Set only together with the words, so `isSimilarText` can rely on it only after `wordsPart`
    // was completed.
    contentLength = text::graphemeCount(m_canonicalContent);
    const auto words = significantWordsOf(lowered, 0);
    significantWords.reserve(qsizetype(words.size()));
    significantWordHashes.reserve(qsizetype(words.size()));
    significantWordsByHash.reserve(qsizetype(words.size()));
    // The two lists run in parallel: the hash at index i belongs to the word at index i. The words
    // are distinct, so the set ends up the same size as the lists, which is how `sharedWordCount`
    // recognizes a profile filled here.
    for (const auto& [hash, word] : words) {
        QString significant = word.toString();
        significantWords.insert(significant);
        significantWordHashes.append(hash);
        significantWordsByHash.append(std::move(significant));
    }
    normalizedPrefix = normalizedPrefixOf(m_canonicalContent);
}

// Both profiles need the parts for `kind` completed before the call. Nothing is made here, and two
// profiles without their words would have equal, empty prefixes and pass as similar texts.
bool ClipboardEntryGroupingProfile::isSimilar(const ClipboardEntryGroupingProfile& a,
                                              const ClipboardEntryGroupingProfile& b,
                                              ClipboardContentKind kind) {
    switch (kind) {
    case ClipboardContentKind::url:
        return a.urlHost && b.urlHost && *a.urlHost == *b.urlHost;
    case ClipboardContentKind::code:
        // Two empty signatures say nothing about likeness, so they are left to the word score.
        if (!a.codeSignature.isEmpty() && a.codeSignature == b.codeSignature)
            return true;
        return textScore(a, b) >= 0.55;
    case ClipboardContentKind::number:
        // Numbers of 4 and 6 digits differ by 2 and are similar; those of 2 and 5 digits differ by
        // 3 and are similar only if their patterns match. A text without digits is similar to
        // none.
        return !a.digits.isEmpty() && !b.digits.isEmpty() &&
               (std::abs(a.digitsLength - b.digitsLength) < 3 || a.digitPattern == b.digitPattern);
    case ClipboardContentKind::text:
        return isSimilarText(a, b);
    case ClipboardContentKind::files:
        return false;
    }
    return false;
}

// The tests go from cheap to costly, and the first that holds decides. An equal prefix is enough
// by itself; two shared words are enough only if the lengths are at most 18 characters apart;
// otherwise the share of common words has to reach 0.6.
bool ClipboardEntryGroupingProfile::isSimilarText(const ClipboardEntryGroupingProfile& a,
                                                  const ClipboardEntryGroupingProfile& b) {
    if (a.normalizedPrefix == b.normalizedPrefix)
        return true;
    if (std::abs(a.contentLength - b.contentLength) <= similarLengthDifference) {
        if (sharedWordCount(a, b, 2) >= 2)
            return true;
    }
    return textScore(a, b) >= 0.6;
}

// Shared words divided by the distinct words of both texts together. With 4 and 5 words, 3 of them
// shared, that is 3 / (4 + 5 - 3) = 0.5, too little for code at 0.55; an equal prefix lifts it to
// 0.75. `isSimilarText` gets here only when the prefixes differ, so the bonus does not apply
// there.
double ClipboardEntryGroupingProfile::textScore(const ClipboardEntryGroupingProfile& a,
                                                const ClipboardEntryGroupingProfile& b) {
    if (a.significantWords.isEmpty() || b.significantWords.isEmpty())
        return prefixRatio(a, b);
    // No more than the words of `a` can be shared, so this limit does not cut the count short.
    const qsizetype shared = sharedWordCount(a, b, a.significantWords.size());
    const qsizetype all = a.significantWords.size() + b.significantWords.size() - shared;
    double score = double(shared) / double(all);
    if (a.normalizedPrefix == b.normalizedPrefix)
        score += 0.25;
    return std::min(score, 1.0);
}

// Counts common words up to `enough` by walking both hash lists in ascending order, moving on
// whichever side has the smaller hash. Equal hashes are confirmed by comparing the words, so a
// collision is not counted as a match.
qsizetype ClipboardEntryGroupingProfile::sharedWordCount(const ClipboardEntryGroupingProfile& a,
                                                         const ClipboardEntryGroupingProfile& b,
                                                         qsizetype enough) {
    qsizetype shared = 0;
    // The lists are usable only if they cover the whole set; equal sizes are taken as the sign of
    // that.
    const auto ordered = [](const ClipboardEntryGroupingProfile& p) {
        return p.significantWordHashes.size() == p.significantWords.size() &&
               p.significantWordsByHash.size() == p.significantWords.size();
    };
    if (!ordered(a) || !ordered(b)) {
        // A profile whose words were set by hand.
        for (const QString& word : a.significantWords) {
            if (b.significantWords.contains(word) && ++shared >= enough)
                break;
        }
        return shared;
    }
    const QList<size_t>& left = a.significantWordHashes;
    const QList<size_t>& right = b.significantWordHashes;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < left.size() && j < right.size() && shared < enough) {
        if (left[i] < right[j]) {
            ++i;
        } else if (right[j] < left[i]) {
            ++j;
        } else {
            // Words of one hash on both sides: compared as texts, each word of a set once.
            const size_t hash = left[i];
            qsizetype leftEnd = i;
            while (leftEnd < left.size() && left[leftEnd] == hash)
                ++leftEnd;
            qsizetype rightEnd = j;
            while (rightEnd < right.size() && right[rightEnd] == hash)
                ++rightEnd;
            for (qsizetype x = i; x < leftEnd; ++x) {
                for (qsizetype y = j; y < rightEnd; ++y) {
                    if (a.significantWordsByHash[x] == b.significantWordsByHash[y]) {
                        ++shared;
                        break;
                    }
                }
            }
            i = leftEnd;
            j = rightEnd;
        }
    }
    // A block of equal hashes is finished even after the limit is reached, so `shared` can go past
    // it and is cut back here.
    return std::min(shared, enough);
}

// The length of the common beginning divided by the length of the longer text, in characters:
// "abcd" and "abxyz" share 2 of 5 and score 0.4. It reads only `content`, so it works on profiles
// for which no part was completed.
double ClipboardEntryGroupingProfile::prefixRatio(const ClipboardEntryGroupingProfile& a,
                                                  const ClipboardEntryGroupingProfile& b) {
    const QString left = text::canonical(text::trimmedWhitespaceAndNewlines(a.content));
    const QString right = text::canonical(text::trimmedWhitespaceAndNewlines(b.content));
    // A text of nothing but white space is like no other, and returning here also keeps the
    // division below from having a zero divisor.
    if (left.isEmpty() || right.isEmpty())
        return 0;
    if (text::isSimpleText(left) && text::isSimpleText(right)) {
        // Characters are code units but CR+LF: a CR in common is a common character only when
        // neither text goes on with the LF of a pair.
        qsizetype common = 0;
        const qsizetype shorter = std::min(left.size(), right.size());
        while (common < shorter && left[common] == right[common])
            ++common;
        const auto pairedAt = [](const QString& s, qsizetype i) {
            return i < s.size() && s[i] == QLatin1Char('\n');
        };
        // For "a", CR, LF against "a", CR, "b" the loop stops at 2 common code units, but the left
        // text has CR+LF as one character. Stepping back leaves 1 common character out of 3.
        if (common > 0 && left[common - 1] == QLatin1Char('\r') &&
            (pairedAt(left, common) || pairedAt(right, common)))
            --common;
        return double(text::graphemeCount(left.left(common))) /
               double(std::max(text::graphemeCount(left), text::graphemeCount(right)));
    }
    const QStringList leftCharacters = text::graphemes(left);
    const QStringList rightCharacters = text::graphemes(right);
    qsizetype common = 0;
    const qsizetype shorter = std::min(leftCharacters.size(), rightCharacters.size());
    while (common < shorter && leftCharacters[common] == rightCharacters[common])
        ++common;
    return double(common) / double(std::max(leftCharacters.size(), rightCharacters.size()));
}

namespace {

using Digest = ClipboardEntryGroupingDigest;

// Any fixed seed: the hashes stand for words only within one process.
constexpr size_t wordHashSeed = 0x5a17e1c0u;

// Equal hashes on both sides, each hash of one list matched once, counting no further than
// `enough`.
qsizetype sharedHashCount(const QList<quint64>& left, const QList<quint64>& right, qsizetype enough) {
    // Both lists have to be in ascending order. Unlike in `sharedWordCount`, equal hashes are
    // taken as equal words, because a digest does not keep the words to compare.
    qsizetype shared = 0;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < left.size() && j < right.size() && shared < enough) {
        if (left[i] < right[j]) {
            ++i;
        } else if (right[j] < left[i]) {
            ++j;
        } else {
            // Moving on both sides uses up each match: 5, 5 against a single 5 counts 1.
            ++shared;
            ++i;
            ++j;
        }
    }
    return shared;
}

// The counterpart of `textScore` for digests. Both need `completeWords` first: it fills the hashes
// and also puts the normalized prefix into `text`, which the bonus compares.
double digestTextScore(const Digest& a, const Digest& b) {
    if (a.wordHashes.isEmpty() || b.wordHashes.isEmpty()) {
        using Profile = ClipboardEntryGroupingProfile;
        // Profiles made with no parts cost little beyond their two texts, and they live until the
        // full expression ends, so passing them by reference is fine.
        return Profile::prefixRatio(Profile(a.source.content(), a.source.canonicalContent(), 0),
                                    Profile(b.source.content(), b.source.canonicalContent(), 0));
    }
    const qsizetype shared = sharedHashCount(a.wordHashes, b.wordHashes, a.wordHashes.size());
    const qsizetype all = a.wordHashes.size() + b.wordHashes.size() - shared;
    double score = double(shared) / double(all);
    if (a.text == b.text)
        score += 0.25;
    return std::min(score, 1.0);
}

} // namespace

// `text` and `length` change their meaning with the kind: the host for links, the digit pattern
// and digit count for numbers, the normalized prefix and character count for text. Digests are
// therefore comparable only within one kind. The entry itself is kept so that words can be added
// later and a changed content can be noticed.
ClipboardEntryGroupingDigest::ClipboardEntryGroupingDigest(const ClipboardEntry& entry,
                                                           ClipboardContentKind entryKind)
    : source(entry), kind(entryKind) {
    using Profile = ClipboardEntryGroupingProfile;
    // The mask of found code words is narrowed to `quint32` below, one bit for each word.
    static_assert(std::tuple_size_v<decltype(codeWords)> <= 32);
    switch (kind) {
    case ClipboardContentKind::url: {
        const Profile profile(entry.content(), entry.canonicalContent(), Profile::hostPart);
        // Tells a link without a host from the empty `text` it leaves, so that two such links do
        // not count as similar.
        hasHost = profile.urlHost.has_value();
        text = profile.urlHost.value_or(QString());
        break;
    }
    case ClipboardContentKind::number: {
        const Profile profile(entry.content(), entry.canonicalContent(), Profile::digitsPart);
        length = profile.digitsLength;
        text = profile.digitPattern;
        break;
    }
    case ClipboardContentKind::code:
        // The words are left out until a comparison of code needs them.
        signature = quint32(codeWordsIn(entry.canonicalContent(), nullptr));
        break;
    case ClipboardContentKind::text:
        completeWords();
        break;
    case ClipboardContentKind::files:
        break;
    }
}

// Checks from cheap to costly: the kind, then whether both entries share their data, then the
// contents. Where only the contents are equal, the digest takes over the new entry, so the next
// check of that entry ends at the quick test. A false result means the digest has to be built
// again.
bool ClipboardEntryGroupingDigest::stillDescribes(const ClipboardEntry& entry,
                                                  ClipboardContentKind entryKind) {
    if (entryKind != kind)
        return false;
    if (source.isSharedWith(entry))
        return true;
    if (!QAnyStringView::equal(source.contentView(), entry.contentView()))
        return false;
    source = entry;
    return true;
}

// Overwrites `text` and `length`, so it fits only kinds that do not use these for something else:
// it is called for text on construction and for code during a comparison. Further calls return at
// once.
void ClipboardEntryGroupingDigest::completeWords() {
    if (hasWords)
        return;
    // The words of a profile, hashed without being copied.
    const QString canonicalContent = source.canonicalContent();
    const QString lowered = loweredCanonical(canonicalContent);
    const auto words = significantWordsOf(lowered, wordHashSeed);
    hasWords = true;
    text = normalizedPrefixOf(canonicalContent);
    length = text::graphemeCount(canonicalContent);
    wordHashes.reserve(qsizetype(words.size()));
    for (const auto& word : words)
        wordHashes.append(quint64(word.first));
}

// Takes the digests as mutable because a comparison of code may add their words. The rules and
// thresholds follow those of the profiles, so an entry groups alike by either form unless word
// hashes collide.
bool ClipboardEntryGroupingDigest::isSimilar(ClipboardEntryGroupingDigest& a, ClipboardEntryGroupingDigest& b,
                                             ClipboardContentKind kind) {
    switch (kind) {
    case ClipboardContentKind::url:
        return a.hasHost && b.hasHost && a.text == b.text;
    case ClipboardContentKind::code:
        if (a.signature != 0 && a.signature == b.signature)
            return true;
        a.completeWords();
        b.completeWords();
        return digestTextScore(a, b) >= 0.55;
    case ClipboardContentKind::number:
        return a.length > 0 && b.length > 0 && (std::abs(a.length - b.length) < 3 || a.text == b.text);
    case ClipboardContentKind::text:
        if (a.text == b.text)
            return true;
        if (std::abs(a.length - b.length) <= similarLengthDifference &&
            sharedHashCount(a.wordHashes, b.wordHashes, 2) >= 2)
            return true;
        return digestTextScore(a, b) >= 0.6;
    case ClipboardContentKind::files:
        return false;
    }
    return false;
}

namespace {

// The texts of one grouping pass, looked up once per pass rather than once per group.
class GroupTitles {
public:
    // The reference points into the hash and is good only until another kind is inserted, so
    // callers use or copy the title straight away.
    const QString& kindTitle(ClipboardContentKind kind) {
        auto found = m_kindTitles.constFind(kind);
        if (found == m_kindTitles.cend())
            found = m_kindTitles.insert(kind, content_kind::title(kind));
        return *found;
    }
    QString blockTitle(ClipboardContentKind kind) {
        if (!m_blockFormat)
            m_blockFormat = appLocalizedString(QStringLiteral("%1 Block"));
        return m_blockFormat->arg(kindTitle(kind));
    }
    QString countSubtitle(qsizetype count) {
        if (!m_countFormat)
            m_countFormat = appLocalizedString(QStringLiteral("%1 consecutive copies"));
        return m_countFormat->arg(count);
    }

private:
    QHash<ClipboardContentKind, QString> m_kindTitles;
    std::optional<QString> m_blockFormat;
    std::optional<QString> m_countFormat;
};

// The upper-case identifiers joined by "-", written straight into one text: a block can hold
// thousands of entries.
QString groupID(const QList<ClipboardEntry>& entries) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    constexpr qsizetype uuidLength = 36;
    // Each identifier takes 36 characters and one separator, and the last needs no separator: two
    // entries give 2 * 37 - 1 = 73. The list must not be empty. The text starts uninitialized, so
    // the writes below have to fill it exactly.
    QString id(entries.size() * (uuidLength + 1) - 1, Qt::Uninitialized);
    QChar* out = id.data();
    // Writes the highest digit first and keeps leading zeros, which holds the width of every
    // identifier at 36.
    const auto writeHex = [&out](quint64 value, int digits) {
        for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
            *out++ = QLatin1Char(hexDigits[(value >> shift) & 0xF]);
    };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i > 0)
            *out++ = QLatin1Char('-');
        const QUuid& uuid = entries[i].id();
        writeHex(uuid.data1, 8);
        *out++ = QLatin1Char('-');
        writeHex(uuid.data2, 4);
        *out++ = QLatin1Char('-');
        writeHex(uuid.data3, 4);
        *out++ = QLatin1Char('-');
        // The fourth block of an identifier is made of the first two bytes of `data4`, and the
        // remaining six bytes form the last block of 12 digits.
        writeHex((quint64(uuid.data4[0]) << 8) | uuid.data4[1], 4);
        *out++ = QLatin1Char('-');
        quint64 node = 0;
        for (int b = 2; b < 8; ++b)
            node = (node << 8) | uuid.data4[b];
        writeHex(node, 12);
    }
    return id;
}

ClipboardEntryGroup makeGroup(QList<ClipboardEntry> entries, ClipboardContentKind kind, GroupTitles& titles) {
    Q_ASSERT(!entries.isEmpty());
    ClipboardEntryGroup group;
    // The id follows from the entries and their order, so a run formed again from the same entries
    // gets the same id, and one that gains or loses an entry gets another. It has to be made
    // before `entries` is moved away below.
    group.id = groupID(entries);
    if (entries.size() == 1) {
        group.title = titles.kindTitle(kind);
    } else {
        group.title = titles.blockTitle(kind);
        group.subtitle = titles.countSubtitle(entries.size());
    }
    group.entries = std::move(entries);
    return group;
}

// Decides whether an entry joins the run of the entry before it. Every decision is of an entry
// with the one before it, so two profiles at a time are enough: profiles the caller keeps are
// used, others are made here and dropped, and a long history is not held a second time as
// profiles.
class RunJoiner {
public:
    // Keeps references to the caller's objects, so a joiner must not outlive the pass it was made
    // for. `digests` may be null; entries are then compared by profiles alone.
    RunJoiner(const ContentKindOf& kindOf, ClipboardEntryGroupingProfileCache& profileCache,
              ClipboardEntryGroupingDigestCache* digests, qsizetype expectedEntries)
        : m_kindOf(kindOf), m_profileCache(profileCache), m_digests(digests) {
        // Room for every entry spares growing the table; adding a digest can still move others
        // within their block of it.
        if (m_digests)
            m_digests->reserve(m_digests->size() + expectedEntries);
    }

    ClipboardContentKind kindOf(const ClipboardEntry& entry) const { return m_kindOf(entry); }

    // `last` comes right before `entry`, of kind `lastKind`.
    bool joins(const ClipboardEntry& last, ClipboardContentKind lastKind, const ClipboardEntry& entry,
               ClipboardContentKind kind) {
        // The costly content test comes last. The time window lies between neighbours and not from
        // the start of the run, so a long run may span far more than the window. Entries of files
        // are never joined and each forms its own group.
        return kind == lastKind && kind != ClipboardContentKind::files &&
               std::abs(entry.date().secondsSince(last.date())) <= groupingTimeWindowSeconds &&
               similar(entry, last, kind);
    }

private:
    using Profile = ClipboardEntryGroupingProfile;
    struct Made {
        QUuid id;
        Profile profile;
        bool isSet = false;
    };

    // Gives the caller's profile if there is one, or else one of the two made here. `other` is the
    // second entry of the pair, whose slot must be spared because the caller may hold a reference
    // to it. For A, B, C: the pair A, B puts B in slot 0 and A in slot 1; then C replaces A, and B
    // is found again.
    Profile& profileOf(const ClipboardEntry& entry, const QUuid& other) {
        if (const auto kept = m_profileCache.find(entry.id()); kept != m_profileCache.end())
            return *kept;
        for (Made& slot : m_made) {
            if (slot.isSet && slot.id == entry.id())
                return slot.profile;
        }
        Made& slot = m_made[0].isSet && m_made[0].id == other ? m_made[1] : m_made[0];
        slot = Made{entry.id(), Profile(entry.content(), entry.canonicalContent(), 0), true};
        return slot.profile;
    }

    // Finds the digest by entry id, adds it if there is none and builds it again if the content or
    // kind has changed. The entry looked up last is recognized by its address, which saves a
    // search in the cache when it comes back as the earlier half of the next pair.
    Digest& digestOf(const ClipboardEntry& entry, ClipboardContentKind kind) {
        if (m_lastLooked == &entry && m_lastDigest->kind == kind)
            return *m_lastDigest;
        auto found = m_digests->find(entry.id());
        if (found == m_digests->end())
            found = m_digests->insert(entry.id(), Digest(entry, kind));
        else if (!found->stillDescribes(entry, kind))
            *found = Digest(entry, kind);
        m_lastLooked = &entry;
        m_lastDigest = &*found;
        return *found;
    }

    bool similar(const ClipboardEntry& a, const ClipboardEntry& b, ClipboardContentKind kind) {
        // One entry with a kept profile sends both to the profile path, since a profile and a
        // digest cannot be compared with each other.
        if (m_digests && !m_profileCache.contains(a.id()) && !m_profileCache.contains(b.id())) {
            // `b` comes right before `a` in the list: it was the `a` of the previous pair.
            Digest* before = &digestOf(b, kind);
            // A larger size afterwards shows that a digest was inserted. `b` is looked up first so
            // that `a` is the one remembered for the next pair.
            const qsizetype kept = m_digests->size();
            Digest& after = digestOf(a, kind);
            // Adding `a`'s digest may have moved `b`'s.
            if (m_digests->size() != kept)
                before = &*m_digests->find(b.id());
            return Digest::isSimilar(after, *before, kind);
        }
        Profile& profileA = profileOf(a, b.id());
        Profile& profileB = profileOf(b, a.id());
        const unsigned parts = Profile::partsFor(kind);
        profileA.complete(parts);
        profileB.complete(parts);
        // Code compares words only when the signatures do not decide.
        if (kind == ClipboardContentKind::code &&
            !(!profileA.codeSignature.isEmpty() && profileA.codeSignature == profileB.codeSignature)) {
            profileA.complete(Profile::wordsPart);
            profileB.complete(Profile::wordsPart);
        }
        return Profile::isSimilar(profileA, profileB, kind);
    }

    const ContentKindOf& m_kindOf;
    ClipboardEntryGroupingProfileCache& m_profileCache;
    ClipboardEntryGroupingDigestCache* m_digests;
    std::array<Made, 2> m_made;
    // The digest found last, good until another is added.
    const ClipboardEntry* m_lastLooked = nullptr;
    Digest* m_lastDigest = nullptr;
};

// Appends the runs of `entries` from `from`, which starts one, to `groups`: on until at least
// `until` entries are covered and the run open there has closed. Returns where the runs end.
template <typename Entries>
qsizetype appendGroups(const Entries& entries, qsizetype from, qsizetype until, const ContentKindOf& kindOf,
                       ClipboardEntryGroupingProfileCache& profileCache,
                       ClipboardEntryGroupingDigestCache* digests, GroupTitles& titles,
                       QList<ClipboardEntryGroup>& groups) {
    // Starting at or past the end adds no group and reports the list as finished.
    if (from >= entries.size())
        return entries.size();
    // A run can reach the end of the list, so the digests get room for all that may be read.
    RunJoiner joiner(kindOf, profileCache, digests, entries.size() - from);
    qsizetype runStart = from;
    ClipboardContentKind runKind = joiner.kindOf(entries[from]);
    ClipboardContentKind lastKind = runKind;
    for (qsizetype i = from + 1; i < entries.size(); ++i) {
        const ClipboardEntry& entry = entries[i];
        const ClipboardContentKind kind = joiner.kindOf(entry);
        const bool joins = joiner.joins(entries[i - 1], lastKind, entry, kind);
        lastKind = kind;
        if (joins)
            continue;
        groups.append(makeGroup(entries.mid(runStart, i - runStart), runKind, titles));
        // The limit is looked at only when a run closes, so no group is cut in two. With runs of
        // 3, 4 and 2 entries and `until` at 5, the first closes at 3 and the walk goes on; the
        // second closes at 7, which is returned and can serve as the next `from`.
        if (i >= until)
            return i;
        runStart = i;
        runKind = kind;
    }
    // The last run has no entry after it to close it.
    groups.append(makeGroup(entries.mid(runStart), runKind, titles));
    return entries.size();
}

// With `until` at the size of the list the early return cannot be reached, so the whole list is
// grouped.
void appendGroups(const QList<ClipboardEntry>& entries, const ContentKindOf& kindOf,
                  ClipboardEntryGroupingProfileCache& profileCache,
                  ClipboardEntryGroupingDigestCache* digests, GroupTitles& titles,
                  QList<ClipboardEntryGroup>& groups) {
    appendGroups(entries, 0, entries.size(), kindOf, profileCache, digests, titles, groups);
}

} // namespace

// Makes one group of the entries as given, without testing that they are similar; the first one
// decides the kind in the title. The list must not be empty.
ClipboardEntryGroup makeGroup(const QList<ClipboardEntry>& entries, const ContentKindOf& kindOf) {
    GroupTitles titles;
    return makeGroup(entries, kindOf(entries.first()), titles);
}

// Every entry lands in exactly one group, and the order of the list is kept. `digests` may be
// null.
QList<ClipboardEntryGroup> groupSimilarEntries(const QList<ClipboardEntry>& entries,
                                               const ContentKindOf& kindOf,
                                               ClipboardEntryGroupingProfileCache& profileCache,
                                               ClipboardEntryGroupingDigestCache* digests) {
    QList<ClipboardEntryGroup> groups;
    GroupTitles titles;
    appendGroups(entries, kindOf, profileCache, digests, titles, groups);
    return groups;
}

// Groups a list in portions: start with `from` at 0, then pass the returned position until it
// equals the size of the list. A position in the middle of a run would split that run.
qsizetype appendSimilarEntryGroups(const ClipboardEntryPicks& entries, qsizetype from, qsizetype until,
                                   const ContentKindOf& kindOf,
                                   ClipboardEntryGroupingProfileCache& profileCache,
                                   ClipboardEntryGroupingDigestCache* digests,
                                   QList<ClipboardEntryGroup>& groups) {
    GroupTitles titles;
    return appendGroups(entries, from, until, kindOf, profileCache, digests, titles, groups);
}

// A negative count means up to the end, as with `QList::mid`, so the grouping template can treat
// both kinds of list alike. A start beyond the end gives an empty list.
QList<ClipboardEntry> ClipboardEntryPicks::mid(qsizetype from, qsizetype count) const {
    const qsizetype end = count < 0 ? size() : std::min(size(), from + count);
    QList<ClipboardEntry> picked;
    picked.reserve(std::max<qsizetype>(0, end - from));
    for (qsizetype i = from; i < end; ++i)
        picked.append((*this)[i]);
    return picked;
}

// `keptFront` and `keptBack` count the old entries that stay at either end, and `middle` replaces
// those between. With groups of 3, 2 and 4 entries, 4 kept in front and 3 at the back, the first
// group stays. The stretch to group again is the first entry of the second group, then `middle`,
// then the last 3 entries of the third.
QList<ClipboardEntryGroup> regroupChangedEntries(QList<ClipboardEntryGroup> groups, qsizetype keptFront,
                                                 const QList<ClipboardEntry>& middle, qsizetype keptBack,
                                                 const ContentKindOf& kindOf,
                                                 ClipboardEntryGroupingProfileCache& profileCache,
                                                 ClipboardEntryGroupingDigestCache* digests) {
    // Runs are decided by neighbouring pairs alone, so a group that closed before the last kept
    // front entry, or opened after the first kept back entry, stays as it was. The groups holding
    // those two entries are formed again together with everything between them.
    const QList<ClipboardEntryGroup>& previous = groups; // reads never detach
    qsizetype total = 0;
    for (const auto& group : previous)
        total += group.entries.size();
    Q_ASSERT(keptFront >= 0 && keptBack >= 0 && keptFront + keptBack <= total);

    qsizetype first = groups.size();    // first group formed again
    qsizetype last = groups.size() - 1; // last group formed again
    qsizetype firstStart = total;
    qsizetype lastStart = total;
    qsizetype start = 0;
    // Index of the first kept back entry in the old list; equal to `total` when none is kept.
    const qsizetype backStart = total - keptBack;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const qsizetype end = start + previous[g].entries.size();
        // `first` still being the group count means it has not been found yet. With nothing kept
        // in front the very first group is taken, since no earlier entry can hold a boundary.
        if (first == groups.size() && (keptFront == 0 || end > keptFront - 1)) {
            first = g;
            firstStart = start;
        }
        // With nothing kept at the back `last` remains the final group, so everything from `first`
        // on is replaced.
        if (keptBack > 0 && end > backStart) {
            last = g;
            lastStart = start;
            break;
        }
        start = end;
    }

    QList<ClipboardEntry> stretch;
    if (first <= last) {
        // Both pieces may come from the same old group, when the change lies inside it. With an
        // empty `middle` the two kept entries at the gap become neighbours and are compared for
        // the first time.
        stretch = previous[first].entries.mid(0, keptFront - firstStart);
        stretch.append(middle);
        if (keptBack > 0)
            stretch.append(previous[last].entries.mid(backStart - lastStart));
    } else {
        // Reached when there are no old groups: the range to replace is empty, `last - first + 1`
        // being 0, and the new groups are simply inserted.
        first = groups.size();
        last = first - 1;
        stretch = middle;
    }

    GroupTitles titles;
    QList<ClipboardEntryGroup> formed;
    appendGroups(stretch, kindOf, profileCache, digests, titles, formed);
    replaceListRange(groups, first, last - first + 1, formed);
    return groups;
}

// `kept` has one flag for each old entry, counted through the groups in order. Only pairs that
// became neighbours through a removal are compared; the other boundaries are taken from the old
// groups. Dropping B from the groups A, B, C and D compares A with C, while the group of D is
// reused as it was.
QList<ClipboardEntryGroup> regroupKeptEntries(const QList<ClipboardEntryGroup>& previousGroups,
                                              const std::vector<bool>& kept, const ContentKindOf& kindOf,
                                              ClipboardEntryGroupingProfileCache& profileCache,
                                              ClipboardEntryGroupingDigestCache* digests) {
    QList<ClipboardEntryGroup> groups;
    GroupTitles titles;
    // No extra room is asked for, as only the new pairs can add digests.
    RunJoiner joiner(kindOf, profileCache, digests, 0);
    // The open run: its entries, and where they came from while they are one whole old group.
    QList<ClipboardEntry> run;
    ClipboardContentKind runKind = ClipboardContentKind::text;
    qsizetype runGroup = -1; // the old group the run is a start of, -1 when it is not
    // Points into `previousGroups`, which stays unchanged during the walk, and not into `run`,
    // whose entries move as it grows.
    const ClipboardEntry* last = nullptr;
    ClipboardContentKind lastKind = ClipboardContentKind::text;
    // Whether the entry before the current one in the old list was kept.
    bool previousKept = false;
    const auto closeRun = [&] {
        if (run.isEmpty())
            return;
        // A whole old group with the same neighbours as before is the same group.
        if (runGroup >= 0 && previousGroups[runGroup].entries.size() == run.size())
            groups.append(previousGroups[runGroup]);
        else
            groups.append(makeGroup(std::move(run), runKind, titles));
        // The list may have been moved from, so it is set to a known empty state before the next
        // run.
        run = {};
        runGroup = -1;
    };
    size_t position = 0;
    for (qsizetype g = 0; g < previousGroups.size(); ++g) {
        const QList<ClipboardEntry>& entries = previousGroups[g].entries;
        for (qsizetype i = 0; i < entries.size(); ++i, ++position) {
            Q_ASSERT(position < kept.size());
            const bool keep = kept[position];
            const bool neighbours = previousKept;
            previousKept = keep;
            if (!keep) {
                // The group loses an entry: whatever the run becomes, it is not that group.
                if (runGroup == g)
                    runGroup = -1;
                continue;
            }
            const ClipboardEntry& entry = entries[i];
            ClipboardContentKind kind;
            bool joins;
            // Within an old group the entry has the kind of the one before it, so the kind is
            // asked for only at a group boundary.
            if (last && neighbours) {
                // Neighbours before: they decide as they did, by the old group boundary.
                joins = i > 0;
                kind = joins ? lastKind : joiner.kindOf(entry);
            } else {
                // Entries between this one and `last` were removed, or this is the first kept
                // entry, which joins nothing.
                kind = joiner.kindOf(entry);
                joins = last && joiner.joins(*last, lastKind, entry, kind);
            }
            if (!joins) {
                closeRun();
                runKind = kind;
                // A run that starts further inside an old group has lost that group's beginning
                // and cannot stand for it.
                runGroup = i == 0 ? g : -1;
            } else if (runGroup != g) {
                // The run has taken in entries of another old group, so it has to be built as a
                // new one.
                runGroup = -1;
            }
            run.append(entry);
            last = &entry;
            lastKind = kind;
        }
    }
    // No later entry closes the final run; with nothing kept, `run` is empty and no group is
    // added.
    closeRun();
    return groups;
}

} // namespace zelko
