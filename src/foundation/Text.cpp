#include "foundation/Text.h"

#include <QDir>
#include <algorithm>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace zelko::text {

namespace {

constexpr int streamSafeRun = 30;
constexpr char16_t combiningGraphemeJoiner = 0x034F;

// The text with a combining grapheme joiner before the 31st mark of a run of combining marks
// (code points of a non-zero combining class), and after every 30 more; none when no run is
// that long.
std::optional<QString> withJoinersInLongRuns(QStringView text) {
    std::optional<QString> result;
    int run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype start = i;
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        if (c < 0x300 || QChar::combiningClass(c) == 0) {
            run = 0;
        } else if (++run > streamSafeRun) {
            if (!result) {
                result = text.left(start).toString();
                result->reserve(text.size() + text.size() / streamSafeRun + 1);
            }
            result->append(QChar(combiningGraphemeJoiner));
            run = 1;
        }
        if (result)
            result->append(text.mid(start, i - start + 1));
    }
    return result;
}

// The length of the code point at `at` when it is its own canonical form and nothing before it
// can compose with it or move past it; else 0. Before such a code point the canonical form of a
// text is that of the two parts.
qsizetype plainCodePointAt(QStringView text, qsizetype at) {
    char32_t c = text[at].unicode();
    if (c < 0x0300)
        return 1;
    qsizetype length = 1;
    if (QChar::isSurrogate(c)) {
        if (!QChar::isHighSurrogate(c) || at + 1 >= text.size() || !text[at + 1].isLowSurrogate())
            return 0;
        c = QChar::surrogateToUcs4(char16_t(c), text[at + 1].unicode());
        length = 2;
    }
    // Hangul vowels and final consonants compose with the syllable before them by rule.
    if ((c >= 0x1161 && c <= 0x1175) || (c >= 0x11A8 && c <= 0x11C2) || QChar::combiningClass(c) != 0 ||
        QChar::decompositionTag(c) == QChar::Canonical)
        return 0;
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return 0;
    default:
        return length;
    }
}

QString canonicalWhole(QStringView text) {
    // Reordering a run of marks takes time that grows with the square of its length.
    if (const std::optional<QString> streamSafe = withJoinersInLongRuns(text))
        return streamSafe->normalized(QString::NormalizationForm_C);
    return text.toString().normalized(QString::NormalizationForm_C);
}

} // namespace

QString canonical(const QString& text) {
    if (isSimpleText(text))
        return text;
    // Only the stretches around code points that are not plainly canonical are normalized, each
    // from the plain code point before it up to the next plain one: a text with a few marks is
    // mostly plain. Stretches closer than this are taken together.
    constexpr qsizetype nearby = 64;
    QString result;
    qsizetype copied = 0;     // the text before this is in `result`
    qsizetype lastPlain = 0;  // where the last plain code point starts
    qsizetype stretch = -1;   // where the open stretch starts, -1 for none
    qsizetype stretchEnd = 0; // where its last code point that is not plain ends; a plain one follows
    const auto close = [&] {
        if (result.isEmpty())
            result.reserve(text.size() + text.size() / streamSafeRun + 1);
        result.append(QStringView(text).mid(copied, stretch - copied));
        result.append(canonicalWhole(QStringView(text).mid(stretch, stretchEnd - stretch)));
        copied = stretchEnd;
        stretch = -1;
    };
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = plainCodePointAt(text, at);
        if (length > 0) {
            if (stretch >= 0 && at - stretchEnd >= nearby)
                close();
            lastPlain = at;
            at += length;
            continue;
        }
        if (text[at].isSurrogate() &&
            !(text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()))
            return canonicalWhole(text); // a lone surrogate: the text is taken whole, as it is
        if (stretch < 0)
            stretch = lastPlain;
        at += text[at].isHighSurrogate() ? 2 : 1;
        stretchEnd = at;
    }
    if (stretch >= 0)
        close();
    if (copied == 0)
        return text; // every code point plain
    result.append(QStringView(text).mid(copied));
    return result;
}

bool canonicallyEqual(const QString& a, const QString& b) {
    if (a == b)
        return true;
    return canonical(a) == canonical(b);
}

// Below U+0300 there are no combining marks, joiners or other extenders: every code unit is
// its own character except CR followed by LF.
bool isSimpleText(QStringView text) {
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    qsizetype at = 0;
    // Blocks without an early exit, which the compiler compares many code units at a time.
    constexpr qsizetype block = 32;
    for (; at + block <= size; at += block) {
        bool beyond = false;
        for (qsizetype i = 0; i < block; ++i)
            beyond |= units[at + i] >= 0x0300;
        if (beyond)
            return false;
    }
    for (; at < size; ++at) {
        if (units[at] >= 0x0300)
            return false;
    }
    return true;
}

bool isLoneCodeUnitSlow(char16_t u) {
    if (QChar::isSurrogate(u))
        return false;
    // Hangul jamo and syllables join each other.
    if ((u >= 0x1100 && u <= 0x11FF) || (u >= 0xA960 && u <= 0xA97F) || (u >= 0xAC00 && u <= 0xD7FF))
        return false;
    switch (u) {
    case 0x0600: // characters that join the one after them
    case 0x0601:
    case 0x0602:
    case 0x0603:
    case 0x0604:
    case 0x0605:
    case 0x06DD:
    case 0x070F:
    case 0x0890:
    case 0x0891:
    case 0x08E2:
    case 0x0D4E:
    case 0x0E33: // vowel signs that are letters but join the one before them
    case 0x0EB3:
    case 0x200C: // joiners
    case 0x200D:
    case 0xFF9E: // sound marks that extend the one before them
    case 0xFF9F:
        return false;
    default:
        break;
    }
    switch (QChar::category(char32_t(u))) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return false;
    default:
        return true;
    }
}

bool isPlainlyCanonical(QStringView text) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = plainCodePointAt(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

QString lowered(const QString& text) {
    // The capital I with a dot is the one character whose lower case is two.
    constexpr char16_t dottedCapitalI = 0x0130;
    if (text.contains(QChar(dottedCapitalI)))
        return text.toLower();
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            *out++ = QChar(u >= 'A' && u <= 'Z' ? char16_t(u + ('a' - 'A')) : u);
        } else if (QChar::isSurrogate(u)) {
            // Qt's lowering changes a lone surrogate.
            if (!QChar::isHighSurrogate(u) || i + 1 == text.size() || !text[i + 1].isLowSurrogate())
                return text.toLower();
            const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(u, text[++i].unicode()));
            if (!QChar::requiresSurrogates(lower))
                return text.toLower(); // a lower case of another length
            *out++ = QChar(QChar::highSurrogate(lower));
            *out++ = QChar(QChar::lowSurrogate(lower));
        } else {
            const char32_t lower = QChar::toLower(char32_t(u));
            if (QChar::requiresSurrogates(lower))
                return text.toLower();
            *out++ = QChar(char16_t(lower));
        }
    }
    return result;
}

qsizetype graphemeCount(const QString& text) {
    if (isSimpleText(text))
        return text.size() - text.count(QLatin1String("\r\n"));
    qsizetype count = 0;
    forEachGrapheme(text, [&](QStringView) {
        ++count;
        return true;
    });
    return count;
}

QString graphemePrefix(const QString& text, qsizetype count) {
    if (count <= 0)
        return {};
    // Code units below U+0300 are characters of their own but CR+LF, and one of them after the
    // prefix joins nothing to its end.
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count && end < text.size() && text[end].unicode() < 0x0300; ++taken)
        end += text[end] == QLatin1Char('\r') && end + 1 < text.size() && text[end + 1] == QLatin1Char('\n')
                   ? 2
                   : 1;
    if (end == text.size() || text[end].unicode() < 0x0300)
        return text.left(end);
    // Whether a boundary lies before position p depends only on the text up to and including
    // the character at p, so a boundary found before the end of a leading window is also one
    // of the whole text. This keeps short prefixes of long texts cheap.
    qsizetype window = std::max<qsizetype>(64, count * 4);
    while (true) {
        if (window >= text.size() - 1)
            window = text.size();
        else if (text.at(window - 1).isHighSurrogate())
            ++window; // never split the character that decides the last boundary
        const QStringView view = QStringView(text).left(window);
        qsizetype end = 0;
        qsizetype taken = 0;
        const bool complete = !forEachGrapheme(view, [&](QStringView character) {
            const qsizetype characterEnd = character.data() - view.data() + character.size();
            if (characterEnd == view.size() && view.size() < text.size())
                return true; // the window's own end is no boundary of the text
            end = characterEnd;
            return ++taken < count;
        });
        if (complete || view.size() == text.size())
            return text.left(end);
        window *= 2;
    }
}

QStringList graphemes(const QString& text) {
    QStringList result;
    forEachGrapheme(text, [&](QStringView character) {
        result.append(character.toString());
        return true;
    });
    return result;
}

bool isNewlineCharacter(QStringView character) {
    return character == QLatin1String("\r\n") || (character.size() == 1 && isNewline(character.front()));
}

bool isWhitespaceCharacter(QStringView character) {
    return !character.isEmpty() && isWhitespaceOrNewline(character.front());
}

bool isNewline(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

bool isWhitespaceNotNewline(QChar c) {
    // The only ASCII space separator is the space itself.
    if (c.unicode() < 0x80)
        return c.unicode() == 0x0009 || c.unicode() == 0x0020;
    return c.category() == QChar::Separator_Space;
}

bool isWhitespaceOrNewline(QChar c) {
    return isNewline(c) || isWhitespaceNotNewline(c);
}

namespace {

QString trimmedBy(const QString& text, bool (*isTrimmed)(QChar)) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmed(text.at(start)))
        ++start;
    while (end > start && isTrimmed(text.at(end - 1)))
        --end;
    if (start == 0 && end == text.size())
        return text;
    return text.mid(start, end - start);
}

// Collapses repeated "/" and drops a trailing one (a lone "/" stays).
QString fixingSlashes(const QString& path) {
    QString result;
    result.reserve(path.size());
    for (const QChar c : path) {
        if (c == QLatin1Char('/') && result.endsWith(QLatin1Char('/')))
            continue;
        result.append(c);
    }
    if (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

// Index of the "." that starts the extension of an already fixed path, or -1. The dot that
// starts a hidden file's name and a dot at the very end begin no extension.
qsizetype extensionDot(const QString& fixed) {
    const qsizetype componentStart = fixed.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = fixed.lastIndexOf(QLatin1Char('.'));
    if (dot <= componentStart || dot == fixed.size() - 1)
        return -1;
    return dot;
}

QString homeOf(const QString& user) {
    if (user.isEmpty())
        return QDir::homePath();
    const QByteArray name = user.toLocal8Bit();
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (bufferSize <= 0)
        bufferSize = 16384;
    std::vector<char> buffer(static_cast<size_t>(bufferSize));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwnam_r(name.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return QString::fromLocal8Bit(found->pw_dir);
}

QString expandingTilde(const QString& path) {
    if (!path.startsWith(QLatin1Char('~')))
        return path;
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    const QString user = path.mid(1, slash < 0 ? -1 : slash - 1);
    const QString home = homeOf(user);
    if (home.isEmpty())
        return path; // an unknown user stays as written
    return slash < 0 ? home : home + path.mid(slash);
}

} // namespace

QString trimmedWhitespaceAndNewlines(const QString& text) {
    return trimmedBy(text, isWhitespaceOrNewline);
}

QString trimmedWhitespace(const QString& text) {
    return trimmedBy(text, isWhitespaceNotNewline);
}

QString lastPathComponent(const QString& path) {
    const QString fixed = fixingSlashes(path);
    if (fixed == QLatin1String("/"))
        return fixed;
    return fixed.mid(fixed.lastIndexOf(QLatin1Char('/')) + 1);
}

QString pathExtension(const QString& path) {
    const QString fixed = fixingSlashes(path);
    const qsizetype dot = extensionDot(fixed);
    return dot < 0 ? QString() : fixed.mid(dot + 1);
}

QString deletingPathExtension(const QString& path) {
    const QString fixed = fixingSlashes(path);
    const qsizetype dot = extensionDot(fixed);
    return dot < 0 ? fixed : fixed.left(dot);
}

QString deletingLastPathComponent(const QString& path) {
    const QString fixed = fixingSlashes(path);
    const qsizetype slash = fixed.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    if (slash == 0)
        return QStringLiteral("/");
    return fixed.left(slash);
}

QString appendingPathComponent(const QString& path, const QString& component) {
    if (path.isEmpty())
        return fixingSlashes(component);
    if (component.isEmpty())
        return fixingSlashes(path);
    return fixingSlashes(path + QLatin1Char('/') + component);
}

QString standardizingPath(const QString& path) {
    const QString expanded = expandingTilde(path);
    if (expanded.isEmpty())
        return expanded;
    const bool absolute = expanded.startsWith(QLatin1Char('/'));
    QStringList parts;
    for (const QString& part : expanded.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        // ".." only resolves in absolute paths; a relative path has no known parent.
        if (part == QLatin1String("..") && absolute) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    const QString joined = parts.join(QLatin1Char('/'));
    if (absolute)
        return QLatin1Char('/') + joined;
    return joined.isEmpty() && !expanded.isEmpty() ? QStringLiteral(".") : joined;
}

} // namespace zelko::text
