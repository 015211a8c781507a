#pragma once

#include "capture/ClipboardChange.h"
#include "foundation/Scheduler.h"

#include <QPointer>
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

    static constexpr double pollInterval = 0.25;
    static inline const QString continuityMarkerType = QStringLiteral("com.apple.is-remote-clipboard");
    static inline const QString imageFolderName = QStringLiteral("zelko-pasteboard-images");

    // Remembers the current change count, so what the clipboard holds now is never reported.
    // Copied images are written (0600) to `imageFolderName` in `imageParentDirectory`.
    ClipboardMonitor(Pasteboard& pasteboard, Scheduler& scheduler, QString imageParentDirectory,
                     ConcealedTest dropsConcealed);
    ~ClipboardMonitor();
    ClipboardMonitor(const ClipboardMonitor&) = delete;
    ClipboardMonitor& operator=(const ClipboardMonitor&) = delete;

    // Stops, then ticks every `interval` seconds with `handler`.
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
    std::optional<std::pair<QUrl, QString>> readImage() const;
    bool hasRichTextType() const;
    static bool looksLikeSingleURL(const QString& text);
    // "<base>.png", "<base>-2.png", ...: the first name not taken in `folder`.
    static QString uniqueImageFileName(const QString& folder, const QString& base);

private:
    void arm();

    Pasteboard& m_pasteboard;
    Scheduler& m_scheduler;
    QString m_imageParentDirectory;
    ConcealedTest m_dropsConcealed;
    qint64 m_changeCount;
    Handler m_handler;
    double m_interval = pollInterval;
    std::optional<TimerId> m_timer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
