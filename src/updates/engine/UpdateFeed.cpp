/*
 * Turns the XML of an update feed into release items, picks the newest one above the running
 * version and decides which URLs are acceptable. Parsing collects items even when they lack a
 * version, archive or signature; newestApplicable then skips those without a version, and
 * isInstallable tells whether the archive details are complete. A chosen update can therefore
 * still be one that cannot be installed.
 */
#include "updates/engine/UpdateFeed.h"

#include "foundation/NetworkAddress.h"
#include "foundation/Text.h"
#include "updates/FeaturedUpdate.h"
#include "updates/UpdateAppcastPreviewLoader.h"

#include <QXmlStreamReader>

namespace zelko {

using text::trimmedWhitespaceAndNewlines;

// Looks at form only: 64 bytes is the length of a raw Ed25519 signature, and whether it matches
// the archive is not decided here.
bool UpdateFeedItem::isInstallable() const {
    return archiveURL.isValid() && !archiveURL.isEmpty() && archiveLength > 0 && signature.size() == 64;
}

namespace UpdateFeed {

namespace {

std::optional<QUrl> linkFrom(const QString& text) {
    // Indentation and line breaks around the link are dropped first; blank or malformed text then
    // becomes an absent link, not an empty QUrl.
    const QUrl url(trimmedWhitespaceAndNewlines(text), QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

std::optional<QList<UpdateFeedItem>> parse(const QByteArray& xml) {
    using UpdateAppcastPreviewLoader::updaterElementName;
    static const QString versionName = updaterElementName("shortVersionString");
    static const QString linkName = updaterElementName("releaseNotesLink");
    static const QString fullLinkName = updaterElementName("fullReleaseNotesLink");
    static const QString signatureName = updaterElementName("edSignature");

    QXmlStreamReader reader(xml);
    // Without namespace processing, names are compared as written, prefix included, and a prefix
    // that the feed does not declare is no error.
    reader.setNamespaceProcessing(false);
    QList<UpdateFeedItem> items;
    std::optional<UpdateFeedItem> item;
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const auto name = reader.qualifiedName();
            // Every start tag discards the text so far, so <description>a<b>c</b>d</description>
            // yields just "d". HTML in a description must therefore be escaped or in CDATA, which
            // arrives as characters.
            text.clear();
            if (name == QLatin1String("item")) {
                item = UpdateFeedItem{};
            } else if (item && name == QLatin1String("enclosure")) {
                const auto attributes = reader.attributes();
                item->archiveURL = QUrl(attributes.value(QLatin1String("url")).toString(), QUrl::StrictMode);
                bool ok = false;
                const qint64 length = attributes.value(QLatin1String("length")).toLongLong(&ok);
                // A missing, non-numeric, overflowing, zero or negative length becomes -1, which
                // isInstallable refuses.
                item->archiveLength = ok && length > 0 ? length : -1;
                const auto decoded = QByteArray::fromBase64Encoding(
                    attributes.value(signatureName).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
                item->signature = decoded ? *decoded : QByteArray();
            }
            break;
        }
        case QXmlStreamReader::Characters:
            // Appended, because the reader may deliver the text of one element in several pieces.
            text += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            // Skips end tags outside an item, such as the title of the channel itself.
            if (!item)
                break;
            const auto name = reader.qualifiedName();
            if (name == QLatin1String("title"))
                item->title = trimmedWhitespaceAndNewlines(text);
            else if (name == versionName)
                item->version = trimmedWhitespaceAndNewlines(text);
            else if (name == QLatin1String("description"))
                item->description = trimmedWhitespaceAndNewlines(text);
            else if (name == linkName)
                item->releaseNotesLink = linkFrom(text);
            else if (name == fullLinkName)
                item->fullReleaseNotesLink = linkFrom(text);
            else if (name == QLatin1String("item")) {
                items.append(*item);
                item.reset();
            }
            text.clear();
            break;
        }
        default:
            break;
        }
    }
    // An error also ends the loop. Items read before it are dropped, so a feed cut off halfway
    // gives no list instead of a short one.
    if (reader.hasError())
        return std::nullopt;
    return items;
}

std::optional<UpdateFeedItem> newestApplicable(const QList<UpdateFeedItem>& items,
                                               const QString& runningVersion) {
    std::optional<UpdateFeedItem> best;
    for (const UpdateFeedItem& item : items) {
        // The order of the feed does not matter: with 3.1 running and 3.0, 3.3, 3.2 listed, 3.0 is
        // skipped, 3.3 becomes the best and 3.2 does not beat it.
        if (item.version.isEmpty() || compareVersionStrings(item.version, runningVersion) <= 0)
            continue;
        if (!best || compareVersionStrings(item.version, best->version) > 0)
            best = item;
    }
    return best;
}

bool isAllowedURL(const QUrl& url) {
    // User info is refused because the text before an @ can look like the host. URLs without a
    // host, such as file paths, end here too.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

} // namespace UpdateFeed

} // namespace zelko
