#include "platform/linux/QtClipboardPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringDecoder>

namespace zelko {

QtClipboardPasteboard::QtClipboardPasteboard(QObject* parent)
    : Pasteboard(parent), m_clipboard(QGuiApplication::clipboard()) {
    // Counted for every owner change, also while nobody polls, so a change made while the
    // watcher is stopped is still seen afterwards.
    connect(m_clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            ++m_changeCount;
    });
}

const QMimeData* QtClipboardPasteboard::currentMimeData() const {
    return m_clipboard->mimeData(QClipboard::Clipboard);
}

QStringList QtClipboardPasteboard::types() const {
    const QMimeData* mime = currentMimeData();
    if (!mime)
        return {};
    QStringList result;
    for (const QString& format : mime->formats()) {
        const QString type = PasteboardContent::normalizedType(format);
        if (!result.contains(type))
            result.append(type);
    }
    return result;
}

std::optional<QString> QtClipboardPasteboard::string() const {
    const QMimeData* mime = currentMimeData();
    if (!mime)
        return std::nullopt;
    if (mime->hasText())
        return mime->text();
    // Qt reads only "text/plain" and the X11 text targets (UTF8_STRING, STRING, TEXT) as text;
    // some applications offer nothing but "text/plain;charset=...".
    for (const QString& format : mime->formats()) {
        if (PasteboardContent::normalizedType(format) != PasteboardType::string)
            continue;
        if (auto text = decodedText(format, mime->data(format)))
            return text;
    }
    return std::nullopt;
}

std::optional<QString> QtClipboardPasteboard::decodedText(const QString& type, const QByteArray& bytes) {
    QByteArray charset = "UTF-8";
    for (const QString& parameter : type.split(QLatin1Char(';')).mid(1)) {
        const QString trimmed = parameter.trimmed();
        if (trimmed.startsWith(QLatin1String("charset="), Qt::CaseInsensitive))
            charset = trimmed.mid(8).remove(QLatin1Char('"')).toLatin1();
    }
    QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt; // a character set we cannot read is not guessed at
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QByteArray> QtClipboardPasteboard::data(const QString& type) const {
    const QMimeData* mime = currentMimeData();
    if (!mime)
        return std::nullopt;
    for (const QString& format : mime->formats()) {
        if (format == type || PasteboardContent::normalizedType(format) == type)
            return mime->data(format);
    }
    return std::nullopt;
}

std::optional<QList<QUrl>> QtClipboardPasteboard::fileURLs() const {
    const QMimeData* mime = currentMimeData();
    if (!mime)
        return std::nullopt;
    std::optional<QList<QUrl>> urls;
    if (mime->hasFormat(PasteboardType::fileURL)) {
        urls = PasteboardContent::parseFileURLs(mime->data(PasteboardType::fileURL));
    } else if (mime->hasFormat(PasteboardType::gnomeCopiedFiles)) {
        QByteArray lines = mime->data(PasteboardType::gnomeCopiedFiles);
        const qsizetype firstBreak = lines.indexOf('\n');
        urls = PasteboardContent::parseFileURLs(firstBreak < 0 ? QByteArray() : lines.mid(firstBreak + 1));
    }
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

std::optional<QImage> QtClipboardPasteboard::image() const {
    const QMimeData* mime = currentMimeData();
    if (!mime || !mime->hasImage())
        return std::nullopt;
    QImage image = qvariant_cast<QImage>(mime->imageData());
    if (image.isNull())
        return std::nullopt;
    return image;
}

void QtClipboardPasteboard::clearContents() {
    m_pending = {};
    m_clipboard->clear(QClipboard::Clipboard);
}

bool QtClipboardPasteboard::addContent(const PasteboardContent& added) {
    for (const auto& [type, bytes] : added.entries)
        m_pending.set(type, bytes);
    auto* mime = new QMimeData;
    for (const auto& [type, bytes] : m_pending.entries) {
        if (type == PasteboardType::string)
            mime->setText(QString::fromUtf8(bytes));
        else
            mime->setData(type, bytes);
    }
    m_clipboard->setMimeData(mime, QClipboard::Clipboard);
    // QClipboard reports no error; owning the selection afterwards is the proof of the write.
    return m_clipboard->ownsClipboard() || QGuiApplication::platformName() == QLatin1String("offscreen");
}

} // namespace zelko
