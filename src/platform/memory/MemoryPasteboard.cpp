#include "platform/memory/MemoryPasteboard.h"

#include <QBuffer>

namespace zelko {

std::optional<QString> MemoryPasteboard::string() const {
    const auto bytes = m_content.get(PasteboardType::string);
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

std::optional<QList<QUrl>> MemoryPasteboard::fileURLs() const {
    const auto bytes = m_content.get(PasteboardType::fileURL);
    if (!bytes)
        return std::nullopt;
    auto urls = PasteboardContent::parseFileURLs(*bytes);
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

std::optional<QImage> MemoryPasteboard::image() const {
    for (const auto& [type, bytes] : m_content.entries) {
        if (!type.startsWith(QLatin1String("image/")))
            continue;
        QImage image;
        if (image.loadFromData(bytes))
            return image;
    }
    return std::nullopt;
}

void MemoryPasteboard::clearContents() {
    m_content = {};
    ++m_changeCount;
}

bool MemoryPasteboard::addContent(const PasteboardContent& added) {
    if (m_failsWrites)
        return false;
    for (const auto& [type, bytes] : added.entries)
        m_content.set(type, bytes);
    ++m_changeCount;
    m_writeLog.append(m_content);
    return true;
}

void MemoryPasteboard::simulateCopy(const PasteboardContent& content) {
    m_content = content;
    ++m_changeCount;
}

void MemoryPasteboard::simulateTextCopy(const QString& text) {
    PasteboardContent content;
    content.set(PasteboardType::string, text.toUtf8());
    simulateCopy(content);
}

void MemoryPasteboard::simulateFilesCopy(const QList<QUrl>& urls) {
    QList<PasteboardObject> objects;
    for (const QUrl& url : urls)
        objects.append(url);
    simulateCopy(PasteboardContent::forObjects(objects));
}

void MemoryPasteboard::simulateImageCopy(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    PasteboardContent content;
    content.set(PasteboardType::png, png);
    simulateCopy(content);
}

} // namespace zelko
