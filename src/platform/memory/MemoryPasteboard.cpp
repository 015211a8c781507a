/*
 * Keeps the clipboard as one content value with a change count that rises by one on each
 * successful change, just before `changed` is emitted. Program writes arrive through `addContent`
 * and are logged, while the simulated copies all end in `simulateCopy` and stay out of the log.
 */
#include "platform/memory/MemoryPasteboard.h"

#include <QBuffer>

namespace zelko {

std::optional<QString> MemoryPasteboard::string() const {
    const auto bytes = m_content.get(PasteboardType::string);
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

void MemoryPasteboard::clearContents() {
    m_content = {};
    m_owner = PasteboardOwner{std::nullopt, {}, true};
    m_refusedForm.reset();
    ++m_changeCount;
    Q_EMIT changed();
}

bool MemoryPasteboard::addContent(const PasteboardContent& added) {
    // Returning here skips the count, the log and the signal, so a refused write goes unnoticed by
    // observers.
    if (m_failsWrites)
        return false;
    // The content is not reset first, so writes that follow one clear build on each other.
    for (const auto& [type, bytes] : added.entries)
        m_content.set(type, bytes);
    ++m_changeCount;
    m_writeLog.append(m_content);
    Q_EMIT changed();
    return true;
}

void MemoryPasteboard::simulateCopy(const PasteboardContent& content, std::optional<PasteboardOwner> owner,
                                    std::optional<std::pair<QString, qint64>> refusedForm) {
    // Content, owner and refused form are all replaced before the signal, so a slot that reads
    // back sees one consistent copy.
    m_content = content;
    m_owner = std::move(owner);
    m_refusedForm = std::move(refusedForm);
    ++m_changeCount;
    Q_EMIT changed();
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
