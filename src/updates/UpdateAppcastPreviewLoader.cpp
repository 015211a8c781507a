/*
 * Turns the bytes of an appcast into a list of items. parseItems runs a QXmlStreamReader and
 * passes its events to AppcastParserDelegate, which gathers text between tags and stores it in the
 * current item when an element closes. A closing item element moves that item to the list, which
 * is returned only if the whole document parsed.
 */
#include "updates/UpdateAppcastPreviewLoader.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Text.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

namespace zelko::UpdateAppcastPreviewLoader {

using text::trimmedWhitespaceAndNewlines;

QString LoaderError::localizedDescription() const {
    switch (m_code) {
    case missingFeedURL:
        return appLocalizedString(QStringLiteral("Zelko couldn't find the configured appcast URL."));
    case invalidResponse:
        return appLocalizedString(QStringLiteral("Zelko couldn't download the latest appcast."));
    case invalidAppcast:
        return appLocalizedString(QStringLiteral("Zelko couldn't read the latest appcast."));
    case missingRelease:
        return appLocalizedString(QStringLiteral("The appcast doesn't contain a release to preview."));
    }
    return {};
}

QString updaterElementName(const char* localName) {
    return QLatin1String(feedNamespacePrefix) + QLatin1Char(':') + QLatin1String(localName);
}

void AppcastParserDelegate::elementStarted(const QString& name) {
    if (name == QLatin1String("item"))
        m_currentItem = AppcastItem{};
    // Clearing at each start tag leaves an element only the text after its last child: inside an
    // item, "<title>A<b>B</b>C</title>" yields "C".
    m_currentText.clear();
}

void AppcastParserDelegate::charactersFound(const QString& text) {
    m_currentText += text;
}

void AppcastParserDelegate::cdataFound(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The assignment to QString is what runs the decoder, so hasError has to be asked after it.
    // Bytes that are not valid UTF-8 are left out as a whole.
    const QString text = decoder.decode(bytes);
    if (!decoder.hasError())
        m_currentText += text;
}

void AppcastParserDelegate::elementEnded(const QString& name) {
    // Elements outside an item, such as the channel's own title, are ignored; their text is
    // cleared at the next start tag.
    if (!m_currentItem)
        return;
    const QString text = trimmedWhitespaceAndNewlines(m_currentText);
    static const QString shortVersion = updaterElementName("shortVersionString");
    static const QString fullLink = updaterElementName("fullReleaseNotesLink");
    static const QString link = updaterElementName("releaseNotesLink");
    if (name == QLatin1String("title")) {
        m_currentItem->title = text;
    } else if (name == shortVersion) {
        m_currentItem->shortVersion = text;
    } else if (name == QLatin1String("description")) {
        m_currentItem->description = text;
    } else if (name == fullLink || name == link) {
        // Both link elements write the same field. Strict mode rejects text such as a URL with a
        // bare space, and the field is then absent, as it is for empty text.
        const QUrl url(text, QUrl::StrictMode);
        m_currentItem->releaseNotesURL =
            url.isValid() && !url.isEmpty() ? std::optional<QUrl>(url) : std::nullopt;
    } else if (name == QLatin1String("item")) {
        m_items.append(*m_currentItem);
        m_currentItem.reset();
    }
    m_currentText.clear();
}

std::optional<QList<AppcastItem>> parseItems(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    AppcastParserDelegate delegate;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            delegate.elementStarted(reader.qualifiedName().toString());
            break;
        case QXmlStreamReader::EndElement:
            delegate.elementEnded(reader.qualifiedName().toString());
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                delegate.cdataFound(reader.text().toUtf8());
            else
                delegate.charactersFound(reader.text().toString());
            break;
        default:
            break;
        }
    }
    // atEnd is also true after an error, so the loop alone proves nothing. Items gathered before
    // the error are discarded, while a well-formed feed without items gives an empty list.
    if (reader.hasError())
        return std::nullopt;
    return delegate.items();
}

} // namespace zelko::UpdateAppcastPreviewLoader
