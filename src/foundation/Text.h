#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTextBoundaryFinder>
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

// Calls `visit(character)` for every user-perceived character in order until it returns false;
// false when stopped.
template <typename Visit> bool forEachGrapheme(QStringView text, Visit visit) {
    if (text.isEmpty())
        return true;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype next = finder.toNextBoundary();
        if (next <= start)
            break;
        if (!visit(text.mid(start, next - start)))
            return false;
        start = next;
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
