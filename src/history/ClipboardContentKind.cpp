#include "history/ClipboardContentKind.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Text.h"
#include "history/ClipboardEntry.h"
#include "platform/UserDefaults.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <array>
#include <bit>
#include <vector>

namespace zelko {

namespace {

// ICU-like semantics: \d, \s and \b follow Unicode.
QRegularExpression unicodeRegex(const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

bool matches(const QRegularExpression& regex, const QString& text) {
    return regex.isValid() && regex.match(text).hasMatch();
}

std::optional<QString> storedString(const UserDefaults& defaults, const char* key) {
    const auto value = defaults.value(QString::fromLatin1(key));
    if (!value)
        return std::nullopt;
    if (const auto* text = std::get_if<QString>(&*value))
        return *text;
    return std::nullopt;
}

bool isNumericCodePoint(char32_t c) {
    return QChar::isDigit(c) || QChar::category(c) == QChar::Number_Letter ||
           QChar::category(c) == QChar::Number_Other;
}

bool isNumericGrapheme(QStringView grapheme) {
    if (grapheme.isEmpty())
        return false;
    char32_t first = grapheme.front().unicode();
    if (grapheme.size() >= 2 && grapheme[0].isHighSurrogate() && grapheme[1].isLowSurrogate())
        first = QChar::surrogateToUcs4(grapheme[0], grapheme[1]);
    return isNumericCodePoint(first);
}

bool containsDecimalDigit(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            return true;
    return false;
}

const std::array<const char*, 42> kKeywords{
    "func ",       "let ",     "var ",     "const ",  "class ",     "struct ",    "enum ",
    "return ",     "import ",  "export ",  "from ",   "if ",        "else",       "for ",
    "while ",      "switch ",  "case ",    "public ", "private ",   "async ",     "await ",
    "def ",        "print(",   "console.", "try ",    "catch",      "finally",    "throws",
    "guard ",      "package ", "#include", "using ",  "namespace ", "interface ", "extends ",
    "implements ", "select ",  "insert ",  "update ", "delete ",    "create ",    "alter "};

const std::array<const char*, 16> kSymbolTokens{"{",  "}",  ";",  "=>", "->", "::", "</", "/>",
                                                "()", "[]", "$(", ":=", "==", "!=", "&&", "||"};

const std::array<const char*, 5> kCommentMarkers{"//", "/*", "*/", "# ", "-- "};

const QString kDensitySymbols = QStringLiteral("{}[]();:=<>/\\`");

// Which of a list of ASCII needles occur in a text, found in one pass rather than one search
// per needle: a code test reads every text of the history.
class NeedleSet {
public:
    template <std::size_t N> explicit NeedleSet(const std::array<const char*, N>& needles) {
        static_assert(N <= 64);
        for (std::size_t i = 0; i < N; ++i) {
            m_needles.push_back(QLatin1StringView(needles[i]));
            m_byFirst[uchar(needles[i][0]) & 0x7F].push_back(int(i));
        }
        m_all = N == 64 ? ~quint64(0) : (quint64(1) << N) - 1;
    }

    // Bit i is set when needle i occurs in `text`.
    quint64 find(QStringView text) const {
        return findWith(text, [](char16_t u) { return u; });
    }

    // The same as `find(text.toLower())` for needles in lower case, without lowering the whole
    // text: only A-Z, the Kelvin sign and the capital I with a dot lower to ASCII, and the last
    // one to "i" and a combining dot, which no ASCII needle can go on past.
    quint64 findIgnoringCase(QStringView text) const { return findWith(text, lowerAscii); }

private:
    static char16_t lowerAscii(char16_t u) {
        if (u >= 'A' && u <= 'Z')
            return char16_t(u + ('a' - 'A'));
        if (u == kelvinSign)
            return 'k';
        if (u == dottedCapitalI)
            return 'i';
        return u;
    }
    static constexpr char16_t kelvinSign = 0x212A;
    static constexpr char16_t dottedCapitalI = 0x0130;

    template <typename Fold> quint64 findWith(QStringView text, Fold fold) const {
        quint64 found = 0;
        const qsizetype size = text.size();
        for (qsizetype at = 0; at < size; ++at) {
            const char16_t c = fold(text[at].unicode());
            if (c >= 0x80)
                continue;
            for (const int i : m_byFirst[c]) {
                if (!(found & (quint64(1) << i)) && occursAt(text, at, m_needles[std::size_t(i)], fold)) {
                    found |= quint64(1) << i;
                    if (found == m_all)
                        return found;
                }
            }
        }
        return found;
    }

    template <typename Fold>
    static bool occursAt(QStringView text, qsizetype at, QLatin1StringView needle, Fold fold) {
        if (text.size() - at < needle.size())
            return false;
        for (qsizetype j = 0; j < needle.size(); ++j) {
            const char16_t u = text[at + j].unicode();
            if (fold(u) != needle[j].unicode())
                return false;
            // Lowered, it is followed by a combining dot, which ends any match but at its end.
            if (u == dottedCapitalI && j + 1 < needle.size())
                return false;
        }
        return true;
    }

    std::vector<QLatin1StringView> m_needles;
    std::array<std::vector<int>, 128> m_byFirst;
    quint64 m_all = 0;
};

// A character that can be left of a number once the currency signs, percent signs and spaces
// are taken out: digits, signs, separators, an exponent, or one of those symbols. Surrogates
// are left to the full test.
bool mayStayInNumber(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= '0' && u <= '9') || QLatin1StringView("+-.,eE$R% ").contains(QLatin1Char(char(u)));
    return u == 0x00a0 || u == 0x20ac || u == 0x00a3 || c.isSurrogate() || c.isDigit();
}

bool looksLikeTrimmedNumber(const QString& trimmed) {
    if (trimmed.isEmpty())
        return false;
    // Almost every text fails here, before any splitting or pattern.
    if (!std::all_of(trimmed.begin(), trimmed.end(), mayStayInNumber))
        return false;
    // No line feed is left (nor any other line break).
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{3,}"));
    if (matches(letters, trimmed))
        return false;

    QString normalized = trimmed;
    normalized.replace(QChar(0x00a0), QLatin1Char(' '));
    for (const QString& symbol : {QStringLiteral("R$"), QStringLiteral("$"), QStringLiteral("\u20ac"),
                                  QStringLiteral("\u00a3"), QStringLiteral("%"), QStringLiteral(" ")})
        normalized.remove(symbol);
    if (!containsDecimalDigit(normalized))
        return false;

    static const QRegularExpression shape =
        unicodeRegex(QStringLiteral(R"(^[+-]?(?:\d+|\d{1,3}(?:[.,]\d{3})+)(?:[.,]\d+)?(?:e[+-]?\d+)?$)"));
    if (!matches(shape, normalized.toLower()))
        return false;
    if (!normalized.contains(QLatin1Char('.')) && !normalized.contains(QLatin1Char(',')))
        return true;
    qsizetype numeric = 0;
    if (text::isSimpleText(normalized)) {
        // No CR is left, so every code unit is a character.
        numeric = std::count_if(normalized.begin(), normalized.end(),
                                [](QChar c) { return isNumericCodePoint(c.unicode()); });
    } else {
        text::forEachGrapheme(normalized, [&](QStringView character) {
            numeric += isNumericGrapheme(character) ? 1 : 0;
            return numeric < 2;
        });
    }
    return numeric >= 2;
}

constexpr int codeThreshold = 5;

// The line feeds that are characters of their own (not the LF of CR+LF) split `text` into lines.
template <typename Visit> void forEachLine(QStringView text, Visit visit) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r'))) {
            visit(text.mid(start, i - start));
            start = i + 1;
        }
    }
    visit(text.mid(start));
}

// The code score; with `decideAt`, the exact score is only worked out while it could still fall
// on either side of that threshold, and otherwise any score on the right side comes back.
int scoreCode(const QString& trimmed, std::optional<int> decideAt) {
    int score = 0;
    bool foundKeyword = false;
    bool foundToken = false;
    // Once a keyword or token is found, nothing takes points away: above the threshold the
    // answer stands, and the rest of the text need not be read again.
    const auto decided = [&] { return decideAt && (foundKeyword || foundToken) && score > *decideAt; };

    static const NeedleSet tokens(kSymbolTokens);
    static const NeedleSet markers(kCommentMarkers);
    static const NeedleSet keywords(kKeywords);
    const int tokenCount = std::popcount(tokens.find(trimmed));
    score += 2 * tokenCount;
    foundToken = tokenCount > 0;
    score += 2 * std::popcount(markers.find(trimmed));
    if (trimmed.contains(QLatin1String("```")))
        score += 4;
    if (decided())
        return score;

    const int keywordCount = std::popcount(keywords.findIgnoringCase(trimmed));
    score += 3 * keywordCount;
    foundKeyword = keywordCount > 0;
    if (decided())
        return score;

    qsizetype nonBlank = 0;
    bool indented = false;
    forEachLine(trimmed, [&](QStringView line) {
        if (std::all_of(line.begin(), line.end(), text::isWhitespaceNotNewline))
            return;
        ++nonBlank;
        if (line.startsWith(QLatin1String("    ")) || line.startsWith(QLatin1Char('\t')))
            indented = true;
    });
    if (nonBlank >= 3)
        score += 2;
    if (indented)
        score += 2;
    if (decided())
        return score;

    static const QRegularExpression call = unicodeRegex(QStringLiteral(R"(\b[a-zA-Z_][a-zA-Z0-9_]*\s*\()"));
    if (matches(call, trimmed))
        score += 3;
    if (decided())
        return score;
    static const QRegularExpression assignment =
        unicodeRegex(QStringLiteral(R"(\b[a-zA-Z_][a-zA-Z0-9_]*\s*=\s*[^=])"));
    if (matches(assignment, trimmed))
        score += 2;
    static const QRegularExpression openTag = unicodeRegex(QStringLiteral(R"(<[a-zA-Z][^>]*>)"));
    static const QRegularExpression closeTag = unicodeRegex(QStringLiteral(R"(</[a-zA-Z][^>]*>)"));
    if (matches(openTag, trimmed) && matches(closeTag, trimmed))
        score += 3;

    // What is left reads every character: the symbol density adds 2 at most, and the word count
    // can only take 3 away, and only without keywords and tokens.
    const bool mayLoseThree = !foundKeyword && !foundToken;
    if (decideAt && ((!mayLoseThree && score > *decideAt) || score + 2 <= *decideAt))
        return score;

    qsizetype characters = 0;
    qsizetype symbols = 0;
    qsizetype words = 0;
    bool inWord = false;
    const auto visit = [&](QChar first, bool single) {
        ++characters;
        if (single && kDensitySymbols.contains(first))
            ++symbols;
        const bool space = text::isWhitespaceOrNewline(first);
        if (!space && !inWord)
            ++words;
        inWord = !space;
    };
    if (text::isSimpleText(trimmed)) {
        // Every code unit is a character but CR+LF, which is white space either way.
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            const bool pair = trimmed[i] == QLatin1Char('\r') && i + 1 < trimmed.size() &&
                              trimmed[i + 1] == QLatin1Char('\n');
            visit(trimmed[i], !pair);
            i += pair ? 1 : 0;
        }
    } else {
        text::forEachGrapheme(trimmed, [&](QStringView character) {
            visit(character.front(), character.size() == 1);
            return true;
        });
    }
    if (double(symbols) / double(std::max<qsizetype>(characters, 1)) >= 0.08)
        score += 2;
    if (words <= 3 && mayLoseThree)
        score -= 3;
    return score;
}

} // namespace

namespace content_kind {

const QList<ClipboardContentKind>& allCases() {
    static const QList<ClipboardContentKind> all{ClipboardContentKind::url, ClipboardContentKind::code,
                                                 ClipboardContentKind::number, ClipboardContentKind::text,
                                                 ClipboardContentKind::files};
    return all;
}

QString rawValue(ClipboardContentKind kind) {
    switch (kind) {
    case ClipboardContentKind::url:
        return QStringLiteral("url");
    case ClipboardContentKind::code:
        return QStringLiteral("code");
    case ClipboardContentKind::number:
        return QStringLiteral("number");
    case ClipboardContentKind::text:
        return QStringLiteral("text");
    case ClipboardContentKind::files:
        return QStringLiteral("files");
    }
    return QString();
}

std::optional<ClipboardContentKind> fromRawValue(const QString& value) {
    for (const auto kind : allCases())
        if (rawValue(kind) == value)
            return kind;
    return std::nullopt;
}

QString title(ClipboardContentKind kind) {
    switch (kind) {
    case ClipboardContentKind::url:
        return appLocalizedString(QStringLiteral("Links"));
    case ClipboardContentKind::code:
        return appLocalizedString(QStringLiteral("Code"));
    case ClipboardContentKind::number:
        return appLocalizedString(QStringLiteral("Numbers"));
    case ClipboardContentKind::text:
        return appLocalizedString(QStringLiteral("Text"));
    case ClipboardContentKind::files:
        return appLocalizedString(QStringLiteral("Files"));
    }
    return QString();
}

QColor accentColor(ClipboardContentKind kind) {
    // The desktop's usual blue, orange, green, teal and indigo.
    switch (kind) {
    case ClipboardContentKind::url:
        return QColor(0x00, 0x7a, 0xff);
    case ClipboardContentKind::code:
        return QColor(0xff, 0x95, 0x00);
    case ClipboardContentKind::number:
        return QColor(0x34, 0xc7, 0x59);
    case ClipboardContentKind::text:
        return QColor(0x30, 0xb0, 0xc7);
    case ClipboardContentKind::files:
        return QColor(0x58, 0x56, 0xd6);
    }
    return QColor();
}

std::optional<ClipboardContentKind> declaredKind(const ClipboardEntry& entry) {
    if (!entry.declaredContentKind())
        return std::nullopt;
    const QString word = entry.declaredContentKind()->toLower();
    if (word == QLatin1String("link") || word == QLatin1String("url"))
        return ClipboardContentKind::url;
    if (word == QLatin1String("code"))
        return ClipboardContentKind::code;
    if (word == QLatin1String("number"))
        return ClipboardContentKind::number;
    if (word == QLatin1String("file") || word == QLatin1String("files") || word == QLatin1String("image"))
        return ClipboardContentKind::files;
    if (word == QLatin1String("text"))
        return ClipboardContentKind::text;
    return std::nullopt;
}

ClipboardContentKind kindOf(const ClipboardEntry& entry) {
    if (const auto declared = declaredKind(entry))
        return *declared;
    if (entry.isFileEntry())
        return ClipboardContentKind::files;
    return classifyText(entry.content());
}

ClipboardContentKind classifyText(const QString& text) {
    // One trim, and each test once: the code test would repeat the other two.
    const QString trimmed = text::trimmedWhitespaceAndNewlines(text);
    if (looksLikeURL(trimmed))
        return ClipboardContentKind::url;
    if (looksLikeTrimmedNumber(trimmed))
        return ClipboardContentKind::number;
    if (!trimmed.isEmpty() && scoreCode(trimmed, codeThreshold) > codeThreshold)
        return ClipboardContentKind::code;
    return ClipboardContentKind::text;
}

bool looksLikeURL(const QString& text) {
    // The scheme is what comes before the first ":", so a text that starts with none of the
    // accepted ones needs no parsing.
    static const std::array<QLatin1StringView, 4> prefixes{
        QLatin1StringView("http:"), QLatin1StringView("https:"), QLatin1StringView("mailto:"),
        QLatin1StringView("ftp:")};
    if (std::none_of(prefixes.begin(), prefixes.end(),
                     [&](QLatin1StringView prefix) { return text.startsWith(prefix, Qt::CaseInsensitive); }))
        return false;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    static const QSet<QString> schemes{QStringLiteral("http"), QStringLiteral("https"),
                                       QStringLiteral("mailto"), QStringLiteral("ftp")};
    return schemes.contains(url.scheme().toLower());
}

bool looksLikeNumber(const QString& input) {
    return looksLikeTrimmedNumber(text::trimmedWhitespaceAndNewlines(input));
}

int codeScore(const QString& trimmed) {
    return scoreCode(trimmed, std::nullopt);
}

bool looksLikeCode(const QString& text) {
    const QString trimmed = text::trimmedWhitespaceAndNewlines(text);
    if (trimmed.isEmpty() || looksLikeURL(trimmed) || looksLikeTrimmedNumber(trimmed))
        return false;
    return scoreCode(trimmed, codeThreshold) > codeThreshold;
}

QList<ClipboardContentKind> parseList(const std::optional<QString>& text, bool appendMissing) {
    QList<ClipboardContentKind> kinds;
    if (!text)
        return kinds;
    for (const QString& piece : text->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto kind = fromRawValue(piece);
        if (kind && !kinds.contains(*kind))
            kinds.append(*kind);
    }
    if (appendMissing) {
        for (const auto kind : allCases())
            if (!kinds.contains(kind))
                kinds.append(kind);
    }
    return kinds;
}

QList<ClipboardContentKind> storedFilterKinds(const UserDefaults& defaults) {
    // An absent order reads as the empty text, so every kind is appended.
    const auto order = parseList(storedString(defaults, filterOrderKey).value_or(QString()), true);
    const auto visible = parseList(storedString(defaults, filterVisibleKindsKey), false);
    if (visible.isEmpty())
        return order;
    QList<ClipboardContentKind> result;
    for (const auto kind : order)
        if (visible.contains(kind))
            result.append(kind);
    return result;
}

QList<ClipboardContentKind> filterKinds(const UserDefaults& defaults) {
    return favoritesFirst(storedFilterKinds(defaults),
                          storedString(defaults, favoritesKey).value_or(QString()));
}

QList<ClipboardContentKind> favoritesFirst(const QList<ClipboardContentKind>& kinds,
                                           const QString& favorites) {
    const QStringList items = commaSeparatedItems(favorites);
    if (items.isEmpty())
        return kinds;
    QList<ClipboardContentKind> first;
    QList<ClipboardContentKind> rest;
    for (const auto kind : kinds)
        (items.contains(rawValue(kind)) ? first : rest).append(kind);
    return first + rest;
}

QString joinedRawValues(const QList<ClipboardContentKind>& kinds) {
    QStringList values;
    for (const auto kind : kinds)
        values.append(rawValue(kind));
    return values.join(QLatin1Char(','));
}

} // namespace content_kind

QStringList commaSeparatedItems(const QString& text) {
    QStringList items;
    for (const QString& piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!items.contains(piece))
            items.append(piece);
    return items;
}

} // namespace zelko
