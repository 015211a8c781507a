#pragma once

#include "platform/Pasteboard.h"
#include "platform/PasteboardContent.h"

class QClipboard;
class QMimeData;

namespace zelko {

// The desktop clipboard (CLIPBOARD selection) through QClipboard.
class QtClipboardPasteboard final : public Pasteboard {
    Q_OBJECT
public:
    explicit QtClipboardPasteboard(QObject* parent = nullptr);

    qint64 changeCount() const override { return m_changeCount; }
    QStringList types() const override;
    std::optional<QString> string() const override;
    std::optional<QByteArray> data(const QString& type) const override;
    std::optional<QList<QUrl>> fileURLs() const override;
    std::optional<QImage> image() const override;

    void clearContents() override;

    // The text of clipboard data offered as `type` ("text/plain;charset=..."; UTF-8 without a
    // charset); nothing for a character set that is unknown or bytes that are not in it.
    static std::optional<QString> decodedText(const QString& type, const QByteArray& bytes);

private:
    const QMimeData* currentMimeData() const;
    bool addContent(const PasteboardContent& added) override;

    QClipboard* m_clipboard;
    PasteboardContent m_pending;
    qint64 m_changeCount = 0;
};

} // namespace zelko
