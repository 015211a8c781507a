#pragma once

#include <QString>
#include <optional>

namespace zelko {

class ClipboardEntry;

// What an entry card shows: a headline, an optional second text and the source application.
struct ClipboardEntryPreview {
    QString title{};
    std::optional<QString> body{};
    std::optional<QString> sourceAppName{};

    bool operator==(const ClipboardEntryPreview&) const = default;
};

// Builds the preview of an entry in the current interface language.
ClipboardEntryPreview makeEntryPreview(const ClipboardEntry& entry);

// A file size in decimal units as file managers write it ("Zero KB", "1 byte", "1.2 MB"),
// in the interface language.
QString formattedFileSize(qint64 bytes);

} // namespace zelko
