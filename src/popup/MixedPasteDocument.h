#pragma once

#include "capture/ClipboardPasteboardWriter.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zelko {

// A paste of texts and files as the X11 clipboard carries it: one HTML document (absent in
// plain-text mode) and its plain text. The clipboard watcher reads this back as text, never as
// files, so only `plainText` may be registered against re-capture.
struct MixedPasteDocument {
    std::optional<QByteArray> html;
    QString plainText;

    // Images embedded in a rich payload stay as they are; texts and file links of an object
    // payload are joined with `separator` (a file as its path in the plain text, as a link to it
    // in the HTML), and with a line break next to a file when the separator is empty.
    static MixedPasteDocument from(const MixedPastePayload& payload, PasteMode mode,
                                   const QString& separator);
};

} // namespace zelko
