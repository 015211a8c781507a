#include "platform/Pasteboard.h"

#include "platform/PasteboardContent.h"

#include <QDir>

namespace zelko {

bool Pasteboard::setString(const QString& text) {
    return setData(PasteboardType::string, text.toUtf8());
}

bool Pasteboard::setData(const QString& type, const QByteArray& bytes) {
    PasteboardContent added;
    added.set(type, bytes);
    return addContent(added);
}

bool Pasteboard::writeObjects(const QList<PasteboardObject>& objects) {
    if (objects.isEmpty())
        return false;
    return addContent(PasteboardContent::forObjects(objects));
}

PasteboardContent PasteboardContent::forObjects(const QList<PasteboardObject>& objects) {
    // X11 has one item per selection: texts and file paths go into the text form in order,
    // and the files also go into the file-list forms so that file managers paste them.
    QStringList textParts;
    QList<QUrl> files;
    for (const auto& object : objects) {
        if (const auto* text = std::get_if<QString>(&object)) {
            textParts.append(*text);
        } else {
            const QUrl& url = std::get<QUrl>(object);
            files.append(url);
            textParts.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
        }
    }
    PasteboardContent content;
    if (!files.isEmpty()) {
        QByteArray uriList;
        QByteArray gnome = "copy";
        for (const QUrl& url : files) {
            const QByteArray encoded = url.toEncoded();
            uriList += encoded + "\r\n";
            gnome += "\n" + encoded;
        }
        content.set(PasteboardType::fileURL, uriList);
        content.set(PasteboardType::gnomeCopiedFiles, gnome);
    }
    if (!objects.isEmpty())
        content.set(PasteboardType::string, textParts.join(QLatin1Char('\n')).toUtf8());
    return content;
}

void PasteboardContent::set(const QString& type, const QByteArray& bytes) {
    for (auto& entry : entries) {
        if (entry.first == type) {
            entry.second = bytes;
            return;
        }
    }
    entries.append({type, bytes});
}

std::optional<QByteArray> PasteboardContent::get(const QString& type) const {
    for (const auto& entry : entries) {
        if (entry.first == type)
            return entry.second;
    }
    return std::nullopt;
}

QStringList PasteboardContent::types() const {
    QStringList result;
    for (const auto& entry : entries)
        result.append(entry.first);
    return result;
}

std::optional<QList<QUrl>> PasteboardContent::parseFileURLs(const QByteArray& uriList) {
    QList<QUrl> urls;
    for (const QByteArray& rawLine : uriList.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        if (!url.isValid())
            return std::nullopt;
        urls.append(url);
    }
    if (urls.isEmpty())
        return std::nullopt;
    return urls;
}

QString PasteboardContent::normalizedType(const QString& type) {
    const QString lower = type.toLower();
    if (lower == QLatin1String("text/plain") || lower.startsWith(QLatin1String("text/plain;")) ||
        lower == QLatin1String("utf8_string") || lower == QLatin1String("string") ||
        lower == QLatin1String("text"))
        return PasteboardType::string;
    if (lower == QLatin1String("application/rtf") || lower == QLatin1String("text/rtf") ||
        lower == QLatin1String("text/richtext"))
        return PasteboardType::rtf;
    if (lower.startsWith(QLatin1String("text/html")))
        return PasteboardType::html;
    return type;
}

} // namespace zelko
