#include "capture/ClipboardMonitor.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Hashing.h"
#include "foundation/LocalPath.h"
#include "foundation/Text.h"
#include "history/PrivateFiles.h"
#include "platform/Pasteboard.h"

#include <QBuffer>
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
    if (auto image = readImage()) {
        handler(ClipboardImageFileChange{image->first, image->second, source});
        return true;
    }
    const auto plain = m_pasteboard.string();
    if (plain && !plain->isEmpty()) {
        handler(ClipboardTextChange{*plain, readRichText(), source});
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

std::optional<std::pair<QUrl, QString>> ClipboardMonitor::readImage() const {
    // A PNG is kept as it came: decoding and encoding a large picture again on this thread would
    // stall the program for nothing.
    QByteArray png = m_pasteboard.data(PasteboardType::png).value_or(QByteArray());
    if (!png.isEmpty()) {
        QBuffer header(&png);
        header.open(QIODevice::ReadOnly);
        QImageReader reader(&header, "png");
        if (!reader.canRead() || !reader.size().isValid())
            png.clear(); // not a PNG after all: decoded below like any other image
    }
    if (png.isEmpty()) {
        const auto image = m_pasteboard.image();
        if (!image || image->isNull())
            return std::nullopt;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image->save(&buffer, "PNG") || png.isEmpty())
            return std::nullopt;
    }
    const QString fingerprint = sha256HexString(png);
    const QString folder = QDir(m_imageParentDirectory).filePath(imageFolderName);
    if (!createPrivateFolder(folder))
        return std::nullopt;
    const QString date = QLocale(QStringLiteral("en_US_POSIX"))
                             .toString(m_scheduler.now().toQDateTime().toLocalTime(),
                                       QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss"));
    const QString base = appLocalizedString(QStringLiteral("Screenshot ")) + date;
    const QString path = QDir(folder).filePath(uniqueImageFileName(folder, base));
    if (!writePrivateFileAtomically(path, png))
        return std::nullopt;
    return std::make_pair(QUrl::fromLocalFile(text::standardizingPath(path)), fingerprint);
}

} // namespace zelko
