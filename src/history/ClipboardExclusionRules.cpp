/*
 * Decides which copied texts and files the user's rules keep out, and stores those rules as JSON
 * in the user defaults. Files are tested by size, then extension, then name pattern, and the first
 * hit excludes; texts are tested by size alone. Loading falls back to empty rules when the stored
 * value is absent or unreadable, while parsing directly reports errors by throwing. List entries
 * are stored as given and are normalized at each match, so hand-typed variants such as ".PDF"
 * still work.
 */
#include "history/ClipboardExclusionRules.h"

#include "foundation/Json.h"
#include "foundation/Text.h"
#include "platform/UserDefaults.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>
#include <clocale>
#include <cmath>
#include <fnmatch.h>
#include <locale.h>

namespace zelko {

namespace {

// UTF-8 length without building the bytes (texts can be large).
qint64 utf8Length(const QString& text) {
    qint64 length = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit < 0x80) {
            length += 1;
        } else if (unit < 0x800) {
            length += 2;
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size &&
                   QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            // A surrogate pair is one character of four bytes; skipping its low half keeps that
            // from being counted again as a lone surrogate.
            length += 4;
            ++i;
        } else {
            length += 3; // a lone surrogate is written as U+FFFD
        }
    }
    return length;
}

// fnmatch counts characters by the thread's locale; names are UTF-8 whatever the user's locale,
// so "?" must match one UTF-8 character even under the C locale.
bool wildcardMatches(const QByteArray& pattern, const QByteArray& name) {
    // Created once and kept for the life of the process. If the locale can't be created, matching
    // goes ahead under the thread's current one.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    // uselocale affects the calling thread only, and the previous locale must be put back before
    // returning, or later character handling on this thread would change.
    const locale_t previous = utf8 ? ::uselocale(utf8) : static_cast<locale_t>(nullptr);
    const bool matched = ::fnmatch(pattern.constData(), name.constData(), 0) == 0;
    if (utf8)
        ::uselocale(previous);
    return matched;
}

// Spaces are not breaks, so a single token may contain them.
bool isTokenBreak(QChar c) {
    switch (c.unicode()) {
    case ',':
    case 0x000a:
    case 0x000b:
    case 0x000c:
    case 0x000d:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Only outer dots go: ".tar.gz" becomes "tar.gz", and a text of nothing but dots becomes empty.
QString trimmingDots(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char('.'))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char('.'))
        --end;
    return text.mid(start, end - start);
}

QStringList stringList(const QJsonObject& object, const QString& key) {
    const QJsonArray array = json::requireArray(object, key);
    QStringList list;
    list.reserve(array.size());
    for (const auto& value : array) {
        // One non-text item fails the whole list instead of being dropped silently.
        if (!value.isString())
            throw JsonError(JsonError::Kind::WrongType, key,
                            QStringLiteral("Key \"%1\" holds a non-text item").arg(key));
        list.append(value.toString());
    }
    return list;
}

} // namespace

std::optional<qint64> ClipboardExclusionRules::sizeLimitBytes() const {
    // A limit outside the usable range counts as no limit, so zero or a negative number does not
    // exclude everything. The range is checked before the multiplication below.
    if (!maxItemSizeMegabytes || *maxItemSizeMegabytes < 1 || *maxItemSizeMegabytes > largestUsableMegabytes)
        return std::nullopt;
    return *maxItemSizeMegabytes * bytesPerMegabyte;
}

bool ClipboardExclusionRules::exceedsSizeLimit(const QString& text) const {
    const auto limit = sizeLimitBytes();
    // The limit is tested first, so the text is not scanned when there is none. A text of exactly
    // the limit is still accepted.
    return limit && utf8Length(text) > *limit;
}

bool ClipboardExclusionRules::excludesFile(const QString& fileName, std::optional<qint64> sizeBytes) const {
    // A file of unknown size passes this test and can still be excluded by its name.
    if (const auto limit = sizeLimitBytes(); limit && sizeBytes && *sizeBytes > *limit)
        return true;

    const QString name = fileName.toLower();
    const QString extension = text::pathExtension(name);
    if (!extension.isEmpty()) {
        for (const QString& listed : excludedFileExtensions) {
            // Both sides are lower case by now, so a listed " .PDF " matches the extension of
            // "Report.pdf".
            if (trimmingDots(text::trimmedWhitespaceAndNewlines(listed)).toLower() == extension)
                return true;
        }
    }

    QByteArray nameBytes; // built on first use
    for (const QString& listed : excludedNamePatterns) {
        const QString pattern = text::trimmedWhitespace(listed.toLower());
        if (pattern.isEmpty())
            continue;
        // A pattern with a wildcard must match the whole name: "*.tmp" takes "a.tmp" but not
        // "a.tmp.bak". Without one it matches anywhere, so "tmp" takes both. Brackets get their
        // fnmatch meaning only in the wildcard case.
        if (pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?'))) {
            if (nameBytes.isNull())
                nameBytes = name.toUtf8();
            if (wildcardMatches(pattern.toUtf8(), nameBytes))
                return true;
        } else if (name.contains(pattern)) {
            return true;
        }
    }
    return false;
}

// Splits typed text into list entries: "a, ,b c" gives "a" and "b c". Blank pieces are dropped,
// while order and duplicates are kept.
QStringList ClipboardExclusionRules::tokens(const QString& text) {
    QStringList result;
    QString piece;
    auto flush = [&] {
        const QString trimmed = text::trimmedWhitespace(piece);
        if (!trimmed.isEmpty())
            result.append(trimmed);
        piece.clear();
    };
    for (const QChar c : text) {
        if (isTokenBreak(c))
            flush();
        else
            piece.append(c);
    }
    // The last piece has no break after it, so it must be flushed here.
    flush();
    return result;
}

ClipboardExclusionRules ClipboardExclusionRules::fromJson(const QByteArray& bytes) {
    const QJsonObject object = json::parseObject(bytes);
    ClipboardExclusionRules rules;
    const QString limitKey = QStringLiteral("maxItemSizeMegabytes");
    // An absent or null limit leaves the field unset. Negative or huge whole numbers are accepted
    // here and ignored later by sizeLimitBytes.
    if (const auto value = object.value(limitKey); !value.isUndefined() && !value.isNull()) {
        // A whole number that fits 64 bits; anything else fails like a wrong type.
        const QVariant variant = value.toVariant();
        if (variant.typeId() == QMetaType::LongLong)
            rules.maxItemSizeMegabytes = variant.toLongLong();
        else if (value.isDouble() && std::trunc(value.toDouble()) == value.toDouble() &&
                 std::fabs(value.toDouble()) < 9.2e18)
            rules.maxItemSizeMegabytes = static_cast<qint64>(value.toDouble());
        else
            throw JsonError(JsonError::Kind::WrongType, limitKey,
                            QStringLiteral("Key \"%1\" does not hold an integer").arg(limitKey));
    }
    rules.excludedFileExtensions = stringList(object, QStringLiteral("excludedFileExtensions"));
    rules.excludedNamePatterns = stringList(object, QStringLiteral("excludedNamePatterns"));
    return rules;
}

QByteArray ClipboardExclusionRules::toJson() const {
    QJsonObject object;
    // An unset limit is left out, which fromJson reads back as unset. Both lists are written even
    // when empty, since fromJson asks for each of them.
    if (maxItemSizeMegabytes)
        object.insert(QStringLiteral("maxItemSizeMegabytes"), QJsonValue(*maxItemSizeMegabytes));
    object.insert(QStringLiteral("excludedFileExtensions"),
                  QJsonArray::fromStringList(excludedFileExtensions));
    object.insert(QStringLiteral("excludedNamePatterns"), QJsonArray::fromStringList(excludedNamePatterns));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

ClipboardExclusionRules loadExclusionRules(const UserDefaults& defaults) {
    const auto value = defaults.value(QString::fromLatin1(ClipboardExclusionRules::defaultsKey));
    if (!value)
        return ClipboardExclusionRules::empty();
    // A value stored under the key with another type is treated like a missing one.
    const auto* bytes = std::get_if<QByteArray>(&*value);
    if (!bytes)
        return ClipboardExclusionRules::empty();
    try {
        return ClipboardExclusionRules::fromJson(*bytes);
    } catch (const JsonError&) {
        return ClipboardExclusionRules::empty();
    }
}

void saveExclusionRules(UserDefaults& defaults, const ClipboardExclusionRules& rules) {
    defaults.setData(QString::fromLatin1(ClipboardExclusionRules::defaultsKey), rules.toJson());
}

// Keeps the order of the remaining files. Sizes are read from disk during the call, so the result
// reflects the files as they are at that moment.
QList<QUrl> filterFilesByExclusionRules(const QList<QUrl>& fileURLs, const ClipboardExclusionRules& rules) {
    if (rules.excludesNothing())
        return fileURLs;
    QList<QUrl> kept;
    for (const QUrl& url : fileURLs) {
        const QString path = url.toLocalFile();
        std::optional<qint64> size;
        if (!path.isEmpty()) {
            const QFileInfo info(path);
            // Folders and missing paths get no size, so only the name rules apply to them.
            if (info.isFile())
                size = info.size();
        }
        // A URL that is not a local file has no local path; its name then comes from the URL's own
        // path.
        if (!rules.excludesFile(text::lastPathComponent(path.isEmpty() ? url.path() : path), size))
            kept.append(url);
    }
    return kept;
}

} // namespace zelko
