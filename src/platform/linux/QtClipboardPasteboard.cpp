#include "platform/linux/QtClipboardPasteboard.h"

#include "foundation/Log.h"

#include <QClipboard>
#include <QCoroSignal>
#include <QGuiApplication>
#include <QMimeData>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace zelko {

QtClipboardPasteboard::QtClipboardPasteboard(QObject* parent, Reading reading,
                                             X11ClipboardReader::Limits limits)
    : Pasteboard(parent), m_clipboard(QGuiApplication::clipboard()) {
    if (reading == Reading::onItsOwnThread && QGuiApplication::platformName() == QLatin1String("xcb")) {
        m_reader = std::make_unique<X11ClipboardReader>(QByteArray(), limits);
        connect(m_reader.get(), &X11ClipboardReader::snapshotRead, this,
                [this](const ClipboardSnapshot& snapshot) { takeSnapshot(snapshot); });
        if (!m_reader->start())
            m_reader.reset();
    }
    if (m_reader) {
        // Qt's text fields ask the clipboard whether it holds text whenever it changes, on this
        // thread and waiting up to 5 s for the owner; without the signal they never ask.
        if (s_silencingReaders++ == 0)
            m_clipboard->blockSignals(true);
        return;
    }
    // Counted for every owner change, also while nobody polls, so a change made while the
    // watcher is stopped is still seen afterwards.
    connect(m_clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard) {
            ++m_changeCount;
            Q_EMIT changed();
        }
    });
}

QtClipboardPasteboard::~QtClipboardPasteboard() {
    if (m_reader && --s_silencingReaders == 0)
        m_clipboard->blockSignals(false);
}

void QtClipboardPasteboard::takeSnapshot(const ClipboardSnapshot& snapshot) {
    // Our own content is known from the write; a read of it that was under way when we wrote is
    // older than the write.
    if (snapshot.ownerWindow != 0 && snapshot.ownerWindow == m_ownWindow) {
        if (!m_snapshot.ownerWindow || m_snapshot.ownerWindow != m_ownWindow) {
            m_snapshot = {};
            m_snapshot.forms = m_pending;
            m_snapshot.types = m_pending.types();
            m_snapshot.ownerWindow = m_ownWindow;
        }
        return;
    }
    m_snapshot = snapshot;
    if (snapshot.initial)
        return;
    ++m_changeCount;
    Q_EMIT changed();
}

unsigned long QtClipboardPasteboard::clipboardOwnerWindow() const {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return 0;
    static const xcb_atom_t clipboardAtom = [connection] {
        auto* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, 9, "CLIPBOARD"), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }();
    // A question to the X server only, which always answers.
    auto* reply = xcb_get_selection_owner_reply(connection,
                                                xcb_get_selection_owner(connection, clipboardAtom), nullptr);
    const unsigned long owner = reply ? reply->owner : 0;
    free(reply);
    return owner;
}

const QMimeData* QtClipboardPasteboard::currentMimeData() const {
    return m_clipboard->mimeData(QClipboard::Clipboard);
}

QStringList QtClipboardPasteboard::types() const {
    if (m_reader)
        return m_snapshot.types;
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
    if (m_reader)
        return m_snapshot.forms.text();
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
    return PasteboardContent::decodedText(type, bytes);
}

std::optional<QByteArray> QtClipboardPasteboard::data(const QString& type) const {
    if (m_reader)
        return m_snapshot.forms.form(type);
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
    if (m_reader)
        return m_snapshot.forms.localFileURLs();
    const QMimeData* mime = currentMimeData();
    if (!mime)
        return std::nullopt;
    PasteboardContent content;
    for (const QString& type : {PasteboardType::fileURL, PasteboardType::gnomeCopiedFiles}) {
        if (mime->hasFormat(type))
            content.set(type, mime->data(type));
    }
    return content.localFileURLs();
}

std::optional<QImage> QtClipboardPasteboard::image() const {
    if (m_reader)
        return m_snapshot.forms.image();
    const QMimeData* mime = currentMimeData();
    if (!mime || !mime->hasImage())
        return std::nullopt;
    QImage image = qvariant_cast<QImage>(mime->imageData());
    if (image.isNull())
        return std::nullopt;
    return image;
}

std::optional<PasteboardOwner> QtClipboardPasteboard::owner() const {
    if (!m_reader)
        return std::nullopt;
    if (m_snapshot.ownerWindow != 0 && m_snapshot.ownerWindow == m_ownWindow)
        return PasteboardOwner{QCoreApplication::applicationPid(), {}, true};
    if (!m_snapshot.ownerProcess && m_snapshot.ownerClass.isEmpty())
        return std::nullopt;
    return PasteboardOwner{m_snapshot.ownerProcess, m_snapshot.ownerClass,
                           m_snapshot.ownerProcess == QCoreApplication::applicationPid()};
}

std::optional<std::pair<QString, qint64>> QtClipboardPasteboard::refusedForm() const {
    return m_reader ? m_snapshot.refusedForm : std::nullopt;
}

QCoro::Task<std::optional<QString>> QtClipboardPasteboard::primarySelectionText() const {
    if (!m_clipboard->supportsSelection())
        co_return std::nullopt;
    // Without the reader QClipboard is all there is; the program's own selection Qt holds, and
    // answers without asking the X server.
    if (!m_reader || m_clipboard->ownsSelection()) {
        const QString text = m_clipboard->text(QClipboard::Selection);
        co_return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    }
    m_reader->readPrimaryText();
    co_return co_await qCoro(m_reader.get(), &X11ClipboardReader::primaryTextRead);
}

void QtClipboardPasteboard::clearContents() {
    m_pending = {};
    // With the reader, the next write replaces the owner; giving the selection up first would
    // announce an empty clipboard that arrives after the write.
    if (!m_reader)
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
    const bool written =
        m_clipboard->ownsClipboard() || QGuiApplication::platformName() == QLatin1String("offscreen");
    if (m_reader && written) {
        m_ownWindow = clipboardOwnerWindow();
        m_reader->setOwnWindow(m_ownWindow);
        m_snapshot = {};
        m_snapshot.forms = m_pending;
        m_snapshot.types = m_pending.types();
        m_snapshot.ownerWindow = m_ownWindow;
        ++m_changeCount;
        Q_EMIT changed();
    }
    return written;
}

} // namespace zelko
