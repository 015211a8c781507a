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
    std::optional<QList<QUrl>> fileURLs() const override { return m_content.localFileURLs(); }
    std::optional<QImage> image() const override { return m_content.image(); }
    std::optional<PasteboardOwner> owner() const override { return m_owner; }
    std::optional<std::pair<QString, qint64>> refusedForm() const override { return m_refusedForm; }
    QCoro::Task<std::optional<QString>> primarySelectionText() const override { co_return primarySelection; }

    void clearContents() override;

    // Another application copies: replaces the content and moves the change count once. The
    // owner is unknown unless given; `refusedForm` plays a form too large to be read.
    void simulateCopy(const PasteboardContent& content, std::optional<PasteboardOwner> owner = std::nullopt,
                      std::optional<std::pair<QString, qint64>> refusedForm = std::nullopt);
    void simulateTextCopy(const QString& text);
    void simulateFilesCopy(const QList<QUrl>& urls);
    void simulateImageCopy(const QImage& image);

    // While set, every write is refused (the content is left as it was after clearing).
    void setFailsWrites(bool fails) { m_failsWrites = fails; }
    const PasteboardContent& content() const { return m_content; }
    // Every content the program wrote, in order, as it stood after each write.
    const QList<PasteboardContent>& writeLog() const { return m_writeLog; }

    // What another application selected, for the middle button.
    std::optional<QString> primarySelection;

private:
    bool addContent(const PasteboardContent& added) override;

    PasteboardContent m_content;
    QList<PasteboardContent> m_writeLog;
    qint64 m_changeCount = 0;
    bool m_failsWrites = false;
    std::optional<PasteboardOwner> m_owner;
    std::optional<std::pair<QString, qint64>> m_refusedForm;
};

} // namespace zelko
