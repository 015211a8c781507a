/*
 * Decides what kind of content a text is and whether two texts are alike. classifyText tries URL,
 * number and code in that order and falls back to text, so the first match wins. Profile derives
 * all compared fields from one text up front, and isSimilar picks the comparison by kind, with
 * textScore and prefixRatio behind it. Only tables and compiled expressions are kept between
 * calls, so a result depends on the input alone.
 */
#pragma once

// The straightforward forms of the content-kind classifier and of the grouping's similarity, as
// they read before their fast paths: every text split into user-perceived characters, every
// check run in full. The tests compare the fast paths with these over whole corpora.
#include "foundation/Text.h"
#include "history/ClipboardContentKind.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace zelko::plain {

inline QRegularExpression unicodeRegex(const QString& pattern) {
    // With this option \d, \s and \b follow Unicode, so \d also accepts Arabic-Indic digits.
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

inline bool matches(const QRegularExpression& regex, const QString& text) {
    return regex.isValid() && regex.match(text).hasMatch();
}

inline bool isLineFeed(const QString& grapheme) {
    // Compares a whole grapheme, so a CR LF pair that is kept together as one does not count as a
    // line feed.
    return grapheme == QStringLiteral("\n");
}

inline bool looksLikeURL(const QString& text) {
    if (text.isEmpty())
        return false;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    // Strict parsing still accepts any "word:rest" as a URL with a scheme, so "foo:bar" gets this
    // far and is turned away by the list.
    static const QSet<QString> schemes{QStringLiteral("http"), QStringLiteral("https"),
                                       QStringLiteral("mailto"), QStringLiteral("ftp")};
    return schemes.contains(url.scheme().toLower());
}

inline bool looksLikeNumber(const QString& input) {
    const QString trimmed = text::trimmedWhitespaceAndNewlines(input);
    if (trimmed.isEmpty())
        return false;
    const QStringList characters = text::graphemes(trimmed);
    if (std::any_of(characters.begin(), characters.end(), isLineFeed))
        return false;
    // Three ASCII letters in a row rule a number out early. Shorter runs must pass for "R$" and
    // the exponent; "12 kg" passes too and fails at the shape.
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{3,}"));
    if (matches(letters, trimmed))
        return false;
    QString normalized = trimmed;
    // Made a plain space first, so that the loop below removes it with the others.
    normalized.replace(QChar(0x00a0), QLatin1Char(' '));
    // "R$" has to come before "$", or a lone R would remain and spoil the shape: "R$ 1.234,56"
    // becomes "1.234,56".
    for (const QString& symbol : {QStringLiteral("R$"), QStringLiteral("$"), QStringLiteral("\u20ac"),
                                  QStringLiteral("\u00a3"), QStringLiteral("%"), QStringLiteral(" ")})
        normalized.remove(symbol);
    bool digit = false;
    for (const char32_t c : normalized.toUcs4())
        digit = digit || QChar::category(c) == QChar::Number_DecimalDigit;
    if (!digit)
        return false;
    // A sign, then plain digits or groups of three, then a decimal part and an exponent, with dot
    // and comma interchangeable. "1.234,56" reads as 1, the group .234 and the decimals ,56;
    // "12.34.56" fails, as its groups are too short.
    static const QRegularExpression shape =
        unicodeRegex(QStringLiteral(R"(^[+-]?(?:\d+|\d{1,3}(?:[.,]\d{3})+)(?:[.,]\d+)?(?:e[+-]?\d+)?$)"));
    // Lowered so that "1E5" fits the pattern's "e".
    if (!matches(shape, normalized.toLower()))
        return false;
    if (!normalized.contains(QLatin1Char('.')) && !normalized.contains(QLatin1Char(',')))
        return true;
    const QStringList normalizedCharacters = text::graphemes(normalized);
    return std::count_if(normalizedCharacters.begin(), normalizedCharacters.end(), [](const QString& g) {
               if (g.isEmpty())
                   return false;
               const char32_t first = g.toUcs4().value(0);
               return QChar::isDigit(first) || QChar::category(first) == QChar::Number_Letter ||
                      QChar::category(first) == QChar::Number_Other;
           }) >= 2;
}

// Adds up independent hints; looksLikeCode asks for more than 5. "let x = 1;" gets 3 for "let ", 2
// for ";", 2 for symbol density (2 of 10 characters) and 2 for the assignment, 9 in all.
inline int codeScore(const QString& trimmed) {
    static const std::array<const char*, 42> keywords{
        "func ",       "let ",     "var ",     "const ",  "class ",     "struct ",    "enum ",
        "return ",     "import ",  "export ",  "from ",   "if ",        "else",       "for ",
        "while ",      "switch ",  "case ",    "public ", "private ",   "async ",     "await ",
        "def ",        "print(",   "console.", "try ",    "catch",      "finally",    "throws",
        "guard ",      "package ", "#include", "using ",  "namespace ", "interface ", "extends ",
        "implements ", "select ",  "insert ",  "update ", "delete ",    "create ",    "alter "};
    static const std::array<const char*, 16> tokens{"{",  "}",  ";",  "=>", "->", "::", "</", "/>",
                                                    "()", "[]", "$(", ":=", "==", "!=", "&&", "||"};
    static const std::array<const char*, 5> comments{"//", "/*", "*/", "# ", "-- "};
    static const QString densitySymbols = QStringLiteral("{}[]();:=<>/\\`");
    int score = 0;
    const QString lower = trimmed.toLower();
    bool foundKeyword = false;
    for (const char* keyword : keywords) {
        // A substring test, so "outlet " also holds "let ". Each keyword counts once, however
        // often it occurs.
        if (lower.contains(QLatin1String(keyword))) {
            score += 3;
            foundKeyword = true;
        }
    }
    bool foundToken = false;
    for (const char* token : tokens) {
        if (trimmed.contains(QLatin1String(token))) {
            score += 2;
            foundToken = true;
        }
    }
    for (const char* marker : comments)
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
    // The last line has no line feed after it and would otherwise be lost.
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
    const auto symbolCount = std::count_if(characters.begin(), characters.end(), [](const QString& c) {
        return c.size() == 1 && densitySymbols.contains(c.at(0));
    });
    // At least 1, so that an empty text does not divide by zero.
    const double characterCount = static_cast<double>(std::max<qsizetype>(characters.size(), 1));
    if (static_cast<double>(symbolCount) / characterCount >= 0.08)
        score += 2;
    if (lower.contains(QLatin1String("```")))
        score += 4;
    static const QRegularExpression call = unicodeRegex(QStringLiteral(R"(\b[a-zA-Z_][a-zA-Z0-9_]*\s*\()"));
    if (matches(call, trimmed))
        score += 3;
    // The final [^=] keeps comparisons out: in "a == b" the first sign is followed by another one.
    static const QRegularExpression assignment =
        unicodeRegex(QStringLiteral(R"(\b[a-zA-Z_][a-zA-Z0-9_]*\s*=\s*[^=])"));
    if (matches(assignment, trimmed))
        score += 2;
    static const QRegularExpression openTag = unicodeRegex(QStringLiteral(R"(<[a-zA-Z][^>]*>)"));
    static const QRegularExpression closeTag = unicodeRegex(QStringLiteral(R"(</[a-zA-Z][^>]*>)"));
    // Both kinds of tag must occur, but their names are not compared.
    if (matches(openTag, trimmed) && matches(closeTag, trimmed))
        score += 3;
    qsizetype words = 0;
    bool inWord = false;
    for (const QString& character : characters) {
        const bool space = !character.isEmpty() && text::isWhitespaceOrNewline(character.at(0));
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    // A text of up to three words is held back unless a keyword or token speaks for code; the
    // comment markers above do not count for this.
    if (words <= 3 && !foundKeyword && !foundToken)
        score -= 3;
    return score;
}

inline bool looksLikeCode(const QString& text) {
    const QString trimmed = text::trimmedWhitespaceAndNewlines(text);
    // Tested here as well as in classifyText, so that a direct call gives the same answer for
    // links and numbers.
    if (trimmed.isEmpty() || looksLikeURL(trimmed) || looksLikeNumber(trimmed))
        return false;
    return codeScore(trimmed) > 5;
}

inline ClipboardContentKind classifyText(const QString& text) {
    const QString trimmed = text::trimmedWhitespaceAndNewlines(text);
    if (looksLikeURL(trimmed))
        return ClipboardContentKind::url;
    if (looksLikeNumber(trimmed))
        return ClipboardContentKind::number;
    if (looksLikeCode(trimmed))
        return ClipboardContentKind::code;
    // Empty text ends up here, since all three checks refuse it.
    return ClipboardContentKind::text;
}

// The grouping's view of one text, every field computed.
struct Profile {
    // Kept as given, because prefixRatio trims and splits it anew.
    QString content;
    // Stays unset when there is no host, as with "mailto:" links.
    std::optional<QString> urlHost;
    QString digits;
    QString digitPattern;
    QString codeSignature;
    QSet<QString> significantWords;
    QString normalizedPrefix;
    qsizetype contentLength = 0;
    qsizetype digitsLength = 0;

    explicit Profile(const QString& entryContent) : content(entryContent) {
        const QUrl url(text::trimmedWhitespaceAndNewlines(entryContent), QUrl::StrictMode);
        if (url.isValid() && !url.host(QUrl::FullyEncoded).isEmpty())
            urlHost = url.host(QUrl::FullyEncoded).toLower();
        const auto firstCodePoint = [](const QString& g) -> char32_t {
            return g.isEmpty() ? 0 : g.toUcs4().value(0);
        };
        // Brought to one form first, so that composed and decomposed spellings give the same
        // fields and lengths.
        const QString canonicalContent = text::canonical(entryContent);
        const QStringList characters = text::graphemes(canonicalContent);
        contentLength = characters.size();
        // "R$ 12,50" gives the digits "1250", a digitsLength of 4 and the pattern "R$ ##,##".
        for (const QString& character : characters) {
            if (QChar::isNumber(firstCodePoint(character))) {
                digits += character;
                ++digitsLength;
                digitPattern += QLatin1Char('#');
            } else if (text::isWhitespaceCharacter(character)) {
                digitPattern += QLatin1Char(' ');
            } else {
                digitPattern += character;
            }
        }
        // Made canonical again, since lowering the case can leave a sequence that is no longer in
        // that form.
        const QString lowered = text::canonical(canonicalContent.toLower());
        static const char* codeWords[] = {"func",   "let",    "var",    "const",  "class", "struct",
                                          "enum",   "return", "if",     "else",   "for",   "while",
                                          "switch", "case",   "import", "export", "def",   "print"};
        QStringList signature;
        // Follows the table's order, not the text's: a text with "return" before "let" gives
        // "let|return". Substrings count, so "notify" adds "if".
        for (const char* word : codeWords)
            if (lowered.contains(QLatin1String(word)))
                signature.append(QLatin1String(word));
        codeSignature = signature.join(QLatin1Char('|'));
        static const QSet<QString> stopWords{
            QStringLiteral("the"), QStringLiteral("and"),  QStringLiteral("para"),
            QStringLiteral("com"), QStringLiteral("that"), QStringLiteral("this"),
            QStringLiteral("uma"), QStringLiteral("que"),  QStringLiteral("por")};
        QString word;
        qsizetype wordLength = 0;
        // Closes the current word: three characters or more and no stop word. It resets the buffer
        // in any case, so repeated separators add nothing.
        const auto endWord = [&] {
            if (wordLength >= 3 && !stopWords.contains(word))
                significantWords.insert(word);
            word.clear();
            wordLength = 0;
        };
        for (const QString& character : text::graphemes(lowered)) {
            const char32_t c = firstCodePoint(character);
            if (QChar::isLetter(c) || QChar::isNumber(c)) {
                word += character;
                ++wordLength;
            } else {
                endWord();
            }
        }
        // A word at the very end has no separator after it to close it.
        endWord();
        // Cut to 18 characters before trimming, so leading white space uses up part of the prefix.
        normalizedPrefix = text::trimmedWhitespaceAndNewlines(
            text::canonical(text::graphemePrefix(canonicalContent, 18).toLower()));
    }

    static double prefixRatio(const Profile& a, const Profile& b) {
        const QStringList left =
            text::graphemes(text::canonical(text::trimmedWhitespaceAndNewlines(a.content)));
        const QStringList right =
            text::graphemes(text::canonical(text::trimmedWhitespaceAndNewlines(b.content)));
        if (left.isEmpty() || right.isEmpty())
            return 0;
        qsizetype common = 0;
        const qsizetype shorter = std::min(left.size(), right.size());
        while (common < shorter && left[common] == right[common])
            ++common;
        // Divided by the longer length, so a short text that begins a long one scores low: "abcd"
        // and "abxyzw" share 2 of 6, about 0.33.
        return double(common) / double(std::max(left.size(), right.size()));
    }

    static double textScore(const Profile& a, const Profile& b) {
        if (a.significantWords.isEmpty() || b.significantWords.isEmpty())
            return prefixRatio(a, b);
        const qsizetype shared = (a.significantWords & b.significantWords).size();
        // The size of the union. Two texts of three words with two in common have 4 in all and
        // score 0.5, or 0.75 with equal prefixes.
        const qsizetype all = a.significantWords.size() + b.significantWords.size() - shared;
        double score = double(shared) / double(all);
        if (a.normalizedPrefix == b.normalizedPrefix)
            score += 0.25;
        return std::min(score, 1.0);
    }

    static bool isSimilar(const Profile& a, const Profile& b, ClipboardContentKind kind) {
        switch (kind) {
        case ClipboardContentKind::url:
            // Links without a host are never alike, not even to themselves.
            return a.urlHost && b.urlHost && *a.urlHost == *b.urlHost;
        case ClipboardContentKind::code:
            // Two empty signatures would be equal too, but say nothing about the code.
            if (!a.codeSignature.isEmpty() && a.codeSignature == b.codeSignature)
                return true;
            // Equal prefixes help here: one word in three shared gives 0.33 + 0.25 = 0.58, which
            // is enough.
            return textScore(a, b) >= 0.55;
        case ClipboardContentKind::number:
            // Digit counts may differ by up to two, so "1250" and "99" are alike while "7" and
            // "123456" are not.
            return !a.digits.isEmpty() && !b.digits.isEmpty() &&
                   (std::abs(a.digitsLength - b.digitsLength) < 3 || a.digitPattern == b.digitPattern);
        case ClipboardContentKind::text:
            // Two texts of white space alone both have an empty prefix and count as alike.
            if (a.normalizedPrefix == b.normalizedPrefix)
                return true;
            if (std::abs(a.contentLength - b.contentLength) <= 18 &&
                (a.significantWords & b.significantWords).size() >= 2)
                return true;
            // Equal prefixes have returned by now, so the bonus in textScore cannot apply, and the
            // words alone must reach 0.6, such as 3 shared of 5.
            return textScore(a, b) >= 0.6;
        case ClipboardContentKind::files:
            return false;
        }
        return false;
    }
};

} // namespace zelko::plain
