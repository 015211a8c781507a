#pragma once

#include "history/ClipboardEntry.h"

#include <QList>
#include <QUrl>
#include <optional>
#include <variant>

namespace zelko {

// What the clipboard watcher hands to the history: one new clipboard content.
struct ClipboardTextChange {
    QString text;
    std::optional<ClipboardRichTextMetadata> richText;
    std::optional<ClipboardSourceApp> sourceApp;
    friend bool operator==(const ClipboardTextChange&, const ClipboardTextChange&) = default;
};

struct ClipboardFilesChange {
    QList<QUrl> urls; // standardized file URLs, at least one
    std::optional<ClipboardSourceApp> sourceApp;
    friend bool operator==(const ClipboardFilesChange&, const ClipboardFilesChange&) = default;
};

struct ClipboardImageFileChange {
    QUrl url; // the PNG the watcher wrote
    QString fingerprint;
    std::optional<ClipboardSourceApp> sourceApp;
    friend bool operator==(const ClipboardImageFileChange&, const ClipboardImageFileChange&) = default;
};

using ClipboardChange = std::variant<ClipboardTextChange, ClipboardFilesChange, ClipboardImageFileChange>;

} // namespace zelko
