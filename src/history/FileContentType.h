#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace zelko {

// A file's content type: its MIME type name (stored as `contentTypeIdentifier`) and whether it
// is an image or audiovisual content (audio counts as video), by MIME inheritance.
struct FileContentType {
    QString identifier{};
    bool isImage = false;
    bool isVideo = false;

    // The type of the file at `path`, by name and, when readable, by content.
    static std::optional<FileContentType> forFile(const QString& path);
    // The type that a file name alone suggests.
    static std::optional<FileContentType> forFileName(const QString& fileName);
    // The type named by a MIME type name, with its conformance.
    static std::optional<FileContentType> forIdentifier(const QString& identifier);

    bool operator==(const FileContentType&) const = default;
};

// A thumbnail of the image file at `path` whose longer side is at most `maxPixelSize`, with the
// image's orientation applied; images already smaller are not enlarged. None when the file is
// not a readable image.
std::optional<QImage> makeImageThumbnail(const QString& path, int maxPixelSize);

// The sizes the popup asks for: entry cards and the image preview popover.
inline constexpr int cardThumbnailPixelSize = 96;
inline constexpr int popoverThumbnailPixelSize = 640;

} // namespace zelko
