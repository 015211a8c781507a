#include "capture/ClipboardMonitor.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Hashing.h"
#include "foundation/LocalPath.h"
#include "foundation/Text.h"
#include "history/PrivateFiles.h"
#include "platform/Pasteboard.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>

namespace zelko {

ClipboardMonitor::ClipboardMonitor(Pasteboard& pasteboard, Scheduler& scheduler, QString imageParentDirectory,
                                   ConcealedTest dropsConcealed)
    : m_pasteboard(pasteboard), m_scheduler(scheduler),
      m_imageParentDirectory(std::move(imageParentDirectory)), m_dropsConcealed(std::move(dropsConcealed)),
      m_changeCount(pasteboard.changeCount()) {
    std::weak_ptr<bool> alive = m_alive;
    m_changedConnection = QObject::connect(&m_pasteboard, &Pasteboard::changed, [this, alive] {
        if (alive.expired() || !m_timer || m_announcedTick)
            return;
        m_announcedTick = m_scheduler.post([this, alive] {
            if (alive.expired())
                return;
            m_announcedTick.reset();
            poll();
        });
    });
}

ClipboardMonitor::~ClipboardMonitor() {
    QObject::disconnect(m_changedConnection);
    *m_alive = false;
    stop();
}

void ClipboardMonitor::start(Handler handler, double interval) {
    stop();
    m_handler = std::move(handler);
    m_interval = interval;
    arm();
}

void ClipboardMonitor::stop() {
    if (m_timer)
        m_scheduler.cancel(*m_timer);
    m_timer.reset();
    if (m_announcedTick)
        m_scheduler.cancel(*m_announcedTick);
    m_announcedTick.reset();
}

void ClipboardMonitor::arm() {
    std::weak_ptr<bool> alive = m_alive;
    m_timer = m_scheduler.schedule(m_interval, [this, alive] {
        if (alive.expired())
            return;
        m_timer.reset();
        // Re-arm first, so a handler that restarts the watcher replaces this timer cleanly.
        arm();
        poll();
    });
}

void ClipboardMonitor::poll() {
    if (m_writingImage)
        return;
    const qint64 count = m_pasteboard.changeCount();
    if (count == m_changeCount)
        return;
    // Remembered before any test, so a dropped content is never looked at again.
    m_changeCount = count;
    if (m_dropsConcealed && m_dropsConcealed(m_pasteboard))
        return;
    const Handler handler = m_handler;
    if (!handler)
        return;
    if (!report(handler) && m_refusalHandler) {
        if (const auto refused = m_pasteboard.refusedForm())
            m_refusalHandler({Refusal::Kind::tooLarge, refused->first, refused->second});
    }
}

bool ClipboardMonitor::report(const Handler& handler) {
    if (const qsizetype files = offeredFileCount(); files > maximumFilesPerCopy) {
        if (m_refusalHandler)
            m_refusalHandler({Refusal::Kind::tooManyFiles, PasteboardType::fileURL, files});
        return true;
    }
    const auto source = sourceApp();
    if (auto urls = readFileURLs()) {
        handler(ClipboardFilesChange{*urls, source});
        return true;
    }
    if (auto text = readText()) {
        handler(ClipboardTextChange{text->first, text->second, source});
        return true;
    }
    const auto plain = m_pasteboard.string();
    std::optional<ClipboardTextChange> plainChange;
    if (plain && !plain->isEmpty())
        plainChange = ClipboardTextChange{*plain, readRichText(), source};
    if (auto forms = readImageForms(); !forms.isEmpty()) {
        reportImage(handler, std::move(forms), source, std::move(plainChange));
        return true;
    }
    if (plainChange) {
        handler(*plainChange);
        return true;
    }
    return false;
}

qsizetype ClipboardMonitor::offeredFileCount() const {
    auto list = m_pasteboard.data(PasteboardType::fileURL);
    if (!list)
        list = m_pasteboard.data(PasteboardType::gnomeCopiedFiles);
    if (!list)
        return 0;
    qsizetype lines = 0;
    for (qsizetype start = 0; start < list->size();) {
        qsizetype end = list->indexOf('\n', start);
        if (end < 0)
            end = list->size();
        if (end - start > 1 && list->at(start) != '#')
            ++lines;
        start = end + 1;
    }
    return lines;
}

std::optional<ClipboardSourceApp> ClipboardMonitor::sourceApp() const {
    if (!m_pasteboard.types().contains(continuityMarkerType))
        return std::nullopt;
    return ClipboardSourceApp{appLocalizedString(QStringLiteral("Apple Continuity")), std::nullopt,
                              std::nullopt};
}

std::optional<QList<QUrl>> ClipboardMonitor::readFileURLs() const {
    const auto urls = m_pasteboard.fileURLs();
    if (!urls)
        return std::nullopt;
    QList<QUrl> standardized;
    for (const QUrl& url : *urls) {
        // A name's bytes are kept as they came, UTF-8 or not, so that it still names the file.
        if (url.isLocalFile())
            standardized.append(localpath::toFileURL(text::standardizingPath(localpath::fromFileURL(url))));
    }
    if (standardized.isEmpty())
        return std::nullopt;
    return standardized;
}

std::optional<std::pair<QString, std::optional<ClipboardRichTextMetadata>>>
ClipboardMonitor::readText() const {
    const auto string = m_pasteboard.string();
    if (!string || text::trimmedWhitespaceAndNewlines(*string).isEmpty())
        return std::nullopt;
    if (hasRichTextType() ||
        (m_pasteboard.types().contains(PasteboardType::html) && !looksLikeSingleURL(*string)))
        return std::make_pair(*string, readRichText());
    return std::nullopt;
}

std::optional<ClipboardRichTextMetadata> ClipboardMonitor::readRichText() const {
    ClipboardRichTextMetadata metadata{m_pasteboard.data(PasteboardType::rtf),
                                       m_pasteboard.data(PasteboardType::rtfd),
                                       m_pasteboard.data(PasteboardType::html)};
    if (metadata.isEmpty())
        return std::nullopt;
    return metadata;
}

bool ClipboardMonitor::hasRichTextType() const {
    const QStringList types = m_pasteboard.types();
    return types.contains(PasteboardType::rtf) || types.contains(PasteboardType::rtfd);
}

bool ClipboardMonitor::looksLikeSingleURL(const QString& candidate) {
    const QString trimmed = text::trimmedWhitespaceAndNewlines(candidate);
    for (const QChar c : trimmed) {
        if (text::isWhitespaceOrNewline(c))
            return false;
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty();
}

QString ClipboardMonitor::uniqueImageFileName(const QString& folder, const QString& base) {
    const QDir dir(folder);
    for (int n = 1;; ++n) {
        const QString name =
            n >= 2 ? QStringLiteral("%1-%2.png").arg(base).arg(n) : base + QStringLiteral(".png");
        if (!QFileInfo::exists(dir.filePath(name)))
            return name;
    }
}

QList<std::pair<QString, QByteArray>> ClipboardMonitor::readImageForms() const {
    QList<std::pair<QString, QByteArray>> forms;
    for (const QString& type : m_pasteboard.types()) {
        if (!type.startsWith(QLatin1String("image/")))
            continue;
        QByteArray bytes = m_pasteboard.data(type).value_or(QByteArray());
        QBuffer header(&bytes);
        header.open(QIODevice::ReadOnly);
        if (!bytes.isEmpty() && QImageReader(&header).canRead())
            forms.append({type, bytes});
    }
    // A PNG first: kept as it came, it needs no decoding.
    std::stable_partition(forms.begin(), forms.end(),
                          [](const auto& form) { return form.first == PasteboardType::png; });
    return forms;
}

namespace {

// A buffer whose reads and writes fail once `cancelled` holds, so that an image codec working
// on it gives up at its next read or write instead of running to its end.
class CancellableBuffer final : public QBuffer {
public:
    CancellableBuffer(QByteArray* bytes, const std::atomic<bool>* cancelled)
        : QBuffer(bytes), m_cancelled(cancelled) {}

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        return isCancelled() ? -1 : QBuffer::readData(data, maxSize);
    }
    qint64 writeData(const char* data, qint64 size) override {
        return isCancelled() ? -1 : QBuffer::writeData(data, size);
    }

private:
    bool isCancelled() const { return m_cancelled && m_cancelled->load(); }
    const std::atomic<bool>* m_cancelled;
};

// The PNG of one image form; none when it does not decode or the work is cancelled.
std::optional<QByteArray> pngOf(const QString& type, QByteArray bytes, const std::atomic<bool>* cancelled) {
    if (type == PasteboardType::png) {
        QBuffer header(&bytes);
        header.open(QIODevice::ReadOnly);
        QImageReader reader(&header, "png");
        if (reader.canRead() && reader.size().isValid())
            return bytes;
    }
    CancellableBuffer input(&bytes, cancelled);
    input.open(QIODevice::ReadOnly);
    const QImage image = QImageReader(&input).read();
    if (image.isNull())
        return std::nullopt;
    QByteArray png;
    CancellableBuffer output(&png, cancelled);
    output.open(QIODevice::WriteOnly);
    if (!image.save(&output, "PNG") || png.isEmpty())
        return std::nullopt;
    return png;
}

} // namespace

std::optional<QString> ClipboardMonitor::writeImageFile(const QList<std::pair<QString, QByteArray>>& forms,
                                                        const QString& path,
                                                        const std::atomic<bool>* cancelled) {
    const auto isCancelled = [cancelled] { return cancelled && cancelled->load(); };
    for (const auto& [type, bytes] : forms) {
        if (isCancelled())
            return std::nullopt;
        const auto png = pngOf(type, bytes, cancelled);
        if (!png)
            continue;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        constexpr qsizetype piece = 4 * 1024 * 1024;
        for (qsizetype at = 0; at < png->size(); at += piece) {
            if (isCancelled())
                return std::nullopt;
            hash.addData(QByteArrayView(*png).sliced(at, std::min(piece, png->size() - at)));
        }
        if (!createPrivateFolder(QFileInfo(path).path()) || !writePrivateFileAtomically(path, *png))
            return std::nullopt;
        return QString::fromLatin1(hash.result().toHex());
    }
    return std::nullopt;
}

void ClipboardMonitor::reportImage(const Handler& handler, QList<std::pair<QString, QByteArray>> forms,
                                   std::optional<ClipboardSourceApp> source,
                                   std::optional<ClipboardTextChange> plain) {
    const QString folder = QDir(m_imageParentDirectory).filePath(imageFolderName);
    const QString date = QLocale(QStringLiteral("en_US_POSIX"))
                             .toString(m_scheduler.now().toQDateTime().toLocalTime(),
                                       QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss"));
    const QString base = appLocalizedString(QStringLiteral("Screenshot ")) + date;
    const QString path = QDir(folder).filePath(uniqueImageFileName(folder, base));
    auto fingerprint = std::make_shared<std::optional<QString>>();
    const std::shared_ptr<std::atomic<bool>> cancelled = m_imageCancelled;
    auto work = [forms = std::move(forms), path, fingerprint, cancelled] {
        *fingerprint = writeImageFile(forms, path, cancelled.get());
    };
    m_writingImage = true;
    std::weak_ptr<bool> alive = m_alive;
    auto done = [this, alive, handler, path, fingerprint, cancelled, source = std::move(source),
                 plain = std::move(plain)] {
        if (alive.expired() || (cancelled && cancelled->load()))
            return;
        m_writingImage = false;
        if (*fingerprint)
            handler(ClipboardImageFileChange{QUrl::fromLocalFile(text::standardizingPath(path)),
                                             **fingerprint, source});
        else if (plain)
            handler(*plain);
        if (alive.expired())
            return;
        // A change made meanwhile is taken in now, after the image.
        if (m_timer && m_pasteboard.changeCount() != m_changeCount && !m_announcedTick) {
            std::weak_ptr<bool> stillAlive = m_alive;
            m_announcedTick = m_scheduler.post([this, stillAlive] {
                if (stillAlive.expired())
                    return;
                m_announcedTick.reset();
                poll();
            });
        }
    };
    if (!m_imageRunner) {
        work();
        done();
        return;
    }
    m_imageRunner->run(std::move(work), std::move(done));
}

} // namespace zelko
