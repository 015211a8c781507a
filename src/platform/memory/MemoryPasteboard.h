#pragma once

#include "platform/Pasteboard.h"
#include "platform/PasteboardContent.h"

namespace zelko {

// An in-memory clipboard for tests: scripted copies by other applications, injectable write
// failures and a log of what the program wrote.
class MemoryPasteboard final : public Pasteboard {
    Q_OBJECT
public:
    using Pasteboard::Pasteboard;

    qint64 changeCount() const override { return m_changeCount; }
    QStringList types() const override { return m_content.types(); }
    std::optional<QString> string() const override;
    std::optional<QByteArray> data(const QString& type) const override { return m_content.get(type); }
    std::optional<QList<QUrl>> fileURLs() const override;
    std::optional<QImage> image() const override;

    void clearContents() override;

    // Another application copies: replaces the content and moves the change count once.
    void simulateCopy(const PasteboardContent& content);
    void simulateTextCopy(const QString& text);
    void simulateFilesCopy(const QList<QUrl>& urls);
    void simulateImageCopy(const QImage& image);

    // While set, every write is refused (the content is left as it was after clearing).
    void setFailsWrites(bool fails) { m_failsWrites = fails; }
    const PasteboardContent& content() const { return m_content; }
    // Every content the program wrote, in order, as it stood after each write.
    const QList<PasteboardContent>& writeLog() const { return m_writeLog; }

private:
    bool addContent(const PasteboardContent& added) override;

    PasteboardContent m_content;
    QList<PasteboardContent> m_writeLog;
    qint64 m_changeCount = 0;
    bool m_failsWrites = false;
};

} // namespace zelko
