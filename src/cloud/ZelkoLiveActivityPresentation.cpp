/*
 * Reduces an item's content to what a phone shows: a kind, a short preview and, where one applies,
 * a URL to open. make cuts and trims the content, classifies it, builds the preview from the full
 * text and derives the action from the kind. Classification and action share the same URL, email
 * and maps checks, so a change to one of these checks affects both. The result converts to and
 * from JSON.
 */
#include "cloud/ZelkoLiveActivityPresentation.h"

#include "foundation/Json.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QUrlQuery>
#include <cmath>

namespace zelko {

// These are compared with lower-cased host names, so they must stay lower case. The first is also
// the host of the map links built below.
const QString ZelkoLiveActivityPresentation::vendorMapsHost = QStringLiteral("maps.apple.com");
const QString ZelkoLiveActivityPresentation::secondMapsHost = QStringLiteral("maps.google.com");
const QString ZelkoLiveActivityPresentation::secondMapsDomain = QStringLiteral("google.com");

namespace {

// A text parsed as a URL the strict way; nullopt for anything that is not one.
std::optional<QUrl> parsedURL(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// Plain words such as "hello" parse as a valid relative URL, so validity alone proves little;
// checks that depend on a scheme go through here.
std::optional<QUrl> parsedURLWithScheme(const QString& text) {
    auto url = parsedURL(text);
    if (!url || url->scheme().isEmpty())
        return std::nullopt;
    return url;
}

// Anchored at both ends, so an address inside a sentence does not match. The upper-case classes
// cover lower case only through the case-insensitive option.
const QRegularExpression& emailPattern() {
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The first `limit` user-perceived characters, and whether the text has more.
std::pair<QString, bool> prefixAndOverflow(const QString& text, qsizetype limit) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    qsizetype end = 0;
    while (finder.toNextBoundary() != -1) {
        // Tested before counting, so overflow is reported only once a further character exists.
        // With limit 3, "abcd" gives "abc" and true, while "abc" runs out of boundaries and comes
        // back whole with false.
        if (count == limit)
            return {text.left(end), true};
        ++count;
        end = finder.position();
    }
    return {text, false};
}

// Looking at the first code unit is enough for a CR LF pair, which the finder delivers as one
// character.
bool isWhitespaceCharacter(const QString& character) {
    return !character.isEmpty() && text::isWhitespaceOrNewline(character.front());
}

} // namespace

ZelkoLiveActivityPresentation
ZelkoLiveActivityPresentation::make(const QUuid& itemID, const QString& content,
                                    const std::optional<QString>& declaredContentKind) {
    // Length is judged before trimming, so surrounding blanks count towards the limit.
    const auto [prefix, isLong] = prefixAndOverflow(content, longItemLimit);
    const QString body = text::trimmedWhitespaceAndNewlines(prefix);
    std::optional<QString> declared;
    if (declaredContentKind)
        declared = declaredContentKind->toLower();
    ZelkoLiveActivityPresentation presentation;
    presentation.itemKind = classifyKind(body, declared, isLong);
    presentation.itemID = uuidLowerString(itemID);
    presentation.previewText = makePreviewText(content);
    // For a long item body is only the beginning of the content, and a link made from it could
    // lead somewhere else; such items get no action.
    if (!isLong)
        presentation.actionValue = limitActionValue(deriveActionValue(body, presentation.itemKind));
    return presentation;
}

// A recognised declared kind wins over detection; others, such as "text", fall through to it.
// "link" comes only from a declaration, so an undeclared web address ends as "text" unless it is a
// maps URL.
QString ZelkoLiveActivityPresentation::classifyKind(const QString& body,
                                                    const std::optional<QString>& declaredKind, bool isLong) {
    if (declaredKind) {
        const QString& kind = *declaredKind;
        if (kind == QLatin1String("image"))
            return QStringLiteral("image");
        if (kind == QLatin1String("file") || kind == QLatin1String("files"))
            return QStringLiteral("file");
        if (kind == QLatin1String("code"))
            return QStringLiteral("code");
        if (kind == QLatin1String("link") || kind == QLatin1String("url"))
            return QStringLiteral("link");
    }
    // The checks below need the complete text, and here body is just a prefix. Declared kinds were
    // handled first, so a long declared link keeps its kind.
    if (isLong)
        return QStringLiteral("text");
    // Schemes come before the patterns because "mailto:" and "tel:" contain a colon, which neither
    // the email nor the phone pattern allows.
    if (const auto url = parsedURLWithScheme(body)) {
        const QString scheme = url->scheme().toLower();
        if (scheme == QLatin1String("mailto"))
            return QStringLiteral("email");
        if (scheme == QLatin1String("tel") || scheme == QLatin1String("sms"))
            return QStringLiteral("phone");
        if (scheme == QLatin1String("geo"))
            return QStringLiteral("location");
    }
    if (emailPattern().match(body).hasMatch())
        return QStringLiteral("email");
    if (looksLikePhoneNumber(body))
        return QStringLiteral("phone");
    if (looksLikeLocation(body))
        return QStringLiteral("location");
    // No postal-address detector on this platform; that step is skipped.
    if (body.toLower().startsWith(QLatin1String("data:image/")))
        return QStringLiteral("image");
    if (const auto url = parsedURL(body); url && url->isLocalFile())
        return QStringLiteral("file");
    return QStringLiteral("text");
}

std::optional<QUrl> ZelkoLiveActivityPresentation::linkURL(const QString& text) {
    if (const auto url = parsedURLWithScheme(text)) {
        const QString scheme = url->scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
            scheme == QLatin1String("ftp"))
            return url;
    }
    // Also reached when the text seemed to have some other scheme: "example.com:8080" parses with
    // scheme "example.com", and only the prefix makes it a host and port. Requiring a dot in the
    // host turns away single words like "hello".
    if (const auto url = parsedURL(QStringLiteral("https://") + text);
        url && url->host().contains(QLatin1Char('.')))
        return url;
    return std::nullopt;
}

std::optional<QString> ZelkoLiveActivityPresentation::deriveActionValue(const QString& body,
                                                                        const QString& kind) {
    if (kind == QLatin1String("link")) {
        // Decides whether the text is a link at all; the scheme test after it only chooses between
        // returning it unchanged and adding the prefix. It must accept the same schemes as
        // linkURL, or a full URL would be prefixed a second time.
        if (!linkURL(body))
            return std::nullopt;
        // The text as written, as the phones expect it; a bare host gets the secure scheme.
        if (const auto url = parsedURLWithScheme(body)) {
            const QString scheme = url->scheme().toLower();
            if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                scheme == QLatin1String("ftp"))
                return body;
        }
        return QStringLiteral("https://") + body;
    }
    if (kind == QLatin1String("phone")) {
        if (const auto url = parsedURLWithScheme(body)) {
            const QString scheme = url->scheme().toLower();
            if (scheme == QLatin1String("tel") || scheme == QLatin1String("sms"))
                return body;
        }
        QString digits;
        // Drops spaces and punctuation but keeps the plus: "+12 (345) 678" becomes
        // "tel:+12345678". The length test below counts the plus as well.
        for (QChar c : body) {
            if (c.isNumber() || c == QLatin1Char('+'))
                digits.append(c);
        }
        if (digits.size() < 7)
            return std::nullopt;
        const QString candidate = QStringLiteral("tel:") + digits;
        return parsedURL(candidate) ? std::optional<QString>(candidate) : std::nullopt;
    }
    if (kind == QLatin1String("email")) {
        if (const auto url = parsedURLWithScheme(body);
            url && url->scheme().toLower() == QLatin1String("mailto"))
            return body;
        if (emailPattern().match(body).hasMatch()) {
            const QString candidate = QStringLiteral("mailto:") + body;
            return parsedURL(candidate) ? std::optional<QString>(candidate) : std::nullopt;
        }
        return std::nullopt;
    }
    if (kind == QLatin1String("location")) {
        // An existing maps URL is kept; anything else, "geo:" text included, becomes the search
        // term of a new link. "52.5,13.4" gives a link ending in "?q=52.5,13.4".
        if (const auto url = parsedURLWithScheme(body); url && isMapsURL(*url))
            return body;
        QUrl maps;
        maps.setScheme(QStringLiteral("https"));
        maps.setHost(vendorMapsHost);
        QUrlQuery query;
        // The percent sign has to be replaced first. Done later, it would also hit the escapes
        // just written and turn "%26" into "%2526".
        QString value = body;
        // Characters that would end the value inside a query are encoded ahead of the builder.
        value.replace(QLatin1Char('%'), QLatin1String("%25"))
            .replace(QLatin1Char('&'), QLatin1String("%26"))
            .replace(QLatin1Char('+'), QLatin1String("%2B"))
            .replace(QLatin1Char('#'), QLatin1String("%23"))
            .replace(QLatin1Char('='), QLatin1String("%3D"));
        query.addQueryItem(QStringLiteral("q"), value);
        maps.setQuery(query);
        if (!maps.isValid())
            return std::nullopt;
        // Full encoding turns spaces and non-ASCII letters into percent escapes, so the stored
        // value is a plain ASCII URL.
        return maps.toString(QUrl::FullyEncoded);
    }
    return std::nullopt;
}

// Joins each run of whitespace into one space and counts user-perceived characters, so an emoji or
// accented letter is never split.
std::optional<QString> ZelkoLiveActivityPresentation::makePreviewText(const QString& content) {
    QString result;
    qsizetype count = 0;
    bool pendingSpace = false;
    bool cut = false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, content);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        const QString character = content.mid(start, end - start);
        start = end;
        if (isWhitespaceCharacter(character)) {
            // Blanks are only remembered here and written once another visible character follows.
            // Leading ones vanish because count is still 0, and trailing ones never get written or
            // cause a cut.
            pendingSpace = count > 0;
            continue;
        }
        // Stops before the space when the text is already full. If the limit were 3, "abc d" would
        // give "abc…" here, while "ab cd" would still take its space and be cut by the second
        // test.
        if (pendingSpace && count > previewLimit - 1) {
            cut = true;
            break;
        }
        if (pendingSpace) {
            result.append(QLatin1Char(' '));
            ++count;
        }
        if (count > previewLimit - 1) {
            cut = true;
            break;
        }
        result.append(character);
        ++count;
        pendingSpace = false;
    }
    // Empty or blank content has no preview, which differs from an empty one: the key is then left
    // out of the JSON.
    if (result.isEmpty())
        return std::nullopt;
    // The ellipsis comes on top of the limit, so a cut preview is one character longer than
    // previewLimit.
    if (cut)
        result.append(QChar(0x2026));
    return result;
}

// Measured in UTF-8 bytes, not characters, so "é" counts as two. A value that is too long is
// dropped whole, since a shortened URL would open something else.
std::optional<QString> ZelkoLiveActivityPresentation::limitActionValue(const std::optional<QString>& value) {
    if (!value || value->toUtf8().size() > actionValueLimit)
        return std::nullopt;
    return value;
}

bool ZelkoLiveActivityPresentation::looksLikePhoneNumber(const QString& text) {
    // Text shaped like 1234-56-78 has eight digits and would satisfy the phone pattern, so it has
    // to be ruled out first.
    static const QRegularExpression datePattern(QStringLiteral("^\\d{4}[-/.]\\d{2}[-/.]\\d{2}$"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression phonePattern(QStringLiteral("^\\+?[0-9][0-9() .-]{5,}[0-9]$"));
    if (text.contains(QLatin1Char('@')))
        return false;
    if (datePattern.match(text).hasMatch())
        return false;
    // Digits are counted apart from the pattern, whose length also includes punctuation: "1-----2"
    // matches it with only two digits.
    qsizetype numbers = 0;
    for (QChar c : text) {
        if (c.isNumber())
            ++numbers;
    }
    if (numbers < 7 || numbers > 15)
        return false;
    return phonePattern.match(text).hasMatch();
}

// Accepts "52.5,13.4", also with a semicolon or a "geo:" prefix. Exactly two numeric pieces are
// needed and the range is left to the caller.
std::optional<std::pair<double, double>>
ZelkoLiveActivityPresentation::parseCoordinates(const QString& text) {
    QString rest = text;
    if (text.toLower().startsWith(QLatin1String("geo:")))
        rest = text.mid(4);
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    const QStringList pieces = rest.split(separators, Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    double values[2];
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        values[i] = text::trimmedWhitespace(pieces[i]).toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    return std::pair{values[0], values[1]};
}

bool ZelkoLiveActivityPresentation::looksLikeLocation(const QString& text) {
    // Two numbers settle the matter either way: "120,30" is refused because 120 exceeds 90. NaN
    // fails both comparisons and is refused too.
    if (const auto coordinates = parseCoordinates(text))
        return std::fabs(coordinates->first) <= 90 && std::fabs(coordinates->second) <= 180;
    // Catches geo text whose pieces are not plain numbers, such as "geo:52.5,13.4?z=5", where the
    // second piece does not convert.
    if (text.toLower().startsWith(QLatin1String("geo:")))
        return true;
    const auto url = parsedURL(text);
    return url && isMapsURL(*url);
}

bool ZelkoLiveActivityPresentation::isMapsURL(const QUrl& url) {
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    // The added dot limits the suffix match to real subdomains; a host that merely ends in the
    // same letters does not pass.
    if (host == vendorMapsHost || host.endsWith(QLatin1Char('.') + vendorMapsHost))
        return true;
    if (host == secondMapsHost)
        return true;
    // Subdomains of this domain serve much besides maps, so the path has to mention "/maps" as
    // well.
    return host.endsWith(QLatin1Char('.') + secondMapsDomain) &&
           url.path().toLower().contains(QLatin1String("/maps"));
}

QJsonObject ZelkoLiveActivityPresentation::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("itemID"), itemID);
    json::insertOptional(object, QStringLiteral("previewText"), previewText);
    object.insert(QStringLiteral("itemKind"), itemKind);
    json::insertOptional(object, QStringLiteral("actionValue"), actionValue);
    return object;
}

// itemKind is taken as any string and not checked against the kinds classifyKind produces, so
// users of a decoded record need a fallback for unknown ones.
ZelkoLiveActivityPresentation ZelkoLiveActivityPresentation::fromJson(const QJsonObject& object) {
    ZelkoLiveActivityPresentation presentation;
    presentation.itemID = json::requireString(object, QStringLiteral("itemID"));
    presentation.previewText = json::optionalString(object, QStringLiteral("previewText"));
    presentation.itemKind = json::requireString(object, QStringLiteral("itemKind"));
    presentation.actionValue = json::optionalString(object, QStringLiteral("actionValue"));
    return presentation;
}

} // namespace zelko
