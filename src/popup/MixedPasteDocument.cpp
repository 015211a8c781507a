#include "popup/MixedPasteDocument.h"

#include <QFileInfo>
#include <QStringList>

namespace zelko {

MixedPasteDocument MixedPasteDocument::from(const MixedPastePayload& payload, PasteMode mode,
                                            const QString& separator) {
    if (const auto* rich = payload.representation.richText()) {
        MixedPasteDocument document{rich->htmlData, rich->fallbackString};
        if (mode == PasteMode::plainText)
            document.html.reset();
        return document;
    }
    QStringList plainParts;
    QStringList htmlParts;
    for (const PasteboardObject& object : payload.representation.pasteboardObjects()->objects) {
        if (const auto* text = std::get_if<QString>(&object)) {
            plainParts.append(*text);
            htmlParts.append(text->toHtmlEscaped());
            continue;
        }
        const QUrl& url = std::get<QUrl>(object);
        const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
        plainParts.append(path);
        htmlParts.append(QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(QString::fromUtf8(url.toEncoded()).toHtmlEscaped(),
                                  QFileInfo(path).fileName().toHtmlEscaped()));
    }
    MixedPasteDocument document;
    document.plainText = plainParts.join(separator);
    if (mode == PasteMode::standard) {
        document.html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
                                       "<div style=\"white-space: pre-wrap\">%1</div></body></html>")
                            .arg(htmlParts.join(separator.toHtmlEscaped()))
                            .toUtf8();
    }
    return document;
}

} // namespace zelko
