#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <array>
#include <functional>

namespace zelko::text {

// Canonical (NFC) form; canonically equivalent texts have the same form. A run of more than 30
// combining marks is not reordered as a whole: a combining grapheme joiner goes after every 30th
// mark of it first (the stream-safe format), which keeps the work linear in the length.
QString canonical(const QString& text);
bool canonicallyEqual(const QString& a, const QString& b);

// The value of one hexadecimal digit, either case; -1 for any other character.
constexpr int hexDigitValue(char16_t c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A key for hashing and ordering by canonical equivalence.
struct CanonicalKey {
    QString value; // NFC form
    CanonicalKey() = default;
    explicit CanonicalKey(const QString& text) : value(canonical(text)) {}
    bool operator==(const CanonicalKey&) const = default;
    auto operator<=>(const CanonicalKey& other) const { return value.compare(other.value) <=> 0; }
};
inline size_t qHash(const CanonicalKey& key, size_t seed = 0) {
    return ::qHash(key.value, seed);
}

// Every code unit below U+0300: then each is one user-perceived character, except CR+LF, and the
// text is its own canonical form.
bool isSimpleText(QStringView text);
// Whether the text is its own canonical form by a look at each code point alone: none has a
// canonical decomposition or a combining class, nor is it a mark or a Hangul vowel or final
// consonant (the only characters that compose with the one before them). False says nothing.
bool isPlainlyCanonical(QStringView text);
// `text.toLower()`, lowered a code point at a time where that gives the same.
QString lowered(const QString& text);

// Whether the code unit is a character of its own next to any other such code unit, but for CR
// followed by LF: no surrogate, mark, joiner, Hangul jamo or syllable, nor any character that
// joins the one after it. Below U+0300 every code unit is one.
bool isLoneCodeUnitSlow(char16_t u);
inline bool isLoneCodeUnit(char16_t u) {
    return u < 0x0300 || isLoneCodeUnitSlow(u);
}

// Calls `visit(character)` for every user-perceived character in order until it returns false;
// false when stopped.
template <typename Visit> bool forEachGrapheme(QStringView text, Visit visit) {
    // Between two lone code units (not CR+LF) a character surely ends, and the boundaries after
    // it do not depend on what came before, so only the stretches between such places are
    // analysed: the analysis costs far more than the test of each code unit.
    const qsizetype size = text.size();
    const auto surelyEndsBefore = [&](qsizetype at) {
        const char16_t before = text[at - 1].unicode();
        const char16_t after = text[at].unicode();
        return isLoneCodeUnit(before) && isLoneCodeUnit(after) && !(before == u'\r' && after == u'\n');
    };
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start + 1;
        if (end == size ? isLoneCodeUnit(text[start].unicode()) : surelyEndsBefore(end)) {
            if (!visit(text.mid(start, 1)))
                return false;
            start = end;
            continue;
        }
        while (end < size && !surelyEndsBefore(end))
            ++end;
        const QStringView stretch = text.mid(start, end - start);
        std::array<unsigned char, 256> attributes;
        const bool small = stretch.size() < qsizetype(attributes.size());
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, stretch.data(), stretch.size(),
                                   small ? attributes.data() : nullptr, small ? attributes.size() : 0);
        qsizetype from = 0;
        while (from < stretch.size()) {
            const qsizetype next = finder.toNextBoundary();
            if (next <= from)
                break;
            if (!visit(stretch.mid(from, next - from)))
                return false;
            from = next;
        }
        start = end;
    }
    return true;
}

// User-perceived characters (extended grapheme clusters); CR+LF counts as one.
qsizetype graphemeCount(const QString& text);
// The first `count` user-perceived characters.
QString graphemePrefix(const QString& text, qsizetype count);
// The user-perceived characters in order.
QStringList graphemes(const QString& text);

// Unicode white space and newlines (CR, LF, U+0085, U+2028, U+2029 and the other line breaks).
bool isWhitespaceOrNewline(QChar c);
// White space that is not a line break.
bool isWhitespaceNotNewline(QChar c);
bool isNewline(QChar c);
// Tests of one user-perceived character (as `graphemes` gives them). CR+LF is a newline
// character but not a line feed; a character is white space when its first code point is.
bool isNewlineCharacter(QStringView character);
bool isWhitespaceCharacter(QStringView character);
QString trimmedWhitespaceAndNewlines(const QString& text);
QString trimmedWhitespace(const QString& text);

// Path helpers with the usual desktop rules: "/a/b.txt" -> "b.txt", "txt", "/a/b".
// Hidden files have no extension (".bashrc"), nor do names ending in a dot ("a.").
QString lastPathComponent(const QString& path);
QString pathExtension(const QString& path);
QString deletingPathExtension(const QString& path);
QString deletingLastPathComponent(const QString& path);
QString appendingPathComponent(const QString& path, const QString& component);
// Expands a leading "~", resolves "." and "..", removes repeated and trailing "/".
QString standardizingPath(const QString& path);

} // namespace zelko::text

template <> struct std::hash<zelko::text::CanonicalKey> {
    size_t operator()(const zelko::text::CanonicalKey& key) const noexcept { return qHash(key.value); }
};
