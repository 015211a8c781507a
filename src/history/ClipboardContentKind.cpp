#include "history/ClipboardContentKind.h"

#include "app/AppLanguageController.h"
#include "foundation/Text.h"
#include "history/ClipboardEntry.h"
#include "platform/UserDefaults.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <array>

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

bool isLineFeed(const QString& grapheme) {
    return grapheme == QStringLiteral("\n");
}

bool isWhitespaceGrapheme(const QString& grapheme) {
    // A grapheme is white space when it begins with white space (CR+LF is one such grapheme).
    return !grapheme.isEmpty() && text::isWhitespaceOrNewline(grapheme.at(0));
}

bool isNumericGrapheme(const QString& grapheme) {
    if (grapheme.isEmpty())
        return false;
    const char32_t first = grapheme.toUcs4().value(0);
    return QChar::isDigit(first) || QChar::category(first) == QChar::Number_Letter ||
           QChar::category(first) == QChar::Number_Other;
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
    const QString trimmed = text::trimmedWhitespaceAndNewlines(text);
    if (looksLikeURL(trimmed))
        return ClipboardContentKind::url;
    if (looksLikeNumber(trimmed))
        return ClipboardContentKind::number;
    if (looksLikeCode(trimmed))
        return ClipboardContentKind::code;
    return ClipboardContentKind::text;
}

bool looksLikeURL(const QString& text) {
    if (text.isEmpty())
        return false;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    static const QSet<QString> schemes{QStringLiteral("http"), QStringLiteral("https"),
                                       QStringLiteral("mailto"), QStringLiteral("ftp")};
    return schemes.contains(url.scheme().toLower());
}

bool looksLikeNumber(const QString& input) {
    const QString trimmed = text::trimmedWhitespaceAndNewlines(input);
    if (trimmed.isEmpty())
        return false;
    const QStringList characters = text::graphemes(trimmed);
    if (std::any_of(characters.begin(), characters.end(), isLineFeed))
        return false;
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
    const QStringList normalizedCharacters = text::graphemes(normalized);
    return std::count_if(normalizedCharacters.begin(), normalizedCharacters.end(), isNumericGrapheme) >= 2;
}

int codeScore(const QString& trimmed) {
    int score = 0;
    const QString lower = trimmed.toLower();

    bool foundKeyword = false;
    for (const char* keyword : kKeywords) {
        if (lower.contains(QLatin1String(keyword))) {
            score += 3;
            foundKeyword = true;
        }
    }
    bool foundToken = false;
    for (const char* token : kSymbolTokens) {
        if (trimmed.contains(QLatin1String(token))) {
            score += 2;
            foundToken = true;
        }
    }
    for (const char* marker : kCommentMarkers)
        if (trimmed.contains(QLatin1String(marker)))
            score += 2;

    const QStringList characters = text::graphemes(trimmed);
    QStringList lines;
    QString line;
    for (const QString& character : characters) {
        if (isLineFeed(character)) {
            lines.append(line);
            line.clear();
        } else {
            line += character;
        }
    }
    lines.append(line);
    qsizetype nonBlank = 0;
    bool indented = false;
    for (const QString& each : lines) {
        if (text::trimmedWhitespace(each).isEmpty())
            continue;
        ++nonBlank;
        if (each.startsWith(QLatin1String("    ")) || each.startsWith(QLatin1Char('\t')))
            indented = true;
    }
    if (nonBlank >= 3)
        score += 2;
    if (indented)
        score += 2;

    const auto symbolCount =
        std::count_if(characters.begin(), characters.end(), [](const QString& character) {
            return character.size() == 1 && kDensitySymbols.contains(character.at(0));
        });
    const double characterCount = static_cast<double>(std::max<qsizetype>(characters.size(), 1));
    if (static_cast<double>(symbolCount) / characterCount >= 0.08)
        score += 2;

    if (lower.contains(QLatin1String("```")))
        score += 4;

    static const QRegularExpression call = unicodeRegex(QStringLiteral(R"(\b[a-zA-Z_][a-zA-Z0-9_]*\s*\()"));
    if (matches(call, trimmed))
        score += 3;
    static const QRegularExpression assignment =
        unicodeRegex(QStringLiteral(R"(\b[a-zA-Z_][a-zA-Z0-9_]*\s*=\s*[^=])"));
    if (matches(assignment, trimmed))
        score += 2;
    static const QRegularExpression openTag = unicodeRegex(QStringLiteral(R"(<[a-zA-Z][^>]*>)"));
    static const QRegularExpression closeTag = unicodeRegex(QStringLiteral(R"(</[a-zA-Z][^>]*>)"));
    if (matches(openTag, trimmed) && matches(closeTag, trimmed))
        score += 3;

    qsizetype words = 0;
    bool inWord = false;
    for (const QString& character : characters) {
        const bool space = isWhitespaceGrapheme(character);
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    if (words <= 3 && !foundKeyword && !foundToken)
        score -= 3;
    return score;
}

bool looksLikeCode(const QString& text) {
    const QString trimmed = text::trimmedWhitespaceAndNewlines(text);
    if (trimmed.isEmpty() || looksLikeURL(trimmed) || looksLikeNumber(trimmed))
        return false;
    return codeScore(trimmed) > 5;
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
