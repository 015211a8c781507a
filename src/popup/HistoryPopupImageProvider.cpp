/*
 * Serves thumbnails of local image files to the views through an image URL. source() packs the
 * pixel size and the encoded path into that URL, and requestImage() takes them apart again and
 * decodes the file. Failures give a null image.
 */
#include "popup/HistoryPopupImageProvider.h"

#include "history/FileContentType.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace zelko {

HistoryPopupImageProvider::HistoryPopupImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QString HistoryPopupImageProvider::source(const QString& localPath, int pixels) {
    // Encoded whole, so that no character of the file name can end the path or start a query.
    return QStringLiteral("image://zelkoentry/%1/%2")
        .arg(pixels)
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(localPath)));
}

QImage HistoryPopupImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    // The first slash ends the size, as source() encodes those in the path: "96/%2Ftmp%2Fa.png"
    // splits at index 2.
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // Only two sizes are produced. Any number other than the popover size, or text that is no
    // number, gives the card size.
    const int pixels = id.left(slash).toInt() == popoverThumbnailPixelSize ? popoverThumbnailPixelSize
                                                                           : cardThumbnailPixelSize;
    const QString path = QUrl::fromPercentEncoding(id.mid(slash + 1).toLatin1());
    if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isFile())
        return {};
    const auto image = makeImageThumbnail(path, pixels);
    if (!image)
        return {};
    // The caller may pass a null pointer for the size.
    if (size)
        *size = image->size();
    return *image;
}

} // namespace zelko
