#include "history/ClipboardContentKind.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Text.h"
#include "foundation/TextNeedleSet.h"
#include "history/ClipboardEntry.h"
#include "platform/UserDefaults.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <array>
#include <bit>
#include <string_view>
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

// Everything the code score looks for as a piece of text, found in one pass: the tokens, the
// comment markers, the fence and the keywords. Only keywords have letters, so all are found
// ignoring case.
struct CodeNeedles {
    text::TextNeedleSet set;
    quint64 tokens = 0;
    quint64 markers = 0;
    quint64 fence = 0;
    quint64 keywords = 0;
    quint64 closeTag = 0;

    static const CodeNeedles& shared() {
        static const CodeNeedles needles;
        return needles;
    }

    int scoreOf(quint64 found) const {
        return 2 * std::popcount(found & (tokens | markers)) + ((found & fence) ? 4 : 0) +
               3 * std::popcount(found & keywords);
    }

private:
    CodeNeedles() : set(all()) {
        const auto bits = [](std::size_t from, std::size_t count) {
            return ((count == 64 ? 0 : quint64(1) << count) - 1) << from;
        };
        tokens = bits(0, kSymbolTokens.size());
        markers = bits(kSymbolTokens.size(), kCommentMarkers.size());
        fence = bits(kSymbolTokens.size() + kCommentMarkers.size(), 1);
        keywords = bits(kSymbolTokens.size() + kCommentMarkers.size() + 1, kKeywords.size());
        const auto closeTagToken =
            std::find(kSymbolTokens.begin(), kSymbolTokens.end(), std::string_view("</"));
        closeTag = quint64(1) << (closeTagToken - kSymbolTokens.begin());
    }
    static std::vector<QLatin1StringView> all() {
        std::vector<QLatin1StringView> needles;
        for (const char* token : kSymbolTokens)
            needles.emplace_back(token);
        for (const char* marker : kCommentMarkers)
            needles.emplace_back(marker);
        needles.emplace_back("```");
        for (const char* keyword : kKeywords)
            needles.emplace_back(keyword);
        return needles;
    }
};

// The code score; with `decideAt`, the exact score is only worked out while it could still fall
// on either side of that threshold, and otherwise any score on the right side comes back.
int scoreCode(const QString& trimmed, std::optional<int> decideAt) {
    const CodeNeedles& needles = CodeNeedles::shared();
    const QStringView text(trimmed);
    quint64 found = 0;
    // The lines are split by the line feeds that are characters of their own (not the LF of
    // CR+LF); blank lines hold only white space that is not a line break.
    qsizetype nonBlank = 0;
    bool indented = false;
    qsizetype lineStart = 0;
    bool lineHasContent = false;
    bool lineIndented = false;
    const auto endLine = [&] {
        if (lineHasContent) {
            ++nonBlank;
            indented = indented || lineIndented;
        }
    };
    const auto score = [&] { return needles.scoreOf(found) + (nonBlank >= 3 ? 2 : 0) + (indented ? 2 : 0); };
    // Once a keyword or token is found, nothing takes points away: above the threshold the
    // answer stands, and the rest of the text need not be read.
    const auto decided = [&] {
        return decideAt && (found & (needles.tokens | needles.keywords)) && score() > *decideAt;
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (at == lineStart)
            lineIndented = text.mid(at).startsWith(QLatin1String("    ")) || text[at] == QLatin1Char('\t');
        bool changed = false;
        const QChar c = text[at];
        if (c == QLatin1Char('\n') && (at == 0 || text[at - 1] != QLatin1Char('\r'))) {
            endLine();
            lineStart = at + 1;
            lineHasContent = false;
            changed = true;
        } else if (!lineHasContent && !text::isWhitespaceNotNewline(c)) {
            lineHasContent = true;
        }
        if (const quint64 more = needles.set.foundAtIgnoringCase(text, at, found)) {
            found |= more;
            changed = true;
        }
        if (changed && decided())
            return score();
    }
    endLine();
    if (decided())
        return score();
    const bool foundKeyword = found & needles.keywords;
    const bool foundToken = found & needles.tokens;
    int points = score();

    // Each pattern needs a character that many texts lack.
    static const QRegularExpression call = unicodeRegex(QStringLiteral(R"(\b[a-zA-Z_][a-zA-Z0-9_]*\s*\()"));
    if (text.contains(QLatin1Char('(')) && matches(call, trimmed))
        points += 3;
    if (decideAt && (foundKeyword || foundToken) && points > *decideAt)
        return points;
    static const QRegularExpression assignment =
        unicodeRegex(QStringLiteral(R"(\b[a-zA-Z_][a-zA-Z0-9_]*\s*=\s*[^=])"));
    if (text.contains(QLatin1Char('=')) && matches(assignment, trimmed))
        points += 2;
    static const QRegularExpression openTag = unicodeRegex(QStringLiteral(R"(<[a-zA-Z][^>]*>)"));
    static const QRegularExpression closeTag = unicodeRegex(QStringLiteral(R"(</[a-zA-Z][^>]*>)"));
    if ((found & needles.closeTag) && matches(openTag, trimmed) && matches(closeTag, trimmed))
        points += 3;

    // What is left reads every character: the symbol density adds 2 at most, and the word count
    // can only take 3 away, and only without keywords and tokens.
    const bool mayLoseThree = !foundKeyword && !foundToken;
    if (decideAt && ((!mayLoseThree && points > *decideAt) || points + 2 <= *decideAt))
        return points;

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
        points += 2;
    if (words <= 3 && mayLoseThree)
        points -= 3;
    return points;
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

QList<ClipboardContentKind> parseList(const std::optional<QString>& text, MissingKinds missing) {
    QList<ClipboardContentKind> kinds;
    if (!text)
        return kinds;
    for (const QString& piece : text->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto kind = fromRawValue(piece);
        if (kind && !kinds.contains(*kind))
            kinds.append(*kind);
    }
    if (missing == MissingKinds::appended) {
        for (const auto kind : allCases())
            if (!kinds.contains(kind))
                kinds.append(kind);
    }
    return kinds;
}

QList<ClipboardContentKind> storedFilterKinds(const UserDefaults& defaults) {
    // An absent order reads as the empty text, so every kind is appended.
    const auto order =
        parseList(storedString(defaults, filterOrderKey).value_or(QString()), MissingKinds::appended);
    const auto visible = parseList(storedString(defaults, filterVisibleKindsKey), MissingKinds::left);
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
