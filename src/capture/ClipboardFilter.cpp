#include "capture/ClipboardFilter.h"

#include "foundation/Text.h"

#include <QThread>
#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace zelko {

namespace {

bool isMark(QChar c) {
    const auto category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

bool needsComposition(const QString& text) {
    // Below U+0300 nothing combines or decomposes, so such text is already canonical.
    for (const QChar c : text) {
        if (c.unicode() >= 0x300)
            return true;
    }
    return false;
}

// Both canonical, `query` not empty.
bool containsCanonical(QStringView canonicalContent, const QString& query) {
    qsizetype from = 0;
    while (true) {
        const qsizetype found = canonicalContent.indexOf(query, from, Qt::CaseInsensitive);
        if (found < 0)
            return false;
        // A match that ends inside a character (before a combining mark) is no match: "e" does
        // not find the "e" of an accented letter.
        const qsizetype end = found + query.size();
        if (end >= canonicalContent.size() || !isMark(canonicalContent.at(end)))
            return true;
        from = found + 1;
    }
}

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char asciiLower(uchar c) {
    return char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
}

// How common an ASCII character is in text, 0 for the rarest: letters by their frequency in
// English, digits and signs rarer than any letter.
int commonness(char c) {
    static constexpr char byFrequency[] = "zqjxkvbpygfwmucldrhsnioate";
    if (c >= 'a' && c <= 'z')
        return 1 + int(std::strchr(byFrequency, c) - byFrequency);
    return c == ' ' ? 30 : 0;
}

// Latin-1 text has no combining marks, and no character beyond ASCII in it folds to one within
// ASCII: for a query of ASCII alone, comparing bytes with ASCII case folding finds what the
// folding search finds. The query's rarest character is looked for, in either case, with
// memchr, which a long text without the query mostly is; the rest is compared around it.
bool containsAsciiIgnoringCase(QLatin1StringView text, QStringView query) {
    const qsizetype starts = text.size() - query.size() + 1;
    if (starts <= 0)
        return false;
    qsizetype anchor = 0;
    for (qsizetype i = 1; i < query.size(); ++i) {
        if (commonness(asciiLower(uchar(query[i].unicode()))) <
            commonness(asciiLower(uchar(query[anchor].unicode()))))
            anchor = i;
    }
    // The anchor's places in the text, for the starts 0 to `starts` - 1.
    const char* const first = text.data() + anchor;
    const char* const end = first + starts;
    const char lower = asciiLower(uchar(query[anchor].unicode()));
    const char upper = lower >= 'a' && lower <= 'z' ? char(lower - ('a' - 'A')) : lower;
    const auto next = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, size_t(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    const char* nextLower = next(first, lower);
    const char* nextUpper = upper == lower ? end : next(first, upper);
    while (true) {
        const char* at = std::min(nextLower, nextUpper);
        if (at == end)
            return false;
        const char* start = at - anchor;
        qsizetype i = 0;
        while (i < query.size() && asciiLower(uchar(start[i])) == asciiLower(uchar(query[i].unicode())))
            ++i;
        if (i == query.size())
            return true;
        if (at == nextLower)
            nextLower = next(at + 1, lower);
        else
            nextUpper = next(at + 1, upper);
    }
}

bool containsCanonical(QAnyStringView canonicalContent, const QString& query, bool queryIsAscii) {
    return canonicalContent.visit([&](auto text) {
        if constexpr (std::is_same_v<decltype(text), QLatin1StringView>) {
            if (queryIsAscii)
                return containsAsciiIgnoringCase(text, query);
            // Not Qt's Latin-1 search: it does not fold as the UTF-16 one does ("\u0178" does
            // not find "\u00ff").
            return containsCanonical(QStringView(QString(text)), query);
        } else if constexpr (std::is_same_v<decltype(text), QStringView>) {
            return containsCanonical(text, query);
        } else {
            return containsCanonical(QStringView(QAnyStringView(text).toString()), query);
        }
    });
}

QString searchText(const QString& query) {
    QString trimmed = text::trimmedWhitespaceAndNewlines(query);
    if (needsComposition(trimmed))
        trimmed = text::canonical(trimmed);
    return trimmed;
}

// A stretch this long is searched on several threads.
constexpr qsizetype parallelSearchEntries = 4096;
constexpr int searchThreads = 4;

// Whether each live entry of `entries` from `from` to `to` holds `search` (as `searchText` gives
// it, not empty). A search reads every text, so a long stretch is split between threads: each
// reads its own entries (their canonical forms are made safely from any thread) and writes its
// own flags.
std::vector<char> searchMatches(const QList<ClipboardEntry>& entries, qsizetype from, qsizetype to,
                                const QString& search) {
    const bool searchIsAscii = isAscii(search);
    std::vector<char> matches(size_t(std::max<qsizetype>(0, to - from)), 0);
    const auto searchPart = [&](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i) {
            const ClipboardEntry& entry = entries[i];
            matches[size_t(i - from)] =
                !entry.isDeleted() && containsCanonical(entry.canonicalContentView(), search, searchIsAscii);
        }
    };
    const qsizetype count = to - from;
    const int parts =
        count < parallelSearchEntries ? 1 : std::clamp(QThread::idealThreadCount(), 1, searchThreads);
    std::vector<std::thread> helpers;
    for (int part = 1; part < parts; ++part) {
        const qsizetype begin = from + count * part / parts;
        const qsizetype end = from + count * (part + 1) / parts;
        try {
            helpers.emplace_back(searchPart, begin, end);
        } catch (const std::system_error&) {
            // No thread to be had: this one searches that part too.
            searchPart(begin, end);
        }
    }
    searchPart(from, from + count / parts);
    for (std::thread& helper : helpers)
        helper.join();
    return matches;
}

// Appends the entries of `entries` from `from` to `to` that pass both filters; `search` as
// `searchText` gives it.
void appendFiltered(const QList<ClipboardEntry>& entries, qsizetype from, qsizetype to, const QString& search,
                    const QSet<ClipboardContentKind>& selectedContentKinds, const ContentKindOf& kindOf,
                    QList<ClipboardEntry>& result) {
    const std::vector<char> matches =
        search.isEmpty() ? std::vector<char>() : searchMatches(entries, from, to, search);
    for (qsizetype i = from; i < to; ++i) {
        const ClipboardEntry& entry = entries[i];
        if (entry.isDeleted())
            continue;
        if (!search.isEmpty() && !matches[size_t(i - from)])
            continue;
        if (!selectedContentKinds.isEmpty() && !selectedContentKinds.contains(kindOf(entry)))
            continue;
        result.append(entry);
    }
}

// Reads a list of entries, or the entries of a list of groups, from its start or from its end.
class ListCursor {
public:
    ListCursor(const QList<ClipboardEntry>& list, bool fromBack)
        : m_list(list), m_step(fromBack ? -1 : 1), m_index(fromBack ? list.size() - 1 : 0) {}
    bool valid() const { return m_index >= 0 && m_index < m_list.size(); }
    const ClipboardEntry& current() const { return m_list[m_index]; }
    void advance() { m_index += m_step; }

private:
    const QList<ClipboardEntry>& m_list;
    qsizetype m_step;
    qsizetype m_index;
};

class GroupsCursor {
public:
    GroupsCursor(const QList<ClipboardEntryGroup>& groups, bool fromBack)
        : m_groups(groups), m_step(fromBack ? -1 : 1), m_group(fromBack ? groups.size() - 1 : 0) {
        enterGroup();
    }
    bool valid() const { return m_group >= 0 && m_group < m_groups.size(); }
    const ClipboardEntry& current() const { return m_groups[m_group].entries[m_index]; }
    void advance() {
        m_index += m_step;
        if (m_index < 0 || m_index >= m_groups[m_group].entries.size()) {
            m_group += m_step;
            enterGroup();
        }
    }

private:
    // Groups are never empty; the loop only guards the index.
    void enterGroup() {
        while (valid() && m_groups[m_group].entries.isEmpty())
            m_group += m_step;
        if (valid())
            m_index = m_step > 0 ? 0 : m_groups[m_group].entries.size() - 1;
    }

    const QList<ClipboardEntryGroup>& m_groups;
    qsizetype m_step;
    qsizetype m_group;
    qsizetype m_index = 0;
};

// Of the first (or last) `count` entries of `list`, how many are the first (or last) entries of
// the sequence that `part` reads, from the same end. `list` holds the part's entries, in order,
// among others; an entry of both is the same copy.
template <typename Cursor>
qsizetype sharedAtEnd(Cursor part, const QList<ClipboardEntry>& list, qsizetype count, bool fromBack) {
    qsizetype shared = 0;
    for (qsizetype n = 0; n < count && part.valid(); ++n) {
        if (part.current().isSharedWith(list[fromBack ? list.size() - 1 - n : n])) {
            ++shared;
            part.advance();
        }
    }
    return shared;
}

} // namespace

bool ClipboardFilter::matchesSearch(const QString& content, const QString& query) {
    if (query.isEmpty())
        return true;
    return containsCanonical(needsComposition(content) ? text::canonical(content) : content,
                             needsComposition(query) ? text::canonical(query) : query);
}

QList<ClipboardEntry> ClipboardFilter::filteredEntries(const QList<ClipboardEntry>& entries,
                                                       const QString& query,
                                                       const QSet<ClipboardContentKind>& selectedContentKinds,
                                                       const ContentKindOf& kindOf) {
    QList<ClipboardEntry> result;
    appendFiltered(entries, 0, entries.size(), searchText(query), selectedContentKinds, kindOf, result);
    return result;
}

QList<ClipboardEntry> ClipboardFilter::displayedEntries(const QList<ClipboardEntryGroup>& pinnedGroups,
                                                        const QList<ClipboardEntryGroup>& regularGroups) {
    QList<ClipboardEntry> result;
    for (const auto* groups : {&pinnedGroups, &regularGroups}) {
        for (const auto& group : *groups)
            result.append(group.entries);
    }
    return result;
}

QHash<QUuid, int> ClipboardFilter::numberShortcutPositions(const QList<ClipboardEntry>& displayedEntries) {
    QHash<QUuid, int> positions;
    const qsizetype count = std::min<qsizetype>(numberShortcutCount, displayedEntries.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (!positions.contains(displayedEntries[i].id()))
            positions.insert(displayedEntries[i].id(), int(i));
    }
    return positions;
}

QHash<QUuid, int> ClipboardFilter::numberShortcutPositions(const QList<ClipboardEntryGroup>& pinnedGroups,
                                                           const QList<ClipboardEntryGroup>& regularGroups) {
    QHash<QUuid, int> positions;
    int position = 0;
    for (const auto* groups : {&pinnedGroups, &regularGroups}) {
        for (const auto& group : *groups) {
            for (const auto& entry : group.entries) {
                if (position >= numberShortcutCount)
                    return positions;
                if (!positions.contains(entry.id()))
                    positions.insert(entry.id(), position);
                ++position;
            }
        }
    }
    return positions;
}

QHash<QUuid, int>
ClipboardFilter::numberShortcutPositionsOfFiltered(const QList<ClipboardEntry>& filteredEntries) {
    return numberShortcutPositionsOfFiltered(filteredEntries, pinnedPositions(filteredEntries));
}

QList<qsizetype> ClipboardFilter::pinnedPositions(const QList<ClipboardEntry>& filteredEntries) {
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < filteredEntries.size(); ++i) {
        if (filteredEntries[i].isPinned())
            positions.append(i);
    }
    return positions;
}

QHash<QUuid, int>
ClipboardFilter::numberShortcutPositionsOfFiltered(const QList<ClipboardEntry>& filteredEntries,
                                                   const QList<qsizetype>& pinnedPositions) {
    QHash<QUuid, int> positions;
    int position = 0;
    const auto note = [&](const ClipboardEntry& entry) {
        if (!positions.contains(entry.id()))
            positions.insert(entry.id(), position);
        ++position;
    };
    for (const qsizetype at : pinnedPositions) {
        if (position >= numberShortcutCount)
            return positions;
        note(filteredEntries[at]);
    }
    // The others in order, stepping over the pinned ones.
    qsizetype nextPinned = 0;
    for (qsizetype i = 0; i < filteredEntries.size() && position < numberShortcutCount; ++i) {
        if (nextPinned < pinnedPositions.size() && pinnedPositions[nextPinned] == i) {
            ++nextPinned;
            continue;
        }
        note(filteredEntries[i]);
    }
    return positions;
}

QList<ClipboardEntry> ClipboardFilter::pinnedFilteredEntries(const QList<ClipboardEntry>& filteredEntries) {
    QList<ClipboardEntry> pinned;
    for (const auto& entry : filteredEntries) {
        if (entry.isPinned())
            pinned.append(entry);
    }
    return pinned;
}

QSet<ClipboardContentKind> ClipboardFilter::toggledContentKinds(QSet<ClipboardContentKind> kinds,
                                                                ClipboardContentKind kind) {
    if (kinds.contains(kind))
        kinds.remove(kind);
    else
        kinds.insert(kind);
    return kinds;
}

ClipboardFilterResult
ClipboardFilter::filterWithoutGroups(const QList<ClipboardEntry>& entries, const QString& query,
                                     const QSet<ClipboardContentKind>& selectedContentKinds,
                                     const ContentKindOf& kindOf) {
    ClipboardFilterResult result;
    result.filteredEntries = filteredEntries(entries, query, selectedContentKinds, kindOf);
    result.numberShortcutPositions = numberShortcutPositionsOfFiltered(result.filteredEntries);
    return result;
}

void ClipboardFilter::formGroups(ClipboardFilterResult& result, const ContentKindOf& kindOf,
                                 ClipboardEntryGroupingProfileCache& profileCache,
                                 ClipboardEntryGroupingDigestCache* digests) {
    QList<ClipboardEntry> pinned;
    QList<ClipboardEntry> regular;
    regular.reserve(result.filteredEntries.size());
    for (const auto& entry : std::as_const(result.filteredEntries))
        (entry.isPinned() ? pinned : regular).append(entry);
    result.pinnedGroups = groupSimilarEntries(pinned, kindOf, profileCache, digests);
    result.regularGroups = groupSimilarEntries(regular, kindOf, profileCache, digests);
}

ClipboardFilterResult ClipboardFilter::refreshFilteredEntries(
    const QList<ClipboardEntry>& entries, const QString& query,
    const QSet<ClipboardContentKind>& selectedContentKinds, const ContentKindOf& kindOf,
    ClipboardEntryGroupingProfileCache& profileCache, ClipboardEntryGroupingDigestCache* digests) {
    ClipboardFilterResult result = filterWithoutGroups(entries, query, selectedContentKinds, kindOf);
    formGroups(result, kindOf, profileCache, digests);
    return result;
}

bool ClipboardFilter::narrows(const QString& previousQuery, const QString& query) {
    const QString before = searchText(previousQuery);
    const QString after = searchText(query);
    if (!after.startsWith(before))
        return false;
    if (before.isEmpty() || after.size() == before.size())
        return true;
    // A match of the longer text holds one of the shorter unless the shorter one's match ends
    // before a mark (then it is no match): the next character must not be one, nor stand for one
    // in the case folding (U+0345 folds to iota), nor finish the old last character's pair.
    const QChar next = after.at(before.size());
    return !isMark(next) && !next.isLowSurrogate() &&
           next.toCaseFolded() != QChar(char16_t(0x0345)).toCaseFolded();
}

ClipboardFilterResult ClipboardFilter::narrowedQuery(const ClipboardFilterResult& previous, bool withGroups,
                                                     const QString& query, const ContentKindOf& kindOf,
                                                     ClipboardEntryGroupingProfileCache& profileCache,
                                                     ClipboardEntryGroupingDigestCache* digests) {
    const QString search = searchText(query);
    const QList<ClipboardEntry>& before = previous.filteredEntries;
    // The shown entries are all live: their texts alone decide.
    const std::vector<char> matches =
        search.isEmpty() ? std::vector<char>() : searchMatches(before, 0, before.size(), search);
    ClipboardFilterResult result;
    // Which entries stay, in the order the pinned groups and the regular ones hold them.
    std::vector<bool> keptPinned;
    std::vector<bool> keptRegular;
    keptRegular.reserve(size_t(before.size()));
    QList<qsizetype> pinnedPositions;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const ClipboardEntry& entry = before[i];
        const bool keep = search.isEmpty() || matches[size_t(i)];
        const bool pinned = entry.isPinned();
        (pinned ? keptPinned : keptRegular).push_back(keep);
        if (!keep)
            continue;
        if (pinned)
            pinnedPositions.append(result.filteredEntries.size());
        result.filteredEntries.append(entry);
    }
    result.numberShortcutPositions =
        numberShortcutPositionsOfFiltered(result.filteredEntries, pinnedPositions);
    result.pinnedPositions = std::move(pinnedPositions);
    if (withGroups) {
        result.pinnedGroups =
            regroupKeptEntries(previous.pinnedGroups, keptPinned, kindOf, profileCache, digests);
        result.regularGroups =
            regroupKeptEntries(previous.regularGroups, keptRegular, kindOf, profileCache, digests);
    }
    return result;
}

ClipboardFilter::SharedEnds ClipboardFilter::sharedEnds(const QList<ClipboardEntry>& a,
                                                        const QList<ClipboardEntry>& b) {
    SharedEnds ends;
    const qsizetype shorter = std::min(a.size(), b.size());
    while (ends.front < shorter && a[ends.front].isSharedWith(b[ends.front]))
        ++ends.front;
    while (ends.front + ends.back < shorter &&
           a[a.size() - 1 - ends.back].isSharedWith(b[b.size() - 1 - ends.back]))
        ++ends.back;
    return ends;
}

ClipboardFilterResult ClipboardFilter::refreshChangedEntries(
    const QList<ClipboardEntry>& entries, const QList<ClipboardEntry>& previousEntries,
    ClipboardFilterResult previous, const QString& query,
    const QSet<ClipboardContentKind>& selectedContentKinds, const ContentKindOf& kindOf,
    ClipboardEntryGroupingProfileCache& profileCache, ClipboardEntryGroupingDigestCache* digests) {
    const SharedEnds ends = sharedEnds(previousEntries, entries);
    // The filter keeps or drops an entry by its own fields alone, and the previous filtered list
    // holds copies of the previous entries in order: its entries from the shared ends stay.
    const QList<ClipboardEntry>& oldFiltered = previous.filteredEntries;
    const qsizetype filteredFront =
        sharedAtEnd(ListCursor(oldFiltered, false), previousEntries, ends.front, false);
    const qsizetype filteredBack =
        std::min(oldFiltered.size() - filteredFront,
                 sharedAtEnd(ListCursor(oldFiltered, true), previousEntries, ends.back, true));
    // Of those, the ones in the pinned groups; the rest are in the regular ones.
    const qsizetype pinnedFront =
        sharedAtEnd(GroupsCursor(previous.pinnedGroups, false), oldFiltered, filteredFront, false);
    const qsizetype pinnedBack =
        sharedAtEnd(GroupsCursor(previous.pinnedGroups, true), oldFiltered, filteredBack, true);

    QList<ClipboardEntry> middle;
    appendFiltered(entries, ends.front, entries.size() - ends.back, searchText(query), selectedContentKinds,
                   kindOf, middle);
    QList<ClipboardEntry> middlePinned;
    QList<ClipboardEntry> middleRegular;
    for (const auto& entry : std::as_const(middle))
        (entry.isPinned() ? middlePinned : middleRegular).append(entry);

    ClipboardFilterResult result;
    result.filteredEntries = std::move(previous.filteredEntries);
    replaceListRange(result.filteredEntries, filteredFront,
                     result.filteredEntries.size() - filteredFront - filteredBack, middle);
    result.pinnedGroups = regroupChangedEntries(std::move(previous.pinnedGroups), pinnedFront, middlePinned,
                                                pinnedBack, kindOf, profileCache, digests);
    result.regularGroups =
        regroupChangedEntries(std::move(previous.regularGroups), filteredFront - pinnedFront, middleRegular,
                              filteredBack - pinnedBack, kindOf, profileCache, digests);
    result.numberShortcutPositions = numberShortcutPositions(result.pinnedGroups, result.regularGroups);
    return result;
}

} // namespace zelko
