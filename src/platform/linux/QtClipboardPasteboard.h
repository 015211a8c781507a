#pragma once

#include "platform/Pasteboard.h"
#include "platform/PasteboardContent.h"
#include "platform/linux/X11ClipboardReader.h"

class QClipboard;
class QMimeData;

namespace zelko {

// The desktop clipboard (CLIPBOARD selection). Under X11 it is read by an X11ClipboardReader on
// its own thread, and reads return the last finished snapshot, so they never wait on another
// program; the change count moves when a snapshot arrives. Writes go through QClipboard, whose
// owner window answers other programs. Elsewhere (Qt's offscreen platform) QClipboard is read.
class QtClipboardPasteboard final : public Pasteboard {
    Q_OBJECT
public:
    // Reading on this thread through QClipboard is what the program does where the reader cannot
    // run; it waits for the owner of each read.
    enum class Reading { onItsOwnThread, throughQClipboard };

    explicit QtClipboardPasteboard(QObject* parent = nullptr, Reading reading = Reading::onItsOwnThread,
                                   X11ClipboardReader::Limits limits = X11ClipboardReader::Limits());
    ~QtClipboardPasteboard() override;

    qint64 changeCount() const override { return m_changeCount; }
    QStringList types() const override;
    std::optional<QString> string() const override;
    std::optional<QByteArray> data(const QString& type) const override;
    std::optional<QList<QUrl>> fileURLs() const override;
    std::optional<QImage> image() const override;
    std::optional<PasteboardOwner> owner() const override;
    std::optional<std::pair<QString, qint64>> refusedForm() const override;
    QCoro::Task<std::optional<QString>> primarySelectionText() const override;

    void clearContents() override;

    // The text of clipboard data offered as `type` ("text/plain;charset=..."; UTF-8 without a
    // charset); nothing for a character set that is unknown or bytes that are not in it.
    static std::optional<QString> decodedText(const QString& type, const QByteArray& bytes);

private:
    const QMimeData* currentMimeData() const;
    bool addContent(const PasteboardContent& added) override;
    void takeSnapshot(const ClipboardSnapshot& snapshot);
    // The form of `type` in the snapshot, by its own name or by the program's name for it.
    std::optional<QByteArray> snapshotForm(const QString& type) const;
    unsigned long clipboardOwnerWindow() const;

    QClipboard* m_clipboard;
    PasteboardContent m_pending;
    qint64 m_changeCount = 0;
    std::unique_ptr<X11ClipboardReader> m_reader;
    ClipboardSnapshot m_snapshot;
    unsigned long m_ownWindow = 0;
    // Readers alive; QClipboard stays silent while there is one. Main thread only.
    static inline int s_silencingReaders = 0;
};

} // namespace zelko
