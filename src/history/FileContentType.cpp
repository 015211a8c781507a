#include "history/FileContentType.h"

#include "foundation/LocalPath.h"

#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>
#include <QMimeType>

namespace zelko {

namespace {

bool conformsTo(const QMimeType& type, const QStringList& prefixes) {
    auto matches = [&](const QString& name) {
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [&](const QString& prefix) { return name.startsWith(prefix); });
    };
    if (matches(type.name()))
        return true;
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.begin(), ancestors.end(), matches);
}

std::optional<FileContentType> describe(const QMimeType& type) {
    if (!type.isValid())
        return std::nullopt;
    FileContentType result;
    result.identifier = type.name();
    result.isImage = conformsTo(type, {QStringLiteral("image/")});
    result.isVideo = conformsTo(type, {QStringLiteral("video/"), QStringLiteral("audio/")});
    return result;
}

QSize limitedSize(QSize size, int maxPixelSize) {
    if (!size.isValid() || maxPixelSize < 1)
        return size;
    const int longer = std::max(size.width(), size.height());
    if (longer <= maxPixelSize)
        return size;
    return size.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

std::optional<FileContentType> FileContentType::forFile(const QString& path) {
    if (!localpath::holdsRawBytes(path))
        return describe(QMimeDatabase().mimeTypeForFile(path));
    // Qt cannot open a name whose bytes are not UTF-8: its content is read through the bytes.
    const QString shown = localpath::displayed(path);
    QFile file;
    if (!localpath::openForReading(file, path))
        return describe(QMimeDatabase().mimeTypeForFile(shown, QMimeDatabase::MatchExtension));
    return describe(QMimeDatabase().mimeTypeForFileNameAndData(shown, &file));
}

std::optional<FileContentType> FileContentType::forFileName(const QString& fileName) {
    return describe(QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension));
}

std::optional<FileContentType> FileContentType::forIdentifier(const QString& identifier) {
    return describe(QMimeDatabase().mimeTypeForName(identifier));
}

std::optional<QImage> makeImageThumbnail(const QString& path, int maxPixelSize) {
    {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (size.isValid())
            reader.setScaledSize(limitedSize(size, maxPixelSize));
        QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    // Some formats cannot be scaled while reading: load the whole image instead.
    QImageReader whole(path);
    whole.setAutoTransform(true);
    QImage image = whole.read();
    if (image.isNull())
        return std::nullopt;
    const QSize target = limitedSize(image.size(), maxPixelSize);
    if (target != image.size())
        image = image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace zelko
