#include "popup/MixedPasteDocument.h"

#include <QFileInfo>

namespace zelko {

MixedPasteDocument MixedPasteDocument::from(const MixedPastePayload& payload, PasteMode mode,
                                            const QString& separator) {
    if (const auto* rich = payload.representation.richText()) {
        MixedPasteDocument document{rich->htmlData, rich->fallbackString};
        if (mode == PasteMode::plainText)
            document.html.reset();
        return document;
    }
    QString plainText;
    QString htmlText;
    bool first = true;
    bool previousIsFile = false;
    for (const PasteboardObject& object : payload.representation.pasteboardObjects()->objects) {
        const bool isFile = std::holds_alternative<QUrl>(object);
        if (!first) {
            // Paths run together name no file: without a separator a path stands on its own line.
            const QString between =
                separator.isEmpty() && (isFile || previousIsFile) ? QStringLiteral("\n") : separator;
            plainText += between;
            htmlText += between.toHtmlEscaped();
        }
        first = false;
        previousIsFile = isFile;
        if (const auto* text = std::get_if<QString>(&object)) {
            plainText += *text;
            htmlText += text->toHtmlEscaped();
            continue;
        }
        const QUrl& url = std::get<QUrl>(object);
        const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
        plainText += path;
        htmlText += QStringLiteral("<a href=\"%1\">%2</a>")
                        .arg(QString::fromUtf8(url.toEncoded()).toHtmlEscaped(),
                             QFileInfo(path).fileName().toHtmlEscaped());
    }
    MixedPasteDocument document;
    document.plainText = plainText;
    if (mode == PasteMode::standard) {
        document.html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
                                       "<div style=\"white-space: pre-wrap\">%1</div></body></html>")
                            .arg(htmlText)
                            .toUtf8();
    }
    return document;
}

} // namespace zelko
