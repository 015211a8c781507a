#pragma once

#include "capture/BackgroundRunner.h"
#include "capture/ClipboardChange.h"
#include "foundation/Scheduler.h"

#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>

namespace zelko {

class Pasteboard;

// Watches the clipboard's change count and turns each new content into one ClipboardChange.
// Main thread only.
class ClipboardMonitor {
public:
    using Handler = std::function<void(const ClipboardChange&)>;
    // True when the current content must be dropped unseen (concealed copies while the privacy
    // setting is on).
    using ConcealedTest = std::function<bool(const Pasteboard&)>;
    // What a copy held that the watcher could not take: a form too large to be read (nothing
    // else was reported for that copy), or more files than `maximumFilesPerCopy` (nothing of that
    // copy is reported).
    struct Refusal {
        enum class Kind { tooLarge, tooManyFiles };
        Kind kind = Kind::tooLarge;
        QString type;
        qint64 amount = 0; // bytes, or files
    };
    using RefusalHandler = std::function<void(const Refusal&)>;

    static constexpr double pollInterval = 0.25;
    static inline const QString continuityMarkerType = QStringLiteral("com.apple.is-remote-clipboard");
    static inline const QString imageFolderName = QStringLiteral("zelko-pasteboard-images");
    // Each file would become an entry, and together they would push the whole history out; the
    // list is counted before it is parsed, so a huge one costs nothing.
    static constexpr qsizetype maximumFilesPerCopy = 1000;

    // Remembers the current change count, so what the clipboard holds now is never reported.
    // Copied images are written (0600) to `imageFolderName` in `imageParentDirectory`.
    ClipboardMonitor(Pasteboard& pasteboard, Scheduler& scheduler, QString imageParentDirectory,
                     ConcealedTest dropsConcealed);
    ~ClipboardMonitor();
    ClipboardMonitor(const ClipboardMonitor&) = delete;
    ClipboardMonitor& operator=(const ClipboardMonitor&) = delete;

    void setRefusalHandler(RefusalHandler handler) { m_refusalHandler = std::move(handler); }
    // A copied image is decoded, hashed and written through `runner`, off the main thread, and
    // reported when that is done (not once `cancelled` holds); changes made meanwhile wait for it,
    // so that copies are still reported in order. Without a runner it is done at once.
    void setImageRunner(BackgroundRunner* runner, std::shared_ptr<std::atomic<bool>> cancelled) {
        m_imageRunner = runner;
        m_imageCancelled = std::move(cancelled);
    }

    // Stops, then ticks every `interval` seconds with `handler`, and on the next turn after the
    // clipboard announces a change, so a copy is taken in at once rather than at the next tick.
    void start(Handler handler, double interval);
    // Keeps the remembered change count: a change made while stopped is seen after a restart.
    void stop();
    bool isRunning() const { return m_timer.has_value(); }
    // One tick: reports at most one change, of the latest content.
    void poll();

    qint64 changeCount() const { return m_changeCount; }

    // Readers used by a tick.
    std::optional<ClipboardSourceApp> sourceApp() const;
    std::optional<QList<QUrl>> readFileURLs() const;
    std::optional<std::pair<QString, std::optional<ClipboardRichTextMetadata>>> readText() const;
    std::optional<ClipboardRichTextMetadata> readRichText() const;
    // The forms offered as images whose header an image reader knows, a PNG first; the images
    // themselves are not decoded here.
    QList<std::pair<QString, QByteArray>> readImageForms() const;
    bool hasRichTextType() const;
    static bool looksLikeSingleURL(const QString& text);
    // "<base>.png", "<base>-2.png", ...: the first name not taken in `folder`.
    static QString uniqueImageFileName(const QString& folder, const QString& base);
    // On any thread: writes the first of `forms` that decodes to `path` as a PNG (a PNG as it
    // came, anything else encoded), 0600, and gives its fingerprint. None when no form decodes,
    // the file cannot be written, or once `cancelled` holds, which the decoder and the encoder
    // notice at their next read or write.
    static std::optional<QString> writeImageFile(const QList<std::pair<QString, QByteArray>>& forms,
                                                 const QString& path, const std::atomic<bool>* cancelled);

private:
    void arm();
    bool report(const Handler& handler);
    // Writes the image file and reports it; the plain text beside the image is reported instead
    // when no form decodes.
    void reportImage(const Handler& handler, QList<std::pair<QString, QByteArray>> forms,
                     std::optional<ClipboardSourceApp> source, std::optional<ClipboardTextChange> plain);
    // Lines of the offered file list; counted, not parsed.
    qsizetype offeredFileCount() const;

    Pasteboard& m_pasteboard;
    Scheduler& m_scheduler;
    QString m_imageParentDirectory;
    ConcealedTest m_dropsConcealed;
    qint64 m_changeCount;
    Handler m_handler;
    double m_interval = pollInterval;
    std::optional<TimerId> m_timer;
    std::optional<TimerId> m_announcedTick;
    RefusalHandler m_refusalHandler;
    BackgroundRunner* m_imageRunner = nullptr;
    std::shared_ptr<std::atomic<bool>> m_imageCancelled;
    // An image is being written: the next change waits for it.
    bool m_writingImage = false;
    QMetaObject::Connection m_changedConnection;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
