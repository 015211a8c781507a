#pragma once

#include "capture/ClipboardEntryGroup.h"
#include "history/ClipboardContentKind.h"
#include "history/ClipboardEntry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace zelko {

// What the grouping compares of an entry's text, computed once per entry and only in the parts
// that the entry's kind compares. Texts are kept in canonical form so that plain comparisons are
// canonical ones; lengths count user-perceived characters.
struct ClipboardEntryGroupingProfile {
    // The parts of a profile; a field of a part not computed is empty.
    enum Part : unsigned {
        hostPart = 1,      // urlHost
        digitsPart = 2,    // digits, digitPattern, digitsLength
        signaturePart = 4, // codeSignature
        wordsPart = 8,     // significantWords and their order, normalizedPrefix, contentLength
        allParts = 15,
    };

    QString content;
    // Lower case, of the trimmed text read as a URL; absent without a host.
    std::optional<QString> urlHost;
    QString digits;
    // Numeric characters as "#", white space as " ", the rest kept.
    QString digitPattern;
    // The code words found anywhere in the lower-cased text, joined by "|".
    QString codeSignature;
    // Lower-cased words of 3 or more characters, stop words left out.
    QSet<QString> significantWords;
    // The same words ordered by their hashes, with the hashes, as the constructor sets them: two
    // profiles are compared by walking both lists once rather than looking up every word.
    QList<size_t> significantWordHashes;
    QStringList significantWordsByHash;
    // The first 18 characters, lower-cased and trimmed.
    QString normalizedPrefix;
    qsizetype contentLength = 0;
    qsizetype digitsLength = 0;
    unsigned parts = 0;

    ClipboardEntryGroupingProfile() = default;
    explicit ClipboardEntryGroupingProfile(const QString& content, unsigned parts = allParts);
    // `canonicalContent` is the canonical form of `content`, when the caller has it.
    ClipboardEntryGroupingProfile(const QString& content, const QString& canonicalContent, unsigned parts);

    // Computes the parts of `wanted` that are not there yet.
    void complete(unsigned wanted);
    // The parts `isSimilar` reads for two entries of `kind` before it can answer; code reads the
    // words only when the signatures differ.
    static unsigned partsFor(ClipboardContentKind kind);

    static bool isSimilar(const ClipboardEntryGroupingProfile& a, const ClipboardEntryGroupingProfile& b,
                          ClipboardContentKind kind);
    static bool isSimilarText(const ClipboardEntryGroupingProfile& a, const ClipboardEntryGroupingProfile& b);
    // 0 to 1: shared words over all words (plus 0.25 for an equal prefix), else prefixRatio.
    static double textScore(const ClipboardEntryGroupingProfile& a, const ClipboardEntryGroupingProfile& b);
    // How many significant words both have, counting no further than `enough`.
    static qsizetype sharedWordCount(const ClipboardEntryGroupingProfile& a,
                                     const ClipboardEntryGroupingProfile& b, qsizetype enough);
    // The longest common prefix of the trimmed texts over the longer one's length.
    static double prefixRatio(const ClipboardEntryGroupingProfile& a, const ClipboardEntryGroupingProfile& b);

private:
    QString m_canonicalContent;
};

using ClipboardEntryGroupingProfileCache = QHash<QUuid, ClipboardEntryGroupingProfile>;

// What the grouping compares of one entry in its kind, small enough to keep for every entry of a
// long history across filter passes: the host, the digit pattern and count, the code words as
// bits, the prefix and length, and the significant words as sorted 64-bit hashes (no text is
// held twice). Made from a profile; the words of code only when its signature does not decide.
struct ClipboardEntryGroupingDigest {
    // The entry it was made from, to notice an entry that changed under the same identifier.
    ClipboardEntry source{};
    ClipboardContentKind kind = ClipboardContentKind::text;
    bool hasHost = false;
    bool hasWords = false;
    // Code words found, bit i for the i-th code word.
    quint32 signature = 0;
    // The digits' count (numbers) or the content's (texts).
    qsizetype length = 0;
    // The host (links), the digit pattern (numbers) or the normalized prefix (texts and code).
    QString text{};
    QList<quint64> wordHashes{};

    ClipboardEntryGroupingDigest() = default;
    ClipboardEntryGroupingDigest(const ClipboardEntry& entry, ClipboardContentKind kind);
    // Made for `kind` from `entry` or from an equal text (then it takes `entry` as its source).
    bool stillDescribes(const ClipboardEntry& entry, ClipboardContentKind kind);
    // Adds the words and prefix that code compares when the signatures differ.
    void completeWords();
    // As `ClipboardEntryGroupingProfile::isSimilar` on the two entries' profiles.
    static bool isSimilar(ClipboardEntryGroupingDigest& a, ClipboardEntryGroupingDigest& b,
                          ClipboardContentKind kind);
};
using ClipboardEntryGroupingDigestCache = QHash<QUuid, ClipboardEntryGroupingDigest>;
using ContentKindOf = std::function<ClipboardContentKind(const ClipboardEntry&)>;

// Neighbours further apart than this never share a block.
inline constexpr double groupingTimeWindowSeconds = 75.0;

// Runs of consecutive similar copies, in order. Profiles are made only for neighbours of one
// kind (not files) within the time window, and dropped once compared; those in `profileCache`
// are used as they are. With `digests`, an entry's digest is kept there instead and read by the
// next pass.
QList<ClipboardEntryGroup> groupSimilarEntries(const QList<ClipboardEntry>& entries,
                                               const ContentKindOf& kindOf,
                                               ClipboardEntryGroupingProfileCache& profileCache,
                                               ClipboardEntryGroupingDigestCache* digests = nullptr);
// Entries of a list picked by their positions in it, read in place: a list split in two for
// grouping would otherwise copy every entry it holds on each search.
class ClipboardEntryPicks {
public:
    ClipboardEntryPicks() = default;
    // All of `entries` (a list passes for its picks as it is).
    ClipboardEntryPicks(QList<ClipboardEntry> entries) : m_entries(std::move(entries)), m_all(true) {}
    ClipboardEntryPicks(QList<ClipboardEntry> entries, QList<qsizetype> positions)
        : m_entries(std::move(entries)), m_positions(std::move(positions)) {}
    qsizetype size() const { return m_all ? m_entries.size() : m_positions.size(); }
    const ClipboardEntry& operator[](qsizetype i) const { return m_entries[m_all ? i : m_positions[i]]; }
    // Picks `from` on, `count` of them (all with -1), copied out.
    QList<ClipboardEntry> mid(qsizetype from, qsizetype count = -1) const;

private:
    QList<ClipboardEntry> m_entries;
    QList<qsizetype> m_positions;
    bool m_all = false;
};

// The runs of `entries` formed in pieces from the top, as far as they are read: appends to
// `groups` the runs from `from` (0, or what an earlier call returned) until at least `until`
// entries are covered and the run open there has closed, and returns where they end. The runs
// are those `groupSimilarEntries` forms, and nothing after them is compared or classified
// beyond the first entry of the next run.
qsizetype appendSimilarEntryGroups(const ClipboardEntryPicks& entries, qsizetype from, qsizetype until,
                                   const ContentKindOf& kindOf,
                                   ClipboardEntryGroupingProfileCache& profileCache,
                                   ClipboardEntryGroupingDigestCache* digests,
                                   QList<ClipboardEntryGroup>& groups);
// The grouping of a list changed in one stretch: `previousGroups` is the grouping of the old
// list; the new list keeps its first `keptFront` and last `keptBack` entries and has `middle`
// between them. Only the groups touching the changed stretch are formed again; the result equals
// `groupSimilarEntries` of the new list as long as kinds and profiles of the kept entries are
// as they were.
QList<ClipboardEntryGroup> regroupChangedEntries(QList<ClipboardEntryGroup> previousGroups,
                                                 qsizetype keptFront, const QList<ClipboardEntry>& middle,
                                                 qsizetype keptBack, const ContentKindOf& kindOf,
                                                 ClipboardEntryGroupingProfileCache& profileCache,
                                                 ClipboardEntryGroupingDigestCache* digests = nullptr);
// The grouping of a list that lost entries: `previousGroups` is the grouping of the old list and
// `kept[i]` tells whether its i-th entry stays. Entries that stay neighbours decide as they did,
// so only those that dropped entries bring together are compared, and an old group that keeps
// its entries and its boundaries is kept as it is. The result equals `groupSimilarEntries` of
// the kept entries as long as kinds and profiles are as they were.
QList<ClipboardEntryGroup> regroupKeptEntries(const QList<ClipboardEntryGroup>& previousGroups,
                                              const std::vector<bool>& kept, const ContentKindOf& kindOf,
                                              ClipboardEntryGroupingProfileCache& profileCache,
                                              ClipboardEntryGroupingDigestCache* digests = nullptr);
// `entries` must not be empty.
ClipboardEntryGroup makeGroup(const QList<ClipboardEntry>& entries, const ContentKindOf& kindOf);

// Replaces the `count` elements of `list` from `at` on with `replacement`, moving the others
// rather than copying the list.
template <typename T>
void replaceListRange(QList<T>& list, qsizetype at, qsizetype count, const QList<T>& replacement) {
    const qsizetype common = std::min(count, replacement.size());
    for (qsizetype i = 0; i < common; ++i)
        list[at + i] = replacement[i];
    if (replacement.size() > count) {
        list.insert(at + count, replacement.size() - count, T{});
        for (qsizetype i = common; i < replacement.size(); ++i)
            list[at + i] = replacement[i];
    } else if (count > replacement.size()) {
        list.remove(at + common, count - common);
    }
}

} // namespace zelko
