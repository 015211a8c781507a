#include "capture/ClipboardEntryGrouping.h"

#include "app/AppLanguageController.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"

#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zelko {

namespace {

constexpr qsizetype prefixLength = 18;
constexpr qsizetype wordMinimumLength = 3;
constexpr qsizetype similarLengthDifference = 18;

const std::array<QLatin1StringView, 18> codeWords{
    QLatin1StringView("func"),   QLatin1StringView("let"),    QLatin1StringView("var"),
    QLatin1StringView("const"),  QLatin1StringView("class"),  QLatin1StringView("struct"),
    QLatin1StringView("enum"),   QLatin1StringView("return"), QLatin1StringView("if"),
    QLatin1StringView("else"),   QLatin1StringView("for"),    QLatin1StringView("while"),
    QLatin1StringView("switch"), QLatin1StringView("case"),   QLatin1StringView("import"),
    QLatin1StringView("export"), QLatin1StringView("def"),    QLatin1StringView("print"),
};

const QSet<QString>& stopWords() {
    static const QSet<QString> words{QStringLiteral("the"), QStringLiteral("and"),  QStringLiteral("para"),
                                     QStringLiteral("com"), QStringLiteral("that"), QStringLiteral("this"),
                                     QStringLiteral("uma"), QStringLiteral("que"),  QStringLiteral("por")};
    return words;
}

char32_t firstCodePoint(const QString& grapheme) {
    if (grapheme.size() >= 2 && grapheme.at(0).isHighSurrogate() && grapheme.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(grapheme.at(0), grapheme.at(1));
    return grapheme.isEmpty() ? 0 : grapheme.at(0).unicode();
}

bool isNumeric(const QString& grapheme) {
    return QChar::isNumber(firstCodePoint(grapheme));
}

bool isWordCharacter(const QString& grapheme) {
    const char32_t c = firstCodePoint(grapheme);
    return QChar::isLetter(c) || QChar::isNumber(c);
}

std::optional<QString> hostOf(const QString& content) {
    const QUrl url(text::trimmedWhitespaceAndNewlines(content), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty())
        return std::nullopt;
    return host;
}

} // namespace

ClipboardEntryGroupingProfile::ClipboardEntryGroupingProfile(const QString& entryContent)
    : content(entryContent), urlHost(hostOf(entryContent)) {
    const QString canonicalContent = text::canonical(entryContent);
    const QStringList characters = text::graphemes(canonicalContent);
    contentLength = characters.size();
    for (const QString& character : characters) {
        if (isNumeric(character)) {
            digits += character;
            ++digitsLength;
            digitPattern += QLatin1Char('#');
        } else if (text::isWhitespaceCharacter(character)) {
            digitPattern += QLatin1Char(' ');
        } else {
            digitPattern += character;
        }
    }

    const QString lowered = text::canonical(canonicalContent.toLower());
    QStringList signature;
    for (const auto& word : codeWords) {
        if (lowered.contains(word))
            signature.append(word);
    }
    codeSignature = signature.join(QLatin1Char('|'));

    QString word;
    qsizetype wordLength = 0;
    const auto endWord = [&] {
        if (wordLength >= wordMinimumLength && !stopWords().contains(word))
            significantWords.insert(word);
        word.clear();
        wordLength = 0;
    };
    for (const QString& character : text::graphemes(lowered)) {
        if (isWordCharacter(character)) {
            word += character;
            ++wordLength;
        } else {
            endWord();
        }
    }
    endWord();

    normalizedPrefix = text::trimmedWhitespaceAndNewlines(
        text::canonical(text::graphemePrefix(canonicalContent, prefixLength).toLower()));
}

bool ClipboardEntryGroupingProfile::isSimilar(const ClipboardEntryGroupingProfile& a,
                                              const ClipboardEntryGroupingProfile& b,
                                              ClipboardContentKind kind) {
    switch (kind) {
    case ClipboardContentKind::url:
        return a.urlHost && b.urlHost && *a.urlHost == *b.urlHost;
    case ClipboardContentKind::code:
        if (!a.codeSignature.isEmpty() && a.codeSignature == b.codeSignature)
            return true;
        return textScore(a, b) >= 0.55;
    case ClipboardContentKind::number:
        return !a.digits.isEmpty() && !b.digits.isEmpty() &&
               (std::abs(a.digitsLength - b.digitsLength) < 3 || a.digitPattern == b.digitPattern);
    case ClipboardContentKind::text:
        return isSimilarText(a, b);
    case ClipboardContentKind::files:
        return false;
    }
    return false;
}

bool ClipboardEntryGroupingProfile::isSimilarText(const ClipboardEntryGroupingProfile& a,
                                                  const ClipboardEntryGroupingProfile& b) {
    if (a.normalizedPrefix == b.normalizedPrefix)
        return true;
    if (std::abs(a.contentLength - b.contentLength) <= similarLengthDifference) {
        qsizetype shared = 0;
        for (const QString& word : a.significantWords) {
            if (b.significantWords.contains(word) && ++shared >= 2)
                return true;
        }
    }
    return textScore(a, b) >= 0.6;
}

double ClipboardEntryGroupingProfile::textScore(const ClipboardEntryGroupingProfile& a,
                                                const ClipboardEntryGroupingProfile& b) {
    if (a.significantWords.isEmpty() || b.significantWords.isEmpty())
        return prefixRatio(a, b);
    qsizetype shared = 0;
    for (const QString& word : a.significantWords) {
        if (b.significantWords.contains(word))
            ++shared;
    }
    const qsizetype all = a.significantWords.size() + b.significantWords.size() - shared;
    double score = double(shared) / double(all);
    if (a.normalizedPrefix == b.normalizedPrefix)
        score += 0.25;
    return std::min(score, 1.0);
}

double ClipboardEntryGroupingProfile::prefixRatio(const ClipboardEntryGroupingProfile& a,
                                                  const ClipboardEntryGroupingProfile& b) {
    const QStringList left = text::graphemes(text::canonical(text::trimmedWhitespaceAndNewlines(a.content)));
    const QStringList right = text::graphemes(text::canonical(text::trimmedWhitespaceAndNewlines(b.content)));
    if (left.isEmpty() || right.isEmpty())
        return 0;
    qsizetype common = 0;
    const qsizetype shorter = std::min(left.size(), right.size());
    while (common < shorter && left[common] == right[common])
        ++common;
    return double(common) / double(std::max(left.size(), right.size()));
}

namespace {

// The texts of one grouping pass, looked up once per pass rather than once per group.
class GroupTitles {
public:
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

ClipboardEntryGroup makeGroup(QList<ClipboardEntry> entries, ClipboardContentKind kind, GroupTitles& titles) {
    Q_ASSERT(!entries.isEmpty());
    QStringList ids;
    ids.reserve(entries.size());
    for (const auto& entry : entries)
        ids.append(uuidUpperString(entry.id()));
    ClipboardEntryGroup group;
    group.id = ids.join(QLatin1Char('-'));
    if (entries.size() == 1) {
        group.title = titles.kindTitle(kind);
    } else {
        group.title = titles.blockTitle(kind);
        group.subtitle = titles.countSubtitle(entries.size());
    }
    group.entries = std::move(entries);
    return group;
}

} // namespace

ClipboardEntryGroup makeGroup(const QList<ClipboardEntry>& entries, const ContentKindOf& kindOf) {
    GroupTitles titles;
    return makeGroup(entries, kindOf(entries.first()), titles);
}

QList<ClipboardEntryGroup> groupSimilarEntries(const QList<ClipboardEntry>& entries,
                                               const ContentKindOf& kindOf,
                                               ClipboardEntryGroupingProfileCache& profileCache) {
    QList<ClipboardEntryGroup> groups;
    if (entries.isEmpty())
        return groups;

    const auto ensureProfile = [&](const ClipboardEntry& entry) {
        if (!profileCache.contains(entry.id()))
            profileCache.insert(entry.id(), ClipboardEntryGroupingProfile(entry.content()));
    };
    // Both profiles are cached before either is read: an insertion may move the others.
    const auto similar = [&](const ClipboardEntry& a, const ClipboardEntry& b, ClipboardContentKind kind) {
        ensureProfile(a);
        ensureProfile(b);
        return ClipboardEntryGroupingProfile::isSimilar(*profileCache.constFind(a.id()),
                                                        *profileCache.constFind(b.id()), kind);
    };

    GroupTitles titles;
    QList<ClipboardEntry> run{entries.first()};
    ClipboardContentKind runKind = kindOf(entries.first());
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const ClipboardEntry& entry = entries[i];
        const ClipboardEntry& last = run.last();
        const ClipboardContentKind kind = kindOf(entry);
        const bool joins = kind == runKind && kind != ClipboardContentKind::files &&
                           std::abs(entry.date().secondsSince(last.date())) <= groupingTimeWindowSeconds &&
                           similar(entry, last, kind);
        if (joins) {
            run.append(entry);
            continue;
        }
        groups.append(makeGroup(std::exchange(run, {entry}), runKind, titles));
        runKind = kind;
    }
    groups.append(makeGroup(std::move(run), runKind, titles));
    return groups;
}

} // namespace zelko
