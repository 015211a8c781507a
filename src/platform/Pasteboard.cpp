#include "platform/Pasteboard.h"

#include "platform/PasteboardContent.h"

#include <QDir>
#include <QStringDecoder>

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

std::optional<QString> PasteboardContent::decodedText(const QString& type, const QByteArray& bytes) {
    QByteArray charset = "UTF-8";
    for (const QString& parameter : type.split(QLatin1Char(';')).mid(1)) {
        const QString trimmed = parameter.trimmed();
        if (trimmed.startsWith(QLatin1String("charset="), Qt::CaseInsensitive))
            charset = trimmed.mid(8).remove(QLatin1Char('"')).toLatin1();
    }
    QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt; // a character set we cannot read is not guessed at
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QByteArray> PasteboardContent::form(const QString& type) const {
    if (auto exact = get(type))
        return exact;
    for (const auto& [name, bytes] : entries) {
        if (normalizedType(name) == type)
            return bytes;
    }
    return std::nullopt;
}

std::optional<QString> PasteboardContent::text() const {
    for (const auto& [name, bytes] : entries) {
        if (normalizedType(name) != PasteboardType::string)
            continue;
        if (auto decoded = decodedText(name, bytes))
            return decoded;
    }
    return std::nullopt;
}

std::optional<QList<QUrl>> PasteboardContent::localFileURLs() const {
    std::optional<QList<QUrl>> urls;
    if (const auto uriList = get(PasteboardType::fileURL)) {
        urls = parseFileURLs(*uriList);
    } else if (const auto gnome = get(PasteboardType::gnomeCopiedFiles)) {
        // "copy" or "cut", then one URI a line.
        const qsizetype firstBreak = gnome->indexOf('\n');
        urls = parseFileURLs(firstBreak < 0 ? QByteArray() : gnome->mid(firstBreak + 1));
    }
    if (!urls)
        return std::nullopt;
    QList<QUrl> files;
    for (const QUrl& url : *urls) {
        if (url.isLocalFile())
            files.append(url);
    }
    if (files.isEmpty())
        return std::nullopt;
    return files;
}

std::optional<QImage> PasteboardContent::image() const {
    for (const auto& [type, bytes] : entries) {
        if (!type.startsWith(QLatin1String("image/")))
            continue;
        QImage image;
        if (image.loadFromData(bytes))
            return image;
    }
    return std::nullopt;
}

} // namespace zelko
